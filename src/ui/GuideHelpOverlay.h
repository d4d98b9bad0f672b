#pragma once

#include "engine/widgets/Pointer.h"
#include "ui/GuideCatalog.h"

#include <array>
#include <string>

namespace engine {
class Button;
class CanvasGroup;
class Image;
class ScrollView;
class Text;
} // namespace engine

namespace dungeon {

class GuideTopicAnchor;

// Explains the game screen by screen. The first time a screen with an anchor is on top, its tutorial runs step by step
// under a spotlight; the anchor's help button opens the topic's card at any time.
class GuideHelpOverlay : public engine::Component, public engine::ClickHandler {
public:
    using Entry = GuideCatalog::Entry;
    using SharedCopy = GuideCatalog::SharedCopy;

    static constexpr const char* TemplatePath = "Panel/GuideHelpOverlay";

    struct View {
        engine::Handle<engine::Node> root;
        // Holds the dimmers, the outlines, the advance button and the tutorial's card.
        engine::Handle<engine::Node> tutorial;
        engine::Handle<engine::Node> tutorialCopy;
        engine::Handle<engine::Node> helpCard;
        engine::Handle<engine::Image> helpDim;
        std::array<engine::Handle<engine::Image>, 4> dimmers;  // left, right, below, above
        std::array<engine::Handle<engine::Image>, 4> outlines; // bottom, top, left, right
        engine::Handle<engine::Button> advance, skip, close, detailsButton, replay;
        engine::Handle<engine::Text> tutorialTitle, tutorialText, stepText;
        engine::Handle<engine::Text> helpTitle, mainText, detailText, detailsLabel;
        engine::Handle<engine::ScrollView> detailsScroll, tutorialScroll;
        engine::Handle<engine::CanvasGroup> tutorialGroup, helpGroup; // of the two cards
    };

    // A root of its own.
    static GuideHelpOverlay& Build();
    explicit GuideHelpOverlay(View view);

    static bool IsShowing();
    // Also through the frame after it closed.
    static bool BlocksInput();
    static bool IsTutorial();
    static std::string ActiveTopic();
    static bool HandleEscape();

    static std::string SeenKey(const std::string& topic);
    static bool HasSeen(const std::string& topic);
    static const Entry* Find(const std::string& topic) { return GuideCatalog::Find(topic); }

    static void Register(GuideTopicAnchor& anchor);
    static void Unregister(GuideTopicAnchor& anchor);
    static void ShowHelp(GuideTopicAnchor& anchor);

    void OnClick(const engine::Pointer& pointer) override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static GuideHelpOverlay* Ensure();

    void Open(GuideTopicAnchor& anchor, bool help);
    void Close(bool markSeen);
    void Advance();
    void Replay();
    void Scan();
    void Render();
    void ShowStep();

    // In GuideHelpPlacement.cpp.
    void LayOutHelpCard();
    void PlaceSpotlight();
    engine::Rect SpotlightHole() const;
    void PlaceTutorialCard(const engine::Rect& hole);
    float LayOutTutorialCard(float width, float heightLimit);

    View _view;
    engine::Handle<GuideTopicAnchor> _source;
    const Entry* _entry = nullptr; // none while nothing is shown
    engine::Handle<engine::Node> _oldFocus;
    bool _helpMode = false;
    bool _expanded = false;
    int _step = 0;
    double _opened = 0;
    double _nextScan = 0;
};

} // namespace dungeon
