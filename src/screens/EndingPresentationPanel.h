#pragma once

#include "core/Ids.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/HiddenVisuals.h"
#include "ui/PanelBase.h"

#include <array>
#include <optional>

namespace dungeon {

class NarrativeSystem;

// The one screen of a run's ending. It draws a face for each of the story's ending stages: the candidates, the
// confirmation of one, the successor's picture, and the completion. It keeps no state of the ending itself: every
// button goes to the narrative system, which saves and refreshes it.
class EndingPresentationPanel : public PanelBase {
public:
    static constexpr int ExpressionCount = 3;

    struct Candidate {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Image> portrait, focus;
        engine::Handle<engine::Text> name, tendency;
    };

    // One way of persuading, by one of the player's attributes.
    struct Expression {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> text, mark;
    };

    struct ConfirmationLayout {
        engine::Vec2 frameSize, backingSize;
        engine::Vec2 titlePosition, titleSize;
        engine::Vec2 infoPosition, infoSize;
        engine::Vec2 confirmPosition, cancelPosition;
    };

    struct View {
        engine::Handle<engine::Node> selectionRoot, confirmRoot, cgRoot, completeRoot;
        engine::Handle<engine::Image> dim, black;
        std::array<Candidate, AdventurerCount> candidates;
        engine::Material deadMaterial = engine::Material::Grey;
        engine::Handle<engine::Button> confirm, cancel, stay, returnTitle, settings;
        engine::Handle<engine::Text> confirmText, requestTitle, endingText, continueHint;
        engine::Handle<engine::Image> cgImage, completionImage;
        engine::Handle<engine::Node> expressionRoot;
        std::array<Expression, ExpressionCount> expressions;
        engine::Handle<engine::Node> confirmFrame, confirmBacking;
        ConfirmationLayout expandedLayout, compactLayout; // with and without the ways of persuading
    };

    static EndingPresentationPanel& Build(engine::Node& parent);
    static bool IsShowing();

    explicit EndingPresentationPanel(View view) : _view(std::move(view)) {}

    // Throws when there is no narrative system.
    static NarrativeSystem& Campaign();
    bool IsSelectingForGuide() const;

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnRefresh(const std::any& data) override;
    void OnClose() override;
    void OnDestroy() override;
    bool OnEscapePressed() override;

protected:
    void OnUpdate() override;

private:
    static constexpr int None = -1;

    void Render();
    void HideBusinessVisuals();
    void LoadInto(engine::Image& image, const std::string& address);
    bool IsOnTop() const;
    static bool InStage(std::string_view stage);

    // EndingSelection.cpp
    void ConnectCandidate(int index);
    void ConnectExpression(int index);
    void RenderCandidates();
    void LinkCandidates();
    int NextLivingCandidate(int from, int direction) const;
    void PollSelectionKeys();
    void AnimateHighlight();
    void RefreshConfirmation();
    void FocusConfirmation();
    void ApplyConfirmationLayout(bool expanded);
    void RefreshExpressionVisuals();

    // EndingPicture.cpp
    engine::Routine PlayPicture();
    engine::Routine FinishPicture();
    engine::Routine Fade(float from, float to, float seconds);
    void SetBlack(float alpha);
    void SetHint(const std::string& text);
    void ShowCompletion();

    View _view;
    HiddenVisuals _hiddenBusiness;
    std::string _renderedStage;
    int _generation = 0; // loads of an earlier one are dropped
    std::optional<bool> _expandedApplied;

    int _hover = None;
    int _focus = None;
    int _expressionHover = None;
    int _expressionFocus = None;
    bool _keyboardFocus = false;
    engine::Vec2 _lastPointerPosition;

    bool _cgReady = false; // the picture waits for its tap
    bool _transitioning = false;
};

} // namespace dungeon
