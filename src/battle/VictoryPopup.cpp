/*
 * Presents a won battle and then closes itself, by a timer or on a tutorial message. Init resets
 * what an earlier use may have left, lets ChooseTile pick the score tile and subscribes to three
 * tutorial messages. OnAfterShow starts ShowRoutine, which animates the rating, may trigger a
 * tutorial and then either counts down to Hide or leaves the ending to the listeners. ChooseTile
 * and ShowRoutine share _isPlatinumBattle: the first sets it, the second reads it.
 */
#include "battle/VictoryPopup.h"

#include <string>

#include "battle/CombatNeighbours.h"
#include "battle/ResultPopupParts.h"
#include "core/LocalizationUtil.h"
#include "core/Messenger.h"
#include "records/Card.h"
#include "records/PvpRankData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceRewardData.h"
#include "records/TutorialStepData.h"
#include "state/ItemNeighbours.h"
#include "state/TutorialVocabulary.h"

using Quobbly::Utils::LocalizationUtil;

VictoryPopup& VictoryPopup::Init(std::shared_ptr<const ServiceRewardData> rewardData) {
    Popup::Init();
    ShowSound.clear();
    HideSound.clear();
    const auto leader = resultparts::CurrentLeaderCard();
    // Reset before the leader test, so that a second Init without a leader does not report the
    // earlier picture.
    _requestedPortrait.reset();
    if (leader) {
        _requestedPortrait = leader->LeaderPictureVictoryFull();
        resultparts::LoadPicture(CommanderPortrait.get(), *_requestedPortrait);
    }
    // ChooseTile only switches tiles on, so all three must be off first; otherwise a tile from an
    // earlier Init could stay beside the new one.
    if (RatingReward) RatingReward->gameObject().SetActive(false);
    if (EventPoints) EventPoints->SetActive(false);
    if (PlatinumRatingReward) PlatinumRatingReward->SetActive(false);
    _isPlatinumBattle = false;
    if (rewardData) ChooseTile(*rewardData);
    // The value -1 equals no index, so without a leader every fanfare is switched off. An IP of 2
    // activates entry 2 alone, and an IP past the end of the list activates none.
    const int ip = leader ? leader->IP : -1;
    for (std::size_t i = 0; i < IPFanfare.size(); ++i)
        if (IPFanfare[i]) IPFanfare[i]->SetActive(static_cast<int>(i) == ip);
    // Init may run twice on one popup; each listener stays single.
    Messenger::RemoveListener("TUTORIAL_ACTIVATED", this, &VictoryPopup::OnTutorialActivated);
    Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &VictoryPopup::OnTutorialDeactivated);
    Messenger::RemoveListener("TUTORIAL_ACTION", this, &VictoryPopup::OnTutorialAction);
    Messenger::AddListener("TUTORIAL_ACTIVATED", this, &VictoryPopup::OnTutorialActivated);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &VictoryPopup::OnTutorialDeactivated);
    Messenger::AddListener("TUTORIAL_ACTION", this, &VictoryPopup::OnTutorialAction);
    return *this;
}

// The first rule that matches decides the one tile.
void VictoryPopup::ChooseTile(const ServiceRewardData& reward) {
    // Tests for non-zero, not for positive, so negative points also claim the tile: ArenaPoints -5
    // with ArenaRating 10 shows the -5 and leaves _isPlatinumBattle false.
    if (reward.ArenaPoints != 0) {
        resultparts::ShowArenaPoints(RatingReward.get(), reward.ArenaPoints);
        return;
    }
    if (reward.ArenaRating > 0) {
        if (PlatinumRatingReward) {
            PlatinumRatingReward->SetActive(true);
            resultparts::SetTileText(PlatinumRatingReward.get(), resultparts::Signed(reward.ArenaRating));
        }
        resultparts::LoadAsset(_platinumRatingRewardIcon.get(), resultparts::PlayerSFCRankIcon());
        // Set even when the tile handle is null, since ShowRoutine's tutorial trigger depends on
        // the flag and not on the tile.
        _isPlatinumBattle = true;
        return;
    }
    const resultparts::EventKind kind(reward.EventPoints ? reward.EventPoints->ID : 0);
    // Brawl points and numbers below 1 do not match here and fall through to the guild war rule.
    if (const auto& points = reward.EventPoints; points && points->Number >= 1 && !kind.brawl) {
        if (EventPoints) {
            EventPoints->SetActive(true);
            const std::string number = resultparts::Signed(points->Number);
            resultparts::SetTileText(EventPoints.get(), kind.PlainPoints()
                                                            ? number
                                                            : LocalizationUtil::LocalizeUI("Level") + number);
            resultparts::LoadTileAsset(EventPoints.get(),
                                       kind.event ? kind.event->PointsRewardAsset : std::nullopt);
        }
        return;
    }
    // Guild war points borrow the event tile, with the current war's asset in place of the
    // event's.
    if (reward.GuildWarPoints >= 1 && EventPoints) {
        EventPoints->SetActive(true);
        resultparts::SetTileText(EventPoints.get(), resultparts::Signed(reward.GuildWarPoints));
        const auto war = resultparts::CurrentGuildWar();
        resultparts::LoadTileAsset(EventPoints.get(), war ? war->PointsRewardAsset : std::nullopt);
    }
}

void VictoryPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (ContinueButton) ContinueButton->SetActive(false);
    StartCoroutine(ShowRoutine());
}

// Without a tutorial the continue button appears after 0.5 s and the popup hides at 2.5 s. A
// platinum win whose tutorial is not complete adds 1.5 s before the trigger; if no tutorial is
// active after that, the times become 2 s and 4 s.
engine::Routine VictoryPopup::ShowRoutine() {
    co_yield engine::WaitForSeconds(0.5);
    if (RatingReward && RatingReward->gameObject().activeSelf())
        StartCoroutine(RatingReward->AnimateRoutine());
    const ITutorialProgress* progress = ITutorialProgress::Current();
    // A missing progress object counts as "not complete", so the trigger is still tried.
    if (_isPlatinumBattle && !(progress && progress->IsTutorialComplete(PVP_TUTORIAL_4_ID))) {
        co_yield engine::WaitForSeconds(1.5);
        if (ICombatTutorial* tutorial = ICombatTutorial::Current())
            tutorial->EventTriggered(TutorialEvents::PLATINUM_BATTLE_WON, std::nullopt);
    }
    // A running tutorial ends the popup through its listeners.
    const ICombatTutorial* tutorial = ICombatTutorial::Current();
    // Looked up again after the trigger, which may have started a tutorial. Returning here leaves
    // the continue button hidden and the popup open until OnTutorialDeactivated or
    // OnTutorialAction hides it.
    if (tutorial && tutorial->IsActive()) co_return;
    if (ContinueButton) ContinueButton->SetActive(true);
    co_yield engine::WaitForSeconds(2);
    Hide();
}

void VictoryPopup::OnHide() {
    // Ends a ShowRoutine that is still waiting; otherwise a popup closed early would have Hide
    // called on it once more when the 2 s ran out.
    StopAllCoroutines();
    Popup::OnHide();
}

void VictoryPopup::OnTutorialActivated() {
    IsTouchEnabled(false);
}

void VictoryPopup::OnTutorialDeactivated() {
    // Gives back the touch input that OnTutorialActivated took away before the popup hides.
    IsTouchEnabled(true);
    if (ContinueButton) ContinueButton->SetActive(true);
    Hide();
}

void VictoryPopup::OnTutorialAction(const Quobbly::Data::TutorialAction& action) {
    if (action.Name() == TutorialActions::TAP_VICTORY) Hide();
}
