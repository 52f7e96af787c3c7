#pragma once
// The button through which the mission popup, the event details popup and the arena screen open
// their auto-battle popups. It stays locked until auto-battles are switched on and the player's
// level unlocks them; the first time they are, it plays its unlock once and remembers it in the
// preference "feature_unlocked_autobattle". A locked tap shows the unlock level instead.
#include <functional>
#include <string>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

class AutoBattleButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "AutoBattleButton";
    static constexpr const char* UNLOCK_KEY = "feature_unlocked_";
    static constexpr const char* kFeature = "autobattle";

    enum class ButtonState { LOCKED = 0, UNLOCKED = 1 };

    engine::Handle<engine::GameObject> UpLocked;
    engine::Handle<engine::GameObject> UpUnlocked;
    engine::Handle<engine::GameObject> DownLocked;
    engine::Handle<engine::GameObject> DownUnlocked;
    engine::Handle<engine::GameObject> LockContainer;
    engine::Handle<engine::Animator> FeatureLockAnimator;
    // What an unlocked tap runs; set by the owning screen.
    std::function<void()> onClickAction;

    void RefreshUnlockStatus();
    void OnClick();
    ButtonState State() const { return state_; }
    bool ListeningForPlayerData() const { return listenerAdded_; }
    static std::string PreferenceKey() { return std::string(UNLOCK_KEY) + kFeature; }

    // Takes unset parts from the children of the same names.
    void Awake() override;
    // Wires the object's own button.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Lets templates that name "AutoBattleButton" carry one.
    static void RegisterComponentType();

  private:
    engine::Routine UnlockSequence();
    void ShowFaces(bool pressed);
    void StopListening();

    ButtonState state_ = ButtonState::LOCKED;
    bool listenerAdded_ = false;
    bool pressed_ = false;
    engine::RoutineHandle unlocking_;
};
