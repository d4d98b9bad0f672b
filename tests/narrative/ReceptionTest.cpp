/*
 * Drives the running game with taps, keys and steps and reads back what it shows, so that story
 * tests can be written in the player's terms. Waiting goes mostly through ReadUntil, which taps
 * lines away until a condition holds; ReadToOptions, Choose and AwaitDice build on it.
 * ReachEvening expects to begin where ReachMenu ends. Other helpers go past the screen and read or
 * change the run, the board, the inventory and the save directly.
 */
#include "narrative/ReceptionTest.h"

#include "board/BackpackBoard.h"
#include "board/ItemData.h"
#include "board/ItemSlot.h"
#include "board/ItemView.h"
#include "board/ShapeDatabase.h"
#include "core/ConfigDatabase.h"
#include "core/InventoryModel.h"
#include "core/SaveAndLoadManager.h"
#include "engine/storage/Record.h"
#include "narrative/DialogueHistoryModel.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/DialogueOptionItem.h"
#include "screens/DiceCheckPanel.h"
#include "screens/TalkPanel.h"
#include "ui/Theme.h"

using namespace dungeon;
using namespace engine;

namespace {

std::vector<Text*> OptionLabels() {
    std::vector<Text*> labels;
    // Buttons that are not live or whose node is doomed are left out, so a menu being taken down
    // does not count as offered. ReadToOptions relies on this, as it reads on while the list is
    // empty.
    for (const DialogueOptionItem* option : Scenes::FindAll<DialogueOptionItem>())
        if (option->IsLive() && !option->GetNode().IsDoomed())
            labels.push_back(option->GetNode().GetInChildren<Text>());
    return labels;
}

} // namespace

ReceptionTest::ReceptionTest() {
    OverlayResources(FIXTURE_STORIES_DIR "/revenge");
}

void ReceptionTest::ReachMenu() {
    ReachFirstPreparation();
    PlaceMonster(Slime);
    Tap("StartReception");
    ReadToOptions();
}

void ReceptionTest::ReachEvening() {
    RefuseCommission();
    RefuseCommission();
    ReadUntil([] { return UI().IsOpen<DailySettlementPanel>(); });
    Step();
    Tap("CompleteSettlement");
    Wait(2);
}

void ReceptionTest::TapDialogue() {
    Tap(Talk().GetNode().ToScreen(Theme::DialogueBox.position));
}

void ReceptionTest::ReadUntil(const std::function<bool()>& condition) {
    // The condition gets its time before each tap, so no line is tapped away once it holds. After
    // a hundred rounds without success the throw names the stage and the line, where the loop
    // would otherwise never end.
    for (int tap = 0; !StepUntil(condition, 0.3f); ++tap) {
        if (tap == 100)
            throw std::runtime_error("Stuck in the stage " + Narrative().Stage() + " at: " + Line());
        // A round under a left overlay passes without a tap, but still counts towards the hundred.
        if (!UI().HasLeftOverlay())
            TapDialogue();
    }
}

void ReceptionTest::ReadToOptions() {
    ReadUntil([] { return !Options().empty(); });
    Step();
}

void ReceptionTest::Choose(const std::string& text) {
    ReadToOptions();
    for (const Text* label : OptionLabels()) {
        // The first label that begins with the text is taken. The method returns right after the
        // tap, because the labels gathered before it may no longer exist.
        if (label->text.starts_with(text)) {
            Tap(*label);
            Step(2);
            return;
        }
    }
    throw std::runtime_error("No option begins with " + text);
}

void ReceptionTest::AwaitDice() {
    // IsShowing is asked first, so the panel is looked up only when there is one.
    ReadUntil([] { return DiceCheckPanel::IsShowing() && !UI().Get<DiceCheckPanel>()->IsRevealing(); });
    Step();
}

void ReceptionTest::ConfirmDice(int roll) {
    AwaitDice();
    // The roll is replaced after the reveal and before the button is tapped, so the confirmation
    // works with the chosen number.
    CurrentRun().pendingDice->roll = roll;
    Tap("ContinueButton");
    Step();
}

void ReceptionTest::RefuseCommission() {
    Choose("查看委托");
    ReadUntil([] { return UI().IsOpen<CommissionPanel>(); });
    PressKey(Key::Back);
    Step(2);
}

void ReceptionTest::RouteTo(const PlacedItem& monster) {
    Step();
    Tap(*BackpackBoard::Instance()->GetCell(monster.GetCells().front()));
    Step();
    Tap("ConfirmRoute");
    Step(2);
}

void ReceptionTest::UseFromBackpack(int itemId) {
    Choose("背包");
    for (const ItemSlot* slot : UI().Get<BackpackPanel>()->GetNode().GetAllInChildren<ItemSlot>()) {
        const ItemStack* stack = InventoryModel::Instance()->GetSlot(slot->SlotIndex);
        // An empty stack is ruled out before its data is read. Each slot holding the item is
        // tapped, so with several stacks the last one is tapped just before Use.
        if (!stack->IsEmpty() && stack->data->id == itemId)
            Tap(*slot);
    }
    Step();
    Tap("Use");
    Step(2);
}

bool ReceptionTest::Toasts(const std::string& text) {
    return StepUntil([&] { return std::ranges::count(ShownTexts(), text) > 0; }, 20);
}

TalkPanel& ReceptionTest::Talk() {
    return *Handle<TalkPanel>(UI().Get<TalkPanel>());
}

std::string ReceptionTest::Line() {
    return Talk().GetNode().FindDescendant("Line")->GetInChildren<Text>()->text;
}

ReceptionTest::Texts ReceptionTest::Options() {
    Texts texts;
    for (const Text* label : OptionLabels())
        texts.push_back(label->text);
    return texts;
}

std::string ReceptionTest::LabelOf(std::string_view nodeName) {
    return Find(nodeName).GetInChildren<Text>()->text;
}

std::string ReceptionTest::Portrait() {
    const Image& image = *Talk().GetNode().FindDescendant("Img_CharacterPortrait")->Get<Image>();
    return image.IsLive() ? image.sprite->Name() : std::string();
}

ReceptionTest::Texts ReceptionTest::History() {
    Texts texts;
    for (const DialogueLine& line : DialogueHistoryModel::Instance()->Lines())
        texts.push_back(line.content);
    return texts;
}

AdventurerRuntimeData& ReceptionTest::Adventurer(int id) {
    return CurrentRun().adventurers.at(id);
}

void ReceptionTest::Give(int itemId, int count) {
    InventoryModel::Instance()->AddItem(ConfigDatabase::Instance()->Items.at(itemId), count);
}

PlacedItem& ReceptionTest::PlaceMonster(int monsterId) {
    BackpackBoard* board = BackpackBoard::Instance();
    ItemView& view = ItemView::Create(board->ItemsRoot(), "Monster");
    // Shapes are looked up by the monster's id as text, so 101 asks for "101". The edit is
    // committed before the item is handed out.
    view.Init(ConfigDatabase::Instance()->ShapeDb->Get(std::to_string(monsterId)), board, 0);
    board->CommitEdit();
    return *view.Item();
}

PlacedItem& ReceptionTest::FirstMonster() {
    return *BackpackBoard::Instance()->Items().at(0)->Item();
}

NarrativeSaveData ReceptionTest::SavedStory() {
    return FromJson<NarrativeSaveData>(SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey).narrativeSave);
}

void ReceptionTest::RewriteSave(const std::function<void(RunState&)>& change) {
    // Quitting comes first, because a game that saves on its way down would otherwise overwrite
    // the change. The launch comes last, so the new game finds the rewritten file.
    Send(Lifecycle::Quit);
    RunState run = SaveAndLoadManager::Load(SaveAndLoadManager::AutomaticKey);
    change(run);
    SaveAndLoadManager::Save(SaveAndLoadManager::AutomaticKey, run);
    Launch();
}
