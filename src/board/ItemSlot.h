#pragma once

#include "board/Draggable.h"
#include "board/ItemData.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace dungeon {

struct ItemStack;

// One slot of the backpack, the shop or the decompose screen: an icon, a count and a second line. In the backpack, the
// residue can be dragged out of it onto a monster to start an evolution.
class ItemSlot : public Draggable, public engine::ClickHandler, public engine::HoverHandler {
public:
    struct View {
        engine::Handle<engine::Text> quantityText;
        engine::Handle<engine::Image> itemImage;
        engine::Handle<engine::Node> selectedShader;
        engine::Handle<engine::Text> subText; // optional
    };

    explicit ItemSlot(View view) : Draggable(Swipe::Scrolls), _view(std::move(view)) {}
    // With a second line, the icon leaves room for it along the bottom.
    static ItemSlot& Build(engine::Node& parent, std::string name, const engine::Placement& placement,
                           bool withSubText);
    static engine::SpritePtr LoadEmptySprite();

    int SlotIndex = 0;
    // Without these a tap offers to look at or drop the backpack's item.
    std::function<void(int)> OnLeftClickedOverride;
    std::function<void(int)> OnRightClickedOverride;

    // Shows the backpack's slot of that index, whatever the provider would give.
    void Bind(int index, engine::SpritePtr emptySprite, const std::function<const ItemStack*(int)>& provider = {});
    void Refresh(const ItemStack* stack, engine::SpritePtr emptySprite);
    // Supersedes any icon that is still loading.
    void SetIcon(engine::SpritePtr sprite);
    void SetSelected(bool selected);
    bool IsSelected() const { return _view.selectedShader->IsActive(); }
    void SetSubText(const std::string& text);
    // A negative stock is unlimited, and not shown.
    void SetStock(int stock);
    void SetGray(bool gray);
    engine::Image& Icon() const { return *_view.itemImage; }

    void CancelResidueDrag() { CancelDrag(); }
    void OnClick(const engine::Pointer& pointer) override;
    // With a mouse, the item's name follows the pointer.
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    bool TakesPress() override;
    bool CanLift() const override;
    void OnLift(const engine::PointerState& pointer) override;
    void OnFollow(engine::Vec2 point) override;
    void OnDrop(engine::Vec2 point, bool inCancelBand) override;
    void OnAbort() override;

private:
    void LoadIcon(const std::string& address);
    void OnSecondaryClick();

    View _view;
    std::shared_ptr<const ItemData> _item;
    engine::SpritePtr _emptySprite;
    std::string _iconAddress;
    int _iconRequestId = 0;
    engine::Handle<engine::Node> _residueGhost;
};

} // namespace dungeon
