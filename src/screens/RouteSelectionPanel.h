#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"
#include "narrative/RouteState.h"
#include "ui/DismissiblePanel.h"

#include <functional>

namespace dungeon {

class ItemView;
class PlacedItem;

// Where the player picks the monster that an adventurer is sent to. It borrows the board for as long as it is open.
class RouteSelectionPanel : public DismissiblePanel {
public:
    using RouteState = dungeon::RouteState;

    struct OpenData {
        // Shared with the story's save, so that a restart comes back to the same monster.
        std::shared_ptr<RouteState> state;
        std::function<void(PlacedItem&)> confirmed;
        std::function<void()> cancelled;
    };

    struct View {
        engine::Handle<engine::Node> boardHost;
        engine::Handle<engine::Button> returnButton;
        engine::Handle<engine::Text> instruction;
    };

    explicit RouteSelectionPanel(View view) : _view(std::move(view)) {}
    static RouteSelectionPanel& Build(engine::Node& parent);

    static RouteSelectionPanel* Active();
    static bool IsShowing();

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

    RouteState* State() const { return _data.state.get(); }
    void SelectAt(const ItemView* view, const engine::Pointer& pointer);
    void ConfirmSelection();

private:
    // The board's display node, and where it goes back to.
    struct Loan {
        engine::Handle<engine::Node> visual;
        engine::Handle<engine::Node> parent;
        int sibling = 0;
        engine::Placement placement;
    };

    void BorrowBoard();
    void ReturnBoard();
    void RefreshInstruction();
    PlacedItem* SelectedMonster() const;
    void ShowDetails(const PlacedItem& monster);
    engine::Routine RestoreDetails();

    View _view;
    OpenData _data;
    Loan _loan;
    bool _completed = false;
};

} // namespace dungeon
