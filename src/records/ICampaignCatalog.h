#pragma once
// What the campaign definitions ask of the mission manager: its campaigns. The mission manager
// implements it and registers itself when it starts; records never include the state folder.
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"

namespace Quobbly::Data {
class Campaign;
}

class ICampaignCatalog : public Neighbour<ICampaignCatalog, "ICampaignCatalog"> {
  public:
    virtual ~ICampaignCatalog() = default;

    // Every campaign of "campaign_data", in ascending id order.
    virtual std::vector<std::shared_ptr<const Quobbly::Data::Campaign>> Campaigns() const = 0;

    // The registered manager, or none before it has started.
    // The mission manager registers itself on start and clears the registration on shutdown.
};
