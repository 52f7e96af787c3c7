/*
 * Keeps a game services button in step with the platform's sign-in state by asking for it
 * repeatedly. Enabling, starting, a press, a release and a timer all lead to RefreshDisplay, which
 * hides the button where the services are not used, and otherwise updates the stored marker, the
 * two looks and the leaderboard's visibility. OnTap starts a sign-in but does not redraw; the next
 * refresh picks up the result.
 */
#include "ui/home/SocialButton.h"

#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "platform/GameServices.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"

namespace {

bool UsesGameServices() {
    return engine::Application::platform() == engine::RuntimePlatform::Android &&
           AppInfo::IsUsingGooglePlayGames();
}

}  // namespace

void SocialButton::Awake() {
    if (!_uiItem) return;
    _uiItem->onPress.AddListener(*this, [this](engine::Vector2) { RefreshDisplay(); });
    _uiItem->onRelease.AddListener(*this, [this](engine::Vector2) { RefreshDisplay(); });
    _uiItem->onClick.AddListener(*this, [this](engine::Vector2) { OnTap(); });
}

void SocialButton::OnEnable() {
    RefreshDisplay();
}

void SocialButton::Start() {
    RefreshDisplay();
}

// Refreshes about once a second, counted from the last refresh by this timer, so a sign-in that
// finishes elsewhere shows up without an event.
void SocialButton::Update() {
    _timer -= static_cast<float>(engine::Time::deltaTime());
    if (_timer > 0) return;
    _timer = 1;
    RefreshDisplay();
}

// The cached state starts at -1, meaning not read yet, and is loaded from the preferences once.
// After that a write happens only on a change: a stored 1 with a signed-in player becomes 2, and
// further refreshes write nothing.
void SocialButton::UpdateMarker(bool signedIn) {
    if (_currentGPGStartupState < 0) _currentGPGStartupState = engine::PlayerPrefs::GetInt(kStartupKey, 0);
    const int state = signedIn ? 2 : 1;
    if (_currentGPGStartupState == state) return;
    _currentGPGStartupState = state;
    engine::PlayerPrefs::SetInt(kStartupKey, state);
}

void SocialButton::RefreshDisplay() {
    if (!UsesGameServices()) {
        gameObject().SetActive(false);
        return;
    }
    const bool signedIn = platform::GameServices::Current().localUser().authenticated;
    UpdateMarker(signedIn);
    for (const auto& object : signedInObjects)
        if (object) object->SetActive(signedIn);
    for (const auto& object : signedOutObjects)
        if (object) object->SetActive(!signedIn);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // The achievements button needs no configuration; the leaderboard button stays hidden until a
    // player's configuration enables it.
    gameObject().SetActive(!_isLeaderboardButton || (config && config->GoogleLeaderboardEnabled));
}

void SocialButton::OnTap() {
    const engine::RuntimePlatform platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        gameObject().SetActive(false);
        return;
    }
    if (platform != engine::RuntimePlatform::Android) return;
    platform::GameServices& services = platform::GameServices::Current();
    if (services.localUser().authenticated) {
        if (_isLeaderboardButton)
            services.ShowLeaderboardUI();
        else
            services.ShowAchievementsUI();
        return;
    }
    engine::CrashReports::SetCustomKey("google_play_games_id", services.localUser().id);
    // The answer may come after this button is gone; only the marker needs it.
    services.Authenticate([](bool success) {
        // A failed sign-in writes nothing here and leaves the marker to RefreshDisplay.
        if (success) engine::PlayerPrefs::SetInt(kStartupKey, 2);
    });
}
