#pragma once

#include "engine/scene/Async.h"
#include "engine/widgets/Sprite.h"

#include <optional>
#include <string>

namespace engine {

// What a load came to.
template <class T>
struct AssetResult {
    std::optional<T> asset; // none when there is no such asset, or it could not be read
    std::string error;      // why it could not be read; empty when it is simply not there
};

// One request for an asset. It holds the asset until it is released.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    AssetHandle(Async<AssetResult<T>> load, std::function<void()> finishNow)
        : _load(std::move(load)), _finishNow(std::move(finishNow)) {}

    bool IsValid() const { return _load.has_value(); }
    // Finishes on a later frame; a routine can co_await it.
    Async<AssetResult<T>> Load() const { return _load.value(); }
    // Does the work now instead.
    AssetResult<T> LoadNow() const {
        const AssetHandle held = *this; // whoever waits for the load may release this handle
        held._finishNow();
        return held.Load().Result();
    }
    void Release() { *this = {}; }

private:
    std::optional<Async<AssetResult<T>>> _load;
    std::function<void()> _finishNow;
};

// Asynchronous loading by address. An address is a resource path, or one below any of the search folders.
namespace Assets {

void AddSearchFolder(std::string folder);

AssetHandle<SpritePtr> LoadSprite(const std::string& address);
AssetHandle<std::string> LoadText(const std::string& address);

// Called by the application: finishes loads that were asked for in earlier frames.
void BeginFrame();

} // namespace Assets
} // namespace engine
