#pragma once
// A state-machine animator without pictures: named states, each with a set length in seconds at
// speed 1, one playing at a time on layer 0 (the base layer, "Base"). A state plays from its start
// when asked; its time moves by the frame's game-time delta times the speed, beginning in the frame
// after it was played (as tweens do), and it is done once its time reaches its length. A done state
// stays current until another plays. Triggers stay set until a transition of the controller uses
// them (AddTransition) or they are reset; a transition plays its state in the next update.
// Every play and every trigger set is recorded, so tests can read what the game asked for.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Animator;

// Behaviour carried by a state: told when the animator enters that state.
class StateBehaviour {
  public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, std::string_view state) = 0;
};

class Animator : public Component {
  public:
    static constexpr const char* kBaseLayerName = "Base";

    // A state of the controller; adding a name again sets its length.
    void AddState(std::string name, double length);
    // Setting the trigger plays the state.
    void AddTransition(std::string trigger, std::string state);
    bool HasState(std::string_view name) const;
    // A behaviour of the named state, told each time the state is entered.
    void AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour);

    // Plays the state from its start (also the state already playing). An unknown state logs a
    // warning and changes nothing.
    void Play(std::string_view state);
    // The current state's name without the layer, empty before any was played.
    const std::string& currentState() const { return current_; }
    // The full name on a layer: "Base." + the state; empty before any was played or for another layer.
    std::string GetCurrentStateName(int layer = 0) const;
    bool IsCurrentState(std::string_view fullName, int layer = 0) const;
    double currentStateLength() const;
    double currentStateTime() const { return time_; }
    // Time over length; 1 for a done state of length 0.
    double normalizedTime() const;
    bool currentStateDone() const;

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerSet(std::string_view trigger) const;

    // What was asked, in order: "play <state>" and "trigger <name>".
    const std::vector<std::string>& requests() const { return requests_; }

    void Update() override;

  private:
    struct State {
        std::string name;
        double length;
    };
    struct Transition {
        std::string trigger;
        std::string state;
    };
    const State* Find(std::string_view name) const;
    void Start(const State& state);

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::vector<std::pair<std::string, std::shared_ptr<StateBehaviour>>> behaviours_;
    std::vector<std::string> triggers_;
    std::vector<std::string> requests_;
    std::string current_;
    double length_ = 0;
    double time_ = 0;
    float speed_ = 1;
    std::int64_t playFrame_ = -1;
};

}  // namespace engine
