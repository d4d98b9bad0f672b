/*
 * Connects the altar menu's entries to the screens they lead to, and plays the altar's sound at
 * each opening. Both entries go through the UIManager, so the menu holds no reference to those
 * screens.
 */
#include "screens/AbyssalAltarPanel.h"

#include "audio/AudioManager.h"
#include "board/DecomposePanel.h"
#include "engine/Log.h"
#include "ui/UIManager.h"

namespace dungeon {

void AbyssalAltarPanel::OnInit() {
    _view.newMonsterButton->clicked.Connect(this, [] { UIManager::Instance()->OpenAltarMonsterShop(); });
    _view.returnButton->clicked.Connect(this, [] {
        engine::Log::Info("[AbyssalAltarPanel] 打开分解面板1");
        UIManager::Instance()->Open<DecomposePanel>();
    });
    // Only this button may be absent from the View; the two entries must be set.
    if (_view.closeButton)
        _view.closeButton->clicked.Connect(this, &AbyssalAltarPanel::CloseSelf);
}

void AbyssalAltarPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    AudioManager::Play("altar");
}

} // namespace dungeon
