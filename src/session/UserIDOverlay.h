#pragma once
// A developer overlay: the player's user id with the server the client talks to and the developer
// time offset, and in a battle the opponent's id and rank. Only in developer builds, while the
// developer switch DebugController::ShowIDs is on; the switch is followed frame by frame.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class UserIDOverlay : public engine::Component {
  public:
    engine::Handle<engine::Label> _text;
    engine::Handle<engine::Label> _enemyID;
    engine::Handle<engine::Label> _enemyScore;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void RefreshUserID();
    void RefreshEnemyID();
    bool enabledState() const { return _enabled; }

  private:
    void ShowTexts(bool shown);

    bool _enabled = false;
};
