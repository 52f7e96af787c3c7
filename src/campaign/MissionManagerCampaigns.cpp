// The player's campaigns and how many of them are completed.
#include <algorithm>

#include "campaign/MissionManager.h"
#include "net/JSONObject.h"
#include "state/ReplyReads.h"

// A reply without the node, or with one that can't be read, leaves the held campaigns untouched. A
// readable one replaces the whole map, so a campaign it omits counts as locked from then on.
void MissionManager::ReadCurrentCampaigns(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (!response.TryGetField("current_campaigns", node) || !node) return;
    if (auto campaigns = ReplyReads::Read<std::map<int, ServiceCampaignData>>(node))
        _currentCampaigns = std::move(*campaigns);
}

int MissionManager::CompleteCampaignCount() const {
    return static_cast<int>(std::count_if(_currentCampaigns.begin(), _currentCampaigns.end(),
                                          [](const auto& entry) { return entry.second.Completed; }));
}
