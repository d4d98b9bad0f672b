/*
 * Builds the dialogue history window, a titled frame with a scrolling list and a close button. The
 * panel gets BuildRow as part of its View and calls it whenever it needs another row of speaker
 * and line.
 */
#include "screens/DialogueHistoryPanel.h"

#include "narrative/DialogueHistoryEntry.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr float NameGap = 28;

// Text columns that run the row's whole height, `x` from its left edge.
Placement Column(float x, float width) {
    // The anchors span the row from bottom to top, so the height of 0 is a difference from the
    // row's height and the column grows with it.
    return {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopLeft, {x, 0}, {width, 0}};
}

DialogueHistoryEntry& BuildRow(Node& parent) {
    using Row = DialogueHistoryEntry;
    Node& row = parent.AddChild("HistoryRow", Placement::TopStrip(0));
    row.Add<LayoutElement>();
    Text& speaker = Widgets::AddLabel(row, "Speaker", Column(0, Row::NameWidth), "",
                                      {.color = Theme::BrightGold, .alignment = Anchor::TopRight});
    // The name is aligned right and the line left, so they face each other across NameGap whatever
    // the name's length.
    Text& line = Widgets::AddLabel(row, "Line", Column(Row::NameWidth + NameGap, Row::ContentWidth), "",
                                   {.alignment = Anchor::TopLeft});
    return row.Add<Row>(speaker, line);
}

} // namespace

DialogueHistoryPanel& DialogueHistoryPanel::Build(Node& parent) {
    Node& node = parent.AddChild("DialogueHistoryPanel");
    Node& window = Widgets::AddWindow(node, "Window", Placement::At({0, -40}, {1140, 900}), "对话记录").node;
    ScrollView& list =
        Widgets::AddScrollList(window, "History", Placement::Stretch({48, 40, Theme::HeaderHeight + 16, 40}), 8);
    return node.Add<DialogueHistoryPanel>(View{list, list.content, BuildRow, Widgets::AddCloseButton(window)});
}

} // namespace dungeon
