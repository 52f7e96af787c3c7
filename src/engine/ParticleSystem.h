#pragma once
// Particle effects without particles to draw: a system plays for its duration of game time (times
// its simulation speed), or on and on when looping, and keeps a record of what was asked of it
// (plays, stops, clears) with the world position it had then. Play, Stop and Clear reach the
// systems of the object's descendants too unless asked otherwise; an inactive system does not play.
// The Under functions reach every system in an object's hierarchy, inactive ones included, whether
// or not the object has one itself (an effect's root often has none).
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

struct ParticleEvent {
    enum class Kind { Play, Stop, Clear };
    Kind kind = Kind::Play;
    std::int64_t frame = 0;
    Vector3 position;
};

class ParticleSystem : public Component {
  public:
    double duration = 1;
    bool loop = false;

    float simulationSpeed() const { return simulationSpeed_; }
    // Negative speeds count as 0 (the effect holds).
    void SetSimulationSpeed(float speed) { simulationSpeed_ = speed < 0 ? 0 : speed; }

    // From the start (a playing system starts over).
    void Play(bool withChildren = true);
    // Stops emitting; `clear` also takes the particles away.
    void Stop(bool withChildren = true, bool clear = false);
    // Takes the particles away; a playing system goes on playing.
    void Clear(bool withChildren = true);

    static void SetSimulationSpeedUnder(GameObject& root, float speed);
    static void StopUnder(GameObject& root, bool clear = false);

    // Shown: the object is active and the effect plays from its start. Hidden: stopped, cleared
    // and the object inactive.
    void Show();
    void Hide();
    void SetShown(bool shown) { shown ? Show() : Hide(); }
    bool shown() const;

    bool isPlaying() const { return playing_; }
    // Seconds of effect time since the last play.
    double time() const { return time_; }
    // Whether particles are shown (played and not cleared since).
    bool hasParticles() const { return hasParticles_; }
    const std::vector<ParticleEvent>& events() const { return events_; }
    int playCount() const;

    void Update() override;
    void OnDisable() override;

  private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    void Record(ParticleEvent::Kind kind);

    float simulationSpeed_ = 1;
    bool playing_ = false;
    bool hasParticles_ = false;
    double time_ = 0;
    std::int64_t playFrame_ = -1;
    std::vector<ParticleEvent> events_;
};

}  // namespace engine
