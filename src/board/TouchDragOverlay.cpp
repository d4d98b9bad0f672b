/*
 * Keeps the one drag that may run at a time and the controls that go with it. Begin records the
 * owner, its finger and its callbacks, UpdatePointer tracks whether that finger is over the cancel
 * band, and End clears the record and hides the dock. CancelActive ends the drag from outside,
 * after a scene change, a pause or a loss of focus, and then tells the owner. Late update watches
 * for owners that vanish or are hidden.
 */
#include "board/TouchDragOverlay.h"

#include "board/BackpackBoard.h"
#include "board/Preparation.h"
#include "board/PreparationPanel.h"
#include "core/SystemManager.h"
#include "engine/Application.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "screens/PlayerBuildPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SessionNavigation.h"
#include "ui/UIManager.h"

namespace dungeon {

using namespace engine;

namespace {

constexpr int FramesPerSecond = 60;

// One handle serves the whole process; it is empty until Install builds the overlay.
Handle<TouchDragOverlay>& Current() {
    return ProcessState<Handle<TouchDragOverlay>>();
}

} // namespace

void TouchDragOverlay::Install() {
    if (Current())
        return;
    Application::Current().SetTargetFrameRate(FramesPerSecond);
    Current() = Build();
}

void TouchDragOverlay::OnCreate() {
    _view.rotateButton->clicked.Connect(this, &RotateActive);
    Scenes::ActiveChanged().Connect(this, &CancelActive);
}

bool TouchDragOverlay::Begin(Component* source, const Pointer& pointer, const BackpackBoard* board,
                             std::function<void()> rotate, std::function<bool()> canRotate,
                             std::function<void()> cancel) {
    Install();
    // A second finger can't start another drag while one is running.
    if (!source || !pointer || IsDragging())
        return false;
    TouchDragOverlay& overlay = *Current();
    // The record is filled before PlaceDock, which reads the board from it.
    overlay._drag = {source, board, pointer->id, std::move(rotate), std::move(canRotate), std::move(cancel)};
    overlay.ShowDock(true);
    overlay.PlaceDock();
    // A finger that already rests on the cancel band is noticed at once, without waiting for a
    // move.
    UpdatePointer(source, pointer);
    return true;
}

void TouchDragOverlay::UpdatePointer(const Component* source, const Pointer& pointer) {
    // Only the finger that began the drag can change the hover state.
    if (!IsOwnedBy(source) || !pointer || pointer->id != Current()->_drag.pointerId)
        return;
    const bool hovered = CancelRegion()->ContainsScreenPoint(pointer->position);
    Current()->_drag.hovered = hovered;
    Current()->_view.cancelBack->color = hovered ? Red : Yellow;
}

bool TouchDragOverlay::DropsInCancel(const Component* source, const Pointer& pointer) {
    // The release point may differ from the last move, so the hover state is refreshed before it
    // is read.
    UpdatePointer(source, pointer);
    return IsOwnedBy(source) && IsCancelHovered();
}

void TouchDragOverlay::End(const Component* source) {
    if (!IsOwnedBy(source))
        return;
    Current()->_drag = {};
    Current()->ShowDock(false);
}

bool TouchDragOverlay::CancelActive() {
    if (!IsDragging())
        return false;
    // Copied because End wipes the record that holds it. Ending first also means that the callback
    // finds the drag already over.
    const std::function<void()> cancel = Current()->_drag.cancel;
    End(Owner());
    if (cancel)
        cancel();
    SessionNavigation::ConsumeModalCloseInput();
    return true;
}

void TouchDragOverlay::RotateActive() {
    if (!IsDragging() || !Current()->CanRotate())
        return;
    // A copy keeps the function alive even if the callback ends the drag and so clears the record.
    if (const std::function<void()> rotate = Current()->_drag.rotate)
        rotate();
}

Component* TouchDragOverlay::Owner() {
    return Current() ? Current()->_drag.owner.Get() : nullptr;
}

bool TouchDragOverlay::IsScreenTaken() {
    return GuideHelpOverlay::BlocksInput() || PlayerBuildPanel::IsShowing() || PresentationEffects::IsBusy();
}

Node* TouchDragOverlay::CancelRegion() {
    return Current() ? &Current()->_view.cancelBack->GetNode() : nullptr;
}

Node* TouchDragOverlay::RotateRegion() {
    return Current() ? &Current()->_view.rotateButton->GetNode() : nullptr;
}

bool TouchDragOverlay::IsCancelHovered() {
    return Current() && Current()->_drag.hovered;
}

bool TouchDragOverlay::HandleTitleExit() {
    return SessionNavigation::RequestQuit();
}

void TouchDragOverlay::ShowDock(bool shown) {
    _view.dock->SetActive(shown);
    const UIManager* panels = UIManager::Instance();
    if (PreparationPanel* preparation = panels ? panels->Get<PreparationPanel>() : nullptr)
        preparation->SetTouchDragToolsVisible(shown);
}

void TouchDragOverlay::OnLateUpdate() {
    if (!_drag.owner) {
        // An owner that was destroyed never ended its drag.
        _drag = {};
        // The check keeps an idle overlay from hiding the dock and notifying the panel again every
        // frame.
        if (_view.dock->IsActive())
            ShowDock(false);
    } else if (!_drag.owner->GetNode().IsActiveInScene() || IsScreenTaken()) {
        // This owner still exists, so unlike a destroyed one it gets its cancel callback.
        CancelActive();
    } else {
        // Asked anew each frame, since the answer comes from the owner and can change during the
        // drag.
        _view.rotateButton->interactable = CanRotate();
    }
}

void TouchDragOverlay::OnPause(bool paused) {
    if (!paused)
        return;
    // The drag is cancelled before saving, so the save isn't made with a monster still in the
    // hand.
    CancelActive();
    if (SystemManager::Instance().IsInitialized())
        Preparation::Save();
}

void TouchDragOverlay::OnAppFocus(bool focused) {
    // On other platforms a drag outlasts the loss of focus.
    if (!focused && Screen::IsMobile())
        CancelActive();
}

} // namespace dungeon
