/*
 * Shows short messages from two queues, business and feedback, and lets feedback go first. Post
 * filters the text, folds duplicates and starts the queue's routine if none runs; the routine then
 * plays entries one by one through PlayOldest until its queue is empty. Business toasts hide and
 * stand still while feedback is showing or pending, or while another screen or effect is in the
 * way. One manager lives across scene loads, and a change of scene empties both queues.
 */
#include "ui/ToastManager.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "narrative/NarrativeSystem.h"
#include "screens/BackpackPanel.h"
#include "ui/GuideHelpOverlay.h"
#include "ui/PresentationEffects.h"
#include "ui/SaveSlotsPanel.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {
namespace {

Handle<ToastManager>& Current() {
    return ProcessState<Handle<ToastManager>>();
}

bool FeedbackWaits() {
    return GuideHelpOverlay::IsShowing() || PresentationEffects::IsBusy();
}

bool CoversPlayArea(const PanelBase* panel) {
    if (!panel || !panel->IsOpen() || !panel->GetNode().IsActiveInScene())
        return false;
    const auto* backpack = dynamic_cast<const BackpackPanel*>(panel);
    return panel->IsModal() || (backpack && backpack->IsFunctionContext());
}

} // namespace

ToastManager* ToastManager::Instance() {
    return Current();
}

void ToastManager::OnCreate() {
    // A second manager, such as one in a scene loaded later, removes its own node and leaves the
    // first in place.
    if (Current()) {
        GetNode().Destroy();
        return;
    }
    Current() = this;
    _sceneHandle = Scenes::Active().handle;
    Scenes::KeepAcrossLoads(GetNode());

    Node& canvas = GetNode().AddChild("ToastCanvas");
    canvas.Add<Canvas>(sortingOrder, CanvasScaling::Match(0.5f));
    auto& group = canvas.Add<CanvasGroup>();
    group.interactable = group.blocksPointer = false;
    _container = canvas.AddChild("Container", Placement::At(anchorOffset, {}));

    Scenes::Loaded().Connect(this, [this](const SceneInfo& scene, LoadMode mode) {
        // The exchange stores the new handle and returns the old one, so a report of the scene
        // already known clears nothing. Other load modes leave the handle alone.
        if (mode == LoadMode::Single && std::exchange(_sceneHandle, scene.handle) != scene.handle)
            Clear();
    });
}

void ToastManager::Show(const std::string& text, const std::string& key) {
    Post(text, key, false);
}

void ToastManager::ShowFeedback(const std::string& text, const std::string& key) {
    Post(text, key, true);
}

void ToastManager::Clear() {
    ToastManager* service = Instance();
    if (!service)
        return;
    for (Queue* queue : {&service->_business, &service->_feedback}) {
        if (queue->current)
            queue->current->GetNode().Destroy();
        queue->loop.Stop();
        *queue = {};
    }
}

void ToastManager::Post(const std::string& text, const std::string& key, bool feedback) {
    ToastManager* service = Instance();
    if (!service) {
        Log::Warning("[ToastManager] 场景中没有 ToastManager 实例");
        return;
    }
    const std::string shown = NarrativeSystem::HidePrivateSuccessionProgress(text);
    if (IsBlank(shown))
        return;

    // Without a key the filtered text serves as one, so equal messages count as duplicates.
    Entry entry{key.empty() ? shown : key, shown};
    Queue& queue = feedback ? service->_feedback : service->_business;
    if (service->AbsorbDuplicate(queue, entry))
        return;
    queue.pending.push_back(std::move(entry));
    // A running routine finds the new entry by itself; a second one would play the same queue at
    // the same time.
    if (!queue.loop.IsRunning())
        queue.loop = service->StartRoutine(feedback ? service->PlayFeedback() : service->PlayBusiness());
}

bool ToastManager::AbsorbDuplicate(Queue& queue, const Entry& entry) const {
    if (duplicateMode == ToastDuplicateMode::Allow)
        return false;
    // In the mode left over, a duplicate is dropped and the earlier toast stays as it is.
    const bool merges = duplicateMode == ToastDuplicateMode::Merge;
    if (queue.current && queue.current->Key() == entry.Key) {
        if (merges)
            queue.current->Merge(entry.Text);
        return true;
    }

    const auto waiting = std::ranges::find(queue.pending, entry.Key, &Entry::Key);
    if (waiting == queue.pending.end())
        return false;
    if (merges) {
        ++waiting->Count;
        waiting->Text = entry.Text;
    }
    return true;
}

bool ToastManager::BusinessWaits() const {
    // Pending feedback counts too, or a business toast could show between two feedback ones.
    if (FeedbackWaits() || _feedback.current || !_feedback.pending.empty() || SaveSlotsPanel::IsShowing())
        return true;
    const UIManager* manager = UIManager::Instance();
    return manager && std::ranges::any_of(manager->OpenStack(), CoversPlayArea);
}

Routine ToastManager::PlayBusiness() {
    const std::function<bool()> waits = [this] { return BusinessWaits(); };
    while (!_business.pending.empty()) {
        while (waits())
            co_await NextFrame();
        co_await PlayOldest(&_business, waits);
    }
}

Routine ToastManager::PlayFeedback() {
    // Hidden at once; PlayOldest shows it again when BusinessWaits turns false.
    if (_business.current)
        _business.current->GetNode().SetActive(false);
    const std::function<bool()> waits = FeedbackWaits;
    while (!_feedback.pending.empty())
        co_await PlayOldest(&_feedback, waits);
}

// Needs a queue that is not empty. The test comes by value, so the coroutine keeps its own copy
// while suspended.
Routine ToastManager::PlayOldest(Queue* queue, std::function<bool()> waits) {
    const Handle<ToastItem> toast = ToastItem::Create(*_container, style);
    const Entry entry = std::move(queue->pending.front());
    queue->pending.pop_front();
    toast->Init(entry.Key, entry.Text, entry.Count, timing);
    queue->current = toast;

    while (toast) {
        const bool waiting = waits();
        toast->GetNode().SetActive(!waiting);
        // Advance is skipped while waiting, so a hidden toast loses none of its time.
        if (!waiting && !toast->Advance()) {
            toast->GetNode().Destroy();
            // Leaves without waiting a frame, so the next entry can start at once.
            break;
        }
        co_await NextFrame();
    }
    queue->current = nullptr;
}

} // namespace dungeon
