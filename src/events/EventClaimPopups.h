#pragma once
// The two popups through which the player collects an event's rewards: the end-of-event claim
// (name, points, rank and a claim button) and the milestone popup, which claims as soon as it has
// shown and offers a crate whose closing presents the rewards.
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ClaimEventRewardsResponse;
class EventPointsDisplay;
class EventRankDisplay;
class ServiceEventData;
class ServiceRewardData;

class EventClaimRewardsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventClaimRewardsPopup";

    engine::Handle<engine::Label> TitleText;
    engine::Handle<EventPointsDisplay> PointsDisplay;
    engine::Handle<EventRankDisplay> RankDisplay;
    engine::Handle<engine::Button> ClaimButton;

    using Popup::Init;
    // The record is the events manager's for that event and cycle; none when it has gone.
    EventClaimRewardsPopup& Init(int eventID, int cycleID);
    void setOnClaimed(std::function<void()> action) { OnClaimed = std::move(action); }
    // The claim button: hides, shows the loading popup and sends the claim.
    void OnAction();

    // Without a record there is nothing to claim: the popup hides and reports itself done.
    void OnAfterShow() override;
    // Hidden without a claim (the back key): claims as the button does; with no record, done.
    void OnHide() override;

    const std::shared_ptr<ServiceEventData>& Event() const { return event_; }
    bool Claiming() const { return claiming_; }

    std::function<void()> OnClaimed;

  private:
    // Shows the loading popup and sends the claim; OnClaimed runs once the reply is handled.
    void Claim();
    // The reply's handling needs nothing of the popup, which may be gone by then.
    static void OnReply(std::function<void()> onClaimed, engine::Handle<Popup> loading,
                        ClaimEventRewardsResponse& reply);

    std::shared_ptr<ServiceEventData> event_;
    int eventID_ = 0;
    int cycleID_ = 0;
    bool claiming_ = false;
    bool reported_ = false;
};

class EventMilestoneCompletePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventMilestoneCompletePopup";
    using AfterRewards = std::function<void(EventMilestoneCompletePopup*)>;

    engine::Handle<engine::GameObject> Contents;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::GameObject> RewardBox;
    // The player's tap that closes the popup once its claim has answered.
    engine::Handle<engine::Button> TapArea;

    using Popup::Init;
    EventMilestoneCompletePopup& Init(std::shared_ptr<ServiceEventData> event);
    void setOnAfterRewards(AfterRewards action) { onAfterRewards_ = std::move(action); }

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    // Claims at once, with touch off until the reply.
    void OnAfterShow() override;
    void OnTap();

    const std::shared_ptr<ServiceEventData>& Event() const { return event_; }
    bool ClaimAnswered() const { return answered_; }
    bool HasClickedBox() const { return hasClickedBox_; }
    const std::shared_ptr<ServiceRewardData>& Rewards() const { return rewards_; }

  private:
    static void OnReply(engine::Handle<EventMilestoneCompletePopup> self, ClaimEventRewardsResponse& reply);
    void Claimed(bool result, std::shared_ptr<ServiceRewardData> rewards);
    void PresentRewards();
    void RunAfterRewards();
    engine::Routine CrateRoutine();

    std::shared_ptr<ServiceEventData> event_;
    std::shared_ptr<ServiceRewardData> rewards_;
    AfterRewards onAfterRewards_;
    bool hasClickedBox_ = false;
    bool answered_ = false;
    bool claimSent_ = false;
};

namespace EventClaimTemplates {
// The built-in templates of the claim, milestone, announcement and full-screen popups.
void Register();
}
