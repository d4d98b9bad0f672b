#pragma once

#include "ui/DismissiblePanel.h"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace dungeon {

class DialogueHistoryEntry;

// Every line of the run so far. It shows the latest page, and adds the page before whenever the list is scrolled to
// its top. Rows are reused.
class DialogueHistoryPanel : public DismissiblePanel {
public:
    static constexpr int PageSize = 50;
    static constexpr int PoolMax = 100;

    struct View {
        engine::Handle<engine::ScrollView> scrollRect;
        engine::Handle<engine::Node> content;
        std::function<DialogueHistoryEntry&(engine::Node& parent)> buildRow;
        engine::Handle<engine::Button> closeButton;
    };

    static DialogueHistoryPanel& Build(engine::Node& parent);
    explicit DialogueHistoryPanel(View view);

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;

private:
    void LoadEarlierRows();
    DialogueHistoryEntry& ShowLine(int index);
    void ReleaseRows();

    View _view;
    std::vector<engine::Handle<DialogueHistoryEntry>> _idlePool;
    std::vector<engine::Handle<DialogueHistoryEntry>> _activeEntries;
    int _loadedStartIndex = 0; // in the history, of the oldest row shown
};

} // namespace dungeon
