/*
 * Runs the preparation screen: opens the shop, altar and storage, keeps the income figure current
 * and starts the reception. Income is recomputed on opening, on backpack changes and at intervals
 * from OnUpdate, which pauses while the board is being edited. StartReception hands over to the
 * narrative in story mode and otherwise to the current visitor's dialogue. A day without visitors
 * takes a separate way out, guarded by the last day it was used for.
 */
#include "board/PreparationPanel.h"

#include "board/BackpackBoard.h"
#include "board/Preparation.h"
#include "board/ShopPanel.h"
#include "core/ConfigDatabase.h"
#include "core/DailyIncomeCalculator.h"
#include "core/Events.h"
#include "core/Ids.h"
#include "core/SystemManager.h"
#include "core/VisitSystem.h"
#include "engine/Log.h"
#include "narrative/DialogueController.h"
#include "narrative/NarrativeSystem.h"
#include "screens/AbyssalAltarPanel.h"
#include "screens/TalkPanel.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr double IncomeRefreshSeconds = 0.2;

bool IsBoardBeingEdited() {
    const BackpackBoard* board = BackpackBoard::Instance();
    return board && board->IsEditing();
}

void LogVisitor(int id) {
    Log::Info("[PreparationPanel] 当前访客: {}", id);
}

} // namespace

void PreparationPanel::OnInit() {
    _view.startReceptionButton->clicked.Connect(this, &PreparationPanel::StartReception);
    _view.shopButton->clicked.Connect(this, &ShopPanel::OpenItemShop);
    _view.abyssButton->clicked.Connect(this, [] { UIManager::Instance()->Open<AbyssalAltarPanel>(); });
    _view.monsterBackpackButton->clicked.Connect(this, &ShopPanel::OpenMonsterStorage);
    // These two buttons are optional, and Build leaves both unset.
    if (_view.calculateIncomeButton)
        _view.calculateIncomeButton->clicked.Connect(this, &PreparationPanel::RefreshIncome);
    if (_view.specialPreviewButton)
        _view.specialPreviewButton->GetNode().SetActive(false);
    BackpackChanged::Register(this, &PreparationPanel::RefreshIncome);
    if (VisitSystem* visits = SystemManager::Instance().VisitSystem())
        visits->OnCurrentVisitorChanged.Connect(this, &LogVisitor);
}

void PreparationPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    if (const VisitSystem* visits = SystemManager::Instance().VisitSystem())
        LogVisitor(visits->CurrentVisitorId());
    RefreshIncome();
}

// Outside the preparation the start button is left alone, so the value set by
// SetReceptionAvailable stands. Income is refreshed at most five times a second, in real time.
void PreparationPanel::OnUpdate() {
    const bool editing = IsBoardBeingEdited();
    if (Preparation::IsOn())
        _view.startReceptionButton->interactable = !editing;
    if (editing || Time::Real() < _nextIncomeRefresh)
        return;
    _nextIncomeRefresh = Time::Real() + IncomeRefreshSeconds;
    RefreshIncome();
}

Node& PreparationPanel::CommandGroup() const {
    return *_view.startReceptionButton->GetNode().Parent();
}

void PreparationPanel::SetReceptionAvailable(bool available) {
    for (Button* button :
         {_view.startReceptionButton, _view.shopButton, _view.abyssButton, _view.monsterBackpackButton}) {
        button->interactable = available;
        button->GetNode().SetActive(available);
    }
    CommandGroup().SetActive(available);
}

// Uncovering does not bring the commands back once the preparation is over.
void PreparationPanel::SetRightCovered(bool covered) {
    CommandGroup().SetActive(!covered && !Preparation::IsOver());
}

// The saved alpha also marks the box as hidden. From alpha 1, a first true saves 1 and sets 0; a
// second true is ignored, as it would save the 0; false then restores 1.
void PreparationPanel::SetTouchDragToolsVisible(bool visible) {
    float& alpha = _view.incomeText->GetNode().Parent()->GetOrAdd<CanvasGroup>().alpha;
    if (visible && !_touchIncomeAlpha)
        _touchIncomeAlpha = std::exchange(alpha, 0.0f);
    else if (!visible && _touchIncomeAlpha)
        alpha = *std::exchange(_touchIncomeAlpha, std::nullopt);
}

// Until both the board and the configuration exist, the old text stays.
void PreparationPanel::RefreshIncome() {
    if (BackpackBoard::Instance() && ConfigDatabase::Instance())
        _view.incomeText->text = std::to_string(DailyIncomeCalculator::Compute().monsterBusinessIncome);
}

void PreparationPanel::StartReception() {
    // Checked again here because OnUpdate disables the button only during the story's preparation.
    if (IsBoardBeingEdited())
        return;
    if (!SystemManager::Instance().IsStoryMode())
        StartDataDrivenReception();
    else if (Preparation::IsOn())
        SystemManager::Instance().Narrative()->StartReception();
}

// Without a visit system this only logs. With one but no dialogue key, the day may still be ended.
void PreparationPanel::StartDataDrivenReception() {
    const VisitSystem* visits = SystemManager::Instance().VisitSystem();
    const std::string key = visits ? visits->GetCurrentDialogueKey() : "";
    if (key.empty()) {
        Log::Warning("[PreparationPanel] 当前没有访客，无法开始接待");
        if (visits)
            EndDayWithoutVisitors(*visits);
        return;
    }
    UIManager::Instance()->Close<ShopPanel>();
    if (TalkPanel* talk = UIManager::Instance()->Open<TalkPanel>())
        talk->Dialogue().StartDialogue(key);
}

// Only a visitor's departure leads to the settlement, so a day whose visitors are all dead would never end.
void PreparationPanel::EndDayWithoutVisitors(const VisitSystem& visits) {
    // The exchange is tested last, so the day is recorded only when the other conditions let it
    // through. On day 3 with 2 recorded, the first press gets 2 back and goes on; the next gets 3
    // and stops.
    const int day = visits.CurrentDay();
    // The button stays within reach during the fades, and a second settlement would pay the day twice.
    if (!visits.TodayVisitors().empty() || day > LastBusinessDay || std::exchange(_lastEmptyDay, day) == day)
        return;
    UIManager::Instance()->Close<ShopPanel>();
    if (TalkPanel* talk = UIManager::Instance()->Get<TalkPanel>())
        talk->Dialogue().EndDialogue();
}

} // namespace dungeon
