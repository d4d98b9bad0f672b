/*
 * Shows the dialogue history a page at a time. OnOpen lists the last PageSize lines and scrolls to
 * the bottom; reaching the top adds the page before without moving what is in view.
 * _loadedStartIndex is the index of the oldest line listed. Rows move between _activeEntries and
 * _idlePool, so that nodes are reused.
 */
#include "screens/DialogueHistoryPanel.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "narrative/DialogueHistoryEntry.h"
#include "narrative/DialogueHistoryModel.h"

using namespace engine;

namespace dungeon {
namespace {

// Positions run from 0 at the bottom to 1 at the top; the margin allows for rounding.
constexpr float AtTop = 0.999f;

} // namespace

DialogueHistoryPanel::DialogueHistoryPanel(View view) : _view(std::move(view)) {}

void DialogueHistoryPanel::OnInit() {
    _view.closeButton->clicked.Connect(this, &DialogueHistoryPanel::CloseSelf);
    _view.scrollRect->scrolled.Connect(this, [this] {
        if (IsOpen() && _view.scrollRect->VerticalPosition() >= AtTop)
            LoadEarlierRows();
    });
}

void DialogueHistoryPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    ReleaseRows();
    const DialogueHistoryModel* history = DialogueHistoryModel::Instance();
    const int count = history ? history->Count() : 0;
    // If a page were 50 lines, a history of 130 would start at 80, and one of 30 at 0.
    _loadedStartIndex = std::max(count - PageSize, 0);
    for (int index = _loadedStartIndex; index < count; ++index)
        ShowLine(index);
    Canvas::UpdateAll();
    _view.scrollRect->SetVerticalPosition(0);
}

void DialogueHistoryPanel::OnClose() {
    ReleaseRows();
    PanelBase::OnClose();
}

void DialogueHistoryPanel::LoadEarlierRows() {
    if (_loadedStartIndex <= 0 || !DialogueHistoryModel::Instance())
        return;
    ScrollView& scroll = *_view.scrollRect;
    const float viewHeight = scroll.Viewport().Size().y;
    const float oldHeight = _view.content->Size().y;
    // How far the top of the view lies below the top of the content.
    const float oldOffset = std::max(oldHeight - viewHeight, 0.0f) * (1 - scroll.VerticalPosition());

    const int first = std::max(_loadedStartIndex - PageSize, 0);
    // ShowLine puts its row last, so each is moved to the front; going backwards through the
    // indices leaves them in ascending order.
    while (_loadedStartIndex > first)
        ShowLine(--_loadedStartIndex).GetNode().MoveToFirstSibling();
    Canvas::UpdateAll();

    // The new rows lie above, so the view moves down by their height and shows what it showed.
    const float newHeight = _view.content->Size().y;
    // With a view of 400 and content growing from 1000 to 1600 at position 1, the offset was 0 and
    // the range is 1200, so the position becomes 1 - 600 / 1200 = 0.5.
    if (const float range = newHeight - viewHeight; range > 0.01f)
        scroll.SetVerticalPosition(Clamp01(1 - (oldOffset + newHeight - oldHeight) / range));
}

DialogueHistoryEntry& DialogueHistoryPanel::ShowLine(int index) {
    if (_idlePool.empty())
        _idlePool.emplace_back(_view.buildRow(*_view.content));
    DialogueHistoryEntry& row = *_idlePool.back();
    _idlePool.pop_back();
    _activeEntries.emplace_back(row);
    row.GetNode().SetActive(true);
    // A reused row still has its old place among its siblings.
    row.GetNode().MoveToLastSibling();
    row.Bind(DialogueHistoryModel::Instance()->Lines().at(index));
    return row;
}

void DialogueHistoryPanel::ReleaseRows() {
    for (const auto& row : std::exchange(_activeEntries, {})) {
        row->GetNode().SetActive(false);
        // Beyond PoolMax idle rows the rest are destroyed, so a long look back doesn't keep its
        // nodes for good.
        if (_idlePool.size() < PoolMax)
            _idlePool.push_back(row);
        else
            row->GetNode().Destroy();
    }
}

} // namespace dungeon
