/*
 * Registers a builder that puts together a canvas, the self-test, the day counter and a button
 * wired to raise an event. The components are made when the builder runs, not at registration.
 */
#include "core/diagnostics/DiagnosticsScene.h"

#include "core/diagnostics/EventTestButton.h"
#include "core/diagnostics/GameMode.h"
#include "core/diagnostics/StratGameController.h"
#include "core/diagnostics/TestBootstrap.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

void DiagnosticsScene::Register(const std::filesystem::path& scratchFolder) {
    // The folder is captured by copy, as the builder outlives this call's reference.
    Scenes::Register(Name, [scratchFolder] {
        Node& root = Scenes::CreateRoot(Name);
        root.Add<Canvas>();
        root.Add<TestBootstrap>(scratchFolder);
        root.Add<GameMode>();
        root.Add<StratGameController>();

        Button& button = Widgets::AddButton(root, "RaiseEvent", Placement::At({}, Theme::ButtonSize), "触发事件");
        button.clicked.Connect(&button.GetNode().Add<EventTestButton>(), &EventTestButton::Trigger);
    });
}

} // namespace dungeon
