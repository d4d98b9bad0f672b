/*
 * Fills the description window for an item or a monster and, when opened for a route, carries the
 * player's decision back to the opener. OnOpen finds out which kind of data arrived, clears the
 * last display and calls Show, which writes the texts, adds the combat estimate where it applies
 * and sets or loads the icon. Confirming runs onConfirm at most once per opening, and closing
 * without it runs onReturn. _route and _currentItemId hold this state and are emptied on closing.
 */
#include "screens/DescriptionPanel.h"

#include "board/ShapeGraphic.h"
#include "core/CombatResolver.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "ui/SpriteLoader.h"
#include "ui/Widgets.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// The ids above it are monsters.
constexpr int LastItemId = 100;
constexpr Color RestingColor{0.78f, 0.58f, 0.50f};
constexpr Color FreshColor{0.85f, 0.81f, 0.62f};

// Lets callers pass a label that the view may have left out.
void Write(Text* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

// Null without a database, for an item's id and for an unknown monster; the callers then treat the
// id as an item's.
const MonsterConfig* FindMonster(int id) {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    return config && id > LastItemId ? config->Monsters.Find(id) : nullptr;
}

std::string KindOrCount(int id) {
    if (const MonsterConfig* monster = FindMonster(id))
        return fmt::format("种类：{}　等级：{}", DailyCommissionSystem::TypeName(monster->monsterType),
                           NameOf(monster->level));
    const InventoryModel* backpack = InventoryModel::Instance();
    return fmt::format("持有：{}", backpack ? backpack->CountId(id) : 0);
}

// Less the lines that the screen shows in labels of their own.
std::string BodyOf(const ItemData& item) {
    const MonsterConfig* monster = FindMonster(item.id);
    if (!monster)
        return item.description;
    std::vector<std::string> lines = Split(item.description, "\n");
    const std::string header = ItemData::HeaderLine(*monster);
    // The variant with a carriage return matches text with "\r\n" line ends, where the split at
    // "\n" leaves the "\r" behind.
    if (!lines.empty() && (lines.front() == header || lines.front() == header + "\r"))
        lines.erase(lines.begin());
    // The order matters: a state line that follows the header reaches the front only once the
    // header is gone.
    if (!lines.empty() && item.hasMonsterInstance && lines.front().starts_with(ItemData::StateLabel))
        lines.erase(lines.begin());
    return Join(lines, "\n");
}

const char* InjuryOf(const AdventurerRuntimeData& adventurer) {
    // Tested first, so a severe injury wins over whatever health says.
    if (adventurer.isSeverelyInjured)
        return "重伤，再次重伤会死亡";
    return adventurer.health == HealthState::Damaged ? "轻伤" : "无伤";
}

std::string RouteSummary(int adventurerId, int contractId, int monsterId) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const ContractConfig* contract = config.Contracts.Find(contractId);
    const MonsterConfig* monster = config.Monsters.Find(monsterId);
    const AdventurerRuntimeData* adventurer = RunStateManager::Instance().Run().adventurers.Find(adventurerId);
    // An id that can't be found gives an empty summary, not an error.
    if (!contract || !monster || !adventurer)
        return {};

    // A local entry, used to ask RewardRate what this pairing would pay, with the wrong route
    // taken into account.
    CommissionEntry trial(contractId, adventurerId, 1);
    trial.targetMonsterId = monsterId;
    trial.requestedMonsterType = DailyCommissionSystem::TargetType(*contract);
    trial.wrongRoute = trial.requestedMonsterType != monster->monsterType;
    // Halves go to the even neighbour: a reward of 25 at a rate of 0.5 makes 12.5 and is shown as
    // 12.
    const int reward =
        RoundToEven(static_cast<float>(contract->reward) * DailyCommissionSystem::RewardRate(trial, *contract));
    return fmt::format("类别：{}　生还报酬：{}金币\n当前伤势：{}", trial.wrongRoute ? "不符" : "符合", reward,
                       InjuryOf(*adventurer));
}

} // namespace

void DescriptionPanel::OnInit() {
    if (_view.confirmButton)
        _view.confirmButton->clicked.Connect(this, &DescriptionPanel::CloseSelf);
    if (_view.routeConfirmButton)
        _view.routeConfirmButton->clicked.Connect(this, &DescriptionPanel::ConfirmRoute);
}

void DescriptionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    const auto* context = std::any_cast<OpenContext>(&data);
    _route = context ? std::optional(*context) : std::nullopt;
    _routeConfirmed = false;
    // This has to follow the assignment of _route, which IsRouteContext reads. A context without
    // onConfirm leaves the button hidden.
    if (_view.routeConfirmButton)
        _view.routeConfirmButton->GetNode().SetActive(IsRouteContext());
    ClearDisplay();
    // The data holds either a context or a bare ItemData, so the second cast succeeds only without
    // a context. If neither gives an item, the window stays blank.
    if (const ItemData* item = _route && _route->item ? &*_route->item : std::any_cast<ItemData>(&data))
        Show(*item);
}

void DescriptionPanel::OnClose() {
    // Copied out because the reset destroys the original, and run last so that the callback finds
    // this panel cleared and the base class done with closing.
    const std::function<void()> onReturn = _route && !_routeConfirmed ? _route->onReturn : nullptr;
    _route.reset();
    ClearDisplay();
    PanelBase::OnClose();
    if (onReturn)
        onReturn();
}

void DescriptionPanel::Show(const ItemData& item) {
    // Showing the combat box shrinks the description, so it comes before the text is fitted below.
    // There is no branch for hiding it, since ClearDisplay has done that.
    if (IsRouteContext() && _route->combatAdventurerId > 0)
        ShowCombat(item.id);
    Write(_view.contextTitle, item.id > LastItemId ? "魔物详情" : "道具详情");
    _view.itemNameText->text = item.itemName;
    ShowState(item);
    _view.quantityText->text = KindOrCount(item.id);
    _view.shape->shape = item.shape;

    Text& body = *_view.itemDescriptionText;
    body.text = BodyOf(item);
    Widgets::FitScrollText(*_view.descriptionScroll, body, body.lineSpacing * body.fontSize + 16);

    // Set before LoadIcon, whose callback compares against it.
    _currentItemId = item.id;
    if (_route && _route->icon)
        Widgets::ShowSprite(*_view.itemImage, _route->icon);
    else
        LoadIcon(item);
}

void DescriptionPanel::ShowState(const ItemData& item) {
    if (!_view.monsterState)
        return;
    _view.monsterState->GetNode().SetActive(item.hasMonsterInstance);
    _view.monsterState->text = ItemData::StateLine(item.monsterResting);
    _view.monsterState->color = item.monsterResting ? RestingColor : FreshColor;
}

void DescriptionPanel::ShowCombat(int monsterId) {
    SetCombatShown(true);
    Write(_view.combatDifficulty, "战斗难度：" + CombatResolver::Difficulty(_route->combatAdventurerId, monsterId));
    Write(_view.routeSummary, RouteSummary(_route->combatAdventurerId, _route->contractId, monsterId));
}

void DescriptionPanel::LoadIcon(const ItemData& item) {
    if (item.iconAddress.empty())
        return;
    // The sprite may arrive after the panel is gone, which WhileAlive covers, or after another
    // item took its place. If item 5 was replaced by item 7, the sprite for 5 is dropped; after
    // ClearDisplay the id is empty and matches no number.
    SpriteLoader::LoadAsync(item.iconAddress).Then(WhileAlive(this, [this, id = item.id](const SpritePtr& sprite) {
        if (_currentItemId == id)
            Widgets::ShowSprite(*_view.itemImage, sprite);
    }));
}

void DescriptionPanel::ClearDisplay() {
    _currentItemId.reset();
    SetCombatShown(false);
    _view.shape->shape = nullptr;
    Widgets::ShowSprite(*_view.itemImage, nullptr);
    for (Text* label : {_view.itemNameText, _view.itemDescriptionText, _view.quantityText, _view.combatDifficulty,
                        _view.routeSummary, _view.contextTitle, _view.monsterState})
        Write(label, {});
}

void DescriptionPanel::ConfirmRoute() {
    // The flag is set before the callback runs, so OnClose, when reached from inside it, sees a
    // confirmed route and leaves onReturn alone. It also makes a second click do nothing.
    if (!_route || std::exchange(_routeConfirmed, true))
        return;
    // A copy, because the confirmation closes this screen.
    if (const std::function<void()> confirm = _route->onConfirm)
        confirm();
}

} // namespace dungeon
