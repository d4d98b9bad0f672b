#include "app/TitleScene.h"

#include "audio/AudioManager.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "ui/ToastManager.h"
#include "ui/UIPanelManager.h"

using namespace engine;

namespace dungeon {

void BuildTitleScene() {
    AudioManager::Ensure();
    if (!ToastManager::Instance())
        Scenes::CreateRoot("ToastManager").Add<ToastManager>();

    Node& canvas = Scenes::CreateRoot("Title");
    canvas.Add<Canvas>();
    UIPanelManager::Build(canvas);
}

} // namespace dungeon
