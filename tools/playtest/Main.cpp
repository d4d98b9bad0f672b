/*
 * Reads the command line into Options, lets a Playthrough play, and reports the result. The JSON
 * line goes to standard output and messages for people go to standard error, so a script can read
 * the first undisturbed. The exit code tells a passed run, a failed one and an exception apart.
 */
#include "engine/Strings.h"
#include "engine/storage/Record.h"
#include "playtest/Playthrough.h"

#include <fmt/format.h>

#include <span>

using namespace playtest;

namespace {

// Differs from EXIT_FAILURE, which stands for a run that was played but did not pass.
constexpr int BadUsage = 2;
constexpr const char* Usage = R"(Plays the game by touch, without a window, and prints one line of JSON about it.

playtest [--policy careful|reckless|idle|random] [--seed N] [--successor CODE] [--until-day N]
         [--data-dir DIR] [--resources DIR] [--size WxH] [--shots DIR] [--transcript FILE]

  --successor   whom the player cultivates and asks: MY FE DW SA AU DA UN; by default the seed decides
  --until-day   stop in that day's preparation, rather than at the title after the credits
  --data-dir    continue the save there, and leave one; by default a scratch folder
  --shots       save a picture of each kind of screen, and visit those off the main road too
  --transcript  write down everything that was said, chosen and rolled
)";

int Number(const std::string& text, int lowest) {
    // The lower bound itself is allowed: a seed of 0 is accepted and -1 is not. Text that is no
    // number fails in the same way.
    const std::optional<int> number = engine::ParseInt(text);
    if (!number || *number < lowest)
        throw std::invalid_argument(fmt::format("'{}' is not a number from {} up.", text, lowest));
    return *number;
}

engine::Vec2i Size(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, "x");
    // 1920x1080 gives two sides; 1920 alone gives one and 1x2x3 gives three, and both are refused.
    if (sides.size() != 2)
        throw std::invalid_argument("A size is written as 1920x1080.");
    return {Number(sides[0], 1), Number(sides[1], 1)};
}

// Numbers and sizes are checked here, but texts such as the policy or the successor are taken as
// they come. An option given twice keeps its last value.
void SetOption(Options& options, const std::string& name, const std::string& value) {
    if (name == "--policy")
        options.policy = value;
    else if (name == "--seed")
        options.seed = static_cast<std::uint64_t>(Number(value, 0));
    else if (name == "--successor")
        options.successor = value;
    else if (name == "--until-day")
        options.untilDay = Number(value, 1);
    else if (name == "--data-dir")
        options.dataDir = value;
    else if (name == "--resources")
        options.resources = value;
    else if (name == "--size")
        options.size = Size(value);
    else if (name == "--shots")
        options.shots = value;
    else if (name == "--transcript")
        options.transcript = value;
    else
        throw std::invalid_argument(fmt::format("There is no option {}.", name));
}

Options ReadOptions(std::span<char*> arguments) {
    // Names and values come in pairs, so a lone --help is an odd count and leads to the usage text
    // by way of the exception.
    if (arguments.size() % 2 != 0)
        throw std::invalid_argument("Every option takes a value.");
    Options options;
    for (std::size_t index = 0; index < arguments.size(); index += 2)
        SetOption(options, arguments[index], arguments[index + 1]);
    return options;
}

} // namespace

int main(int argc, char** argv) {
    try {
        // The first argument is the program's own name and is skipped.
        const Report report = Playthrough(ReadOptions({argv + 1, argv + argc})).Play();
        // Being stuck is part of the report and no exception here, so the JSON line still follows.
        if (report.stuck)
            fmt::print(stderr, "stuck on day {} at {}\n", report.day, report.stuckAt);
        fmt::print("{}\n", engine::ToJson(report));
        return report.Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        // Exceptions that escape from the play end here as well, not only those about the options.
        fmt::print(stderr, "playtest: {}\n\n{}", error.what(), Usage);
        return BadUsage;
    }
}
