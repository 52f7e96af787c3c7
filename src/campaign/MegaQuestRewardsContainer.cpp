/*
 * Runs the mega quest's reward track: it claims what is due when the view is enabled, rebuilds the
 * rows and scrolls to the current milestone. Init stores the quest; OnEnable starts a routine that
 * waits for the popup to be visible and for that quest, then either rebuilds at once or sends a
 * claim whose reply reaches OnClaimed. With rewards to show, the rebuild waits until the reward
 * popup hides. The lifetime in _cancel ties the waiting and scrolling routines to the enabled
 * state.
 */
#include "campaign/MegaQuestRewardsContainer.h"

#include <algorithm>
#include <utility>

#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/UiScrollArea.h"
#include "responses/BattleResponses.h"
#include "rewards/MegaQuestMilestone.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

MegaQuestRewardsContainer::Reminder& ProgressReminder() {
    // A function-local static is built on first use, so a reminder can be installed without
    // depending on the start-up order of other globals.
    static MegaQuestRewardsContainer::Reminder reminder;
    return reminder;
}

}  // namespace

void MegaQuestRewardsContainer::SetProgressReminder(Reminder reminder) {
    ProgressReminder() = std::move(reminder);
}

void MegaQuestRewardsContainer::Awake() {
    // The scroll measures its offsets from this position, so it is taken once, before scrolling
    // moves the container.
    if (_rewardsContainer) _rewardsInitPos = _rewardsContainer->transform().localPosition();
}

MegaQuestRewardsContainer& MegaQuestRewardsContainer::Init(const ServiceMegaQuestData& megaQuest) {
    // A copy, so the view does not depend on the caller's object. Storing it also meets the second
    // half of the condition EnabledRoutine waits on; the rows themselves are made later, by
    // Refresh.
    _megaQuest = megaQuest;
    _milestonesProgressionData.clear();
    if (_megaQuestMilestone) LoadMilestoneData(_megaQuestMilestone.get(), megaQuest);
    // The purchase button needs both a premium track to sell and a pass that is not active yet.
    if (_purchasePassButton)
        _purchasePassButton->SetActive(megaQuest.HasPremiumRewardTrack() && !megaQuest.PremiumPassActive);
    if (_megaQuestMilestoneEntryList) _megaQuestMilestoneEntryList->gameObject().SetActive(true);
    if (_rewardsContainer) {
        engine::Vector3 at = _rewardsContainer->transform().localPosition();
        at.x = 0;
        _rewardsContainer->transform().SetLocalPosition(at);
    }
    return *this;
}

void MegaQuestRewardsContainer::LoadMilestoneData(MegaQuestMilestone* panel, const ServiceMegaQuestData& megaQuest) {
    if (panel) panel->Populate(&megaQuest);
}

void MegaQuestRewardsContainer::OnEnable() {
    // A new lifetime for each enabling: routines started under an earlier one see their watch end
    // and do not resume work for this one.
    _cancel = std::make_unique<engine::Lifetime>();
    StartCoroutine(EnabledRoutine(_cancel->Watch()));
}

void MegaQuestRewardsContainer::OnDisable() {
    _cancel.reset();
}

engine::Routine MegaQuestRewardsContainer::EnabledRoutine(engine::LifetimeWatch cancel) {
    if (_popup) {
        engine::WaitUntil shown([this, cancel] {
            // The ended lifetime is part of the condition so that disabling the view also ends the
            // wait; the check after the yield then leaves the routine.
            return !cancel.Alive() || (_popup && _popup->State == Popup::TState::Visible && _megaQuest);
        });
        co_yield shown;
        if (!cancel.Alive() || !_popup) co_return;
    } else if (!_megaQuest) {
        co_return;
    }
    PopupManager* popups = Managers::Popup();
    AchievementManager* quests = Managers::Achievement();
    // The quest is set by this point: the wait requires it, and the branch without a popup has
    // returned if it was missing.
    if (!_megaQuest->IsClaimable() || !popups || !quests) {
        RebuildAndScroll();
        co_return;
    }
    const engine::Handle<LoadingPopup> loading(
        popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing")));
    // The reply may come after this view or the loading popup is destroyed, so the callback holds
    // handles and tests each before use.
    const engine::Handle<MegaQuestRewardsContainer> self(this);
    engine::Routine claim = quests->ClaimMegaQuestMilestoneReward(
        _megaQuest->Id, [self, loading](ClaimMegaQuestMilestoneRewardsResponse& reply) {
            if (loading) loading->Hide();
            const bool result = reply.Response && reply.Response->Result;
            if (self) self->OnClaimed(result, reply.Rewards);
        });
    // Run through the popup manager and given no watch on _cancel, so OnDisable's reset does not
    // stop a claim already sent.
    popups->StartPopupCoroutine(std::move(claim));
}

void MegaQuestRewardsContainer::OnClaimed(bool result, std::shared_ptr<ServiceRewardData> rewards) {
    // Refused, the track stays as it was: the transport has shown the server's message.
    if (!result) return;
    const AchievementManager* quests = Managers::Achievement();
    // The manager's quest replaces the local copy before the rebuild, so the rows are drawn from
    // its current progress and not from the state before the claim.
    if (const ServiceMegaQuestData* quest = quests ? quests->MegaQuest() : nullptr) _megaQuest = *quest;
    PopupManager* popups = Managers::Popup();
    RewardPopup* reward = rewards && popups ? popups->Load<RewardPopup>() : nullptr;
    if (!reward) {
        RebuildAndScroll();
        return;
    }
    reward->Stackable = true;
    reward->Init(rewards, nullptr, true, "UI/quobbly_crate_open",
                 LocalizationUtil::LocalizeUI("Mega Quest Milestone Rewards"), true, true);
    const engine::Handle<MegaQuestRewardsContainer> self(this);
    // Set before Show so that the hide is not missed. The rows change only once the player has
    // closed the rewards, and the reminder to buy the pass follows if the quest asks for it and no
    // pass is active.
    reward->setOnHide([self](Popup&) {
        if (!self) return;
        self->RebuildAndScroll();
        const ServiceMegaQuestData* quest = self->MegaQuest();
        const Reminder& reminder = ProgressReminder();
        if (quest && !quest->PremiumPassActive && quest->ShouldRemindProgressComplete() && reminder)
            reminder(*quest);
    });
    reward->Show();
}

void MegaQuestRewardsContainer::RebuildAndScroll() {
    Refresh();
    ScrollToUnclaimedReward();
}

void MegaQuestRewardsContainer::Refresh() {
    if (!_megaQuest) return;
    if (_megaQuestMilestone) LoadMilestoneData(_megaQuestMilestone.get(), *_megaQuest);
    _milestonesProgressionData.clear();
    const int last = _megaQuest->LastMilestone();
    const int current = _megaQuest->MilestoneIndex();
    for (int i = 0; i < last; ++i) {
        MegaQuestMilestoneProgressionData row;
        const ServiceMegaQuestMilestoneData* regular = _megaQuest->GetMilestoneData(i);
        const ServiceMegaQuestMilestoneData* premium = _megaQuest->GetPremiumMilestoneData(i);
        // The lanes may differ in length: an index found in just one lane still makes a row, and
        // an index in neither is skipped.
        if (!regular && !premium) continue;
        row.HasRegular = regular != nullptr;
        if (regular) row.Regular = *regular;
        if (premium) row.Premium = *premium;
        // The row's title is built from the regular number, so a premium-only row borrows the
        // premium one.
        if (!regular) row.Regular.Number = premium->Number;
        // With a milestone index of 3, rows 0, 1 and 2 count as completed and row 3 is the current
        // one.
        row.Completed = i < current;
        row.PassIsActive = _megaQuest->PremiumPassActive;
        row.HasPremiumTrack = _megaQuest->HasPremiumRewardTrack();
        _milestonesProgressionData.push_back(std::move(row));
    }
    if (_loadingMessage) _loadingMessage->SetActive(true);
    if (_megaQuestMilestoneEntryList) _megaQuestMilestoneEntryList->Populate(_milestonesProgressionData);
    // Rows made while the popup is on screen take its layer, or its camera would not draw them.
    if (_rewardsContainer) _rewardsContainer->SetLayerRecursively(gameObject().layer());
    if (_loadingMessage) _loadingMessage->SetActive(false);
}

std::optional<float> MegaQuestRewardsContainer::ScrollTarget() const {
    if (!_megaQuest || !_megaQuestMilestoneEntryList) return std::nullopt;
    const std::vector<engine::GameObject*> rows = _megaQuestMilestoneEntryList->elements();
    if (rows.empty()) return std::nullopt;
    const int last = std::min(_megaQuest->LastMilestoneIndex(), static_cast<int>(rows.size()) - 1);
    // Progress can pass the last row: with 10 rows and index 12, the target is at most row 9. The
    // inner max keeps the upper bound from falling below 0, which clamp requires.
    const int index = std::clamp(_megaQuest->MilestoneIndex(), 0, std::max(last, 0));
    const engine::GameObject& row = *rows[static_cast<std::size_t>(index)];
    const auto* box = row.GetComponent<engine::BoxCollider>();
    const float width = box ? box->size().x : 0;
    const float visible = _rewardsScroller ? _rewardsScroller->visibleLength() : 0;
    const float content = _rewardsScroller ? _rewardsScroller->contentLength() : 0;
    // The layout places rows by their centres: the row's own x is its left edge.
    const float left = row.transform().localPosition().x - width / 2;
    // Centres the row in the visible length. With row x 10, visible length 6 and content length
    // 30, the offset is 10 - 3 = 7.
    const float offset = left + width / 2 - visible / 2;
    // Keeps the view within the content: in that example an x of 2 gives -1, raised to 0, and an x
    // of 29 gives 26, lowered to 24. Without a scroller both lengths are 0, so the offset is 0.
    return std::clamp(offset, 0.0f, std::max(content - visible, 0.0f));
}

void MegaQuestRewardsContainer::ScrollToUnclaimedReward() {
    const std::optional<float> offset = ScrollTarget();
    // No lifetime means the view is disabled, which can happen when a claim's reply arrives late;
    // the rows are rebuilt but no scroll starts.
    if (!offset || !_cancel) return;
    // Two running scrolls would both write the container's position each frame, so the earlier one
    // is stopped first.
    if (_scroll.IsRunning()) StopCoroutine(_scroll);
    _scroll = StartCoroutine(ScrollRoutine(*offset, _cancel->Watch()));
}

engine::Routine MegaQuestRewardsContainer::ScrollRoutine(float offset, engine::LifetimeWatch cancel) {
    float elapsed = 0;
    while (cancel.Alive() && gameObject().activeInHierarchy() && elapsed <= SCROLL_DURATION) {
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        // Eases in and out: t of 0.25 gives about 0.16, 0.5 gives 0.5, and 1 gives the full
        // offset. Since t is the elapsed seconds capped at 1, the movement takes one second.
        const float s = 3 * t * t - 2 * t * t * t;
        if (_rewardsContainer)
            _rewardsContainer->transform().SetLocalPosition(
                {_rewardsInitPos.x - s * offset, _rewardsInitPos.y, _rewardsInitPos.z});
        elapsed += static_cast<float>(engine::Time::deltaTime());
        co_yield nullptr;
    }
}

void MegaQuestRewardsContainer::OnInfoButtonTap() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const std::string text =
        config && config->MegaQuest() ? config->MegaQuest()->RewardsFeatureDescription.value_or("") : "";
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

void MegaQuestRewardsContainer::OnPremiumLockTap() {
    // The milestone panel handles the purchase; the navigation data tells it that the tap came
    // from the lock.
    if (_megaQuestMilestone) _megaQuestMilestone->OnUnlockPremiumTap(StoreNavigationData(kPremiumLockNavigation, ""));
}

void MegaQuestRewardsContainer::HideContents() {
    // Only the list is hidden, and its rows are kept; Init switches it on again.
    if (_megaQuestMilestoneEntryList) _megaQuestMilestoneEntryList->gameObject().SetActive(false);
}
