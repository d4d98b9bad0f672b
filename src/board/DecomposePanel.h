#pragma once

#include "board/PlacedItem.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Sprite.h"
#include "ui/DismissiblePanel.h"

namespace dungeon {

class ItemSlot;

// One slot that holds a monster dragged off the board, until the player sells it for its materials or takes it back.
class DecomposePanel : public DismissiblePanel {
public:
    struct View {
        engine::Handle<ItemSlot> slot;
        engine::SpritePtr emptySprite;
        engine::Handle<engine::Button> decomposeButton;
        engine::Handle<engine::Button> closeButton;
    };

    explicit DecomposePanel(View view) : _view(std::move(view)) {}
    static DecomposePanel& Build(engine::Node& parent);

    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    // On no cell and in no storage, so a save must count it separately.
    PlacedItem* PendingItem() const { return _pendingItem; }
    bool IsPointerOverSlot(engine::Vec2 screenPoint) const;
    bool TryAccept(PlacedItem* monster);

private:
    void Clear();
    void Decompose();
    void ReturnToBoard();

    View _view;
    engine::Handle<PlacedItem> _pendingItem;
};

} // namespace dungeon
