// The one step of a check that needs the screens, kept apart so that the rules include none.
#include "core/D20Service.h"

#include "screens/DiceCheckPanel.h"
#include "screens/TalkPanel.h"
#include "ui/UIManager.h"

namespace dungeon {

void D20Service::Show(const CheckPresentationPtr& presentation, std::function<void(CheckResult)> completed) {
    UIManager* panels = UIManager::Instance();
    if (!panels)
        return;
    TalkPanel* talk = panels->Get<TalkPanel>();
    if (talk && presentation->playerDay >= 1 && !presentation->annotation.empty())
        talk->ShowCheckAnnotation(*presentation);
    panels->Open<DiceCheckPanel>(DiceCheckPanel::OpenData{presentation, std::move(completed)});
}

} // namespace dungeon
