/*
 * Shows what a store item paid by ads costs at the moment, as either a countdown or a line about
 * the ads left. AddTo builds the labels, icon and ticker and links them to the view, but fills in
 * nothing, so Init has to follow with an item. Init picks one of the two states from the game
 * clock and hides the parts of the other, and takes its wording off cooldown from RemainingText.
 */
#include "store/AdWatchCostView.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "records/ServiceStoreItemData.h"
#include "store/ShopPopup.h"
#include "ui/TimeTicker.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Continues behind the inserted text, so a replacement that contains the pattern is not replaced
// again. The pattern must not be empty, as an empty one matches everywhere.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string AdWatchCostView::RemainingText(const ServiceStoreItemData& item) {
    if (item.IsFree) return LocalizationUtil::LocalizeUI("Free", "Daily Gift Free");
    // Only one ad left out of one gets the short wording. With 2 of 5 left the line reads "2/5
    // Ads", and 0 of 1 gives "0/1 Ads".
    if (item.AdsRemaining == 1 && item.MaxAds == 1) return LocalizationUtil::LocalizeUI("Watch Ad", "Daily Gift Watch Ad");
    std::string text = LocalizationUtil::LocalizeUI("{x}/{y} Ads", "Daily Gift Ads Remaining");
    text = Replace(std::move(text), "{x}", std::to_string(item.AdsRemaining));
    return Replace(std::move(text), "{y}", std::to_string(item.MaxAds));
}

void AdWatchCostView::Init(const std::shared_ptr<const ServiceStoreItemData>& storeItem) {
    // Without an item the view keeps whatever it showed before.
    if (!storeItem) return;
    const TimeManager* clock = Managers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    const bool cooldown = storeItem->IsAdWatchOnCooldown(now);
    if (_timerText) _timerText->gameObject().SetActive(cooldown);
    // A free item keeps its text but loses the ad icon, as there is no ad to watch.
    if (_adsRemainingIcon) _adsRemainingIcon->SetActive(!cooldown && !storeItem->IsFree);
    if (_adsRemainingText) _adsRemainingText->gameObject().SetActive(!cooldown);
    if (cooldown) {
        if (_timeTicker) {
            // Copied out so that the callback needs neither the item nor this view. The shop is
            // looked up only when the callback runs, since it may have been closed by then.
            const bool renewing = storeItem->IsRenewingAd;
            _timeTicker->Init(storeItem->AdWatchResetTime, -1, 0.25f, [renewing] {
                if (!renewing) return;
                if (ShopPopup* shop = engine::GameObject::FindObjectOfType<ShopPopup>()) shop->RequestStoreDataRefresh();
            });
        }
        return;
    }
    if (_adsRemainingText) _adsRemainingText->SetText(RemainingText(*storeItem));
}

AdWatchCostView& AdWatchCostView::AddTo(engine::GameObject& object) {
    auto& view = object.AddComponent<AdWatchCostView>();
    engine::GameObject& timer = engine::GameObject::Create("TimerText", &object);
    view._timerText = &timer.AddComponent<engine::Label>();
    view._timerText->SetFontSize(1.4f);
    view._timeTicker = &timer.AddComponent<TimeTicker>();
    // The ticker writes the countdown into the same label that Init shows and hides.
    view._timeTicker->TimeRemainingText = view._timerText;
    engine::GameObject& icon = engine::GameObject::Create("AdsRemainingIcon", &object);
    icon.transform().SetLocalPosition({-0.8f, 0, 0});
    icon.AddComponent<engine::SpriteView>("icon_ad_watch").SetSize({0.4f, 0.4f});
    view._adsRemainingIcon = &icon;
    engine::GameObject& text = engine::GameObject::Create("AdsRemainingText", &object);
    text.transform().SetLocalPosition({0.15f, 0, 0});
    view._adsRemainingText = &text.AddComponent<engine::Label>();
    view._adsRemainingText->SetFontSize(1.4f);
    return view;
}
