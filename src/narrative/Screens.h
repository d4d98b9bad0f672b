#pragma once

#include "ui/UIManager.h"

// The panel manager's operations for code that also runs where there is no panel manager, and then does without.
namespace dungeon::Screens {

template <class T>
T* Find() {
    const UIManager* manager = UIManager::Instance();
    return manager ? manager->Get<T>() : nullptr;
}

template <class T>
T* Open(const std::any& data = {}) {
    UIManager* manager = UIManager::Instance();
    return manager ? manager->Open<T>(data) : nullptr;
}

template <class T>
void Close() {
    if (UIManager* manager = UIManager::Instance())
        manager->Close<T>();
}

inline bool HasLeftOverlay() {
    const UIManager* manager = UIManager::Instance();
    return manager && manager->HasLeftOverlay();
}

} // namespace dungeon::Screens
