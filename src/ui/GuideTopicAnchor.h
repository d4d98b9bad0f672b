#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <variant>
#include <vector>

namespace engine {
class Button;
}

namespace dungeon {

class PanelBase;

// Ties a part of a screen to a topic of the guide: its help button, and what the tutorial's steps point at.
class GuideTopicAnchor : public engine::Component {
public:
    // A node, or the name of one. A name is looked up when its step shows, on the anchor's own screen first, so it may
    // stand for a part of another screen or for one that is built later.
    using Highlight = std::variant<engine::Handle<engine::Node>, std::string>;
    using Highlights = std::vector<Highlight>;

    std::string topic;
    engine::Handle<engine::Button> help;
    Highlights highlights;
    // May start its tutorial by itself.
    bool automatic = true;

    // For layouts: puts an anchor on the node, with a help button as the node's child. By default the button stands
    // at the left of a window's title row.
    static GuideTopicAnchor& AddTo(engine::Node& node, std::string topic, Highlights highlights = {});
    static GuideTopicAnchor& AddTo(engine::Node& node, std::string topic, Highlights highlights,
                                   const engine::Placement& helpButton);

    explicit GuideTopicAnchor(std::string topic, engine::Button* help = nullptr, Highlights highlights = {});

    // The screen that the anchor lies on.
    PanelBase* Owner() const;
    // Some screens change their topic with their view.
    std::string Topic() const;
    bool Allowed() const;
    bool IsVisible() const;
    bool CanAutoShow() const;
    engine::Node* TutorialTarget(int step) const;
    void BeginTutorial();
    void EndTutorial();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { RefreshHelpButton(); }
    void OnDisable() override;

private:
    void RefreshHelpButton();
    bool FitsContext() const;
    engine::Node* FindNearest(const std::string& name) const;

    mutable engine::Handle<PanelBase> _owner;
};

} // namespace dungeon
