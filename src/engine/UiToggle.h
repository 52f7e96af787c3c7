#pragma once
// A toggle button: a click flips it and raises onValueChanged with the new state (after onClick).
// In a ToggleGroup a click selects it instead, and a click on the selected one changes nothing.
#include <string>

#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Button {
  public:
    Toggle() = default;
    explicit Toggle(bool isOn) : isOn_(isOn) {}

    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // With notify false the state changes silently (restoring a saved choice).
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* group() const { return group_.get(); }

    std::string Describe() const override;

  protected:
    void Clicked(Vector2 world) override;

  private:
    friend class ToggleGroup;
    bool isOn_ = false;
    Handle<ToggleGroup> group_;
};

}  // namespace engine
