/*
 * Answers from the narrative system and the panels on screen at each call, keeping no state of its
 * own.
 */
#include "board/Preparation.h"

#include "core/SystemManager.h"
#include "narrative/NarrativeSystem.h"
#include "screens/EvolutionPanel.h"
#include "screens/RouteSelectionPanel.h"

namespace dungeon::Preparation {

bool IsOn() {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    return narrative && narrative->IsPreparing();
}

// In story mode without a narrative system this is true, because IsOn is then false.
bool IsOver() {
    return SystemManager::Instance().IsStoryMode() && !IsOn();
}

bool IsBoardLocked() {
    return RouteSelectionPanel::IsShowing() || EvolutionPanel::IsShowing();
}

void Save() {
    if (NarrativeSystem* narrative = SystemManager::Instance().Narrative())
        narrative->Save();
}

} // namespace dungeon::Preparation
