#include "core/SaveValidation.h"

#include "core/ConfigDatabase.h"
#include "core/Ids.h"
#include "core/RunState.h"
#include "engine/Calendar.h"
#include "engine/ProcessState.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "narrative/NarrativeRules.h"
#include "narrative/NarrativeSaveData.h"
#include "narrative/PreparedStory.h"
#include "narrative/SaveConsistency.h"
#include "story/Story.h"

using namespace engine;

namespace dungeon {

namespace {

void Require(bool holds, const char* message) {
    if (!holds)
        throw std::runtime_error(message);
}

constexpr const char* NotAnObject = "Expected an object.";

void RequireObject(const std::string& text) {
    if (JsonValue::Parse(text).kind != JsonValue::Kind::Object)
        throw JsonError(NotAnObject);
}

bool NoneIsNull(const NullMembers& nulls, std::initializer_list<const char*> members) {
    return std::ranges::none_of(members, [&](const char* member) { return nulls.contains(member); });
}

void CheckAdventurer(int id, const AdventurerRuntimeData& adventurer, const NullMembers& nulls) {
    const bool hasStats = !nulls.contains("adventurers." + std::to_string(id) + ".currentSevenStats");
    Require(id >= 1 && id <= AdventurerCount && adventurer.configId == id && hasStats, "人物数据损坏");
    for (const SevenDimension stat : AllSevenDimensions)
        Require(adventurer.currentSevenStats.contains(stat), "人物属性缺失");
}

// The tables and the story's rules as the game scene will have them. Made on first need.
struct KnownData {
    ConfigDatabase tables;
    NarrativeRules rules;
};

const KnownData& Known() {
    std::unique_ptr<KnownData>& known = ProcessState<std::unique_ptr<KnownData>>();
    if (!known) {
        known = std::make_unique<KnownData>();
        known->tables.LoadAll();
        if (const std::optional<std::string> rules = Resources::LoadText("Narrative/rules"))
            known->rules = FromJson<NarrativeRules>(*rules);
        ApplySceneContracts(known->rules, known->tables);
    }
    return *known;
}

// The shop lays out what the tables know of.
void CheckBusiness(const RunState& run) {
    const ConfigDatabase& tables = Known().tables;
    const auto isMonster = [&](int id) { return tables.HasMonster(id); };
    const auto isItem = [&](const auto& stock) { return tables.Items.contains(stock.first); };
    Require(run.currentDay >= 0, "日期损坏");
    Require(std::ranges::all_of(run.monsterOffers, isMonster) && std::ranges::all_of(run.shopStock, isItem),
            "经营数据损坏");
}

std::shared_ptr<const story::Program> PreparedProgram() {
    const std::optional<std::string> source = Resources::LoadText("Narrative/story27");
    Require(source.has_value(), "剧情资源缺失");
    return PreparedStory::Of(*source)->program;
}

std::unique_ptr<story::Story> LoadStoryState(const std::shared_ptr<const story::Program>& program,
                                             const std::string& state) {
    auto story = std::make_unique<story::Story>(program);
    try {
        story->LoadState(state);
    } catch (const story::StoryError&) {
        throw std::runtime_error("剧情状态无法恢复");
    }
    return story;
}

// The story must be able to take its next step from where it stopped, and after each choice when it waits for one.
// The game's actions on the way are left out, and a check, which only the game can answer, ends the look.
void CheckNextSteps(const std::shared_ptr<const story::Program>& program, const std::string& state,
                    std::size_t choices) {
    struct Unanswered {};
    for (std::size_t choice = 0; choice < std::max<std::size_t>(choices, 1); ++choice) {
        const std::unique_ptr<story::Story> story = LoadStoryState(program, state);
        bool faulted = false;
        story->OnError = [&](const std::string&, story::ErrorType type) {
            faulted |= type != story::ErrorType::Warning;
        };
        story->BindProcedure(StoryRewriting::ActionFunction, 1, [](story::Story::Arguments) {});
        story->BindFunction(StoryRewriting::CheckFunction, 3,
                            [](story::Story::Arguments) -> story::Value { throw Unanswered(); });
        try {
            if (choices > 0)
                story->Choose(static_cast<int>(choice));
            if (story->CanContinue())
                story->Continue();
        } catch (const Unanswered&) {
            continue;
        } catch (const story::StoryError&) {
            faulted = true;
        }
        Require(!faulted, "剧情无法继续");
    }
}

void CheckNarrative(const RunState& run) {
    NullMembers nulls;
    const auto save = FromJson<NarrativeSaveData>(run.narrativeSave, &nulls);
    // A null record would read as an empty one; like any other value that is not an object, it is no record at all.
    if (nulls.contains(""))
        throw JsonError(NotAnObject);
    Require(!IsBlank(save.storyState) && !IsBlank(save.stage), "剧情进度缺失");
    Require(NoneIsNull(nulls, {"normal", "inventory", "board", "settledDays", "paidPhases", "lensUses", "returnStates",
                               "revengeDue", "displayed", "registeredInfo", "backgroundLevels"}) &&
                save.uiVersion >= 0,
            "剧情数据损坏");
    RequireObject(save.storyState);
    const std::shared_ptr<const story::Program> program = PreparedProgram();
    const std::unique_ptr<story::Story> story = LoadStoryState(program, save.storyState);
    // An older record is upgraded when it is loaded, and only then can it be held against the story.
    if (save.uiVersion < NarrativeSaveData::CurrentVersion)
        return;
    RequireConsistentSave(run, save, *story, Known().tables, Known().rules);
    CheckNextSteps(program, save.storyState, story->CurrentChoices().size());
}

} // namespace

RunState ParseValidRun(std::string_view text) {
    NullMembers nulls;
    auto run = FromJson<RunState>(text, &nulls);
    Require(run.adventurers.size() == AdventurerCount, "人物数据缺失");
    Require(run.savedUtc >= 0 && run.savedUtc <= Calendar::MaxTicks, "保存时间损坏");
    for (const auto& [id, adventurer] : run.adventurers)
        CheckAdventurer(id, adventurer, nulls);
    Require(NoneIsNull(nulls, {"monsters", "itemInventory", "todayVisitors", "resolvedVisitors", "shopStock",
                               "monsterOffers"}),
            "经营数据损坏");
    CheckBusiness(run);
    if (!IsBlank(run.narrativeSave))
        CheckNarrative(run);
    return run;
}

} // namespace dungeon
