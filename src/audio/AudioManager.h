#pragma once

#include "audio/AudioCatalog.h"
#include "engine/scene/Component.h"
#include "engine/sound/SoundClip.h"

#include <map>
#include <set>

namespace engine {
class SoundSource;
}

namespace dungeon {

// All of the game's sound: music by context with a crossfade, an ambient loop under it, and short cues. The cues of a
// frame compete by priority, so that a burst of events sounds as one or two. It survives scene loads.
class AudioManager : public engine::Component {
public:
    using Catalog = AudioCatalog;
    using Context = AudioCatalog::Context;
    using Cue = AudioCatalog::Cue;

    static AudioManager* Instance();
    // Creates the manager on a root of its own when there is none.
    static AudioManager& Ensure();
    // PlayCue, when there is a manager.
    static void Play(const std::string& key, const std::string& once = {});

    // With a `once` text, the cue sounds only the first time that it is asked for with that text.
    void PlayCue(const std::string& key, const std::string& once = {});
    void PlaySfx(const engine::SoundClipPtr& clip);
    // All changes of a frame give one coin cue, of their net direction.
    void CashChanged(int delta);
    // Drops the queued cues, the once texts and the cash change.
    void ClearTransient();
    // A name that the catalog lacks is ignored.
    void SetContext(const std::string& name);

    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void ToggleMusic(bool on);
    void ToggleSfx(bool on);

    const Catalog& Mapping() const { return _mapping; }
    const std::string& BaseContext() const { return _baseContext; }
    const std::string& MusicId() const { return _musicId; }
    const std::string& AmbientId() const { return _ambientId; }
    const std::string& LastCue() const { return _lastCue; }
    int PlayedCueCount() const { return _playedCueCount; }
    bool MusicEnabled() const { return _musicOn; }
    bool SfxEnabled() const { return _sfxOn; }

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    struct Deck {
        engine::Handle<engine::SoundSource> source;
        float gain = 0;
    };

    void OnSceneLoaded();
    void FlushCues();
    void ApplyContext();
    void ChangeMusic(const std::string& id, bool loop);
    engine::Routine Crossfade();
    engine::Routine ChangeAmbient();
    engine::Routine BlendAmbient(float to);
    void ApplyVolumes();
    const engine::SoundClipPtr& Clip(const std::string& id);

    Catalog _mapping;
    std::map<std::string, engine::SoundClipPtr> _clips; // misses included

    float _masterVolume = 1;
    float _musicVolume = 1;
    float _sfxVolume = 1;
    bool _musicOn = true;
    bool _sfxOn = true;

    std::string _baseContext = "title";
    std::string _applied;
    bool _archive = false;

    Deck _active{.gain = 1};
    Deck _outgoing;
    std::string _musicId;
    std::map<std::string, float> _positions; // where each piece was left
    engine::RoutineHandle _fade;

    engine::Handle<engine::SoundSource> _ambient;
    std::string _ambientId;
    float _ambientGain = 1;
    float _ambientBlend = 1;
    engine::RoutineHandle _ambientFade;

    engine::Handle<engine::SoundSource> _sfx;
    engine::OrderedMap<std::string, Cue> _pending;
    std::set<std::string> _played;
    int _cashDelta = 0;
    std::string _lastCue;
    int _playedCueCount = 0;
};

} // namespace dungeon
