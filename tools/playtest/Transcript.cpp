/*
 * Copies the dialogue history into a text file bit by bit: CatchUp appends the lines beyond the
 * count in _linesWritten, then a heading if the day has changed. Note catches up first, so a
 * remark lands after the lines that led to it.
 */
#include "playtest/Transcript.h"

#include "engine/Strings.h"
#include "narrative/DialogueHistoryModel.h"
#include "playtest/Sight.h"

#include <fmt/format.h>

namespace playtest {

using namespace dungeon;

Transcript::Transcript(const std::filesystem::path& file) {
    if (file.empty())
        return;
    _out.open(file);
    if (!_out)
        throw std::runtime_error("Cannot write " + file.string());
}

void Transcript::CatchUp() {
    if (!_out.is_open() || !Sight::InGameScene())
        return;
    const std::vector<DialogueLine>& lines = DialogueHistoryModel::Instance()->Lines();
    // If 15 lines were written and a load leaves 12, the loop does nothing and the count falls to
    // 12, so the next new line is written again.
    for (; _linesWritten < std::ssize(lines); ++_linesWritten)
        _out << fmt::format("{}：{}\n", lines[_linesWritten].speakerName, lines[_linesWritten].content);
    // Loading an earlier save shortens the history.
    _linesWritten = static_cast<int>(lines.size());

    if (const RunState& run = Sight::Run(); std::exchange(_day, run.currentDay) != run.currentDay)
        _out << fmt::format("\n==== 第{}日，{}金币 ====\n", run.currentDay, run.cash);
}

void Transcript::Note(const std::string& text) {
    CatchUp();
    if (_out.is_open())
        _out << fmt::format("    〔{}〕\n", engine::ReplaceAll(text, "\n", "；"));
}

} // namespace playtest
