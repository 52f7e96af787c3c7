#pragma once
// A toggle button: a click flips it and raises onValueChanged with the new state (after onClick).
#include <string>

#include "engine/UiButton.h"
#include "engine/UiEvent.h"

namespace engine {

class Toggle : public Button {
  public:
    Toggle() = default;
    explicit Toggle(bool isOn) : isOn_(isOn) {}

    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // With notify false the state changes silently (restoring a saved choice).
    void SetIsOn(bool on, bool notify = true);

    std::string Describe() const override;

  protected:
    void Clicked(Vector2 world) override;

  private:
    bool isOn_ = false;
};

}  // namespace engine
