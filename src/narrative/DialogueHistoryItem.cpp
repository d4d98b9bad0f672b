/*
 * Fills a transcript row with one marked-up label, in which only the speaker's name is bold and
 * coloured.
 */
#include "narrative/DialogueHistoryItem.h"

#include "engine/Strings.h"
#include "narrative/NarrativeSystem.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// Expects channels from 0 to 1: red 1, green 0.5 and blue 0 give FF8000.
std::string Hex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", RoundToEven(color.r * 255), RoundToEven(color.g * 255),
                       RoundToEven(color.b * 255));
}

} // namespace

void DialogueHistoryItem::SetData(const DialogueLine& line) {
    // Counts characters, not bytes: for "你: 好" the length is 1, so the colon stays outside the
    // coloured name. Narration has length 0 and gets no markup.
    SetDisplayText(line.Spoken(), CountCodePoints(line.speakerName));
}

void DialogueHistoryItem::SetDisplayText(const std::string& rawText, std::size_t nameLength) {
    Text* content = Style();
    if (!content)
        return;
    ResetColor();

    const std::string text = NarrativeSystem::HidePrivateSuccessionProgress(rawText);
    std::string_view rest = text;
    for (std::size_t taken = 0; taken < nameLength && !rest.empty(); ++taken)
        TakeCodePoint(rest);
    const std::string name = text.substr(0, text.size() - rest.size());
    content->text = name.empty() ? text : fmt::format("<b><color=#{}>{}</color></b>{}", Hex(NameColor()), name, rest);
}

} // namespace dungeon
