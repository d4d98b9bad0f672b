#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {
class Button;
class Dropdown;
class Slider;
class Toggle;
} // namespace engine

namespace dungeon {

// The title scene's counterpart of UIManager: it wires the menu, keeps the continue command's state and passes the back
// key along.
class UIPanelManager : public engine::Component {
public:
    struct View {
        engine::Handle<engine::Node> pnl_start_game;
        engine::Handle<engine::Node> pnl_settings; // carries a SettingsPanel
        engine::Handle<engine::Node> pnl_load_game;
        engine::Handle<engine::Button> btn_start_game, btn_continue_game, btn_settings;

        // The controls on the two panels, where they have them. Their own screens run them.
        engine::Handle<engine::Slider> sld_music, sld_sfx;
        engine::Handle<engine::Toggle> tgl_music, tgl_sfx, tgl_fullscreen;
        engine::Handle<engine::Dropdown> dropdown_resolution;
        engine::Handle<engine::Button> btn_read_save_in_settings, btn_save_game, btn_close_settings;
        engine::Handle<engine::Button> btn_close_load_game;
        std::vector<engine::Handle<engine::Button>> btn_save_slots;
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
