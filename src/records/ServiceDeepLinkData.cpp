/*
 * Reads a link's id and type, and builds a campaign requirement only for a mission whose json
 * carries one.
 */
#include "records/ServiceDeepLinkData.h"

#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

void ServiceDeepLinkData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    // Dropped first, so mapping again as another type leaves no old requirement.
    Requirement.reset();
    JSONObjectPtr req;
    JSONObjectPtr campaign;
    // Type must already be set here.
    if (json && json->TryGetField("req", req) && Type == static_cast<int>(QuestType::Mission) &&
        req->TryGetField("campaign", campaign)) {
        Requirement = std::make_shared<ServiceAchievementRequirementData>();
        Requirement->CampaignID = JSONUtils::ToJSONInt(campaign, "id", 0);
        Requirement->MissionID = JSONUtils::ToJSONInt(campaign, "mission_id", 0);
    }
}
