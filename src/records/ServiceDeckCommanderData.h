#pragma once
// One leader card of the player, with its experience, training level and squad.
#include "records/ServiceCardData.h"

class ServiceDeckCommanderData : public ServiceCardData {
  public:
    int XP = 0;
    int BaseXP = 0;
    int NextXP = 1;
    bool IsUnlocked = false;
    int TrainingLevel = 0;
    int SquadID = 0;
    int UserID = 0;

    ServiceDeckCommanderData() = default;
    explicit ServiceDeckCommanderData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // A deck's copy of a leader: training level, squad and owner are not taken.
    ServiceDeckCommanderData(const ServiceDeckCommanderData& other) : ServiceCardData(other) {
        CopyLeader(other);
    }
    ServiceDeckCommanderData& operator=(const ServiceDeckCommanderData& other);

    // The owned-card keys, then the leader's; "hero_id", when present, is the card id.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
    void CopyData(const ServiceDeckCommanderData& other);

  private:
    void CopyLeader(const ServiceDeckCommanderData& other);
};
