#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

// An Ogg Vorbis resource. Loading reads only its header; it is decoded as it plays.
class SoundClip {
public:
    // None when the resource is missing or cannot be decoded.
    static SoundClipPtr Load(std::string_view path);

    SoundClip(std::filesystem::path file, float seconds) : _file(std::move(file)), _seconds(seconds) {}

    const std::filesystem::path& File() const { return _file; }
    float Seconds() const { return _seconds; }

private:
    std::filesystem::path _file;
    float _seconds;
};

} // namespace engine
