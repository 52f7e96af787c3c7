/*
 * Reads one leader offer; "id" comes first because "card_id" falls back to it, so an id of 5 alone
 * gives CardID 5.
 */
#include "records/ServiceCommanderUnlockData.h"

#include "net/JSONUtils.h"

void ServiceCommanderUnlockData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    CardID = JSONUtils::ToJSONInt(json, "card_id", ID);
    PVPLevelReq = JSONUtils::ToJSONInt(json, "rank_req", 0);
    RegularCost = JSONUtils::ToJSONInt(json, "sc_cost", 0);
    IsReward = JSONUtils::ToJSONInt(json, "reward", 0) == 1;
    Order = JSONUtils::ToJSONInt(json, "order", 0);
}
