/*
 * Gives the application all that it needs to know before it runs: asset folders, the inventory
 * key, templates, scenes and load hooks. LaunchGame does this in one pass and calls Start last,
 * because Start names the title scene by a key that must be registered by then.
 */
#include "app/Game.h"

#include "app/GameScene.h"
#include "app/TitleScene.h"
#include "board/TouchDragOverlay.h"
#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Resources.h"
#include "screens/CGGalleryPanel.h"
#include "screens/HUDPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"

using namespace engine;

namespace dungeon {
namespace {

void RegisterTemplates() {
    // This builder ignores the node it is handed, while the one for the save slots dereferences
    // its canvas, so that template must be asked for with a parent.
    Resources::RegisterTemplate(GuideHelpOverlay::TemplatePath,
                                [](Node*) -> Node& { return GuideHelpOverlay::Build().GetNode(); });
    Resources::RegisterTemplate(SaveSlotsPanel::TemplatePath,
                                [](Node* canvas) -> Node& { return SaveSlotsPanel::Build(*canvas).GetNode(); });
    Resources::RegisterTemplate(CGGalleryPanel::TemplatePath, &CGGalleryPanel::Build);
}

} // namespace

void LaunchGame(Application& application) {
    for (const char* folder : {"Art", "Config", "Narrative/Dialogues"})
        Assets::AddSearchFolder(folder);
    Input::BindButton(HUDPanel::InventoryButton, Key::B);
    RegisterTemplates();
    Scenes::Register(SessionNavigation::TitleScene, BuildTitleScene);
    Scenes::Register(SessionNavigation::GameScene, BuildGameScene);

    // The hooks go in ahead of Start, so that they are in place when the title scene is asked for.
    application.AddLoadHook(&TouchDragOverlay::Install);
    application.AddLoadHook(&SettingsPanel::ApplyStartupDisplay);
    application.AddLoadHook(&SessionNavigation::Initialize);
    application.Start(SessionNavigation::TitleScene);
}

} // namespace dungeon
