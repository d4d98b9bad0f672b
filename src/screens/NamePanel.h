#pragma once

#include "engine/widgets/Text.h"
#include "ui/PanelBase.h"

namespace dungeon {

// A name tag that follows the pointer. Opened with the name.
class NamePanel : public PanelBase {
public:
    struct View {
        engine::Handle<engine::Text> itemNameText;
        // From the pointer, in screen pixels.
        engine::Vec2 offset{100, -150};
    };

    explicit NamePanel(View view) : _view(std::move(view)) {}
    static NamePanel& Build(engine::Node& parent);

    void OnOpen(const std::any& data) override;

    void Show(const std::string& name) { OnOpen(name); }
    void Hide() { OnClose(); }

protected:
    void OnCreate() override;
    void OnUpdate() override { FollowPointer(); }

private:
    void FollowPointer();

    View _view;
};

} // namespace dungeon
