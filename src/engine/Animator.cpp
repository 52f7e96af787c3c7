#include "engine/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void Animator::AddState(std::string name, double length) {
    for (State& state : states_) {
        if (state.name == name) {
            state.length = length;
            return;
        }
    }
    states_.push_back({std::move(name), std::max(0.0, length)});
}

void Animator::AddTransition(std::string trigger, std::string state) {
    transitions_.push_back({std::move(trigger), std::move(state)});
}

const Animator::State* Animator::Find(std::string_view name) const {
    for (const State& state : states_)
        if (state.name == name) return &state;
    return nullptr;
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

void Animator::Start(const State& state) {
    current_ = state.name;
    length_ = state.length;
    time_ = 0;
    playFrame_ = Time::frameCount();
    // A copy: a behaviour may add others or end the scene.
    const auto behaviours = behaviours_;
    const std::string entered = current_;
    for (const auto& [name, behaviour] : behaviours)
        if (name == entered && behaviour) behaviour->OnStateEnter(*this, entered);
}

void Animator::AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour) {
    behaviours_.emplace_back(std::move(state), std::move(behaviour));
}

void Animator::Play(std::string_view state) {
    requests_.push_back("play " + std::string(state));
    const State* found = Find(state);
    if (!found) {
        Log::Warning("Animator on " + gameObject().name() + " has no state " + std::string(state));
        return;
    }
    Start(*found);
}

std::string Animator::GetCurrentStateName(int layer) const {
    if (layer != 0 || current_.empty()) return {};
    return std::string(kBaseLayerName) + "." + current_;
}

bool Animator::IsCurrentState(std::string_view fullName, int layer) const {
    return !current_.empty() && GetCurrentStateName(layer) == fullName;
}

double Animator::currentStateLength() const {
    return current_.empty() ? 0 : length_;
}

double Animator::normalizedTime() const {
    if (current_.empty()) return 0;
    if (length_ <= 0) return 1;
    return time_ / length_;
}

bool Animator::currentStateDone() const {
    return !current_.empty() && time_ + kTimeEpsilon >= length_;
}

void Animator::SetTrigger(std::string_view trigger) {
    requests_.push_back("trigger " + std::string(trigger));
    if (!IsTriggerSet(trigger)) triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, std::string(trigger));
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
    return std::find(triggers_.begin(), triggers_.end(), trigger) != triggers_.end();
}

void Animator::Update() {
    for (const Transition& transition : transitions_) {
        if (!IsTriggerSet(transition.trigger)) continue;
        ResetTrigger(transition.trigger);
        if (const State* state = Find(transition.state)) Start(*state);
        break;
    }
    if (current_.empty() || playFrame_ == Time::frameCount()) return;
    time_ = std::clamp(time_ + Time::deltaTime() * speed_, 0.0, length_);
}

}  // namespace engine
