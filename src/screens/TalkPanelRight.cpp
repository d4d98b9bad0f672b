/*
 * Shows options and history rows in one scroll list and fits the sheet to them. A pressed button
 * goes through Select, which locks the list, asks the callback and then unlocks or removes the
 * options. Availability is asked of the story again on each late update.
 */
#include "screens/TalkPanelRight.h"

#include "core/SystemManager.h"
#include "engine/widgets/Canvas.h"
#include "narrative/DialogueHistoryItem.h"
#include "narrative/NarrativeSystem.h"
#include "screens/DialogueOptionItem.h"

#include <algorithm>

namespace dungeon {

using namespace engine;

void TalkPanelRight::ShowOptions(const std::vector<DialogueOption>& options, const Selection& onSelected) {
    ClearOptions();
    ++_listSerial;
    for (const DialogueOption& option : options) {
        DialogueOptionItem& button = _view.optionTemplate(*_view.scrollView->content);
        // Option and callback are captured by value, because the button outlives this call's
        // arguments.
        button.SetData(option.displayText.empty() ? option.text : option.displayText,
                       WhileAlive(this, [this, option, onSelected] { Select(option, onSelected); }));
        _options.push_back({button, option});
    }
    RefreshAvailability();
    FitSheet();
}

void TalkPanelRight::ClearOptions() {
    // _options is emptied before the buttons go, so no other method meets a button being
    // destroyed.
    for (const ShownOption& shown : std::exchange(_options, {})) {
        if (shown.button) {
            shown.button->SetInteractable(false);
            shown.button->GetNode().Destroy();
        }
    }
    FitSheet();
}

void TalkPanelRight::Select(const DialogueOption& option, const Selection& onSelected) {
    // Locked before the callback runs, so one list cannot be answered twice meanwhile.
    for (const ShownOption& shown : _options)
        shown.button->SetInteractable(false);

    const int list = _listSerial;
    // If the callback of list 3 shows list 4, the serials differ and the new buttons stay. A
    // missing callback counts as false.
    if (onSelected && onSelected(option))
        RefreshAvailability();
    else if (list == _listSerial)
        ClearOptions();
}

void TalkPanelRight::RefreshAvailability() {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    for (const ShownOption& shown : _options)
        shown.button->SetInteractable(!narrative || narrative->IsOptionAvailable(shown.option));
}

void TalkPanelRight::AppendLine(const DialogueLine& line) {
    // At 20 rows the oldest moves to the back and is refilled. The empty test protects the
    // rotation when MaxShowCount is 0.
    if (!_rows.empty() && std::ssize(_rows) >= MaxShowCount)
        std::rotate(_rows.begin(), _rows.begin() + 1, _rows.end()); // clang 14 cannot read std::ranges::rotate
    else
        _rows.push_back(_view.rowTemplate(*_view.scrollView->content));
    _rows.back()->GetNode().MoveToLastSibling();
    _rows.back()->SetData(line);
    FitSheet();
}

void TalkPanelRight::FitSheet() {
    Node& sheet = *_view.sheet;
    sheet.SetActive(!_options.empty() || !_rows.empty());
    if (!sheet.IsActive())
        return;

    ScrollView& list = *_view.scrollView;
    RebuildLayout(*list.content);
    // With a sheet of 500 and a viewport of 440, the margins are 60, so content of 300 gives 360,
    // capped at the panel's height.
    const float margins = sheet.Size().y - list.Viewport().Size().y;
    sheet.SetHeight(std::min(list.content->Size().y + margins, GetNode().Size().y));
    list.SetVerticalPosition(0);
}

} // namespace dungeon
