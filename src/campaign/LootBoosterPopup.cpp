/*
 * Shows the last boost tier and a countdown to the end of the player's loot boost. Init picks one
 * of two tier layouts and fills it; OnShow then draws at once and starts a coroutine that redraws
 * each second until the popup hides. A player data message redraws too. These paths meet in
 * RefreshDisplay, which stores the seconds left in boostTimeRemaining before the timer and the
 * shop button are set from it.
 */
#include "campaign/LootBoosterPopup.h"

#include <algorithm>

#include "campaign/AdBoostViews.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceUserData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ShopPopup.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Utils::LocalizationUtil;

void LootBoosterPopup::Awake() {
    Popup::Awake();
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &LootBoosterPopup::OnPlayerDataUpdated);
}

// Undoes Awake in reverse: the listener goes first, while the base popup is still intact.
void LootBoosterPopup::OnDestroy() {
    Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &LootBoosterPopup::OnPlayerDataUpdated);
    Popup::OnDestroy();
}

LootBoosterPopup& LootBoosterPopup::Init(const std::string&) {
    Popup::Init();
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const bool newLayout = config && config->NewAdBoostsEnabled;
    // Exactly one layout is switched on, and RefreshDisplay later relies on that to tell which
    // tier to redraw. Without config the old one is chosen.
    if (OldBoostTier) OldBoostTier->gameObject().SetActive(!newLayout);
    if (NewBoostTier) NewBoostTier->gameObject().SetActive(newLayout);
    if (!config || config->BoostRewards.empty()) return *this;
    if (newLayout) {
        ConfigureNewAdBoosts();
    } else if (OldBoostTier) {
        OldBoostTier->gameObject().SetActive(true);
        OldBoostTier->Init(config->BoostRewards.back(), false, true, false);
    }
    return *this;
}

void LootBoosterPopup::ConfigureNewAdBoosts() {
    const PlayerManager* player = Managers::Player();
    // The empty check must come before back(), which is undefined on an empty vector.
    if (!player || !NewBoostTier || player->AdBoostRewardTiers().empty()) return;
    const auto& tiers = player->AdBoostRewardTiers();
    // The index counts from zero, so with 4 tiers the last one is passed as 3.
    NewBoostTier->Init(tiers.back(), static_cast<int>(tiers.size()) - 1);
}

void LootBoosterPopup::OnShow() {
    Popup::OnShow();
    if (Loading) Loading->SetActive(false);
    if (Content) Content->SetActive(true);
    RefreshDisplay();
    // Showing the popup again would otherwise leave the earlier loop running beside the new one.
    _refreshLoop.Stop();
    _refreshLoop = StartCoroutine(RefreshLoop(engine::Handle<LootBoosterPopup>(this)));
}

// Static and given a handle rather than using this, because the popup may be destroyed while the
// coroutine is suspended.
engine::Routine LootBoosterPopup::RefreshLoop(engine::Handle<LootBoosterPopup> popup) {
    // Only while the popup shows.
    while (popup && popup->State != TState::Hidden) {
        co_yield engine::WaitForSeconds(1.0f);
        // The popup may have been hidden or destroyed during the wait, so the loop's test is
        // repeated before it is touched.
        if (!popup || popup->State == TState::Hidden) break;
        popup->RefreshDisplay();
    }
}

void LootBoosterPopup::RefreshDisplay() {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    const bool active = user && user->LootBoostActive;
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    // Clamped because the end time can pass while the user data still says active: an end of 1000
    // at time 1010 gives 0, not -10.
    boostTimeRemaining = active ? std::max<double>(0, static_cast<double>(user->LootBoostEndTime - now)) : 0;
    showTimeRemaining();
    if (OldBoostTier && OldBoostTier->gameObject().activeSelf()) OldBoostTier->RefreshDisplay();
    if (NewBoostTier && NewBoostTier->gameObject().activeSelf()) NewBoostTier->RefreshDisplay();
    if (GoToShopButton) GoToShopButton->SetActive(boostTimeRemaining <= 0 || !active);
}

std::string LootBoosterPopup::TimeText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    // Hours are not wrapped into days. For 3725 seconds: 3725 / 3600 is 1, the remaining 125 / 60
    // is 2, and 5 are left, so 01:02:05.
    return StringFormat::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

engine::Color LootBoosterPopup::TimeColor(std::int64_t seconds) {
    // Whole hours decide the colour, so 14399 seconds count as 3 and are yellow, 14400 are white,
    // and 3599 count as 0 and are red.
    const std::int64_t hours = std::max<std::int64_t>(0, seconds) / 3600;
    if (hours > 3) return {1, 1, 1, 1};
    if (hours >= 1) return {1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
    return {1, 0, 0, 1};
}

// Reads the stored boostTimeRemaining, so RefreshDisplay must set it first. At zero the frame is
// hidden.
void LootBoosterPopup::showTimeRemaining() {
    const auto seconds = static_cast<std::int64_t>(boostTimeRemaining);
    if (TimerText) {
        TimerText->SetText(TimeText(seconds));
        TimerText->SetColor(TimeColor(seconds));
    }
    if (TimerFrame) TimerFrame->SetActive(boostTimeRemaining > 0);
}

void LootBoosterPopup::ShowAdVideo() {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (ShopPopup* shop = popups->Shop(StoreNavigationData("loot_booster_popup", "", -1), ShopTab::Featured, false,
                                       nullptr, true))
        shop->Show();
}

void LootBoosterPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<LootBoosterPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("quests_ads_back")).SetSize({9.0f, 7.0f});
        templateparts::Text(root, "Title", LocalizationUtil::LocalizeUI("Loot Booster"), {0, 2.9f, 0});
        engine::GameObject& timer = templateparts::Child("TimerFrame", root, {0, 2.1f, 0});
        engine::Sliced(timer.AddComponent<engine::SpriteView>("frame_small")).SetSize({3.4f, 0.7f});
        popup.TimerFrame = &timer;
        popup.TimerText = &templateparts::Text(timer, "TimerText");
        popup.TimerText->SetFontSize(2.4f);
        engine::GameObject& loading = templateparts::Child("Loading", root);
        templateparts::Text(loading, "Label", LocalizationUtil::LocalizeUI("Loading..."));
        popup.Loading = &loading;
        engine::GameObject& content = templateparts::Child("Content", root);
        popup.Content = &content;
        // Both tiers take the same place, since Init leaves just one of them active.
        popup.OldBoostTier = &adboostparts::OldTier(content, "OldBoostTier", {0, 0.1f, 0});
        popup.NewBoostTier = &adboostparts::NewTier(content, "NewBoostTier", {0, 0.1f, 0});
        engine::GameObject& shop = templateparts::Child("GoToShopButton", content, {-1.6f, -2.6f, 0});
        shop.AddComponent<engine::SpriteView>("quests_button").SetSize({2.8f, 0.8f});
        templateparts::Text(shop, "Label", LocalizationUtil::LocalizeUI("Shop"));
        templateparts::Tappable(shop, {2.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.ShowAdVideo();
        });
        popup.GoToShopButton = &shop;
        // Hangs from the root, not from Content, so it does not depend on Content being active.
        engine::GameObject& close = templateparts::Child("CloseButton", root, {1.6f, -2.6f, 0});
        close.AddComponent<engine::SpriteView>("quests_button").SetSize({2.8f, 0.8f});
        templateparts::Text(close, "Label", LocalizationUtil::LocalizeUI("Close"));
        templateparts::Tappable(close, {2.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
