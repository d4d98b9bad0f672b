/*
 * Plays a choice forward on a second runtime and gathers what it would cause; the game's own story
 * is only read. Try loads the game's present state into the copy, chooses, and reads on until the
 * scene is over or the text ends. Meanwhile the callbacks pass action tags to Record, which fills
 * the outcome that Try returns.
 */
#include "playtest/Foresight.h"

#include "engine/storage/Resources.h"
#include "narrative/ActionTag.h"
#include "narrative/NarrativeSystem.h"

namespace playtest {

using namespace dungeon;

Foresight::Foresight() : _copy(engine::Resources::LoadText("Narrative/story27").value()) {
    // Both callbacks hold this, so a Foresight has to stay where it was built.
    _copy.OnAction = [this](const std::string& tag) { Record(tag); };
    _copy.ShouldPause = [this] { return _sceneIsOver; };
}

Foresight::Outcome Foresight::Try(const DialogueOption& option, bool checksSucceed) {
    _outcome = {};
    _sceneIsOver = false;
    _copy.OnCheck = [checksSucceed](const std::string&, const std::string&, int) { return checksSucceed; };
    // Loading anew wipes out what an earlier try did to the copy.
    _copy.Story().LoadState(Sight::Story()->Runtime()->Story().SaveState());
    const int pointsBefore = _copy.Get("ap").AsInt();

    _copy.Choose(option.param);
    while (!_sceneIsOver && _copy.Story().CanContinue()) {
        const DialogueData frame = _copy.Read().value();
        for (const DialogueOption& next : frame.nodes.at(0).options)
            _outcome.backAtReception |= next.callbackKey == DialogueOption::OpenCommissionKey;
    }
    // Positive when points are spent: 3 before and 1 after gives 2.
    _outcome.actionPointsSpent = pointsBefore - _copy.Get("ap").AsInt();
    return _outcome;
}

void Foresight::Record(const std::string& tag) {
    const ActionTag action(tag);
    if (action.Name() == "attribute") {
        // A tag that names no actor means the story's current one. An unknown actor throws.
        const int actor = NarrativeSystem::ActorIds.at(action.Value("actor", _copy.Get("current_actor").AsText()));
        const int amount = action.Number("amount", Sight::Story()->LoadedRules().attributeDelta);
        // Shifts of one stat add up, so 2 up and 2 down leave 0.
        _outcome.shifts[actor][NarrativeSystem::Stat(action.Value("stat"))] +=
            action.Value("direction") == "down" ? -amount : amount;
    }
    if (action.Name() == "revenge")
        _outcome.ruinous |= action.Value("result") == "target_dead" || action.Value("result") == "compensate";
    // Once set, this stays set until the next Try, and ShouldPause reports it to the runtime.
    _sceneIsOver |= action.Name() == "scene" || action.Name() == "day" || action.Name() == "panel";
}

} // namespace playtest
