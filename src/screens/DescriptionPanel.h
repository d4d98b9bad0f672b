#pragma once

#include "board/ItemData.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/DismissiblePanel.h"

#include <functional>

namespace dungeon {

class ShapeGraphic;

// The details of one item or monster. While a route is being chosen it also says what the adventurer would face there,
// and has the button that confirms the route. Opened with an ItemData or an OpenContext.
class DescriptionPanel : public DismissiblePanel {
public:
    struct OpenContext {
        std::optional<ItemData> item;
        engine::SpritePtr icon;
        std::function<void()> onConfirm;
        // Runs when the screen closes without a confirmation.
        std::function<void()> onReturn;
        int combatAdventurerId = 0;
        int contractId = 0;
    };

    struct View {
        engine::Handle<engine::Image> itemImage;
        engine::Handle<ShapeGraphic> shape;
        engine::Handle<engine::Text> itemNameText;
        engine::Handle<engine::Text> itemDescriptionText;
        engine::Handle<engine::ScrollView> descriptionScroll;
        engine::Handle<engine::Text> quantityText;
        // The rest are optional.
        engine::Handle<engine::Button> confirmButton;
        engine::Handle<engine::Button> routeConfirmButton;
        engine::Handle<engine::Node> combatArea;
        engine::Handle<engine::Text> combatDifficulty;
        engine::Handle<engine::Text> routeSummary;
        engine::Handle<engine::Text> contextTitle;
        engine::Handle<engine::Text> monsterState;
    };

    explicit DescriptionPanel(View view) : _view(std::move(view)) {}
    static DescriptionPanel& Build(engine::Node& parent);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    bool IsRouteContext() const { return _route && _route->onConfirm; }

private:
    void Show(const ItemData& item);
    void ShowState(const ItemData& item);
    void ShowCombat(int monsterId);
    void SetCombatShown(bool shown);
    void LoadIcon(const ItemData& item);
    void ClearDisplay();
    void ConfirmRoute();

    View _view;
    std::optional<OpenContext> _route;
    bool _routeConfirmed = false;
    std::optional<int> _currentItemId;
};

} // namespace dungeon
