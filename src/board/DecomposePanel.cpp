/*
 * Holds one monster from the board until it is turned into cash or goes back. TryAccept sets
 * _pendingItem; Decompose and ReturnToBoard copy it to a local, call Clear, and only then move the
 * monster on and save. Closing the panel runs ReturnToBoard, so a pending monster does not stay
 * behind in it.
 */
#include "board/DecomposePanel.h"

#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/ItemSlot.h"
#include "board/ItemView.h"
#include "board/Preparation.h"
#include "board/PreparationPanel.h"
#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/ItemStack.h"
#include "core/RunStateManager.h"
#include "engine/Log.h"
#include "screens/RouteSelectionPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

void CoverCommands(bool covered) {
    if (auto* preparation = UIManager::Instance()->Get<PreparationPanel>())
        preparation->SetRightCovered(covered);
}

const ItemConfig* RecordOf(const PlacedItem& monster) {
    const std::optional<int> id = monster.MonsterId();
    if (!id) {
        Log::Warning("[DecomposePanel] Def.Id 非数字：{}", monster.Def->Id);
        return nullptr;
    }
    const ItemConfig* record = ConfigDatabase::Require().Items.Find(*id);
    if (!record)
        Log::Warning("[DecomposePanel] Items 表找不到 id={}", *id);
    return record;
}

// Call it last, once the monster and the cash have settled, so that the save holds the final
// state.
void AnnounceAndSave() {
    BackpackChanged::Trigger();
    Preparation::Save();
}

} // namespace

void DecomposePanel::OnInit() {
    _view.slot->Bind(0, _view.emptySprite);
    _view.slot->OnLeftClickedOverride = WhileAlive(this, [this](int) { ReturnToBoard(); });
    _view.slot->OnRightClickedOverride = _view.slot->OnLeftClickedOverride;
    _view.decomposeButton->clicked.Connect(this, &DecomposePanel::Decompose);
    _view.closeButton->clicked.Connect(this, &DecomposePanel::CloseSelf);
    Clear();
}

void DecomposePanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    CoverCommands(true);
    Clear();
}

void DecomposePanel::OnClose() {
    ReturnToBoard();
    CoverCommands(false);
    PanelBase::OnClose();
}

bool DecomposePanel::IsPointerOverSlot(Vec2 screenPoint) const {
    return _view.slot->GetNode().ContainsScreenPoint(screenPoint);
}

bool DecomposePanel::TryAccept(PlacedItem* monster) {
    // The slot takes one monster at a time. A refusal changes nothing here, so the monster remains
    // the caller's to place.
    if (!monster || _pendingItem || !monster->Def || !monster->View)
        return false;
    const ItemConfig* record = RecordOf(*monster);
    if (!record)
        return false;

    _pendingItem = monster;
    const ItemStack stack{std::make_shared<const ItemData>(ItemData::FromConfig(*record)), 1};
    _view.slot->Refresh(&stack, _view.emptySprite);
    // A value of 30 shows as "30G"; a value of 0 shows no price.
    _view.slot->SetSubText(record->materialValue > 0 ? fmt::format("{}G", record->materialValue) : "");
    // Set after Refresh, because the stack is made from the item's table row, which does not tell
    // whether this monster has evolved.
    _view.slot->SetIcon(monster->Def->GetIcon(monster->Evolved));
    _view.decomposeButton->interactable = true;
    return true;
}

void DecomposePanel::Clear() {
    _pendingItem = nullptr;
    _view.decomposeButton->interactable = false;
    _view.slot->Refresh(nullptr, _view.emptySprite);
    _view.slot->SetSubText("");
}

void DecomposePanel::Decompose() {
    PlacedItem* monster = _pendingItem;
    // While the route selection is showing, or when the monster has no record, nothing is sold and
    // it stays pending.
    const ItemConfig* record = monster && !RouteSelectionPanel::IsShowing() ? RecordOf(*monster) : nullptr;
    if (!record)
        return;
    // Clear first, so that the save at the end does not count the sold monster as pending.
    Clear();
    monster->View->Discard();
    RunStateManager::Instance().AddCash(record->materialValue);
    AudioManager::Play("decompose");
    AnnounceAndSave();
}

void DecomposePanel::ReturnToBoard() {
    PlacedItem* monster = _pendingItem;
    Clear();
    // Closing an empty panel ends here, with no change announced and no save.
    if (!monster)
        return;

    BackpackBoard* board = BackpackBoard::Instance();
    // A second finger can get here during a drag. The cells of the monster in the hand only look free.
    if (board)
        board->CancelPlacement();
    // With no board or no origin that fits, the monster goes to storage instead, so it is kept
    // either way.
    if (const std::optional<Vec2i> origin = board ? board->FindOrigin(*monster, monster->Origin) : std::nullopt) {
        monster->View->GetNode().SetActive(true);
        board->PlaceItem(*monster, *origin, monster->Rotation);
    } else {
        monster->View->SendToStorage();
        ToastManager::Show("棋盘没有空位，魔物已退回仓库。");
    }
    AnnounceAndSave();
}

} // namespace dungeon
