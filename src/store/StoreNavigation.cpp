/*
 * Turns a step of a store visit into one log line and one "nav_actions" analytics event. Both
 * TrackNavAction overloads end in the string form, which builds the line and the event from the
 * same action, tab and item names. The event goes to a sender held in a function-local static,
 * shared by all store managers and set through SetBasicEventSender; until one is set, only the log
 * line is written.
 */
#include "store/StoreNavigation.h"

#include <functional>
#include <utility>

#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"

std::string StoreNavigationActionName(StoreNavigationAction action) {
    switch (action) {
        case StoreNavigationAction::Navigate:
            return "navigate";
        case StoreNavigationAction::Purchase_Attempt:
            return "purchase_attempt";
        case StoreNavigationAction::Purchase:
            return "purchase";
        case StoreNavigationAction::Buy_More:
            return "buy_more";
        case StoreNavigationAction::Buy_Multi:
            return "buy_multi";
        case StoreNavigationAction::Exit:
            return "exit";
    }
    // Reached only by a value outside the enumeration: 9 cast to the type is reported as "9".
    return std::to_string(static_cast<int>(action));
}

std::optional<std::string> GetShopTabTrackingName(int shopTabIndex) {
    switch (shopTabIndex) {
        case 0:
            return "shop_featured";
        case 1:
            return "shop_cards";
        case 2:
            return "shop_gems";
        case 3:
            return "shop_mastery";
        default:
            return std::nullopt;
    }
}

namespace {
StoreManager::BasicEventSender& BasicEvents() {
    static StoreManager::BasicEventSender sender;
    return sender;
}
}  // namespace

void StoreManager::SetBasicEventSender(BasicEventSender sender) {
    BasicEvents() = std::move(sender);
}

void StoreManager::TrackNavAction(const StoreNavigationData* navigation, StoreNavigationAction action,
                                  const ServiceStoreItemData* item) {
    // A missing item or an empty name becomes "-", so this overload never passes on an empty
    // optional.
    const std::optional<std::string> name = item && !item->Name.empty()
                                                ? std::optional<std::string>(item->Name)
                                                : std::optional<std::string>("-");
    TrackNavAction(navigation, action, name);
}

void StoreManager::TrackNavAction(const StoreNavigationData* navigation, StoreNavigationAction action,
                                  const std::optional<std::string>& storeItemName) {
    if (!navigation) return;
    // Exits are reported only if the configuration asks for them; with no player or no
    // configuration, the default in a fresh ServiceConfigData decides.
    if (action == StoreNavigationAction::Exit) {
        const PlayerManager* player = Managers::Player();
        const auto config = player ? player->ConfigData() : nullptr;
        if (!(config ? config->TrackNavExit : ServiceConfigData().TrackNavExit)) return;
    }
    const std::string actionName = StoreNavigationActionName(action);
    const std::optional<std::string> tab = GetShopTabTrackingName(navigation->ShopTabIndex());
    const std::string line = "A: " + actionName + "; SI: " + storeItemName.value_or("") +
                             "; SNE: " + tab.value_or("") + "; NE: " + navigation->NavElement() +
                             "; O: " + navigation->Origin();
    if (LogNavTrackAsError)
        SLog::IAP::Error(line);
    else
        SLog::IAP::Info(line);
    if (!BasicEvents()) return;
    // A tab without a tracking name or an absent item name is sent as null, where the log line
    // shows an empty field.
    const AnalyticsArgs args{
        {"origin", navigation->Origin()},
        {"nav_element_name", navigation->NavElement()},
        {"sub_nav_element_name", tab ? AnalyticsValue(*tab) : AnalyticsValue(nullptr)},
        {"store_item", storeItemName ? AnalyticsValue(*storeItemName) : AnalyticsValue(nullptr)},
        {"result", actionName}};
    BasicEvents()("nav_actions", args);
}
