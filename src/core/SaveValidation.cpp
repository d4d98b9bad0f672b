#include "core/SaveValidation.h"

#include "core/Ids.h"
#include "core/RunState.h"
#include "engine/Calendar.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "narrative/NarrativeSaveData.h"
#include "narrative/PreparedStory.h"
#include "story/Story.h"

using namespace engine;

namespace dungeon {

namespace {

void Require(bool holds, const char* message) {
    if (!holds)
        throw std::runtime_error(message);
}

void RequireObject(const std::string& text) {
    if (JsonValue::Parse(text).kind != JsonValue::Kind::Object)
        throw JsonError("Expected an object.");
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

void CheckStoryState(const std::string& state) {
    RequireObject(state);
    const std::optional<std::string> source = Resources::LoadText("Narrative/story27");
    Require(source.has_value(), "剧情资源缺失");
    const std::shared_ptr<const story::Program> program = PreparedStory::Of(*source)->program;
    try {
        story::Story(program).LoadState(state);
    } catch (const story::StoryError&) {
        throw std::runtime_error("剧情状态无法恢复");
    }
}

void CheckNarrative(const std::string& text) {
    NullMembers nulls;
    const auto save = FromJson<NarrativeSaveData>(text, &nulls);
    Require(!IsBlank(save.storyState) && !IsBlank(save.stage), "剧情进度缺失");
    Require(NoneIsNull(nulls, {"normal", "inventory", "board", "settledDays", "paidPhases", "lensUses", "returnStates",
                               "revengeDue", "displayed", "registeredInfo", "backgroundLevels"}),
            "剧情数据损坏");
    CheckStoryState(save.storyState);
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
    if (!IsBlank(run.narrativeSave))
        CheckNarrative(run.narrativeSave);
    return run;
}

} // namespace dungeon
