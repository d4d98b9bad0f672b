#pragma once

#include "core/Enums.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/DismissiblePanel.h"

#include <array>
#include <string_view>

namespace dungeon {

class PlacedItem;

// Evolves one board monster in one of seven directions, for one residue. The choice in progress lives in the run, so a
// restart comes back to it. Opened with the monster's uid.
class EvolutionPanel : public DismissiblePanel {
public:
    static constexpr int DirectionCount = 7;
    static constexpr std::array<std::string_view, DirectionCount> Names{"激进", "慎重", "狂妄", "保守",
                                                                        "胆小", "混乱", "邪异"};
    // What falls and what rises in an adventurer who survives a monster of each direction.
    static constexpr std::array<SevenDimension, DirectionCount> Down{
        SevenDimension::Reason,      SevenDimension::Courage, SevenDimension::Piety,    SevenDimension::Tolerance,
        SevenDimension::Benevolence, SevenDimension::Resolve, SevenDimension::Diligence};
    static constexpr std::array<SevenDimension, DirectionCount> Up{
        SevenDimension::Courage,   SevenDimension::Tolerance, SevenDimension::Resolve,    SevenDimension::Reason,
        SevenDimension::Diligence, SevenDimension::Piety,     SevenDimension::Benevolence};

    struct DirectionView {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Text> mark;       // optional
        engine::Handle<engine::Image> checkmark; // optional
    };

    struct View {
        engine::Handle<engine::Image> monsterIcon;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Text> description;
        engine::Handle<engine::Text> cost;
        engine::Handle<engine::Text> monsterName; // optional
        std::array<DirectionView, DirectionCount> directions;
        engine::Handle<engine::Button> back;
        engine::Handle<engine::Button> confirm;
    };

    explicit EvolutionPanel(View view) : _view(std::move(view)) {}
    static EvolutionPanel& Build(engine::Node& parent);

    static bool IsShowing();
    // -1 for a name that is no direction.
    static int Index(std::string_view direction);
    static std::string Effect(std::string_view direction);
    static std::string MonsterName(const std::string& name, std::string_view direction);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnRefresh(const std::any&) override { RefreshSelection(); }
    void OnClose() override;

    void Choose(int index);
    void Confirm();

private:
    // None when the monster is gone or cannot evolve now.
    PlacedItem* EligibleMonster() const;
    void ShowMonster(const PlacedItem& monster);
    void RefreshSelection();
    void RefreshDirection(int index, bool interactable);

    View _view;
    std::string _uid;
    int _selected = -1;
    bool _submitted = false;
};

} // namespace dungeon
