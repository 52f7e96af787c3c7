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
    if (!json) return market;
    jsonnode::Deserialize(*json, *market);
    market->CharacterCard =
        JSONObjectExtension_ServiceData::ToJSONValue<ServiceStoreItemData>(json, "character_of_the_day");
    market->ObjectCard =
        JSONObjectExtension_ServiceData::ToJSONValue<ServiceStoreItemData>(json, "object_of_the_day");
    market->Items = JSONObjectExtension_ServiceData::ToJSONList<ServiceStoreItemData>(json, "items");
    return market;
}
