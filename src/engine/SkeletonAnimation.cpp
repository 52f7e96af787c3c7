/*
 * Plays timed clips on numbered tracks and poses objects from them. AnimationState owns the
 * current entry of each track, moves the entries on and raises their events, while each TrackEntry
 * keeps its own copy of the clip and its place in it. SkeletonAnimation feeds game time in from
 * Update and samples the resulting times in LateUpdate. Listeners may change tracks while being
 * called, so the code works on copies and marks an entry ended before announcing it.
 */
#include "engine/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UiSpriteView.h"

namespace engine {
namespace {
// Absorbs rounding in summed steps: ten steps of 0.1 add up to slightly less than 1.0, yet must
// complete a one-second clip.
constexpr double kEpsilon = 1e-9;
// A very short looping animation passes its end at most this often in one step.
constexpr int kMaxLoopsPerStep = 1000;
}  // namespace

SkeletonData& SkeletonData::AddAnimation(std::string name, double duration, std::vector<SkeletonEvent> events,
                                         std::vector<SkeletonSlotTimeline> slots) {
    // Playback and sampling walk forward and rely on time order. The stable sort keeps events of
    // equal time in the order given.
    std::stable_sort(events.begin(), events.end(),
                     [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
    for (auto& timeline : slots)
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(),
                         [](const SkeletonSlotKey& a, const SkeletonSlotKey& b) { return a.time < b.time; });
    SkeletonAnimationClip clip{std::move(name), std::max(duration, 0.0), std::move(events), std::move(slots)};
    for (auto& existing : animations_)
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return *this;
        }
    animations_.push_back(std::move(clip));
    return *this;
}

// The pointer goes into the vector, so a later AddAnimation may invalidate it; SetAnimation copies
// the clip at once.
const SkeletonAnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const auto& clip : animations_)
        if (clip.name == name) return &clip;
    return nullptr;
}

SkeletonSlotKey SkeletonSlotTimeline::At(double time) const {
    // Without keys the slot gets the default pose: position 0, scale 1, alpha 1.
    if (keys.empty()) return SkeletonSlotKey{time};
    if (time <= keys.front().time) return keys.front();
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const SkeletonSlotKey& a = keys[i - 1];
        const SkeletonSlotKey& b = keys[i];
        if (time > b.time) continue;
        const double span = b.time - a.time;
        // Keys at 1.0 with scale 1 and at 2.0 with scale 3 give, at time 1.25, t = 0.25 and scale
        // 1.5. A span too small to divide by takes the later key.
        const float t = span <= kEpsilon ? 1.0f : static_cast<float>((time - a.time) / span);
        const auto mix = [t](float from, float to) { return from + (to - from) * t; };
        return {time, mix(a.x, b.x), mix(a.y, b.y), mix(a.scale, b.scale), mix(a.alpha, b.alpha)};
    }
    return keys.back();
}

double TrackEntry::animationTime() const {
    const double d = animation_.duration;
    if (d <= 0) return 0;
    // With a duration of 2 and a track time of 4.5, a looping entry is at 0.5 and a non-looping
    // one holds at 2. At exactly 4 the loop is back at 0.
    return loop_ ? std::fmod(trackTime_, d) : std::min(trackTime_, d);
}

void TrackEntry::SetTrackTime(double time) {
    trackTime_ = time < 0 ? 0 : time;
    const double d = animation_.duration;
    const auto& marks = animation_.events;
    // Looping with duration 2 and time 5 gives loop index 2 and local time 1, so events up to 1
    // are marked as passed. The completion count is left alone.
    loopIndex_ = loop_ && d > 0 ? static_cast<int>(std::floor(trackTime_ / d)) : 0;
    const double local = loop_ ? trackTime_ - loopIndex_ * d : trackTime_;
    // Events at or before the new time count as passed; later ones fire as the time reaches them.
    nextEvent_ = 0;
    while (nextEvent_ < marks.size() && marks[nextEvent_].time <= local + kEpsilon) ++nextEvent_;
}

void TrackEntry::Advance(double delta, std::vector<const SkeletonEvent*>& events, bool& completed) {
    trackTime_ += delta * timeScale_;
    const double d = animation_.duration;
    const auto& marks = animation_.events;
    // Each pass handles one loop. With duration 1, moving from 0.9 to 2.2 fires the rest of the
    // first loop, the whole second loop, then events up to 0.2. Loops beyond the cap are caught up
    // in later steps, because loopIndex_ remembers how far it got.
    for (int pass = 0; pass < kMaxLoopsPerStep; ++pass) {
        const double local = loop_ ? trackTime_ - loopIndex_ * d : trackTime_;
        // Capped at the duration, so an event placed after the clip's end does not fire.
        const double reached = std::min(local, d) + kEpsilon;
        while (nextEvent_ < marks.size() && marks[nextEvent_].time <= reached)
            events.push_back(&marks[nextEvent_++]);
        if (local + kEpsilon < d) return;
        if (!loop_) {
            // A finished entry gets here on every later step; the count keeps it from completing
            // again.
            if (completions_ == 0) {
                completions_ = 1;
                completed = true;
            }
            return;
        }
        ++completions_;
        completed = true;
        ++loopIndex_;
        nextEvent_ = 0;
        // A looping clip of zero length would never fall short of its end, so it completes once
        // per step.
        if (d <= 0) return;
    }
}

AnimationState::~AnimationState() {
    // Only the flag is set, which releases waiting routines; no End event is raised here.
    for (auto& [index, entry] : tracks_)
        if (entry) entry->ended_ = true;
}

TrackEntryPtr AnimationState::SetAnimation(int trackIndex, std::string_view name, bool loop) {
    // Looked up before the track is touched, so an unknown name leaves the current entry playing.
    const SkeletonAnimationClip* clip = data_ ? data_->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Warning("Animation not found: " + std::string(name));
        return nullptr;
    }
    if (auto it = tracks_.find(trackIndex); it != tracks_.end()) EndEntry(it->second);
    auto entry = std::make_shared<TrackEntry>(*clip, trackIndex, loop, Time::frameCount());
    tracks_[trackIndex] = entry;
    Start.Invoke(*entry);
    return entry;
}

TrackEntryPtr AnimationState::GetCurrent(int trackIndex) const {
    auto it = tracks_.find(trackIndex);
    return it == tracks_.end() ? nullptr : it->second;
}

std::vector<int> AnimationState::TrackIndexes() const {
    std::vector<int> indexes;
    for (const auto& [index, entry] : tracks_) indexes.push_back(index);
    return indexes;
}

void AnimationState::ClearTrack(int trackIndex) {
    auto it = tracks_.find(trackIndex);
    if (it == tracks_.end()) return;
    // This copy keeps the entry alive after the erase. End listeners then find the track empty and
    // may set a new animation on it.
    TrackEntryPtr entry = it->second;
    tracks_.erase(it);
    EndEntry(entry);
}

void AnimationState::ClearTracks() {
    // Animations set by End listeners go into the emptied map and survive the clear.
    auto tracks = std::move(tracks_);
    tracks_.clear();
    for (auto& [index, entry] : tracks) EndEntry(entry);
}

void AnimationState::EndEntry(const TrackEntryPtr& entry) {
    if (!entry || entry->ended_) return;
    // Set before the call, so a listener that clears the track again cannot raise End twice.
    entry->ended_ = true;
    entry->End.Invoke(*entry);
}

void AnimationState::Update(double delta) {
    const std::int64_t frame = Time::frameCount();
    // Listeners may set or clear animations: walk a copy, and skip entries no longer current.
    std::vector<TrackEntryPtr> entries;
    for (auto& [index, entry] : tracks_) entries.push_back(entry);
    for (const TrackEntryPtr& entry : entries) {
        // Skips entries that an earlier listener in this pass ended, and those set during this
        // frame.
        if (entry->ended_ || entry->setFrame_ >= frame) continue;
        // The pointers refer to the entry's own clip, which the copied list keeps alive while
        // listeners run.
        std::vector<const SkeletonEvent*> events;
        bool completed = false;
        entry->Advance(delta * timeScale_, events, completed);
        for (const SkeletonEvent* e : events) {
            entry->Event.Invoke(*entry, *e);
            Event.Invoke(*entry, *e);
        }
        if (completed) {
            entry->Complete.Invoke(*entry);
            Complete.Invoke(*entry);
        }
    }
}

std::string SkeletonAnimation::AnimationName() const {
    if (TrackEntryPtr entry = state_.GetCurrent(0)) return entry->animation().name;
    return startingAnimation;
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    if (name.empty())
        state_.ClearTrack(0);
    else
        state_.SetAnimation(0, name, loop);
}

void SkeletonAnimation::Start() {
    // An animation already put on track 0 before the component starts takes precedence.
    if (!startingAnimation.empty() && !state_.GetCurrent(0))
        state_.SetAnimation(0, startingAnimation, startingLoop);
}

void SkeletonAnimation::OnDestroy() {
    state_.ClearTracks();
}

void SkeletonAnimation::Update() {
    // Three scales multiply: this one, the state's and the entry's. A delta of 0.1 with 2, 0.5 and
    // 1 moves the entry by 0.1.
    state_.Update(Time::deltaTime() * timeScale);
}

void SkeletonAnimation::LateUpdate() {
    ApplyPose();
}

void SkeletonAnimation::ApplyPose() {
    for (int track : state_.TrackIndexes()) {
        const TrackEntryPtr entry = state_.GetCurrent(track);
        if (!entry) continue;
        const double time = entry->animationTime();
        for (const SkeletonSlotTimeline& timeline : entry->animation().slots) {
            GameObject* slot = gameObject().Find(timeline.slot);
            if (!slot) continue;
            const SkeletonSlotKey pose = timeline.At(time);
            Transform& t = slot->transform();
            if (timeline.moves) t.SetLocalPosition({pose.x, pose.y, t.localPosition().z});
            t.SetLocalScale({pose.scale, pose.scale, pose.scale});
            // Slots without a sprite are still scaled and switched on or off; only the fade needs
            // one.
            if (auto* sprite = slot->GetComponent<SpriteView>()) {
                Color color = sprite->color();
                color.a = std::clamp(pose.alpha, 0.0f, 1.0f);
                sprite->SetColor(color);
            }
            // An alpha of 0.001 or less turns the object off, and a later pose above that turns it
            // on again.
            slot->SetActive(pose.alpha > 1e-3f);
        }
    }
}

}  // namespace engine
