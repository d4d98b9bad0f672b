/*
 * Loads the tables of a content folder and compares them with the compiled story, the rules and
 * each other. The tables that several checks consult are read once, up front, and each document
 * then goes through Examine, which notes its location for the errors that follow. Most
 * requirements are only recorded, so that one pass reports many errors; a thrown Mistake or JSON
 * error ends the check of that document alone. The commissions come last, and only if nothing has
 * failed, because they take the shape of the tables for granted.
 */
#include "storyc/ContentCheck.h"

#include "core/SevenDimensionDisplay.h"
#include "narrative/DialogueData.h"
#include "narrative/StoryRewriting.h"
#include "storyc/Vocabulary.h"

#include <cstdio>

namespace storyc {

namespace {

// The shop sells a level from the phase of its number on, counting from 1.
const Words Levels = {"D", "C", "B", "A"};
constexpr size_t AttributeCount = 7;
constexpr size_t SuccessionConditionCount = 2;
// Items 1 to 7 must all be there; CheckItems takes any higher id for that of a monster.
constexpr int ShopItemCount = 7;

struct Document {
    Location where;
    Json json;

    // The parentheses around the JSON matter: with braces, the library may wrap the value in an
    // array of one element.
    explicit Document(const Path& file) : where{file.string()}, json(ReadJson(file)) {}
};

// Returns the first match, as a pointer into the rows, or null. Numbers and texts never compare
// equal, so 12 does not find "12". A row without the key throws, which Examine turns into an
// error.
const Json* FindRow(const Json& rows, const char* key, const Json& value) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Json& row) { return row.at(key) == value; });
    return found == rows.end() ? nullptr : &*found;
}

// A number stands for itself, and a letter for its place in Levels: D is 1, C is 2, A is 4. The
// letter is checked first, since one that is not in the list would come out as 5.
int LevelNumber(const Json& level) {
    if (level.is_number())
        return level;
    RequireOneOf(Levels, level.get<std::string>(), "level");
    return static_cast<int>(std::ranges::find(Levels, level.get<std::string>()) - Levels.begin()) + 1;
}

// Holds references to the compiled story and the diagnostics, so both must outlive it. Its only
// result is what it adds to the diagnostics.
class ContentCheck {
public:
    ContentCheck(const CompiledStory& compiled, const Path& rulesFile, const Path& content, Diagnostics& diagnostics)
        : _compiled(compiled), _content(content), _diagnostics(diagnostics), _rules(rulesFile),
          _adventurers(Table("adventurers")), _monsters(Table("monsters")), _items(Table("items")),
          _shapes(Table("ShapeDatabase")), _income(Table("MonsterIncome")), _schedules(Table("schedules")),
          _backgrounds(dungeon::StoryRewriting::TakeSurvey(_compiled.story.dump()).backgroundTexts) {}

    void Run() {
        Examine(_adventurers, &ContentCheck::CheckAdventurers);
        Examine(_items, &ContentCheck::CheckItems);
        Examine(_shapes, &ContentCheck::CheckShapes);
        Examine(_income, &ContentCheck::CheckIncome);
        Examine(_monsters, &ContentCheck::CheckMonsters);
        Examine(_schedules, &ContentCheck::CheckSchedules);
        Examine(Table("zones"), &ContentCheck::CheckZones);
        Examine(Table("monsterDrops"), &ContentCheck::CheckDrops);
        Examine(Table("TileAffinity"), &ContentCheck::CheckAffinities);
        Examine(_rules, &ContentCheck::CheckRules);
        Examine(Document(_content / "audio/clips/catalog.json"), &ContentCheck::CheckCatalog);
        CheckItemKnots();
        CheckWrittenDialogues();

        // Guard catches a Mistake but no JSON error, so a key missing from a table would escape
        // from here. The checks above have to pass first.
        if (!_diagnostics.Failed())
            for (const Visit& visit : _compiled.visits)
                _diagnostics.Guard(visit.where, [&] { CheckCommission(visit); });
    }

private:
    Document Table(const std::string& name) const { return Document(_content / "config" / (name + ".json")); }

    // Sets _where before the check runs, because Require and its helpers report there. Guard
    // handles a Mistake, and the outer catch handles what the JSON library throws for a missing
    // key or a wrong type.
    void Examine(const Document& document, void (ContentCheck::*check)(const Json&)) {
        _where = document.where;
        try {
            _diagnostics.Guard(_where, [&] { (this->*check)(document.json); });
        } catch (const Json::exception& error) {
            _diagnostics.Error(_where, "{}", error.what());
        }
    }

    // Records the error and carries on, so the caller must still guard whatever it uses next. The
    // arguments are evaluated even when the requirement holds, so they must be valid in both
    // cases.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        if (!holds)
            _diagnostics.Error(_where, format, std::forward<Args>(args)...);
    }

    // An address has no extension, and a leading "Art/" is dropped: "Art/Monsters/x" is looked up
    // as art/Monsters/x.svg. The blank portrait needs no file.
    void RequirePicture(const std::string& address) {
        const std::string path = address.starts_with("Art/") ? address.substr(address.find('/') + 1) : address;
        Require(address == dungeon::BlankPortrait || exists(_content / "art" / (path + ".svg")),
                "there is no picture '{}'", address);
    }

    void RequireClip(const std::string& clip) {
        Require(exists(_content / "audio/clips" / (clip + ".ogg")), "there is no clip '{}'", clip);
    }

    // FindRow returns the first row with the value, so a later row with the same value finds
    // another address than its own and is reported. This works only while the loop takes the rows
    // by reference.
    void RequireUnique(const Json& rows, const char* key) {
        for (const Json& row : rows)
            Require(FindRow(rows, key, row.at(key)) == &row, "{} {} is used twice", key, row.at(key).dump());
    }

    void RequireMonster(const Json& id) {
        Require(FindRow(_monsters.json, "id", id), "there is no monster {}", id.dump());
    }

    void CheckAdventurers(const Json& rows) {
        RequireUnique(rows, "id");
        // Goes by the actors and not by the rows, so further adventurers in the table are left
        // alone. The first actor with a missing or misnamed row ends the check.
        for (const Actor& actor : Actors) {
            const Json* row = FindRow(rows, "id", actor.id);
            if (!row || row->at("name") != actor.name)
                throw Mistake("adventurer {} must be {}", actor.id, actor.name);
            RequirePicture(row->at("IllustrationName"));

            std::set<int> contracts;
            for (const Visit& visit : _compiled.visits)
                if (visit.actor == actor.code)
                    contracts.insert(visit.ContractId());
            // An actor without visits has no contract to compare. The test also protects the
            // message, whose argument reads the first element whether or not the requirement
            // holds.
            if (!contracts.empty())
                Require(contracts.contains(row->at("contractId")),
                        "the contract of {} belongs to none of their visits; the first is {}", actor.name,
                        *contracts.begin());
        }
    }

    // The test for a string comes first, so that null or a number is reported here and does not
    // throw in the conversion.
    void RequireType(const Json& type) {
        Require(type.is_string() && engine::ParseEnum<dungeon::MonsterType>(type.get<std::string>()),
                "there is no monster type {}", type.dump());
    }

    void CheckItems(const Json& rows) {
        RequireUnique(rows, "id");
        for (int id = 1; id <= ShopItemCount; ++id)
            Require(FindRow(rows, "id", id), "there is no item {}", id);
        for (const Json& row : rows) {
            RequirePicture(row.at("iconAddress"));
            if (row.at("id") <= ShopItemCount)
                continue;
            // Past the shop's own items, an item is the counterpart of a monster: item 101 needs a
            // monster 101 and the shapeId "101", as text.
            RequireMonster(row.at("id"));
            Require(row.value("shapeId", "") == row.at("id").dump(), "the shapeId of item {} is not its id",
                    row.at("id").dump());
        }
    }

    void CheckShapes(const Json& database) {
        RequireUnique(database.at("Shapes"), "Id");
        for (const Json& shape : database.at("Shapes")) {
            // Shapes keep their ids as text, so "101" is parsed into the number 101 before it is
            // looked up among the monsters. Text that is no JSON throws and ends this check.
            RequireMonster(Json::parse(shape.at("Id").get<std::string>()));
            Require(!shape.at("Shape").empty(), "the shape {} has no cells", shape.at("Id").dump());
            RequirePicture(shape.at("NormalIcon"));
            RequirePicture(shape.at("EvolvedIcon"));
        }
    }

    void CheckIncome(const Json& table) {
        RequireUnique(table.at("entries"), "monsterId");
        for (const Json& row : table.at("entries"))
            RequireMonster(row.at("monsterId"));
    }

    void CheckMonsters(const Json& rows) {
        RequireUnique(rows, "id");
        for (const Json& monster : rows) {
            const Json& id = monster.at("id");
            // Called for its check alone; the number is not used. CheckCommission later reads the
            // levels of monsters on the strength of it.
            LevelNumber(monster.at("level"));
            Require(monster.contains("monsterType"), "monster {} has no type", id.dump());
            // A missing type is passed on as null, so it is reported without a throw and the
            // remaining monsters are still checked.
            RequireType(monster.value("monsterType", Json()));
            // Each monster appears in three other tables under the same id, and the names must
            // match too. The key of the name differs from table to table, and a row that is not
            // found counts as a mismatch.
            const auto requireTwin = [&](const Json* row, const char* nameKey, const char* what) {
                Require(row && row->at(nameKey) == monster.at("name"), "monster {} has no {} of the same name",
                        id.dump(), what);
            };
            requireTwin(FindRow(_items.json, "id", id), "name", "item");
            // The id is turned into text here because the shapes store it so.
            requireTwin(FindRow(_shapes.json.at("Shapes"), "Id", id.dump()), "DisplayName", "shape");
            requireTwin(FindRow(_income.json.at("entries"), "monsterId", id), "displayName", "income row");
        }
    }

    void CheckSchedules(const Json& rows) {
        int phase = 0;
        int lastDay = 0;
        for (const Json& row : rows) {
            // The deadline is the running total of the day counts: phases of 5 and 4 days must end
            // on days 5 and 9. CheckCommission relies on this rising order when it takes the first
            // deadline that fits.
            lastDay += row.at("dayCount").get<int>();
            ++phase;
            Require(row.at("phase") == phase && row.at("deadlineDay") == lastDay,
                    "row {0} must be phase {0} with the deadline {1}", phase, lastDay);
        }

        // The interludes after the installments are pinned in the evenings of the deadlines, in order.
        std::set<int> interludes;
        for (const std::string& pin : _compiled.pins)
            if (int day = 0; std::sscanf(pin.c_str(), "DAY%2d_END.", &day) == 1)
                interludes.insert(day);
        phase = 0;
        // The set gives each day once and in rising order, so the first belongs to phase 1, the
        // second to phase 2. With more days than phases, no row is found and that is reported.
        for (const int day : interludes) {
            const Json* row = FindRow(rows, "phase", ++phase);
            Require(row && row->at("deadlineDay") == day,
                    "the interlude of phase {} is pinned in DAY{:02}_END, so that is its deadline", phase, day);
        }
    }

    void CheckZones(const Json& rows) {
        for (const Json& row : rows)
            for (const Json& id : row.at("monsterIds"))
                RequireMonster(id);
    }

    void CheckDrops(const Json& rows) {
        for (const Json& row : rows)
            RequireType(row.at("monsterType"));
    }

    void CheckAffinities(const Json& table) {
        for (const Json& row : table.at("entries"))
            for (const Json& type : row.at("adaptedTypes"))
                RequireType(type);
    }

    void CheckRules(const Json& rules) {
        Require(!rules.contains("scenes"), "the scenes come from the visits; leave them out here");
        // Iterating over a JSON object gives its values, here the addresses. The keys are the
        // names of the actors, while the other parts of the rules go by actor code.
        for (const Json& address : rules.at("portraits"))
            RequirePicture(address);
        for (const Actor& actor : Actors) {
            Require(rules.at("portraits").contains(actor.name), "{} has no portrait", actor.name);
            for (const std::string_view pose : Poses)
                RequirePicture(rules.at("portraitVariants").at(actor.code).at(std::string(pose)));
            RequirePicture(rules.at("endingCG").at(actor.code));
            Require(rules.at("initialStats").at(actor.code).size() == AttributeCount, "{} needs {} initial stats",
                    actor.code, AttributeCount);
            Require(rules.at("successionRules").at(actor.code).size() >= SuccessionConditionCount,
                    "{} needs {} succession conditions", actor.code, SuccessionConditionCount);
            // Without a row there is nothing to compare, and CheckAdventurers has already failed
            // over it.
            if (const Json* row = FindRow(_adventurers.json, "id", actor.id))
                CheckAdventurerRules(actor, *row, rules);
        }
    }

    // The adventurers table, the rules and the lens say the same of each adventurer.
    void CheckAdventurerRules(const Actor& actor, const Json& row, const Json& rules) {
        // The table keeps the stats by name and the rules as a plain list, so the list is rebuilt
        // in the order of NamesOf. A stat missing from the table becomes null, which makes the
        // comparison fail and shows up in the message.
        Json stats = Json::array();
        for (const auto& [stat, name] : dungeon::NamesOf(dungeon::SevenDimension{}))
            stats.push_back(row.at("initialStats").value(std::string(name), Json()));
        Require(rules.at("initialStats").at(actor.code) == stats,
                "the initial stats of {} are {} here and {} in adventurers.json", actor.code,
                rules.at("initialStats").at(actor.code).dump(), stats.dump());

        const auto background = _backgrounds.find(actor.code + ":full");
        for (const Json& condition : rules.at("successionRules").at(actor.code)) {
            // A condition without "maximum" asks for a stat to rise and is held against the main
            // dimension. With "maximum" set to true, the stat must stay low and is held against
            // the secondary one.
            const bool rises = !condition.value("maximum", false);
            const char* key = rises ? "mainDimension" : "secondaryDimension";
            Require(condition.at("stat") == row.at(key), "{} must {} {}, but its {} in adventurers.json is {}",
                    actor.code, rises ? "raise" : "lower", condition.at("stat").dump(), key, row.at(key).dump());
            const auto stat = engine::ParseEnum<dungeon::SevenDimension>(condition.at("stat").get<std::string>());
            Require(stat.has_value(), "there is no attribute {}", condition.at("stat").dump());
            // An unknown stat has no display name to search for. A missing background is reported
            // by CheckItemKnots if the actor visits at all.
            if (!stat || background == _backgrounds.end())
                continue;
            const std::string line = (rises ? "主属性：" : "副属性：") + dungeon::SevenDimensionDisplay::GetName(*stat);
            Require(background->second.find(line) != std::string::npos, "LENS_{}_DONE must say {}", actor.code, line);
        }
    }

    // The player can hold the lens, or the stimulant, up to any visitor.
    void CheckItemKnots() {
        // This check does not go through Examine, so it sets the location itself; otherwise its
        // errors would carry that of the document examined last.
        _where = {"story"};
        Require(_compiled.names.contains("ITEMS"), "the knot ITEMS is missing");
        for (const Visit& visit : _compiled.visits)
            Require(_backgrounds.contains(visit.actor + ":full"), "LENS_{} holds no full background", visit.actor);
    }

    // A visit's dialogue for the game without a story may be written by hand, as <name>_day<day>.json.
    void CheckWrittenDialogues() {
        const Path folder = _content / "text/Dialogues";
        if (!exists(folder))
            return;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() != ".json")
                continue;
            const std::string stem = entry.path().stem().string();
            // The file name is matched whole, so a visit by an actor named Mira on day 3 is served
            // by Mira_day3.json and not by Mira_day03.json.
            const auto visit = std::ranges::find_if(_compiled.visits, [&](const Visit& v) {
                return stem == fmt::format("{}_day{}", ActorWithCode(v.actor).name, v.day);
            });
            _where = {entry.path().string()};
            Require(visit != _compiled.visits.end(), "the dialogue {} belongs to no visit", stem);
            // Require has only recorded the missing visit, so the end iterator still has to be
            // kept from being dereferenced.
            if (visit != _compiled.visits.end())
                CheckDialogueReferences(Document(entry.path()).json, *visit);
        }
    }

    // Walks the whole document, as objects and arrays both yield their children and any other
    // value ends the descent. An option that opens the commission must carry the contract of this
    // visit, and a missing "param" counts as 0. Addresses that begin with "$" are not looked up as
    // pictures.
    void CheckDialogueReferences(const Json& json, const Visit& visit) {
        if (json.is_object()) {
            if (json.value("callbackKey", "") == dungeon::DialogueOption::OpenCommissionKey)
                Require(json.value("param", 0) == visit.ContractId(), "the commission of {} is contract {}, not {}",
                        visit.id, visit.ContractId(), json.value("param", Json()).dump());
            for (const char* key : {"iconName", "$pose"})
                if (const std::string address = json.value(key, ""); !address.empty() && !address.starts_with('$'))
                    RequirePicture(address);
        }
        if (json.is_structured())
            for (const Json& child : json)
                CheckDialogueReferences(child, visit);
    }

    void CheckCatalog(const Json& catalog) {
        // A context may leave out its music or ambient sound, or leave it empty. A cue must name
        // its clip.
        for (const Json& context : catalog.at("contexts"))
            for (const char* key : {"music", "ambient"})
                if (const std::string clip = context.value(key, ""); !clip.empty())
                    RequireClip(clip);
        for (const Json& cue : catalog.at("cues"))
            RequireClip(cue.at("clip"));
        // Kept in a variable because items() only refers to the object, and a temporary would be
        // gone before the loop began.
        const Json nodes = catalog.value("nodes", Json::object());
        for (const auto& [knot, context] : nodes.items()) {
            Require(_compiled.names.contains(knot), "the node {} is no knot of the story", knot);
            Require(context == "revenge" || catalog.at("contexts").contains(context.get<std::string>()),
                    "the node {} names the unknown context {}", knot, context.dump());
        }
    }

    // Checks that the player can buy something that serves the commission in time. It need not be
    // the monster asked for: any of the same type will do, if its level is on sale in the phase of
    // the visit. With deadlines on days 5 and 9, a visit on day 6 falls in phase 2, so levels D
    // and C count. Each failure is thrown, and Run's Guard gives it the place of the visit.
    void CheckCommission(const Visit& visit) const {
        const Json* target = FindRow(_monsters.json, "id", visit.monster);
        if (!target)
            throw Mistake("there is no monster {}", visit.monster);
        const Json& rows = _schedules.json;
        const auto row =
            std::find_if(rows.begin(), rows.end(), [&](const Json& r) { return r.at("deadlineDay") >= visit.day; });
        if (row == rows.end())
            throw Mistake("day {} is in no phase", visit.day);

        const int phase = row->at("phase");
        const auto serves = [&](const Json& monster) {
            return monster.at("monsterType") == target->at("monsterType") && LevelNumber(monster.at("level")) <= phase;
        };
        if (std::none_of(_monsters.json.begin(), _monsters.json.end(), serves))
            throw Mistake("in phase {} the shop offers no monster of the type {}", phase,
                          target->at("monsterType").dump());
    }

    const CompiledStory& _compiled;
    Path _content;
    Diagnostics& _diagnostics;
    Location _where; // of the document being examined
    // Declared after _content, which Table reads while these are being initialized; members are
    // initialized in the order of their declaration.
    Document _rules, _adventurers, _monsters, _items, _shapes, _income, _schedules;
    std::map<std::string, std::string> _backgrounds; // the lens texts, by actor code and level
};

} // namespace

void CheckContent(const CompiledStory& compiled, const Path& rulesFile, const Path& content, Diagnostics& diagnostics) {
    ContentCheck(compiled, rulesFile, content, diagnostics).Run();
}

} // namespace storyc
