#pragma once
// The store's black market ("black_market"): a character card and an object card of the day and a
// list of items, with its time window and purchase limits.
#include <cstdint>
#include <memory>
#include <vector>

#include "net/JSONObject.h"
#include "net/JsonConverter.h"

class ServiceStoreItemData;

class ServiceBlackMarketData {
  public:
    using Offer = std::shared_ptr<ServiceStoreItemData>;

    // Seconds on the game clock.
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;
    int MaxItemPurchases = 4;
    int MaxCardPurchases = 4;
    int TabPosition = -1;
    Offer CharacterCard;
    Offer ObjectCard;
    std::vector<Offer> Items;

    ServiceBlackMarketData() = default;
    ServiceBlackMarketData(std::vector<Offer> items, Offer characterCard, Offer objectCard,
                           std::int64_t startTime, std::int64_t endTime, int maxItemPurchases,
                           int maxCardPurchases, int tabPosition);

    // The store manager's reading of a reply's "black_market" object: the five keyed members by
    // the serializer, then the two cards of the day and the items as store offers.
    static std::shared_ptr<ServiceBlackMarketData> Read(const VyxCore::Data::JSONObjectPtr& json);

    QUOBBLY_JSON_FIELDS(ServiceBlackMarketData, (StartTime, "start_time"), (EndTime, "end_time"),
                        (MaxItemPurchases, "max_item_purchases"), (MaxCardPurchases, "max_card_purchases"),
                        (TabPosition, "tab_position"))
};
