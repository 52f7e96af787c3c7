/*
 * Compares the reset time of the store's first ad-watch item with one kept in the player
 * preferences. Refresh picks the item and sets the marker; ClearNotification stores that item's
 * reset time, so later refreshes find the two equal until the item carries another.
 */
#include "ui/NewDailyGiftNotification.h"

#include <charconv>
#include <string>

#include "engine/PlayerPrefs.h"
#include "records/ServiceStoreItemData.h"
#include "ui/BadgeNeighbours.h"

namespace {

// The acknowledged reset time; a text that is not a 64-bit integer counts as 0.
std::int64_t AcknowledgedResetTime() {
    const std::string text =
        engine::PlayerPrefs::GetString(NewDailyGiftNotification::DAILY_GIFT_NOTIFICATION_KEY, "0");
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: from_chars reads "12ab" as 12 without an error but stops before the
    // end of the text, so the result is 0.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

void NewDailyGiftNotification::Start() {
    if (_button)
        buttonListener_ =
            _button->onClick.AddListener(*this, [this](engine::Vector2) { ClearNotification(); });
    if (IDailyGiftStore* store = IDailyGiftStore::Current())
        storeListener_ = store->ItemsUpdated().AddListener(*this, [this] { Refresh(); });
    Refresh();
}

void NewDailyGiftNotification::OnDestroy() {
    if (IDailyGiftStore* store = IDailyGiftStore::Current())
        store->ItemsUpdated().RemoveListener(storeListener_);
    if (_button) _button->onClick.RemoveListener(buttonListener_);
}

void NewDailyGiftNotification::Refresh() {
    dailyGift = nullptr;
    if (const IDailyGiftStore* store = IDailyGiftStore::Current()) {
        for (const auto& item : store->storeItems()) {
            if (item && item->IsAdWatch) {
                dailyGift = item;
                break;
            }
        }
    }
    const bool shown = dailyGift && dailyGift->AdWatchResetTime != AcknowledgedResetTime() &&
                       (dailyGift->IsFree || dailyGift->AdsRemaining > 0);
    if (_notification) _notification->SetActive(shown);
}

void NewDailyGiftNotification::ClearNotification() {
    // Only a tap on a visible marker acknowledges. Otherwise a tap while no ads are left would
    // store the reset time, and the marker would stay hidden if ads came back under it.
    if (!_notification || !_notification->activeSelf() || !dailyGift) return;
    _notification->SetActive(false);
    engine::PlayerPrefs::SetString(DAILY_GIFT_NOTIFICATION_KEY, std::to_string(dailyGift->AdWatchResetTime));
}
