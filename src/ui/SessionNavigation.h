#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace dungeon {

// Every scene change goes through here, so that whatever is in progress is cancelled first. It also owns the game's
// one yes/no dialog: an instance is the component of that dialog.
class SessionNavigation : public engine::Component {
public:
    static constexpr const char* TitleScene = "StartGame";
    static constexpr const char* GameScene = "PlayerGame";

    explicit SessionNavigation(std::function<void()> onConfirm);

    // Runs before the first scene loads.
    static void Initialize();

    static bool IsShowing();
    // No save is written meanwhile.
    static bool IsLeavingScene();
    static bool BlocksInput();
    // Keeps the click or key that closed something from acting again, in this frame or the next.
    static void ConsumeModalCloseInput();
    static void PrepareSceneChange();

    static void Confirm(const std::string& message, std::function<void()> onConfirm, const std::string& confirmLabel,
                        const std::string& cancelLabel);
    // The first link of both back-key chains. True when the key was used or must be swallowed.
    static bool HandleEscape();
    static void RequestReturnToTitle();
    static bool RequestQuit();

    // Both are centred on the parent. The button's caption is its child "Label".
    static engine::Button& MakeButton(engine::Node& parent, std::string name, std::string caption, float x, float y,
                                      float width, float height);
    static engine::Text& CreateText(engine::Node& parent, std::string name, std::string value, int size);

private:
    void Finish(bool accept);

    std::function<void()> _accepted;
    engine::Handle<engine::Node> _previousFocus;
    bool _finished = false;
};

} // namespace dungeon
