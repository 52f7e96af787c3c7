/*
 * Runs the end of one battle from the outcome popup through the rewards to the player's choice.
 * Show wraps ShowSteps and turns a fault into the Exit answer, so the steps may simply throw when
 * something is missing. The steps follow strictly one after the other: outcome popup, reward
 * popup, coins warning, progress. The warning is limited to once per run by a marker in the
 * player's session events.
 */
#include "battle/BattleResultsPopup.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "assets/AudioManager.h"
#include "battle/CombatNeighbours.h"
#include "battle/DefeatPopup.h"
#include "battle/VictoryPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserData.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Throws when there is no popup manager or the popup cannot be loaded, so the steps can work with
// a reference. The error ends up in the log written by Show.
template <class T>
T& Loaded(PopupManager* popups) {
    T* popup = popups ? popups->Load<T>() : nullptr;
    if (!popup) throw std::runtime_error(std::string("no popup ") + T::kTemplate);
    return *popup;
}

}  // namespace

engine::Task<PostBattleAction> BattleResultsPopup::Show(std::shared_ptr<const ServiceCombatData> combatData) {
    engine::Task<PostBattleAction> steps = ShowSteps(std::move(combatData));
    // Awaiting the steps directly would carry their fault into the board's outcome phase.
    engine::WaitUntil stepsDone([steps]() { return steps.IsDone(); });
    co_await stepsDone;
    // Result is read only from a completed task; a faulted or cancelled one is logged and answered
    // with Exit.
    if (steps.IsCompleted()) co_return steps.Result();
    SLog::Combat::Error("BattleResultsPopup | Show | " +
                        std::string(steps.IsFaulted() ? steps.ErrorText() : "cancelled") +
                        "; leaving the battle");
    co_return PostBattleAction::Exit;
}

engine::Task<PostBattleAction> BattleResultsPopup::ShowSteps(
    std::shared_ptr<const ServiceCombatData> combatData) {
    if (!combatData) throw std::runtime_error("no battle record");
    // The popups get their own copy of the first reward, as the record is const and shared.
    // Without a reward they get an empty one, so the outcome popup can be set up in either case.
    auto reward = combatData->HasRewards && !combatData->Rewards.empty() && combatData->Rewards.front()
                      ? std::make_shared<ServiceRewardData>(*combatData->Rewards.front())
                      : std::make_shared<ServiceRewardData>();
    PopupManager* popups = Managers::Popup();
    engine::Task<void> outcomeHidden;
    if (combatData->IsWinner) {
        // The tutorial hears of the win before the victory popup is loaded, so the event goes out
        // even if that load throws.
        if (ICombatTutorial* tutorial = ICombatTutorial::Current())
            tutorial->EventTriggered(
                TutorialEvents::COMBAT_COMPLETE,
                combatData->MissionID ? std::to_string(*combatData->MissionID) : std::string());
        VictoryPopup& victory = Loaded<VictoryPopup>(popups);
        victory.Init(reward);
        outcomeHidden = victory.ShowAndWaitForHide();
    } else {
        DefeatPopup& defeat = Loaded<DefeatPopup>(popups);
        defeat.Init(reward, true);
        outcomeHidden = defeat.ShowAndWaitForHide();
    }
    // The rewards wait until the outcome popup has hidden.
    co_await outcomeHidden;

    PostBattleAction result = PostBattleAction::Exit;
    // Foils and energy are rewards to present too, though the record's own test leaves them out.
    const bool empty = reward->IsEmpty(true) && reward->Foils.empty() && reward->Energy == 0;
    if (empty) {
        // No reward popup follows here, so the default music is started directly and the result
        // stays Exit.
        if (AudioManager* audio = Managers::Audio()) audio->PlayDefaultMusic();
    } else {
        RewardPopupNormalBattle& rewards = Loaded<RewardPopupNormalBattle>(popups);
        rewards.Init(reward);
        // Taken before the show, which may end the reveal at once.
        engine::Task<void> revealed = rewards.WaitForFinishShowingReward();
        // The choice is also requested before the show but awaited only after the coins warning,
        // so one made in the meantime is held by the task.
        engine::Task<PostBattleAction> choice = rewards.WaitForResult();
        rewards.Show();
        co_await revealed;
        engine::Task<void> capWarning = ShowCoinsCapWarning();
        co_await capWarning;
        const PostBattleAction chosen = co_await choice;
        result = chosen;
    }
    // Without a reward popup this is the first chance for the warning. After one it normally
    // returns at once, because the marker is already set.
    engine::Task<void> lateWarning = ShowCoinsCapWarning();
    co_await lateWarning;
    TrackProgress(*combatData);
    co_return result;
}

// Reaching the cap exactly is enough: with a maximum of 5000, 5000 coins are due a warning and
// 4999 are not. Without a player or user data nothing is due.
bool BattleResultsPopup::CoinsCapWarningDue() {
    const PlayerManager* player = Managers::Player();
    if (!player || !player->UserData() || player->SessionEventExists(CoinsCapMarker)) return false;
    return player->SoftCurrency() >= player->UserData()->MaxSoftCurrency;
}

engine::Task<void> BattleResultsPopup::ShowCoinsCapWarning() {
    if (!CoinsCapWarningDue()) co_return;
    PopupManager* popups = Managers::Popup();
    Popup* message = popups
                         ? popups->Message(LocalizationUtil::LocalizeUI(
                                               "You reached the maximum amount of coins possible, you won't "
                                               "gain any more coins until you spend some of them."),
                                           {}, {}, 4.0f, 0.0f, 600.0f, 208.0f)
                         : nullptr;
    if (message) {
        // Over a popup that is not stackable (the reward popup) the message waits in the queue
        // until that popup has been set aside; the warning lasts until the message has shown and
        // hidden, or is gone (hidden while still queued).
        engine::Handle<Popup> shown(message);
        // A message still waiting in the queue is hidden as well, so being hidden ends the wait
        // only after the message has been seen in another state.
        auto wasUp = std::make_shared<bool>(false);
        engine::WaitUntil done([shown, wasUp]() {
            if (!shown) return true;
            if (shown->State != Popup::TState::Hidden) *wasUp = true;
            return *wasUp && shown->State == Popup::TState::Hidden;
        });
        co_await done;
    }
    // The player is looked up again because the wait above may have lasted long. The marker is set
    // even when no message could be loaded, so the warning is not tried again.
    if (PlayerManager* player = Managers::Player()) player->SessionEventAdd(CoinsCapMarker, std::any{});
}
