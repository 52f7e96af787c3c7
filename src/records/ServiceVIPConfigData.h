#pragma once
// The VIP programme's settings, the configuration's "vip_config_data". A plain record read by the
// general serializer.
#include <optional>
#include <string>

#include "net/JsonConverter.h"

class ServiceVIPConfigData {
  public:
    // Store item id of the VIP pass.
    int DeepLinkStoreItemID = 0;
    // Item whose count is the player's VIP points.
    int PointItemID = 0;
    std::optional<std::string> FeatureDescription;
    std::optional<std::string> PermanentBonusesText;
    std::optional<std::string> ActiveBonusesText;

    QUOBBLY_JSON_FIELDS(ServiceVIPConfigData, (DeepLinkStoreItemID, "vip_deep_link_store_item_id"),
                        (PointItemID, "vip_point_item_id"), (FeatureDescription, "vip_feature_desc"),
                        (PermanentBonusesText, "vip_permanent_bonuses"),
                        (ActiveBonusesText, "vip_active_bonuses"))
};
