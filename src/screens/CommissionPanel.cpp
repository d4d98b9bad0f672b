/*
 * Shows one contract and turns its acceptance into a commission. OnOpen resolves the contract from
 * the passed id, after which SetTextContext can replace the wording of its terms. Accept leaves
 * story mode to the narrative; otherwise it opens the route selection, and the monster confirmed
 * there comes back to AddCommission, which books the entry and closes the panel. On closing,
 * either the accepted or the cancelled callback runs, depending on whether the acceptance was
 * completed.
 */
#include "screens/CommissionPanel.h"

#include "board/PlacedItem.h"
#include "core/ConfigDatabase.h"
#include "core/DailyCommissionSystem.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/ClassName.h"
#include "engine/Log.h"
#include "narrative/NarrativeSystem.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

// Authors leave these marks where the contract should speak for itself.
bool IsConfigured(const std::string& text) {
    return !text.empty() && !Contains(text, "待主策配置") && !Contains(text, "由委托配置显示");
}

// Falls back in steps: no target at all, then the bare id when the monster table does not know it,
// and otherwise the name of the target's category.
std::string ObjectiveOf(const ContractConfig& contract) {
    if (contract.targetMonsterId <= 0)
        return "无指定目标";
    if (!ConfigDatabase::Require().Monsters.contains(contract.targetMonsterId))
        return fmt::format("讨伐目标 ID：{}", contract.targetMonsterId);
    return "目标类别：" + DailyCommissionSystem::TypeName(DailyCommissionSystem::TargetType(contract));
}

std::string PaymentOf(const ContractConfig& contract, const std::string& wording) {
    const std::string reward = std::to_string(contract.reward);
    if (!IsConfigured(wording))
        return reward + " 金币";
    // The amount is always shown. With a reward of 50, a wording that mentions 50 stays as it is,
    // and one that does not gets "50 金币" on a second line.
    return Contains(wording, reward) ? wording : wording + "\n" + reward + " 金币";
}

// Takes an int or a std::string holding a number. A string literal put into std::any arrives as
// const char*, matches neither and is logged by its type.
std::optional<int> ContractIdIn(const std::any& data) {
    if (!data.has_value()) {
        Log::Error("[CommissionPanel] OnOpen 未传入委托 id");
        return std::nullopt;
    }
    if (const int* id = std::any_cast<int>(&data))
        return *id;
    const auto* text = std::any_cast<std::string>(&data);
    const std::optional<int> id = text ? ParseInt(*text) : std::nullopt;
    if (!id)
        Log::Error("[CommissionPanel] 无法解析委托 id: {}", text ? *text : ClassName(data.type()));
    return id;
}

// Returns a copy, so the open panel does not depend on the table entry staying in place.
std::optional<ContractConfig> FindContract(int id) {
    const ConfigDatabase* config = ConfigDatabase::Instance();
    if (!config)
        Log::Error("[CommissionPanel] ConfigDatabase.Contracts 为空");
    else if (const ContractConfig* contract = config->Contracts.Find(id))
        return *contract;
    else
        Log::Error("[CommissionPanel] 找不到委托配置 id = {}", id);
    return std::nullopt;
}

} // namespace

void CommissionPanel::OnInit() {
    if (_view.txt_Description)
        _descriptionScroll = Widgets::WrapInScrollView(*_view.txt_Description, "CommissionDescriptionViewport");
    if (_view.CloseButton)
        _view.CloseButton->clicked.Connect(this, &CommissionPanel::CloseSelf);
    else
        Log::Error("[CommissionPanel] CloseButton 未赋值!");
    if (_view.btn_AcceptCommission)
        _view.btn_AcceptCommission->clicked.Connect(this, &CommissionPanel::Accept);
    else
        Log::Error("[CommissionPanel] btn_AcceptCommission 未赋值!");
}

void CommissionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    _accepted = false;
    const std::optional<int> id = ContractIdIn(data);
    // A failed open must not leave the last visitor's contract to be accepted.
    _config = id ? FindContract(*id) : std::nullopt;
    // Clears the wording of the previous visit and draws the contract, so a caller's own wording
    // has to be set after opening.
    SetTextContext({}, {});
}

void CommissionPanel::OnClose() {
    const std::function<void()> callback = _accepted ? _onAccepted : _onCancelled;
    // Both callbacks are cleared before the chosen one runs. Each serves one closing only, and the
    // callback may set new ones without having them wiped here.
    _onAccepted = _onCancelled = nullptr;
    PanelBase::OnClose();
    if (callback)
        callback();
}

void CommissionPanel::SetTextContext(std::string objective, std::string payment) {
    _objective = std::move(objective);
    _payment = std::move(payment);
    Refresh();
}

void CommissionPanel::Refresh() {
    if (!_config)
        return;
    _view.txt_name->text = _config->name;
    _view.txt_Description->text = _config->description;
    Widgets::FitScrollText(*_descriptionScroll, *_view.txt_Description, 8);
    _view.txt_Objectives->text = IsConfigured(_objective) ? _objective : ObjectiveOf(*_config);
    _view.txt_Payment->text = PaymentOf(*_config, _payment);
}

void CommissionPanel::Accept() {
    const SystemManager& systems = SystemManager::Instance();
    // Also covers a failed open, which leaves no contract, and a second click after acceptance.
    if (!_config || _accepted || !IsOpen() || !systems.DailyCommission())
        return;
    // Nothing is marked as accepted here, and the panel stays open while the narrative handles the
    // request.
    if (systems.IsStoryMode()) {
        systems.Narrative()->RequestNormalRoute();
        return;
    }
    // Read once, so the route and the later entry name the same adventurer even if the visitor
    // changes in between.
    const int adventurerId = systems.VisitSystem()->CurrentVisitorId();
    // Opening the route selection accepts nothing yet. The commission is booked only when a
    // monster is confirmed there, and until then closing this panel counts as cancelling.
    UIManager::Instance()->Open<RouteSelectionPanel>(RouteSelectionPanel::OpenData{
        .state = std::make_shared<RouteState>(RouteState{.contractId = _config->id, .adventurerId = adventurerId}),
        .confirmed =
            WhileAlive(this, [this, adventurerId](PlacedItem& monster) { AddCommission(monster, adventurerId); })});
}

// Expects a placed item that carries a monster id known to the table; value() and at() do not
// tolerate a missing one.
void CommissionPanel::AddCommission(const PlacedItem& monster, int adventurerId) {
    const ConfigDatabase& config = ConfigDatabase::Require();
    const MonsterConfig& target = config.Monsters.at(monster.MonsterId().value());
    CommissionEntry entry(_config.value().id, adventurerId, 1);
    entry.targetMonsterId = target.id;
    entry.targetUid = monster.Uid;
    entry.requestedMonsterType = DailyCommissionSystem::TargetType(*_config);
    // A monster of another type is still booked, with this flag marking the mismatch.
    entry.wrongRoute = target.monsterType != entry.requestedMonsterType;
    entry.rankFactor = DailyCommissionSystem::RankFactor(config.Adventurers.at(adventurerId).baseLevel, target.level);
    SystemManager::Instance().DailyCommission()->AddNormal(std::move(entry));
    // Follows AddNormal because it closes the panel, and the accepted callback should find the
    // commission already entered.
    CompleteRouteAcceptance();
    ToastManager::Show("委托接取成功");
}

void CommissionPanel::CompleteRouteAcceptance() {
    if (_accepted || !IsOpen())
        return;
    // Must be set before closing: OnClose reads it to choose the callback, and in the other order
    // the cancelled one would run.
    _accepted = true;
    CloseSelf();
}

} // namespace dungeon
