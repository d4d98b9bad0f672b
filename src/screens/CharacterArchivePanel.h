#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "ui/DismissiblePanel.h"

#include <array>
#include <optional>
#include <vector>

namespace dungeon {

class RadarChart;
struct AdventurerRuntimeData;

// The dossier of one adventurer, inside the talk screen: the seven attributes and the stance on succession, and the
// logs of what was said, learnt and seen through the lens.
class CharacterArchivePanel : public DismissiblePanel {
public:
    enum Tab { BasicInfo, DialogueLog, ValidInfo, InvestigationLog, TabCount };

    struct ArchivePortrait {
        int actorId = 0;
        engine::SpritePtr portrait;
    };

    // The screen does without any widget that its layout leaves out.
    struct View {
        engine::Handle<engine::Button> closeButton;
        std::array<engine::Handle<engine::Button>, TabCount> tabs;
        engine::Handle<RadarChart> radarChart;
        // The text of the three logs.
        engine::Handle<engine::Text> Introduction;
        engine::Handle<engine::Text> name;
        engine::Handle<engine::Text> succession;
        engine::Handle<engine::Text> level;
        engine::Handle<engine::Text> headerIntroduction;
        engine::Handle<engine::Image> iconImage;
        std::vector<ArchivePortrait> portraits;
        engine::Handle<engine::Node> portraitPlaceholder;
        // In SevenDimension order.
        std::array<engine::Handle<engine::Text>, 7> statTexts;
        engine::Handle<engine::Node> statsRoot;
        // Built around the logs' label when there is none.
        engine::Handle<engine::ScrollView> recordScroll;
        // Where the logs lie on the first tab, and on the others.
        engine::Placement basicRecordArea;
        engine::Placement otherRecordArea;
    };

    static CharacterArchivePanel& Build(engine::Node& parent);
    explicit CharacterArchivePanel(View view) : _view(std::move(view)) {}

    int CurrentActor() const { return _currentActor; }
    int CurrentTab() const { return _currentTab; }

    // The portrait is used only when the screen has none of its own.
    void Refresh(int adventurerId, engine::SpritePtr portrait = nullptr);
    void SelectTab(int tab);
    // Redraws the open tab where it is scrolled to.
    void RefreshRecords();

    // A tutorial turns the tabs as it goes, and leaves the screen as it found it.
    void BeginGuide();
    engine::Node* GuideTarget(int step);
    void EndGuide();

    void OnInit() override;

private:
    struct Bookmark {
        int tab;
        float scrollPosition;
    };

    const AdventurerRuntimeData* Adventurer() const;
    void OnTopBarRefresh();
    void ClearBaseInfo();
    void ShowPortrait(engine::SpritePtr portrait);
    void UpdateStats();
    void ClearStats();
    void FillRecords();
    Bookmark CurrentPlace() const;
    void ReturnTo(Bookmark bookmark);

    View _view;
    int _currentActor = -1;
    int _currentTab = BasicInfo;
    std::optional<Bookmark> _beforeGuide;
    int _guideStep = -1;
};

} // namespace dungeon
