/*
 * Builds the item pop-up and arranges it in one of two forms, with or without the use button.
 * Build creates all three buttons but leaves the final height, background and rows to Arrange,
 * which ItemActionPanel calls on each refresh.
 */
#include "screens/ItemActionPanel.h"

#include "engine/storage/Resources.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float MenuWidth = 240;
constexpr float RowWidth = 192;

} // namespace

ItemActionPanel& ItemActionPanel::Build(Node& parent) {
    Node& root = parent.AddChild("ItemActionPanel", Placement::At({}, {MenuWidth, 0}));
    return root.Add<ItemActionPanel>(
        View{.examineButton = Widgets::AddButton(root, "Examine", {}, "查看"),
             .dropButton = Widgets::AddButton(root, "Drop", {}, "丢弃"),
             .useButton = Widgets::AddButton(root, "Use", Placement::At({0, 88}, {RowWidth, 80}), "使用",
                                             Widgets::Surface::PrimaryPlate),
             .background = root.Add<Image>(),
             .browseBackground = Resources::LoadSprite("Art/UI/MenuBrowse"),
             .useBackground = Resources::LoadSprite("Art/UI/MenuUse")});
}

// With use, rows 80 high sit at 88, 0 and -88, with 8 between them; without, rows 90 high sit at
// 48 and -48, with 6 between. The use button has one position only, set in Build.
void ItemActionPanel::Arrange(bool withUse) {
    const Vec2 row{RowWidth, withUse ? 80.0f : 90.0f};
    GetNode().rect.size.y = withUse ? 280 : 225;
    _view.background->sprite = withUse ? _view.useBackground : _view.browseBackground;
    _view.useButton->GetNode().SetActive(withUse);
    _view.examineButton->GetNode().rect = Placement::At({0, withUse ? 0.0f : 48.0f}, row);
    _view.dropButton->GetNode().rect = Placement::At({0, withUse ? -88.0f : -48.0f}, row);
}

} // namespace dungeon
