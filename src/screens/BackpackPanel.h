#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Sprite.h"
#include "ui/DismissiblePanel.h"

#include <functional>

namespace dungeon {

class ItemSlot;

// The backpack's slots. Opened with a callback, it is a step of a reception: items can be used on the visitor, and the
// callback resumes the talk when it closes.
class BackpackPanel : public DismissiblePanel {
public:
    struct View {
        std::vector<engine::Handle<ItemSlot>> itemSlots;
        engine::SpritePtr emptySprite;
        engine::Handle<engine::Button> closeButton;
    };

    explicit BackpackPanel(View view) : _view(std::move(view)) {}
    static BackpackPanel& Build(engine::Node& parent);

    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnRefresh(const std::any& data) override;
    void OnClose() override;

    bool IsFunctionContext() const { return _onReturned != nullptr; }

private:
    void RefreshSlots();
    void DeselectAll();
    void OpenItemActions(int index);
    void Use(int itemId);

    View _view;
    std::function<void()> _onReturned;
};

} // namespace dungeon
