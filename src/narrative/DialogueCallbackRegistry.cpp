/*
 * Keeps option handlers in one process-wide map, so a handler registered anywhere answers the
 * choices that the dialogue controller passes to TryInvoke.
 */
#include "narrative/DialogueCallbackRegistry.h"

#include "engine/ProcessState.h"

#include <map>

namespace dungeon {

namespace {

using Callbacks = std::map<std::string, DialogueCallbackRegistry::Handler>;

} // namespace

void DialogueCallbackRegistry::Register(const std::string& key, Handler handler) {
    // An empty key is never stored, so an option without a callback key finds no handler and takes
    // its usual course. A second handler under the same key replaces the first.
    if (!key.empty() && handler)
        engine::ProcessState<Callbacks>()[key] = std::move(handler);
}

void DialogueCallbackRegistry::Unregister(const std::string& key) {
    engine::ProcessState<Callbacks>().erase(key);
}

std::optional<DialogueOptionResult> DialogueCallbackRegistry::TryInvoke(const std::string& key,
                                                                        const DialogueOption& option) {
    const Callbacks& callbacks = engine::ProcessState<Callbacks>();
    const auto found = callbacks.find(key);
    if (found == callbacks.end())
        return std::nullopt;
    // A copy, since the handler may replace itself.
    return Handler(found->second)(option);
}

} // namespace dungeon
