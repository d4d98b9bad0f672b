#pragma once

#include "engine/Geometry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class Font;

struct TextStyle {
    Font* font = nullptr;
    float fontSize = 0;
    float lineSpacing = 1;
    std::optional<float> wrapWidth;
    bool richText = true;
    bool bold = false;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text broken into lines by the rules of Chinese typesetting, in canvas units.
struct TextLayout {
    struct Glyph {
        char32_t code = 0;
        float fontSize = 0;
        bool bold = false;
        bool italic = false;
        std::optional<Color> color;
        float x = 0; // from the line's start
        float advance = 0;
    };

    struct Line {
        std::size_t begin = 0; // a range of `glyphs`
        std::size_t end = 0;
        float width = 0;
        float baseline = 0; // below the text's top
    };

    static TextLayout Of(std::string_view text, const TextStyle& style);

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size;
};

} // namespace engine
