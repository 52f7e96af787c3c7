#pragma once
// A toolkit button drawn by two state objects: the up-state object shows while the button is
// released, the down-state object while it is pressed. Either object may be replaced at run time;
// the one taken off the button is hidden. The button is its own touch item (the tap target with
// the press, release and click events), and SetButtonEnabled switches both together: a disabled
// button neither reacts nor takes taps, and shows its up state.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"

namespace engine {

class UpDownButton : public Button {
  public:
    GameObject* upStateObject() const { return up_.get(); }
    GameObject* downStateObject() const { return down_.get(); }
    void SetUpStateObject(GameObject* object);
    void SetDownStateObject(GameObject* object);

    bool buttonEnabled() const { return enabled() && interactable(); }
    void SetButtonEnabled(bool enabled);
    // Whether the down-state object is the one shown.
    bool showsDown() const { return down_shown_; }

    std::string Describe() const override;
    void OnDisable() override;

  protected:
    void OnPointerDown(Vector2 world) override;
    void OnPointerUp(Vector2 world) override;

  private:
    void ShowState(bool down);
    static void Hide(const Handle<GameObject>& replaced, const Handle<GameObject>& kept);

    Handle<GameObject> up_;
    Handle<GameObject> down_;
    bool down_shown_ = false;
};

}  // namespace engine
