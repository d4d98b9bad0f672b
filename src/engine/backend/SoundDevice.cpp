#include "engine/backend/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <cstdlib>

namespace engine {
namespace {

// Together over a second of sound, so that a slow frame does not starve the mixer.
constexpr std::size_t BufferCount = 6;
constexpr std::size_t BufferBytes = 32768;
constexpr float HighestGain = 4;

class VorbisFile {
public:
    explicit VorbisFile(const std::filesystem::path& file) : _isOpen(ov_fopen(file.c_str(), &_file) == 0) {}
    ~VorbisFile() {
        if (_isOpen)
            ov_clear(&_file);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    bool IsPlayable() { return _isOpen && Channels() <= 2 && Seconds() > 0; }
    int Channels() { return ov_info(&_file, -1)->channels; }
    int SampleRate() { return static_cast<int>(ov_info(&_file, -1)->rate); }
    float Seconds() { return static_cast<float>(ov_time_total(&_file, -1)); }
    void Seek(float seconds) { ov_time_seek(&_file, seconds); }

    // Fills the buffer with 16-bit samples and returns how many bytes there are.
    std::size_t Read(std::array<char, BufferBytes>& buffer, bool loop) {
        std::size_t filled = 0;
        bool justRewound = false;
        while (filled < buffer.size()) {
            const long count = ov_read(&_file, buffer.data() + filled, static_cast<int>(buffer.size() - filled),
                                       std::endian::native == std::endian::big, 2, 1, nullptr);
            if (count > 0)
                filled += static_cast<std::size_t>(count);
            else if (!loop || justRewound || ov_pcm_seek(&_file, 0) != 0)
                break;
            justRewound = count <= 0;
        }
        return filled;
    }

private:
    OggVorbis_File _file{};
    bool _isOpen;
};

} // namespace

std::optional<float> MeasureSoundFile(const std::filesystem::path& file) {
    VorbisFile vorbis(file);
    return vorbis.IsPlayable() ? std::optional(vorbis.Seconds()) : std::nullopt;
}

struct SoundDevice::Handles {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, &alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};

    static std::unique_ptr<SoundDevice> Start(ALCdevice* device, const ALCint* attributes) {
        auto handles = std::make_unique<Handles>();
        handles->device.reset(device);
        if (device)
            handles->context.reset(alcCreateContext(device, attributes));
        if (!handles->context || !alcMakeContextCurrent(handles->context.get()))
            return nullptr;
        return std::make_unique<SoundDevice>(std::move(handles));
    }
};

std::unique_ptr<SoundDevice> SoundDevice::OpenSoundCard() {
    // A machine without a sound card is nothing to complain about.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return Handles::Start(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    const std::array<ALCint, 7> format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Handles::Start(alcLoopbackOpenDeviceSOFT(nullptr), format.data());
}

SoundDevice::SoundDevice(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

SoundDevice::~SoundDevice() {
    alcMakeContextCurrent(nullptr);
}

void SoundDevice::SetVolume(float volume) {
    alListenerf(AL_GAIN, volume);
}

void SoundDevice::Mix(int frames, std::vector<float>& samples) {
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_handles->device.get(), samples.data() + start, frames);
}

struct SoundStream::Playback {
    explicit Playback(const std::filesystem::path& file) : vorbis(file) {}

    ALint SourceValue(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source, name, &value);
        return value;
    }

    VorbisFile vorbis;
    bool playable = vorbis.IsPlayable();
    ALuint source = 0;
    std::array<ALuint, BufferCount> buffers{};
    std::vector<ALuint> idle;
};

SoundStream::SoundStream(const std::filesystem::path& file, float startSeconds)
    : _playback(std::make_unique<Playback>(file)) {
    Playback& playback = *_playback;
    if (playback.playable && startSeconds > 0)
        playback.vorbis.Seek(startSeconds);
    alGenSources(1, &playback.source);
    alGenBuffers(BufferCount, playback.buffers.data());
    playback.idle.assign(playback.buffers.begin(), playback.buffers.end());
    alSourcei(playback.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(playback.source, AL_MAX_GAIN, HighestGain);
}

SoundStream::~SoundStream() {
    alDeleteSources(1, &_playback->source);
    alDeleteBuffers(BufferCount, _playback->buffers.data());
}

void SoundStream::SetGain(float gain) {
    alSourcef(_playback->source, AL_GAIN, gain);
}

void SoundStream::SetPitch(float pitch) {
    alSourcef(_playback->source, AL_PITCH, pitch);
}

bool SoundStream::Feed(bool loop) {
    Playback& playback = *_playback;
    // Read first: a source that runs dry later in this call still holds played buffers, and must not replay them.
    const bool wasPlaying = playback.SourceValue(AL_SOURCE_STATE) == AL_PLAYING;
    for (ALint played = playback.SourceValue(AL_BUFFERS_PROCESSED); played > 0; --played)
        alSourceUnqueueBuffers(playback.source, 1, &playback.idle.emplace_back());

    while (playback.playable && !playback.idle.empty()) {
        std::array<char, BufferBytes> samples;
        const std::size_t bytes = playback.vorbis.Read(samples, loop);
        if (bytes == 0)
            break;
        alBufferData(playback.idle.back(), playback.vorbis.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                     samples.data(), static_cast<ALsizei>(bytes), playback.vorbis.SampleRate());
        alSourceQueueBuffers(playback.source, 1, &playback.idle.back());
        playback.idle.pop_back();
    }

    const bool hasSound = playback.SourceValue(AL_BUFFERS_QUEUED) > 0;
    if (hasSound && !wasPlaying)
        alSourcePlay(playback.source);
    return hasSound;
}

} // namespace engine
