#pragma once

#include "ui/PanelBase.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace dungeon {

class SettingsPanel;

// The four manual save slots, for loading or for saving. Both scenes use it, so it opens and closes itself instead of
// going through the panel manager.
class SaveSlotsPanel : public PanelBase {
public:
    static constexpr const char* TemplatePath = "UI/SaveSlotsPanel";

    struct View {
        // One for each slot, in order.
        std::vector<engine::Handle<engine::Button>> slots, deleteButtons;
        std::vector<engine::Handle<engine::Text>> summaries, phaseNumbers, dayNumbers;
        engine::Handle<engine::Text> title;
        engine::Handle<engine::Button> back, automaticBackupButton;
        // The box that asks before overwriting or deleting.
        engine::Handle<engine::Node> overwriteRoot;
        engine::Handle<engine::Text> overwriteText;
        engine::Handle<engine::Button> overwriteConfirm, overwriteCancel;
    };

    static SaveSlotsPanel& Build(engine::Node& parent);
    explicit SaveSlotsPanel(View view);

    static void Show(bool saveMode);
    static bool IsShowing();
    static bool IsConfirming();
    static bool HandleEscape();

    bool IsModal() const override { return true; }
    void OnInit() override;
    void OnOpen(const std::any& data) override;
    void OnClose() override;
    bool OnEscapePressed() override;

private:
    void Refresh();
    void RefreshSlot(int id);
    bool AcceptsCommands() const;
    void Select(int id);
    void Load(int id);
    void Save(int id);
    void Delete(int id);
    void AskDelete(int id);
    void Ask(int id, bool deleting);
    void ConfirmOverwrite();
    void CancelOverwrite();
    void HideQuestion();
    void AskBackup(int id);
    void AskAutomaticBackup();
    void OfferBackup(bool valid, const std::string& question, const std::string& failure,
                     const std::function<bool(std::string& error)>& activate);
    void EnterGame();
    void ReportFailedLoad(const std::string& warning, const std::string& toast);

    View _view;
    bool _saving = false;
    int _pendingOverwrite = 0; // the slot that the box asks about, or 0
    bool _pendingDelete = false;
    engine::Handle<SettingsPanel> _settingsSource;
    engine::Handle<engine::Node> _previousFocus;
};

} // namespace dungeon
