/*
 * Keeps the playing clip by name and looks it up again on each update, so adding clips, which may
 * move the vector's storage, cannot leave a stale pointer.
 */
#include "engine/SpriteAnimator.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {

void SpriteAnimator::AddClip(std::string name, double length, bool loop) {
    for (Clip& clip : clips_)
        if (clip.name == name) {
            // Replaced in place, so a clip that is playing takes its new length at the next
            // update.
            clip.length = length;
            clip.loop = loop;
            return;
        }
    clips_.push_back({std::move(name), length, loop});
}

const SpriteAnimator::Clip* SpriteAnimator::Find(std::string_view name) const {
    for (const Clip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool SpriteAnimator::HasClip(std::string_view name) const { return Find(name) != nullptr; }

bool SpriteAnimator::Play(std::string_view name) {
    if (!Find(name)) return false;
    current_ = std::string(name);
    time_ = 0;
    return true;
}

bool SpriteAnimator::Play() { return !defaultClip_.empty() && Play(defaultClip_); }

void SpriteAnimator::Stop() {
    current_.clear();
    time_ = 0;
}

void SpriteAnimator::Update() {
    const Clip* clip = current_.empty() ? nullptr : Find(current_);
    if (!clip) return;
    time_ += Time::deltaTime();
    // Without a positive length the time just runs on; fmod by 0 would give NaN.
    if (clip->length <= 0) return;
    if (clip->loop)
        time_ = std::fmod(time_, clip->length);
    else if (time_ >= clip->length)
        time_ = clip->length;
}

}  // namespace engine
