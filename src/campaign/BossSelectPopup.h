#pragma once
// The campaign map's mission popup: one unlocked mission (chapter and number, the opponent leader,
// the energy cost, the mastery reward track) launched as one battle or as a multi auto-battle,
// after the energy check (refill items, or the recharge popup and a launch that resumes once the
// energy suffices) and the deck check.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "records/ServiceMissionData.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class Card;
class Mission;
}  // namespace Quobbly::Data
class AutoBattleButton;
class CampaignTitleFrame;
class CardView;
class LeaderIsland;
class MissionReward;
class MissionRewardList;
class WatchAdsLootBoosterController;

// What the mission popup asks of folders above the campaign, each registered by the composition
// root: the deck check before a launch, and the card and leader details. Unregistered, the deck
// passes and the details open nothing.
class IMissionDeckCheck {
  public:
    virtual ~IMissionDeckCheck() = default;
    // True when the current deck is short: the warning shows and the launch stops.
    virtual bool ShowIfDeckIsIncomplete() = 0;

    static IMissionDeckCheck* Current();
    static void SetCurrent(IMissionDeckCheck* check);
};

class IMissionDetails {
  public:
    virtual ~IMissionDetails() = default;
    // The detail of a reward card, marked as a reward.
    virtual void ShowRewardCard(CardView& card) = 0;
    // The leader's detail without its level control.
    virtual void ShowLeaderInfo(int cardID, int level, engine::GameObject& source) = 0;

    static IMissionDetails* Current();
    static void SetCurrent(IMissionDetails* details);
};

class BossSelectPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BossSelectPopup";
    enum class BattleActions { NONE = 0, AUTO_BATTLE = 1, NORMAL_BATTLE = 2 };
    // Icon places for one- and two-digit costs.
    static constexpr float kOneDigitIconX = 0.84f;
    static constexpr float kTwoDigitIconX = 0.68f;

    std::vector<engine::Handle<engine::Label>> EnergyCostTexts;
    std::vector<engine::Handle<engine::GameObject>> EnergyIcons;
    engine::Handle<LeaderIsland> Portrait;
    engine::Handle<CampaignTitleFrame> TitleFrame;
    engine::Handle<MissionRewardList> RewardsV2;
    engine::Handle<engine::GameObject> ChangePoolText;
    engine::Handle<AutoBattleButton> AutoBattle;
    engine::Handle<WatchAdsLootBoosterController> AdLootBooster;
    static constexpr const char* kAdLootBoosterContext = "Boss Select Popup";

    // Routines run before the completed quests of a multi auto-battle are shown.
    std::vector<std::function<engine::Routine()>> OnBeforeAchievements;
    // The mission id, or the mission the battles unlocked.
    engine::UiEvent<int> OnFinishedAutoBattle;

    using Popup::Init;
    // The mission must be unlocked; an unknown one leaves the popup as it was.
    BossSelectPopup& Init(int missionID);
    void setOnStartBattle(std::function<void(int)> callback) { onStartBattle_ = std::move(callback); }
    void setOnPlayCutscene(std::function<void(const Quobbly::Data::Mission&)> callback) {
        onPlayCutscene_ = std::move(callback);
    }

    void OnStartBattle();
    void OnAutoBattleButton();
    void OnSwapDeckButton();
    void PlayCutscene();
    void ShowLeaderInfoPopup();
    void OnRewardClick(MissionReward& tile, int mastery);
    void OnRewardDown(MissionReward& tile, int mastery);
    void OnRewardUp(MissionReward& tile, int mastery);

    // True when the launch may go on; otherwise the item inventory or the recharge popup shows.
    bool CheckEnergyBeforePlay(BattleActions kind);

    int MissionID() const { return missionID_; }
    int EnergyCost() const { return energyCost_; }
    int Mastery() const { return mastery_; }
    BattleActions PendingLaunch() const { return pending_; }
    bool UsesGenericRewards() const { return generic_; }

    void OnAfterShow() override;
    void OnHide() override;

    static void RegisterTemplate();

  private:
    void ShowRewards();
    bool LaunchAllowed(BattleActions kind);

    int missionID_ = 0;
    std::optional<ServiceMissionData> mission_;
    std::shared_ptr<const Quobbly::Data::Card> card_;
    int energyCost_ = 0;
    int mastery_ = 0;
    bool generic_ = false;
    BattleActions pending_ = BattleActions::NONE;
    std::function<void(int)> onStartBattle_;
    std::function<void(const Quobbly::Data::Mission&)> onPlayCutscene_;
};
