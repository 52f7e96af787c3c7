#pragma once
// The platform game services' leaderboard or achievements button. It exists only on Android builds
// that use the platform's game services, shows its signed-in or signed-out look, and keeps the
// sign-in marker "GPGStartup" (0 never decided, 1 signed out, 2 signed in) in step with the
// platform. A tap opens the platform's screen for a signed-in player and starts the sign-in for a
// signed-out one.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"

class SocialButton : public engine::Component {
  public:
    static constexpr const char* kStartupKey = "GPGStartup";

    engine::Handle<engine::Button> _uiItem;
    bool _isLeaderboardButton = false;
    std::vector<engine::Handle<engine::GameObject>> signedInObjects;
    std::vector<engine::Handle<engine::GameObject>> signedOutObjects;
    float _timer = 1;
    int _currentGPGStartupState = -1;

    void RefreshDisplay();
    void OnTap();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void UpdateMarker(bool signedIn);
};
