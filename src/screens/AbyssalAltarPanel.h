#pragma once

#include "engine/widgets/Control.h"
#include "ui/DismissiblePanel.h"

namespace dungeon {

// The altar's menu: buy new monsters, or give old ones back to the abyss.
class AbyssalAltarPanel : public DismissiblePanel {
public:
    struct View {
        engine::Handle<engine::Button> newMonsterButton;
        // Leads to the decompose screen.
        engine::Handle<engine::Button> returnButton;
        engine::Handle<engine::Button> closeButton; // optional
    };

    explicit AbyssalAltarPanel(View view) : _view(std::move(view)) {}
    static AbyssalAltarPanel& Build(engine::Node& parent);

    void OnInit() override;
    void OnOpen(const std::any& data) override;

private:
    View _view;
};

} // namespace dungeon
