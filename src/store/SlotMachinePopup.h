#pragma once
// The mystery box: the machine's texts, the gem balance, the next pull's price, the jackpot with
// the countdowns to the reset and to the next jackpot, today's pulls, the stamp card, the paid
// pull and the ad-paid (or VIP-free) pull, the drop rates and the prize pool.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "rewards/EventReward.h"
#include "ui/Popup.h"

class LoadingPopup;
class PrizePoolPopup;
class ShopCostDisplay;
class SlotMachinePullResponse;

class SlotMachinePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SlotMachinePopup";

    engine::Handle<engine::Label> PremiumBalance;
    engine::Handle<EventReward> JackpotReward;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    engine::Handle<engine::SpriteView> TitleFrame;
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> DescriptionText;
    std::vector<engine::Handle<engine::Label>> BoxesOpenedTexts;
    std::vector<engine::Handle<engine::Label>> TimeRemainingTexts;
    engine::Handle<engine::Label> NextJackpotTimeRemainingText;
    engine::Handle<engine::GameObject> NextJackpotTimeRemainingFrame;
    std::string PrizePoolPopupPrefab;

    engine::Handle<engine::GameObject> _longTab;
    engine::Handle<engine::GameObject> _shortTab;
    engine::Handle<engine::Button> _freePullButton;
    engine::Handle<engine::GameObject> _disabledAdPullButton;
    engine::Handle<engine::GameObject> _disabledFreePullButton;
    std::vector<engine::Handle<engine::GameObject>> _freePullTexts;
    std::vector<engine::Handle<engine::GameObject>> _adPullTexts;
    std::vector<engine::Handle<engine::GameObject>> _watchAdIcons;
    engine::Handle<engine::Button> _bonusAdWatchButton;
    engine::Handle<engine::Button> _bonusFreeWatchButton;
    engine::Handle<engine::GameObject> _bonusActiveGlow;
    engine::Handle<engine::GameObject> _stampPanel;
    std::vector<engine::Handle<engine::GameObject>> _collectedStamps;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    SlotMachinePopup& Init() override;
    void OnShow() override;

    void RefreshCurrency();
    void UpdateDisplay();
    void ShowTimeRemaining();
    // Asks for a fresh record behind a loading notice, then rebuilds.
    void UpdateSlotInfo();
    // The template's paid pull, drop-rate and prize pool buttons.
    void OnPullSlotMachine();
    void ShowDropRates();
    void ShowPrizePool();
    void OnAdPullSlotMachine();
    void UseFreePull();

    int timeRemaining() const { return timeRemaining_; }
    int nextJackpotTimeRemaining() const { return nextJackpotTimeRemaining_; }
    PrizePoolPopup* prizePoolPopup() const;

    static void RegisterTemplate();

  private:
    void ComputeTimes();
    void OnPullReply(SlotMachinePullResponse& reply);

    std::int32_t timeRemaining_ = 0;
    std::int32_t nextJackpotTimeRemaining_ = 0;
    bool hasJackpotRefreshTime_ = false;
    float elapsedTime_ = 0;
    engine::Handle<Popup> prizePoolPopup_;
    engine::Handle<LoadingPopup> loading_;
};
