#pragma once

#include "engine/widgets/DrawList.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// A typeface with Simplified Chinese forms. Its address names a ".ttc" resource; the same address with "-Bold" is
// its bold weight, when that exists.
class Font {
public:
    static constexpr const char* BuiltIn = "Art/Fonts/Default";

    // An empty or unknown address gives the built-in font. Throws when that is missing.
    static Font& Get(const std::string& address);

    Font(const std::filesystem::path& regular, std::filesystem::path bold);
    ~Font();

    // As a share of the font size.
    float Advance(char32_t code);
    bool HasGlyph(char32_t code);

    struct GlyphImage {
        Bitmap bitmap; // white; empty for a space
        Vec2i topLeft; // from the pen, y upward
    };
    GlyphImage Render(const draw::Glyph& glyph);

private:
    class Face;

    std::filesystem::path _boldFile;
    std::unique_ptr<Face> _regular;
    std::unique_ptr<Face> _bold;
    std::unordered_map<char32_t, float> _advances;
};

} // namespace engine
