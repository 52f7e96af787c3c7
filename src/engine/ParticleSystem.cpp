/*
 * Keeps each effect as two flags, a clock and a log of events rather than simulated particles.
 * Play, Stop and Clear go through ForEach, which picks the systems to reach, and change the flags
 * and log the request with Record. Update then moves the clock on and ends an effect that does not
 * loop.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {
namespace {
// A long session keeps the latest of a system's record only.
constexpr std::size_t kKeptEvents = 1024;
}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*system);
}

void ParticleSystem::Record(ParticleEvent::Kind kind) {
    // At 1024 events the oldest 512 go at once, so the vector is shifted once in 512 records
    // instead of on each. playCount counts only the plays still kept.
    if (events_.size() >= kKeptEvents) events_.erase(events_.begin(), events_.begin() + kKeptEvents / 2);
    events_.push_back({kind, Time::frameCount(), transform().position()});
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        // Tested per system, before Record: an inactive one keeps its state and logs no play.
        if (!s.gameObject().activeInHierarchy()) return;
        s.playing_ = true;
        s.hasParticles_ = true;
        s.time_ = 0;
        s.playFrame_ = Time::frameCount();
        s.Record(ParticleEvent::Kind::Play);
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForEach(withChildren, [clear](ParticleSystem& s) {
        s.playing_ = false;
        s.Record(ParticleEvent::Kind::Stop);
        if (clear) {
            s.hasParticles_ = false;
            s.Record(ParticleEvent::Kind::Clear);
        }
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.hasParticles_ = false;
        s.Record(ParticleEvent::Kind::Clear);
    });
}

void ParticleSystem::SetSimulationSpeedUnder(GameObject& root, float speed) {
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(true))
        system->SetSimulationSpeed(speed);
}

void ParticleSystem::StopUnder(GameObject& root, bool clear) {
    // The list already holds the descendants, so each system stops only itself; reaching children
    // here would log their stops repeatedly.
    for (ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>(true))
        system->Stop(false, clear);
}

int ParticleSystem::playCount() const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [](const ParticleEvent& e) {
        return e.kind == ParticleEvent::Kind::Play;
    }));
}

void ParticleSystem::Update() {
    // The frame of the play adds no time, whether Update runs before or after Play in it.
    if (!playing_ || playFrame_ >= Time::frameCount()) return;
    time_ += Time::deltaTime() * simulationSpeed_;
    // The small margin ends the effect on time when the summed steps fall a rounding error short
    // of the duration. Such an end logs no Stop.
    if (!loop && time_ + 1e-9 >= duration) {
        playing_ = false;
        hasParticles_ = false;
    }
}

void ParticleSystem::OnDisable() {
    playing_ = false;
}

void ParticleSystem::Show() {
    // Activation comes first, because Play skips inactive objects.
    gameObject().SetActive(true);
    Play();
}

void ParticleSystem::Hide() {
    Stop(true, true);
    gameObject().SetActive(false);
}

bool ParticleSystem::shown() const {
    return gameObject().activeSelf();
}

}  // namespace engine
