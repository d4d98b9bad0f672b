/*
 * Builds the title screen on a canvas: background, stage, logo, a column of five commands and a
 * settings screen with its dimmed ground. StartGame gets the gallery and continue buttons, and
 * quit is wired to it here. The panels and the remaining controls are gathered in a View, which
 * goes to the UIPanelManager that Build returns.
 */
#include "ui/UIPanelManager.h"

#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/StartGame.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr float MenuX = 616;
constexpr float FirstCommandY = 70;
constexpr float CommandPitch = 120;

Button& AddCommand(Node& menu, int row, std::string name, std::string caption) {
    // Rows are 120 apart and the buttons 116 high, which leaves a gap of 4. Row 0 lies at 70 and
    // row 4 at 70 - 480 = -410.
    const float y = FirstCommandY - CommandPitch * static_cast<float>(row);
    Button& button = SessionNavigation::MakeButton(menu, std::move(name), std::move(caption), MenuX, y, 348, 116);
    Widgets::CaptionOf(button).fontSize = Theme::HeadingSize;
    return button;
}

// The title has no shared blocker, so its settings screen brings one that behaves alike.
void AddSettings(Node& canvas, UIPanelManager::View& view) {
    SettingsPanel& settings = SettingsPanel::Build(canvas);
    Node& dim = settings.GetNode().AddChild("Dim");
    // Moved behind its siblings; as the last child it would lie over the controls and catch their
    // clicks.
    dim.MoveToFirstSibling();
    dim.Add<Image>(Theme::Dim);
    dim.Add<EventRelay>().clicked.Connect(&settings, &SettingsPanel::OnClose);

    const SettingsPanel::View& controls = settings.Controls();
    // The handles point to the widgets that the settings screen itself listens to, so both work on
    // the same controls.
    view.pnl_settings = settings.GetNode();
    view.sld_music = controls.sld_music;
    view.sld_sfx = controls.sld_sfx;
    view.tgl_music = controls.tgl_music;
    view.tgl_sfx = controls.tgl_sfx;
    view.tgl_fullscreen = controls.tgl_fullscreen;
    view.dropdown_resolution = controls.dropdown_resolution;
    view.btn_read_save_in_settings = controls.btn_read_save;
    view.btn_save_game = controls.btn_save_game;
    view.btn_close_settings = controls.btn_close;
}

} // namespace

UIPanelManager& UIPanelManager::Build(Node& canvas) {
    Widgets::AddBackground(canvas, "Art/Backgrounds/Title");
    Node& menu = Widgets::AddStage(canvas);
    Widgets::AddPicture(menu, "Logo", Placement::At({MenuX, 310}, {646, 255}), "Art/UI/Logo");
    Button& newGame = AddCommand(menu, 0, "NewGame", "开始游戏");
    Button& continueGame = AddCommand(menu, 1, "ContinueGame", "继续游戏");
    Button& gallery = AddCommand(menu, 2, "Gallery", "结局画廊");
    Button& settings = AddCommand(menu, 3, "OpenSettings", "设置");
    Button& quit = AddCommand(menu, 4, "QuitGame", "退出游戏");

    auto& commands = canvas.Add<StartGame>(SessionNavigation::GameScene, StartGame::View{gallery, continueGame});
    quit.clicked.Connect(&commands, &StartGame::QuitGame);

    // The load panel stays empty: the settings screen leads to the save slots, which are a screen of their own.
    View view{.pnl_start_game = menu,
              .pnl_load_game = canvas.AddChild("LoadGame"),
              .btn_start_game = newGame,
              .btn_continue_game = continueGame,
              .btn_settings = settings};
    // Must come before the return, which moves the view into the manager.
    AddSettings(canvas, view);
    return canvas.Add<UIPanelManager>(std::move(view));
}

} // namespace dungeon
