#pragma once
// What a response asks of the quest manager, which lives above this folder and registers itself
// when it starts.
#include "core/InterfaceSlots.h"
#include "records/ServiceDeepLinkData.h"

class IQuestState : public Neighbour<IQuestState, "IQuestState"> {
  public:
    virtual ~IQuestState() = default;

    // Whether the player holds at least one quest of the type.
    virtual bool HasQuestOfType(ServiceDeepLinkData::QuestType type) const = 0;

    // The registered quest manager, or none before it has started.
};
