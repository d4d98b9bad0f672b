#pragma once

#include "core/D20Service.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/PanelBase.h"

#include <functional>
#include <memory>

namespace dungeon {

// Reveals one d100 check in stages, and offers one more throw for a lucky coin. The check stays in the run record
// until the player confirms it, so quitting neither loses nor changes the roll.
class DiceCheckPanel : public PanelBase {
public:
    struct OpenData {
        std::shared_ptr<D20Service::Presentation> request;
        std::function<void(CheckResult)> completed;
    };

    struct View {
        engine::Handle<engine::CanvasGroup> group;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Text> requirement;
        engine::Handle<engine::Text> roll;
        engine::Handle<engine::Text> outcome;
        engine::Handle<engine::Text> note;
        engine::Handle<engine::Text> modifier;
        engine::Handle<engine::Text> total;
        engine::Handle<engine::ScrollView> noteScroll;
        engine::Handle<engine::Button> continueButton;
        engine::Handle<engine::Button> coinButton;
        // In the order in which they appear.
        engine::Handle<engine::CanvasGroup> contextGroup;
        engine::Handle<engine::CanvasGroup> rollGroup;
        engine::Handle<engine::CanvasGroup> modifierGroup;
        engine::Handle<engine::CanvasGroup> totalGroup;
        engine::Handle<engine::CanvasGroup> outcomeGroup;
        engine::Handle<engine::CanvasGroup> actionsGroup;
    };

    static DiceCheckPanel& Build(engine::Node& parent);
    explicit DiceCheckPanel(View view) : _view(std::move(view)) {}

    static bool IsShowing();
    bool IsRevealing() const { return IsOpen() && _data.request && !_ready && !_done; }
    // From 0 to 5: nothing yet, context, roll, modifier, total, outcome.
    int RevealStage() const { return _revealStage; }

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    bool OnEscapePressed() override { return true; }

private:
    void BeginReveal();
    void FillLabels();
    engine::Routine Reveal();
    void ShowOutcome();
    void EnableActions();
    bool CanReroll() const;
    bool TakesInput() const;
    void Reroll();
    void Complete();

    View _view;
    OpenData _data;
    engine::RoutineHandle _reveal;
    int _revealStage = 0;
    bool _ready = false;
    bool _done = false;
    bool _sound = false;
    // Where the keyboard was before the check took it.
    engine::Handle<engine::Node> _previousFocus;
};

} // namespace dungeon
