#pragma once
// One running timed task of the player: a combo research, a leader training or a combo mastery.
#include <cstdint>

#include "net/ServiceData.h"

class ServiceUserTaskData : public VyxCore::Data::ServiceData {
  public:
    static inline const int TYPE_RESEARCH = 1;
    static inline const int TYPE_TRAINING = 2;
    static inline const int TYPE_MASTERY = 3;

    int Type = 0;
    // For a mastery task -1 means that no mastery is under way.
    int Index = 0;
    // The research slot of a research task.
    int Slot = 0;
    // Research: the combo's first card; training: the leader; mastery: the combo card.
    int TaskID1 = 0;
    // Research: the combo's second card.
    int TaskID2 = 0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    ServiceUserTaskData() = default;
    explicit ServiceUserTaskData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }

    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Negative once the end has passed.
    std::int64_t TimeLeft(std::int64_t now) const { return EndTime - now; }
};
