/*
 * Shows one item stack as an icon with a count, and turns taps, hovering and drags on it into
 * panels. Bind and Refresh set the item that the later handlers read, so a slot with no item opens
 * neither the name nor the action panel by itself. Icons load asynchronously, and a request
 * counter shared by LoadIcon and SetIcon decides which result may still be shown. A residue drag
 * runs from CanLift through OnLift and OnFollow to OnDrop or OnAbort, moving a ghost image while
 * the slot stays put.
 */
#include "board/ItemSlot.h"

#include "board/BackpackBoard.h"
#include "board/Preparation.h"
#include "board/ShopSlotDragger.h"
#include "board/TouchDragOverlay.h"
#include "board/TouchInputMode.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "engine/widgets/Canvas.h"
#include "screens/BackpackPanel.h"
#include "screens/EvolutionPanel.h"
#include "screens/ItemActionPanel.h"
#include "screens/NamePanel.h"
#include "ui/SpriteLoader.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr Vec2 ResidueGhostSize{92, 92};
constexpr Color TargetOutline{0.25f, 1, 0.45f};
constexpr Color NoTargetOutline{0.8f, 0.2f, 0.2f};

void ShowOrHide(Text& label, const std::string& text) {
    label.text = text;
    label.GetNode().SetActive(!text.empty());
}

// Null when there is no board, no monster under the point, or one that has evolved or was used
// today. OnFollow and OnDrop both ask here, so the outline colour and the result of a drop agree.
const PlacedItem* EvolutionTargetAt(Vec2 point) {
    const BackpackBoard* board = BackpackBoard::Instance();
    const PlacedItem* monster = board ? board->OccupantAt(point) : nullptr;
    return monster && monster->CanEvolve() ? monster : nullptr;
}

} // namespace

// Without a backpack the slot is drawn as empty.
void ItemSlot::Bind(int index, SpritePtr emptySprite, const std::function<const ItemStack*(int)>&) {
    SlotIndex = index;
    InventoryModel* backpack = InventoryModel::Instance();
    Refresh(backpack ? backpack->GetSlot(index) : nullptr, std::move(emptySprite));
}

// A count of 1 stays hidden while 2 shows "2". An unchanged address with a sprite already up is
// not loaded again, so frequent refreshes do not restart the load.
void ItemSlot::Refresh(const ItemStack* stack, SpritePtr emptySprite) {
    _item = stack ? stack->data : nullptr;
    _emptySprite = std::move(emptySprite);
    ShowOrHide(*_view.quantityText, _item && stack->quantity > 1 ? std::to_string(stack->quantity) : "");

    if (!_item || _item->iconAddress.empty()) {
        _iconAddress.clear();
        SetIcon(_emptySprite);
    } else if (_item->iconAddress != _iconAddress || !Icon().sprite) {
        LoadIcon(_item->iconAddress);
    }
}

// Each request keeps its own number. If request 4 finishes after request 5 has begun, 4 no longer
// equals the counter and its sprite is dropped. A load that yields nothing falls back to the empty
// sprite.
void ItemSlot::LoadIcon(const std::string& address) {
    _iconAddress = address;
    SpriteLoader::LoadAsync(address).Then(WhileAlive(this, [this, request = ++_iconRequestId](const SpritePtr& sprite) {
        if (request == _iconRequestId)
            Widgets::ShowSprite(Icon(), sprite ? sprite : _emptySprite);
    }));
}

void ItemSlot::SetIcon(SpritePtr sprite) {
    ++_iconRequestId;
    Widgets::ShowSprite(Icon(), std::move(sprite));
}

void ItemSlot::SetSelected(bool selected) {
    _view.selectedShader->SetActive(selected);
}

void ItemSlot::SetSubText(const std::string& text) {
    if (_view.subText)
        ShowOrHide(*_view.subText, text);
}

// Writes the same label as Refresh, so the later call wins. Here 0 and 1 are both shown.
void ItemSlot::SetStock(int stock) {
    ShowOrHide(*_view.quantityText, stock >= 0 ? std::to_string(stock) : "");
}

void ItemSlot::SetGray(bool gray) {
    Icon().color = gray ? Color::Grey(0.5f) : Color::White();
}

// A primary tap without an override falls through to the secondary action, while a middle tap does
// nothing.
void ItemSlot::OnClick(const Pointer& pointer) {
    if (!IsTap(*pointer))
        return;
    TouchInputMode::LastTapPosition() = pointer->position;
    // A copy, because a screen may take its handler back while it runs.
    const auto onTap = OnLeftClickedOverride;
    if (pointer->button == PointerButton::Primary && onTap)
        onTap(SlotIndex);
    else if (pointer->button != PointerButton::Middle)
        OnSecondaryClick();
}

// The drop callback captures the index by value, so it does not depend on the slot still existing.
void ItemSlot::OnSecondaryClick() {
    if (const auto handler = OnRightClickedOverride)
        handler(SlotIndex);
    else if (_item)
        UIManager::Instance()->Open<ItemActionPanel>(ItemActionData{
            .data = _item, .onDrop = [index = SlotIndex] { InventoryModel::Instance()->RemoveItem(index, 1); }});
}

void ItemSlot::OnPointerEnter() {
    if (!TouchInputMode::Enabled && _item)
        UIManager::Instance()->Open<NamePanel>(_item->itemName);
}

void ItemSlot::OnPointerExit() {
    if (!TouchInputMode::Enabled)
        UIManager::Instance()->Close<NamePanel>();
}

bool ItemSlot::TakesPress() {
    return !GetNode().Get<ShopSlotDragger>();
}

bool ItemSlot::CanLift() const {
    return _item && _item->id == ItemIds::Residue && GetNode().GetInParents<BackpackPanel>() && Preparation::IsOn() &&
           !EvolutionPanel::IsShowing();
}

void ItemSlot::OnLift(const PointerState&) {
    _residueGhost =
        UIManager::Instance()->RootCanvas()->GetNode().AddChild("残质拖拽预览", Placement::At({}, ResidueGhostSize));
    // The ghost lies under the pointer throughout the drag and must not catch it.
    _residueGhost->Add<Image>(Icon().sprite).catchesPointer = false;
    _residueGhost->Add<Outline>().offset = {3, 3};
}

void ItemSlot::OnFollow(Vec2 point) {
    _residueGhost->SetScreenPosition(point);
    _residueGhost->Get<Outline>()->color = EvolutionTargetAt(point) ? TargetOutline : NoTargetOutline;
}

// The ghost goes first, whatever the outcome. The residue is not taken from the backpack here.
void ItemSlot::OnDrop(Vec2 point, bool inCancelBand) {
    OnAbort();
    if (const PlacedItem* target = inCancelBand ? nullptr : EvolutionTargetAt(point))
        UIManager::Instance()->Open<EvolutionPanel>(target->Uid);
}

// The handle is emptied before the node is destroyed, so a second call finds nothing to do.
void ItemSlot::OnAbort() {
    if (Node* ghost = std::exchange(_residueGhost, nullptr))
        ghost->Destroy();
}

} // namespace dungeon
