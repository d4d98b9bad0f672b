#pragma once

#include "core/ItemStack.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "ui/DismissiblePanel.h"

namespace dungeon {

// The pop-up over a backpack slot: look at the item, drop one, or use it where it can be used.
class ItemActionPanel : public DismissiblePanel {
public:
    struct View {
        engine::Handle<engine::Button> examineButton;
        engine::Handle<engine::Button> dropButton;
        engine::Handle<engine::Button> useButton;
        engine::Handle<engine::Image> background;
        engine::SpritePtr browseBackground;
        engine::SpritePtr useBackground;
    };

    explicit ItemActionPanel(View view) : _view(std::move(view)) {}
    static ItemActionPanel& Build(engine::Node& parent);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnRefresh(const std::any& data) override;
    void OnClose() override;

private:
    void Arrange(bool withUse);
    void Examine();
    void Drop();
    void Use();

    View _view;
    std::optional<ItemActionData> _currentData;
};

} // namespace dungeon
