/*
 * Shows the day's income and notes and, on the button, settles them once and moves the game on.
 * OnOpen unpacks the settlement, and SetData both stores it and writes the labels, so the total
 * that Complete pays is the one on screen. In story mode the narrative system takes over after the
 * panel closes; otherwise the cash is added here, the commissions are cleared and the next day is
 * triggered.
 */
#include "screens/DailySettlementPanel.h"

#include "core/DailyCommissionSystem.h"
#include "core/EconomySystem.h"
#include "core/Events.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "narrative/NarrativeSystem.h"
#include "ui/ScreenFader.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr float DawnSeconds = 2;

} // namespace

void DailySettlementPanel::OnInit() {
    _view.btn_Close->clicked.Connect(this, &DailySettlementPanel::Complete);
}

void DailySettlementPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    // Without this reset the button would do nothing when the panel is opened for a second day.
    _closedNotified = false;
    ToastManager::Clear();
    const auto* settlement = std::any_cast<SettlementData>(&data);
    if (!settlement)
        Log::Warning("[DailySettlementPanel] OnOpen 未传入 SettlementData，使用默认 0");
    SetData(settlement ? *settlement : SettlementData{});
}

void DailySettlementPanel::SetData(int legacyCommission, int specialCommission, int monsterBusiness, int total,
                                   int installment) {
    SetData({legacyCommission, specialCommission, monsterBusiness, total, installment});
}

void DailySettlementPanel::SetData(const SettlementData& data) {
    _data = data;
    std::vector<std::string> notes;
    // The filter applies to the displayed text alone; _data keeps the notes as they came.
    for (const std::string& note : data.notes)
        notes.push_back(NarrativeSystem::HidePrivateSuccessionProgress(note));
    _view.detailsText->text = Join(notes, "\n\n");
    if (_view.detailsScroll)
        Widgets::FitScrollText(*_view.detailsScroll, *_view.detailsText, 24);

    _view.txt_LegacyCommission->text = fmt::format("普通委托\n<size=42>{}</size> 金币", data.legacyCommissionIncome);
    _view.txt_SpecialCommission->GetNode().SetActive(false);
    _view.txt_MonsterBusiness->text = fmt::format("魔物经营\n<size=42>{}</size> 金币", data.monsterBusinessIncome);
    _view.txt_Total->text = fmt::format("今日收入\n<size=62>{}</size> 金币", data.totalIncome);
    _view.txt_Installment->text = fmt::format("阶段应缴：{} 金币", data.installmentDue);
}

void DailySettlementPanel::Complete() {
    // A second click finds the flag already set, so the income can't be added twice.
    if (std::exchange(_closedNotified, true))
        return;
    const SystemManager& systems = SystemManager::Instance();
    if (systems.IsStoryMode()) {
        // No cash is added on this path; the whole settlement goes to the narrative system
        // instead.
        UIManager::Instance()->Close(this);
        systems.Narrative()->CompleteSettlement(_data);
        return;
    }
    systems.Economy()->AddCash(_data.totalIncome);
    systems.DailyCommission()->Clear();
    UIManager::Instance()->Close(this);
    // With a fader the event goes along as its callback, and without one it is triggered directly,
    // so a missing fader doesn't stop the calendar.
    if (ScreenFader* fader = ScreenFader::Instance())
        fader->FadeFromBlack(DawnSeconds, &NextDayEvent::Trigger);
    else
        NextDayEvent::Trigger();
}

} // namespace dungeon
