#pragma once

#include "engine/scene/Signal.h"
#include "ui/PanelBase.h"

#include <vector>

namespace engine {
class Button;
class Dropdown;
class Slider;
class Toggle;
} // namespace engine

namespace dungeon {

// Volumes, sound switches and display settings, and the way to the save slots and back to the title. Both scenes have
// one. It owns the stored preferences that begin with "settings.".
class SettingsPanel : public PanelBase {
public:
    static constexpr const char* KeyMusicVolume = "settings.music.volume";
    static constexpr const char* KeySfxVolume = "settings.sfx.volume";
    static constexpr const char* KeyMusicOn = "settings.music.on";
    static constexpr const char* KeySfxOn = "settings.sfx.on";
    static constexpr const char* KeyFullscreen = "settings.fullscreen";
    static constexpr const char* KeyResolution = "settings.resolution.index";
    static constexpr float DefaultVolume = 1;
    static constexpr bool DefaultOn = true;
    static constexpr engine::Vec2i FixedResolution{1920, 1080};

    // Any of these may be absent.
    struct View {
        engine::Handle<engine::Slider> sld_music, sld_sfx;
        engine::Handle<engine::Toggle> tgl_music, tgl_sfx, tgl_fullscreen;
        engine::Handle<engine::Dropdown> dropdown_resolution;
        engine::Handle<engine::Button> btn_read_save, btn_save_game, btn_close;
    };

    // A listener takes the place of the save-slot screen.
    engine::Signal<> OnReadSaveClicked;
    engine::Signal<> OnSaveGameClicked;

    static SettingsPanel& Build(engine::Node& parent);
    explicit SettingsPanel(View view);

    // Runs before the first scene loads.
    static void ApplyStartupDisplay();
    // The settings screen that is open and active in the scene, if any.
    static SettingsPanel* Visible();

    const View& Controls() const { return _view; }

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    bool OnEscapePressed() override;

    // Reloads every widget, and the sound, from the stored settings.
    void RefreshSettings();

private:
    void Bind();
    void BindButtons();
    template <class Widget, class Value>
    void Listen(const engine::Handle<Widget>& widget, void (SettingsPanel::*handler)(Value));
    void BindSound();
    void BindDisplay();
    void ShowDisplayState(bool fullScreen);
    void RefreshResolutionLabel(bool fullScreen);
    void RefreshFullscreenGraphic(bool fullScreen);

    void OnMusicVolume(float volume);
    void OnSfxVolume(float volume);
    void OnMusicSwitch(bool on);
    void OnSfxSwitch(bool on);
    void OnFullscreen(bool fullScreen);
    void OnResolution(int index);

    View _view;
    engine::Handle<engine::Button> _returnToTitleButton;
    engine::Handle<engine::Node> _previousFocus;
    std::vector<engine::Vec2i> _resolutions;
    bool _bindsDone = false;
    bool _suppressEvents = false;
};

} // namespace dungeon
