#pragma once
// The loot booster: the top boost level, which a loot booster from the store grants without
// videos, the time the booster has left (coloured by the hours left), and a way to the store
// while none runs. It refreshes once per second while it shows.
#include <cstdint>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class BoostReward;
class DynamicBoostTier;

class LootBoosterPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LootBoosterPopup";

    engine::Handle<BoostReward> OldBoostTier;
    engine::Handle<DynamicBoostTier> NewBoostTier;
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> GoToShopButton;

    using Popup::Init;
    // The context is not used.
    LootBoosterPopup& Init(const std::string& trackingContext);
    // The store button: the store's featured tab, not a video.
    void ShowAdVideo();
    void RefreshDisplay();
    void showTimeRemaining();
    void ConfigureNewAdBoosts();
    double BoostTimeRemaining() const { return boostTimeRemaining; }

    // "{0:D2}:{1:D2}:{2:D2}" of the whole hours, minutes and seconds; white above 3 whole hours,
    // yellow from 1 to 3, red below 1.
    static std::string TimeText(std::int64_t seconds);
    static engine::Color TimeColor(std::int64_t seconds);

    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;

    static void RegisterTemplate();

  private:
    static engine::Routine RefreshLoop(engine::Handle<LootBoosterPopup> popup);
    void OnPlayerDataUpdated() { RefreshDisplay(); }

    double boostTimeRemaining = 0;
    engine::RoutineHandle _refreshLoop;
};
