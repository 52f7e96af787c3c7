/*
 * Draws one of four pod states, locked, empty, in progress or complete, from the combo manager's
 * running mastery and a saved "unlock shown" preference. Refresh is the one place that chooses the
 * state. When the unlock is due it sets _showUnlock, OnScreenLoaded picks that up, and ShowUnlock
 * saves the preference and refreshes again. The tutorial routine runs beside this at start and on
 * inventory updates; it also sets _shardsOwned, which can open the feature below the required
 * level.
 */
#include "heroes/MasterySlot.h"

#include <cmath>

#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenNeighbours.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

template <class T>
void Show(const engine::Handle<T>& component, bool show) {
    if (component) component->gameObject().SetActive(show);
}

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

// Without a player or config the level is 0, which by itself would let a player through;
// FeatureSwitchedOn is what refuses a missing config.
int FeatureLevel() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->FeatureLockLevel("combomastery") : 0;
}

bool FeatureSwitchedOn() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->ComboMasteryEnabled;
}

bool LevelReached() {
    const PlayerManager* player = Managers::Player();
    return player && player->Level() >= FeatureLevel();
}

}  // namespace

void MasterySlot::Start() {
    Messenger::AddListener<>("SCREEN_LOADED", Watch(), [this] { OnScreenLoaded(); });
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), [this] { CheckMastery(); });
    _researchTimeRemaining = 0;
    StartCoroutine(ShowMasteryTutorial());
    Refresh();
    // Refresh plays an animation for the other three states but not for InProgress, so the running
    // one is started here, after Refresh has set _status.
    if (_status == ResearchStatus::InProgress && PodAnimator) PodAnimator->Play("MasteryInProgress");
}

// Owning a shard replaces the level requirement but not the config switch. With level 5 needed, a
// level 3 player who holds a shard still has the feature.
bool MasterySlot::FeatureAvailable() const {
    return FeatureSwitchedOn() && (LevelReached() || _shardsOwned);
}

void MasterySlot::Refresh() {
    const ComboManager* combos = Managers::Combo();
    PlayerManager* player = Managers::Player();
    if (combos && combos->IsMasteringCombo()) {
        const std::int64_t left = combos->GetMasteryTimeLeft();
        _researchTimeRemaining = static_cast<float>(left);
        // A running mastery counts as an unlocked pod.
        if (engine::PlayerPrefs::GetInt(MASTERY_UNLOCK_SHOWN_KEY, 0) == 0 && player)
            player->SaveIntPlayerPref(MASTERY_UNLOCK_SHOWN_KEY, 1);
        Show(LockContainer.get(), false);
        Show(Lock, false);
        if (left > 0) {
            Show(StatusText, false);
            Show(Speedup.get(), true);
            ShowCountdown(left);
            if (StatusButton) StatusButton->SetSpriteName(kGreyButton);
            Show(ProgressFill, true);
            const auto combo = combos->GetMasteredCombo();
            // The total is the time for the level being worked towards, one above the card's
            // present level. With a total of 100 and 25 left the bar stands at 0.75; a total of 0
            // or less counts as full, which avoids the division.
            const float total = combos->GetMasteryTime((combo ? combo->MasteryLevel : 0) + 1);
            ResizeMaskAndMoveEdge(total > 0 ? (total - static_cast<float>(left)) / total : 1.0f);
            _status = ResearchStatus::InProgress;
            return;
        }
        Show(StatusText, true);
        if (StatusText) StatusText->SetText(LocalizationUtil::getLocalizedString("UI Text/Research_Ready", ""));
        Show(Speedup.get(), false);
        if (StatusButton) StatusButton->SetSpriteName(kReadyButton);
        Show(ProgressFill, false);
        Show(ProgressEdge, false);
        _status = ResearchStatus::Complete;
        if (PodAnimator) PodAnimator->Play("MasteryComplete");
        return;
    }
    Show(StatusText, true);
    Show(Speedup.get(), false);
    Show(Lock, false);
    const bool available = FeatureAvailable();
    const int shown = engine::PlayerPrefs::GetInt(MASTERY_UNLOCK_SHOWN_KEY, 0);
    Show(ProgressFill, false);
    Show(ProgressEdge, false);
    // An unlock not yet shown keeps the pod locked even when the feature is available. With shown
    // at 0 and the feature available, _showUnlock becomes true; with shown at 1 and the feature
    // unavailable, the pod is locked and no unlock waits.
    if (shown < 1 || !available) {
        if (StatusText) StatusText->SetText({});
        Show(LockContainer.get(), true);
        if (StatusButton) StatusButton->SetSpriteName(kGreyButton);
        _status = ResearchStatus::Locked;
        if (PodAnimator) PodAnimator->Play("Locked");
        _showUnlock = shown < 1 && available;
        return;
    }
    Show(LockContainer.get(), false);
    if (StatusText) StatusText->SetText(LocalizationUtil::LocalizeUI("Combo Mastery"));
    if (StatusButton) StatusButton->SetSpriteName(kOpenButton);
    _status = ResearchStatus::Empty;
    if (PodAnimator) PodAnimator->Play("Empty");
}

void MasterySlot::OnScreenLoaded() {
    if (_showUnlock) StartCoroutine(ShowUnlock());
}

engine::Routine MasterySlot::ShowUnlock() {
    // Cleared before the wait, so another SCREEN_LOADED during the animation does not start a
    // second unlock. The preference must be saved before the final Refresh, which would otherwise
    // draw the lock again.
    _showUnlock = false;
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref(MASTERY_UNLOCK_SHOWN_KEY, 1);
    engine::GameObject* lock = LockContainer ? LockContainer->Find("FeatureLock") : nullptr;
    if (auto* animator = lock ? lock->GetComponent<engine::Animator>() : nullptr) animator->Play("Unlock");
    engine::WaitForSeconds unlocking(kUnlockSeconds);
    co_yield unlocking;
    Refresh();
}

void MasterySlot::CheckMastery() {
    StartCoroutine(ShowMasteryTutorial());
}

engine::Routine MasterySlot::ShowMasteryTutorial() {
    ++_tutorialChecks;
    const PopupManager* popups = Managers::Popup();
    // An open popup ends this run after 0.5 s and starts a new one, so the shards are read afresh
    // once the popup has closed.
    if (popups && popups->popupIsOpen()) {
        engine::WaitForSeconds retry(kTutorialRetrySeconds);
        co_yield retry;
        StartCoroutine(ShowMasteryTutorial());
        co_return;
    }
    if (const ItemManager* items = Managers::Items())
        for (const auto& item : items->UserItems())
            if (item && item->IsMasteryShard && items->GetNumItem(item->ItemID) >= 1) _shardsOwned = true;
    const IBattleTutorials* tutorials = IBattleTutorials::Current();
    const bool done = tutorials && tutorials->IsTutorialComplete(COMBO_MASTERY_TUTORIAL_ID);
    if (FeatureSwitchedOn() && LevelReached() && !done && _shardsOwned) {
        if (ITutorialNavigation* navigation = ITutorialNavigation::Current())
            navigation->EventTriggered("triggerComboMasteryTutorial");
        if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(false);
    }
}

void MasterySlot::CloseDoor(std::function<void(ResearchSlot&)> callback) {
    StartCoroutine(StartMastery(std::move(callback)));
}

engine::Routine MasterySlot::StartMastery(std::function<void(ResearchSlot&)> callback) {
    engine::WaitForSeconds settle(0.5);
    co_yield settle;
    if (PodAnimator) PodAnimator->Play("StartMastery");
    // One frame passes before the state is polled, because the loop would end at once if the
    // animator had not yet entered StartMastery.
    co_yield nullptr;
    while (PodAnimator && PodAnimator->IsCurrentState("Base.StartMastery")) co_yield nullptr;
    if (callback) callback(*this);
}
