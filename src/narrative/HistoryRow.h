#pragma once

#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"

namespace dungeon {

// Base of the rows that show a line of the history. The text lights up under the pointer, and the speaker's name
// gets a colour that suits the text's own, on parchment as on a dark ground.
class HistoryRow : public engine::Component, public engine::HoverHandler {
public:
    void OnPointerEnter() override;
    void OnPointerExit() override { ResetColor(); }

protected:
    // Without a label, the one on the row's own node serves.
    explicit HistoryRow(engine::Handle<engine::Text> content) : _content(std::move(content)) {}

    void OnCreate() override { Style(); }
    void OnDisable() override { ResetColor(); }

    // Sets the label up when it is first asked for. None when the row has no label.
    engine::Text* Style();
    void ResetColor();
    engine::Color NameColor() const;

private:
    engine::Handle<engine::Text> _content;
    engine::Color _normal;
    bool _styled = false;
};

} // namespace dungeon
