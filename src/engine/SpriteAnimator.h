#pragma once
// A sprite-frame animator: named clips of a length in seconds, one playing at a time. A default
// clip is the one Play() without a name starts; a stopped animator shows no clip. Clip time moves
// by the frame's game-time delta while the component is enabled.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class SpriteAnimator : public Component {
  public:
    struct Clip {
        std::string name;
        double length = 0;
        bool loop = true;
    };

    void AddClip(std::string name, double length, bool loop = true);
    bool HasClip(std::string_view name) const;
    // Empty for none.
    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

    // Plays the named clip from its start; an unknown clip changes nothing and returns false.
    bool Play(std::string_view name);
    // The default clip; false when there is none.
    bool Play();
    void Stop();
    bool playing() const { return !current_.empty(); }
    const std::string& currentClip() const { return current_; }
    double clipTime() const { return time_; }

    void Update() override;

  private:
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips_;
    std::string defaultClip_;
    std::string current_;
    double time_ = 0;
};

}  // namespace engine
