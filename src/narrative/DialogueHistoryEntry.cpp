/*
 * Fills a history row whose speaker and text have separate labels, and sets its height from the
 * taller of the two.
 */
#include "narrative/DialogueHistoryEntry.h"

#include "engine/widgets/Layout.h"
#include "narrative/NarrativeSystem.h"

namespace dungeon {

using namespace engine;

void DialogueHistoryEntry::Bind(const DialogueLine& line) {
    constexpr float MinTextHeight = 40;
    constexpr float Gap = 12;

    Text* content = Style();
    if (!content || !_speakerNameText)
        return;
    ResetColor();
    content->text = NarrativeSystem::HidePrivateSuccessionProgress(line.content);

    Text& name = *_speakerNameText;
    name.text = line.speakerName.empty() ? Narrator : line.speakerName;
    name.color = NameColor();
    name.bold = true;
    name.catchesPointer = true;

    // Content 60 high beside a name 20 high gives 60 + 12 = 72. Where both are below 40 the
    // minimum applies, giving 52.
    if (LayoutElement* layout = GetNode().Get<LayoutElement>())
        layout->preferredHeight =
            std::max({MinTextHeight, content->PreferredHeight(ContentWidth), name.PreferredHeight(NameWidth)}) + Gap;
}

} // namespace dungeon
