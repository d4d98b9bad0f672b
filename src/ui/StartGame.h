#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Button;
}

namespace dungeon {

// The commands of the title screen.
class StartGame : public engine::Component {
public:
    // Either may be absent.
    struct View {
        engine::Handle<engine::Button> galleryButton;
        engine::Handle<engine::Button> continueButton;
    };

    std::string targetGameSceneName;

    StartGame(std::string targetGameSceneName, View view);

    static StartGame* Instance();
    // Draws a continue button faintly while it cannot be used.
    static void ShowAvailability(engine::Button& continueButton);

    // Asks first when that would replace the automatic save.
    void StartNewGame();
    void BeginNewGame();
    void ContinueGame();
    void OpenCGGallery();
    void SaveSystem();
    void LoadSystem(int saveSlotId);
    void QuitGame();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void EnterGame();

    View _view;
};

} // namespace dungeon
