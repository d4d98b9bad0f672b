/*
 * Builds the JSON documents that the game loads from a compiled story. StoryResources puts one
 * scene per visit into the rules and derives the contracts and the daily order of visitors from
 * the same visits. StandInDialogues makes a small four-node dialogue for each visit instead.
 * Scenes, contracts and dialogue options refer to one another by the visit's contract id, so all
 * three must take it from the same method. Nothing is written to disk here; the caller gets a map
 * from path to document.
 */
#include "storyc/Resources.h"

#include "narrative/DialogueData.h"
#include "storyc/Vocabulary.h"

namespace storyc {

namespace {

// The game knows its refusal callback by this key only, whoever the visitor is.
constexpr const char* RefuseKey = "myd1_refuse";

Json Scene(const Visit& visit, const std::string& decisionPath) {
    return {{"id", visit.id},
            {"actor", visit.actor},
            {"title", visit.title},
            {"commissionPath", decisionPath},
            {"commissionName", visit.commission},
            {"description", visit.description},
            {"objective", visit.objective},
            {"payment", visit.payment},
            {"day", visit.day},
            {"order", visit.order},
            {"targetMonsterId", visit.monster},
            {"contractId", visit.ContractId()},
            {"reward", visit.reward}};
}

Json Contract(const Visit& visit) {
    return {{"id", visit.ContractId()},
            {"name", visit.commission},
            {"description", visit.description},
            {"targetMonsterId", visit.monster},
            {"reward", visit.reward}};
}

// Groups neighbouring visits of the same day, so the visits must come sorted by day, or a day
// would get two entries. Visits on days 1, 1 and 3 give two entries, with ids 1 and 3; a day
// without visits has none.
Json VisitOrders(const std::vector<Visit>& visits) {
    Json orders = Json::array();
    for (const Visit& visit : visits) {
        if (orders.empty() || orders.back()["id"] != visit.day)
            orders.push_back({{"id", visit.day}});
        orders.back()["visitors"].push_back(ActorWithCode(visit.actor).id);
    }
    return orders;
}

Json StandInDialogue(const Visit& visit, const std::string& id, const std::string& portrait) {
    const std::string& name = ActorWithCode(visit.actor).name;
    const auto node = [&](const char* nodeId, const std::string& line) {
        return Json{{"id", nodeId},
                    {"speakerName", dungeon::Narrator},
                    {"iconName", portrait},
                    {"contents", Json::array({line})}};
    };

    // The arrival leads to the counter, where the player chooses. Taking the commission leads to
    // "accepted" and refusing it to "refused", both without a next node, while opening the
    // backpack returns to the counter.
    Json arrival = node("arrival", fmt::format("{}来到柜台前，放下一张委托单：“{}”。", name, visit.commission));
    arrival["nextNodeId"] = "counter";
    Json counter = node("counter", visit.description);
    counter["options"] = {
        {{"text", "查看委托"},
         {"targetNodeId", "accepted"},
         {"callbackKey", dungeon::DialogueOption::OpenCommissionKey},
         {"param", visit.ContractId()}},
        {{"text", "打开背包"}, {"targetNodeId", "counter"}, {"callbackKey", dungeon::DialogueOption::OpenBackpackKey}},
        {{"text", "这一单不接了"}, {"targetNodeId", "refused"}, {"callbackKey", RefuseKey}},
    };
    return {{"dialogueId", id},
            {"startNodeId", "arrival"},
            {"nodes",
             {arrival, counter, node("accepted", name + "记下路线，朝地牢深处去了。"),
              node("refused", name + "收回委托单，推门走了。")}}};
}

} // namespace

Resources StoryResources(const CompiledStory& compiled, Json rules) {
    Json contracts = Json::array();
    // Scenes that the rules file may already hold are replaced, not extended.
    rules["scenes"] = Json::array();
    for (const Visit& visit : compiled.visits) {
        // `at` throws if a visit's commission knot has no decision path, so such a story yields no
        // resources at all.
        rules["scenes"].push_back(Scene(visit, compiled.decisionPaths.at(visit.CommissionKnot())));
        contracts.push_back(Contract(visit));
    }

    Resources resources;
    resources["Narrative/story27.json"] = compiled.story;
    resources["Narrative/playerChecks.json"] = compiled.playerChecks;
    resources["Narrative/portraitCues.json"] = compiled.portraitCues;
    resources["Narrative/rules.json"] = std::move(rules);
    resources["Config/contracts.json"] = std::move(contracts);
    resources["Config/visitOrders.json"] = VisitOrders(compiled.visits);
    return resources;
}

Resources StandInDialogues(const CompiledStory& compiled, const Json& rules) {
    // Rules without portraits, or without one for this actor, leave the icon name empty.
    const Json portraits = rules.value("portraits", Json::object());
    Resources dialogues;
    for (const Visit& visit : compiled.visits) {
        const std::string& name = ActorWithCode(visit.actor).name;
        // The name and the day form both the dialogue's id and its file name. They tell visits
        // apart because the calendar check reports an actor who comes twice on one day.
        const std::string id = fmt::format("{}_day{}", name, visit.day);
        dialogues["Narrative/Dialogues/" + id + ".json"] = StandInDialogue(visit, id, portraits.value(name, ""));
    }
    return dialogues;
}

} // namespace storyc
