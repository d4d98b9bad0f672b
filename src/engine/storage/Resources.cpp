/*
 * Turns resource paths into files below one folder, and keeps loaded sprites and registered
 * templates by path in process-wide state. LoadText and LoadSprite both go through Locate, so its
 * checks on the path cover them. Templates come only from RegisterTemplate and never from the
 * disk.
 */
#include "engine/storage/Resources.h"

#include "engine/ProcessState.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <map>

namespace engine::Resources {
namespace {

struct Store {
    std::filesystem::path folder;
    // Weak, so the map keeps no sprite alive; an expired entry is filled again by the next load.
    std::map<std::string, std::weak_ptr<const Sprite>> sprites;
    std::map<std::string, Template> templates;
};

} // namespace

void SetFolder(std::filesystem::path folder) {
    ProcessState<Store>().folder = std::move(folder);
}

std::optional<std::filesystem::path> Locate(std::string_view path, std::string_view extension) {
    // Addresses also come out of save files.
    const std::filesystem::path relative = std::string(path).append(extension);
    // Compares whole path components: "a/../b" is refused, "a..b" is not.
    if (relative.is_absolute() || std::find(relative.begin(), relative.end(), "..") != relative.end() ||
        path.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::filesystem::path file = ProcessState<Store>().folder / relative;
    return Files::Exists(file) ? std::optional(std::move(file)) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    // The order decides: a ".json" file hides a ".txt" one of the same name.
    for (const char* extension : {".json", ".txt"})
        if (const auto file = Locate(path, extension))
            return Files::ReadAll(*file);
    return std::nullopt;
}

SpritePtr LoadSprite(std::string_view path) {
    std::weak_ptr<const Sprite>& known = ProcessState<Store>().sprites[std::string(path)];
    SpritePtr sprite = known.lock();
    if (sprite)
        return sprite;
    if (const auto file = Locate(path, ".png"))
        known = sprite = Sprite::FromFile(*file);
    // Null when there is no file. The entry then stays empty, so the next call looks again.
    return sprite;
}

void RegisterTemplate(const std::string& path, Template build) {
    ProcessState<Store>().templates[path] = std::move(build);
}

Template LoadTemplate(const std::string& path) {
    return ProcessState<Store>().templates[path];
}

} // namespace engine::Resources
