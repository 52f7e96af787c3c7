/*
 * Shows one of two buttons according to whether the platform supports ads, and has that button's
 * popup loaded before the first tap. The loaders sit in file-wide hook slots shared by every
 * controller, so they have to be set before Init for its early load to give a popup. Only the ads
 * case listens for player updates and fills the boost bar from Init.
 */
#include "ui/home/WatchAdsLootBoosterController.h"

#include "core/InterfaceSlots.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "records/IAdEligibility.h"
#include "state/PlayerManager.h"
#include "ui/Popup.h"

namespace {

HookSlot<Popup*(const std::string&)> watchAdsHook("WatchAdsLootBoosterController::SetPopupLoaders/watchAds");
HookSlot<Popup*(const std::string&)> lootBoosterHook("WatchAdsLootBoosterController::SetPopupLoaders/lootBooster");

}  // namespace

void WatchAdsLootBoosterController::SetPopupLoaders(Loader watchAds, Loader lootBooster) {
    watchAdsHook.Set(std::move(watchAds));
    lootBoosterHook.Set(std::move(lootBooster));
}

void WatchAdsLootBoosterController::Awake() {
    UIProgressBar::Awake();
    // Neither button shows until Init has picked one.
    if (WatchAdsButton) WatchAdsButton->SetActive(false);
    if (LootBoosterButton) LootBoosterButton->SetActive(false);
}

void WatchAdsLootBoosterController::OnDestroy() {
    UIProgressBar::OnDestroy();
    // Tied to the flag because Init adds the listener only where ads are supported.
    if (listening_) Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &WatchAdsLootBoosterController::UpdateProgress);
    listening_ = false;
}

void WatchAdsLootBoosterController::Init(const std::string& origin) {
    origin_ = origin;
    const bool ads = AdEligibility::PlatformSupportsAds();
    if (ads) {
        // The flag keeps a repeated Init from adding the listener twice.
        if (!listening_) Messenger::AddListener("PLAYER_DATA_UPDATED", this, &WatchAdsLootBoosterController::UpdateProgress);
        listening_ = true;
        UpdateProgress();
    }
    if (WatchAdsButton) WatchAdsButton->SetActive(ads);
    if (LootBoosterButton) LootBoosterButton->SetActive(!ads);
    // The popup of the shown button is loaded (and initialised with the context) now, unshown.
    if (ads)
        WatchAds();
    else
        LootBooster();
}

Popup* WatchAdsLootBoosterController::WatchAds() {
    // Loaded once and kept; each Init gives it the current context again.
    if (!watchAdsPopup_ && watchAdsHook.Get()) watchAdsPopup_ = watchAdsHook.Get()(origin_);
    return watchAdsPopup_.get();
}

Popup* WatchAdsLootBoosterController::LootBooster() {
    // With no loader set the handle stays empty and null goes back, which the Show methods test
    // for; the next call tries again.
    if (!lootBoosterPopup_ && lootBoosterHook.Get()) lootBoosterPopup_ = lootBoosterHook.Get()(origin_);
    return lootBoosterPopup_.get();
}

void WatchAdsLootBoosterController::ShowWatchAdsPopup() {
    if (Popup* popup = WatchAds()) popup->Show();
}

void WatchAdsLootBoosterController::ShowLootBoosterPopup() {
    if (Popup* popup = LootBooster()) popup->Show();
}

void WatchAdsLootBoosterController::UpdateProgress() {
    const PlayerManager* player = Managers::Player();
    // Three whatever the number of configured levels.
    MaxValue(3);
    // A missing player counts as level 0; level 2 puts the bar at 2 of 3.
    Value(static_cast<float>(player ? player->BoostLevel() : 0));
}
