/*
 * Checks the checker that compares a story with the game's tables, rules, pictures and sounds.
 * Reset() builds a content folder that passes, a test then spoils one thing through Put() or
 * Write() or edits the story, and Errors() returns the report, which is empty when all agrees.
 * Because spoiling is lasting, Reset() has to come before each independent case. The last test
 * looks at the generated dialogues and needs no folder.
 */
#include "storyc/ContentCheck.h"
#include "storyc/Resources.h"
#include "storyc/TestStory.h"

#include <fstream>
#include <unistd.h>

using namespace storyc;
using namespace testing;
namespace fs = std::filesystem;

namespace {

// The fixture story beside a copy of the game's tables and pictures, which each case spoils in one place.
class ContentCheck : public Test {
protected:
    ~ContentCheck() override { fs::remove_all(_content); }

    void Reset() {
        // Starts from nothing, so that no change from an earlier case remains. The linked art
        // folder is safe from this, because remove_all deletes the link and does not follow it.
        fs::remove_all(_content);
        fs::create_directories(_content / "audio/clips");
        fs::copy(TESTS_DIR "/../content/config", _content / "config");
        // A link is enough for the pictures, since no case changes them. The tables are real
        // copies because Put() writes to them.
        fs::create_directory_symlink(TESTS_DIR "/../content/art", _content / "art");
        fs::copy(TESTS_DIR "/stories/common/rules.json", _content);
        std::ofstream(_content / "audio/clips/hum.ogg").close(); // an empty clip will do
        // A minimal catalog in which the contexts, cues and nodes refer to the one clip above.
        WriteJson(_content / "audio/clips/catalog.json", Json::parse(R"({"contexts": {"calm": {"music": "hum"}},
            "cues": {"click": {"clip": "hum"}}, "nodes": {"START": "calm", "LENS": "revenge"}})"),
                  0);
        // Gives the first two adventurers contracts 1 and 2, the ones a later case makes clash.
        Put("config/adventurers.json", "/0/contractId", 1);
        Put("config/adventurers.json", "/1/contractId", 2);
        // The fixture's rules give everybody the same stats and the same succession.
        Json adventurers = ReadJson(_content / "config/adventurers.json");
        for (Json& row : adventurers) {
            for (auto& [stat, value] : row["initialStats"].items())
                value = 50;
            row["mainDimension"] = "Courage";
            row["secondaryDimension"] = "Reason";
        }
        WriteJson(_content / "config/adventurers.json", adventurers, 0);
    }

    void Put(const std::string& file, const std::string& pointer, const Json& value) {
        Json json = ReadJson(_content / file);
        // The pointer creates a key that is missing, so Put() can add an entry such as /nodes/GONE
        // as well as change one.
        json[Json::json_pointer(pointer)] = value;
        WriteJson(_content / file, json, 0);
    }

    void Write(const std::string& file, const Json& json) {
        // The folder for written dialogues is not part of what Reset() creates.
        fs::create_directories((_content / file).parent_path());
        WriteJson(_content / file, json, 0);
    }

    // Compiles the story on each call, so an edited story can be checked against the same folder.
    std::string Errors(const std::vector<SourceFile>& story = TwoDays()) {
        Diagnostics diagnostics;
        CheckContent(Compiled(story), _content / "rules.json", _content, diagnostics);
        return diagnostics.Report();
    }

private:
    // The process id keeps test processes that run at the same time out of each other's folder.
    Path _content = fs::temp_directory_path() / fmt::format("storyc-test-{}", getpid());
};

} // namespace

TEST_F(ContentCheck, WhatDanglesOrDisagreesIsReported) {
    Reset();
    // The unspoilt folder has to pass, or the errors below could not be put down to the change
    // made in each case.
    EXPECT_EQ(Errors(), "");

    // Each case names a file, the place in it, the new value and part of the expected error. Some
    // break a reference from the other end: when the shape's id becomes 999, it is monster 101
    // that is reported.
    const std::tuple<const char*, const char*, Json, const char*> cases[] = {
        {"config/adventurers.json", "/1/contractId", 1, "the contract of Ferdia"},
        {"config/adventurers.json", "/0/name", "Mith", "adventurer 1 must be Myth"},
        {"config/monsters.json", "/1/id", 101, "id 101 is used twice"},
        {"config/monsters.json", "/0/name", "别名", "monster 101 has no item of the same name"},
        {"config/monsters.json", "/0/monsterType", "Fish", "there is no monster type \"Fish\""},
        {"config/monsterDrops.json", "/0/monsterType", "Fish", "there is no monster type \"Fish\""},
        {"config/TileAffinity.json", "/entries/0/adaptedTypes/0", "Fish", "there is no monster type \"Fish\""},
        {"config/items.json", "/0/iconAddress", "Items/Gone", "no picture 'Items/Gone'"},
        {"config/ShapeDatabase.json", "/Shapes/0/Id", "999", "monster 101 has no shape"},
        {"config/MonsterIncome.json", "/entries/0/monsterId", 999, "there is no monster 999"},
        {"config/schedules.json", "/0/deadlineDay", 99, "row 1 must be phase 1"},
        {"rules.json", "/portraitVariants/DA/hurt", "Portraits/Gone", "no picture 'Portraits/Gone'"},
        {"rules.json", "/endingCG", Json::object(), "rules.json: error:"},
        {"rules.json", "/initialStats/FE/0", 51, "the initial stats of FE are [51,50,50,50,50,50,50] here and [50,"},
        {"config/adventurers.json", "/1/secondaryDimension", "Piety",
         "FE must lower \"Reason\", but its secondaryDimension in adventurers.json is \"Piety\""},
        {"rules.json", "/successionRules/MY/0/stat", "Resolve", "LENS_MY_DONE must say 主属性：坚定"},
        {"audio/clips/catalog.json", "/cues/click/clip", "gone", "no clip 'gone'"},
        {"audio/clips/catalog.json", "/nodes/GONE", "calm", "the node GONE is no knot"},
        {"audio/clips/catalog.json", "/nodes/START", "loud", "unknown context"},
    };
    for (const auto& [file, pointer, value, error] : cases) {
        Reset();
        Put(file, pointer, value);
        // Looks for a part of the report, as one change may cause several errors.
        EXPECT_THAT(Errors(), HasSubstr(error));
    }
}

TEST_F(ContentCheck, EveryVisitMustBeServableInItsPhase) {
    Reset();
    EXPECT_THAT(Errors(Edited(TwoDays(), "monster 101", "monster 999")),
                HasSubstr("visits.story:5: error: there is no monster 999"));
    // This monster does exist, so the complaint is about what the shop offers in phase 1 and not
    // about an unknown id.
    EXPECT_THAT(Errors(Edited(TwoDays(), "monster 101", "monster 151")), HasSubstr("in phase 1 the shop offers no"));
    // A cheaper monster of the same type serves.
    EXPECT_EQ(Errors(Edited(TwoDays(), "monster 101", "monster 103")), "");
    // Removing the heading leaves the lens text without the full background that the check looks
    // for.
    EXPECT_THAT(Errors(Edited(TwoDays(), "往事记录：Ferdia", "")), HasSubstr("LENS_FE holds no full background"));
}

TEST_F(ContentCheck, AnInterludeIsPinnedInTheEveningOfItsDeadline) {
    // Puts a knot for the evening of day 3 before DAY02_END. With the tables as they are, phase 1
    // ends that day, so this passes.
    const auto story = Edited(TwoDays(), "knot DAY02_END",
                              "knot DAY03_END\n    [pin DAY03_END.24] 第一期结清了。\n    end\nknot DAY02_END");
    Reset();
    EXPECT_EQ(Errors(story), "");
    // Moves the deadline of phase 1 to day 4, while the interlude stays pinned on day 3. The
    // second phase is given 3 days along with it.
    Put("config/schedules.json", "/0/dayCount", 4);
    Put("config/schedules.json", "/0/deadlineDay", 4);
    Put("config/schedules.json", "/1/dayCount", 3);
    EXPECT_THAT(Errors(story), EndsWith("the interlude of phase 1 is pinned in DAY03_END, so that is its deadline\n"));
}

TEST_F(ContentCheck, AWrittenDialogueBelongsToAVisitAndNamesWhatExists) {
    // Resets first, so each dialogue is checked as the only written one.
    const auto write = [&](const std::string& file, const Json& dialogue) {
        Reset();
        Write("text/Dialogues/" + file, dialogue);
        return Errors();
    };
    const auto dialogue = [](int contract, const std::string& pose) {
        // The picture is named through a template and a parameter, so finding a missing one proves
        // that the check fills in $pose before it looks.
        return Json{{"templates", {{"line", {{"iconName", "$pose"}}}}},
                    {"nodes",
                     {{{"use", "line"}, {"params", {{"$pose", pose}}}},
                      {{"options", {{{"callbackKey", "open_commission_panel"}, {"param", contract}}}}}}}};
    };
    EXPECT_EQ(write("Myth_day2.json", dialogue(11, "Portraits/MY_neutral")), "");
    EXPECT_THAT(write("Myth_day2.json", dialogue(1, "Portraits/MY_neutral")),
                HasSubstr("the commission of MY02 is contract 11, not 1"));
    EXPECT_THAT(write("Myth_day2.json", dialogue(11, "Portraits/Gone")), HasSubstr("no picture 'Portraits/Gone'"));
    // The same content passes under Myth's name. Here the file name alone is wrong, as no visit
    // matches Ferdia on day 2.
    EXPECT_THAT(write("Ferdia_day2.json", dialogue(11, "Portraits/MY_neutral")),
                HasSubstr("the dialogue Ferdia_day2 belongs to no visit"));
}

TEST(StandInDialogues, EachVisitOffersItsOwnContractAndEveryOptionLeadsSomewhere) {
    const Resources dialogues = StandInDialogues(Compiled(TwoDays()), Json::object());
    EXPECT_THAT(dialogues, SizeIs(3));
    const Json& dialogue = dialogues.at("Narrative/Dialogues/Myth_day2.json");

    std::set<std::string> nodes;
    // The start node counts as a target, since no other node needs to lead to it.
    std::set<std::string> targets = {dialogue["startNodeId"].get<std::string>()};
    std::map<std::string, int> params;
    for (const Json& node : dialogue["nodes"]) {
        nodes.insert(node["id"].get<std::string>());
        if (node.contains("nextNodeId"))
            targets.insert(node["nextNodeId"].get<std::string>());
        for (const Json& option : node.value("options", Json::array())) {
            targets.insert(option["targetNodeId"].get<std::string>());
            // An option without a parameter is noted as 0, which is what the refusal is expected
            // to have.
            params[option["callbackKey"]] = option.value("param", 0);
        }
    }
    // Equality checks both directions: no option or next node leads to a missing node, and no node
    // is left without something leading to it.
    EXPECT_EQ(targets, nodes);
    EXPECT_THAT(params, IsSupersetOf({Pair("open_commission_panel", 11), Pair("myd1_refuse", 0)}));
}
