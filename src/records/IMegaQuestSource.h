#pragma once
// What the item record asks of the achievement manager: the player's mega quest. The achievement
// manager implements it and registers itself when it starts; records never include the campaign
// folder.
#include <optional>

#include "core/InterfaceSlots.h"

class IMegaQuestSource : public Neighbour<IMegaQuestSource, "IMegaQuestSource"> {
  public:
    virtual ~IMegaQuestSource() = default;

    // The QuestPointsItemId of the first mega quest of the player's list; none when the list is
    // absent or empty.
    virtual std::optional<int> MegaQuestPointsItemId() const = 0;

    // The registered source, or none before the achievement manager has started.
    // The achievement manager registers itself on start and clears the registration on shutdown.
};
