#pragma once

#include "engine/widgets/ScrollView.h"
#include "narrative/DialogueData.h"
#include "ui/PanelBase.h"

#include <functional>
#include <string>
#include <vector>

namespace dungeon {

class DialogueHistoryItem;
class DialogueOptionItem;

// The list of options beside the talk screen.
class TalkPanelRight : public PanelBase {
public:
    // Answers true to keep the options on screen.
    using Selection = std::function<bool(const DialogueOption&)>;

    struct View {
        // The parchment under the list, shown only while the list holds something and no taller than it needs.
        engine::Handle<engine::Node> sheet;
        engine::Handle<engine::ScrollView> scrollView;
        std::function<DialogueOptionItem&(engine::Node& parent)> optionTemplate;
        std::function<DialogueHistoryItem&(engine::Node& parent)> rowTemplate;
    };

    struct ShownOption {
        engine::Handle<DialogueOptionItem> button;
        DialogueOption option;
    };

    explicit TalkPanelRight(View view) : _view(std::move(view)) {}

    void ShowOptions(const std::vector<DialogueOption>& options, const Selection& onSelected);
    void ClearOptions();
    const std::vector<ShownOption>& ShownOptions() const { return _options; }

    // The list can also show lines; beyond this many, the oldest row is used again.
    int MaxShowCount = 20;
    void AppendLine(const DialogueLine& line);
    void AppendText(const std::string& text) { AppendLine({.content = text}); }

protected:
    void OnLateUpdate() override { RefreshAvailability(); }

private:
    // The button calls a copy of its callback, so what that captured outlives the call.
    void Select(const DialogueOption& option, const Selection& onSelected);
    void RefreshAvailability();
    void FitSheet();

    View _view;
    std::vector<ShownOption> _options;
    std::vector<engine::Handle<DialogueHistoryItem>> _rows;
    // Counts the lists shown, to tell whether a choice brought up the next one already.
    int _listSerial = 0;
};

} // namespace dungeon
