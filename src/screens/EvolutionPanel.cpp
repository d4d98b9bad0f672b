/*
 * Lets the player choose a direction for one monster and pay a residue to evolve it. Opening looks
 * the monster up by uid, and choosing or confirming looks it up again through EligibleMonster
 * instead of keeping a pointer. The choice under way is saved with the run, so reopening for the
 * same monster can bring it back, while closing clears it. Confirm takes the payment, changes the
 * monster and then closes, and that closing is also what saves the result.
 */
#include "screens/EvolutionPanel.h"

#include "audio/AudioManager.h"
#include "board/BackpackBoard.h"
#include "board/ItemView.h"
#include "board/Preparation.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/InventoryModel.h"
#include "core/RunState.h"
#include "core/RunStateManager.h"
#include "core/SevenDimensionDisplay.h"
#include "core/SystemManager.h"
#include "narrative/NarrativeSystem.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <fmt/core.h>

namespace dungeon {

using namespace engine;

namespace {

// Stands in when there is no narrative system to ask.
constexpr int DefaultDelta = 5;
constexpr Color ChosenTint{1, 0.84f, 0.49f};

// One amount serves both halves: with the default, the text takes 5 from one attribute and adds 5
// to the other. The direction must be a valid index, since at() throws otherwise.
std::string ShiftOf(int direction) {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    return fmt::format("{0} −{2}，{1} ＋{2}", SevenDimensionDisplay::GetName(EvolutionPanel::Down.at(direction)),
                       SevenDimensionDisplay::GetName(EvolutionPanel::Up.at(direction)),
                       narrative ? narrative->EvolutionDelta() : DefaultDelta);
}

// A direction of -1 means nothing is chosen yet: the uid is saved with an empty kind.
void SavePending(const std::string& uid, int direction) {
    RunState& run = RunStateManager::Instance().Run();
    run.pendingEvolutionUid = uid;
    run.pendingEvolutionKind = direction < 0 ? "" : EvolutionPanel::Names.at(direction);
    Preparation::Save();
}

} // namespace

bool EvolutionPanel::IsShowing() {
    return UIManager::Showing<EvolutionPanel>() != nullptr;
}

// Gives -1 for a name not in the list; Effect then returns no text and MonsterName leaves the name
// unchanged.
int EvolutionPanel::Index(std::string_view direction) {
    const auto found = std::ranges::find(Names, direction);
    return found == Names.end() ? -1 : static_cast<int>(found - Names.begin());
}

std::string EvolutionPanel::Effect(std::string_view direction) {
    const int index = Index(direction);
    return index < 0 ? "" : "冒险者生还后：" + ShiftOf(index);
}

std::string EvolutionPanel::MonsterName(const std::string& name, std::string_view direction) {
    return Index(direction) < 0 ? name : fmt::format("{}的{}", direction, name);
}

void EvolutionPanel::OnInit() {
    for (int index = 0; index < DirectionCount; ++index)
        _view.directions.at(index).button->clicked.Connect(this, [this, index] { Choose(index); });
    _view.back->clicked.Connect(this, &EvolutionPanel::CloseSelf);
    _view.confirm->clicked.Connect(this, &EvolutionPanel::Confirm);
    // The number of residues held can change while the screen is open, and the confirm button
    // depends on it.
    BackpackChanged::Register(this, &EvolutionPanel::RefreshSelection);
}

void EvolutionPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    const auto* uid = std::any_cast<std::string>(&data);
    _uid = uid ? *uid : "";
    // Has to be reset before the lookup, because EligibleMonster finds nothing once a choice was
    // submitted.
    _submitted = false;
    const PlacedItem* monster = EligibleMonster();
    if (!monster) {
        CloseSelf();
        return;
    }
    const RunState& run = RunStateManager::Instance().Run();
    // A pending choice made for another monster is not taken over.
    _selected = run.pendingEvolutionUid == _uid ? Index(run.pendingEvolutionKind) : -1;
    ShowMonster(*monster);
    RefreshSelection();
    SavePending(_uid, _selected);
}

void EvolutionPanel::OnClose() {
    // Reset before saving, so that the kind is cleared together with the uid.
    _selected = -1;
    PanelBase::OnClose();
    SavePending({}, _selected);
}

PlacedItem* EvolutionPanel::EligibleMonster() const {
    const BackpackBoard* board = BackpackBoard::Instance();
    // The board is tested first, and the lookup runs only if the panel is open, nothing is
    // submitted and preparation is on.
    PlacedItem* monster = board && IsOpen() && !_submitted && Preparation::IsOn() ? board->FindMonster(_uid) : nullptr;
    return monster && monster->CanEvolve() ? monster : nullptr;
}

void EvolutionPanel::ShowMonster(const PlacedItem& monster) {
    Widgets::ShowSprite(*_view.monsterIcon, monster.Def->GetIcon(false));
    if (_view.monsterName)
        _view.monsterName->text = monster.Def->DisplayName;
    _view.title->text = "你希望这只魔物更加……";
    for (int index = 0; index < DirectionCount; ++index)
        Widgets::CaptionOf(*_view.directions.at(index).button).text =
            fmt::format("{}\n<size=24>{}</size>", Names.at(index), ShiftOf(index));
}

void EvolutionPanel::RefreshSelection() {
    if (!IsOpen())
        return;
    const InventoryModel* backpack = InventoryModel::Instance();
    const int held = backpack ? backpack->CountId(ItemIds::Residue) : 0;
    _view.cost->text = fmt::format("消耗：深渊残质 ×1　持有：{}", held);
    _view.description->text = _selected < 0
                                  ? "选择一种进化方向"
                                  : fmt::format("已选：{}　{}", Names.at(_selected), Effect(Names.at(_selected)));

    const bool eligible = EligibleMonster() != nullptr;
    _view.confirm->interactable = eligible && _selected >= 0 && held > 0;
    for (int index = 0; index < DirectionCount; ++index)
        RefreshDirection(index, eligible);
}

void EvolutionPanel::RefreshDirection(int index, bool interactable) {
    // Mark, checkmark and outline may be absent, so each is tested before use.
    const auto& [button, mark, checkmark] = _view.directions.at(index);
    const bool chosen = index == _selected;
    button->interactable = interactable;
    button->colors.normal = button->colors.selected = chosen ? ChosenTint : Color::White();
    if (mark)
        mark->text = chosen ? "●" : "○";
    if (checkmark)
        checkmark->SetEnabled(chosen);
    if (auto* outline = button->GetNode().Get<Outline>())
        outline->SetEnabled(chosen);
}

void EvolutionPanel::Choose(int index) {
    if (index < 0 || index >= DirectionCount || !EligibleMonster())
        return;
    _selected = index;
    RefreshSelection();
    SavePending(_uid, _selected);
}

void EvolutionPanel::Confirm() {
    PlacedItem* monster = EligibleMonster();
    if (!monster || _selected < 0)
        return;
    // Payment comes before any change to the monster, so a failed one leaves it as it was.
    if (!InventoryModel::Instance()->ConsumeId(ItemIds::Residue)) {
        RefreshSelection();
        ToastManager::ShowFeedback("背包里没有深渊残质。");
        return;
    }
    // From here EligibleMonster returns null, so a second click cannot pay or evolve again.
    _submitted = true;
    _view.confirm->interactable = false;
    AudioManager::Play("evolve");
    monster->Evolved = true;
    // Kind and flag are set before the view is rebuilt and before closing, which saves them and
    // puts _selected back to -1.
    monster->EvolutionKind = Names.at(_selected);
    monster->View->Rebuild();
    CloseSelf(); // which saves
    ToastManager::ShowFeedback("魔物进化成功");
}

} // namespace dungeon
