#pragma once
// Music and sound effects. Music runs on two players so that a new track cross-fades with the old
// one; effects run on a third, and an effect asked for while it is busy plays as a one-shot at its
// place and volume. Tracks are named under "Audio/Music/", effects by "<folder>/<file>" under
// "Audio/" (AudioConsts); effects load on first use and stay cached for the run. The mute states
// follow the player's saved settings once, at start-up, and afterwards only the properties.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class AudioManager : public GameManager {
  public:
    // Scene values: the players, the tracks, the fade and the default effect.
    engine::Handle<engine::AudioSource> musicSource;
    engine::Handle<engine::AudioSource> musicSource2;
    engine::Handle<engine::AudioSource> soundfxSource;
    // Played when a wanted effect is missing and the caller allows it; may be none.
    engine::AudioClipPtr DefaultSound;
    std::string BGMusic = "stg_qorvane_quobbly_main_theme";
    std::string BGCombat = "stg_qorvane_quobbly_battle_theme";
    std::string BGBoss = "stg_qorvane_quobbly_boss_theme";
    float MusicCrossFadeTime = 2.0f;

    static constexpr const char* kMusicFolder = "Audio/Music/";
    static constexpr const char* kAudioFolder = "Audio/";

    // Makes the three players under its object and loads the default effect, unless they are set.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Startup() override;
    void Shutdown() override;
    void OnApplicationPause(bool paused) override;

    bool MusicMuted() const;
    void MusicMuted(bool muted);
    bool SoundMuted() const;
    void SoundMuted(bool muted);
    void MuteAll();

    void PlayMusic(const std::string& track);
    void PlayDefaultMusic() { PlayMusic(BGMusic); }
    void PlayCombatMusic() { PlayMusic(BGCombat); }
    void PlayBossMusic() { PlayMusic(BGBoss); }
    engine::Routine PlayDefaultMusicWithDelay(float seconds);
    void StopMusic();
    engine::Routine StopMusicAfterDelay(float seconds);
    void PauseMusic();
    void ResumeMusic();

    void PlaySound(const std::string& name, bool playDefault = true);
    void PlaySound(const engine::AudioClipPtr& clip, bool playDefault = true);
    void PlaySoundDefault();
    engine::Routine PlaySoundAsync(std::string name, bool playDefault);
    engine::Routine PlaySoundWithDelay(std::string name, bool playDefault, float seconds);
    // Hands the cached or loaded clip to the callback; nothing for an empty name, before Startup
    // or for a missing clip ("Missing sound: <name>").
    engine::Routine GetSound(std::string name, std::function<void(const engine::AudioClipPtr&)> callback);
    // Stops the effects player when it plays this cached effect; one-shots cannot be stopped.
    void StopSound(const std::string& name);
    // The name with "_1" .. "_<range - 1>" drawn at random; empty for no name.
    static std::string RandomizeClip(const std::string& name, int range);

    void OnPlayerSettingUpdated();

    // The effect cache; none until Startup.
    const std::map<std::string, engine::AudioClipPtr>* SoundBank() const { return soundBank_.get(); }
    engine::AudioSource* ActiveMusicSource() const { return _activeMusicSource.get(); }
    engine::AudioSource* InactiveMusicSource() const { return _inactiveMusicSource.get(); }
    bool IsFading() const { return fade_.IsRunning(); }
    bool IsResuming() const { return _appResuming; }

  private:
    engine::Routine MusicRoutine(std::string path);
    engine::Routine CrossFade();
    engine::Routine ResumeFade();
    // The fade's end: the old track stops and the roles swap.
    void CompleteFade();
    static void SetVolume(engine::AudioSource* source, float volume);

    engine::Handle<engine::AudioSource> _activeMusicSource;
    engine::Handle<engine::AudioSource> _inactiveMusicSource;
    std::unique_ptr<std::map<std::string, engine::AudioClipPtr>> soundBank_;
    engine::RoutineHandle fade_;
    bool _musicSet = false;
    bool _soundSet = false;
    bool _appResuming = false;
};
