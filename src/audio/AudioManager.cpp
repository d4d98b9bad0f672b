/*
 * Turns music contexts and cue requests into sound on four sources of one node: two music decks,
 * an ambient loop and a source for effects. SetContext and the archive check lead to ApplyContext,
 * which hands changes on to the crossfade and the ambient fade. Cues wait in _pending until
 * OnLateUpdate flushes them, so that those of one frame can be ranked. The fades move gains, and
 * ApplyVolumes multiplies these with the player's settings and writes the result to the sources.
 */
#include "audio/AudioManager.h"

#include "core/Saturate.h"
#include "core/SystemManager.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "engine/sound/Listener.h"
#include "engine/sound/SoundSource.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"
#include "narrative/NarrativeSystem.h"
#include "screens/CharacterArchivePanel.h"
#include "screens/PlayerBuildPanel.h"
#include "ui/SessionNavigation.h"
#include "ui/SettingsPanel.h"
#include "ui/UIManager.h"

using namespace engine;

namespace dungeon {

namespace {

// These levels scale the player's own volumes, so a slider at full gives music at 0.6 and not at
// 1.
constexpr float MusicLevel = 0.6f;
constexpr float AmbientLevel = 0.15f;
constexpr float CueLevel = 0.65f;
constexpr float CrossfadeSeconds = 0.8f;
constexpr float AmbientFadeSeconds = 0.35f;
constexpr float ResumeMarginSeconds = 0.1f; // a piece never resumes closer to its end
constexpr std::size_t MaxBusinessCues = 2;

constexpr const char* ArchiveContext = "archive";
// Their music goes on while the archive is open.
constexpr std::array<std::string_view, 5> DramaticContexts{"uneasy", "danger", "ending", "stage", "credits"};

Handle<AudioManager>& Current() {
    return ProcessState<Handle<AudioManager>>();
}

// A missing catalog is read as an empty object, and one that does not parse is logged and replaced
// by an empty catalog. SetContext and PlayCue look names up first, so with no entries they just
// return.
AudioCatalog LoadCatalog() {
    try {
        return FromJson<AudioCatalog>(Resources::LoadText("Audio/catalog").value_or("{}"));
    } catch (const JsonError& error) {
        Log::Error("[AudioManager] 无法解析 Audio/catalog。{}", error.what());
        return {};
    }
}

bool IsRestoringSave() {
    const NarrativeSystem* narrative = SystemManager::Instance().Narrative();
    return narrative && narrative->IsRestoring();
}

// Being shown is not enough: the archive must also be the current left panel, with no build panel
// showing.
bool IsArchiveInFront() {
    const auto* archive = UIManager::Showing<CharacterArchivePanel>();
    return archive && archive->GetNode().IsActiveInScene() &&
           UIManager::Instance()->CurrentLeftPanelName() == ClassName<CharacterArchivePanel>() &&
           !PlayerBuildPanel::IsShowing();
}

// The share of a fade that has passed.
float Progress(double start, float seconds) {
    // At 0.4 s of a 0.8 s fade this is 0.5. The clamp makes it reach exactly 1, which is what ends
    // the fade loops.
    return Clamp01(static_cast<float>(Time::Real() - start) / seconds);
}

} // namespace

AudioManager* AudioManager::Instance() {
    return Current();
}

AudioManager& AudioManager::Ensure() {
    return Current() ? *Current() : Scenes::CreateRoot("AudioManager").Add<AudioManager>();
}

void AudioManager::Play(const std::string& key, const std::string& once) {
    if (Current())
        Current()->PlayCue(key, once);
}

void AudioManager::OnCreate() {
    // A second manager withdraws here, before it takes the slot, adds sources or listens for scene
    // loads.
    if (Current()) {
        SetEnabled(false);
        GetNode().Destroy();
        return;
    }
    Current() = this;
    Scenes::KeepAcrossLoads(GetNode());
    _mapping = LoadCatalog();
    // ApplyVolumes dereferences all four handles, so they must be filled before it first runs.
    for (Handle<SoundSource>* source : {&_active.source, &_outgoing.source, &_ambient, &_sfx})
        *source = GetNode().Add<SoundSource>();

    _musicVolume = Clamp01(Preferences::GetFloat(SettingsPanel::KeyMusicVolume, 1));
    _sfxVolume = Clamp01(Preferences::GetFloat(SettingsPanel::KeySfxVolume, 1));
    _musicOn = Preferences::GetInt(SettingsPanel::KeyMusicOn, 1) == 1;
    _sfxOn = Preferences::GetInt(SettingsPanel::KeySfxOn, 1) == 1;
    ApplyVolumes();

    Scenes::Loaded().Connect(this, &AudioManager::OnSceneLoaded);
    // Called by hand as well, so that a context is chosen now and not at the next load.
    OnSceneLoaded();
}

void AudioManager::OnSceneLoaded() {
    _pending.clear();
    _played.clear();
    // Cleared before SetContext, since that call may record where the piece now being left has got
    // to.
    _positions.clear();
    _archive = false;
    SetContext(Scenes::Active().name == SessionNavigation::TitleScene ? "title" : "preparation");
}

void AudioManager::OnLateUpdate() {
    // The net change is queued before the flush, so the coin cue competes in this same frame.
    // Changes of +30 and -50 leave -20 and play coins_out; +50 and -50 cancel out and play
    // nothing.
    if (const int delta = std::exchange(_cashDelta, 0); delta != 0)
        PlayCue(delta > 0 ? "coins_in" : "coins_out");
    if (const bool archive = IsArchiveInFront(); archive != _archive) {
        _archive = archive;
        ApplyContext();
    }
    FlushCues();
}

void AudioManager::PlayCue(const std::string& key, const std::string& once) {
    const Cue* cue = _mapping.cues.Find(key);
    if (!_sfxOn || !cue || (cue->IsBusiness() && IsRestoringSave()))
        return;
    // The once text is recorded only after the checks above, so a cue refused while effects are
    // off or a save is being restored can still sound later. Pending cues are stored by key, so
    // the same cue asked for twice in a frame sounds once.
    if (once.empty() || _played.insert(key + ":" + once).second)
        _pending[key] = *cue;
}

void AudioManager::PlaySfx(const SoundClipPtr& clip) {
    if (!_sfxOn || !clip)
        return;
    // Effects share one source, and FlushCues leaves the pitch of its last cue on it. This clip
    // skips the queue and plays at once.
    _sfx->SetPitch(1);
    _sfx->PlayOnce(clip);
}

void AudioManager::CashChanged(int delta) {
    // Restoring a save sets money without the player earning or spending it, so it makes no coin
    // sound. The sum saturates, because a wrapped one would change sign and pick the wrong cue.
    if (!IsRestoringSave())
        _cashDelta = SaturatingAdd(_cashDelta, delta);
}

void AudioManager::ClearTransient() {
    _pending.clear();
    _played.clear();
    _cashDelta = 0;
}

void AudioManager::FlushCues() {
    std::vector<std::pair<std::string, Cue>> queue(_pending.begin(), _pending.end());
    _pending.clear();
    // Highest priority first; the stable sort keeps equal ones in their queued order. With
    // priorities 30, 20 and 10, the first two sound. With 20 and 10, only the 20 does, since 10 is
    // below the business threshold.
    std::ranges::stable_sort(queue, std::greater(), [](const auto& entry) { return entry.second.priority; });

    // The first always sounds; only news of the game may sound beside it.
    for (std::size_t index = 0; index < std::min(queue.size(), MaxBusinessCues); ++index) {
        const auto& [key, cue] = queue[index];
        if ((index > 0 && !cue.IsBusiness()) || !Clip(cue.clip))
            continue;
        _sfx->SetPitch(cue.pitch);
        _sfx->PlayOnce(Clip(cue.clip), cue.gain);
        _lastCue = key;
        ++_playedCueCount;
    }
}

void AudioManager::SetContext(const std::string& name) {
    if (!_mapping.contexts.contains(name))
        return;
    // The base is remembered even while the archive's music covers it, so closing the archive
    // leads to the newest context.
    _baseContext = name;
    ApplyContext();
}

void AudioManager::ApplyContext() {
    const Context* base = _mapping.contexts.Find(_baseContext);
    // With the base at "preparation", an open archive gives the name "archive"; with "danger" the
    // name stays "danger".
    const bool archive = _archive && std::ranges::count(DramaticContexts, _baseContext) == 0 &&
                         _mapping.contexts.contains(ArchiveContext);
    const std::string name = archive ? ArchiveContext : _baseContext;
    // The base can be missing when the catalog lacks the initial "title". An unchanged name stops
    // here, so the music is not started over.
    if (!base || name == _applied)
        return;
    _applied = name;

    const Context& applied = _mapping.contexts.at(name);
    ChangeMusic(applied.music, applied.loop);
    // The archive changes only the music.
    _ambientGain = base->ambientGain;
    // Contexts that share an ambient loop let it run on. Otherwise a fade still under way is
    // stopped first, since two routines would both write _ambientBlend.
    if (base->ambient != _ambientId) {
        _ambientId = base->ambient;
        _ambientFade.Stop();
        _ambientFade = StartRoutine(ChangeAmbient());
    }
    ApplyVolumes();
}

void AudioManager::ChangeMusic(const std::string& id, bool loop) {
    // The same piece plays on without a fade. One that had stopped, such as a piece that does not
    // loop, is started again.
    if (id == _musicId) {
        _active.source->SetLoop(loop);
        if (_active.source->Clip() && !_active.source->IsPlaying())
            _active.source->Play();
        return;
    }
    // Must come before _musicId changes, as the place is stored under the id of the piece being
    // left.
    if (_active.source->Clip())
        _positions[_musicId] = _active.source->Position();
    _musicId = id;
    _fade.Stop();

    // The playing deck becomes the outgoing one and keeps its gain, even if it was only half faded
    // in. The other deck is reused, and its gain is zeroed and applied before it plays, so that
    // the new piece is not heard at an old volume.
    std::swap(_active, _outgoing);
    _active.gain = 0;
    ApplyVolumes();
    SoundSource& incoming = *_active.source;
    incoming.SetClip(Clip(id));
    incoming.SetLoop(loop);
    // An empty id has no clip. The crossfade below still runs then, and fades the old piece into
    // silence.
    if (const SoundClipPtr& clip = incoming.Clip()) {
        // A looping piece goes on from where it was left: one of 60 s left at 59.95 resumes at
        // 59.9. The inner max keeps the place from going negative for a clip shorter than the
        // margin.
        if (const auto left = _positions.find(id); loop && left != _positions.end())
            incoming.SetPosition(std::min(left->second, std::max(0.0f, clip->Seconds() - ResumeMarginSeconds)));
        incoming.Play();
    }
    _fade = StartRoutine(Crossfade());
}

Routine AudioManager::Crossfade() {
    const double start = Time::Real();
    // The fade out starts from the gain the deck had, so an interrupted fade does not jump: from
    // 0.5, halfway through, it is at 0.25.
    const float outgoingGain = _outgoing.gain;
    while (_active.gain < 1) {
        co_await NextFrame();
        _active.gain = Progress(start, CrossfadeSeconds);
        _outgoing.gain = (1 - _active.gain) * outgoingGain;
        ApplyVolumes();
    }
    _outgoing.source->Stop();
}

Routine AudioManager::ChangeAmbient() {
    // The clip is exchanged only once the old loop is silent. The id is read after that wait.
    co_await BlendAmbient(0);
    _ambient->SetClip(Clip(_ambientId));
    _ambient->SetLoop(true);
    if (!_ambient->Clip()) {
        // With nothing to hear there is no fade in; the blend goes straight back to its resting
        // value.
        _ambientBlend = 1;
        co_return;
    }
    _ambient->Play();
    co_await BlendAmbient(1);
}

Routine AudioManager::BlendAmbient(float to) {
    const double start = Time::Real();
    // Starts from the present blend, so a fade that replaces a stopped one carries on from the
    // level it reached.
    const float from = _ambientBlend;
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        progress = Progress(start, AmbientFadeSeconds);
        _ambientBlend = Lerp(from, to, progress);
        ApplyVolumes();
    }
}

void AudioManager::SetMusicVolume(float volume) {
    _musicVolume = Clamp01(volume);
    ApplyVolumes();
}

void AudioManager::SetSfxVolume(float volume) {
    _sfxVolume = Clamp01(volume);
    ApplyVolumes();
}

// The decks are muted and not stopped, so context changes and fades go on while music is off.
void AudioManager::ToggleMusic(bool on) {
    _musicOn = on;
    ApplyVolumes();
}

void AudioManager::ToggleSfx(bool on) {
    _sfxOn = on;
    // Drops what is queued and cuts off what is sounding. The ambient loop follows this switch
    // too, through ApplyVolumes.
    if (!on) {
        _pending.clear();
        _sfx->Stop();
    }
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    Listener::SetVolume(_masterVolume);
    for (const Deck* deck : {&_active, &_outgoing}) {
        // A fully faded-in deck with the music slider at 0.5 gets 1 * 0.5 * 0.6 = 0.3.
        deck->source->SetVolume(deck->gain * _musicVolume * MusicLevel);
        deck->source->SetMuted(!_musicOn);
    }
    // The ambient loop obeys the effects slider and switch, not those of the music.
    _ambient->SetVolume(_ambientBlend * _ambientGain * _sfxVolume * AmbientLevel);
    _ambient->SetMuted(!_sfxOn);
    _sfx->SetVolume(_sfxVolume * CueLevel);
    _sfx->SetMuted(!_sfxOn);
}

const SoundClipPtr& AudioManager::Clip(const std::string& id) {
    // The entry is made before loading, so each id is loaded at most once, and an empty id gives
    // an empty clip without a load. Map entries stay put, so the returned reference survives later
    // insertions.
    const auto [cached, isNew] = _clips.try_emplace(id);
    if (isNew && !id.empty())
        cached->second = SoundClip::Load("Audio/" + id);
    return cached->second;
}

} // namespace dungeon
