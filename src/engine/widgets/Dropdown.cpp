/*
 * Opens the options as a temporary sheet of buttons on the canvas and turns a tap on a row into
 * the new value. OnSubmit opens the list unless one is open; a choice, a tap on the sheet or
 * disabling the dropdown ends in CloseList.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "engine/widgets/Image.h"

namespace engine {

void Dropdown::SetValue(int value) {
    // Without options the upper limit is 0 rather than -1, which keeps the clamp's range valid.
    value = std::clamp(value, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    if (std::exchange(_value, value) != value)
        changed.Raise(value);
}

void Dropdown::OnClick(const Pointer& pointer) {
    if (pointer->button == PointerButton::Primary)
        OnSubmit();
}

void Dropdown::OnSubmit() {
    if (IsUsable() && !_list)
        OpenList();
}

void Dropdown::OnLateUpdate() {
    Control::OnLateUpdate();
    // The options may have become fewer since the value was set; the caption is then empty.
    if (caption)
        caption->text = _value < static_cast<int>(options.size()) ? options[static_cast<std::size_t>(_value)] : "";
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    CloseList();
}

// The list lies on a sheet over the whole canvas, so that a tap anywhere else closes it.
void Dropdown::OpenList() {
    Node& sheet = GetNode().GetInParents<Canvas>()->GetNode().AddChild("DropdownList");
    _list = sheet;
    sheet.Add<Image>(Color::Clear());
    sheet.Add<EventRelay>().clicked.Connect(this, &Dropdown::CloseList);

    const Vec2 size = GetNode().Size();
    Vec2 centre = sheet.ToLocal(GetNode().ScreenBounds().Centre());
    for (int index = 0; const std::string& option : options) {
        // Moves down before placing, so the first row lies directly below the dropdown.
        centre.y -= size.y;
        Node& row = sheet.AddChild(option, Placement::At(centre, size));
        row.Add<Image>(listColor);
        row.Add<Button>().clicked.Connect(this, [this, index] {
            // The focus is back on the dropdown before `changed` is raised, so a listener can
            // still move it elsewhere.
            CloseList();
            Focus::Set(*this);
            SetValue(index);
        });
        Text& label = row.AddChild("Label").Add<Text>(option);
        if (caption) {
            label.fontSize = caption->fontSize;
            label.color = caption->color;
            label.font = caption->font;
        }
        if (index++ == _value)
            Focus::Set(&row);
    }
}

void Dropdown::CloseList() {
    if (Node* list = std::exchange(_list, nullptr))
        list->Destroy();
}

} // namespace engine
