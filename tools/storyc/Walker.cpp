/*
 * Plays a compiled story by itself with random choices, to find loops, dead ends and lines that
 * are never shown. Walk restores the fresh state and then hands frame after frame to Play, which
 * picks an option or jumps as the game would. Meanwhile the runtime calls back into Act for
 * actions and Roll for checks. Both sides meet in _run, which holds the state of one walk, whereas
 * the lines seen add up over all walks until UnseenLines is asked.
 */
#include "storyc/Walker.h"

#include "storyc/Vocabulary.h"

#include <sstream>
#include <utility>

namespace storyc {

namespace {

using dungeon::DialogueOption;

// A walk that plays this many frames without finishing is taken to be caught in a loop.
constexpr int MaxFrames = 50'000;

// In percent. They are set to reach much of the story in few walks, not to resemble a player.
constexpr int TalkChance = 70;
constexpr int BackpackChance = 15;
constexpr int LensChance = 70;
constexpr int AcceptChance = 80;
constexpr int WrongRouteChance = 35;
constexpr int CheckChance = 55;
constexpr int InjuryChance = 60;
constexpr int SevereChance = 40;
constexpr int DeathChance = 10;
constexpr int FailedFeeChance = 3;

// True for an empty list as well, so callers rule that out first. They pass the knot with its dot,
// since "LENS" alone would also match "LENS_MY".
bool AllIn(const std::vector<DialogueOption>& options, std::string_view knot) {
    return std::ranges::all_of(options, [&](const auto& option) { return option.choiceId.starts_with(knot); });
}

} // namespace

// The fresh state must be saved before the first walk moves the story. The callbacks hold this
// object's address, so it has to stay in place as long as the runtime may call them.
Walker::Walker(const CompiledStory& compiled)
    : _compiled(compiled), _runtime(compiled.story.dump()), _freshState(_runtime.Story().SaveState()) {
    _runtime.OnAction = [this](const std::string& tag) { Act(tag); };
    _runtime.OnCheck = [this](const std::string& kind, const std::string& actor, int) { return Roll(kind, actor); };
    _runtime.ShouldPause = [this] { return _run.commissionDue; };
}

// Throws when the story circles or finishes without an ending; otherwise returns the ending that
// Act noted. The transcript must be set before the first read, because the callbacks write to it.
std::string Walker::Walk(unsigned seed, std::ostream& transcript) {
    _random.seed(seed);
    _transcript = &transcript;
    _run = {};
    _runtime.Story().LoadState(_freshState);

    for (int frames = 0; !_runtime.Finished(); ++frames) {
        if (frames == MaxFrames)
            throw std::runtime_error("the story goes round in circles near " + _runtime.Story().CurrentPath());
        Play(_runtime.Read().value().nodes.front());
    }
    if (_run.ending.empty())
        throw std::runtime_error("the story ended without 'do ending', after " + _runtime.LastLineId);
    return _run.ending;
}

// Several line ids can share one location, as in a shared knot made for each visit. Seeing any one
// of them is enough to remove the location.
std::set<Location> Walker::UnseenLines() const {
    std::set<Location> unseen;
    for (const auto& [id, where] : _compiled.shownLines)
        unseen.insert(where);
    for (const std::string& id : _seenLines)
        unseen.erase(_compiled.shownLines.at(id));
    return unseen;
}

// The order of the tests matters. A due commission comes before all else, and the way back from a
// lens comes before the random choice, which could otherwise pick another option of the LENS menu.
void Walker::Play(const dungeon::DialogueNode& frame) {
    const auto& options = frame.options;
    if (_run.commissionDue)
        return DecideCommission();
    if (_run.returningFromLens && !options.empty() && AllIn(options, "LENS.")) {
        _run.returningFromLens = false;
        return ChooseText(options, "返回");
    }
    for (const auto& line : frame.lines) {
        _seenLines.insert(line.sourceId);
        *_transcript << (line.speaker == dungeon::Narrator ? "" : line.speaker + "：") << line.content << '\n';
    }

    if (options.empty())
        return;
    if (options.front().callbackKey == DialogueOption::OpenCommissionKey)
        return ChooseInReception(options);
    // The exchange runs only at the END_SELECTION menu, so a failed succession is remembered until
    // then and used up once.
    if (AllIn(options, "END_SELECTION.") && std::exchange(_run.successionFailed, false))
        return _runtime.Story().JumpTo("END_SWALLOWED");
    Choose(options[Below(options.size())]);
}

// The flag must be cleared before the read, since ShouldPause reports it to the runtime.
void Walker::DecideCommission() {
    _run.commissionDue = false;
    const auto options = _runtime.Read().value().nodes.front().options;
    const bool accepted = Chance(AcceptChance);
    if (accepted) {
        // Stored per actor too, because SettleDay rolls the injuries at the end of the day. An
        // actor whose commission is refused is not entered and gets no roll.
        _run.wrongRoute = _run.routedWrong[CurrentActor()] = Chance(WrongRouteChance);
        _runtime.Set("preview_wrong_route", _run.wrongRoute);
        *_transcript << (_run.wrongRoute ? "  (a false route)\n" : "  (a true route)\n");
    }
    Choose(options.at(accepted ? 0 : 1));
}

// The second option counts as talk only if it has no callback key, because the backpack may stand
// there when talk is not offered. With all three offered, the odds are 15% backpack, then 70% of
// the other 85%, about 60%, talk, and about 25% commission.
void Walker::ChooseInReception(const std::vector<DialogueOption>& options) {
    if (options.back().callbackKey == DialogueOption::OpenBackpackKey && Chance(BackpackChance))
        return UseBackpack();
    const bool talks = options.size() > 1 && options[1].callbackKey.empty() && Chance(TalkChance);
    Choose(options[talks ? 1 : 0]);
}

// The lens is left out once the actor's full background has been given. In that case, or when the
// roll fails, the walker uses ITEMS if the story has it.
void Walker::UseBackpack() {
    const std::string lens = "LENS_" + CurrentActor();
    if (Chance(LensChance) && _compiled.names.contains(lens) && !_run.fullBackgrounds.contains(CurrentActor())) {
        // Tells Play to leave the next LENS menu through 返回.
        _run.returningFromLens = true;
        _runtime.Story().JumpTo(lens);
    } else if (_compiled.names.contains("ITEMS")) {
        _runtime.Story().JumpTo("ITEMS");
        ChooseText(_runtime.Read().value().nodes.front().options, "醒神药剂");
    }
}

void Walker::Choose(const DialogueOption& option) {
    *_transcript << "  > " << option.text << '\n';
    _runtime.Choose(option.param);
}

// Takes the first option that contains the text. Finding none is an error, since the game depends
// on that wording.
void Walker::ChooseText(const std::vector<DialogueOption>& options, std::string_view text) {
    for (const DialogueOption& option : options)
        if (option.text.find(text) != std::string::npos)
            return _runtime.Choose(option.param);
    throw std::runtime_error(fmt::format("the game looks for {} at {}", text, _runtime.Story().CurrentPath()));
}

// Skips everything up to the first colon, then reads a name and key=value words. After the colon,
// "day phase=start number=3" gives the name "day" with phase "start" and number "3".
void Walker::Act(const std::string& tag) {
    std::istringstream words(tag.substr(tag.find(':') + 1));
    std::string name;
    words >> name;
    if (name == "check_context")
        return;
    *_transcript << "  (" << words.str() << ")\n";
    // From here on ShouldPause answers true, until DecideCommission clears the flag.
    if (name == "panel") {
        _run.commissionDue = true;
        return;
    }

    // Values that were computed could not be checked when the story was compiled.
    Arguments given = {{"actor", CurrentActor()}};
    // The current actor is filled in beforehand, so an actor= in the tag replaces it. Words are
    // split at blanks, so a value "a b" leaves a lone "b" without an equals sign.
    for (std::string word; words >> word;) {
        const size_t equals = word.find('=');
        if (equals == word.npos)
            throw std::runtime_error("a value holds a blank in " + tag);
        const std::string key = word.substr(0, equals);
        // The assignment stores the value and passes it on to the check at once.
        CheckActionValue(FormOfAction(name), key, given[key] = word.substr(equals + 1));
    }

    const std::string& actor = given["actor"];
    if (name == "day")
        given["phase"] == "start" ? StartDay(given["number"]) : SettleDay();
    else if (name == "scene" || name == "return")
        SyncLists();
    else if (name == "guide")
        _runtime.Set("preview_wrong_route", _run.wrongRoute);
    else if (name == "fee")
        _runtime.Set("fee_failed", Chance(FailedFeeChance));
    else if (name == "ending")
        _run.ending = given["kind"] == "succession" ? "succession:" + actor : given["kind"];
    else if (name == "revenge" && given["result"] == "target_dead")
        _run.dead.insert(actor);
    else if (name == "background" && given["level"] == "full")
        _run.fullBackgrounds.insert(actor);

    // Kept apart from the chain above, where "return" has already synced the lists.
    if (name == "return")
        _runtime.Set("preview_return_state", _run.returnStates[actor]);
    if (name == "background" && !_runtime.BackgroundTexts.contains(actor + ":" + given["level"]))
        throw std::runtime_error("there is no lens text for " + tag);
}

// A day may start again or move on by one: after day 3, both 3 and 4 pass and 5 throws. The number
// must be present, as std::stoi throws on empty text. Return states last only until the next
// start.
void Walker::StartDay(const std::string& number) {
    const int day = std::stoi(number);
    if (day != _run.day && day != _run.day + 1)
        throw std::runtime_error(fmt::format("day {} cannot follow day {}", day, _run.day));
    _run.day = day;
    _run.returnStates.clear();
}

// Taking the routes out with exchange keeps a second settling from rolling for the same trips. On
// a wrong route 60% are injured; a tenth of those die, which makes 6% of the trips.
void Walker::SettleDay() {
    for (const auto& [actor, wrong] : std::exchange(_run.routedWrong, {})) {
        const bool injured = wrong && Chance(InjuryChance);
        const bool severely = injured && Chance(SevereChance);
        const bool dies = injured && Chance(DeathChance);
        // An earlier severe injury ends when the actor goes out again, unless this trip brings a
        // new one. Actors who stayed behind keep theirs.
        _run.severelyInjured.erase(actor);
        if (dies)
            _run.dead.insert(actor);
        else if (severely)
            _run.severelyInjured.insert(actor);
        // The state is 1 for an injury, 2 for a severe one, and 0 for an unhurt actor or a dead
        // one, whom the dead list tells apart.
        _run.returnStates[actor] = dies ? 0 : injured + severely;
        _runtime.SetMember("wrong_routes", actor, injured && !dies);
    }
    SyncLists();
}

// Sets each actor in or out of both lists, so an injury that has been cleared also vanishes from
// the story's variables.
void Walker::SyncLists() {
    for (const Actor& actor : Actors) {
        _runtime.SetMember("dead", actor.code, _run.dead.contains(actor.code));
        _runtime.SetMember("injuries", actor.code, _run.severelyInjured.contains(actor.code));
    }
}

// A dead actor fails without a roll. Only a succession check touches the flag that Play reads at
// END_SELECTION, and a later success resets it.
bool Walker::Roll(const std::string& kind, const std::string& actor) {
    const bool success = !_run.dead.contains(actor) && Chance(CheckChance);
    if (kind == "succession")
        _run.successionFailed = !success;
    *_transcript << "  (" << kind << " check " << (success ? "passed" : "failed") << ")\n";
    return success;
}

} // namespace storyc
