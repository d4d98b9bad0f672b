#pragma once

#include "storyc/LineReader.h"
#include "storyc/Outline.h"

#include <span>

namespace storyc {

// Turns the lines of a knot, sub-scene or function into statements. A line with a mistake is reported and left out.
class StatementParser {
public:
    // The flags that `remember` names are added to `flags`.
    StatementParser(const Visit* visit, std::set<std::string>& flags, Diagnostics& diagnostics)
        : _visit(visit), _flags(flags), _diagnostics(diagnostics) {}

    Block Parse(std::span<const Line> lines);

private:
    void ParseNext(std::span<const Line>& lines, Block& block);
    If ParseIf(LineReader& reader, const Line& line, std::span<const Line>& following);
    Block ParseElse(std::span<const Line>& following, bool allowElif);
    Check ParseCheck(LineReader& reader, const Line& line, std::span<const Line>& following);
    Option ParseOption(LineReader& reader, const Line& line, bool isTopic);
    Statement ParseSimple(const std::string& keyword, LineReader& reader);

    const Visit* _visit;
    std::set<std::string>& _flags;
    Diagnostics& _diagnostics;
};

} // namespace storyc
