#pragma once
// Audio without a device. A clip is a resource under the built-in resources ("Audio/UI/tap" reads
// "Audio/UI/tap.json", holding {"length": seconds}); a missing or unreadable one gives none. A
// player (AudioSource) keeps its clip, volume, mute and loop flags and plays a clip for its length
// in game time, then stops (a looping one goes on until stopped). A one-shot is a clip played once
// at a world position with a volume, beside whatever the players play; it cannot be stopped.
// Plays, pauses, stops and one-shots are kept in a record (AudioRecord) that tests read.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "engine/Vector.h"

namespace engine {

// Its name is the file name without extension (or the asset's name in a bundle).
struct AudioClip : Asset {
    static constexpr AssetType kType = AssetType::AudioClip;
    AssetType type() const override { return kType; }
    double length = 0;  // seconds
    int frequency = 44100;
    int channels = 2;
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClips {
  public:
    // A clip still in use is given again as it is. A path outside the resources (absolute, or with
    // a ".." part) gives none.
    static AudioClipPtr Load(std::string_view path);
    // The same, done on a later frame: after the load delay (1 frame unless set).
    static Task<AudioClipPtr> LoadAsync(std::string path);
    // Frames an asynchronous load takes in the running engine.
    static void SetLoadDelayFrames(int frames);
};

class AudioSource : public Component {
  public:
    const AudioClipPtr& clip() const { return clip_; }
    // A new clip stops the player.
    void SetClip(AudioClipPtr clip);
    float volume() const { return volume_; }
    // Clamped to 0..1 (NaN reads as 0).
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // From the start of the clip. Without a clip, or on an inactive player, nothing plays.
    void Play();
    void Pause();
    // Goes on from where Pause left it.
    void UnPause();
    void Stop();
    // Playing and not paused, and (unless looping) not past the clip's end.
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;

    // Plays the clip once at the position with the volume.
    static void PlayClipAtPoint(const AudioClipPtr& clip, Vector3 position, float volume);

    void OnDisable() override;

  private:
    double Played() const;

    AudioClipPtr clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double startedAt_ = 0;  // game time of the last start or resume
    double before_ = 0;     // seconds played before it
};

struct AudioEvent {
    enum class Kind { Play, Pause, UnPause, Stop, OneShot };
    Kind kind = Kind::Play;
    std::int64_t frame = 0;
    double time = 0;     // game time
    std::string source;  // the player's object path; empty for a one-shot
    std::string clip;    // the clip's name
    double length = 0;   // the clip's length
    float volume = 1;
    bool muted = false;
    Vector3 position;
};

class AudioRecord {
  public:
    // What the running engine's players and one-shots did, in order (the latest few thousand).
    static std::vector<AudioEvent> Events();
    static void Clear();
    // One-shots still sounding now.
    static int OneShotsPlaying();

    static void Add(AudioEvent event);
};

}  // namespace engine
