/*
 * Plays a main clip and overlapping one-off clips, each through a Voice that counts its own
 * position and feeds a stream if there is a mixer. The source keeps volume, pitch and muting
 * itself, so that a Voice made later starts with them. OnUpdate moves the voices on by the frame's
 * real time and drops those that are over.
 */
#include "engine/sound/SoundSource.h"

#include "engine/backend/SoundDevice.h"
#include "engine/sound/Listener.h"

#include <cmath>

namespace engine {

// One clip while it plays. It keeps time by the frame clock, so it behaves the same with and without a mixer.
class Voice {
public:
    // The mixer is looked for only here: a voice begun without one stays silent to its end, even
    // if a mixer appears meanwhile.
    Voice(SoundClipPtr clip, float position) : _clip(std::move(clip)), _position(position) {
        if (Listener::IsMixing())
            _stream.emplace(_clip->File(), position);
    }

    float Position() const { return _position; }
    std::size_t HeldBytes() const { return _stream ? _stream->HeldBytes() : 0; }

    void SetGain(float gain) {
        if (_stream)
            _stream->SetGain(gain);
    }

    void SetPitch(float pitch) {
        _pitch = pitch;
        if (_stream)
            _stream->SetPitch(pitch);
    }

    // False once the clip is over.
    bool Advance(float seconds, bool loop) {
        _position += seconds * _pitch;
        // In a clip of 10 s, 10.3 s becomes 0.3 s when looping and 10 s otherwise. The looped
        // position stays below the length, so a silent loop goes on.
        _position = loop ? std::fmod(_position, _clip->Seconds()) : std::min(_position, _clip->Seconds());
        return _stream ? _stream->Feed(loop) : _position < _clip->Seconds();
    }

private:
    SoundClipPtr _clip;
    std::optional<SoundStream> _stream;
    float _position;
    float _pitch = 1;
};

SoundSource::SoundSource() = default;
SoundSource::~SoundSource() = default;

void SoundSource::SetClip(SoundClipPtr clip) {
    _clip = std::move(clip);
    _voice.reset();
    _startPosition = 0;
}

void SoundSource::SetVolume(float volume) {
    _volume = volume;
    ApplyVolume();
}

// One-off clips keep the pitch they started with.
void SoundSource::SetPitch(float pitch) {
    _pitch = pitch;
    if (_voice)
        _voice->SetPitch(pitch);
}

void SoundSource::SetLoop(bool loop) {
    _loop = loop;
}

void SoundSource::SetMuted(bool muted) {
    _muted = muted;
    ApplyVolume();
}

void SoundSource::Play() {
    if (!_clip)
        return;
    // The start position is used up, so the next Play begins at 0.
    _voice = std::make_unique<Voice>(_clip, std::exchange(_startPosition, 0));
    _voice->SetPitch(_pitch);
    ApplyVolume();
    // A step of no length feeds the stream now instead of at the next update.
    _voice->Advance(0, _loop);
}

void SoundSource::Stop() {
    _voice.reset();
    _oneOffs.clear();
    _startPosition = 0;
}

bool SoundSource::IsPlaying() const {
    return _voice != nullptr;
}

float SoundSource::Position() const {
    return _voice ? _voice->Position() : _startPosition;
}

std::size_t SoundSource::HeldBytes() const {
    return _voice ? _voice->HeldBytes() : 0;
}

void SoundSource::SetPosition(float seconds) {
    _startPosition = seconds;
    if (_voice)
        Play();
}

void SoundSource::PlayOnce(const SoundClipPtr& clip, float gain) {
    if (!clip)
        return;
    Voice& voice = *_oneOffs.emplace_back(OneOff{std::make_unique<Voice>(clip, 0), gain}).voice;
    voice.SetPitch(_pitch);
    ApplyVolume();
    voice.Advance(0, false);
}

void SoundSource::OnUpdate() {
    if (_voice && !_voice->Advance(Time::RealDelta(), _loop))
        _voice.reset();
    std::erase_if(_oneOffs, [](const OneOff& sound) { return !sound.voice->Advance(Time::RealDelta(), false); });
}

// Muting leaves _volume alone, so unmuting restores it. At volume 0.5 a one-off of gain 0.5 sounds
// at 0.25.
void SoundSource::ApplyVolume() {
    const float volume = _muted ? 0 : _volume;
    if (_voice)
        _voice->SetGain(volume);
    for (const OneOff& sound : _oneOffs)
        sound.voice->SetGain(volume * sound.gain);
}

} // namespace engine
