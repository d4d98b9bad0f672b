#include "app/TitleScene.h"

#include "audio/AudioManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Canvas.h"
#include "ui/Theme.h"
#include "ui/ToastManager.h"
#include "ui/UIPanelManager.h"

using namespace engine;

namespace dungeon {

namespace {

void AddToastService() {
    Node& node = Scenes::CreateRoot("ToastManager");
    // The service reads its place when it wakes.
    node.SetActive(false);
    auto& toasts = node.Add<ToastManager>();
    // Below the visitor's face and above the dialogue box, between the transcript and the options.
    toasts.anchorOffset = {54, -176};
    toasts.style = {.font = Theme::Font,
                    .fontSize = 32,
                    .backgroundSprite = Resources::LoadSprite("Art/UI/Toast"),
                    .backgroundColor = Color::White(),
                    .textColor = Theme::Gold,
                    .padding = {32, 14}};
    node.SetActive(true);
}

} // namespace

void BuildTitleScene() {
    AudioManager::Ensure();
    if (!ToastManager::Instance())
        AddToastService();

    Node& canvas = Scenes::CreateRoot("Title");
    canvas.Add<Canvas>();
    UIPanelManager::Build(canvas);
}

} // namespace dungeon
