#pragma once

// The stages of the narrative director. Saves hold these texts.
namespace dungeon::NarrativeStage {

// The story is read frame by frame. Every other stage waits for a screen.
constexpr const char* Playing = "playing";
constexpr const char* Preparation = "preparation";
constexpr const char* SettlementChecks = "settlement_checks";
constexpr const char* Settlement = "settlement";
constexpr const char* Commission = "commission";
constexpr const char* Routing = "routing";
// The story asked for a route that was not chosen yet. The second name is found in old saves.
constexpr const char* Route = "route";
constexpr const char* MythRoute = "myth_route";
// The backpack is open from a reception menu.
constexpr const char* Function = "function";
constexpr const char* Dice = "dice";

// The ending screen serves every stage that begins like this.
constexpr const char* EndingPrefix = "ending_";
constexpr const char* EndingSelection = "ending_selection";
constexpr const char* EndingConfirm = "ending_confirm";
constexpr const char* EndingCG = "ending_cg";
constexpr const char* EndingComplete = "ending_complete";
// The story finished without a successor.
constexpr const char* Ended = "ended";

} // namespace dungeon::NarrativeStage
