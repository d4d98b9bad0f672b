#pragma once

#include "ui/ToastItem.h"

#include <deque>
#include <string>

namespace dungeon {

// What becomes of a message whose key is showing or waiting already.
enum class ToastDuplicateMode { Merge, Drop, Allow };

// Short messages, one at a time, above all screens. Business toasts wait while anything covers the play area; feedback
// toasts answer a command on a modal screen and show over it. It survives scene loads, but its messages do not.
class ToastManager : public engine::Component {
public:
    ToastDuplicateMode duplicateMode = ToastDuplicateMode::Merge;
    ToastStyle style;
    ToastTiming timing;
    // These two are read at creation.
    engine::Vec2 anchorOffset{0, 120};
    int sortingOrder = 32760;

    static ToastManager* Instance();

    // Without a key the text is the key.
    static void Show(const std::string& text, const std::string& key = {});
    static void ShowFeedback(const std::string& text, const std::string& key = {});
    // Drops both queues and what they show. Does nothing without a service.
    static void Clear();

protected:
    void OnCreate() override;

private:
    struct Entry {
        std::string Key;
        std::string Text;
        int Count = 1;
    };

    struct Queue {
        std::deque<Entry> pending;
        engine::Handle<ToastItem> current;
        engine::RoutineHandle loop;
    };

    static void Post(const std::string& text, const std::string& key, bool feedback);
    bool AbsorbDuplicate(Queue& queue, const Entry& entry) const;
    bool BusinessWaits() const;
    engine::Routine PlayBusiness();
    engine::Routine PlayFeedback();
    engine::Routine PlayOldest(Queue* queue, std::function<bool()> waits);

    Queue _business;
    Queue _feedback;
    engine::Handle<engine::Node> _container;
    int _sceneHandle = 0;
};

} // namespace dungeon
