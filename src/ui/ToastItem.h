#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine

namespace dungeon {

struct ToastStyle {
    std::string font; // empty is the built-in font
    int fontSize = 28;
    engine::SpritePtr backgroundSprite; // none is a rounded rectangle
    engine::Color backgroundColor{0, 0, 0, 0.78f};
    engine::Color textColor;
    engine::Vec2 padding{40, 18};
};

struct ToastTiming {
    float duration = 2.25f;
    // Shares of the duration.
    float fadeInRatio = 0.08f;
    float fadeOutRatio = 0.5f;
    float startOffsetY = -18;
    float riseDistance = 42;
};

// One toast on the screen. It has no clock of its own, so it stands still while its queue waits.
class ToastItem : public engine::Component {
public:
    static ToastItem& Create(engine::Node& container, const ToastStyle& style);

    ToastItem(engine::CanvasGroup& group, engine::Text& label);

    const std::string& Key() const { return _key; }
    void Init(std::string key, std::string text, int count, const ToastTiming& timing);
    // Counts one more and replaces the text; the timing goes on.
    void Merge(std::string text);
    // Plays one frame. False once the animation has ended.
    bool Advance();

private:
    void RefreshLabel();
    void Apply(float progress);

    engine::Handle<engine::CanvasGroup> _group;
    engine::Handle<engine::Text> _label;
    std::string _key;
    std::string _rawText;
    int _count = 1;
    ToastTiming _timing;
    float _elapsed = 0;
};

} // namespace dungeon
