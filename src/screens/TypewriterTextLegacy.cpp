/*
 * Reveals a line in a label bit by bit, in a routine timed by real time. Play starts afresh, and
 * Skip stops the routine and shows the text kept in _fullText. While a cue or guide holds the
 * screen, typing pauses and Skip is ignored.
 */
#include "screens/TypewriterTextLegacy.h"

#include "engine/Strings.h"
#include "engine/widgets/ScrollView.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"

namespace dungeon {

using namespace engine;

namespace {

// Keeps rounding from costing a character an extra frame.
constexpr float Tolerance = 1e-5f;

bool IsHeld() {
    return PresentationEffects::IsBusy() || GuideHelpOverlay::BlocksInput();
}

// The length of the rich-text tag that the text begins with; 0 when it begins with none.
std::size_t TagLength(std::string_view text) {
    const std::size_t close = text.find('>');
    if (!text.starts_with('<') || close == std::string_view::npos)
        return 0;
    std::string_view name = text.substr(1, close - 1);
    while (name.starts_with('/'))
        name.remove_prefix(1);
    // "<b>" gives 3 and "</size>" gives 7. An unknown name, as in "<3>", gives 0 and is typed as
    // text.
    const bool isKnown = name == "b" || name == "i" || name.starts_with("size") || name.starts_with("color") ||
                         name.starts_with("material");
    return isKnown ? close + 1 : 0;
}

} // namespace

void TypewriterTextLegacy::Play(const std::string& line) {
    Clear();
    Node& label = text->GetNode();
    if (const ScrollView* view = label.GetInParents<ScrollView>(); view && view->content == &label)
        label.rect.position = {};

    _fullText = line;
    if (enableTypewriter)
        _typing = StartRoutine(Type(line));
    else
        text->text = line;
}

// Takes the line by value because the routine outlives the call to Play; a reference could dangle.
Routine TypewriterTextLegacy::Type(std::string line) {
    for (std::size_t shown = 0; shown < line.size();) {
        while (IsHeld())
            co_await NextFrame();

        const std::string_view rest = std::string_view(line).substr(shown);
        if (const std::size_t tag = text->richText ? TagLength(rest) : 0) {
            // A tag costs no time and appears with the next character: "<b>Hi" first shows "<b>H".
            shown += tag;
            continue;
        }
        shown += TextElementLength(rest);
        text->text = line.substr(0, shown);

        float remaining = charInterval;
        // Each character takes at least one frame. At 0.02 seconds a frame, 0.05 takes three.
        do {
            if (!IsHeld())
                remaining -= Time::RealDelta();
            co_await NextFrame();
        } while (remaining > Tolerance);
    }
    // Brings in tags at the very end, which no character follows.
    text->text = line;
}

void TypewriterTextLegacy::Skip() {
    if (IsHeld() || !IsTyping())
        return;
    _typing.Stop();
    text->text = _fullText;
}

void TypewriterTextLegacy::Clear() {
    _typing.Stop();
    _fullText.clear();
    text->text.clear();
}

} // namespace dungeon
