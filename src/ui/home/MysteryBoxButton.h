#pragma once
// The slot machine's button: a marker while the current jackpot is unseen, and a timer to the
// jackpot's reset that asks for fresh slot machine data once when it runs out.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class MysteryBoxButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> NewJackpotNotification;
    // Hides the button once the player has pulled as often today as the configuration shows it.
    bool AutoHideButton = false;
    bool hasJackpotRefreshTime = false;
    int nextJackpotTimeRemaining = 0;
    float elapsedTime = 0;

    void Refresh();

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    static int RemainingSeconds();
};
