/*
 * Prepares the reward popup's records and tiles, starts its reveal and handles its closing. Every
 * Init overload ends in the list one, which rearranges the records, resets the state of an earlier
 * use and builds the tiles. The first OnAfterShow then starts ShowRoutine. The buttons leave
 * through Close or Hide, and OnHide may delay the end of hiding until the leader announcement is
 * over. Managers are looked up at each use, and a missing one only drops its step.
 */
#include "rewards/RewardPopup.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceItemData.h"
#include "rewards/RewardNeighbours.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenNeighbours.h"

namespace {

ITutorialNavigation* ActiveTutorial() {
    ITutorialNavigation* tutorial = ITutorialNavigation::Current();
    return tutorial && tutorial->IsActive() ? tutorial : nullptr;
}

}  // namespace

RewardPopup& RewardPopup::Init(RewardPtr rewardData, StoreItemPtr StoreItem, bool SpawnBox,
                               std::string BoxOpenSound, std::string TitleText, bool CloseOnContinue,
                               bool ShowOpenEffect, std::optional<StoreNavigationData> navigationData) {
    RewardList list;
    list.push_back(std::move(rewardData));
    return Init(std::move(list), std::move(StoreItem), SpawnBox, std::move(BoxOpenSound),
                std::move(TitleText), CloseOnContinue, ShowOpenEffect, std::move(navigationData));
}

RewardPopup& RewardPopup::Init(const std::vector<int>& CardIDs, StoreItemPtr StoreItem, bool SpawnBox,
                               std::string BoxOpenSound, std::string TitleText, bool CloseOnContinue,
                               bool ShowOpenEffect, std::optional<StoreNavigationData> navigationData) {
    // Builds one record with a unit per id; repeated ids give repeated units.
    auto record = std::make_shared<ServiceRewardData>();
    for (int id : CardIDs) {
        auto unit = std::make_shared<ServiceRewardUnitData>();
        unit->ID = id;
        unit->Level = 1;
        record->Cards.push_back(std::move(unit));
    }
    return Init(std::move(record), std::move(StoreItem), SpawnBox, std::move(BoxOpenSound),
                std::move(TitleText), CloseOnContinue, ShowOpenEffect, std::move(navigationData));
}

RewardPopup& RewardPopup::Init(RewardList rewardDataList, StoreItemPtr StoreItem, bool SpawnBox,
                               std::string BoxOpenSound, std::string TitleText, bool CloseOnContinue,
                               bool ShowOpenEffect, std::optional<StoreNavigationData> navigationData) {
    Popup::Init();
    // Null records go first because the loops below dereference every entry.
    std::erase(rewardDataList, nullptr);
    // Foil cards travel apart from the plain ones, in their order.
    for (const RewardPtr& record : rewardDataList) {
        // Foils are copied out before they are erased, which keeps their order. A second Init with
        // the same record finds none left in Cards, so they are not added twice.
        for (const auto& unit : record->Cards)
            if (unit && unit->IsFoil) record->Foils.push_back(unit);
        std::erase_if(record->Cards, [](const auto& unit) { return !unit || unit->IsFoil; });
    }
    // The reveal plays its own sounds.
    ShowSound.clear();
    HideSound.clear();
    IsTutorialFlow = false;
    _storeItem = std::move(StoreItem);
    _spawnBox = SpawnBox;
    _boxOpenSound = std::move(BoxOpenSound);
    _closeOnContinue = CloseOnContinue;
    _showOpenEffect = ShowOpenEffect;
    _navigationData = std::move(navigationData);
    // Lets the next show play the reveal, even if this popup has been shown before.
    _isFirstShow = true;
    _defaultTitle = TitleText;
    if (_title) _title->SetText(TitleText);

    // Mega quest points come last, under the default title.
    auto megaQuestRecord = std::make_shared<ServiceRewardData>();
    const ItemManager* items = Managers::Items();
    // Both loops run backwards, so erasing entry i never shifts an entry still to be visited. The
    // gathered order is therefore reversed: records {a, m1} and {m2, b, m3}, with m for mega quest
    // items, give m3, m2, m1. Items that cannot be looked up stay where they are.
    for (auto record = rewardDataList.rbegin(); record != rewardDataList.rend(); ++record) {
        auto& entries = (*record)->Items;
        for (std::size_t i = entries.size(); i-- > 0;) {
            const auto item = items ? items->GetItem(entries[i].ItemID) : nullptr;
            if (!item || !item->IsMegaQuest()) continue;
            megaQuestRecord->Items.push_back(entries[i]);
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // Appended even when empty, so _rewards always has a front element, also for an empty list or
    // a null record.
    rewardDataList.push_back(megaQuestRecord);
    _rewards = std::move(rewardDataList);

    // Needs _rewards and _storeItem, which are both set by now.
    LoadOpenEffect();

    _items.clear();
    _itemTitles.clear();
    _tiles.clear();
    _megaQuestPoints = 0;
    if (_scrollArea && _scrollArea->content())
        for (engine::GameObject* child : _scrollArea->content()->Children()) engine::Destroy(child);
    // Only the last record, the mega quest one, gets false: with two records from the caller the
    // size is 3, and indices 0 and 1 pass true.
    for (std::size_t i = 0; i < _rewards.size(); ++i) BuildTiles(*_rewards[i], i + 1 < _rewards.size());

    if (_scrollArea) {
        // Uses the number of tiles, so it must follow their building. At the default item length
        // of 3.3, four tiles give 13.2.
        _scrollArea->SetContentLength(_itemLength * static_cast<float>(_items.size()));
        _scrollArea->SetValue(0);
    }
    if (_rightAnchor) {
        const PopupManager* popups = Managers::Popup();
        _rightAnchor->AnchorCamera = popups ? popups->V2Camera() : nullptr;
    }
    for (engine::GameObject* hidden :
         {_title ? &_title->gameObject() : nullptr, _continueButton.get(), _buyContinueContainer.get(),
          _closeContainer.get(), _claimButton.get(),
          _openAnimationContainer ? &_openAnimationContainer->gameObject() : nullptr})
        if (hidden) hidden->SetActive(false);
    if (_openAnimationContainer)
        Quobbly::Utils::ScreenUtil::SetLayer(&_openAnimationContainer->gameObject(), gameObject().layer(),
                                             true);
    IsTouchEnabled(false);
    return *this;
}

// Picks the opening by priority: the first record's effect, then the store item's, then the
// built-in box prefab. Effects on later records are not looked at.
void RewardPopup::LoadOpenEffect() {
    _openEffect = _rewards.front()->OpenEffect;
    if (!_openEffect && _storeItem) _openEffect = _storeItem->OpenEffect;
    _openBoxPrefabLoaded = false;
    if (!_openAnimationContainer) return;
    const engine::LifetimeWatch alive = Watch();
    // The callback is set before loading starts, so a load that finishes at once is still noticed.
    // The watch covers a load that ends after the popup is gone.
    _openAnimationContainer->SetCallback([this, alive](engine::GameObject*) {
        if (alive.Alive()) _openBoxPrefabLoaded = true;
    });
    if (_openEffect)
        _openAnimationContainer->LoadAsset(_openEffect->PrefabName, _openEffect->BundleID,
                                           std::string(AssetPrefab::DefaultPrefix),
                                           std::string(AssetPrefab::DefaultLoadingPath));
    else
        _openAnimationContainer->LoadAsset(_openBoxPrefab, 0, "", "");
}

// Each call adds its own waiter; those still pending when the popup is destroyed are cancelled.
engine::Task<void> RewardPopup::WaitForFinishShowingReward() {
    engine::TaskCompletionSource<void> finished;
    _finishWaiters.push_back(finished);
    return finished.task();
}

// The template must be registered before the load. A failed load is not remembered, so the next
// call tries again.
CardInfoPopup* RewardPopup::InfoPopup() {
    if (_InfoPopup) return _InfoPopup.get();
    PopupManager* popups = Managers::Popup();
    CardInfoPopup::RegisterTemplate();
    CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>(_cardInfoPopupPrefab) : nullptr;
    if (!info) return nullptr;
    info->DontDestroyOnHide = true;
    _InfoPopup = info;
    return info;
}

void RewardPopup::OnShow() {
    Popup::OnShow();
    PopAnimation = TPopAnimation::None;
    // Cleared on every show, so OnHide reacts only to a buy-more click made since then.
    BuyMoreClicked = false;
}

void RewardPopup::OnAfterShow() {
    Popup::OnAfterShow();
    PopAnimation = TPopAnimation::PopSettle;
    // Coming back after being hidden does not replay the reveal.
    if (!_isFirstShow) return;
    _isFirstShow = false;
    StartCoroutine(ShowRoutine());
}

void RewardPopup::OnHide() {
    ITutorialNavigation* tutorial = ActiveTutorial();
    if (tutorial) tutorial->EventTriggered(TutorialEvents::REWARDS_SCREEN_CLOSED);
    DeckManager* decks = Managers::Deck();
    // In these cases there is no leader announcement and hiding finishes at once.
    if (BuyMoreClicked || tutorial || _isPostBattleFlow || !decks) {
        Popup::OnHide();
        return;
    }
    // The leader announcement comes before the caller's on-hide handling; the popup waits for it
    // instead of going with the end of the frame, and goes afterwards unless it was queued to come
    // back (a popup shown over it).
    const bool destroyAfter = !DontDestroyOnHide;
    DontDestroyOnHide = true;
    const engine::LifetimeWatch alive = Watch();
    decks->ShowLeaderUnlockAndWait([this, alive, destroyAfter]() {
        if (!alive.Alive()) return;
        // Restores the caller's setting: if it was false, destroyAfter is true and this writes
        // false again.
        DontDestroyOnHide = !destroyAfter;
        Popup::OnHide();
        // The hide handling may have destroyed the popup or shown it again, so both are checked
        // before destroying it here.
        if (!alive.Alive() || !destroyAfter || State != TState::Hidden) return;
        const PopupManager* popups = Managers::Popup();
        if (!popups || !popups->IsQueued(this)) engine::Destroy(&gameObject());
    });
}

void RewardPopup::OnDestroy() {
    // The details popup is kept through its own hides, so it has to be destroyed together with
    // this one.
    if (_InfoPopup) engine::Destroy(&_InfoPopup->gameObject());
    for (auto& waiter : _finishWaiters) waiter.TrySetCanceled();
    _finishWaiters.clear();
    Popup::OnDestroy();
}

void RewardPopup::Close() {
    if (_closeOnContinue)
        Hide();
    else
        OnHide();
}

void RewardPopup::OnContinue() {
    // A listener may destroy this popup. The watch is a local, so it can still be read afterwards,
    // before any member is touched.
    const engine::LifetimeWatch alive = Watch();
    OnDismiss.Invoke();
    if (alive.Alive()) Close();
}

void RewardPopup::OnClaim() {
    // Nothing after Close touches a member, so the quests popup opens even if closing destroyed
    // this one.
    Close();
    if (IRewardQuests* quests = IRewardQuests::Current()) quests->ShowQuestsPopupOnTab(0);
}

void RewardPopup::OnNextBattleClicked() {
    const engine::LifetimeWatch alive = Watch();
    _onNextBattle.Invoke();
    if (alive.Alive()) Close();
}

void RewardPopup::OnBuyMoreClick() {
    IsTouchEnabled(false);
    // Must be set before Hide, because OnHide reads it to skip the leader announcement. The popup
    // hides even when there is no store or item to buy.
    BuyMoreClicked = true;
    if (IRewardStore* store = IRewardStore::Current(); store && _storeItem)
        store->BuyItem(_storeItem, _navigationData.value_or(StoreNavigationData{}), {}, 1, -1, nullptr, true,
                       false);
    Hide();
}

void RewardPopup::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}
