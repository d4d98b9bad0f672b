// Whatever is written in the content and the code must be possible to show: these hold for any story and any tables.
#include "board/ItemData.h"
#include "core/ConfigDatabase.h"
#include "core/Ids.h"
#include "core/MonsterInstance.h"
#include "engine/Strings.h"
#include "engine/backend/Font.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"
#include "screens/CommissionPanel.h"
#include "screens/DescriptionPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/HUDPanel.h"
#include "screens/TalkPanel.h"
#include "support/GameTest.h"
#include "support/LabelFit.h"
#include "ui/Theme.h"

using namespace dungeon;
using namespace engine;
using testing::IsEmpty;

namespace {

using Path = std::filesystem::path;
using TextSet = std::set<std::string>;

// Walks the whole tree, so texts at any depth are found. The set merges repeated ones.
void CollectTexts(const JsonValue& value, TextSet& texts) {
    if (value.kind == JsonValue::Kind::Text)
        texts.insert(value.text);
    for (const JsonValue& child : value.children)
        CollectTexts(child, texts);
}

// Every second piece between quotation marks, line by line.
void CollectLiterals(const std::string& source, TextSet& texts) {
    // Going line by line keeps a stray quotation mark from swapping inside and outside for the
    // rest of the file.
    for (const std::string& line : Split(source, "\n")) {
        // Escaped quotation marks have to go first, or they would upset the count. A literal a\"b
        // is read as ab, and the split then gives an empty piece, ab, and another empty piece.
        const std::vector<std::string> pieces = Split(ReplaceAll(line, "\\\"", ""), "\"");
        for (std::size_t index = 1; index < pieces.size(); index += 2)
            texts.insert(pieces[index]);
    }
}

// The texts of the built resources and the string literals of the game's code.
TextSet AllTexts() {
    TextSet texts;
    // The resources are looked for beside the test executable, the code beside the tests folder,
    // so both must be present when the tests run.
    for (const Path& folder : {Files::ExecutableFolder() / "resources", Path(TESTS_DIR) / "../src"}) {
        for (const Path& file : std::filesystem::recursive_directory_iterator(folder)) {
            if (file.extension() == ".json")
                CollectTexts(JsonValue::Parse(Files::ReadAll(file)), texts);
            else if (file.extension() == ".txt")
                texts.insert(Files::ReadAll(file));
            else if (file.extension() == ".cpp" || file.extension() == ".h")
                CollectLiterals(Files::ReadAll(file), texts);
        }
    }
    return texts;
}

bool IsPictureAddress(const std::string& text) {
    // A text ending in a slash is the beginning of an address that the code completes, so it names
    // no picture by itself. "Art/UI/Frame" passes, "Art/Archive/" does not.
    const auto begins = [&](const char* folder) { return text.starts_with(folder); };
    return std::ranges::any_of(std::array{"Art/", "Portraits/", "Items/", "Board/"}, begins) && !text.ends_with('/') &&
           !begins("Art/Fonts/");
}

// That is when a monster has the most text and the least room for it.
DescriptionPanel::OpenContext EvolvedOnARoute(int monsterId) {
    MonsterInstance monster(monsterId);
    monster.evolved = true;
    monster.evolutionKind = EvolutionPanel::Names.front();
    return {.item = ItemData::FromMonster(monster), .onConfirm = [] {}, .combatAdventurerId = 1, .contractId = 1};
}

class RealContentTest : public GameTest {
protected:
    static Text& Label(std::string_view name) { return *Find(name).GetInChildren<Text>(); }

    // The label lies in a scroll view, but the player should not have to scroll.
    static void ExpectReadableAtOnce(const Text& label) {
        // Compares the height the whole text needs with the height of the node around it. The text
        // is printed on failure to show which one is too long.
        EXPECT_LE(label.PreferredHeight(), label.GetNode().Parent()->Size().y) << label.text;
    }
};

TEST_F(RealContentTest, EveryPictureThatIsNamedExists) {
    TextSet addresses = AllTexts();
    std::erase_if(addresses, std::not_fn(IsPictureAddress));
    // Guards the loop below: if the scan or the filter broke and left the set empty, the test
    // would pass without checking a picture.
    ASSERT_THAT(addresses, testing::IsSupersetOf({"Art/UI/Frame", "Portraits/MY_hurt"}));
    // These addresses are put together from a folder and an actor's code, so no single literal
    // holds them and the scan cannot find them.
    for (std::string_view code : ActorCodes)
        addresses.insert({"Art/Archive/" + std::string(code), "Art/Endings/" + std::string(code)});

    // The expectation does not stop the loop, so one run names all the missing pictures.
    for (const std::string& address : addresses)
        EXPECT_TRUE(Assets::LoadSprite(address).LoadNow().asset) << address;
}

TEST_F(RealContentTest, TheFontHasEveryCharacter) {
    Font& font = Font::Get(Theme::Font);
    // A character the font is known to lack. If HasGlyph said yes to everything, the loop below
    // would prove nothing.
    ASSERT_FALSE(font.HasGlyph(U'\U0001F409'));
    for (const std::string& text : AllTexts()) {
        // TakeCodePoint removes what it returns from the front of the view, which is what ends
        // this loop.
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t code = TakeCodePoint(rest);
            // Characters below the space, such as a line break, need no glyph.
            EXPECT_TRUE(code < U' ' || font.HasGlyph(code))
                << "U+" << std::hex << std::uint32_t{code} << " in " << text;
        }
    }
}

TEST_F(RealContentTest, EveryItemAndCommissionFitsItsScreen) {
    ReachFirstPreparation();
    for (const auto& [id, item] : ConfigDatabase::Require().Items) {
        // A monster has its entry in both tables under one id. It is shown as evolved and on a
        // route, while other items are shown from their configuration alone.
        const bool isMonster = ConfigDatabase::Require().Monsters.contains(id);
        const auto context =
            isMonster ? EvolvedOnARoute(id) : DescriptionPanel::OpenContext{ItemData::FromConfig(item)};
        UI().Open<DescriptionPanel>(context);
        EXPECT_THAT(OverflowingLabels(), IsEmpty());
        ExpectReadableAtOnce(Label("Description"));
        // Closed before the next item opens, so that an overflowing label can be traced to the
        // panel just shown.
        UI().Close<DescriptionPanel>();
    }
    for (const auto& [id, contract] : ConfigDatabase::Require().Contracts) {
        UI().Open<CommissionPanel>(id);
        EXPECT_THAT(OverflowingLabels(), IsEmpty());
        ExpectReadableAtOnce(Label("Description"));
        UI().Close<CommissionPanel>();
    }
}

TEST_F(RealContentTest, EveryLineOfTheStoryFitsTheDialogueBox) {
    StartNewGame();
    CreateCharacter();
    // The label of the real dialogue box is reused for each text, so its actual font, width and
    // surroundings decide the result.
    Text& line = Label("Line");
    TextSet texts;
    CollectTexts(JsonValue::Parse(Resources::LoadText("Narrative/story27").value()), texts);
    // The parsed story also yields commands and paths as texts; those that are spoken or shown
    // begin with a caret. The caret is left on while measuring, which makes each text one
    // character longer than the player sees.
    std::erase_if(texts, [](const std::string& text) { return !text.starts_with('^'); });
    // Without a single line the loop would pass unnoticed.
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) {
        line.text = text;
        ExpectReadableAtOnce(line);
    }
}

TEST_F(RealContentTest, ARichRunsFiguresStayInTheirCompartmentsOfTheTopBar) {
    ReachFirstPreparation();
    RunState& run = CurrentRun();
    run.currentDay = LastBusinessDay;
    // Five wide digits stand for a rich run. The fields are written directly, so the bar has to be
    // told to refresh.
    run.cash = run.installmentPayment = 88'888;
    run.nutrient = run.actionPoint = run.remainingDays = 88;
    UI().Get<HUDPanel>()->RefreshTopBar();
    EXPECT_THAT(OverflowingLabels(), IsEmpty());
    // A label may hold its own text and still stick out of its compartment, so the right edges are
    // compared on the screen as well.
    for (const Text* label : Find("Readouts").GetAllInChildren<Text>())
        EXPECT_LE(label->GetNode().ScreenBounds().max.x, label->GetNode().Parent()->ScreenBounds().max.x)
            << label->text;
}

} // namespace
