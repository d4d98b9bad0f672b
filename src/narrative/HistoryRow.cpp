/*
 * Colours a history row's text by the brightness of its original colour, which Style records once,
 * before hovering can change it, and ResetColor puts back.
 */
#include "narrative/HistoryRow.h"

#include "ui/Theme.h"

namespace dungeon {

using namespace engine;

void HistoryRow::OnPointerEnter() {
    if (Text* content = Style())
        content->color = Theme::IsDark(_normal) ? Color{0.43f, 0.30f, 0.15f} : Color{1, 0.94f, 0.77f};
}

Text* HistoryRow::Style() {
    if (!_content)
        _content = GetNode().Get<Text>();
    // A second pass during hovering would record the highlight as the normal colour, so the flag
    // lets this run once.
    if (_content && !std::exchange(_styled, true)) {
        _normal = _content->color;
        _content->richText = true;
        _content->catchesPointer = true;
    }
    return _content;
}

void HistoryRow::ResetColor() {
    if (_styled && _content)
        _content->color = _normal;
}

Color HistoryRow::NameColor() const {
    return Theme::IsDark(_normal) ? Color{0.44f, 0.27f, 0.09f} : Color{0.97f, 0.75f, 0.39f};
}

} // namespace dungeon
