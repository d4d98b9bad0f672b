/*
 * Guards the game's input around scene changes and closing windows, and shows the confirmation
 * dialog. One NavigationState is shared by all of it: the open dialog, whether a scene is being
 * left, and the last frame in which input is blocked. PrepareSceneChange is called just before
 * Scenes::Load, and OnSceneLoaded lifts its flag again. Confirm builds a dialog and Finish takes
 * it down, running the given action if the answer was yes.
 */
#include "ui/SessionNavigation.h"

#include "board/BackpackBoard.h"
#include "board/ItemSlot.h"
#include "board/ShopSlotDragger.h"
#include "board/TouchDragOverlay.h"
#include "core/RunStateManager.h"
#include "core/SystemManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Focus.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/ToastManager.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

using namespace engine;

namespace dungeon {
namespace {

constexpr int DialogSortOrder = 32764;
constexpr float DialogDimAlpha = 0.93f;

struct NavigationState : Tracked {
    Handle<SessionNavigation> current;
    // Inclusive: something closed in frame 100 sets this to 101, and input counts again from frame
    // 102.
    int blockedThroughFrame = -1;
    bool isLeavingScene = false;
};

NavigationState& State() {
    return ProcessState<NavigationState>();
}

// A scene change is under way, or something has only just closed or loaded.
bool IsSettling() {
    return State().isLeavingScene || Time::Frame() <= State().blockedThroughFrame;
}

// An additive load does not replace the scene, so it must not end a change that is under way.
void OnSceneLoaded(const SceneInfo&, LoadMode mode) {
    if (mode != LoadMode::Single)
        return;
    State().isLeavingScene = false;
    State().blockedThroughFrame = Time::Frame() + 1;
    Time::SetScale(1);
}

// Saves before PrepareSceneChange, because no save is written once the scene is being left. If
// saving throws, nothing has been cancelled yet and the player stays in the game.
void SaveAndReturnToTitle() {
    try {
        if (SystemManager::Instance().IsInitialized())
            RunStateManager::Instance().Save();
        SessionNavigation::PrepareSceneChange();
        Scenes::Load(SessionNavigation::TitleScene);
    } catch (const std::exception& error) {
        // The exception may also come after PrepareSceneChange; with the flag left up, input would
        // stay blocked.
        State().isLeavingScene = false;
        Log::Error("{}", error.what());
        // The settings screen is still open, and a business toast would wait behind it unseen.
        ToastManager::ShowFeedback("保存失败，请稍后重试");
    }
}

} // namespace

// The focus is read here, before Confirm moves it to the dialog's own button.
SessionNavigation::SessionNavigation(std::function<void()> onConfirm)
    : _accepted(std::move(onConfirm)), _previousFocus(Focus::Current()) {}

void SessionNavigation::Initialize() {
    NavigationState& state = State();
    state.current = nullptr;
    state.blockedThroughFrame = -1;
    state.isLeavingScene = false;
    // Disconnecting first keeps a repeated call from connecting the handler twice.
    Scenes::Loaded().Disconnect(&state);
    Scenes::Loaded().Connect(&state, &OnSceneLoaded);
}

bool SessionNavigation::IsShowing() {
    return State().current != nullptr;
}

bool SessionNavigation::IsLeavingScene() {
    return State().isLeavingScene;
}

bool SessionNavigation::BlocksInput() {
    return IsShowing() || SaveSlotsPanel::IsConfirming() || IsSettling();
}

void SessionNavigation::ConsumeModalCloseInput() {
    // The maximum keeps a later block from being shortened.
    State().blockedThroughFrame = std::max(State().blockedThroughFrame, Time::Frame() + 1);
    if (UIManager* manager = UIManager::Instance())
        manager->ConsumeModalCloseInput();
}

// Must be followed by a scene load or by lowering the flag, as BlocksInput holds until then. The
// time scale is reset so that a pause or a changed speed does not carry over into the next scene.
void SessionNavigation::PrepareSceneChange() {
    State().isLeavingScene = true;
    TouchDragOverlay::CancelActive();
    if (BackpackBoard* board = BackpackBoard::Instance())
        board->CancelPlacement();
    ShopSlotDragger::CancelAllDrags();
    for (ItemSlot* slot : Scenes::FindAll<ItemSlot>())
        slot->CancelResidueDrag();
    PresentationEffects::CancelAll();
    ToastManager::Clear();
    Time::SetScale(1);
    Focus::Clear();
}

void SessionNavigation::Confirm(const std::string& message, std::function<void()> onConfirm,
                                const std::string& confirmLabel, const std::string& cancelLabel) {
    // The request is dropped, not queued: onConfirm is then not called, and the caller is not
    // told.
    if (IsShowing() || IsSettling())
        return;

    Node& root = Scenes::CreateRoot("SessionConfirmation");
    root.Add<Canvas>(DialogSortOrder);
    auto* dialog = &root.Add<SessionNavigation>(std::move(onConfirm));
    State().current = dialog;

    root.AddChild("Dim").Add<Image>(Theme::Dim.WithAlpha(DialogDimAlpha));
    // A framed box, so that the buttons of the screen below do not show between the dialog's own.
    Node& box =
        Widgets::AddSurface(root, "ConfirmationBox", Placement::At({0, -15}, {860, 420}), Widgets::Surface::Frame)
            .GetNode();
    CreateText(box, "Message", message, 34).GetNode().rect = Placement::At({0, 90}, {780, 210});
    Button& accept = MakeButton(box, "Accept", confirmLabel, -185, -95, 330, 110);
    Button& cancel = MakeButton(box, "Cancel", cancelLabel, 185, -95, 330, 110);
    accept.clicked.Connect(dialog, [dialog] { dialog->Finish(true); });
    cancel.clicked.Connect(dialog, [dialog] { dialog->Finish(false); });
    // The focus starts on the refusal, so a hasty confirm key changes nothing.
    Focus::Set(cancel);
}

void SessionNavigation::Finish(bool accept) {
    // The first answer wins. A second click or a back key arriving before the dialog is gone has
    // no effect.
    if (std::exchange(_finished, true))
        return;
    State().current = nullptr;
    ConsumeModalCloseInput();
    GetNode().SetActive(false);
    Focus::Restore(_previousFocus);
    GetNode().Destroy();
    // Runs last, with the dialog hidden and the focus restored, since the action may change the
    // scene. A Confirm called directly from it would be dropped, because input is still blocked in
    // this frame.
    if (accept && _accepted)
        _accepted();
}

// Tries one thing at a time: a drag in progress, the blocked frames, this dialog, then the
// question in the save slots. An open slots panel without a question gives false and is left to
// the caller.
bool SessionNavigation::HandleEscape() {
    if (TouchDragOverlay::CancelActive() || IsSettling())
        return true;
    if (IsShowing()) {
        State().current->Finish(false);
        return true;
    }
    return SaveSlotsPanel::IsConfirming() && SaveSlotsPanel::HandleEscape();
}

void SessionNavigation::RequestReturnToTitle() {
    Confirm("返回主界面？", SaveAndReturnToTitle, "保存并返回", "取消");
}

// Does what the back key would do first, so a quit request during a dialog answers it with no.
// Only when nothing was there to cancel does it ask about quitting.
bool SessionNavigation::RequestQuit() {
    const auto quit = [] { Application::Current().Quit(); };
    if (!HandleEscape())
        Confirm("退出游戏？", quit, "退出游戏", "取消");
    return true;
}

Button& SessionNavigation::MakeButton(Node& parent, std::string name, std::string caption, float x, float y,
                                      float width, float height) {
    Image& face =
        Widgets::AddPicture(parent, std::move(name), Placement::At({x, y}, {width, height}), "Art/UI/ActionButton");
    // The picture is the button's touch area, so it has to catch the pointer itself.
    face.catchesPointer = true;
    Button& button = Widgets::MakeClickable(face.GetNode());
    button.colors.normal = {0.84f, 0.77f, 0.67f};
    button.colors.highlighted = button.colors.selected = {1, 0.93f, 0.78f};
    button.colors.pressed = {0.67f, 0.58f, 0.44f};
    button.colors.disabled = {0.35f, 0.33f, 0.3f};
    // The side insets keep the caption off the edges: a button 330 wide leaves it 300.
    CreateText(face.GetNode(), "Label", std::move(caption), 28).GetNode().rect =
        Placement::Stretch(Insets::Symmetric(15, 0));
    return button;
}

// The size of 100 by 100 is provisional; Confirm and MakeButton replace the rectangle straight
// away.
Text& SessionNavigation::CreateText(Node& parent, std::string name, std::string value, int size) {
    return Widgets::AddLabel(parent, std::move(name), Placement::At({}, {100, 100}), std::move(value),
                             {.size = static_cast<float>(size)});
}

} // namespace dungeon
