#pragma once
// The strip of a mega quest's headline rewards: the cards of its premium lane and a few
// highlighted milestone items. A slot with nothing to show, or whose card or item the catalogue
// lacks, is hidden.
#include <map>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "records/ServiceMegaQuestData.h"

class CardView;
class ItemView;
class ServiceCardData;

class MegaQuestChaseRewardsView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/MegaQuest/MegaQuestChaseRewards";

    std::vector<engine::Handle<CardView>> _chaseCards;
    std::vector<engine::Handle<ItemView>> _chaseRewards;

    void Init(const std::map<int, std::shared_ptr<ServiceCardData>>& chaseCards,
              const std::vector<ServiceMegaQuestMilestoneData>& chaseItems);
    // A chase card slot's tap: the card detail popup for the card it shows.
    void OnCardInspect(CardView* slot);

    static void RegisterTemplate();
};
