/*
 * Turns the text of a source file into a tree of lines, in which each line owns the lines indented
 * under it. SplitLines first drops blank lines and comments and measures the indentation, then
 * Nest folds the flat list into blocks by recursion. Lines that break a rule are reported, and
 * reading goes on with the next one.
 */
#include "storyc/Outline.h"

#include "engine/Strings.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace storyc {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct IndentedLine {
    size_t indent;
    Line line;
};

std::string_view WithoutComment(std::string_view text) {
    return text.starts_with("//") ? "" : text.substr(0, text.find(" //"));
}

bool IsUtf8(const std::string& text) {
    try {
        // The JSON library throws a type_error when it has to write a string that is not UTF-8.
        nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

std::vector<IndentedLine> SplitLines(const SourceFile& file, Diagnostics& diagnostics) {
    std::vector<IndentedLine> lines;
    std::istringstream stream(file.text.substr(file.text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
    std::string raw;
    for (Location where{file.name, 1}; std::getline(stream, raw); ++where.line) {
        const std::string_view text = engine::Trim(WithoutComment(raw));
        if (text.empty())
            continue;
        // Trim has to return a view into `raw` for this subtraction to hold. The empty text of a
        // comment line points elsewhere, so it must be skipped before this.
        const size_t indent = text.data() - raw.data();
        if (!IsUtf8(raw))
            diagnostics.Error(where, "this line is not UTF-8");
        else if (indent != raw.find_first_not_of(' '))
            diagnostics.Error(where, "indent with plain spaces only");
        else
            lines.push_back({indent, {where, std::string(text)}});
    }
    return lines;
}

// Takes the lines that are indented at least as far as `minimum`.
std::vector<Line> Nest(std::vector<IndentedLine>& lines, size_t& next, size_t minimum, Diagnostics& diagnostics) {
    // The first line sets the indentation of the block. With indents 0, 4 and 2, the last line
    // still lies under the first but does not match the 4, so it is reported and kept in that
    // block. The recursion shares `next`, so lines taken by an inner block are not seen again
    // here.
    std::vector<Line> block;
    const size_t first = next;
    while (next < lines.size() && lines[next].indent >= minimum) {
        auto& [indent, line] = lines[next++];
        if (indent != lines[first].indent)
            diagnostics.Error(line.where, "the indentation matches no block above");
        line.block = Nest(lines, next, indent + 1, diagnostics);
        block.push_back(std::move(line));
    }
    return block;
}

} // namespace

std::vector<Line> ReadOutline(const SourceFile& file, Diagnostics& diagnostics) {
    auto lines = SplitLines(file, diagnostics);
    size_t next = 0;
    return Nest(lines, next, 0, diagnostics);
}

} // namespace storyc
