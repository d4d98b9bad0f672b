#pragma once

#include "ui/PanelBase.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace dungeon {

// The top bar, open for the whole game scene: the run's figures, the revenge warning, and the buttons for the player's
// status, the backpack, the archive, the history and the settings.
class HUDPanel : public PanelBase {
public:
    struct View {
        // Holds a group for each button, such as "Backpack/BackpackButton".
        engine::Handle<engine::Node> ButtonRoot;
        engine::Handle<engine::Button> playerButton;
        engine::Handle<engine::Text> playerText;
        engine::Handle<engine::Text> revengeWarning; // may be absent; its parent is its backing
    };

    // The named input button that toggles the backpack.
    static constexpr const char* InventoryButton = "Inventory";

    static HUDPanel& Build(engine::Node& parent);
    explicit HUDPanel(View view);

    void OnInit() override;
    void OnClose() override;

    void RefreshTopBar();
    void RefreshPlayerEntry();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Button& GroupButton(const std::string& group) const;
    void RefreshRevengeWarning();
    void RefreshArchiveButton();
    void TogglePlayer();
    void ToggleArchive();

    View _view;
    engine::Handle<engine::Text> _dayText, _phaseText, _cashText, _nutrientText, _apText;
    engine::Handle<engine::Text> _remainingDays, _installmentPayment;
    engine::Handle<engine::Button> _archiveButton;
};

} // namespace dungeon
