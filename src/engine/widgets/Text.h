#pragma once

#include "engine/widgets/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine {

// A label. Text that does not fit runs over the rectangle's edges. Rich text knows the tags b, i, size and color,
// and a tag that is never closed holds to the end. The tag material is accepted and changes nothing.
class Text : public Graphic {
public:
    explicit Text(std::string text = {}, float fontSize = 28);

    std::string text;
    float fontSize;
    // In lines of 1.3 times the font size.
    float lineSpacing = 1;
    Vec2 alignment = Anchor::Centre;
    bool wrap = true;
    bool richText = true;
    bool bold = false;
    // A font's address; empty is the built-in font.
    std::string font;

    float PreferredWidth() const;
    float PreferredHeight() const { return PreferredHeight(GetNode().Size().x); }
    float PreferredHeight(float width) const { return LayOut(width).size.y; }
    // The extent of the text as it is broken into lines now.
    Vec2 LaidOutSize() const { return LayOut(GetNode().Size().x).size; }

    std::optional<float> WantedWidth() const override { return PreferredWidth(); }
    std::optional<float> WantedHeight(float width) const override { return PreferredHeight(width); }
    void Draw(const Painter& painter) const override;

private:
    TextStyle Style(float width) const;
    const TextLayout& LayOut(float width) const;

    mutable std::string _laidOutText;
    mutable std::string _laidOutFont;
    mutable TextStyle _laidOutStyle;
    mutable TextLayout _layout;
};

} // namespace engine
