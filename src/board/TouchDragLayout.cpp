/*
 * Builds the overlay's controls once and fits them to the screen for each drag. Build makes a root
 * that survives scene loads, with a dock holding the cancel band, the storage shade and the rotate
 * button. Their first positions are provisional: PlaceDock measures the board, the shop and the
 * safe area and covers them anew.
 */
#include "board/TouchDragOverlay.h"

#include "board/BackpackBoard.h"
#include "board/ShopPanel.h"
#include "board/TouchActionIcon.h"
#include "board/TouchCancelGradient.h"
#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Canvas.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr int SortOrder = 32000;
constexpr float Gap = 8;
constexpr float RotateSize = 120;

Button& AddRotateButton(Node& dock) {
    Node& node = dock.AddChild("Rotate", Placement::At({}, {112, 112}));
    if (SpritePtr sprite = Resources::LoadSprite("Art/UI/AndroidRotateButton")) {
        node.Add<Image>(std::move(sprite), Image::Fit::KeepAspect);
    } else {
        node.Add<Image>(Color{0.12f, 0.12f, 0.13f, 0.82f});
        auto& icon = node.AddChild("Icon", Placement::At({}, {70, 70})).Add<TouchActionIcon>();
        icon.color = {1, 0.92f, 0.72f};
        // The drawing must let presses through to the button beneath it.
        icon.catchesPointer = false;
    }
    Button& button = Widgets::MakeClickable(node);
    button.colors.disabled = Color::Grey(0.45f).WithAlpha(0.5f);
    return button;
}

// Converting two opposite corners is enough as long as the space isn't rotated against the screen.
Rect ToLocal(const Node& space, const Rect& screen) {
    return {space.ToLocal(screen.min), space.ToLocal(screen.max)};
}

void Cover(Node& node, Vec2 centre, Vec2 size) {
    node.rect.size = size;
    node.SetLocalPosition(centre);
}

} // namespace

TouchDragOverlay& TouchDragOverlay::Build() {
    Node& root = Scenes::CreateRoot("AndroidTouchControls");
    Scenes::KeepAcrossLoads(root);
    root.Add<Canvas>(SortOrder, CanvasScaling::Match(1));

    Node& dock = root.AddChild("DragOnly");
    Node& shade = dock.AddChild("WarehouseShade", Placement::At({}, {440, 760}));
    shade.Add<Image>(Color::Black().WithAlpha(0.72f));
    Node& band = dock.AddChild("ReturnToStorage", Placement::At({}, {184, 104}));
    auto& glow = band.Add<TouchCancelGradient>();
    glow.color = Yellow;
    Widgets::AddLabel(band, "CancelLabel", Placement::Stretch(Insets::Symmetric(16, 4)), "拖动到此处取消",
                      {.size = 38, .color = {1, 0.91f, 0.7f}});

    const View view{.dock = dock, .cancelBack = glow, .storageShade = shade, .rotateButton = AddRotateButton(dock)};
    // The dock starts hidden and is shown only while a drag runs.
    dock.SetActive(false);
    return root.Add<TouchDragOverlay>(view);
}

void TouchDragOverlay::PlaceDock() {
    // The dock has just been activated, so the layout is brought up to date before its bounds are
    // read.
    Canvas::UpdateAll();
    const Node& dock = *_view.dock;
    const Rect whole = dock.GetFrame().bounds;
    const Rect safe = ToLocal(dock, Screen::SafeArea());

    const BackpackBoard* board = _drag.board.Get();
    // The band reaches up to the board's lower edge, or without a board to 128 above the bottom of
    // the safe area.
    const float top = board ? dock.ToLocal(board->GridRoot().ScreenBounds().min).y : safe.min.y + 128;
    // With the dock's bottom at -540 and top at -412, the height is 128 - 8 = 120 and the centre
    // lies at -480. The minimum of 16 keeps a band even when the board leaves no room.
    const float height = std::max(top - whole.min.y - Gap, 16.0f);
    Cover(_view.cancelBack->GetNode(), {whole.Centre().x, whole.min.y + height / 2}, {whole.Width(), height});

    // Stands in for the shop's drag area when there is no shop panel.
    Rect shade{{safe.min.x + 24, whole.min.y + height + 16}, {safe.min.x + 490, safe.max.y - 210}};
    const UIManager* panels = UIManager::Instance();
    if (const ShopPanel* shop = panels ? panels->Get<ShopPanel>() : nullptr)
        shade = ToLocal(dock, shop->TouchDragArea().ScreenBounds());
    // Clipping keeps the shade inside the safe area, above the cancel band and below the top bar.
    shade = shade.Intersection({safe.min + Vec2{Gap, height + Gap}, safe.max - Vec2{Gap, Theme::TopBarHeight}});
    // The clipped area can be small or empty, so each side is at least as long as the rotate
    // button centred on it.
    Cover(*_view.storageShade, shade.Centre(),
          {std::max(shade.Width(), RotateSize), std::max(shade.Height(), RotateSize)});
    Cover(_view.rotateButton->GetNode(), shade.Centre(), {RotateSize, RotateSize});
}

} // namespace dungeon
