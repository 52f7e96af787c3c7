#pragma once
// Screen navigation: one scene per screen, and every screen change goes through LoadScreen, which
// loads the scene in a fixed order of steps with its events around it: "SCREEN_TRANSITION_OUT",
// "SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED", "SCREEN_TRANSITION_IN", "SCREEN_LOADED" (the two
// transition events only when not instant). The navigator also keeps the screen metrics that wide
// screens need, reads the back key, follows deep links, and owns the on-screen keyboard's driver.
// A request refused before the registry is ready is kept and carried out by the start-up wait, 1 s
// after readiness; one refused during a load is dropped.
#include <map>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/KeyboardUtil.h"
#include "engine/CancellationToken.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiEvent.h"
#include "ui/ScreenTransition.h"
#include "ui/StoreNavigationData.h"
#include "ui/TScreenNames.h"

class ScreenManager : public GameManager {
  public:
    using ScreenParameters = std::map<std::string, std::string>;
    using ScreenParamsPtr = std::shared_ptr<ScreenParameters>;

    static constexpr int MIN_LOADING_MILISECONDS = 1000;
    static constexpr const char* ShopParameter = "shop";
    static constexpr int LINK_NONE = 0;
    static constexpr int LINK_ARENA = 1;
    static constexpr int LINK_CHALLENGE = 2;
    static constexpr int LINK_ADVENTURE = 3;
    static constexpr int LINK_DECK = 4;
    static constexpr int LINK_RESEARCH = 5;
    static constexpr int LINK_SHOP = 6;
    static constexpr int LINK_QUESTS = 7;
    static constexpr int LINK_RUMBLE = 8;
    static constexpr int LINK_ITEMS = 9;
    static constexpr int LINK_SHOP_ITEM = 10;

    void Startup() override;
    void Shutdown() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The full-screen cloud transition; its object survives scene loads while the navigator is
    // enabled and is destroyed with it.
    void SetTransitionOverlay(ScreenTransition* overlay);
    ScreenTransition* TransitionOverlay() const { return transitionOverlay_.get(); }

    // True when a load was started. Given parameters become ScreenParams (the caller's map itself);
    // without, the map in place is emptied.
    bool NavigateTo(TScreen screen, ScreenParamsPtr screenParams, bool force, bool instant);
    bool NavigateTo(TScreen screen);
    bool NavigateTo(TScreen screen, bool instant);
    void NavigateBack();
    // A deep link of mail, announcements and popups (the LINK_ codes).
    void GoToLink(const StoreNavigationData& navigationData, int link, int param, int subtype);
    void LinkToShop(const StoreNavigationData& navigationData, int param, ScreenParamsPtr screenParams);
    // The analytics name of the current screen; empty (logged) for a screen without one.
    std::string GetNavigationOrigin() const;
    // Navigates to the screen asked for before readiness, if any.
    void BecameReady();

    // Raised with the scene's name just before its load starts.
    engine::UiEvent<const std::string&> OnAboutToLoadScene;

    TScreen PreviousScreen() const { return previousScreen_; }
    TScreen CurrentScreen() const { return currentScreen_; }
    TScreen NextScreen() const { return nextScreen_; }
    bool IsLoading() const { return loading_; }
    const ScreenParamsPtr& ScreenParams() const { return screenParams_; }

    // World units of the main camera's view, measured at start-up.
    float ScreenWidth() const { return screenWidth_; }
    float ScreenHeight() const { return screenHeight_; }
    float MaxScreenWidth() const { return maxScreenWidth_; }
    // Pixels by which edge-anchored controls move inwards on a screen wider than MaxScreenWidth.
    float CameraAnchorOffset() const { return cameraAnchorOffset_; }
    void SetCameraAnchorOffset(float pixels) { cameraAnchorOffset_ = pixels; }
    // The screen is at least twice as wide as high (in whole pixels).
    bool IsUltraWide() const;
    bool IsSquare() const;
    // Measures the main camera again (start-up does it once).
    void MeasureScreen();

    // The UI camera of the main camera: while off, the current screen's controls take no touches.
    // Without a main camera the value is only kept.
    bool TouchEnabled() const;
    void TouchEnabled(bool enabled);

    // Null before start-up.
    KeyboardUtil* Keyboard() const { return keyboard_.get(); }

  private:
    engine::Task<void> WaitForReady();
    engine::Task<void> LoadScreen(TScreen screen, bool instant);
    void NavigateHome(const std::string& parameter);

    std::unique_ptr<KeyboardUtil> keyboard_;
    engine::Handle<ScreenTransition> transitionOverlay_;
    ScreenParamsPtr screenParams_ = std::make_shared<ScreenParameters>();
    TScreen previousScreen_ = TScreen::Start;
    TScreen currentScreen_ = TScreen::Start;
    TScreen nextScreen_ = TScreen::None;
    // A request refused before readiness, for the start-up wait.
    TScreen pendingScreen_ = TScreen::None;
    bool loading_ = false;
    bool touchEnabled_ = true;
    float screenWidth_ = 0;
    float screenHeight_ = 0;
    float maxScreenWidth_ = 0;
    float cameraAnchorOffset_ = 0;
    std::unique_ptr<engine::CancellationTokenSource> readySource_;
    std::unique_ptr<engine::CancellationTokenSource> loadSource_;
};
