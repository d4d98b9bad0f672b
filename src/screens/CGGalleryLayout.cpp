/*
 * Builds the gallery as two siblings under one canvas: a list of tiles and a full-screen viewer.
 * AddList and AddViewer fill the same View by reference, and the panel is added once both are
 * done. Both parts are built here, and the panel shows one at a time by switching their roots.
 */
#include "screens/CGGalleryPanel.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

using namespace Widgets;

constexpr int SortOrder = 100;
constexpr Vec2 TileSize{416, 316};
constexpr Vec2 ArrowSize{104, 104};

// The parts fill the tile's height exactly: 16 + 216 for the thumbnail and 76 + 8 for the name
// make 316, the height in TileSize. Change them together.
CGGalleryPanel::Tile AddTile(Node& grid, const std::string& name) {
    Node& tile = AddSurface(grid, name, {}, Surface::Plate).GetNode();
    return {.button = MakeClickable(tile),
            .thumbnail = AddPicture(tile, "Thumbnail", Placement::TopStrip(216, 16, 16)),
            .name = AddLabel(tile, "Name", Placement::BottomStrip(76, 8, 16), {}, {.size = 32})};
}

void AddList(Node& root, CGGalleryPanel::View& view) {
    view.listRoot = root.AddChild("List");
    AddBackground(*view.listRoot, "Art/Backgrounds/Title").color = Color::Grey(0.35f);
    Node& window = AddWindow(AddStage(*view.listRoot), "Window", Placement::At({}, {1840, 920}), "结局画廊").node;
    view.back = AddCloseButton(window);
    view.count = AddLabel(window, "Count", Placement::BottomStrip(56, 36), {}, {.size = 32, .color = Theme::Muted});
    view.empty = AddLabel(window, "Empty", Placement::Stretch(), {}, {.size = Theme::TitleSize, .color = Theme::Muted});

    // Two rows of tiles take 2 × 316 + 24 = 656, which just fits the strip's 660.
    Node& grid = window.AddChild("Tiles", Placement::TopStrip(660, Theme::HeaderHeight + 44));
    grid.Add<GridLayout>(TileSize, Vec2{24, 24}).columns = CGGalleryPanel::Columns;
    // There is a tile for each catalog entry, locked ones included, because what is unlocked is
    // only read when the panel opens. FillTiles then hides the tiles left over.
    for (std::size_t index = 0; index < CGGalleryProgress::Catalog().size(); ++index)
        view.tiles.push_back(AddTile(grid, "Tile" + std::to_string(index)));
}

void AddViewer(Node& root, CGGalleryPanel::View& view) {
    Node& viewer = root.AddChild("Viewer");
    view.viewerRoot = viewer;
    // The black image lies behind the picture, so the screen is covered while the picture is still
    // loading or leaves part of it free.
    viewer.Add<Image>(Color::Black());
    view.viewerImage = AddPicture(viewer, "Picture", Placement::Stretch());

    Node& stage = AddStage(viewer);
    Node& caption =
        AddSurface(stage, "Caption", Placement::Anchored(Anchor::Bottom, {0, 24}, {560, 72}), Surface::Inset).GetNode();
    view.viewerTitle = AddLabel(caption, "Title", Placement::Stretch(), {}, {.size = 32});
    view.viewerBack = AddButton(stage, "ViewerBack",
                                Placement::Anchored(Anchor::TopRight, {-32, -32}, {180, Theme::TouchSize}), "返回");
    view.previous =
        AddIconButton(stage, "Previous", Placement::Anchored(Anchor::Left, {32, 0}, ArrowSize), "ArrowLeft");
    view.next = AddIconButton(stage, "Next", Placement::Anchored(Anchor::Right, {-32, 0}, ArrowSize), "ArrowRight");
    // Here the arrow keys turn the pictures, and leave the focus alone.
    for (Button* button : {view.viewerBack, view.previous, view.next})
        button->navigation.mode = Navigation::Mode::None;
}

} // namespace

// Without a parent the gallery gets a scene root of its own, which is how Show builds it.
Node& CGGalleryPanel::Build(Node* parent) {
    Node& root = parent ? parent->AddChild("CGGalleryPanel") : Scenes::CreateRoot("CGGalleryPanel");
    root.Add<Canvas>(SortOrder);
    View view;
    AddList(root, view);
    AddViewer(root, view);
    root.Add<CGGalleryPanel>(view);
    return root;
}

} // namespace dungeon
