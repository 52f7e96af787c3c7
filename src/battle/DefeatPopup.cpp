/*
 * Init settles the picture and the tile before the popup is seen, and OnAfterShow then starts two
 * routines that run side by side. ShowRoutine brings up the continue button and later calls
 * OnContinue, while ExplosionRoutine loops with no end of its own and depends on OnHide to stop
 * it. The camera shake found in OnAfterShow is shared with the explosions through Shake.
 */
#include "battle/DefeatPopup.h"

#include <string>

#include "assets/AudioManager.h"
#include "battle/ResultPopupParts.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Camera.h"
#include "records/Card.h"
#include "records/PvpRankData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceRewardData.h"

using Quobbly::Utils::LocalizationUtil;

DefeatPopup& DefeatPopup::Init(std::shared_ptr<const ServiceRewardData> rewardData, bool CloseOnContinue) {
    Popup::Init();
    ShowSound.clear();
    HideSound.clear();
    _closeOnContinue = CloseOnContinue;
    // Cleared first, so that without a current leader requestedPortrait() is empty instead of
    // naming the picture of an earlier Init.
    _requestedPortrait.reset();
    if (const auto leader = resultparts::CurrentLeaderCard()) {
        _requestedPortrait = leader->LeaderPictureDefeatFull();
        resultparts::LoadPicture(Portrait.get(), *_requestedPortrait);
    }
    // The top-league tile keeps what the layout gives it unless its rule shows it.
    if (RatingReward) RatingReward->gameObject().SetActive(false);
    // Has to come before ChooseTile, which switches the chosen tile on again. With null reward
    // data no rule runs and both tiles stay hidden.
    if (EventPoints) EventPoints->SetActive(false);
    if (rewardData) ChooseTile(*rewardData);
    HideExplosions();
    return *this;
}

// The first rule that matches decides the one tile. A boss challenge shows its points whatever
// their sign.
void DefeatPopup::ChooseTile(const ServiceRewardData& reward) {
    // Any value but 0 wins over the rules below: with ArenaPoints -12 and ArenaRating -5, only the
    // -12 is shown.
    if (reward.ArenaPoints != 0) {
        resultparts::ShowArenaPoints(RatingReward.get(), reward.ArenaPoints);
        return;
    }
    if (reward.ArenaRating < 0) {
        if (PlatinumRatingReward) {
            PlatinumRatingReward->SetActive(true);
            resultparts::SetTileText(PlatinumRatingReward.get(), std::to_string(reward.ArenaRating));
        }
        resultparts::LoadAsset(_platinumRatingRewardIcon.get(), resultparts::PlayerSFCRankIcon());
        return;
    }
    const resultparts::EventKind kind(reward.EventPoints ? reward.EventPoints->ID : 0);
    // A Number of -3 passes for an ordinary event but not for a brawl, which falls through to the
    // guild war rule. A boss challenge passes with +40 as well as with -3.
    if (const auto& points = reward.EventPoints;
        points && ((points->Number < 0 && !kind.brawl) || kind.bossChallenge)) {
        if (EventPoints) {
            EventPoints->SetActive(true);
            std::string text;
            if (kind.PlainPoints())
                text =
                    kind.bossChallenge ? resultparts::Signed(points->Number) : std::to_string(points->Number);
            else
                text = LocalizationUtil::LocalizeUI("Level") + std::to_string(points->Number);
            resultparts::SetTileText(EventPoints.get(), text);
            resultparts::LoadTileAsset(EventPoints.get(),
                                       kind.event ? kind.event->PointsRewardAsset : std::nullopt);
        }
        return;
    }
    // Only a gain counts here: 0 or a negative value leaves the popup without a tile.
    if (reward.GuildWarPoints >= 1 && EventPoints) {
        EventPoints->SetActive(true);
        resultparts::SetTileText(EventPoints.get(), resultparts::Signed(reward.GuildWarPoints));
        const auto war = resultparts::CurrentGuildWar();
        resultparts::LoadTileAsset(EventPoints.get(), war ? war->PointsRewardAsset : std::nullopt);
    }
}

void DefeatPopup::OnAfterShow() {
    Popup::OnAfterShow();
    const engine::Camera* camera = engine::Camera::main();
    _cameraShake = camera ? camera->gameObject().GetComponent<CameraShake>() : nullptr;
    // Hidden before ShowRoutine starts, which shows it again after 0.5 s.
    if (ContinueButton) ContinueButton->SetActive(false);
    StartCoroutine(ShowRoutine());
    StartCoroutine(ExplosionRoutine());
}

engine::Routine DefeatPopup::ShowRoutine() {
    co_yield engine::WaitForSeconds(0.5);
    if (RatingReward && RatingReward->gameObject().activeSelf())
        StartCoroutine(RatingReward->AnimateRoutine());
    if (ContinueButton) ContinueButton->SetActive(true);
    co_yield engine::WaitForSeconds(2);
    // Reached 2.5 s after the routine began. When OnContinue goes straight to OnHide, this routine
    // is among those stopped, so nothing may follow this call.
    OnContinue();
}

engine::Routine DefeatPopup::ExplosionRoutine() {
    static constexpr const char* kSounds[] = {"Combat/sfx_vexmoor_defeat-explosions1",
                                              "Combat/sfx_vexmoor_defeat-explosions2",
                                              "Combat/sfx_vexmoor_defeat-explosions3"};
    static constexpr float kShakes[] = {0.3f, 0.2f, 0.2f};
    // Before each explosion, and after it.
    static constexpr double kLead[] = {0.5, 0.2, 0.05};
    static constexpr double kAfter[] = {0.6, 0.4, 1.0};
    // Counted from the start of a pass, the explosions come at 0.5, 1.3 and 1.75 s. They are
    // hidden together at 2.75 s, and the next pass begins at 4.75 s.
    for (;;) {
        for (std::size_t i = 0; i < 3; ++i) {
            co_yield engine::WaitForSeconds(kLead[i]);
            if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kSounds[i]);
            ShowExplosion(i);
            Shake(kShakes[i]);
            co_yield engine::WaitForSeconds(kAfter[i]);
        }
        HideExplosions();
        co_yield engine::WaitForSeconds(2);
    }
}

void DefeatPopup::ShowExplosion(std::size_t index) {
    // The list may be shorter than three or have unset entries. The loop still plays that step's
    // sound and shake, only without a picture.
    if (index >= Explosions.size() || !Explosions[index]) return;
    Explosions[index]->gameObject().SetActive(true);
    if (Explosions[index]->HasState(kExplosionState)) Explosions[index]->Play(kExplosionState);
}

void DefeatPopup::HideExplosions() {
    for (const auto& explosion : Explosions)
        if (explosion) explosion->gameObject().SetActive(false);
}

void DefeatPopup::Shake(float duration) {
    if (_cameraShake) _cameraShake->Shake(duration, kShakeAmount);
}

void DefeatPopup::OnContinue() {
    if (_closeOnContinue) {
        Hide();
        return;
    }
    OnHide();
}

void DefeatPopup::OnHide() {
    // Ends the endless explosion loop, so that no further explosion sound starts over the default
    // music.
    StopAllCoroutines();
    if (AudioManager* audio = Managers::Audio()) audio->PlayDefaultMusic();
    Popup::OnHide();
}
