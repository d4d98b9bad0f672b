/*
 * Builds the name tag, a plate with one label stretched over it, which ignores the pointer so that
 * it cannot block what lies beneath.
 */
#include "screens/NamePanel.h"

#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

NamePanel& NamePanel::Build(Node& parent) {
    Image& plate = Widgets::AddSurface(parent, "NamePanel", Placement::At({}, {340, 72}), Widgets::Surface::Plate);
    plate.catchesPointer = false;
    Node& root = plate.GetNode();
    return root.Add<NamePanel>(View{.itemNameText = Widgets::AddLabel(root, "Name", Placement::Stretch())});
}

} // namespace dungeon
