#pragma once
// The offer to watch boost videos: the boost levels in the configuration's layout (the older
// ladder views, or one row of reward icons per level with the newer boosts), the time the boost
// (or a loot booster) has left, and the watch button. The level and its bonuses are the server's;
// the popup refreshes once per second while it lives.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class BoostReward;
class DynamicBoostTier;

class WatchAdsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/WatchAdsPopup";

    engine::Handle<engine::GameObject> MainPanel;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> _OldBoostTiersGO;
    engine::Handle<engine::GameObject> _NewBoostTiersGO;
    std::vector<engine::Handle<BoostReward>> _OldBoostTiers;
    std::vector<engine::Handle<DynamicBoostTier>> _NewBoostTiers;
    engine::Handle<engine::Label> Title;

    using Popup::Init;
    WatchAdsPopup& Init(std::string trackingContext, std::optional<std::string> title);
    const std::string& TrackingContext() const { return _trackingContext; }

    // The watch button: a boost video, or the VIP message for a VIP pass holder.
    void ShowAdVideo();
    void RefreshDisplay();
    void ShowTimeRemaining();
    void ConfigureNewAdBoosts();
    double BoostTimeRemaining() const { return boostTimeRemaining; }
    // The seconds the boost shows as left at the game clock's `now`.
    static double TimeRemaining(std::int64_t now);

    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

    // The "getBoostLevel" reply, whatever its result: the content with the values held, and the
    // refresh loop (one per popup).
    void OnBoostLevel();

    static void RegisterTemplate();
    // Asks the ad service whether a video is there now; the composition root fills it.
    static void SetVideoCheck(std::function<void()> check);

  private:
    static engine::Routine RefreshLoop(engine::Handle<WatchAdsPopup> popup);
    void OnPlayerDataUpdated() { RefreshDisplay(); }

    double boostTimeRemaining = 0;
    std::string _trackingContext;
    engine::RoutineHandle _refreshLoop;
};
