/*
 * Builds the black market record from ready values or from a reply's JSON object. Read joins two
 * routes: the offers are built one by one as ServiceStoreItemData, while the times, limits and tab
 * position come through the general serializer. Both end in one shared record.
 */
#include "records/ServiceBlackMarketData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceStoreItemData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

ServiceBlackMarketData::ServiceBlackMarketData(std::vector<Offer> items, Offer characterCard,
                                               Offer objectCard, std::int64_t startTime, std::int64_t endTime,
                                               int maxItemPurchases, int maxCardPurchases, int tabPosition)
    : StartTime(startTime),
      EndTime(endTime),
      MaxItemPurchases(maxItemPurchases),
      MaxCardPurchases(maxCardPurchases),
      TabPosition(tabPosition),
      CharacterCard(std::move(characterCard)),
      ObjectCard(std::move(objectCard)),
      Items(std::move(items)) {}

std::shared_ptr<ServiceBlackMarketData> ServiceBlackMarketData::Read(const JSONObjectPtr& json) {
    auto market = std::make_shared<ServiceBlackMarketData>();
    // A null node gives a record with its defaults, not a null pointer: both limits 4, tab
    // position -1 and no offers.
    if (!json) return market;
    // The offers first: once their nodes are read, the serializer reads the keyed members from the
    // tree in place rather than parsing the whole object's text again.
    const auto offer = [&json](std::string_view name) {
        return JSONObjectExtension_ServiceData::ToJSONValue<ServiceStoreItemData>(json, name);
    };
    Offer characterCard = offer("character_of_the_day");
    Offer objectCard = offer("object_of_the_day");
    std::vector<Offer> items =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceStoreItemData>(json, "items");
    jsonnode::Deserialize(*json, *market);
    // The serializer's field list does not name the offers, so they wait in locals and are moved
    // in here.
    market->CharacterCard = std::move(characterCard);
    market->ObjectCard = std::move(objectCard);
    market->Items = std::move(items);
    return market;
}
