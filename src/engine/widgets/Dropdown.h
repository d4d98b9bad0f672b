#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Text.h"

namespace engine {

// Shows one of several texts, and the whole list below itself when tapped.
class Dropdown : public Control, public ClickHandler, public SubmitHandler {
public:
    std::vector<std::string> options;
    // Shows the chosen option, and lends the list its style.
    Handle<Text> caption;
    Color listColor = Color::Grey(0.15f);
    Signal<int> changed;

    int Value() const { return _value; }
    // Raises `changed` when the value changes, as a choice does.
    void SetValue(int value);

    void OnClick(const Pointer& pointer) override;
    void OnSubmit() override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void OpenList();
    void CloseList();

    int _value = 0;
    Handle<Node> _list;
};

} // namespace engine
