#include "engine/backend/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>

namespace engine {
namespace {

// Together over a second of sound, so that a slow frame does not starve the mixer.
constexpr std::size_t BufferCount = 6;
constexpr std::size_t BufferBytes = 32768;
// A new stream fills its queue over a few frames, so that no one frame decodes a second of sound.
constexpr std::size_t BuffersPerFeed = 2;
constexpr float HighestGain = 4;

// A looping piece longer than this is decoded again on every pass rather than kept: it would take over 40 MB.
constexpr double LongestHeldSeconds = 240;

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
    std::size_t Frames() { return static_cast<std::size_t>(std::max<ogg_int64_t>(0, ov_pcm_total(&_file, -1))); }
    std::size_t Position() { return static_cast<std::size_t>(std::max<ogg_int64_t>(0, ov_pcm_tell(&_file))); }
    void Seek(float seconds) { ov_time_seek(&_file, seconds); }
    void SeekFrame(std::size_t frame) { ov_pcm_seek(&_file, static_cast<ogg_int64_t>(frame)); }
    bool Rewind() { return ov_pcm_seek(&_file, 0) == 0; }

    // Decodes 16-bit samples into the buffer and returns how many bytes there are: none at the end, fewer than zero
    // where the file is damaged.
    long Decode(std::span<char> buffer) {
        return ov_read(&_file, buffer.data(), static_cast<int>(buffer.size()), std::endian::native == std::endian::big,
                       2, 1, nullptr);
    }

private:
    OggVorbis_File _file{};
    bool _isOpen;
};

// One pass of a looping piece, kept as it is first decoded, so that the passes after it need no decoding. The
// samples are in the order in which they first played, which need not start at the beginning of the file.
class HeldPass {
public:
    HeldPass(std::size_t firstFrame, std::size_t fileFrames, int channels)
        : _firstFrame(firstFrame), _channels(static_cast<std::size_t>(channels)) {
        _samples.reserve(fileFrames * _channels);
    }

    bool IsComplete() const { return _passFrames.value_or(0) > 0 && Frames() == *_passFrames; }
    std::size_t Bytes() const { return _samples.capacity() * sizeof(std::int16_t); }
    // Where in the file the stream has got to, once the pass is complete.
    std::size_t FilePosition() const { return (_firstFrame + _produced) % *_passFrames; }

    // Takes what was decoded; on the pass after the end of the file, only up to where the stream began.
    void Add(std::span<const char> decoded) {
        const std::size_t wanted =
            _passFrames ? (*_passFrames - Frames()) * _channels : decoded.size() / sizeof(std::int16_t);
        const std::size_t count = std::min(wanted, decoded.size() / sizeof(std::int16_t));
        const std::size_t start = _samples.size();
        _samples.resize(start + count);
        std::memcpy(_samples.data() + start, decoded.data(), count * sizeof(std::int16_t));
        _produced += decoded.size() / sizeof(std::int16_t) / _channels;
    }

    // The file ended: one pass is as long as what played since the stream began, and what came before it.
    void Ended() {
        if (!_passFrames)
            _passFrames = _firstFrame + _produced;
    }

    // Fills the whole buffer, from where the stream has got to, round and round the pass.
    void Replay(std::span<char> buffer) {
        const auto* samples = reinterpret_cast<const char*>(_samples.data());
        const std::size_t passBytes = _samples.size() * sizeof(std::int16_t);
        std::size_t offset = _produced % *_passFrames * _channels * sizeof(std::int16_t);
        for (std::size_t filled = 0; filled < buffer.size();) {
            const std::size_t count = std::min(buffer.size() - filled, passBytes - offset);
            std::memcpy(buffer.data() + filled, samples + offset, count);
            filled += count;
            offset = 0;
        }
        _produced += buffer.size() / sizeof(std::int16_t) / _channels;
    }

private:
    std::size_t Frames() const { return _samples.size() / _channels; }

    std::vector<std::int16_t> _samples;
    std::size_t _firstFrame;
    std::size_t _channels;
    std::size_t _produced = 0; // frames since the stream began
    std::optional<std::size_t> _passFrames;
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

    // Fills the buffer with 16-bit samples and returns how many bytes there are.
    std::size_t Read(std::span<char> buffer, bool loop) {
        if (std::exchange(firstRead, false) && loop && vorbis.Seconds() <= LongestHeldSeconds)
            held.emplace(vorbis.Position(), vorbis.Frames(), vorbis.Channels());
        if (!loop)
            StopHolding();
        std::size_t filled = 0;
        bool justRewound = false;
        while (filled < buffer.size()) {
            if (held && held->IsComplete()) {
                held->Replay(buffer.subspan(filled));
                return buffer.size();
            }
            const long count = vorbis.Decode(buffer.subspan(filled));
            if (count > 0) {
                if (held)
                    held->Add(buffer.subspan(filled, static_cast<std::size_t>(count)));
                filled += static_cast<std::size_t>(count);
                justRewound = false;
                continue;
            }
            // A damaged file need not decode the same way twice.
            if (count < 0)
                StopHolding();
            if (count == 0 && held)
                held->Ended();
            if (!loop || justRewound || (!(held && held->IsComplete()) && !vorbis.Rewind()))
                break;
            justRewound = true;
        }
        return filled;
    }

    // The file goes on from where the samples in memory had got to.
    void StopHolding() {
        if (held && held->IsComplete())
            vorbis.SeekFrame(held->FilePosition());
        held.reset();
    }

    VorbisFile vorbis;
    bool playable = vorbis.IsPlayable();
    bool firstRead = true;
    ALuint source = 0;
    std::array<ALuint, BufferCount> buffers{};
    std::vector<ALuint> idle;
    std::optional<HeldPass> held;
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

std::size_t SoundStream::HeldBytes() const {
    return _playback->held ? _playback->held->Bytes() : 0;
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

    for (std::size_t filled = 0; playback.playable && !playback.idle.empty() && filled < BuffersPerFeed; ++filled) {
        std::array<char, BufferBytes> samples;
        const std::size_t bytes = playback.Read(samples, loop);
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
