/*
 * Reads the running game for the player and the policies. InFront tells which screen is in front,
 * Find looks up a node beneath it by name, and the others report on the run, the stock and the
 * monsters. Those others go straight to the game's managers, so they need a game scene, which
 * InGameScene can tell beforehand.
 */
#include "playtest/Sight.h"

#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/ItemView.h"
#include "core/InventoryModel.h"
#include "core/MonsterStorageModel.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/scene/Scenes.h"
#include "screens/CGGalleryPanel.h"
#include "screens/EndingCredits.h"
#include "screens/HUDPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"

#include <limits>

namespace playtest::Sight {

using namespace dungeon;
using namespace engine;

namespace {

// Call it only while a T is showing, as it takes the first live one.
template <class T>
Front FrontOf(const std::string& name = ClassName<T>()) {
    return {name, &AllLive<T>(Scenes::World()).at(0)->GetNode()};
}

// A modal panel is in front even of one that was opened after it.
Front TopPanel(const UIManager& panels) {
    // A later panel replaces an earlier one unless the earlier is modal and the later isn't: a
    // plain panel over a modal one leaves the modal in front. The HUD doesn't count, so with
    // nothing else open the result is an empty Front.
    PanelBase* top = nullptr;
    for (PanelBase* panel : panels.OpenStack())
        if (panel && panel->IsLive() && !dynamic_cast<HUDPanel*>(panel) &&
            (!top || !top->IsModal() || panel->IsModal()))
            top = panel;
    return top ? Front{ClassName(typeid(*top)), &top->GetNode()} : Front{};
}

// The item must be a monster, or value() throws.
Monster Describe(const PlacedItem& item, std::optional<Spot> spot) {
    return {item.Uid, item.MonsterId().value(), item.Evolved, item.EvolutionKind, item.IsResting(), spot};
}

} // namespace

Front InFront() {
    // The order of these tests decides what covers what: the first that holds is the answer, so
    // moving one changes which screen the player deals with.
    if (EndingCredits::IsShowing())
        return FrontOf<EndingCredits>();
    if (SessionNavigation::IsShowing())
        return FrontOf<SessionNavigation>(Front::Question);
    if (PresentationEffects::IsBusy())
        return {Front::Cue};
    if (GuideHelpOverlay::IsShowing())
        return FrontOf<GuideHelpOverlay>(GuideHelpOverlay::IsTutorial() ? Front::Tutorial : Front::Help);
    if (CGGalleryPanel::IsShowing())
        return FrontOf<CGGalleryPanel>();
    if (SaveSlotsPanel::IsShowing())
        return FrontOf<SaveSlotsPanel>();
    // In a scene with a UIManager the search ends here, even if no panel is open. Settings and the
    // title are reached only without one.
    if (const UIManager* panels = UIManager::Instance())
        return TopPanel(*panels);
    if (SettingsPanel::Visible())
        return FrontOf<SettingsPanel>();
    return {Front::Title, &Scenes::World()};
}

// Searches depth first, with the parent before its children. An inactive or doomed node hides its
// whole branch, so a hidden button isn't found.
Node* Find(Node& root, std::string_view name) {
    if (!root.IsActive() || root.IsDoomed())
        return nullptr;
    Node* found = root.name == name ? &root : nullptr;
    for (auto child = root.Children().begin(); !found && child != root.Children().end(); ++child)
        found = Find(**child, name);
    return found;
}

bool InGameScene() {
    return UIManager::Instance() && SystemManager::Instance().IsInitialized();
}

const RunState& Run() {
    return RunStateManager::Instance().Run();
}

const ConfigDatabase& Config() {
    return *SystemManager::Instance().Config();
}

// Null outside story mode, which callers use as the test for having a story.
const NarrativeSystem* Story() {
    const SystemManager& systems = SystemManager::Instance();
    return systems.IsStoryMode() ? systems.Narrative() : nullptr;
}

int VisitorId() {
    return SystemManager::Instance().VisitSystem()->CurrentVisitorId();
}

int ItemCount(int itemId) {
    return InventoryModel::Instance()->CountId(itemId);
}

int BackpackCount(int itemId) {
    return InventoryModel::Instance()->CountInSlots(itemId);
}

int Stock(int itemId) {
    // The run's own figure goes before the configured one. A negative stock means no limit: -1
    // becomes the largest int, so callers can compare amounts without a special case.
    const int stock = Run().shopStock.ValueOr(itemId, Config().Items.at(itemId).stock);
    return stock < 0 ? std::numeric_limits<int>::max() : stock;
}

Roster MonstersOnBoard() {
    Roster monsters;
    for (const ItemView* view : BackpackBoard::Instance()->Items())
        monsters.push_back(Describe(*view->Item(), Spot{view->Item()->Origin, view->Item()->Rotation}));
    return monsters;
}

Roster OwnedMonsters() {
    Roster monsters = MonstersOnBoard();
    // A monster waiting in the decompose panel still belongs to the player; without it the census
    // in RandomPolicy would take it for lost.
    if (const auto* decompose = UIManager::Showing<DecomposePanel>(); decompose && decompose->PendingItem())
        monsters.push_back(Describe(*decompose->PendingItem(), {}));
    // Stored monsters have no spot, and count as resting if they were used today.
    for (const MonsterInstance& stored : MonsterStorageModel::Instance().Items())
        monsters.push_back(
            {stored.uid, stored.monsterId, stored.evolved, stored.evolutionKind, stored.usedDay == Run().currentDay});
    return monsters;
}

Vec2 CellCentre(Vec2i cell) {
    return BackpackBoard::Instance()->GetCell(cell)->GetNode().ScreenBounds().Centre();
}

} // namespace playtest::Sight
