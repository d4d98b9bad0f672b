/*
 * Turns a command line into a compile of story folders and then, on request, into written game
 * files or random playthroughs. The words become a Request, from which Serve compiles the sources,
 * adds the content check if a content folder is given, and goes on to Build or Walk only when the
 * diagnostics hold no failure. Mistakes in the story end in a printed report, while other trouble
 * arrives as an exception that main prints. The exit code is 2 for a wrong command line, 1 for a
 * failed run and 0 otherwise.
 */
#include "storyc/Compiler.h"
#include "storyc/ContentCheck.h"
#include "storyc/Resources.h"
#include "storyc/Walker.h"

#include <charconv>
#include <iostream>
#include <sstream>

using namespace storyc;

namespace {

constexpr const char* Usage = R"(usage: storyc check STORY... [--content DIR]
       storyc build STORY... --out DIR [--content DIR]
       storyc walk  STORY... [--seed N] [--runs N]

STORY      a folder of *.story files; the last one that has a rules.json supplies the rules
--content  also checks the story against the tables, pictures and sounds there,
           and builds the stand-in dialogues that are not written there
walk       prints one random playthrough, or a summary of several
)";

struct Request {
    std::string command;
    std::vector<Path> stories;
    std::optional<Path> content;
    std::optional<Path> out;
    unsigned seed = 1;
    unsigned runs = 1;
};

// The number must fill the whole word: "12" gives 12, while "", "-1", "12x" and a number too large
// for unsigned give nothing.
std::optional<unsigned> ReadNumber(const std::string& word) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(number) : std::nullopt;
}

std::optional<Request> ReadRequest(const std::vector<std::string>& words) {
    if (words.empty())
        return std::nullopt;
    Request request{words.front()};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--")) {
            request.stories.push_back(word);
            continue;
        }
        // Every option needs a value, so one that stands last is refused. Stepping `i` here also
        // keeps the loop from taking the value for a story folder.
        if (++i == words.size())
            return std::nullopt;
        if (word == "--content" || word == "--out")
            (word == "--out" ? request.out : request.content) = words[i];
        else if ((word == "--seed" || word == "--runs") && ReadNumber(words[i]))
            (word == "--seed" ? request.seed : request.runs) = *ReadNumber(words[i]);
        else
            return std::nullopt;
    }
    const bool known = request.command == "check" || request.command == "walk" || request.command == "build";
    // An output folder is required for build and refused for the other commands.
    if (!known || request.stories.empty() || request.out.has_value() != (request.command == "build"))
        return std::nullopt;
    return request;
}

Path RulesFile(const Request& request) {
    for (auto story = request.stories.rbegin(); story != request.stories.rend(); ++story)
        if (exists(*story / "rules.json"))
            return *story / "rules.json";
    throw std::runtime_error("there is no rules.json beside the story");
}

void Build(const Request& request, const CompiledStory& compiled) {
    const Json rules = ReadJson(RulesFile(request));
    for (const auto& [file, json] : StoryResources(compiled, rules))
        WriteJson(*request.out / file, json, -1);
    if (!request.content)
        return;
    for (const auto& [file, json] : StandInDialogues(compiled, rules))
        if (!exists(*request.content / "text" / Path(file).lexically_relative("Narrative")))
            WriteJson(*request.out / file, json, 2);
}

bool Walk(const Request& request, const CompiledStory& compiled) {
    // One walker serves all runs, so that the lines it reports as unseen at the end are judged
    // over all of them.
    Walker walker(compiled);
    std::map<std::string, int> endings;
    bool sound = true;
    for (unsigned run = 0; run < request.runs; ++run) {
        std::ostringstream unread;
        try {
            // Seed 5 with 3 runs walks seeds 5, 6 and 7, so a failing run can be repeated alone by
            // its printed seed. A walk that throws counts no ending, and the remaining runs still
            // take place.
            ++endings[walker.Walk(request.seed + run, request.runs == 1 ? std::cout : unread)];
        } catch (const std::exception& error) {
            std::cerr << fmt::format("seed {}: error: {}\n", request.seed + run, error.what());
            sound = false;
        }
    }
    if (request.runs > 1)
        for (const Location& where : walker.UnseenLines())
            std::cout << where.Printed() << ": never shown\n";
    for (const auto& [ending, count] : endings)
        std::cout << fmt::format("ending {}: {}\n", ending, count);
    return sound;
}

bool Serve(const Request& request) {
    Diagnostics diagnostics;
    const auto compiled = Compile(ReadSources(request.stories), diagnostics);
    if (compiled && request.content)
        CheckContent(*compiled, RulesFile(request), *request.content, diagnostics);
    // Both uses of `*compiled` below rely on this return: when Compile gives nothing, it must have
    // left a failure in the diagnostics.
    if (diagnostics.Failed()) {
        std::cerr << diagnostics.Report();
        return false;
    }
    if (request.command == "build")
        Build(request, *compiled);
    return request.command != "walk" || Walk(request, *compiled);
}

} // namespace

int main(int argc, char** argv) {
    const auto request = ReadRequest({argv + 1, argv + argc});
    if (!request) {
        std::cerr << Usage;
        return 2;
    }
    try {
        return Serve(*request) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
