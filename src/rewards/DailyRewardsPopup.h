#pragma once
// The login-bonus calendar: the event, monthly and weekly tabs with their day tiles, the days left
// and the countdown to the next day. The monthly and weekly days that this login granted pop their
// check marks in on the first visit of their tab.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "records/ServiceLoginBonusData.h"
#include "rewards/DailyLoginReward.h"
#include "ui/Popup.h"

class DailyRewardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DailyRewardsPopup";
    enum class Tab { Event = 0, Monthly = 1, Weekly = 2 };
    using DailyRewardTab = Tab;
    static constexpr float MAX_HEIGHT = 0.71f;
    static constexpr float REST_OF_MONTH_MAX_HEIGHT = 0.6f;
    static constexpr int kDaysPerRow = 7;

    // --- Parts set on the template ---
    engine::Handle<engine::GameObject> _mainPanel;
    engine::Handle<engine::ToggleGroup> _tabGroup;
    engine::Handle<engine::GameObject> _monthlyButton, _weeklyButton, _eventButton;
    engine::Handle<engine::SpriteView> _panelBackground;
    std::vector<engine::Handle<engine::SpriteView>> _eventTabSprites;
    engine::Handle<engine::GameObject> _monthlyPanel, _weeklyPanel, _eventPanel;
    std::vector<engine::Handle<engine::Label>> _monthNameTexts;
    engine::Handle<engine::Label> _monthlyDaysLeftText, _monthlyCountdownText;
    std::vector<engine::Handle<DailyLoginReward>> _monthlyRewards;
    engine::Handle<DailyLoginReward> _restOfMonthReward;
    engine::Handle<engine::Label> _weeklyDaysLeftText, _weeklyCountdownText;
    std::vector<engine::Handle<DailyLoginReward>> _weeklyRewards;
    engine::Handle<engine::GameObject> _welcomeBackSign;
    std::vector<engine::Handle<engine::Label>> _eventTitleTexts;
    engine::Handle<engine::Label> _eventBigDescriptionText, _eventSmallDescriptionText;
    engine::Handle<engine::Label> _eventDaysLeftText, _eventCountdownText;
    engine::Handle<AssetPrefab> _timeFrameSlot;
    std::vector<engine::Handle<AssetPrefab>> _over3RowRewardContainers;
    std::vector<engine::Handle<AssetPrefab>> _sub3RowRewardContainers;
    engine::Handle<AssetPrefab> _finalRewardSlot;
    engine::Handle<AssetPrefab> _decorationSlot;

    // --- Operations ---
    using Popup::Init;
    DailyRewardsPopup& Init(int claimedMonthlyDailyReward, int claimedWeeklyDailyReward, int claimedEventDailyReward,
                            Tab tapToOpen);
    void OnShow() override;
    void OnHide() override;
    void Update() override;
    void Awake() override;
    void OnTabChange(int index);
    void PopulateRewards();
    void OnFinalReward();
    static bool CheckAllRewardClaimed(const std::vector<std::shared_ptr<ServiceLoginBonusRewardData>>& days);

    // --- Read by the tests and the client's print ---
    Tab SelectedTab() const { return _tabToShow; }
    float NextItemTimeLeft() const { return _nextItemTimeLeft; }
    void SetNextItemTimeLeft(float seconds) { _nextItemTimeLeft = seconds; }
    void WriteCountdowns();
    int ClaimedPosition(Tab tab) const { return _claimed[static_cast<int>(tab)]; }
    DailyLoginReward* EventFinalReward() const { return _eventFinalReward.get(); }
    // The event slots in use (the over- or up-to-3-row array).
    const std::vector<engine::Handle<AssetPrefab>>& EventSlots() const;
    // The event slot's tile, once its template has loaded; none for a hidden slot.
    DailyLoginReward* EventTile(std::size_t slot) const;
    // One line per shown tile of the selected tab, then the days left and the countdown.
    std::vector<std::string> DescribeTab() const;

    static void RegisterTemplate();

  private:
    void ShowEventTab();
    void ShowPanel(const engine::Handle<engine::GameObject>& panel);
    void ComputeTimeLeft();
    void PopulateEvent(const std::shared_ptr<ServiceLoginBonusData>& calendar);
    int EventRows() const;
    void SubscribeFinalReward();
    void UnsubscribeFinalReward();

    Tab _tabToShow = Tab::Weekly;
    int _claimed[3] = {0, 0, 0};
    float _nextItemTimeLeft = 0;
    engine::Color _panelColor{1, 1, 1, 1};
    engine::Handle<DailyLoginReward> _eventFinalReward;
    int _finalRewardListener = 0;
    bool _finalRewardSubscribed = false;
};
