/*
 * Lets the player choose a monster on the real backpack board, which is moved into this window on
 * opening and put back on closing. SelectAt records the monster and opens its description, whose
 * confirmation leads to ConfirmSelection. At most one of the two callbacks runs for an opening,
 * with _completed telling them apart. The selected uid and whether the details are open live in
 * the shared RouteState, so a later opening can return to the same monster.
 */
#include "screens/RouteSelectionPanel.h"

#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "core/ConfigDatabase.h"
#include "core/SystemManager.h"
#include "engine/ProcessState.h"
#include "narrative/NarrativeSystem.h"
#include "screens/DescriptionPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

constexpr const char* RestingNotice = "魔物状态：疲惫，今日无法再次指路。";

void SaveContext() {
    if (SystemManager::Instance().IsStoryMode())
        SystemManager::Instance().Narrative()->Save();
}

// Takes its own copy of the list because it removes the views without an item. With three monsters
// of which one rests, fresh is 2 and the text shows 2／3.
std::string InstructionFor(std::vector<ItemView*> views) {
    std::erase_if(views, [](const ItemView* view) { return !view->Item(); });
    const auto fresh = std::ranges::count_if(views, [](const ItemView* view) { return !view->Item()->IsResting(); });
    // Tested before fresh, which is 0 for an empty board as well.
    if (views.empty())
        return "当前棋盘没有魔物，请返回委托界面";
    if (fresh == 0)
        return "今日魔物均已出战，魔物状态：疲惫，请返回委托界面";
    if (fresh < std::ssize(views))
        return fmt::format("精神充沛 {}／{}，疲惫魔物本日无法指路", fresh, views.size());
    return "选择一只魔物，查看信息后确认指路";
}

} // namespace

RouteSelectionPanel* RouteSelectionPanel::Active() {
    return ProcessState<Handle<RouteSelectionPanel>>();
}

bool RouteSelectionPanel::IsShowing() {
    return Active() && Active()->IsOpen();
}

void RouteSelectionPanel::OnInit() {
    _view.returnButton->clicked.Connect(this, &RouteSelectionPanel::CloseSelf);
}

void RouteSelectionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    // The pointer form of any_cast gives null for other data instead of throwing. The panel then
    // opens without a state, and SelectAt ignores clicks.
    const auto* given = std::any_cast<OpenData>(&data);
    _data = given ? *given : OpenData{};
    _completed = false;
    ProcessState<Handle<RouteSelectionPanel>>() = this;
    BorrowBoard();
    RefreshInstruction();
    if (State() && State()->detailOpen)
        StartRoutine(RestoreDetails());
}

// The guard makes a second call harmless. The callback is taken out before _data is cleared and
// called last, when the board is back and the panel is no longer the active one.
void RouteSelectionPanel::OnClose() {
    if (!IsOpen())
        return;
    if (auto* details = UIManager::Showing<DescriptionPanel>(); details && details->IsRouteContext())
        UIManager::Instance()->Close(details);
    ReturnBoard();
    const OpenData data = std::exchange(_data, {});
    ProcessState<Handle<RouteSelectionPanel>>() = nullptr;
    PanelBase::OnClose();
    if (!_completed && data.cancelled)
        data.cancelled();
}

void RouteSelectionPanel::BorrowBoard() {
    const BackpackBoard* board = BackpackBoard::Instance();
    Node* visual = board ? board->GetNode().Parent() : nullptr;
    if (!visual)
        return;
    // Recorded before the move, because the new parent replaces the old parent, index and
    // placement.
    _loan = {visual, visual->Parent(), visual->SiblingIndex(), visual->rect};
    const Vec2 size = visual->Size();
    visual->SetParent(*_view.boardHost);
    visual->rect = Placement::At({}, size);
}

void RouteSelectionPanel::ReturnBoard() {
    // Emptying the loan makes a repeated return do nothing.
    const Loan loan = std::exchange(_loan, {});
    if (!loan.visual || !loan.parent)
        return;
    loan.visual->SetParent(*loan.parent);
    // The index counts among the children of the parent, so the node must be back under it first.
    loan.visual->SetSiblingIndex(loan.sibling);
    loan.visual->rect = loan.placement;
}

void RouteSelectionPanel::RefreshInstruction() {
    const BackpackBoard* board = BackpackBoard::Instance();
    _view.instruction->text = InstructionFor(board ? board->Items() : std::vector<ItemView*>{});
}

PlacedItem* RouteSelectionPanel::SelectedMonster() const {
    const BackpackBoard* board = BackpackBoard::Instance();
    return board && State() ? board->FindMonster(State()->selectedUid) : nullptr;
}

void RouteSelectionPanel::SelectAt(const ItemView* view, const Pointer& pointer) {
    const BackpackBoard* board = BackpackBoard::Instance();
    const PlacedItem* monster = view ? view->Item() : nullptr;
    // The click counts only if the board finds this same monster under the pointer.
    if (!IsOpen() || !monster || !State() || !board || board->OccupantAt(pointer->position) != monster)
        return;
    if (monster->IsResting()) {
        RefreshInstruction();
        ToastManager::ShowFeedback(RestingNotice, "route:resting:" + monster->Uid);
        return;
    }
    State()->selectedUid = monster->Uid;
    ShowDetails(*monster);
    // Saved after ShowDetails, so that the open details are part of what is saved.
    SaveContext();
}

void RouteSelectionPanel::ShowDetails(const PlacedItem& monster) {
    const std::optional<int> id = monster.MonsterId();
    if (!id || !ConfigDatabase::Require().Items.contains(*id))
        return;
    // Holds the shared state itself and not the panel, so it still works after OnClose has cleared
    // _data.
    const auto onReturn = [state = _data.state] {
        state->detailOpen = false;
        SaveContext();
    };
    State()->detailOpen = true;
    UIManager::Instance()->Open<DescriptionPanel>(
        DescriptionPanel::OpenContext{.item = ItemData::FromMonster(monster),
                                      .icon = monster.Def->GetIcon(monster.Evolved),
                                      .onConfirm = WhileAlive(this, &RouteSelectionPanel::ConfirmSelection),
                                      .onReturn = onReturn,
                                      .combatAdventurerId = State()->adventurerId,
                                      .contractId = State()->contractId});
}

Routine RouteSelectionPanel::RestoreDetails() {
    // The panel may have closed during this frame, so it is checked again. A monster that is gone
    // or resting clears the flag, and later openings do not try to restore it.
    co_await NextFrame();
    if (!IsOpen() || !State())
        co_return;
    if (const PlacedItem* monster = SelectedMonster(); monster && !monster->IsResting())
        ShowDetails(*monster);
    else
        State()->detailOpen = false;
}

void RouteSelectionPanel::ConfirmSelection() {
    if (_completed || !IsOpen())
        return;
    // Looked up again by uid, since the board may have changed while the details were open.
    PlacedItem* monster = SelectedMonster();
    if (!monster) {
        ToastManager::ShowFeedback("这只魔物已经不在棋盘上，请重新选择。");
        return;
    }
    if (monster->IsResting()) {
        RefreshInstruction();
        ToastManager::ShowFeedback(RestingNotice);
        return;
    }
    // Set before closing, or OnClose would report a cancellation. The callback is copied for the
    // same reason of order: closing empties _data.
    _completed = true;
    const auto confirmed = _data.confirmed;
    UIManager::Instance()->Close<DescriptionPanel>();
    CloseSelf();
    if (confirmed)
        confirmed(*monster);
}

} // namespace dungeon
