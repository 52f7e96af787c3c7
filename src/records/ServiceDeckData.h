#pragma once
// One deck of the player (or of another player in a profile), with the repair and damage values
// of sieges and hero squads; and one kind of defence deck named by the configuration.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/InventoryCard.h"
#include "records/ServiceDeckCommanderData.h"

class ServiceDeckData : public VyxCore::Data::ServiceData {
  public:
    int DeckID = 0;
    // The server builds the deck; only "autodeck" 1 counts.
    bool AutoDeck = false;
    std::string Name;
    std::int64_t RepairStartTime = 0;
    std::int64_t RepairEndTime = 0;
    float PowerLevel = 1;
    int SquadDamage = 0;
    int MaxDamage = 0;
    int RepairSpeed = 0;
    int RetreatDamage = 0;
    std::vector<InventoryCard> cards;
    std::shared_ptr<ServiceDeckCommanderData> commander;

    ServiceDeckData() = default;
    explicit ServiceDeckData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // "[ServiceDeckData: DeckID={0}, Name={1}, RepairTime={2}]".
    std::string ToString() const;
};

class ServiceDeckTypeData : public VyxCore::Data::ServiceData {
  public:
    static inline const int SIEGE_DEFENSE_DECK_TYPE = 1;
    static inline const int RUMBLE_DEFENSE_DECK_TYPE = 2;

    int DeckTypeID = 0;
    std::string Name;

    ServiceDeckTypeData() = default;
    explicit ServiceDeckTypeData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
