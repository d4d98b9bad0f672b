/*
 * Builds the settings window and gives the panel component handles to its controls. The helpers
 * each make one kind of control from pictures and a widget component, and Build places them in
 * four rows: music, sound effects, display and saves. No stored setting is read here, so the
 * controls still have to be given their values.
 */
#include "ui/SettingsPanel.h"

#include "audio/UiAudioFeedback.h"
#include "engine/widgets/Dropdown.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

using Widgets::Surface;

// Stretches the picture to its parent, but the slices keep 16 units at the left and right ends in
// shape.
Image& AddBar(Node& parent, std::string name, std::string_view address) {
    Image& bar = Widgets::AddPicture(parent, std::move(name), Placement::Stretch(), address);
    bar.fit = Image::Fit::Stretch;
    bar.slices = Insets::Symmetric(16, 0);
    return bar;
}

Slider& AddSlider(Node& window, std::string name, float y) {
    // The whole row catches the finger, not only the thin track.
    Node& node = window.AddChild(std::move(name), Placement::At({-30, y}, {560, Theme::TouchSize}));
    // Fully transparent: it is there to be hit, not to be seen.
    node.Add<Image>(Color::Clear());
    // Leaves a track 488 wide in the row of 560. The 36 at each side is half the handle's 72, so a
    // handle centred on either end of the track still lies within the touch area.
    Node& track = node.AddChild("Track", Placement::Stretch(Insets::Symmetric(36, 28)));
    AddBar(track, "Groove", "Art/Settings/SliderTrack");
    Image& fill = AddBar(track, "Fill", "Art/Settings/SliderFill");
    Image& handle = Widgets::AddPicture(track, "Handle", Placement::At({}, {72, 72}), "Art/Settings/SliderHandle");

    auto& slider = node.Add<Slider>();
    // The slider needs these links to move the parts, which are otherwise plain pictures.
    slider.fill = fill.GetNode();
    slider.handle = handle.GetNode();
    slider.targetGraphic = handle;
    return slider;
}

// The picture is both the face and the touch area, so no further node is needed to catch taps.
Toggle& AddToggle(Node& window, std::string name, const Placement& placement, std::string_view address) {
    Image& face = Widgets::AddPicture(window, std::move(name), placement, address);
    face.catchesPointer = true;
    auto& toggle = face.GetNode().Add<Toggle>();
    face.GetNode().Add<UiAudioFeedback>(); // after the toggle, so that switching the sound on is heard
    return toggle;
}

Toggle& AddSwitch(Node& window, std::string name, float y) {
    Toggle& toggle = AddToggle(window, std::move(name), Placement::At({352, y}, {160, 88}), "Art/Settings/SwitchOff");
    // The switched-off picture stays in place as the face, and the toggle shows this one over it
    // at full size when on.
    toggle.checkmark = Widgets::AddPicture(toggle.GetNode(), "On", Placement::Stretch(), "Art/Settings/SwitchOn");
    return toggle;
}

void AddRowCaption(Node& window, const std::string& caption, float y) {
    Widgets::AddLabel(window, "Caption", Placement::At({-380, y}, {120, 60}), caption, {.size = Theme::HeadingSize});
}

// The label is left blank and no choices are added; the dropdown writes the current choice into
// the label.
Dropdown& AddResolution(Node& window, const Placement& placement) {
    Node& node = Widgets::AddSurface(window, "Resolution", placement, Surface::Inset).GetNode();
    auto& dropdown = node.Add<Dropdown>();
    dropdown.caption = Widgets::AddLabel(node, "Label", Placement::Stretch());
    return dropdown;
}

} // namespace

SettingsPanel& SettingsPanel::Build(Node& parent) {
    // Row centres, measured from the middle of the window, which reaches 310 up and down. They lie
    // 108 to 112 apart, so controls 88 high keep at least 20 between them. The lowest buttons end
    // at -252.
    constexpr float MusicRow = 128;
    constexpr float SfxRow = 16;
    constexpr float DisplayRow = -92;
    constexpr float SlotsRow = -204;
    constexpr Vec2 SlotsButton{320, 96};

    Node& node = parent.AddChild("SettingsPanel");
    Node& window = Widgets::AddWindow(node, "Window", Placement::At({0, 30}, {1000, 620}), "设置").node;
    AddRowCaption(window, "音乐", MusicRow);
    AddRowCaption(window, "音效", SfxRow);
    // Added before the two display choices, so it lies behind them. They cover -350 to -30 and 30
    // to 350, which leaves the middle 60 units of the divider in the open.
    Widgets::AddPicture(window, "Divider", Placement::At({0, DisplayRow}, {600, 24}), "Art/UI/Divider");

    // Braced values are evaluated in the order written, so this list also decides the order of the
    // controls among the window's children. The component is added after all of them exist.
    return node.Add<SettingsPanel>(View{
        .sld_music = AddSlider(window, "MusicVolume", MusicRow),
        .sld_sfx = AddSlider(window, "SfxVolume", SfxRow),
        .tgl_music = AddSwitch(window, "MusicSwitch", MusicRow),
        .tgl_sfx = AddSwitch(window, "SfxSwitch", SfxRow),
        .tgl_fullscreen = AddToggle(window, "FullscreenChoice", Placement::At({190, DisplayRow}, {320, 88}),
                                    "Art/Settings/-_0010_√_选中全屏"),
        .dropdown_resolution = AddResolution(window, Placement::At({-190, DisplayRow}, {320, 88})),
        .btn_read_save =
            Widgets::AddButton(window, "ReadSave", Placement::At({-190, SlotsRow}, SlotsButton), "读取存档"),
        .btn_save_game =
            Widgets::AddButton(window, "SaveGame", Placement::At({190, SlotsRow}, SlotsButton), "保存游戏"),
        .btn_close = Widgets::AddCloseButton(window),
    });
}

} // namespace dungeon
