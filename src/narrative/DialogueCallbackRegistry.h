#pragma once

#include "narrative/DialogueData.h"

#include <functional>
#include <optional>
#include <string>

namespace dungeon {

// The handlers that dialogue options name by their callback key.
class DialogueCallbackRegistry {
public:
    using Handler = std::function<DialogueOptionResult(const DialogueOption&)>;

    static void Register(const std::string& key, Handler handler);
    static void Unregister(const std::string& key);
    // None when no handler has that key.
    static std::optional<DialogueOptionResult> TryInvoke(const std::string& key, const DialogueOption& option);
};

} // namespace dungeon
