/*
 * Declares the pop-up for a shop slot and the offer handed to it as opening data, which bundles
 * the goods, their price and the callback that carries out the purchase. The panel keeps its own
 * copy from opening to closing.
 */
#pragma once

#include "board/ItemData.h"
#include "engine/widgets/Control.h"
#include "ui/DismissiblePanel.h"

#include <functional>

namespace dungeon {

struct ShopActionData {
    ItemData data;
    int price = 0;
    int stock = 0;
    // May be empty; Buy then just closes the pop-up.
    std::function<void()> onBuy;
};

// The pop-up over a shop slot: look at the goods, or buy them.
class ShopItemActionPanel : public DismissiblePanel {
public:
    struct View {
        engine::Handle<engine::Button> examineButton;
        engine::Handle<engine::Button> buyButton;
    };

    explicit ShopItemActionPanel(View view) : _view(std::move(view)) {}
    static ShopItemActionPanel& Build(engine::Node& parent);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnRefresh(const std::any& data) override;
    void OnClose() override;

private:
    void Examine();
    void Buy();

    View _view;
    std::optional<ShopActionData> _currentData;
};

} // namespace dungeon
