/*
 * Plays music on two sources that trade places and effects on a third. A new track is loaded,
 * started on the inactive source and, if the active one is playing, faded in against it;
 * CompleteFade then swaps the roles. Effects requested by name go through GetSound, which keeps
 * loaded clips in a bank, and end in the PlaySound overload that takes a clip. Awake has to create
 * the sources before Startup assigns their roles and begins the background music.
 */
#include "assets/AudioManager.h"

#include <algorithm>

#include "assets/AudioConsts.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "state/PlayerManager.h"

namespace {

engine::Handle<engine::AudioSource> MakePlayer(engine::GameObject& parent, const char* name, bool loop) {
    auto& source = engine::GameObject::Create(name, &parent).AddComponent<engine::AudioSource>();
    source.SetLoop(loop);
    return &source;
}

// Rises from 0.1 to 1: with a length of 2, an elapsed time of 1 gives 0.1 + 0.9 * 0.5 = 0.55. A
// length of zero counts as finished, which avoids the division.
float Ramp(double elapsed, double length) {
    const double t = length > 0 ? elapsed / length : 1.0;
    return static_cast<float>(0.1 + 0.9 * std::min(1.0, std::max(0.0, t)));
}

}  // namespace

void AudioManager::Awake() {
    // The scene's set-up: tracks loop, effects do not; the default effect is the button tap.
    if (!musicSource) musicSource = MakePlayer(gameObject(), "Music Source", true);
    // A cross-fade needs both tracks sounding at once, hence the second source. Sources that are
    // already set are kept.
    if (!musicSource2) musicSource2 = MakePlayer(gameObject(), "Music Source 2", true);
    if (!soundfxSource) soundfxSource = MakePlayer(gameObject(), "SoundFX Source", false);
    // Loaded ahead and held outside the bank, so the fallback is at hand even before Startup
    // creates the bank.
    if (!DefaultSound)
        DefaultSound = engine::AudioClips::Load(std::string(kAudioFolder) + AudioConsts::SOUND_BUTTON_TAP);
}

void AudioManager::OnEnable() {
    Messenger::AddListener("PLAYER_SETTING_UPDATED", this, &AudioManager::OnPlayerSettingUpdated);
}

void AudioManager::OnDisable() {
    Messenger::RemoveListener("PLAYER_SETTING_UPDATED", this, &AudioManager::OnPlayerSettingUpdated);
}

void AudioManager::Startup() {
    _activeMusicSource = musicSource;
    _inactiveMusicSource = musicSource2;
    soundBank_ = std::make_unique<std::map<std::string, engine::AudioClipPtr>>();
    // Must precede the next call, because OnPlayerSettingUpdated returns at once in any other
    // state.
    _status = TManagerStatus::Started;
    OnPlayerSettingUpdated();
    PlayMusic(BGMusic);
}

void AudioManager::Shutdown() {
    // The music goes on until the registry's object is gone.
    _status = TManagerStatus::Shutdown;
}

// A missing source counts as muted, so with neither source the answer is true; SoundMuted answers
// false for its missing source.
bool AudioManager::MusicMuted() const {
    return (!musicSource || musicSource->mute()) && (!musicSource2 || musicSource2->mute());
}

void AudioManager::MusicMuted(bool muted) {
    // Marks the music setting as decided, after which OnPlayerSettingUpdated leaves it alone. That
    // method also comes through here, so the stored setting is applied once and later changes are
    // made by calling this setter.
    _musicSet = true;
    if (musicSource) musicSource->SetMute(muted);
    if (musicSource2) musicSource2->SetMute(muted);
}

bool AudioManager::SoundMuted() const {
    return soundfxSource && soundfxSource->mute();
}

void AudioManager::SoundMuted(bool muted) {
    _soundSet = true;
    if (soundfxSource) soundfxSource->SetMute(muted);
}

void AudioManager::MuteAll() {
    MusicMuted(true);
    SoundMuted(true);
}

void AudioManager::OnPlayerSettingUpdated() {
    // An event that arrives before Startup is ignored; Startup makes the call itself.
    if (_status != TManagerStatus::Started) return;
    const PlayerManager* player = Managers::Player();
    if (!player) return;
    if (!_soundSet) SoundMuted(!player->SoundSetting());
    if (!_musicSet) MusicMuted(!player->MusicSetting());
}

void AudioManager::SetVolume(engine::AudioSource* source, float volume) {
    if (source) source->SetVolume(volume);
}

void AudioManager::PlayMusic(const std::string& track) {
    if (!musicSource) engine::Log::Error("music source not set");
    StartCoroutine(MusicRoutine(kMusicFolder + track));
}

engine::Routine AudioManager::MusicRoutine(std::string path) {
    engine::Task<engine::AudioClipPtr> load = engine::AudioClips::LoadAsync(path);
    co_yield load;
    // An unfinished load is treated like a missing clip, so Result is read only once there is one.
    const engine::AudioClipPtr clip = load.IsCompleted() ? load.Result() : nullptr;
    engine::AudioSource* active = _activeMusicSource.get();
    engine::AudioSource* inactive = _inactiveMusicSource.get();
    // Both sources are checked because during a fade the incoming track is still on the inactive
    // one.
    if ((active && clip && active->clip() == clip && active->isPlaying()) ||
        (inactive && clip && inactive->clip() == clip && inactive->isPlaying())) {
        engine::Log::Info("Cannot play music " + clip->name + " because it is already playing.");
        co_return;
    }
    // A fade still running ends first, so that this track is the one left playing.
    if (fade_.IsRunning()) {
        // With A fading out and B fading in when C is requested, B gets full volume, A stops and B
        // becomes active. C then takes the source that A left and fades in against B.
        fade_.Stop();
        SetVolume(_inactiveMusicSource.get(), 1);
        CompleteFade();
    }
    // Read again because CompleteFade may have swapped the handles; the earlier pointer could now
    // be the track that has to keep playing.
    inactive = _inactiveMusicSource.get();
    if (inactive) {
        inactive->SetClip(clip);
        inactive->Play();
    }
    active = _activeMusicSource.get();
    if (active && active->isPlaying()) {
        fade_ = StartCoroutine(CrossFade());
        co_return;
    }
    // Nothing is sounding, so the track starts at full volume without a fade. The first track
    // after Startup comes this way: it starts on musicSource2, which the swap then makes active.
    SetVolume(inactive, 1);
    SetVolume(active, 0);
    CompleteFade();
}

engine::Routine AudioManager::CrossFade() {
    engine::Log::Info("Fading music out");
    SetVolume(_inactiveMusicSource.get(), 0);
    double elapsed = 0;
    // The two volumes add up to 1: halfway they are 0.55 and 0.45. The last step reaches or passes
    // the full time, leaving exactly 1 and 0.
    while (elapsed < MusicCrossFadeTime) {
        elapsed += engine::Time::deltaTime();
        const float v = Ramp(elapsed, MusicCrossFadeTime);
        SetVolume(_inactiveMusicSource.get(), v);
        SetVolume(_activeMusicSource.get(), 1 - v);
        co_yield nullptr;
    }
    CompleteFade();
}

// Touches no volumes, so callers set them first. The source just stopped becomes the one that
// receives the next track.
void AudioManager::CompleteFade() {
    if (_activeMusicSource) _activeMusicSource->Stop();
    std::swap(_activeMusicSource, _inactiveMusicSource);
}

engine::Routine AudioManager::PlayDefaultMusicWithDelay(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    // Stopping first lets the background music start again even if it was the active track, which
    // MusicRoutine would otherwise refuse as already playing.
    StopMusic();
    PlayMusic(BGMusic);
}

void AudioManager::StopMusic() {
    if (_activeMusicSource) _activeMusicSource->Stop();
}

engine::Routine AudioManager::StopMusicAfterDelay(float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    StopMusic();
}

void AudioManager::PauseMusic() {
    if (_activeMusicSource) _activeMusicSource->Pause();
}

void AudioManager::ResumeMusic() {
    if (_activeMusicSource) _activeMusicSource->UnPause();
}

void AudioManager::OnApplicationPause(bool paused) {
    // While the volume is climbing back, further pause and resume calls are ignored, so two ramps
    // cannot run together.
    if (_appResuming || !_activeMusicSource) return;
    if (paused) {
        SetVolume(_activeMusicSource.get(), 0);
        return;
    }
    _appResuming = true;
    SetVolume(_activeMusicSource.get(), 0);
    StartCoroutine(ResumeFade());
}

engine::Routine AudioManager::ResumeFade() {
    co_yield engine::WaitForSeconds(0.1);
    double elapsed = 0;
    // The handle is read anew at each step, so the ramp follows a swap of the sources and ends if
    // the active one is gone. Either way the flag below is cleared.
    while (_activeMusicSource) {
        elapsed += engine::Time::deltaTime();
        SetVolume(_activeMusicSource.get(), Ramp(elapsed, MusicCrossFadeTime));
        if (elapsed >= MusicCrossFadeTime) break;
        co_yield nullptr;
    }
    _appResuming = false;
}

void AudioManager::PlaySound(const std::string& name, bool playDefault) {
    StartCoroutine(PlaySoundAsync(name, playDefault));
}

void AudioManager::PlaySound(const engine::AudioClipPtr& clip, bool playDefault) {
    engine::AudioSource* fx = soundfxSource.get();
    if (fx && fx->mute()) return;
    // The default clip comes back into this method as a non-null clip, so the nesting stops after
    // one level.
    if (!clip && playDefault) PlaySoundDefault();
    // The effect source holds one clip at a time. If it is busy, the new clip plays separately at
    // the same position and volume, so the first is not cut off; StopSound does not reach such an
    // overlapping clip.
    if (fx && !fx->isPlaying()) {
        if (!clip) return;
        fx->SetClip(clip);
        fx->Play();
        return;
    }
    if (clip) {
        const engine::Vector3 at = fx ? fx->transform().position() : engine::Vector3{};
        engine::AudioSource::PlayClipAtPoint(clip, at, fx ? fx->volume() : 1.0f);
    }
}

void AudioManager::PlaySoundDefault() {
    if (DefaultSound) PlaySound(DefaultSound, true);
}

engine::Routine AudioManager::PlaySoundAsync(std::string name, bool playDefault) {
    engine::AudioClipPtr found;
    // Tells a delivered clip from a lookup that ended without a callback, in which case the
    // default may be played.
    bool arrived = false;
    // The nested routine calls back while this frame waits on it.
    std::function<void(const engine::AudioClipPtr&)> onClip = [&found,
                                                               &arrived](const engine::AudioClipPtr& clip) {
        found = clip;
        arrived = true;
    };
    co_yield GetSound(name, onClip);
    if (arrived) {
        PlaySound(found, true);
    } else if (playDefault) {
        PlaySoundDefault();
    }
}

engine::Routine AudioManager::PlaySoundWithDelay(std::string name, bool playDefault, float seconds) {
    co_yield engine::WaitForSeconds(seconds);
    StartCoroutine(PlaySoundAsync(std::move(name), playDefault));
}

// Calls back only with a clip in hand: an empty name, a missing bank or a failed load ends
// silently for the caller. A failed name is not stored, so the next request tries to load it
// again.
engine::Routine AudioManager::GetSound(std::string name,
                                       std::function<void(const engine::AudioClipPtr&)> callback) {
    if (name.empty() || !soundBank_) co_return;
    if (const auto it = soundBank_->find(name); it != soundBank_->end()) {
        if (callback) callback(it->second);
        co_return;
    }
    engine::Task<engine::AudioClipPtr> load = engine::AudioClips::LoadAsync(kAudioFolder + name);
    co_yield load;
    const engine::AudioClipPtr clip = load.IsCompleted() ? load.Result() : nullptr;
    if (!clip) {
        SLog::Assets::Warn("Missing sound: {0}", name);
        co_return;
    }
    // Checked again because the load waited in between; the callback gets the clip even if the
    // bank is gone.
    if (soundBank_) (*soundBank_)[name] = clip;
    if (callback) callback(clip);
}

void AudioManager::StopSound(const std::string& name) {
    engine::AudioSource* fx = soundfxSource.get();
    if (name.empty() || !fx || !fx->isPlaying() || !soundBank_) return;
    const auto it = soundBank_->find(name);
    // Stops only if the source holds this very clip, so another effect that has since taken the
    // source plays on.
    if (it != soundBank_->end() && fx->clip() == it->second) fx->Stop();
}

// A draw of 2 turns "hit" into "hit_2". An empty name stays empty rather than becoming "_2", and
// GetSound then skips it.
std::string AudioManager::RandomizeClip(const std::string& name, int range) {
    if (name.empty()) return {};
    return name + "_" + std::to_string(engine::Random::Range(1, range));
}
