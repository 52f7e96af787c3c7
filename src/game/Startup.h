#pragma once
// The boot scene's driver: the licensor's logo, then the splash with a progress bar and rotating
// loading texts while the registry starts the managers; then the first screen, and the platform's
// game-services sign-in.
#include <functional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteCollection.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "engine/UiSpriteView.h"

class Managers;

class Startup : public engine::Component {
  public:
    static constexpr const char* kSceneName = "BootLoader";
    static constexpr int kLoadingMessageCount = 19;
    // The boot screen's own pictures: a collection of the application's resources (its pages
    // packed beside the application), read without any manager.
    static constexpr const char* kBootArtFolder = "Boot";
    static constexpr const char* kBootArtCollection = "UI_Boot";
    // The screen's height in world units with no camera, and the boot screen's layout in them.
    static constexpr float kViewHeight = 2 * engine::Camera::kDefaultOrthographicSize;
    static constexpr float kLogoSide = 4.6f;
    static constexpr float kBarWidth = 8.0f;
    static constexpr float kBarHeight = 0.36f;
    static constexpr float kBarBottomMargin = 1.0f;
    static constexpr float kPercentWidth = 1.4f;
    static constexpr float kLoadingTextAboveBar = 1.6f;

    // What the scene sets; handed over at creation, since the boot begins then.
    struct SceneRefs {
        engine::Handle<Managers> GlobalManagers;
        engine::Handle<engine::Label> LoadingText;
        engine::Handle<engine::SpriteView> LicensorLogo;
        engine::Handle<engine::ProgressBar> ProgressBar;
        engine::Handle<engine::Label> ProgressBarText;
        engine::Handle<engine::SpriteView> SplashScreen;
        std::string AdConsentPopupTemplate;  // not used by the boot flow
        engine::Handle<engine::GameObject> _mainScreen;
    };

    explicit Startup(SceneRefs refs);

    // Registers "BootLoader": the registry object, the boot screen and this component.
    static void RegisterScene();
    // The collection of the boot art when it has the named sprite, else none. Read from the
    // application's resources on first use (a warning when they lack it); sprites known by that name
    // find their art here.
    static engine::SpriteCollectionPtr BootArtHolding(const std::string& spriteName);

    engine::Handle<Managers> GlobalManagers;
    engine::Handle<engine::Label> LoadingText;
    engine::Handle<engine::SpriteView> LicensorLogo;
    engine::Handle<engine::ProgressBar> ProgressBar;
    engine::Handle<engine::Label> ProgressBarText;
    engine::Handle<engine::SpriteView> SplashScreen;
    std::string AdConsentPopupTemplate;
    engine::Handle<engine::GameObject> _mainScreen;
    std::vector<std::string> LoadingMessageKeys;
    std::vector<std::string> LoadingMessages;

    // The popups the boot may open through the popup manager: the sign-out instructions and the
    // question whether to resume an interrupted battle.
    std::function<void()> ShowRestartQorvPopup;
    std::function<void()> ShowResumeBattlePopup;

    void Awake() override;
    void OnDestroy() override;

    void OnManagerProgress(int progressPercentage);
    static void OnAuthCB(bool success);
    void ShowiOSTrackingPermissionPrompt() {}

    engine::Routine StartRoutine();
    engine::Routine ShowLoadingMessages();

  private:
    void ChooseFirstScreen();
    void StartGameServices();
    ListenerId progressListener_;
};
