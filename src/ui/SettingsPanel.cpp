/*
 * Moves settings between the stored preferences, the widgets, the sound and the display.
 * RefreshSettings carries the stored values outward, and the handlers store a player's change and
 * apply it. Listen stands between widgets and handlers and drops changes while _suppressEvents is
 * set, so the panel can move its own widgets without storing anything. OnInit and OnOpen both go
 * through Bind, which makes the title button that OnOpen then needs. A close that starts on the
 * manager's stack passes through OnClose twice, and the second pass does the work.
 */
#include "ui/SettingsPanel.h"

#include "audio/AudioManager.h"
#include "board/TouchInputMode.h"
#include "core/SystemManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Image.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {
namespace {

// Just the number 1 counts as on: a stored 2 reads as off. The fallback matters while the key is
// absent.
bool IsStoredOn(const char* key, bool fallback) {
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

// A touch device keeps the display that it has.
void ApplyDisplayMode(bool fullScreen) {
    if (!TouchInputMode::Enabled)
        Screen::SetDisplayMode(SettingsPanel::FixedResolution, fullScreen);
}

void RaiseOrShowSlots(const Signal<>& clicked, bool saveMode) {
    if (clicked.HasListeners())
        clicked.Raise();
    else
        SaveSlotsPanel::Show(saveMode);
}

} // namespace

SettingsPanel::SettingsPanel(View view) : _view(std::move(view)) {}

// With nothing stored the game starts in full screen, whereas RefreshSettings falls back to the
// state that the screen is in.
void SettingsPanel::ApplyStartupDisplay() {
    ApplyDisplayMode(IsStoredOn(KeyFullscreen, true));
}

SettingsPanel* SettingsPanel::Visible() {
    for (SettingsPanel* panel : Scenes::FindAll<SettingsPanel>())
        if (panel->IsOpen() && panel->GetNode().IsActiveInScene())
            return panel;
    return nullptr;
}

void SettingsPanel::OnInit() {
    Bind();
    RefreshSettings();
}

void SettingsPanel::Bind() {
    // The flag is set before the binding starts. A second run would connect the handlers again and
    // add another title button.
    if (std::exchange(_bindsDone, true))
        return;
    BindButtons();
    BindSound();
    BindDisplay();
}

void SettingsPanel::BindButtons() {
    // Made here instead of coming in through the view, so OnOpen uses it without a null check once
    // Bind has run.
    _returnToTitleButton = SessionNavigation::MakeButton(GetNode(), "ReturnToTitle", "返回主界面", 0, -355, 300, 100);
    _returnToTitleButton->clicked.Connect(this, &SessionNavigation::RequestReturnToTitle);
    if (_view.btn_close)
        _view.btn_close->clicked.Connect(this, &SettingsPanel::OnClose);
    if (_view.btn_read_save)
        _view.btn_read_save->clicked.Connect(this, [this] { RaiseOrShowSlots(OnReadSaveClicked, false); });
    if (_view.btn_save_game)
        _view.btn_save_game->clicked.Connect(this, [this] { RaiseOrShowSlots(OnSaveGameClicked, true); });
}

template <class Widget, class Value>
void SettingsPanel::Listen(const Handle<Widget>& widget, void (SettingsPanel::*handler)(Value)) {
    if (!widget)
        return;
    widget->changed.Connect(this, [this, handler](Value value) {
        if (!_suppressEvents)
            (this->*handler)(value);
    });
}

void SettingsPanel::BindSound() {
    Listen(_view.sld_music, &SettingsPanel::OnMusicVolume);
    Listen(_view.sld_sfx, &SettingsPanel::OnSfxVolume);
    Listen(_view.tgl_music, &SettingsPanel::OnMusicSwitch);
    Listen(_view.tgl_sfx, &SettingsPanel::OnSfxSwitch);
}

void SettingsPanel::BindDisplay() {
    // Gives OnResolution one valid index before ShowDisplayState has filled the list.
    _resolutions = {FixedResolution};
    Listen(_view.tgl_fullscreen, &SettingsPanel::OnFullscreen);
    Listen(_view.dropdown_resolution, &SettingsPanel::OnResolution);
    if (_view.tgl_fullscreen)
        _view.tgl_fullscreen->GetNode().SetActive(!TouchInputMode::Enabled);
    if (_view.dropdown_resolution)
        _view.dropdown_resolution->GetNode().SetActive(!TouchInputMode::Enabled);
}

void SettingsPanel::RefreshSettings() {
    const float musicVolume = Preferences::GetFloat(KeyMusicVolume, DefaultVolume);
    const float sfxVolume = Preferences::GetFloat(KeySfxVolume, DefaultVolume);
    const bool musicOn = IsStoredOn(KeyMusicOn, DefaultOn);
    const bool sfxOn = IsStoredOn(KeySfxOn, DefaultOn);
    const bool fullScreen = IsStoredOn(KeyFullscreen, Screen::IsFullScreen());

    // Moving a widget may raise its changed signal; without the flag, loading would write the
    // values straight back. The sound is therefore set by hand below.
    _suppressEvents = true;
    if (_view.sld_music)
        _view.sld_music->SetValue(musicVolume);
    if (_view.sld_sfx)
        _view.sld_sfx->SetValue(sfxVolume);
    if (_view.tgl_music)
        _view.tgl_music->SetOn(musicOn);
    if (_view.tgl_sfx)
        _view.tgl_sfx->SetOn(sfxOn);
    _suppressEvents = false;

    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMusicVolume(musicVolume);
        audio->SetSfxVolume(sfxVolume);
        audio->ToggleMusic(musicOn);
        audio->ToggleSfx(sfxOn);
    }
    ApplyDisplayMode(fullScreen);
    ShowDisplayState(fullScreen);
}

void SettingsPanel::OnOpen(const std::any& data) {
    // A repeated open keeps the first focus; otherwise closing could send the focus back into this
    // panel.
    if (!IsOpen())
        _previousFocus = Focus::Current();
    Bind();
    ShowDisplayState(Screen::IsFullScreen());

    const bool inRun = SystemManager::Instance().IsInitialized();
    if (_view.btn_save_game)
        _view.btn_save_game->interactable = inRun;
    _returnToTitleButton->GetNode().SetActive(inRun);
    PanelBase::OnOpen(data);
}

// While the panel is on the open stack, this hands over to the manager and stops. With no manager,
// or once off the stack, it goes on to close. The panel must be off the stack by the second call,
// or the two would call each other without end.
void SettingsPanel::OnClose() {
    // The manager takes the screen off its stack and then calls this again.
    UIManager* manager = UIManager::Instance();
    const auto isThis = [this](const PanelBase* panel) { return panel == this; };
    if (manager && std::ranges::any_of(manager->OpenStack(), isThis)) {
        manager->Close(this);
        return;
    }

    SessionNavigation::ConsumeModalCloseInput();
    PanelBase::OnClose();
    Node* previousFocus = std::exchange(_previousFocus, nullptr);
    // While the scene is being left, the focus is not sent back to a node of the old scene.
    if (!SessionNavigation::IsLeavingScene())
        Focus::Restore(previousFocus);
}

bool SettingsPanel::OnEscapePressed() {
    OnClose();
    return true;
}

// Clears the flag at the end whatever it was before, so it must not run inside another suppressed
// stretch; RefreshSettings calls it after its own.
void SettingsPanel::ShowDisplayState(bool fullScreen) {
    _suppressEvents = true;
    RefreshResolutionLabel(fullScreen);
    RefreshFullscreenGraphic(fullScreen);
    if (_view.dropdown_resolution)
        _view.dropdown_resolution->SetValue(0);
    if (_view.tgl_fullscreen)
        _view.tgl_fullscreen->SetOn(fullScreen);
    _suppressEvents = false;
}

// Rebuilds the list with one entry: a full screen of 2560 by 1440 reads 2560x1440, while a window
// reads 1920x1080 whatever the display.
void SettingsPanel::RefreshResolutionLabel(bool fullScreen) {
    const Vec2i display{RoundToEven(Screen::Size().x), RoundToEven(Screen::Size().y)};
    const Vec2i size = fullScreen ? display : FixedResolution;
    _resolutions = {size};
    if (_view.dropdown_resolution)
        _view.dropdown_resolution->options = {fmt::format("{}x{}", size.x, size.y)};
}

void SettingsPanel::RefreshFullscreenGraphic(bool fullScreen) {
    auto* image = _view.tgl_fullscreen ? dynamic_cast<Image*>(_view.tgl_fullscreen->targetGraphic.Get()) : nullptr;
    if (image && image->GetNode().name == "FullscreenChoice")
        image->sprite =
            Resources::LoadSprite(fullScreen ? "Art/Settings/-_0010_√_选中全屏" : "Art/Settings/-_0009_√_选中窗口");
}

void SettingsPanel::OnMusicVolume(float volume) {
    Preferences::SetFloat(KeyMusicVolume, volume);
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetMusicVolume(volume);
}

void SettingsPanel::OnSfxVolume(float volume) {
    Preferences::SetFloat(KeySfxVolume, volume);
    Log::Info("音效音量改变为: {}", volume);
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetSfxVolume(volume);
}

void SettingsPanel::OnMusicSwitch(bool on) {
    Preferences::SetInt(KeyMusicOn, on ? 1 : 0);
    if (AudioManager* audio = AudioManager::Instance())
        audio->ToggleMusic(on);
}

void SettingsPanel::OnSfxSwitch(bool on) {
    Preferences::SetInt(KeySfxOn, on ? 1 : 0);
    if (AudioManager* audio = AudioManager::Instance())
        audio->ToggleSfx(on);
}

void SettingsPanel::OnFullscreen(bool fullScreen) {
    Preferences::SetInt(KeyFullscreen, fullScreen ? 1 : 0);
    ApplyDisplayMode(fullScreen);
    RefreshResolutionLabel(fullScreen);
    RefreshFullscreenGraphic(fullScreen);
}

void SettingsPanel::OnResolution(int index) {
    // The list holds one size, so 0 is the index that passes. It is stored but picks no size: the
    // display mode is applied again at FixedResolution.
    if (index < 0 || index >= std::ssize(_resolutions))
        return;
    ApplyDisplayMode(Screen::IsFullScreen());
    RefreshResolutionLabel(Screen::IsFullScreen());
    Preferences::SetInt(KeyResolution, index);
}

} // namespace dungeon
