/*
 * Builds the widget tree of the adventurer dossier and hands it to CharacterArchivePanel as a
 * View. The header and the row of tabs sit at fixed distances from the window's top, and the page
 * below them holds both the attributes and the log text. The panel fills in the texts later and
 * decides what each tab shows; here only the places are set. A small marker component then follows
 * the open tab by asking the finished panel, which is why it is added last.
 */
#include "core/Ids.h"
#include "engine/storage/Resources.h"
#include "screens/CharacterArchivePanel.h"
#include "ui/GuideTopicAnchor.h"
#include "ui/RadarChart.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;
using namespace Widgets;

namespace {

// From the window's top.
constexpr float TabsTop = 352;
// The page begins 4 below the tabs' lower edge, so moving TabsTop moves both.
constexpr float PageTop = TabsTop + Theme::TouchSize + 4;

// Marks the open tab beyond its tint, which a pointer resting on another tab would outshine.
class TabMarker : public Component {
public:
    TabMarker(CharacterArchivePanel& archive, std::array<Handle<Button>, CharacterArchivePanel::TabCount> tabs)
        : _archive(archive), _tabs(std::move(tabs)) {}

protected:
    // Copies the open tab's rectangle on every late update, so SelectTab need not know about the
    // marker. The index is in range because SelectTab clamps it.
    void OnLateUpdate() override { GetNode().rect = _tabs.at(_archive->CurrentTab())->GetNode().rect; }

private:
    Handle<CharacterArchivePanel> _archive;
    std::array<Handle<Button>, CharacterArchivePanel::TabCount> _tabs;
};

void AddHeader(Node& window, CharacterArchivePanel::View& view) {
    Node& frame = AddSurface(window, "PortraitFrame", Placement::Anchored(Anchor::TopLeft, {32, -106}, {124, 124}),
                             Surface::Inset)
                      .GetNode();
    view.iconImage = AddPicture(frame, "Portrait", Placement::Stretch(Insets::All(6)));
    view.portraitPlaceholder =
        AddPicture(frame, "Placeholder", Placement::Stretch(Insets::All(20)), "Art/Icons/Player").GetNode();
    // Actor ids are counted from 1 in the order of ActorCodes, so that order has to match the
    // adventurer ids. Once this list has entries, ShowPortrait ignores the sprite passed to
    // Refresh.
    int id = 0;
    for (std::string_view code : ActorCodes)
        view.portraits.push_back({++id, Resources::LoadSprite("Art/Archive/" + std::string(code))});

    view.name = AddLabel(window, "Name", Placement::Anchored(Anchor::TopLeft, {176, -114}, {432, 56}), {},
                         {.size = 40, .color = Theme::BrightGold, .alignment = Anchor::Left, .bold = true});
    view.level = AddLabel(window, "Level", Placement::Anchored(Anchor::TopLeft, {176, -176}, {432, 44}), {},
                          {.alignment = Anchor::Left});
    // The strip covers 236 to 348 from the top and so ends just above the tabs at 352.
    view.headerIntroduction = AddScrollText(window, "Introduction", Placement::TopStrip(112, 236, Theme::Padding),
                                            {.color = Theme::Muted, .alignment = Anchor::TopLeft})
                                  .label;
    view.headerIntroduction->GetNode().Add<HeightFitter>();
}

// Names and captions follow the order of the Tab enum, because OnInit uses the array index as the
// tab to select.
void AddTabs(Node& window, CharacterArchivePanel::View& view) {
    constexpr std::array Names{"BasicInfo", "DialogueLog", "ValidInfo", "InvestigationLog"};
    constexpr std::array Captions{"基本信息", "对话记录", "有效信息", "调查记录"};
    constexpr float Width = 148;
    for (std::size_t tab = 0; tab < Names.size(); ++tab) {
        // The tabs start at x = 24, 172, 320 and 468, each touching the next.
        const Vec2 position{24 + Width * static_cast<float>(tab), -TabsTop};
        view.tabs[tab] =
            AddButton(window, Names[tab], Placement::Anchored(Anchor::TopLeft, position, {Width, Theme::TouchSize}),
                      Captions[tab]);
        CaptionOf(*view.tabs[tab]).fontSize = Theme::BodySize;
    }
}

void AddStats(Node& page, CharacterArchivePanel::View& view) {
    constexpr float Radius = 132;
    view.statsRoot = page.AddChild("Stats", Placement::TopStrip(376, 10, 12));
    RadarChart& chart =
        view.statsRoot->AddChild("Radar", Placement::At({0, 8}, {2 * Radius, 2 * Radius})).Add<RadarChart>();
    chart.radius = Radius;
    chart.gridColor = Theme::Muted.WithAlpha(0.35f);
    chart.fillColor = Theme::BrightGold.WithAlpha(0.35f);
    chart.lineColor = Theme::BrightGold;
    view.radarChart = chart;
    for (int axis = 0; axis < RadarChart::AxisCount; ++axis) {
        // Pushes each label past the tip of its axis: a direction of (1, 0) gives x = 204, one of
        // (0, 1) gives y = 162. The sideways gap is larger because a label is 140 wide but only 40
        // high. Label and axis share an index, and UpdateStats writes the labels in the order of
        // AllSevenDimensions.
        const Vec2 position = RadarChart::AxisDirection(axis) * Vec2{Radius + 72, Radius + 30};
        view.statTexts.at(axis) = AddLabel(chart.GetNode(), "Stat", Placement::At(position, {140, 40}));
    }
    // A child of the page and not of statsRoot, so SelectTab has to show and hide it separately.
    view.succession =
        AddLabel(page, "Succession", Placement::BottomStrip(80, 12, 12), {}, {.color = Theme::BrightGold});
}

} // namespace

CharacterArchivePanel& CharacterArchivePanel::Build(Node& parent) {
    Node& window = AddWindow(parent, "CharacterArchivePanel", Placement::Stretch(), "冒险者档案").node;
    View view{.closeButton = AddCloseButton(window)};
    AddHeader(window, view);
    AddTabs(window, view);

    Node& page = AddSurface(window, "Page", Placement::Stretch({24, 24, PageTop, 24}), Surface::Inset).GetNode();
    AddStats(page, view);
    // The first tab has no log.
    view.basicRecordArea = Placement::BottomStrip(0);
    view.otherRecordArea = Placement::Stretch(Insets::Symmetric(24, 20));
    // Only the bare label is made here. With recordScroll left empty, OnInit wraps the label in a
    // scroll view, which SelectTab then moves between the two areas.
    view.Introduction = AddLabel(page, "Records", view.basicRecordArea);

    GuideTopicAnchor::AddTo(window, "archive");
    // The view is passed as a copy, since its tabs are needed again for the marker.
    CharacterArchivePanel& archive = window.Add<CharacterArchivePanel>(view);
    Image& marker = AddSurface(window, "TabMarker", {}, Surface::Highlight);
    // The marker lies exactly on the open tab and must let the pointer through to it.
    marker.catchesPointer = false;
    marker.GetNode().Add<TabMarker>(archive, view.tabs);
    return archive;
}

} // namespace dungeon
