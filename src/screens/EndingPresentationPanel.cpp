/*
 * Runs the ending screen and picks which of its faces is visible from the stage string that the
 * narrative system reports. Opening and refreshing both end in Render, which stops running
 * routines, starts a new generation, hides the ordinary screens and then hands over to the code
 * for the candidates, the picture or the completion. Buttons change nothing here themselves: they
 * call the narrative system, the settings or the credits. OnUpdate handles keys, highlight and the
 * tap that ends the picture. Closing undoes the hiding and resets what Render compares against.
 */
#include "screens/EndingPresentationPanel.h"

#include "board/BackpackBoard.h"
#include "board/DecomposePanel.h"
#include "board/PreparationPanel.h"
#include "board/ShopPanel.h"
#include "core/SystemManager.h"
#include "engine/widgets/Focus.h"
#include "narrative/NarrativeSystem.h"
#include "screens/AbyssalAltarPanel.h"
#include "screens/BackpackPanel.h"
#include "screens/CommissionPanel.h"
#include "screens/DailySettlementPanel.h"
#include "screens/EndingCredits.h"
#include "screens/HUDPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/SettingsPanel.h"
#include "ui/SpriteLoader.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {

namespace {

void OpenSettings() {
    if (UIManager* panels = UIManager::Instance())
        panels->Open<SettingsPanel>();
}

} // namespace

bool EndingPresentationPanel::IsShowing() {
    return UIManager::Showing<EndingPresentationPanel>() != nullptr;
}

NarrativeSystem& EndingPresentationPanel::Campaign() {
    NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    if (!narrative)
        throw std::runtime_error("[EndingPresentationPanel] 剧情系统尚未初始化。");
    return *narrative;
}

bool EndingPresentationPanel::InStage(std::string_view stage) {
    return Campaign().EndingStage() == stage;
}

// IsOpen comes first, so a closed panel answers false without reaching Campaign, which throws when
// there is no narrative system.
bool EndingPresentationPanel::IsSelectingForGuide() const {
    return IsOpen() && InStage(NarrativeStage::EndingSelection);
}

bool EndingPresentationPanel::IsOnTop() const {
    const UIManager* panels = UIManager::Instance();
    return panels && !panels->OpenStack().empty() && panels->OpenStack().back() == this;
}

void EndingPresentationPanel::OnInit() {
    for (int index = 0; index < AdventurerCount; ++index)
        ConnectCandidate(index);
    for (int index = 0; index < ExpressionCount; ++index)
        ConnectExpression(index);
    // Confirm and stay share one call; the flag is true only for the stay button.
    _view.confirm->clicked.Connect(this, [] { Campaign().ConfirmEndingCandidate(false); });
    _view.stay->clicked.Connect(this, [] { Campaign().ConfirmEndingCandidate(true); });
    _view.cancel->clicked.Connect(this, [] { Campaign().CancelEndingCandidate(); });
    _view.settings->clicked.Connect(this, &OpenSettings);
    _view.returnTitle->clicked.Connect(this, &EndingCredits::Show);
}

void EndingPresentationPanel::OnOpen(const std::any& data) {
    PanelBase::OnOpen(data);
    // Starting from the present position keeps the first poll from measuring a jump since the last
    // opening.
    _lastPointerPosition = Input::PointerPosition();
    Render();
}

void EndingPresentationPanel::OnRefresh(const std::any& /*data*/) {
    Render();
}

void EndingPresentationPanel::OnClose() {
    StopRoutines();
    _cgReady = false;
    // Loads still under way hold the old number, so their sprites are dropped.
    ++_generation;
    _hover = _focus = None;
    // With the stage forgotten, the next Render treats the stage as changed and sets title and
    // focus anew.
    _renderedStage.clear();
    _hiddenBusiness.Restore();
    PanelBase::OnClose();
}

void EndingPresentationPanel::OnDestroy() {
    // Covers a panel that is destroyed without having been closed first.
    _hiddenBusiness.Restore();
}

bool EndingPresentationPanel::OnEscapePressed() {
    // During a transition the key is swallowed, so it can neither cancel a candidate nor open the
    // settings. The completion stage ignores it as well.
    if (_transitioning)
        return true;
    if (InStage(NarrativeStage::EndingConfirm))
        Campaign().CancelEndingCandidate();
    else if (!InStage(NarrativeStage::EndingComplete))
        OpenSettings();
    return true;
}

void EndingPresentationPanel::OnUpdate() {
    if (!IsOpen())
        return;
    // A highlight that was under way still settles behind the guide; only the player's input waits for it.
    const bool blocked = GuideHelpOverlay::BlocksInput();
    if (!blocked)
        PollSelectionKeys();
    AnimateHighlight();
    if (blocked)
        return;
    const bool goOn = Input::PrimaryPointerWentDown() || Input::WentDown(Key::Return) || Input::WentDown(Key::Space);
    // A tap meant for a panel above this one must not end the picture, hence the test for the top
    // of the stack.
    if (goOn && _cgReady && IsOnTop())
        StartRoutine(FinishPicture());
}

void EndingPresentationPanel::Render() {
    StopRoutines();
    _cgReady = _transitioning = false;
    ++_generation;
    // The exchange stores the current stage and hands back the one drawn before, which InStage
    // then compares with the current one.
    const bool stageChanged = !InStage(std::exchange(_renderedStage, Campaign().EndingStage()));
    const bool confirming = InStage(NarrativeStage::EndingConfirm);
    const bool choosing = confirming || InStage(NarrativeStage::EndingSelection);
    // A refresh within the same stage leaves the title and the help as they are.
    if (stageChanged) {
        _view.selectionRoot->FindChild("Title")->SetActive(!confirming);
        _view.selectionRoot->FindChild("SelectionHelp")->SetActive(false);
    }

    HideBusinessVisuals();
    _view.selectionRoot->SetActive(choosing);
    _view.confirmRoot->SetActive(confirming);
    _view.cgRoot->SetActive(false);
    _view.dim->GetNode().SetActive(!InStage(NarrativeStage::EndingCG));
    _view.completeRoot->SetActive(InStage(NarrativeStage::EndingComplete));
    SetBlack(0);

    if (choosing) {
        RenderCandidates();
        RefreshConfirmation();
        // Focus moves only when the stage changes, so a refresh does not pull it away from the
        // button the player is on.
        if (stageChanged)
            confirming ? FocusConfirmation() : Focus::Clear();
    } else if (InStage(NarrativeStage::EndingCG)) {
        StartRoutine(PlayPicture());
    } else if (InStage(NarrativeStage::EndingComplete)) {
        ShowCompletion();
        Widgets::ShowSprite(*_view.completionImage, nullptr);
        LoadInto(*_view.completionImage, Campaign().EndingCGAddress());
        if (stageChanged)
            Focus::Set(*_view.returnTitle);
    }
}

void EndingPresentationPanel::HideBusinessVisuals() {
    _hiddenBusiness.HideScreens<HUDPanel, PreparationPanel, ShopPanel, BackpackPanel, AbyssalAltarPanel, DecomposePanel,
                                DailySettlementPanel, CommissionPanel>();
    if (const BackpackBoard* board = BackpackBoard::Instance())
        _hiddenBusiness.Hide(*board->GetNode().Parent()); // with its frame
}

void EndingPresentationPanel::LoadInto(Image& image, const std::string& address) {
    // The sprite may arrive after another Render. A load begun at generation 4 is ignored once the
    // counter stands at 5, so an old picture cannot replace a newer one.
    const auto show = [this, image = Handle(image), generation = _generation](const SpritePtr& sprite) {
        if (generation == _generation)
            Widgets::ShowSprite(*image, sprite);
    };
    SpriteLoader::LoadAsync(address).Then(WhileAlive(this, show));
}

} // namespace dungeon
