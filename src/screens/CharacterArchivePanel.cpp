/*
 * Shows one adventurer at a time. Refresh takes the header from the static configuration and the
 * attributes and logs from the current run, and clears the page when the configuration is missing.
 * SelectTab switches between the attributes and the logs and refills the log text each time. A top
 * bar refresh renews only the attributes; the logs are redrawn through RefreshRecords. A guide
 * bookmarks the tab and scroll position, turns the tabs step by step and returns to the bookmark
 * at the end.
 */
#include "screens/CharacterArchivePanel.h"

#include "core/ConfigDatabase.h"
#include "core/Events.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SevenDimensionDisplay.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/widgets/Canvas.h"
#include "narrative/NarrativeSystem.h"
#include "ui/RadarChart.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr int DwarvesId = 3;

void SetText(Text* label, std::string text) {
    if (label)
        label->text = std::move(text);
}

void SetShown(Node* node, bool shown) {
    if (node)
        node->SetActive(shown);
}

// Passes null on, and SetShown accepts null, so the two can be chained for a widget that the
// layout left out.
Node* NodeOf(const Component* widget) {
    return widget ? &widget->GetNode() : nullptr;
}

std::string LogText(const std::vector<std::string>& records, const char* whenEmpty) {
    return records.empty() ? whenEmpty : Join(records, "\n\n");
}

// The first tab has no log and falls to the default, which empties the label.
std::string RecordsOf(const AdventurerRuntimeData& adventurer, int tab) {
    switch (tab) {
    case CharacterArchivePanel::DialogueLog:
        return LogText(adventurer.historyDialogue, "尚无对话记录。");
    case CharacterArchivePanel::ValidInfo:
        return LogText(adventurer.validInfo, "尚未获得有效信息。");
    case CharacterArchivePanel::InvestigationLog:
        return LogText(adventurer.investigationArchive, "尚未调查。？？？");
    default:
        return {};
    }
}

// Empty without a real adventurer or with the narrative switched off. Otherwise the first line is
// the stance, and a second follows only once a focus has been revealed.
std::string SuccessionLine(int adventurerId) {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    if (adventurerId <= 0 || !narrative || !narrative->Enabled())
        return {};
    const SuccessionAssessment standing = narrative->AssessSuccession(adventurerId);
    const std::string line = standing.dead ? "已死亡 · 不可接任" : "接任倾向：" + standing.tendency;
    const std::string focus = narrative->RevealedSuccessionFocus(adventurerId);
    return focus.empty() ? line : line + "\n" + focus;
}

} // namespace

void CharacterArchivePanel::OnInit() {
    if (_view.closeButton)
        _view.closeButton->clicked.Connect(this, &CharacterArchivePanel::CloseSelf);
    for (int tab = 0; tab < TabCount; ++tab)
        if (_view.tabs[tab])
            _view.tabs[tab]->clicked.Connect(this, [this, tab] { SelectTab(tab); });
    // From here on a scroll view exists whenever the label does. FillRecords relies on this and
    // tests only the label.
    if (_view.Introduction && !_view.recordScroll)
        _view.recordScroll = Widgets::WrapInScrollView(*_view.Introduction, "ArchiveTextViewport");
    TopBarRefreshEvent::Register(this, &CharacterArchivePanel::OnTopBarRefresh);
}

// Looked up anew on each call, so no pointer is kept across a change of run. Null when there is no
// run or the run does not hold this adventurer.
const AdventurerRuntimeData* CharacterArchivePanel::Adventurer() const {
    const auto& run = RunStateManager::Instance().run;
    return run ? run->adventurers.Find(_currentActor) : nullptr;
}

// The event can arrive while the panel is closed or before anyone has been shown, which is what an
// actor of -1 means.
void CharacterArchivePanel::OnTopBarRefresh() {
    if (IsOpen() && _currentActor >= 0)
        UpdateStats();
}

void CharacterArchivePanel::Refresh(int adventurerId, SpritePtr portrait) {
    // Set before anything else, because SelectTab, ShowPortrait and UpdateStats all read it.
    _currentActor = adventurerId;
    const ConfigDatabase* tables = ConfigDatabase::Instance();
    const AdventurerConfig* config = tables ? tables->Adventurers.Find(adventurerId) : nullptr;
    if (!config) {
        // A negative id clears the page silently; an unknown id from 0 up is reported as well.
        if (adventurerId >= 0)
            Log::Warning("[CharacterArchivePanel] 找不到冒险者静态配置 id={}", adventurerId);
        ClearBaseInfo();
        ClearStats();
        return;
    }

    SetText(_view.name, adventurerId == DwarvesId ? "Clot·Lach·Artos" : config->name);
    SetText(_view.level, "等级：" + NameOf(config->baseLevel));
    SetText(_view.headerIntroduction, config->briefStory);
    // Keeps the tab that was open for the previous adventurer and fills it with the new one's
    // records.
    SelectTab(_currentTab);
    ShowPortrait(std::move(portrait));

    if (!Adventurer())
        Log::Warning("[CharacterArchivePanel] 找不到冒险者运行时数据 id={}", adventurerId);
    UpdateStats();
}

void CharacterArchivePanel::ShowPortrait(SpritePtr portrait) {
    if (!_view.iconImage)
        return;
    // The layout's own portraits win. If there are some but none for this actor, the passed sprite
    // is dropped and the placeholder appears.
    if (!_view.portraits.empty()) {
        const auto own = std::ranges::find(_view.portraits, _currentActor, &ArchivePortrait::actorId);
        portrait = own == _view.portraits.end() ? nullptr : own->portrait;
    }
    SetShown(_view.portraitPlaceholder, !portrait);
    Widgets::ShowSprite(*_view.iconImage, std::move(portrait));
}

void CharacterArchivePanel::ClearBaseInfo() {
    for (const Handle<Text>& label : {_view.name, _view.level, _view.headerIntroduction, _view.Introduction})
        SetText(label, {});
    if (_view.iconImage)
        Widgets::ShowSprite(*_view.iconImage, nullptr);
    // Without an adventurer the placeholder figure is hidden too, unlike in ShowPortrait, where it
    // stands in for a missing picture.
    SetShown(_view.portraitPlaceholder, false);
}

void CharacterArchivePanel::UpdateStats() {
    const AdventurerRuntimeData* adventurer = Adventurer();
    if (!adventurer) {
        ClearStats();
        return;
    }
    SetText(_view.succession, SuccessionLine(_currentActor));
    if (_view.radarChart)
        _view.radarChart->Refresh(adventurer);
    // One index serves both the dimension and its label, so the two arrays must keep the same
    // order. An attribute without a stored value shows 0.
    for (std::size_t index = 0; index < AllSevenDimensions.size(); ++index) {
        const SevenDimension stat = AllSevenDimensions[index];
        const int value = adventurer->currentSevenStats.ValueOr(stat, 0);
        SetText(_view.statTexts.at(index), fmt::format("{} {}", SevenDimensionDisplay::GetName(stat), value));
    }
}

void CharacterArchivePanel::ClearStats() {
    SetText(_view.succession, {});
    if (_view.radarChart)
        _view.radarChart->Refresh(SevenStats());
    for (const Handle<Text>& label : _view.statTexts)
        SetText(label, "0");
}

void CharacterArchivePanel::SelectTab(int tab) {
    // Out-of-range tabs go to the nearest end: -1 opens BasicInfo, 9 opens InvestigationLog.
    _currentTab = std::clamp<int>(tab, BasicInfo, InvestigationLog);
    const bool isBasic = _currentTab == BasicInfo;
    SetShown(_view.statsRoot, isBasic);
    SetShown(NodeOf(_view.succession), isBasic);
    if (_view.recordScroll)
        _view.recordScroll->GetNode().rect = isBasic ? _view.basicRecordArea : _view.otherRecordArea;
    // Normal and selected get the same tint, so a tab that merely holds the selection does not
    // look like the open one.
    for (int index = 0; index < TabCount; ++index)
        if (Button* button = _view.tabs[index])
            button->colors.normal = button->colors.selected = Color::Grey(index == _currentTab ? 1 : 0.65f);
    FillRecords();
}

void CharacterArchivePanel::FillRecords() {
    constexpr float Margin = 12;
    if (const AdventurerRuntimeData* adventurer = Adventurer(); adventurer && _view.Introduction) {
        _view.Introduction->text = RecordsOf(*adventurer, _currentTab);
        Widgets::FitScrollText(*_view.recordScroll, *_view.Introduction, Margin);
    }
}

// The place is read before the text is refilled and set again afterwards, so new records do not
// move the reader.
void CharacterArchivePanel::RefreshRecords() {
    if (IsOpen())
        ReturnTo(CurrentPlace());
}

CharacterArchivePanel::Bookmark CharacterArchivePanel::CurrentPlace() const {
    return {_currentTab, _view.recordScroll ? _view.recordScroll->VerticalPosition() : 1};
}

void CharacterArchivePanel::ReturnTo(Bookmark bookmark) {
    // The tab comes first: it changes the text and size of the scroll view, and the position has
    // to apply to the new content.
    SelectTab(bookmark.tab);
    if (_view.recordScroll)
        _view.recordScroll->SetVerticalPosition(bookmark.scrollPosition);
}

void CharacterArchivePanel::BeginGuide() {
    // A second call during a guide keeps the first bookmark. Otherwise EndGuide would return to a
    // tab that the guide itself had opened.
    if (_beforeGuide)
        return;
    _beforeGuide = CurrentPlace();
    _guideStep = -1;
}

// The first tab takes two steps, the attributes and then the succession; each log takes one.
Node* CharacterArchivePanel::GuideTarget(int step) {
    // Acts only when the step changes, so asking again for the same step does not refill the tab.
    if (std::exchange(_guideStep, step) != step) {
        // Steps 0 and 1 open tab 0, step 2 opens tab 1, and step 4 opens tab 3.
        SelectTab(std::max(step, 1) - 1);
        // Brings the canvases up to date within this call, before the caller works with the
        // returned node.
        Canvas::UpdateAll();
    }
    if (step == 1 && _view.succession)
        return NodeOf(_view.succession);
    if (step <= 1)
        return _view.statsRoot ? _view.statsRoot.Get() : NodeOf(_view.radarChart);
    return _view.recordScroll ? &_view.recordScroll->Viewport() : &GetNode();
}

void CharacterArchivePanel::EndGuide() {
    // Taking the bookmark out also ends the guide, so a call without a running guide changes
    // nothing.
    if (const std::optional<Bookmark> before = std::exchange(_beforeGuide, std::nullopt))
        ReturnTo(*before);
}

} // namespace dungeon
