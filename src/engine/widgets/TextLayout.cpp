/*
 * Turns a text into placed glyphs, cut into lines. ReadGlyphs strips the tags and gives each
 * character its style and advance, FindBreaks marks where a line may end, and FindLineEnd chooses
 * among those places by width. TextLayout::Of joins these steps and sets each glyph's x and each
 * line's width and baseline. The breaks run parallel to the glyphs, and lines are index ranges
 * into them, each starting where the last one ended, so no glyph is lost between lines.
 */
#include "engine/widgets/TextLayout.h"

#include "engine/Strings.h"
#include "engine/backend/Font.h"

#include <linebreak.h>
#include <utf8proc.h>

#include <charconv>
#include <mutex>
#include <utility>

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

// In font sizes. The font's own line height is far too loose, and the baseline centres an ideograph in its line.
constexpr float LineHeight = 1.3f;
constexpr float Baseline = 1.03f;
// Limits the size tag only, not the style's own font size.
constexpr int LargestFontSize = 400;

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    std::uint32_t value = 0;
    // Parsing has to reach the end of the text, so "#12G456", which stops at the G, is no colour.
    if (std::from_chars(text.data() + 1, text.data() + text.size(), value, 16).ptr != text.data() + text.size())
        return std::nullopt;
    // Six digits get full opacity and move up a byte, so that red is on top in both forms:
    // "#FF8000" becomes 0xFF8000FF.
    if (text.size() == 7)
        value = value << 8 | 0xFF;
    const auto level = [value](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
    return Color{level(24), level(16), level(8), level(0)};
}

// The rich-text tags that are open at some point of a text.
class OpenTags {
public:
    // Sizes and colours are stacks whose first entry is never popped, so back() always has a
    // value. Bold and italic are depths; a bold style counts as one open tag, which a lone "</b>"
    // closes.
    explicit OpenTags(const TextStyle& style) : _sizes{style.fontSize}, _bold(style.bold) {}

    // Takes a tag off the front of the text, if there is one that we know.
    bool Take(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos)
            return false;
        const std::string_view tag = text.substr(1, end - 1);
        // An unknown tag leaves the text untouched, and its "<" is then read as an ordinary
        // character.
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)))
            return false;
        text.remove_prefix(end + 1);
        return true;
    }

    Glyph Styled(char32_t code) const { return {code, _sizes.back(), _bold > 0, _italic > 0, _colors.back()}; }

private:
    bool Open(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find('='));
        // The bound keeps substr in range when there is no "=": "size=20" gives "20", a bare
        // "size" gives an empty value.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? _bold : _italic);
        } else if (name == "size") {
            const int size = ParseInt(value).value_or(0);
            // A size that is not a positive number repeats the current one instead of being
            // skipped, so that its closing tag has an entry of its own to pop. A size of 900
            // becomes 400.
            _sizes.push_back(size > 0 ? static_cast<float>(std::min(size, LargestFontSize)) : _sizes.back());
        } else if (name == "color") {
            const std::optional<Color> color = ParseColor(value);
            _colors.push_back(color ? color : _colors.back());
        } else {
            return name == "material";
        }
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "b" || name == "i") {
            int& depth = name == "b" ? _bold : _italic;
            depth = std::max(depth - 1, 0);
        } else if (name == "size") {
            _sizes.resize(std::max<std::size_t>(_sizes.size() - 1, 1));
        } else if (name == "color") {
            _colors.resize(std::max<std::size_t>(_colors.size() - 1, 1));
        } else {
            return name == "material";
        }
        return true;
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    int _bold;
    int _italic = 0;
};

std::vector<Glyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
    std::vector<Glyph> glyphs;
    OpenTags tags(style);
    while (!text.empty()) {
        if (style.richText && tags.Take(text))
            continue;
        const char32_t code = TakeCodePoint(text);
        // Tabs and carriage returns are dropped here, so "\r\n" counts as one line break.
        if (code < ' ' && code != '\n')
            continue;
        Glyph& glyph = glyphs.emplace_back(tags.Styled(code));
        // The font gives advances for size 1. It must be set as soon as the text holds anything
        // but line breaks.
        glyph.advance = code == '\n' ? 0 : style.font->Advance(code) * glyph.fontSize;
    }
    return glyphs;
}

// For each glyph, whether a line may end after it.
std::vector<char> FindBreaks(const std::vector<Glyph>& glyphs) {
    // Without its index the library searches the whole character table for every character.
    static std::once_flag indexed;
    std::call_once(indexed, init_linebreak);

    std::vector<utf32_t> codes;
    codes.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs)
        codes.push_back(glyph.code);
    std::vector<char> breaks(codes.size());
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

bool IsClosingPunctuation(char32_t code) {
    // These share a Unicode category with the comma and the full stop but do not close anything,
    // so they may start a line.
    constexpr std::u32string_view NeutralMarks = U"\"'#%&*@\\/";
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(code))) {
    case UTF8PROC_CATEGORY_PE:
    case UTF8PROC_CATEGORY_PF:
        return true;
    case UTF8PROC_CATEGORY_PO:
        return NeutralMarks.find(code) == std::u32string_view::npos;
    default:
        return false;
    }
}

// A run with no place to break is cut where it reaches the edge. Closing punctuation that the cut would put at the
// start of the next line hangs over the edge instead, unless the line holds nothing but punctuation.
std::size_t CutRun(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t at) {
    std::size_t marks = at;
    while (marks > begin && IsClosingPunctuation(glyphs[marks - 1].code))
        --marks;
    // Without this exit a long run of marks would hang over the edge as a whole and never be cut.
    if (marks == begin)
        return at;
    // If the cut falls before the comma of "一二三，四", at moves from 3 to 4 and the comma stays on
    // the first line.
    while (at < glyphs.size() && IsClosingPunctuation(glyphs[at].code))
        ++at;
    return at;
}

// Returns the index after the line's last glyph. It is always greater than begin, even when the
// first glyph alone is too wide, and the loop in TextLayout::Of relies on that to finish. With
// advances of 10 and a wrap width of 25, "ab cd" ends its first line at 3: the space reaches 30
// but may hang, and c at 40 sends the line back to the break after the space.
std::size_t FindLineEnd(const std::vector<Glyph>& glyphs, const std::vector<char>& breaks, std::size_t begin,
                        std::optional<float> wrapWidth) {
    constexpr float Tolerance = 0.01f;
    std::optional<std::size_t> lastBreak;
    float width = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        if (glyphs[i].code == '\n')
            return i + 1;
        width += glyphs[i].advance;
        // A space may hang over the edge.
        if (wrapWidth && width > *wrapWidth + Tolerance && i > begin && glyphs[i].code != ' ')
            return lastBreak ? *lastBreak : CutRun(glyphs, begin, i);
        // Noted only after the width test, so a break behind the glyph that overflows is not used.
        if (breaks[i] == LINEBREAK_ALLOWBREAK)
            lastBreak = i + 1;
    }
    return glyphs.size();
}

} // namespace

// An empty text has no lines. A line break at the very end closes its line without opening
// another, so "a\n" is one line and "a\n\n" is two.
TextLayout TextLayout::Of(std::string_view text, const TextStyle& style) {
    TextLayout layout{.glyphs = ReadGlyphs(text, style)};
    const std::vector<char> breaks = FindBreaks(layout.glyphs);

    float top = 0;
    for (std::size_t begin = 0; begin < layout.glyphs.size();) {
        Line line{begin, FindLineEnd(layout.glyphs, breaks, begin, style.wrapWidth)};
        float fontSize = 0;
        float x = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = layout.glyphs[i];
            glyph.x = std::exchange(x, x + glyph.advance);
            // Spaces count only once a visible glyph follows them, so trailing ones do not shift
            // aligned text.
            if (glyph.code > ' ')
                line.width = x;
            // A line break lends its size only to an otherwise empty line, which would have no
            // height without it.
            if (glyph.code != '\n' || i == line.begin)
                fontSize = std::max(fontSize, glyph.fontSize);
        }
        line.baseline = top + fontSize * Baseline;
        layout.lines.push_back(line);
        // Line spacing enters only through top, so the last line adds no gap below itself. Two
        // lines of size 20 at spacing 1.5 have their tops at 0 and 39, and the text is 39 + 26 =
        // 65 high.
        layout.size = {std::max(layout.size.x, line.width), top + fontSize * LineHeight};
        top += fontSize * LineHeight * style.lineSpacing;
        begin = line.end;
    }
    return layout;
}

} // namespace engine
