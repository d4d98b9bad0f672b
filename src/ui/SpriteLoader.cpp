/*
 * Hands out sprites through a process-wide table, so callers that ask for the same address share
 * one task. LoadAsync adds the entry on the first request, and releasing an address makes the next
 * request load again.
 */
#include "ui/SpriteLoader.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Assets.h"
#include "engine/storage/Resources.h"

#include <map>

using namespace engine;

namespace dungeon::SpriteLoader {
namespace {

struct CachedLoad {
    Async<SpritePtr> task;
    AssetHandle<SpritePtr> handle; // holds the asset until the entry goes
};

std::map<std::string, CachedLoad>& Loads() {
    return ProcessState<std::map<std::string, CachedLoad>>();
}

CachedLoad Start(const std::string& address) {
    if (address.starts_with("Art/"))
        return {Async<SpritePtr>::Finished(Resources::LoadSprite(address))};

    CachedLoad load{.handle = Assets::LoadSprite(address)};
    // The callback keeps its own copy of the task, because load is gone once Start returns.
    load.handle.Load().Then([address, task = load.task](const AssetResult<SpritePtr>& result) {
        if (!result.error.empty())
            Log::Error("[SpriteLoader] 加载异常: {}\n{}", address, result.error);
        else if (!result.asset)
            Log::Warning("[SpriteLoader] 加载失败: {}", address);
        // Both kinds of failure finish the task with null, so a caller that waits on it still goes
        // on.
        task.Finish(result.asset.value_or(nullptr));
    });
    return load;
}

} // namespace

Async<SpritePtr> LoadAsync(const std::string& address) {
    if (address.empty())
        return Async<SpritePtr>::Finished(nullptr);
    if (!Loads().contains(address))
        Loads().emplace(address, Start(address));
    return Loads().at(address).task;
}

void Release(const std::string& address) {
    Loads().erase(address);
}

void ReleaseAll() {
    Loads().clear();
}

} // namespace dungeon::SpriteLoader
