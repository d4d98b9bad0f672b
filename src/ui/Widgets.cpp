/*
 * Builds the interface's common parts from nodes and components, so that screens share one look.
 * The larger builders stack on the smaller: a button is a surface with a label made clickable, a
 * window is a surface with a title and a divider, and the scrolling views share AddViewport. Each
 * adds its node under the given parent and returns the component or node that the caller goes on
 * to set up.
 */
#include "ui/Widgets.h"

#include "audio/UiAudioFeedback.h"
#include "engine/Log.h"
#include "engine/storage/Resources.h"

namespace dungeon::Widgets {

using namespace engine;

namespace {

constexpr float SheetBorder = 48;
constexpr float PlateBorder = 28;
constexpr Color ScrollBarColor{0.62f, 0.47f, 0.24f, 0.8f};

// Faces rest a little dimmed, so that hovering and the keyboard focus have room to light them up.
constexpr StateColors ButtonColors{.normal = Color::Grey(0.86f),
                                   .highlighted = Color::White(),
                                   .pressed = Color::Grey(0.66f),
                                   .selected = Color::White(),
                                   .disabled = Color::Grey(0.4f)};

struct SurfaceArt {
    const char* address;
    float border;
};

SurfaceArt ArtOf(Surface surface) {
    switch (surface) {
    case Surface::Frame:
        return {"Art/UI/Frame", SheetBorder};
    case Surface::Parchment:
        return {"Art/UI/Parchment", SheetBorder};
    case Surface::Inset:
        return {"Art/UI/Inset", PlateBorder};
    case Surface::Plate:
        return {"Art/UI/Plate", PlateBorder};
    case Surface::PrimaryPlate:
        return {"Art/UI/PlatePrimary", PlateBorder};
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Surface::Highlight:
        break;
    }
    return {"Art/UI/Highlight", PlateBorder};
}

// Dims a button's caption or icon along with its face while the button cannot be used.
class DimWhenDisabled : public Component {
public:
    DimWhenDisabled(Control& control, Graphic& content) : _control(control), _content(content) {}

protected:
    // Checked each frame, so code may set interactable directly without telling the caption. It
    // changes the tint and leaves the content's own color alone.
    void OnLateUpdate() override { _content->tint = Color::Grey(_control->interactable ? 1 : 0.5f); }

private:
    Handle<Control> _control;
    Handle<Graphic> _content;
};

// The view comes back without content; each caller must set it, and put it under the viewport so
// that the mask clips it.
ScrollView& AddViewport(Node& parent, std::string name, const Placement& placement) {
    Node& node = parent.AddChild(std::move(name), placement);
    // The bar hangs just outside the right edge, so the mask sits on a child.
    Node& viewport = node.AddChild("Viewport");
    viewport.Add<RectMask>();
    ScrollView& view = node.Add<ScrollView>();
    view.viewport = viewport;
    view.barColor = ScrollBarColor;
    return view;
}

} // namespace

Node& AddStage(Node& parent) {
    return parent.AddChild("Stage", Placement::At({}, Theme::StageSize));
}

Text& AddLabel(Node& parent, std::string name, const Placement& placement, std::string text, const LabelStyle& style) {
    Text& label = parent.AddChild(std::move(name), placement).Add<Text>(std::move(text), style.size);
    label.font = Theme::Font;
    label.color = style.color;
    label.alignment = style.alignment;
    label.lineSpacing = style.lineSpacing;
    label.bold = style.bold;
    // Lets taps pass through the text to the button or surface behind it.
    label.catchesPointer = false;
    return label;
}

// An empty address gives a hidden picture to be filled later through ShowSprite; an address that
// cannot be loaded is hidden as well, but logged.
Image& AddPicture(Node& parent, std::string name, const Placement& placement, std::string_view address) {
    Image& image = parent.AddChild(std::move(name), placement).Add<Image>(nullptr, Image::Fit::KeepAspect);
    image.catchesPointer = false;
    ShowSprite(image, address.empty() ? nullptr : Resources::LoadSprite(address));
    if (!address.empty() && !image.sprite)
        Log::Error("[Widgets] 图片缺失: {}", address);
    return image;
}

Image& AddBackground(Node& parent, std::string_view address) {
    Image& image = parent.AddChild("Background").Add<Image>(Resources::LoadSprite(address), Image::Fit::Cover);
    // Without its art the background is a plain area in the ground color.
    if (!image.sprite)
        image.color = Theme::Ground;
    return image;
}

Image& AddSurface(Node& parent, std::string name, const Placement& placement, Surface surface) {
    const SurfaceArt art = ArtOf(surface);
    Image& image = parent.AddChild(std::move(name), placement).Add<Image>(Resources::LoadSprite(art.address));
    // The border keeps its size when the surface is stretched, so the corners are not distorted.
    image.slices = Insets::All(art.border);
    return image;
}

void ShowSprite(Image& image, SpritePtr sprite) {
    // An image without a sprite would draw as a plain rectangle, so it is switched off. The test
    // must come before the move, which empties the pointer.
    image.SetEnabled(sprite != nullptr);
    image.sprite = std::move(sprite);
}

// The node needs its graphic beforehand, because it becomes the target of the state colors.
Button& MakeClickable(Node& node) {
    // The feedback comes first: it must judge the button before the click has closed or disabled it.
    node.Add<UiAudioFeedback>();
    Button& button = node.Add<Button>();
    button.targetGraphic = node.Get<Graphic>();
    button.colors = ButtonColors;
    return button;
}

Button& AddButton(Node& parent, std::string name, const Placement& placement, std::string caption, Surface surface) {
    Node& node = AddSurface(parent, std::move(name), placement, surface).GetNode();
    Text& label = AddLabel(node, "Label", Placement::Stretch(Insets::Symmetric(16, 0)), std::move(caption),
                           {.size = 30, .color = surface == Surface::Parchment ? Theme::DarkBrown : Theme::Gold});
    Button& button = MakeClickable(node);
    // Added after MakeClickable, as it needs the button whose state it follows.
    node.Add<DimWhenDisabled>(button, label);
    return button;
}

Button& AddIconButton(Node& parent, std::string name, const Placement& placement, std::string_view icon) {
    Node& node = AddSurface(parent, std::move(name), placement, Surface::Plate).GetNode();
    Image& picture = AddPicture(node, "Icon", Placement::Stretch(Insets::All(16)), "Art/Icons/" + std::string(icon));
    Button& button = MakeClickable(node);
    node.Add<DimWhenDisabled>(button, picture);
    return button;
}

// Takes the first text in the button's children, so it suits buttons from AddButton; those from
// AddIconButton have a picture instead.
Text& CaptionOf(const Button& button) {
    return *Handle<Text>(button.GetNode().GetInChildren<Text>());
}

// Adds no close button; a window that needs one calls AddCloseButton with the returned node. The
// title's strip is reckoned with the same TouchSize as that button, so the two belong together
// when either changes.
Window AddWindow(Node& parent, std::string name, const Placement& placement, std::string title) {
    Node& node = AddSurface(parent, std::move(name), placement, Surface::Frame).GetNode();
    Text& label = AddLabel(node, "Title", Placement::TopStrip(64, 20, Theme::TouchSize + 16), std::move(title),
                           {.size = Theme::TitleSize, .bold = true});
    AddPicture(node, "Divider", Placement::Anchored(Anchor::Top, {0, -80}, {400, 16}), "Art/UI/Divider");
    return {node, label};
}

Button& AddCloseButton(Node& window) {
    const auto corner = Placement::Anchored(Anchor::TopRight, {-12, -12}, {Theme::TouchSize, Theme::TouchSize});
    return AddIconButton(window, "CloseButton", corner, "Close");
}

ScrollView& AddScrollView(Node& parent, std::string name, const Placement& placement) {
    ScrollView& view = AddViewport(parent, std::move(name), placement);
    // The content starts with no height. The caller sizes it, or uses AddScrollList.
    view.content = view.Viewport().AddChild("Content", Placement::TopStrip(0));
    return view;
}

ScrollView& AddScrollList(Node& parent, std::string name, const Placement& placement, float spacing) {
    ScrollView& view = AddScrollView(parent, std::move(name), placement);
    view.content->Add<LayoutGroup>(LayoutGroup::Direction::Vertical, spacing);
    // Fits the content's height to the rows the layout group stacks, so the list grows as entries
    // are added.
    view.content->Add<HeightFitter>();
    return view;
}

ScrollText AddScrollText(Node& parent, std::string name, const Placement& placement, const LabelStyle& style) {
    ScrollView& view = AddViewport(parent, std::move(name), placement);
    // The text is itself the content and starts as tall as the viewport. Call FitScrollText after
    // setting a text, or the height stays as it is.
    Text& label = AddLabel(view.Viewport(), "Text", Placement::TopStrip(view.Viewport().Size().y), {}, style);
    view.content = label.GetNode();
    return {view, label};
}

// Puts an existing label into a new scroll view that takes over its name slot, rectangle and place
// among the siblings.
ScrollView& WrapInScrollView(Text& label, std::string name) {
    constexpr float WheelStep = 24;
    Node& node = label.GetNode();
    ScrollView& view = AddViewport(*node.Parent(), std::move(name), node.rect);
    // Read while the label is still under its old parent; after SetParent its index would be that
    // inside the viewport.
    view.GetNode().SetSiblingIndex(node.SiblingIndex());
    view.sensitivity = WheelStep;
    view.content = node;
    node.SetParent(view.Viewport());
    // The old rectangle has gone to the view, so the label gets a new one relative to the
    // viewport.
    node.rect = Placement::TopStrip(view.Viewport().Size().y);
    label.alignment = Anchor::TopLeft;
    return view;
}

void FitScrollText(ScrollView& view, Text& label, float extra, float position) {
    // Never shorter than the viewport. With a viewport of 400 and an extra of 40, a text of 300
    // gives 400 and nothing to scroll, while one of 380 gives 420. The position is set afterwards,
    // when the height it refers to is right.
    label.GetNode().SetHeight(std::max(view.Viewport().Size().y, label.PreferredHeight() + extra));
    view.SetVerticalPosition(position);
}

} // namespace dungeon::Widgets
