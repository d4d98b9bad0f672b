/*
 * Queues each load when it is asked for and does the reading in the next BeginFrame, or sooner
 * through the handle's LoadNow. Both run the same function, and whichever comes first finishes the
 * load. Search tries the address under the prefixes in turn and makes an exception into an error
 * text.
 */
#include "engine/storage/Assets.h"

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/storage/Resources.h"

namespace engine::Assets {
namespace {

struct Service {
    std::vector<std::string> prefixes{""};
    std::vector<std::function<void()>> pending;
};

template <class T>
using Reader = std::optional<T> (*)(std::string_view path);

template <class T>
AssetResult<T> Search(const std::string& address, Reader<T> read) {
    try {
        // The bare address comes first, then the folders as added: "icon", then "ui/icon". An
        // exception ends the search.
        for (const std::string& prefix : ProcessState<Service>().prefixes)
            if (std::optional<T> asset = read(prefix + address))
                return {std::move(asset), {}};
        return {};
    } catch (const std::exception& error) {
        return {std::nullopt, error.what()};
    }
}

template <class T>
AssetHandle<T> Request(const std::string& address, Reader<T> read) {
    const Async<AssetResult<T>> load;
    const auto finish = [=] {
        if (!load.IsDone())
            load.Finish(Search(address, read));
    };
    ProcessState<Service>().pending.emplace_back(finish);
    return {load, finish};
}

std::optional<SpritePtr> ReadSprite(std::string_view path) {
    if (SpritePtr sprite = Resources::LoadSprite(path))
        return sprite;
    // The file is there but gave no sprite, so this is an error and not a missing asset.
    if (Resources::Locate(path, ".png"))
        throw std::runtime_error(std::string(path) + " is not a picture.");
    return std::nullopt;
}

} // namespace

void AddSearchFolder(std::string folder) {
    ProcessState<Service>().prefixes.push_back(std::move(folder) + "/");
}

AssetHandle<SpritePtr> LoadSprite(const std::string& address) {
    return Request<SpritePtr>(address, ReadSprite);
}

AssetHandle<std::string> LoadText(const std::string& address) {
    return Request<std::string>(address, Resources::LoadText);
}

void BeginFrame() {
    // Taking the list out first leaves loads requested during the loop for the next frame.
    for (const auto& finish : std::exchange(ProcessState<Service>().pending, {}))
        Log::Guarded(finish);
}

} // namespace engine::Assets
