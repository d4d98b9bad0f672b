#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"

namespace dungeon {

// Rolls the credits over everything else, and then offers the way back to the title.
class EndingCredits : public engine::Component {
public:
    static constexpr float ScrollSpeed = 32;
    static constexpr float MinimumPlaySeconds = 55;
    static constexpr float LastLineHold = 4;

    struct View {
        engine::Handle<engine::CanvasGroup> visibility;
        engine::Handle<engine::Node> viewport;
        engine::Handle<engine::Text> content;
        engine::Handle<engine::Button> returnButton;
    };

    // Does nothing while they are showing.
    static void Show();
    static bool IsShowing();

    explicit EndingCredits(View view) : _view(std::move(view)) {}

    bool LastLineVisible() const { return _lastLineVisible; }
    bool CanReturn() const { return _canReturn; }
    float ScrollPosition() const;
    void ReturnToTitle();

protected:
    void OnCreate() override;

private:
    static EndingCredits& Build(const std::string& credits);

    engine::Routine Play();
    engine::Routine Finish();

    View _view;
    bool _lastLineVisible = false;
    bool _canReturn = false;
};

} // namespace dungeon
