#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// The length of an Ogg Vorbis file; none when it cannot be decoded.
std::optional<float> MeasureSoundFile(const std::filesystem::path& file);

// The mixer. There is at most one, and it outlives every stream.
class SoundDevice {
public:
    // None when there is no sound card.
    static std::unique_ptr<SoundDevice> OpenSoundCard();
    // A mixer that plays into memory, as Mix asks for it.
    static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    struct Handles;
    explicit SoundDevice(std::unique_ptr<Handles> handles);
    ~SoundDevice();

    void SetVolume(float volume);
    // Appends interleaved stereo samples.
    void Mix(int frames, std::vector<float>& samples);

private:
    std::unique_ptr<Handles> _handles;
};

// A file that is decoded a little ahead of the mixer.
class SoundStream {
public:
    // A file that cannot be decoded is silence. The stream starts with the first Feed.
    SoundStream(const std::filesystem::path& file, float startSeconds);
    ~SoundStream();

    void SetGain(float gain);
    void SetPitch(float pitch);
    // The memory that a looping stream's samples take. After its first pass it plays them again without decoding.
    std::size_t HeldBytes() const;
    // Tops up the mixer's queue. False once everything was played.
    bool Feed(bool loop);

private:
    struct Playback;
    std::unique_ptr<Playback> _playback;
};

} // namespace engine
