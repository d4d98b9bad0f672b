/*
 * Measures and draws a label from one cached layout. LayOut makes a style for the given width and
 * breaks the text anew only when the style, the text or the font's address has changed, since the
 * public fields may change at any time. Draw takes the font from the cached style, so it has to
 * call LayOut first.
 */
#include "engine/widgets/Text.h"

#include "engine/backend/Font.h"

namespace engine {

Text::Text(std::string text, float fontSize) : text(std::move(text)), fontSize(fontSize) {}

float Text::PreferredWidth() const {
    if (!wrap)
        return LayOut(0).size.x;
    // Measured outside the cache, so that asking for the width does not throw away the wrapped
    // lines.
    TextStyle unbroken = Style(0);
    unbroken.wrapWidth.reset();
    return TextLayout::Of(text, unbroken).size.x;
}

void Text::Draw(const Painter& painter) const {
    const Frame& frame = painter.frame;
    const TextLayout& layout = LayOut(frame.bounds.Width());
    // An alignment of 1 puts the text's top at the upper edge, 0 its bottom at the lower edge.
    const float top = frame.bounds.max.y - (frame.bounds.Height() - layout.size.y) * (1 - alignment.y);

    for (const TextLayout::Line& line : layout.lines) {
        const float left = frame.bounds.min.x + (frame.bounds.Width() - line.width) * alignment.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const TextLayout::Glyph& glyph = layout.glyphs[i];
            const Vec2 pen = frame.ToScreen(Vec2{left + glyph.x, top - line.baseline});
            const float size = glyph.fontSize * frame.scale;
            if (glyph.code <= ' ' || !Rect::Around(pen, Vec2{size, size} * 3).Overlaps(painter.clip))
                continue;
            const Color shade = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
            const int pixelSize = std::max(RoundToEven(size), 1);
            painter.Add(draw::Glyph{_laidOutStyle.font, glyph.code, pixelSize, glyph.bold, glyph.italic, pen},
                        shade * tint);
        }
    }
}

TextStyle Text::Style(float width) const {
    // The same width reaches us by different sums; their rounding errors must not make it a new one.
    constexpr float WidthSteps = 16;
    // Rounds to sixteenths: 99.99, 100 and 100.01 all become 100, while 100.02 becomes 100.0625.
    const float steadyWidth = std::ceil(width * WidthSteps - 0.25f) / WidthSteps;
    // The font is looked up again only when its address has changed.
    Font* face = _laidOutStyle.font && font == _laidOutFont ? _laidOutStyle.font : &Font::Get(font);
    return {face, fontSize, lineSpacing, wrap ? std::optional(steadyWidth) : std::nullopt, richText, bold};
}

const TextLayout& Text::LayOut(float width) const {
    const TextStyle style = Style(width);
    if (style != _laidOutStyle || text != _laidOutText || font != _laidOutFont) {
        _layout = TextLayout::Of(text, style);
        _laidOutStyle = style;
        _laidOutText = text;
        _laidOutFont = font;
    }
    return _layout;
}

} // namespace engine
