#pragma once

#include "engine/scene/Component.h"
#include "engine/sound/SoundClip.h"

#include <memory>
#include <vector>

namespace engine {

class Voice;

// Plays one clip at a time, and any number of one-off clips over it. Sound has no position in space.
class SoundSource : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    const SoundClipPtr& Clip() const { return _clip; }
    // Stops the clip that was playing and rewinds.
    void SetClip(SoundClipPtr clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loop; }
    void SetLoop(bool loop);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    // Starts at the position set since the clip last stopped, or at the beginning.
    void Play();
    // Also ends the one-off clips.
    void Stop();
    bool IsPlaying() const;
    float Position() const;
    void SetPosition(float seconds);
    // The memory that the looping clip's decoded samples take, so that its later passes need no decoding. It is
    // freed when the clip stops.
    std::size_t HeldBytes() const;

    // Plays at the source's volume times the gain, and at its present pitch.
    void PlayOnce(const SoundClipPtr& clip, float gain = 1);

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct OneOff {
        std::unique_ptr<Voice> voice;
        float gain;
    };

    void ApplyVolume();

    SoundClipPtr _clip;
    std::unique_ptr<Voice> _voice;
    std::vector<OneOff> _oneOffs;
    float _startPosition = 0;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _muted = false;
};

} // namespace engine
