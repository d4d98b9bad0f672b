/*
 * Finds an Ogg file among the resources and measures its length, giving a clip only if both
 * succeed.
 */
#include "engine/sound/SoundClip.h"

#include "engine/backend/SoundDevice.h"
#include "engine/storage/Resources.h"

namespace engine {

SoundClipPtr SoundClip::Load(std::string_view path) {
    const auto file = Resources::Locate(path, ".ogg");
    const std::optional<float> seconds = file ? MeasureSoundFile(*file) : std::nullopt;
    return seconds ? std::make_shared<SoundClip>(*file, *seconds) : nullptr;
}

} // namespace engine
