/*
 * Loads a dialogue text asynchronously, runs it through ButtonExpander and parses the result as
 * JSON; a failed load or parse is logged and yields an empty optional.
 */
#include "narrative/DialogueLoader.h"

#include "engine/Log.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Record.h"
#include "narrative/ButtonExpander.h"

namespace dungeon {

using namespace engine;

namespace {

std::optional<DialogueData> Parse(const std::string& key, const AssetResult<std::string>& loaded) {
    if (!loaded.asset) {
        Log::Error("[DialogueLoader] 加载失败: {}", key);
        return std::nullopt;
    }
    try {
        return FromJson<DialogueData>(ButtonExpander::Expand(*loaded.asset));
    } catch (const std::exception& error) {
        Log::Error("[DialogueLoader] 解析 JSON 失败: {}\n{}", key, error.what());
        return std::nullopt;
    }
}

} // namespace

Async<std::optional<DialogueData>> DialogueLoader::LoadDialogueData(const std::string& key) {
    Async<std::optional<DialogueData>> dialogue;
    // Both captures are copies: the reference to key may be gone when the load ends, and the
    // copied handle finishes the result that the caller holds.
    Assets::LoadText(key).Load().Then(
        [dialogue, key](const AssetResult<std::string>& loaded) { dialogue.Finish(Parse(key, loaded)); });
    return dialogue;
}

} // namespace dungeon
