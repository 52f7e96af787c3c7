#pragma once
// Skeletal animation without bones to draw: a skeleton's data is a table of named animations, each
// with a length in seconds, named events at set times and slot timelines that pose objects under the
// skeleton's own (place, scale, fade) as the animation plays. An animation state plays animations on
// numbered tracks; each set animation is a track entry with its loop flag, time scale and time.
// An entry completes when its time reaches the animation's length (a looping one each time it
// passes the end, and it goes on); a non-looping entry then holds its last pose and stays the
// track's current entry until replaced or cleared, which ends it. Events fire as the time passes
// them.
// Poses are applied in the skeleton's LateUpdate, after the frame's routines, for every track's
// current entry in track order (a later track wins on a slot both name); an entry that has ended
// leaves its slots as it last posed them.
// Timing: an entry set in frame N first moves in frame N+1 and completes in the first frame whose
// game time is at or after its start plus its length divided by its time scales (within 1e-9 s).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"

namespace engine {

struct SkeletonEvent {
    SkeletonEvent() = default;
    SkeletonEvent(std::string name_, double time_) : name(std::move(name_)), time(time_) {}

    std::string name;
    double time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// A slot's pose at a time. Between keys the pose is linear; before the first and after the last it
// is that key's.
struct SkeletonSlotKey {
    double time = 0;
    float x = 0, y = 0;  // local position (z kept); read only by a timeline that moves
    float scale = 1;     // uniform local scale
    float alpha = 1;     // a sprite's opacity; at 0 the slot's object is inactive
};

struct SkeletonSlotTimeline {
    std::string slot;  // path under the skeleton's object ("Glow", "Corners/TopLeft")
    bool moves = false;
    std::vector<SkeletonSlotKey> keys;  // by time
    SkeletonSlotKey At(double time) const;
};

struct SkeletonAnimationClip {
    std::string name;
    double duration = 0;
    std::vector<SkeletonEvent> events;  // by time
    std::vector<SkeletonSlotTimeline> slots;
};

class SkeletonData {
  public:
    // A second animation of one name replaces the first.
    SkeletonData& AddAnimation(std::string name, double duration, std::vector<SkeletonEvent> events = {},
                               std::vector<SkeletonSlotTimeline> slots = {});
    // A skeleton document: {"animations": [{"name": "Pop", "duration": 0.5,
    //   "events": [{"name": "Flash", "time": 0.2, "int": 0, "float": 0, "string": ""}],
    //   "slots": [{"slot": "Glow", "keys": [{"time": 0, "position": [0, 1], "scale": 0.5, "alpha": 0}]}]}]}.
    // Numbers are range-checked; a document that does not read gives none, with the reason.
    static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& document,
                                                  std::string* error = nullptr);
    const SkeletonAnimationClip* FindAnimation(std::string_view name) const;
    const std::vector<SkeletonAnimationClip>& animations() const { return animations_; }

  private:
    std::vector<SkeletonAnimationClip> animations_;
};
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

class TrackEntry {
  public:
    TrackEntry(SkeletonAnimationClip animation, int trackIndex, bool loop, std::int64_t frame)
        : animation_(std::move(animation)), trackIndex_(trackIndex), loop_(loop), setFrame_(frame) {}

    const SkeletonAnimationClip& animation() const { return animation_; }
    int trackIndex() const { return trackIndex_; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Seconds played (a looping entry keeps counting past the end).
    double trackTime() const { return trackTime_; }
    // Jumps (a skip) without firing the events jumped over; at or past the end it completes on its
    // next move, and a skipped entry still plays from there to its end.
    void SetTrackTime(double time);
    // The time within the animation.
    double animationTime() const;
    // Reached the end at least once.
    bool IsComplete() const { return completions_ > 0; }
    int completions() const { return completions_; }
    // Replaced or cleared.
    bool ended() const { return ended_; }

    UiEvent<TrackEntry&> Complete;
    UiEvent<TrackEntry&, const SkeletonEvent&> Event;
    UiEvent<TrackEntry&> End;

  private:
    friend class AnimationState;
    // Moves the time on and reports what was passed.
    void Advance(double delta, std::vector<const SkeletonEvent*>& events, bool& completed);

    SkeletonAnimationClip animation_;
    int trackIndex_;
    bool loop_;
    float timeScale_ = 1;
    double trackTime_ = 0;
    int completions_ = 0;
    bool ended_ = false;
    std::int64_t setFrame_;
    std::size_t nextEvent_ = 0;  // within the current loop
    int loopIndex_ = 0;
};
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// A routine's wait for an entry: over once it has completed or ended (replaced, cleared, or its
// skeleton destroyed), so a waiter is never left hanging. A null entry does not wait.
class WaitForTrackEntry : public CustomYieldInstruction {
  public:
    explicit WaitForTrackEntry(TrackEntryPtr entry) : entry_(std::move(entry)) {}
    bool keepWaiting() override { return entry_ && !entry_->IsComplete() && !entry_->ended(); }

  private:
    TrackEntryPtr entry_;
};

class AnimationState {
  public:
    explicit AnimationState(SkeletonDataPtr data = nullptr) : data_(std::move(data)) {}
    // Entries still held elsewhere read as ended.
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    void SetData(SkeletonDataPtr data) { data_ = std::move(data); }
    const SkeletonDataPtr& data() const { return data_; }

    // Replaces the track's entry; null (with a warning) for an animation the skeleton has not.
    TrackEntryPtr SetAnimation(int trackIndex, std::string_view name, bool loop);
    TrackEntryPtr GetCurrent(int trackIndex) const;
    // The tracks that hold an entry, in order.
    std::vector<int> TrackIndexes() const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    // Read every step, so a change re-times the entries already running.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // One step of game time over every track.
    void Update(double delta);

    // Every entry set, once it is the track's current one.
    UiEvent<TrackEntry&> Start;
    // Every entry's completions and events, after the entry's own.
    UiEvent<TrackEntry&> Complete;
    UiEvent<TrackEntry&, const SkeletonEvent&> Event;

  private:
    void EndEntry(const TrackEntryPtr& entry);

    SkeletonDataPtr data_;
    std::map<int, TrackEntryPtr> tracks_;
    float timeScale_ = 1;
};

class SkeletonAnimation : public Component {
  public:
    void SetSkeletonData(SkeletonDataPtr data) { state_.SetData(std::move(data)); }
    const SkeletonDataPtr& skeletonData() const { return state_.data(); }
    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }

    // The animation of track 0's current entry, else the starting animation.
    std::string AnimationName() const;
    // Plays the animation on track 0 with the `loop` flag (the empty name clears the track).
    void SetAnimationName(std::string_view name);

    // Played on track 0 when the component starts, if set and nothing plays there yet.
    std::string startingAnimation;
    bool startingLoop = false;
    // The loop flag SetAnimationName uses.
    bool loop = false;
    // Multiplies every step, also of the entries already running.
    float timeScale = 1;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // Poses the slots of every track's current entry now.
    void ApplyPose();
    // The entries end (their End events fire) with the skeleton.
    void OnDestroy() override;

  private:
    AnimationState state_;
};

}  // namespace engine
