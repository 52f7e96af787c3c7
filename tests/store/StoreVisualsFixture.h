#pragma once
// The card list fixture's registry and catalogue with the store visuals' templates, mastery shard
// items of seven cards, an item-currency item of each icon kind, and store items read from JSON.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "../cardviews/CardViewFixture.h"
#include "cardviews/CardListPopup.h"
#include "net/JSONObject.h"
#include "records/ServiceStoreItemData.h"
#include "store/BundleContentTemplates.h"

namespace storevisualstest {

// Shards of 301 to 306 and 7001; 9100 has a small icon object, 9101 an icon object, 9102 and 9103
// (of the application's own bundle) neither.
inline const char* kItems = R"({"item_data": [
  {"id": 2000301, "name": "Ada Shard", "mastery": 1, "number": 1},
  {"id": 2000302, "name": "Bo Shard", "mastery": 1}, {"id": 2000303, "name": "Cy Shard", "mastery": 1},
  {"id": 2000304, "name": "Di Shard", "mastery": 1}, {"id": 2000305, "name": "Cy2 Shard", "mastery": 1},
  {"id": 2000306, "name": "Ed Shard", "mastery": 1}, {"id": 2007001, "name": "Boost Shard", "mastery": 1},
  {"id": 9100, "name": "Ticket", "icon": "ticket", "bundle_id": 4, "prefab_small": {"asset": "TicketSmall"}},
  {"id": 9101, "name": "Key", "icon": "key", "bundle_id": 4, "prefab": {"asset": "KeyIcon"}},
  {"id": 9102, "name": "Coin", "icon": "coin_token", "bundle_id": 4, "desc": "Spend it"},
  {"id": 9103, "name": "Local Coin", "icon": "coin_token", "bundle_id": 0}
]})";

class StoreVisualsFixture : public cardviewstest::CardViewFixture {
  protected:
    void SetUp() override {
        CardViewFixture::SetUp();
        CardListPopup::RegisterTemplate();
        bundlecontent::RegisterTemplates();
        Dispatch(kItems);
        Dispatch(
            R"({"card_trait_data": {"brave": {"id": "brave", "name": "Brave"}, "sly": {"id": "sly", "name": "Sly"}}})");
    }

    static std::shared_ptr<ServiceStoreItemData> Item(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump());
        return std::make_shared<ServiceStoreItemData>(tree);
    }
};

}  // namespace storevisualstest
