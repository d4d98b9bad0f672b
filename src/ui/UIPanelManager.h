#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Button;
}

namespace dungeon {

// The title scene's counterpart of UIManager: it wires the menu, keeps the continue command's state and passes the back
// key along.
class UIPanelManager : public engine::Component {
public:
    struct View {
        engine::Handle<engine::Node> pnl_start_game;
        engine::Handle<engine::Node> pnl_settings;  // carries a SettingsPanel
        engine::Handle<engine::Node> pnl_load_game; // may be absent
        engine::Handle<engine::Button> btn_start_game, btn_continue_game, btn_settings;
    };

    // The whole title screen, with its StartGame.
    static UIPanelManager& Build(engine::Node& canvas);
    explicit UIPanelManager(View view);

    void RefreshContinue();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void HandleEscape();

    View _view;
};

} // namespace dungeon
