// The store's offer prompts at the home screen's start and the per-item "looked at" markers.
#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/PurchasePrompt.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

namespace {

// The item's ID is appended, so item 42 uses "store_item_notified_42".
constexpr const char* kNotifiedPrefix = "store_item_notified_";
constexpr const char* kOfferPromptElement = "offer_prompt";

// Gives 0 when there is no clock, which callers treat as an ordinary time.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// A stored number, or 0 for text that is none.
std::int64_t ParseSeconds(const std::string& text) {
    // The whole text has to be a number: "12ab" stops after two characters and gives 0. Empty or
    // overflowing text makes stoll throw and gives 0 too.
    try {
        std::size_t used = 0;
        const long long value = std::stoll(text, &used);
        return used == text.size() ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// The prompts' tracker; stored text that does not parse is read as empty.
nlohmann::json ReadTracker() {
    // With exceptions switched off, bad text yields a discarded value, which fails the object test
    // below.
    auto tracker = nlohmann::json::parse(
        engine::PlayerPrefs::GetString(StoreManager::kOffersTrackerPref, "{}"), nullptr, false);
    if (tracker.is_object()) return tracker;
    SLog::IAP::Warn("StoreManager: the saved offers tracker is not an object; every offer is due");
    return nlohmann::json::object();
}

}  // namespace

// Shows at most one prompt per call, and none while offers are disabled or a tutorial is active. A
// newly added item goes first and skips both the general interval and the tracker.
void StoreManager::CheckForOfferDisplay() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->DisplayOffers) return;
    if (const TutorialManager* tutorials = Managers::Tutorial();
        tutorials && tutorials->ActiveTutorialID() > 0)
        return;
    const ScreenManager* screens = Managers::Screen();
    const StoreNavigationData navigation(kOfferPromptElement, screens ? screens->GetNavigationOrigin() : "");

    if (const int newItem = NewStoreItemID(); newItem > 0) {
        if (const auto item = GetStoreItemByID(newItem)) PurchasePrompt::ShowPurchasePrompt(item, navigation);
        // Recorded and cleared even if the catalogue does not hold the item, so that a stale ID
        // cannot block the regular offers on later calls.
        RecordOfferDisplay(newItem);
        NewStoreItemID(0);
        return;
    }
    const std::int64_t now = Now();
    const std::int64_t last = ParseSeconds(engine::PlayerPrefs::GetString(kLastOfferDisplayPref, "0"));
    // With a last display at 1000 and an interval of 600, a call at 1599 stops here and one at
    // 1600 goes on.
    if (now - last < config->OfferDisplayIntervalInSeconds()) return;

    std::vector<std::shared_ptr<ServiceStoreItemData>> offers;
    for (const auto& item : _storeItems)
        if (item && item->ValidForOfferDisplay()) offers.push_back(item);
    // Lower numbers come first, and equal priorities keep their catalogue order.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    const nlohmann::json tracker = ReadTracker();
    for (const auto& offer : offers) {
        const auto entry = tracker.find(std::to_string(offer->ItemID));
        // An entry holds the last second at which the offer is still held back. A missing entry,
        // or one that is not a string, does not hold it back.
        if (entry != tracker.end() && entry->is_string() && ParseSeconds(entry->get<std::string>()) >= now)
            continue;
        PurchasePrompt::ShowPurchasePrompt(offer, navigation);
        RecordOfferDisplay(offer->ItemID);
        return;
    }
}

// Stores when the offer may return as well as the time of this display. With a repeat interval of
// 500, a display at 1000 stores "1500", so the offer is due again from 1501. The time is written
// as a string because the check in CheckForOfferDisplay ignores other types.
void StoreManager::RecordOfferDisplay(int itemID) {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const std::int64_t now = Now();
    nlohmann::json tracker = ReadTracker();
    tracker[std::to_string(itemID)] =
        std::to_string(now + (config ? config->MinRepeatOfferDisplayIntervalInSeconds()
                                     : ServiceConfigData().MinRepeatOfferDisplayIntervalInSeconds()));
    engine::PlayerPrefs::SetString(kOffersTrackerPref, tracker.dump());
    engine::PlayerPrefs::SetString(kLastOfferDisplayPref, std::to_string(now));
}

// An item without a stored marker reads as 0, meaning not yet looked at.
bool StoreManager::HasNotifiedStoreItem(int storeItemId) {
    return engine::PlayerPrefs::GetInt(kNotifiedPrefix + std::to_string(storeItemId), 0) > 0;
}

void StoreManager::SetNotifiedStoreItem(int storeItemId) {
    engine::PlayerPrefs::SetInt(kNotifiedPrefix + std::to_string(storeItemId), 1);
}
