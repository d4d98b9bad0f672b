/*
 * Loads fonts by address, measures their characters and renders single glyphs through SDL_ttf.
 * Font::Get finds or creates a Font in the process-wide Library; the Font then measures with its
 * regular Face and renders with that or a bold one. Advances are measured at one fixed size and
 * kept as shares of the font size.
 */
#include "engine/backend/Font.h"

#include "engine/ProcessState.h"
#include "engine/backend/Sdl.h"
#include "engine/storage/Resources.h"

#include <SDL_ttf.h>

#include <map>
#include <utility>

namespace engine {
namespace {

// In the Noto CJK collections face 0 draws Japanese forms.
constexpr long SimplifiedChineseFace = 2;
constexpr int MeasuringSize = 200;

// Owns the fonts through `byFile`; `byAddress` only points into it, which works because map nodes
// do not move. The destructor clears the fonts first, as they must be closed before TTF_Quit.
struct Library {
    Library() { TTF_Init(); }
    ~Library() {
        byFile.clear();
        TTF_Quit();
    }

    std::map<std::filesystem::path, Font> byFile;
    std::map<std::string, Font*> byAddress;
};

bool IsIdeograph(char32_t code) {
    return code >= 0x4E00 && code <= 0x9FFF;
}

} // namespace

class Font::Face {
public:
    explicit Face(const std::filesystem::path& file)
        : _font(TTF_OpenFontIndex(file.c_str(), MeasuringSize, SimplifiedChineseFace), &TTF_CloseFont) {
        if (!_font)
            sdl::Fail("Cannot read the font " + file.string());
        TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
    }

    // Opening a face this large is slow and resizing it is not, so one face serves every size.
    TTF_Font* At(int size, int style = TTF_STYLE_NORMAL) {
        // Stores the new size and compares the old one, so asking for the same size again skips
        // the resize. The font returned is shared: the next call may change its size and style, so
        // use it before then.
        if (std::exchange(_size, size) != size)
            TTF_SetFontSize(_font.get(), size);
        TTF_SetFontStyle(_font.get(), style);
        return _font.get();
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> _font;
    int _size = MeasuringSize;
};

Font& Font::Get(const std::string& address) {
    Library& library = ProcessState<Library>();
    // A new address starts as null. If loading throws, the null stays and the next call tries
    // again.
    Font*& font = library.byAddress[address];
    if (font)
        return *font;

    const auto file = Resources::Locate(address, ".ttc");
    if (!file && address == BuiltIn)
        throw std::runtime_error("The font " + address + " is missing. Install fonts-noto-cjk and build again.");
    // Remembers the built-in font under this address too. The recursion ends there, since a
    // missing built-in font throws above.
    if (!file)
        return *(font = &Get(BuiltIn));
    const auto bold = Resources::Locate(address + "-Bold", ".ttc");
    // The canonical path lets several addresses that lead to one file share a Font. An existing
    // entry is kept with the bold file it was made with.
    font = &library.byFile.try_emplace(std::filesystem::canonical(*file), *file, bold.value_or("")).first->second;
    return *font;
}

Font::Font(const std::filesystem::path& regular, std::filesystem::path bold)
    : _boldFile(std::move(bold)), _regular(std::make_unique<Face>(regular)) {}

Font::~Font() = default;

float Font::Advance(char32_t code) {
    // Ideographs are taken as exactly one font size wide, without measuring or filling the cache.
    if (IsIdeograph(code))
        return 1;
    const auto [known, isNew] = _advances.try_emplace(code);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_regular->At(MeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
        // An advance of 120 at the measuring size of 200 is kept as 0.6.
        known->second = static_cast<float>(advance) / MeasuringSize;
    }
    return known->second;
}

bool Font::HasGlyph(char32_t code) {
    return TTF_GlyphIsProvided32(_regular->At(MeasuringSize), code) != 0;
}

Font::GlyphImage Font::Render(const draw::Glyph& glyph) {
    // The bold face is opened only when the first bold glyph is drawn.
    if (glyph.bold && !_bold && !_boldFile.empty())
        _bold = std::make_unique<Face>(_boldFile);
    // Synthetic bold is only for fonts without a bold face; a real one would otherwise be
    // thickened twice.
    const int style = (glyph.italic ? TTF_STYLE_ITALIC : 0) | (glyph.bold && !_bold ? TTF_STYLE_BOLD : 0);
    TTF_Font* font = (glyph.bold && _bold ? _bold : _regular)->At(glyph.pixelSize, style);

    // The picture is as tall as a line, and reaches left of the pen only when the glyph does.
    int left = 0;
    TTF_GlyphMetrics32(font, glyph.code, &left, nullptr, nullptr, nullptr, nullptr);
    // A left bearing of -3 gives an offset of -3, one of 5 gives 0. The ascent is the height of
    // the line above the baseline.
    return {sdl::ToBitmap(TTF_RenderGlyph32_Blended(font, glyph.code, {255, 255, 255, 255})),
            {std::min(left, 0), TTF_FontAscent(font)}};
}

} // namespace engine
