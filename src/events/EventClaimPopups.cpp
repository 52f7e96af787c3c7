/*
 * Sends reward claims for finished events and reached milestones, then hands over to a reward
 * popup. The end-of-event popup hides first and claims through the event manager, so its reply
 * handling relies on captured values and not on the popup. The milestone popup claims as soon as
 * it is on screen, stays up while it waits, and lets a tap on the crate lead to the rewards. Both
 * end in a completion callback that also runs when the claim is refused, so whatever waits on it
 * can go on.
 */
#include "events/EventClaimPopups.h"

#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "events/EventRankViews.h"
#include "events/LTEManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceRewardData.h"
#include "responses/StoreResponses.h"
#include "rewards/EventPointsDisplay.h"
#include "rewards/RewardPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopScale.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr const char* kCrateOpenSound = "UI/quobbly_crate_open";

// A reply without a Response counts as a refusal, just like one whose Result is false.
bool Succeeded(const ClaimEventRewardsResponse& reply) {
    return reply.Response && reply.Response->Result;
}

}  // namespace

// --- End-of-event claim ---

EventClaimRewardsPopup& EventClaimRewardsPopup::Init(int eventID, int cycleID) {
    Popup::Init();
    eventID_ = eventID;
    cycleID_ = cycleID;
    // claiming_ and reported_ record that this event is dealt with. Both must be cleared for a
    // reused popup, or OnHide would return early and the new event would be neither claimed nor
    // reported.
    claiming_ = false;
    reported_ = false;
    const LTEManager* events = Managers::Events();
    event_ = events ? events->GetEvent(eventID, cycleID) : nullptr;
    if (!event_)
        SLog::Manager::Warn("EventClaimRewardsPopup | Init | no event " + std::to_string(eventID) + " cycle " +
                            std::to_string(cycleID));
    if (TitleText) TitleText->SetText(event_ ? event_->Name() : std::string());
    if (PointsDisplay) PointsDisplay->initialize(event_);
    if (RankDisplay) RankDisplay->initialize(event_);
    return *this;
}

void EventClaimRewardsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // With no event there is nothing to show; hiding leads into OnHide, which reports completion.
    if (!event_ && !claiming_) Hide();
}

void EventClaimRewardsPopup::OnHide() {
    Popup::OnHide();
    // OnAction sets claiming_ before it hides, so a hide caused by the button stops here and the
    // claim is sent once, by OnAction.
    if (claiming_ || reported_) return;
    // Displaced by another popup, it comes back from the queue: nothing is decided yet.
    if (const PopupManager* popups = Managers::Popup(); popups && popups->IsQueued(this)) return;
    // Closed without the claim button (the back key): the rewards are claimed all the same, so the
    // queue never moves past an event whose claim was not sent.
    if (!event_) {
        // Set before the callback runs, so a hide that follows from it cannot report a second
        // time.
        reported_ = true;
        if (OnClaimed) OnClaimed();
        return;
    }
    claiming_ = true;
    Claim();
}

void EventClaimRewardsPopup::OnAction() {
    if (claiming_) return;
    // The order matters: the flag goes up first, because Hide leads to OnHide, which would
    // otherwise send a claim of its own.
    claiming_ = true;
    Hide();
    Claim();
}

void EventClaimRewardsPopup::Claim() {
    // The callback is copied because the reply comes after the popup is hidden, when its members
    // may be gone or belong to another event.
    std::function<void()> onClaimed = OnClaimed;
    LTEManager* events = Managers::Events();
    if (!event_ || !events) {
        SLog::Manager::Warn("EventClaimRewardsPopup | OnAction | nothing to claim");
        // Completion is reported even with nothing to claim, so the caller is not left waiting.
        if (onClaimed) onClaimed();
        return;
    }
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading;
    if (popups)
        loading = popups->Loading(LocalizationUtil::getLocalizedString("UI Text/Processing", "Processing..."), {}, {},
                                  false, false, 100);
    // On the manager: this popup is hidden (and its routines stopped) long before the reply.
    LTEManager::ClaimCallback callback = [onClaimed, loading](ClaimEventRewardsResponse& reply) {
        OnReply(onClaimed, loading, reply);
    };
    // A cycling event is identified by event and cycle together, any other by its event ID alone.
    if (event_->IsCycling)
        events->StartCoroutine(events->ClaimCyclingEventRewards(eventID_, cycleID_, std::move(callback)));
    else
        events->StartCoroutine(events->ClaimEventRewards(eventID_, std::move(callback)));
}

void EventClaimRewardsPopup::OnReply(std::function<void()> onClaimed, engine::Handle<Popup> loading,
                                     ClaimEventRewardsResponse& reply) {
    // The waiting popup goes first, whatever the reply says, so that it does not stay up after a
    // refusal.
    if (loading) loading->Hide();
    const bool result = Succeeded(reply);
    if (result && !reply.rewards) SLog::Manager::Warn("EventClaimRewardsPopup | claim | the reply grants nothing");
    PopupManager* popups = Managers::Popup();
    // Rewards are shown only if the claim succeeded, the reply holds some and the popup loads. In
    // the other cases onClaimed runs at once; here it waits until the reward popup is hidden.
    // Either way it is called from one place only.
    RewardPopup* rewards = result && reply.rewards && popups ? popups->Load<RewardPopup>() : nullptr;
    if (!rewards) {
        if (onClaimed) onClaimed();
        return;
    }
    rewards->Init(reply.rewards, nullptr, true, kCrateOpenSound, LocalizationUtil::LocalizeUI("Event Rewards"), true,
                  true);
    rewards->setOnHide([onClaimed](Popup&) {
        if (onClaimed) onClaimed();
    });
    rewards->Show();
}

// --- Milestone ---

EventMilestoneCompletePopup& EventMilestoneCompletePopup::Init(std::shared_ptr<ServiceEventData> event) {
    Popup::Init();
    // Selects the two animation overrides below in place of a built-in animation.
    PopAnimation = TPopAnimation::Custom;
    ShowSound = "UI/quobbly_quest_complete";
    HideSound.clear();
    // Nothing closes the popup until its claim has answered.
    CanClose = false;
    if (TapArea) TapArea->SetInteractable(false);
    if (Loading) Loading->SetActive(false);
    if (RewardBox) RewardBox->SetActive(false);
    event_ = std::move(event);
    // The rest of the claim's state is cleared as well; a claimSent_ left true would make
    // OnAfterShow take a new event for one already claimed.
    rewards_.reset();
    hasClickedBox_ = false;
    answered_ = false;
    claimSent_ = false;
    return *this;
}

std::shared_ptr<engine::Tween> EventMilestoneCompletePopup::PopInAnimation() {
    // The scale is set to half before the tween is made, so the popup grows from there.
    transform().SetLocalScale({0.5f, 0.5f, 1});
    return PopScale::In(transform());
}

std::shared_ptr<engine::Tween> EventMilestoneCompletePopup::PopOutAnimation() {
    // Shrinks the contents when there are any, otherwise the whole popup.
    engine::Transform& target = Contents ? Contents->transform() : transform();
    return PopScale::Out(target);
}

void EventMilestoneCompletePopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Shown again after another popup displaced it (the refusal's message, say): the claim was
    // sent the first time; the crate, stopped with the popup, invites the tap again.
    if (claimSent_) {
        if (answered_ && !hasClickedBox_) StartCoroutine(CrateRoutine());
        return;
    }
    // Set before anything is sent, so a later show takes the branch above and the claim does not
    // go out twice.
    claimSent_ = true;
    LTEManager* events = Managers::Events();
    if (!event_ || !events) {
        // The event has gone since the popup was queued: nothing to claim, nothing to wait for.
        SLog::Manager::Warn("EventMilestoneCompletePopup | no event to claim");
        answered_ = true;
        // The handler is installed before Hide so that it runs during this very hide.
        setOnBeforeHide([](Popup& popup) { static_cast<EventMilestoneCompletePopup&>(popup).RunAfterRewards(); });
        Hide();
        return;
    }
    // Touch stays off until Claimed turns it on again with the reply.
    IsTouchEnabled(false);
    if (Loading) Loading->SetActive(true);
    // The reply may outlive the popup, so the callback holds a handle that OnReply can test.
    engine::Handle<EventMilestoneCompletePopup> self(this);
    LTEManager::ClaimCallback callback = [self](ClaimEventRewardsResponse& reply) { OnReply(self, reply); };
    if (event_->IsCycling)
        StartCoroutine(events->ClaimCyclingMilestoneRewards(event_->EventID, event_->CycleID, std::move(callback)));
    else
        StartCoroutine(events->ClaimMilestoneRewards(event_->EventID, std::move(callback)));
}

void EventMilestoneCompletePopup::OnReply(engine::Handle<EventMilestoneCompletePopup> self,
                                          ClaimEventRewardsResponse& reply) {
    // If the popup is gone, the reply is dropped and no after-rewards action runs from here.
    if (!self) return;
    const bool result = Succeeded(reply);
    if (result && !reply.rewards) SLog::Manager::Warn("EventMilestoneCompletePopup | claim | the reply grants nothing");
    self->Claimed(result, reply.rewards);
}

void EventMilestoneCompletePopup::Claimed(bool result, std::shared_ptr<ServiceRewardData> rewards) {
    answered_ = true;
    IsTouchEnabled(true);
    if (Loading) Loading->SetActive(false);
    if (TapArea) TapArea->SetInteractable(true);
    // The crate appears after a refusal too; what the tap leads to is decided by the before-hide
    // handler set below.
    StartCoroutine(CrateRoutine());
    if (result && rewards) {
        rewards_ = std::move(rewards);
        CanClose = true;
        // Opening the crate is simply hiding this popup: OnTap calls Hide, and this handler puts
        // the rewards up on the way out. The cast holds because the handler is installed on this
        // same object. After a refusal the other handler goes straight to the after-rewards
        // action.
        setOnBeforeHide([](Popup& popup) { static_cast<EventMilestoneCompletePopup&>(popup).PresentRewards(); });
        SLog::Default::Info("Claim milestone success: " + (event_ ? event_->Name() : std::string()));
        return;
    }
    setOnBeforeHide([](Popup& popup) { static_cast<EventMilestoneCompletePopup&>(popup).RunAfterRewards(); });
}

void EventMilestoneCompletePopup::OnTap() {
    // Taps before the reply are ignored, since the handler that presents the rewards is not
    // installed yet.
    if (answered_ && IsTouchEnabled()) Hide();
}

void EventMilestoneCompletePopup::PresentRewards() {
    // Ends the crate loop and tells OnAfterShow not to start it again.
    hasClickedBox_ = true;
    PopupManager* popups = Managers::Popup();
    RewardPopup* reward = popups && rewards_ ? popups->Load<RewardPopup>() : nullptr;
    if (!reward) {
        // Without rewards or a popup to show them, the action runs now, since no reward popup will
        // close to trigger it.
        RunAfterRewards();
        return;
    }
    reward->Init(rewards_, nullptr, false, kCrateOpenSound, LocalizationUtil::LocalizeUI("Milestone Rewards"), true,
                 true);
    // This popup is gone by the time the rewards close: the action travels with the reward popup.
    engine::Handle<EventMilestoneCompletePopup> self(this);
    // The action is copied into the handler, and self.get() may be null by then, so an action must
    // cope with a null popup. The progress message is sent only for a positive ID; with no
    // achievement manager the ID is 0 and the message is skipped.
    reward->setOnHide([action = onAfterRewards_, self](Popup&) {
        Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
        const AchievementManager* quests = Managers::Achievement();
        const int next = quests ? quests->GetNextAchievementID() : 0;
        if (next > 0) Messenger::Broadcast<int>("ACHIEVEMENT_PROGRESS_UPDATED", next);
        if (action) action(self.get());
    });
    reward->ShowNext();
}

void EventMilestoneCompletePopup::RunAfterRewards() {
    if (onAfterRewards_) onAfterRewards_(this);
}

// Plays the spawn animation once, then repeats the inviting loop until the box is tapped. Returns
// at once if there is no box, and shows a still box if it has no skeleton.
engine::Routine EventMilestoneCompletePopup::CrateRoutine() {
    if (!RewardBox) co_return;
    RewardBox->SetActive(true);
    auto* crate = RewardBox->GetComponent<engine::SkeletonAnimation>();
    if (!crate) co_return;
    engine::TrackEntryPtr spawn = crate->state().SetAnimation(0, "Crate_V2_Spawn", false);
    if (spawn) {
        // Testing ended() as well lets the wait finish if the spawn animation is cut short and
        // never completes.
        engine::WaitUntil spawned([spawn] { return spawn->IsComplete() || spawn->ended(); });
        co_yield spawned;
    }
    // The animation is started without looping and restarted on each pass, which keeps it in step
    // with the sounds. A pass lasts 0.35 + 1.5 + 2.2 = 4.05 seconds, with sounds at 0.35 and 1.85.
    // The flag is read between passes, so a tap does not interrupt the current one from here.
    while (!hasClickedBox_) {
        crate->state().SetAnimation(0, "Crate_V2_Loop", false);
        co_yield engine::WaitForSeconds(0.35);
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound("UI/quobbly_crate_open_intro");
        co_yield engine::WaitForSeconds(1.5);
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound("UI/quobbly_crate_open_intro");
        co_yield engine::WaitForSeconds(2.2);
    }
}
