/*
 * Runs the save slot screen: it loads, overwrites and deletes manual saves, and offers a backup
 * where the main file cannot be read. Show finds or builds the one panel, and Refresh redraws it
 * from what SaveAndLoadManager reports. Overwriting and deleting are asked in the panel's own box,
 * with _pendingOverwrite holding the slot in question, while backups are asked in the
 * SessionNavigation dialog. A successful load leaves through EnterGame; a failed one keeps the
 * panel open and shows a toast.
 */
#include "ui/SaveSlotsPanel.h"

#include "core/RunStateManager.h"
#include "core/SaveAndLoadManager.h"
#include "core/SystemManager.h"
#include "engine/Calendar.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Resources.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

using SlotInfo = SaveAndLoadManager::SlotInfo;

constexpr const char* BackupUnreadable = "备份无法读取，当前进度已保留";

Handle<SaveSlotsPanel>& Current() {
    return ProcessState<Handle<SaveSlotsPanel>>();
}

// The overlays' canvases come and go, and lie above the screens; the screens' own is the lowest.
Canvas* ScreensCanvas() {
    if (const UIManager* manager = UIManager::Instance())
        return manager->RootCanvas();
    const std::vector<Canvas*> canvases = Scenes::FindAll<Canvas>();
    return canvases.empty() ? nullptr : std::ranges::min(canvases, {}, &Canvas::sortOrder);
}

// The order of the tests matters. A slot whose main file is missing but whose backup is good has
// exists false, and would read as empty if recoverable were not tested first. A valid save without
// a time gets the label for old saves.
std::string Describe(const SlotInfo& slot, bool recoverable) {
    if (recoverable)
        return slot.exists ? "存档损坏\n可读取备份" : "主档缺失\n可读取备份";
    if (!slot.exists)
        return "空存档";
    if (!slot.valid)
        return "存档损坏";
    return slot.savedUtc > 0 ? Calendar::FormatLocal(slot.savedUtc, "%Y-%m-%d\n%H:%M") : "旧版存档";
}

} // namespace

SaveSlotsPanel::SaveSlotsPanel(View view) : _view(std::move(view)) {}

// Calling this while the panel is open switches the mode and drops an open question, but keeps the
// focus and settings screen remembered at the first opening.
void SaveSlotsPanel::Show(bool saveMode) {
    if (!Current()) {
        const Resources::Template build = Resources::LoadTemplate(TemplatePath);
        const Canvas* canvas = ScreensCanvas();
        if (!build || !canvas) {
            Log::Error("存档面板预制体或画布缺失。");
            return;
        }
        Current() = build(&canvas->GetNode()).Get<SaveSlotsPanel>();
    }

    SaveSlotsPanel& panel = *Current();
    // Must be set before OnOpen, whose Refresh chooses the title and the usable slots by it.
    panel._saving = saveMode;
    if (!panel.IsOpen()) {
        // Before the settings screen goes, which takes the focus with it.
        panel._previousFocus = Focus::Current();
        // The settings screen is hidden, not closed, so that OnClose can bring it back.
        panel._settingsSource = SettingsPanel::Visible();
        if (panel._settingsSource)
            panel._settingsSource->GetNode().SetActive(false);
    }
    panel.OnOpen({});
    panel.GetNode().MoveToLastSibling();
}

bool SaveSlotsPanel::IsShowing() {
    return Current() && Current()->IsOpen();
}

bool SaveSlotsPanel::IsConfirming() {
    return IsShowing() && Current()->_pendingOverwrite != 0;
}

bool SaveSlotsPanel::HandleEscape() {
    return IsShowing() && Current()->OnEscapePressed();
}

void SaveSlotsPanel::OnInit() {
    // Slot ids start at 1 and the lists at 0. The id is captured by value, so each button keeps
    // its own.
    for (int id = 1; id <= std::ssize(_view.slots); ++id) {
        _view.slots[id - 1]->clicked.Connect(this, [this, id] { Select(id); });
        _view.deleteButtons.at(id - 1)->clicked.Connect(this, [this, id] { AskDelete(id); });
    }
    _view.back->clicked.Connect(this, &SaveSlotsPanel::OnEscapePressed);
    _view.overwriteConfirm->clicked.Connect(this, &SaveSlotsPanel::ConfirmOverwrite);
    _view.overwriteCancel->clicked.Connect(this, &SaveSlotsPanel::CancelOverwrite);
    _view.automaticBackupButton->clicked.Connect(this, &SaveSlotsPanel::AskAutomaticBackup);
}

void SaveSlotsPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    // Comes before Refresh, which would leave the buttons disabled if a question from an earlier
    // opening were still pending.
    HideQuestion();
    Refresh();
    Focus::Set(*_view.back);
}

void SaveSlotsPanel::OnClose() {
    SessionNavigation::ConsumeModalCloseInput();
    HideQuestion();
    PanelBase::OnClose();

    // Both are taken and cleared before the early return, so that the next opening does not start
    // with leftovers.
    const SettingsPanel* settings = std::exchange(_settingsSource, nullptr);
    Node* previousFocus = std::exchange(_previousFocus, nullptr);
    if (SessionNavigation::IsLeavingScene())
        return;
    // The settings screen is shown first, because the focus to restore may lie inside it.
    if (settings && settings->IsOpen())
        settings->GetNode().SetActive(true);
    Focus::Restore(previousFocus);
}

// Steps back one level at a time: an open question is cancelled first, and only the next press
// closes the panel. The key counts as used either way.
bool SaveSlotsPanel::OnEscapePressed() {
    if (_pendingOverwrite != 0)
        CancelOverwrite();
    else
        OnClose();
    return true;
}

void SaveSlotsPanel::Refresh() {
    // While the box asks, everything behind it is disabled, so that keys cannot reach it either.
    const bool idle = _pendingOverwrite == 0;
    _view.back->interactable = idle;
    _view.title->text = _saving ? "保存游戏" : "读取存档";
    for (int id = 1; id <= std::ssize(_view.slots); ++id)
        RefreshSlot(id);

    _view.automaticBackupButton->interactable = idle;
    // Offered only for loading, and only when the automatic save itself is unusable but its backup
    // is good.
    _view.automaticBackupButton->GetNode().SetActive(!_saving && !SaveAndLoadManager::HasValidAutomaticSave() &&
                                                     SaveAndLoadManager::GetAutomaticBackupInfo().valid);
}

void SaveSlotsPanel::RefreshSlot(int id) {
    const SlotInfo slot = SaveAndLoadManager::GetSlotInfo(id);
    // For example, a damaged main file with a good backup makes the slot usable for loading. In
    // save mode this stays false, and the slot is simply shown as damaged.
    const bool recoverable = !_saving && !slot.valid && SaveAndLoadManager::GetBackupInfo(id).valid;
    const bool idle = _pendingOverwrite == 0;
    const int index = id - 1;

    _view.phaseNumbers.at(index)->text = slot.valid ? std::to_string(slot.phase) : "—";
    _view.dayNumbers.at(index)->text = slot.valid ? std::to_string(slot.day) : "—";
    _view.summaries.at(index)->text = Describe(slot, recoverable);
    // Saving may target any slot, even a damaged one; loading needs a valid save or a valid
    // backup.
    _view.slots.at(index)->interactable = idle && (_saving || slot.valid || recoverable);
    _view.deleteButtons.at(index)->interactable = idle;
    // Depends on files being there, not on their being readable, so a damaged save can still be
    // deleted.
    _view.deleteButtons.at(index)->GetNode().SetActive(SaveAndLoadManager::HasSlotFiles(id));
}

bool SaveSlotsPanel::AcceptsCommands() const {
    // BlocksInput also holds briefly after something closes, so the tap that closed a dialog
    // cannot pick a slot under it.
    return IsOpen() && _pendingOverwrite == 0 && !SessionNavigation::BlocksInput();
}

// Saving over a slot asks first if a save exists there, valid or not; an empty slot is written at
// once. Before the game systems are initialized there is no run to save, and the tap does nothing.
void SaveSlotsPanel::Select(int id) {
    if (!AcceptsCommands())
        return;
    if (!_saving)
        Load(id);
    else if (!SystemManager::Instance().IsInitialized())
        return;
    else if (SaveAndLoadManager::GetSlotInfo(id).exists)
        Ask(id, false);
    else
        Save(id);
}

void SaveSlotsPanel::Load(int id) {
    std::string error;
    // The same condition as recoverable in RefreshSlot, read again because the files may have
    // changed since the slot was drawn.
    if (!SaveAndLoadManager::GetSlotInfo(id).valid && SaveAndLoadManager::GetBackupInfo(id).valid)
        AskBackup(id);
    else if (SaveAndLoadManager::ActivateSlot(id, error))
        EnterGame();
    else
        ReportFailedLoad("读取存档失败：" + error, "存档无法读取，当前进度已保留");
}

void SaveSlotsPanel::Save(int id) {
    if (!RunStateManager::Instance().SaveSlot(id)) {
        // ConfirmOverwrite has switched this button off. Since the question stays up after a
        // failure, it must work again for another try.
        _view.overwriteConfirm->interactable = true;
        ToastManager::ShowFeedback("保存失败，原存档已保留");
        return;
    }
    // Also right when no question was asked: it then redraws the slots with the new save and
    // leaves the focus alone.
    CancelOverwrite();
    ToastManager::ShowFeedback("存档保存成功");
}

// Closes the question whether or not the deletion worked, unlike Save. The redraw comes after the
// attempt, so the slot shows what is really left.
void SaveSlotsPanel::Delete(int id) {
    std::string error;
    const bool deleted = SaveAndLoadManager::DeleteSlot(id, error);
    CancelOverwrite();
    if (!deleted)
        Log::Warning("删除存档失败：{}", error);
    ToastManager::ShowFeedback(deleted ? "存档已删除" : "删除失败，请重试");
}

void SaveSlotsPanel::AskDelete(int id) {
    if (AcceptsCommands())
        Ask(id, true);
}

void SaveSlotsPanel::Ask(int id, bool deleting) {
    _pendingOverwrite = id;
    _pendingDelete = deleting;
    _view.overwriteText->text =
        fmt::format("{}存档 {}？\n{}", deleting ? "删除" : "覆盖", id, SaveAndLoadManager::GetSlotInfo(id).summary);
    Widgets::CaptionOf(*_view.overwriteConfirm).text = deleting ? "删除" : "确认覆盖";
    _view.overwriteConfirm->interactable = true;
    _view.overwriteRoot->SetActive(true);
    _view.overwriteRoot->MoveToLastSibling();
    // Must follow the setting of _pendingOverwrite, by which Refresh disables the controls behind
    // the box.
    Refresh();
    // Cancel gets the focus, so that a repeated confirm key does not destroy a save.
    Focus::Set(*_view.overwriteCancel);
}

void SaveSlotsPanel::ConfirmOverwrite() {
    // The exchange lets one question be confirmed once: a second click finds the button already
    // off. It is tested last, so a call with nothing pending leaves the button as it was.
    if (!IsOpen() || _pendingOverwrite == 0 || !std::exchange(_view.overwriteConfirm->interactable, false))
        return;
    if (_pendingDelete)
        Delete(_pendingOverwrite);
    else if (_saving)
        Save(_pendingOverwrite);
}

// The id is kept because HideQuestion clears it. Refresh has to run before the slot's state is
// read, since all slots were disabled during the question. After a deletion in load mode the slot
// is no longer usable, and the focus goes to the close button.
void SaveSlotsPanel::CancelOverwrite() {
    const int id = _pendingOverwrite;
    HideQuestion();
    Refresh();
    SessionNavigation::ConsumeModalCloseInput();
    if (id == 0)
        return;
    const Button& slot = *_view.slots.at(id - 1);
    Focus::Set(slot.interactable ? slot : *_view.back);
}

void SaveSlotsPanel::HideQuestion() {
    _pendingOverwrite = 0;
    _pendingDelete = false;
    _view.overwriteRoot->SetActive(false);
}

void SaveSlotsPanel::AskBackup(int id) {
    const SlotInfo backup = SaveAndLoadManager::GetBackupInfo(id);
    // The id is captured by value, because the dialog answers after this method has returned.
    OfferBackup(backup.valid, fmt::format("读取存档 {} 的上一次备份？\n{}", id, backup.summary), "读取备份失败：",
                [id](std::string& error) { return SaveAndLoadManager::ActivateBackup(id, error); });
}

void SaveSlotsPanel::AskAutomaticBackup() {
    const SlotInfo backup = SaveAndLoadManager::GetAutomaticBackupInfo();
    OfferBackup(backup.valid, "读取自动存档的上一次备份？\n" + backup.summary, "读取自动档备份失败：",
                &SaveAndLoadManager::ActivateAutomaticBackup);
}

// Shared by slot and automatic backups; activate does the loading and fills in the error when it
// returns false. If the backup is no longer valid, the panel is only redrawn, which withdraws the
// offer.
void SaveSlotsPanel::OfferBackup(bool valid, const std::string& question, const std::string& failure,
                                 const std::function<bool(std::string& error)>& activate) {
    if (_saving || !AcceptsCommands())
        return;
    if (!valid) {
        Refresh();
        return;
    }
    // Copies the failure text and the function, as the references end with this call. The panel
    // may have closed by the time of the answer, hence the test of IsOpen.
    const auto load = [this, failure, activate] {
        if (!IsOpen())
            return;
        if (std::string error; activate(error))
            EnterGame();
        else
            ReportFailedLoad(failure + error, BackupUnreadable);
    };
    SessionNavigation::Confirm(question, WhileAlive(this, load), "读取备份", "取消");
}

void SaveSlotsPanel::EnterGame() {
    // Must come before OnClose, which then sees that the scene is being left and neither shows the
    // settings screen again nor restores the focus.
    SessionNavigation::PrepareSceneChange();
    OnClose();
    Scenes::Load(SessionNavigation::GameScene);
}

// The detailed reason goes to the log and the player gets the short toast.
void SaveSlotsPanel::ReportFailedLoad(const std::string& warning, const std::string& toast) {
    Log::Warning("{}", warning);
    Refresh();
    ToastManager::ShowFeedback(toast);
}

} // namespace dungeon
