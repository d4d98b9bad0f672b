/*
 * Trims, splits, joins, parses and measures UTF-8 text. TakeCodePoint is the shared decoder: it
 * shortens the view it is given, and trimming and TextElementLength step through text with it. The
 * functions that return a string_view point into the caller's text, which must outlive the result.
 */
#include "engine/Strings.h"

#include <utf8proc.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsSpace(char32_t code) {
    if (code < 0x80)
        return code == ' ' || (code >= '\t' && code <= '\r');
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(code));
    // U+0085 is a control character by category, so it has to be named separately.
    return code == 0x85 || category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

// Works backwards: it steps over continuation bytes to the start of the last code point, then
// decodes that. If bytes are left over, as when a stray continuation byte follows a space, the
// tail is malformed and trimming stops.
std::string_view TrimEnd(std::string_view text) {
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && IsContinuationByte(text[start]))
            --start;
        std::string_view last = text.substr(start);
        if (!IsSpace(TakeCodePoint(last)) || !last.empty())
            break;
        text = text.substr(0, start);
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    // The condition has already taken a code point off `rest`, so the body moves `text` past it
    // only when it was a space.
    for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCodePoint(rest));)
        text = rest;
    return TrimEnd(text);
}

bool IsBlank(std::string_view text) {
    return TrimEnd(text).empty();
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it yields the whole text as one piece.
    // "a,,b" split at "," gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: "aaa" with "aa" replaced by "b" gives "ba". An empty
    // `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus. "+-5" keeps its plus and is therefore rejected.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Rejects empty text, numbers outside int and trailing characters, as in "12a".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

char32_t TakeCodePoint(std::string_view& text) {
    utf8proc_int32_t code = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                     static_cast<utf8proc_ssize_t>(text.size()), &code);
    // Drops one byte even when decoding fails, so loops built on this always advance.
    text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(code) : ReplacementCharacter;
}

std::size_t CountCodePoints(std::string_view text) {
    // Each well-formed code point has exactly one byte that is not a continuation byte.
    return text.size() - static_cast<std::size_t>(std::ranges::count_if(text, IsContinuationByte));
}

std::size_t TextElementLength(std::string_view text) {
    if (text.empty())
        return 0;
    std::string_view rest = text;
    auto previous = static_cast<utf8proc_int32_t>(TakeCodePoint(rest));
    utf8proc_int32_t state = 0;
    // `ahead` runs one code point in front of `rest`, which catches up only when no break lies
    // between. For "e", a two-byte combining accent and "x", the result is 3. `state` must last
    // through the loop, since some breaks depend on more than two neighbours.
    for (std::string_view ahead = rest; !ahead.empty(); rest = ahead) {
        const auto next = static_cast<utf8proc_int32_t>(TakeCodePoint(ahead));
        if (utf8proc_grapheme_break_stateful(previous, next, &state))
            break;
        previous = next;
    }
    return text.size() - rest.size();
}

} // namespace engine
