/*
 * Judges how willing an adventurer is to take over, and leads the player through the choice of a
 * successor. AssessSuccession turns stats into a gap, and the gap into a tendency and a chance.
 * InterceptEndingSelection replaces the story's menu with the ending screen, where a candidate is
 * previewed and then cancelled or confirmed. Confirming answers the story's menu, and
 * ResolveSuccession settles the request with a die. Stage, candidate and chosen attribute live in
 * the save, and each step checks the stage before it acts.
 */
#include "core/RunState.h"
#include "core/Saturate.h"
#include "engine/Strings.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "narrative/Screens.h"
#include "screens/EndingPresentationPanel.h"

#include <fmt/core.h>

#include <regex>

namespace dungeon {

using namespace engine;

namespace {

// The gap decides the tendency: 0 is willing, 1 up to successionNearGap is doubtful, anything
// above is hostile.
constexpr const char* Willing = "容易接受";
constexpr const char* Doubtful = "不感兴趣";
constexpr const char* Hostile = "非常厌恶";

// How many points are missing, or 0 once the condition is met; the limit itself counts as met. At
// least 60 with a value of 52 gives an excess of -8 and a shortfall of 8. At most 30 with a value
// of 35 gives 5. The subtraction is done in 64 bits so that it cannot overflow.
int Shortfall(const SuccessionCondition& condition, int value) {
    const std::int64_t excess = std::int64_t{value} - condition.value;
    return std::max(0, Saturate(condition.maximum ? excess : -excess));
}

std::string ProgressLine(const SuccessionCondition& condition, int value) {
    const int shortfall = Shortfall(condition, value);
    return fmt::format("{} {} / {}{}　{}", NarrativeSystem::StatChinese(condition.stat), value,
                       condition.maximum ? "≤" : "≥", condition.value,
                       shortfall > 0 ? fmt::format("尚差{}", shortfall) : "已满足");
}

// The die is thrown for show, and spends no charm.
CheckPresentationPtr ForegoneCheck(std::string key, std::string title, bool succeeds) {
    CheckPresentationPtr check = D20Service::CreatePresentation(std::move(key), std::move(title), succeeds ? 1 : 101, 0,
                                                                CheckPresentation::NarrativeContext, false);
    check->guaranteedSuccess = succeeds;
    check->guaranteedFailure = !succeeds;
    return check;
}

bool OffersSuccessors(const DialogueData& frame) {
    // The menu is known by where its choices come from, not by their wording, and one such choice
    // in any node is enough.
    for (const DialogueNode& node : frame.nodes)
        for (const DialogueOption& option : node.options)
            if (option.choiceId.starts_with("END_SELECTION."))
                return true;
    return false;
}

void RefreshEndingScreen() {
    if (UIManager* manager = UIManager::Instance())
        manager->Refresh<EndingPresentationPanel>();
}

} // namespace

std::string SuccessionAssessment::Annotation() const {
    return NarrativeSystem::CheckLabel(attribute, chance);
}

// The shorter overloads fill in the current stats and the ending expression, and all end in the
// last one. That one takes the stats from outside, so earlier values can be judged by the same
// rules.
SuccessionAssessment NarrativeSystem::AssessSuccession(int adventurerId) const {
    return AssessSuccession(adventurerId, EndingExpression());
}

SuccessionAssessment NarrativeSystem::AssessSuccession(int adventurerId, const std::string& attribute) const {
    return AssessSuccession(adventurerId, Run().adventurers.at(adventurerId).currentSevenStats, attribute);
}

SuccessionAssessment NarrativeSystem::AssessSuccession(int adventurerId, const SevenStats& stats) const {
    return AssessSuccession(adventurerId, stats, EndingExpression());
}

SuccessionAssessment NarrativeSystem::AssessSuccession(int adventurerId, const SevenStats& stats,
                                                       const std::string& attribute) const {
    const RunState& run = Run();
    SuccessionAssessment result{.actorId = adventurerId,
                                .actor = ActorCode(adventurerId),
                                .name = AdventurerName(adventurerId),
                                .attribute = IsPlayerAttribute(attribute) ? attribute : run.player.PreferredAttribute(),
                                .dead = run.adventurers.at(adventurerId).isDead};

    std::vector<std::string> progress;
    for (const SuccessionCondition& condition : SuccessionConditions(result.actor)) {
        const int value = stats.ValueOr(condition.stat, 0);
        // The worst single condition counts, not the sum: shortfalls of 3 and 8 make a gap of 8.
        // Without conditions the gap stays 0 and the actor is willing.
        result.gap = std::max(result.gap, Shortfall(condition, value));
        progress.push_back(ProgressLine(condition, value));
    }
    result.progress = Join(progress, "\n");

    result.modifier = run.player.Active(run.currentDay) ? AttributeBonus(result.attribute) : 0;
    // Every point of gap makes the target harder by one step. With a step of 10 and a start of 90,
    // a gap of 2 gives 20 - 90 + 101 = 31, and a gap of 3 gives 41.
    result.target =
        Saturate(std::int64_t{_rules.successionChanceStep} * result.gap - _rules.successionChanceStart + 101);
    if (IsPersuadable(result)) {
        result.tendency = Doubtful;
        result.chance = D20Service::SuccessPercent(result.target, result.modifier, true);
    } else {
        result.tendency = result.gap == 0 ? Willing : Hostile;
        result.chance = result.gap == 0 ? 100 : 0;
    }
    return result;
}

// Neither won over already nor out of reach, so the die decides.
bool NarrativeSystem::IsPersuadable(const SuccessionAssessment& assessment) const {
    return assessment.gap > 0 && assessment.gap <= _rules.successionNearGap;
}

// Compares tendencies, not gaps: stats that move the gap but stay within one tendency give an
// empty text. So do a dead adventurer and a game without a loaded story.
std::string NarrativeSystem::DescribeSuccessionChange(int adventurerId, const SevenStats& before) const {
    if (!_runtime)
        return {};
    const SuccessionAssessment now = AssessSuccession(adventurerId);
    const std::string earlier = AssessSuccession(adventurerId, before).tendency;
    return now.dead || now.tendency == earlier ? std::string() : "接任倾向：" + earlier + "→" + now.tendency;
}

bool NarrativeSystem::IsPlayerAttribute(std::string_view attribute) {
    return std::ranges::count(PlayerBuildState::AttributeKeys, attribute) > 0;
}

// Old saves hold texts that give the exact gap away.
std::string NarrativeSystem::HidePrivateSuccessionProgress(const std::string& text) {
    if (!Contains(text, "接任差距"))
        return text;
    static const std::regex GapNote(R"(接任差距(?:\s|　)*\d+(?:\s|　)*(?:→|->)(?:\s|　)*\d+)");
    std::vector<std::string> lines = Split(std::regex_replace(text, GapNote, ""), "\n");
    // A line that held nothing but the note is blank now and goes. Other blank lines in such a
    // text go with it.
    std::erase_if(lines, IsBlank);
    return Join(lines, "\n");
}

// Runs twice for one request. The first run puts up the die and leaves through SuspendForDice,
// which does not come back here. Once the die is confirmed the step is replayed, and this time the
// result is taken and returned.
bool NarrativeSystem::ResolveSuccession(const std::string& actor) {
    const SuccessionAssessment assessment = AssessSuccession(ActorIds.at(actor));
    // The dead refuse without a die, and without marking the succession as failed.
    if (assessment.dead)
        return false;

    if (const CheckPresentationPtr check = TakeConfirmedCheck()) {
        const bool success = check->Result().Success;
        // A fixed outcome was no real test of the player, so it is not entered in the player's
        // record.
        if (!check->FixedOutcome() && !NeedsPlayerCreation())
            Run().player.Resolve(check->key, success);
        // Read by InterceptEndingSelection when the story comes back to its menu, to keep a second
        // candidate from being asked.
        _save.successionFailed = !success;
        return success;
    }
    // A die that is already waiting is kept; making a new one would change its roll.
    if (!Run().pendingDice)
        PresentSuccession(assessment);
    SuspendForDice();
}

void NarrativeSystem::PresentSuccession(const SuccessionAssessment& assessment) {
    RunState& run = Run();
    const std::string key = "succession:" + assessment.actor;
    const std::string title = assessment.name + " · 接任说服";
    if (IsPersuadable(assessment)) {
        run.pendingDice = D20Service::CreatePresentation(key, title, assessment.target, assessment.modifier,
                                                         CheckPresentation::NarrativeContext, true);
        run.pendingDice->details =
            fmt::format("{}{} · 属性修正{}", PlayerBuildState::AttributeName(assessment.attribute),
                        run.player.Attribute(assessment.attribute), Signed(assessment.modifier));
    } else {
        // Outside the persuadable range the gap is either 0 or too large, so this test alone fixes
        // the outcome.
        run.pendingDice = ForegoneCheck(key, title, assessment.gap == 0);
        run.pendingDice->details = assessment.tendency;
    }

    // Filled in after both branches, so a real check and a foregone one carry the same fields.
    D20Service::Presentation& check = *run.pendingDice;
    check.rawRoll = check.roll;
    check.playerDay = run.currentDay;
    check.playerKind = "succession_persuade";
    check.playerAttribute = assessment.attribute;
    check.checkId = _save.checkId;
    check.annotation = assessment.Annotation();
    check.storyText = "你向" + assessment.name + "提出接任。";
    check.storySpeaker = Narrator;
}

// The successor is chosen on the ending screen instead of from the story's menu, and only one may be asked.
bool NarrativeSystem::InterceptEndingSelection(const DialogueData& frame) {
    if (!OffersSuccessors(frame))
        return false;
    // Reading the flag clears it, so it diverts the story once. Both paths return true; callers
    // tell them apart by the stage, which is Playing here and EndingSelection below.
    if (std::exchange(_save.successionFailed, false)) {
        ResumeAt("END_SWALLOWED");
        return true;
    }
    // The story itself still stands at its menu. ConfirmEndingCandidate gives the answer later.
    _save.frame = frame;
    _save.stage = NarrativeStage::EndingSelection;
    Save();
    return true;
}

bool NarrativeSystem::HasSuccessionEnding() const {
    return _save.ending.starts_with("succession:");
}

void NarrativeSystem::SetEndingPresentationPhase(const std::string& phase) {
    _save.endingPresentationPhase = phase;
    Save();
}

std::string NarrativeSystem::EndingExpression() const {
    return _save.endingExpression.empty() ? Run().player.PreferredAttribute() : _save.endingExpression;
}

// Takes what follows the last colon, so "succession:x" gives "x". An ending without a colon is
// returned whole.
std::string NarrativeSystem::EndingActorCode() const {
    const std::size_t colon = _save.ending.rfind(':');
    return colon == std::string::npos ? _save.ending : _save.ending.substr(colon + 1);
}

std::string NarrativeSystem::EndingCGAddress() const {
    return EndingCG(EndingActorCode());
}

std::string NarrativeSystem::EndingActorName() const {
    const std::string actor = EndingActorCode();
    if (const int* id = ActorIds.Find(actor))
        return AdventurerName(*id);
    throw std::runtime_error(fmt::format("剧情结局的角色代号 {} 没有对应的冒险者。", actor));
}

std::string NarrativeSystem::BasePortrait(int adventurerId) const {
    return PortraitVariant(ActorCode(adventurerId), "neutral");
}

bool NarrativeSystem::IsAlive(int adventurerId) const {
    const AdventurerRuntimeData* adventurer = Run().adventurers.Find(adventurerId);
    return adventurer && !adventurer->isDead;
}

void NarrativeSystem::PreviewEndingCandidate(int adventurerId) {
    if (Stage() != NarrativeStage::EndingSelection || !IsAlive(adventurerId))
        return;
    _save.endingCandidate = adventurerId;
    // Each preview starts from the preferred attribute, not from one picked for an earlier
    // candidate.
    _save.endingExpression = Run().player.PreferredAttribute();
    _save.stage = NarrativeStage::EndingConfirm;
    Save();
    Screens::Open<EndingPresentationPanel>();
    RefreshEndingScreen();
}

void NarrativeSystem::CancelEndingCandidate() {
    if (Stage() != NarrativeStage::EndingConfirm)
        return;
    _save.stage = NarrativeStage::EndingSelection;
    // With the expression empty, EndingExpression falls back to the preferred attribute. A
    // candidate of -1 means that nobody is chosen.
    _save.endingExpression.clear();
    _save.endingCandidate = -1;
    Save();
    RefreshEndingScreen();
}

bool NarrativeSystem::MayApproachWith(const std::string& attribute) const {
    return Stage() == NarrativeStage::EndingConfirm && IsPlayerAttribute(attribute) && !Run().pendingDice &&
           IsAlive(_save.endingCandidate);
}

void NarrativeSystem::SelectEndingExpression(const std::string& attribute) {
    // Only a persuadable candidate takes an approach, as the attribute cannot alter an outcome
    // that is already certain.
    if (!MayApproachWith(attribute) || !IsPersuadable(AssessSuccession(_save.endingCandidate, attribute)))
        return;
    _save.endingExpression = attribute;
    Save();
}

// Staying is answered from the list, a successor only from the confirmation. Any other stage is
// ignored, so a repeated press does nothing.
void NarrativeSystem::ConfirmEndingCandidate(bool stay) {
    if (Stage() != (stay ? NarrativeStage::EndingSelection : NarrativeStage::EndingConfirm))
        return;
    // The candidate has to be alive at this moment too, not just when previewed; otherwise the
    // player returns to the list.
    if (!stay && !IsAlive(_save.endingCandidate)) {
        CancelEndingCandidate();
        return;
    }

    // The story's option is found by the text it contains. The choice is made before ResumePlaying
    // drops the frame, and the stage must be Playing before StartReception opens the talk screen.
    ChooseContaining(stay ? "不再将经营权" : AdventurerName(_save.endingCandidate));
    ResumePlaying();
    Screens::Close<EndingPresentationPanel>();
    Save();
    StartReception();
}

// The id must be that of the previewed candidate. True means that the confirmation went ahead,
// even where SelectEndingExpression left the attribute unchanged.
bool NarrativeSystem::ConfirmSuccessor(int adventurerId, const std::string& attribute) {
    if (adventurerId != _save.endingCandidate || !MayApproachWith(attribute))
        return false;
    SelectEndingExpression(attribute);
    ConfirmEndingCandidate(false);
    return true;
}

void NarrativeSystem::CompleteEndingCG() {
    if (Stage() != NarrativeStage::EndingCG)
        return;
    // The stage is set first, because setting the phase is what saves both.
    _save.stage = NarrativeStage::EndingComplete;
    SetEndingPresentationPhase("complete");
}

} // namespace dungeon
