/*
 * Keeps a list of text rows for one business day's dialogue. RestoreDay empties it and replays the
 * history, after which the append calls add lines as they come. Recorded lines pass through
 * AddRecord, which turns away other days and repeated ids, while choices go straight to AddRow. An
 * append scrolls only if a row was really added.
 */
#include "screens/DailyHistoryView.h"

#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "narrative/DialogueHistoryItem.h"
#include "narrative/DialogueHistoryModel.h"

namespace dungeon {

using namespace engine;

void DailyHistoryView::RestoreDay(int day) {
    _currentDay = day;
    _lastRecordedIndex = -1;
    _displayedIds.clear();
    if (_container)
        for (const auto& row : _container->Children())
            row->Destroy();

    if (const DialogueHistoryModel* history = DialogueHistoryModel::Instance())
        for (const DialogueLine& line : history->ForBusinessDay(day))
            AddRecord(line);
    ScrollToNewest();
}

void DailyHistoryView::AppendRecord(const DialogueLine& line) {
    if (AddRecord(line))
        ScrollToNewest();
}

// The index is stored as it is compared, so of calls with 3, 3, 4 the second is dropped.
void DailyHistoryView::AppendSegmentLine(const DialogueLine& line, int index) {
    if (std::exchange(_lastRecordedIndex, index) != index)
        AppendRecord(line);
}

void DailyHistoryView::AppendChoice(const std::string& text) {
    const DialogueLine choice = DialogueLine::OfChoice(text);
    if (AddRow(choice.speakerName + "：" + choice.content, CountCodePoints(choice.speakerName)))
        ScrollToNewest();
}

bool DailyHistoryView::AddRecord(const DialogueLine& line) {
    // A negative day on either side switches this check off.
    if (line.businessDay >= 0 && _currentDay >= 0 && line.businessDay != _currentDay)
        return false;
    // Lines without an id can't be told apart, so they skip the duplicate check.
    if (!line.recordId.empty() && !_displayedIds.insert(line.recordId).second)
        return false;
    return AddRow(line.Spoken(), CountCodePoints(line.speakerName));
}

bool DailyHistoryView::AddRow(const std::string& text, std::size_t nameLength) {
    if (!_container || !_rowTemplate) {
        Log::Warning("[DailyHistoryView] 记录容器或行模板未赋值");
        return false;
    }
    Node& row = _rowTemplate(*_container);
    if (auto* item = row.Get<DialogueHistoryItem>())
        item->SetDisplayText(text, nameLength);
    else if (auto* label = row.GetInChildren<Text>())
        label->text = text;
    return true;
}

void DailyHistoryView::ScrollToNewest() {
    if (ScrollView* view = _container ? _container->GetInParents<ScrollView>() : nullptr) {
        // Position 0 is the bottom, which is the right place only once the new row's height
        // counts.
        RebuildLayout(*_container);
        view->SetVerticalPosition(0);
    }
}

} // namespace dungeon
