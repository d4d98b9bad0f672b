/*
 * Prepares a dialogue frame for the screen: options get ids, item needs and check labels, lines
 * get portraits and filled-in text. Around the frame it announces attribute changes, plays
 * interludes, sets the audio context and records which lines were shown. Options must be decorated
 * while the story still stands at the choices they came from, because missing ids are looked up
 * there. The last portrait, the displayed ids and the audio context are kept in the save record.
 */
#include "audio/AudioManager.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/RunState.h"
#include "core/SevenDimensionDisplay.h"
#include "core/SystemManager.h"
#include "engine/storage/Record.h"
#include "narrative/NarrativeRuntime.h"
#include "narrative/NarrativeSystem.h"
#include "ui/PresentationEffects.h"
#include "ui/SpriteLoader.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// The last lines of the first four phases.
constexpr std::array<std::string_view, 4> InterludeLines{"DAY03_END.24", "DAY07_END.32", "DAY12_END.32",
                                                         "DAY19_END.32"};

// Summed in 64 bits, so that large installments do not overflow on the way.
std::int64_t AllInstallments(const ConfigDatabase& config) {
    std::int64_t total = 0;
    for (const ScheduleConfig& phase : config.Schedules)
        total += phase.installmentAmount;
    return total;
}

} // namespace

// A run that got past the opening without a player character makes one before its first choice.
bool NarrativeSystem::OfferPlayerAtOptions(const DialogueData& frame) {
    // True means that the player builder was opened. A frame without options passes, since there
    // is no choice to make yet.
    const int day = Run().currentDay;
    const auto hasOptions = [](const DialogueNode& node) { return !node.options.empty(); };
    if (!MayCreatePlayer() || day < 1 || day > LastBusinessDay || !std::ranges::any_of(frame.nodes, hasOptions))
        return false;
    OpenPlayerBuild();
    return true;
}

// Also applied to a saved frame by MigrateRetiredSpecials, as such a frame may still hold these
// options.
void NarrativeSystem::RemoveRetiredOptions(DialogueData& frame) {
    for (DialogueNode& node : frame.nodes)
        std::erase_if(node.options,
                      [](const DialogueOption& option) { return option.callbackKey == "open_special_commission"; });
}

void NarrativeSystem::DecoratePlayerOptions(DialogueData& frame) {
    RemoveRetiredOptions(frame);
    for (DialogueNode& node : frame.nodes)
        for (DialogueOption& option : node.options)
            DecorateOption(option);
}

// Builds the display text afresh from the plain text and clears the check fields, so decorating an
// option twice does not double its suffix.
void NarrativeSystem::DecorateOption(DialogueOption& option) {
    // The id comes first, because RevengeOptionItem goes by it.
    FillChoiceId(option);
    option.displayText = option.text;
    option.checkKind.clear();
    option.checkAttribute.clear();

    option.requiredItemId = RevengeOptionItem(option);
    if (option.requiredItemId > 0) {
        option.displayText += "（需要：" + RevengeItemName(option.requiredItemId) + "）";
        // An option that needs an item shows that need alone and gets neither a rule label nor a
        // check.
        return;
    }

    const PlayerChoiceRule* rule = ChoiceRuleOf(option);
    if (!rule)
        return;
    // The label replaces the plain text too, which is the text that ItemNamedIn searches when the
    // option is chosen.
    if (!rule->label.empty())
        option.displayText = option.text = rule->label;
    // Without a finished player character there is nothing to preview a check with.
    if (rule->checkId.empty() || NeedsPlayerCreation())
        return;

    const PlayerCheckContext check = PreviewPlayerCheck(rule->checkId);
    option.checkAttribute = check.attribute;
    option.checkKind = check.kind;
    option.displayText += "\n<size=22><color=#6A4D27>" + CheckLabel(check) + "</color></size>";
}

void NarrativeSystem::FillChoiceId(DialogueOption& option) const {
    const std::vector<story::Choice>& choices = _runtime->Story().CurrentChoices();
    // param is the position among the story's current choices. An id that is already there is
    // kept, and a position out of range leaves it empty.
    if (option.choiceId.empty() && option.param >= 0 && option.param < std::ssize(choices))
        option.choiceId = choices[option.param].sourcePath;
}

// Every id but the gift's gets the scroll's name, so call it only with an id from
// RevengeOptionItem.
std::string NarrativeSystem::RevengeItemName(int itemId) {
    return itemId == ItemIds::ApologyGift ? "致歉礼盒" : "碎骨卷轴";
}

void NarrativeSystem::ResolvePortraits(DialogueData& frame) {
    for (DialogueNode& node : frame.nodes)
        for (DialogueLineData& line : node.lines)
            line.icon = ResolvePortrait(line);
}

// Stores the address as well as returning it, so after a frame of three lines the save holds the
// third line's portrait.
std::string NarrativeSystem::ResolvePortrait(const DialogueLineData& line) {
    return _save.portraitAddress = ChoosePortrait(line);
}

// A running revenge of the current visitor overrides everything with the hurt pose. Next comes the
// cue for the line's source id, and without one the speaker's own portrait.
std::string NarrativeSystem::ChoosePortrait(const DialogueLineData& line) {
    if (_save.activeRevengeActor > 0 && ActorIds.ValueOr(Actor(), -1) == _save.activeRevengeActor)
        return PortraitVariant(Actor(), "hurt");

    // Read at the first need and kept for later lines.
    if (!_portraitCues)
        _portraitCues = FromJson<std::map<std::string, PortraitCue>>(RequireResource("Narrative/portraitCues"));
    const auto found = _portraitCues->find(line.sourceId);
    if (line.sourceId.empty() || found == _portraitCues->end())
        return Portrait(line.speaker);

    const PortraitCue& cue = found->second;
    if (cue.hide)
        return BlankPortrait;
    // A cue that names no actor means the current visitor.
    const auto variants = _rules.portraitVariants.find(cue.actor.empty() ? Actor() : cue.actor);
    if (variants == _rules.portraitVariants.end())
        return Portrait(line.speaker);

    // Asked for now, the other poses are ready when they are needed.
    const std::map<std::string, std::string>& poses = variants->second;
    for (const auto& [pose, address] : poses)
        SpriteLoader::LoadAsync(address);
    // Two fallbacks in turn: a hurt pose without an injury becomes serious, and a pose that the
    // actor lacks becomes neutral. An uninjured hurt cue for an actor without a serious pose thus
    // ends at neutral.
    const std::string pose = cue.pose == "hurt" && !cue.injury ? "serious" : cue.pose;
    return PortraitVariant(variants->first, poses.contains(pose) ? pose : "neutral");
}

// Falls back from the speaker to the departing visitor and then to the blank portrait, so it does
// not return an empty address for want of a visitor.
std::string NarrativeSystem::Portrait(const std::string& speaker) const {
    if (const auto found = _rules.portraits.find(speaker); found != _rules.portraits.end())
        return found->second;
    const std::string visitor = GetPortraitAddress(_save.departingVisitor);
    return visitor.empty() ? BlankPortrait : visitor;
}

// One toast for each adventurer tells the net changes since the last frame.
void NarrativeSystem::FlushAttributeFeedback() {
    // The exchange leaves an empty map behind, so changes made while the toasts go out are kept
    // for the next flush.
    for (const auto& [id, changed] : std::exchange(_attributeBefore, {})) {
        const SevenStats& current = Run().adventurers.at(id).currentSevenStats;
        // Starts as a copy of the present values, and only the changed stats are set back. A stat
        // that went from 10 to 12 gives ＋2; one that went to 12 and back to 10 adds no part.
        SevenStats previous = current;
        std::vector<std::string> parts;
        bool anyRose = false;
        for (const auto& [stat, before] : changed) {
            previous[stat] = before;
            const std::int64_t change = std::int64_t{current.ValueOr(stat, 0)} - before;
            anyRose |= change > 0;
            if (change != 0)
                parts.push_back(fmt::format("{}{}{}", SevenDimensionDisplay::GetName(stat), change > 0 ? "＋" : "－",
                                            std::abs(change)));
        }
        if (parts.empty())
            continue;

        // One rise is enough for the rising sound, even if other stats fell.
        PlayStoryCue(anyRose ? "stat_up" : "stat_down");
        const std::string standing = DescribeSuccessionChange(id, previous);
        Announce(AdventurerName(id) + "：" + Join(parts, "，") + (standing.empty() ? "" : "；" + standing));
    }
    TopBarRefreshEvent::Trigger();
}

void NarrativeSystem::ExpandLines(DialogueData& frame) const {
    for (DialogueNode& node : frame.nodes)
        for (DialogueLineData& line : node.lines)
            line.content = ExpandText(line.content);
}

// An override is looked up by the untouched original; the replacements then work on its result.
// With a current scene, a reward or target line may be replaced as a whole at the end.
std::string NarrativeSystem::ExpandText(const std::string& original) const {
    const ConfigDatabase& config = *_systems.Config();
    const auto replacement = _rules.textOverrides.find(original);
    std::string text = replacement == _rules.textOverrides.end() ? original : replacement->second;

    text = ReplaceAll(text, "D20检定", "D100检定");
    text = ReplaceAll(text, "D20大失败", "D100的1～5大失败");
    // A text about 27 days means the whole debt, any other the current phase. With installments of
    // 100, 200 and 300, phase 2 shows 600 in the first case and 200 in the second.
    const std::int64_t amount =
        Contains(text, "27天后") ? AllInstallments(config) : config.GetInstallmentPayment(Run().currentPhase);
    text = ReplaceAll(text, "【本局配置金额】", std::to_string(amount));

    const SceneRule* scene = CurrentScene();
    if (scene && text.starts_with("报酬展示："))
        return fmt::format("基础报酬：{}金币", scene->reward);
    // Only a target line that still holds a placeholder is replaced; one that is written out
    // stays.
    if (scene && text.starts_with("目标需求：") && (Contains(text, "待主策配置") || Contains(text, "由委托配置显示")))
        return "目标类别：" + DailyCommissionSystem::TypeName(
                                  DailyCommissionSystem::TargetType(config.Contracts.at(scene->contractId)));
    return text;
}

// The first matching line decides, so a frame plays one interlude at most. While a save is being
// restored none is played.
void NarrativeSystem::PresentFrameTransition(const DialogueData& frame) const {
    if (_restoring)
        return;
    for (const DialogueNode& node : frame.nodes) {
        for (const DialogueLineData& line : node.lines) {
            if (std::ranges::count(InterludeLines, line.sourceId)) {
                PresentationEffects::PlayInterlude(line.sourceId);
                return;
            }
        }
    }
}

void NarrativeSystem::PrepareHistoryRecord(DialogueLine& line, const std::string& suffix) const {
    if (!line.recordId.empty())
        return;
    // Display 12 with the suffix "line:0" gives "12:line:0". UpgradeArchiveAndUI builds the same
    // form by hand, so the two have to change together.
    line.recordId = fmt::format("{}:{}", _save.displaySerial, suffix);
    line.businessDay = Run().currentDay;
    // Without a visitor the id is -1, and RecordDisplayed then archives the line with nobody.
    line.historyActorId = _save.departingVisitor >= 0 ? ActorIds.ValueOr(Actor(), -1) : -1;
}

bool NarrativeSystem::RecordDisplayed(DialogueLine& line, const std::string& suffix, const std::string& archiveText) {
    if (!_runtime)
        return false;
    PrepareHistoryRecord(line, suffix);
    // The set is part of the save, so a line shown again after loading is not archived twice. True
    // is returned for the first showing only.
    if (!_save.displayed.insert(line.recordId).second)
        return false;

    if (AdventurerRuntimeData* adventurer = Run().adventurers.Find(line.historyActorId)) {
        adventurer->historyDialogue.push_back(line.speakerName + "：" +
                                              (archiveText.empty() ? line.content : archiveText));
        RefreshArchive();
    }
    return true;
}

void NarrativeSystem::ApplyAudioLine(const std::string& sourceId) {
    const AudioManager* audio = AudioManager::Instance();
    if (!audio || sourceId.empty())
        return;
    // The part before the dot is the key: "DAY03_END.24" looks up "DAY03_END". An unmapped one
    // keeps the former context, which is still refreshed.
    if (const std::string* context = audio->Mapping().nodes.Find(sourceId.substr(0, sourceId.find('.'))))
        _save.audioContext = *context == "revenge" ? RevengeAudioContext() : *context;
    RefreshAudioContext();
}

} // namespace dungeon
