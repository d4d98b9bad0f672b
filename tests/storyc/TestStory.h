#pragma once

#include "narrative/NarrativeRuntime.h"
#include "storyc/Compiler.h"
#include "storyc/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace storyc {

// The source as the file "test", with the one other knot that every story needs.
inline std::vector<SourceFile> Sources(const std::string& source) {
    return {{"test", source}, {"rest", "knot HIDDEN_CANCEL\n end"}};
}

inline std::vector<SourceFile> TwoDays() {
    return ReadSources({TESTS_DIR "/stories/common", TESTS_DIR "/stories/two_days"});
}

inline CompiledStory Compiled(const std::vector<SourceFile>& files) {
    Diagnostics diagnostics;
    auto compiled = Compile(files, diagnostics);
    if (!compiled)
        throw std::runtime_error(diagnostics.Report());
    return *compiled;
}

// The files with the first occurrence of a text replaced.
inline std::vector<SourceFile> Edited(std::vector<SourceFile> files, const std::string& from, const std::string& to) {
    for (SourceFile& file : files) {
        if (const size_t at = file.text.find(from); at != std::string::npos) {
            file.text.replace(at, from.size(), to);
            return files;
        }
    }
    throw std::runtime_error("no source holds " + from);
}

// Reads frames, gives the answers in turn, and stops at the first menu that has no answer left. Lines come back as
// "speaker|content" and menus as "[a/b]".
inline std::vector<std::string> Play(dungeon::NarrativeRuntime& runtime, std::vector<std::string> answers = {}) {
    std::vector<std::string> shown;
    for (size_t answered = 0; !runtime.Finished();) {
        const dungeon::DialogueNode frame = runtime.Read().value().nodes.at(0);
        for (const auto& line : frame.lines)
            shown.push_back(line.speaker + "|" + line.content);
        if (frame.options.empty())
            continue;
        std::string menu;
        for (const auto& option : frame.options)
            menu += (menu.empty() ? "[" : "/") + option.text;
        shown.push_back(menu + "]");
        if (answered == answers.size())
            break;
        const auto answer = std::ranges::find(frame.options, answers[answered++], &dungeon::DialogueOption::text);
        runtime.Choose(static_cast<int>(answer - frame.options.begin()));
    }
    return shown;
}

} // namespace storyc
