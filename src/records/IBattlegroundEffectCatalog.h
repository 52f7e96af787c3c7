#pragma once
// What the event records ask of the battle manager: its battleground-effect catalogue. The battle
// manager implements it and registers itself when it starts; records never include the state
// folder.
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"

class ServiceCombatBattlegroundEffectData;

class IBattlegroundEffectCatalog
    : public Neighbour<IBattlegroundEffectCatalog, "IBattlegroundEffectCatalog"> {
  public:
    virtual ~IBattlegroundEffectCatalog() = default;

    // The catalogue's effect of that id; none when it has none.
    virtual std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(
        int effectID) const = 0;
    // The effects of the current battle (none outside a battle), as its record lists them.
    virtual std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> BattleEffectsInForce()
        const = 0;

    // The registered catalogue, or none before the battle manager has started.
    // The battle manager registers itself on start and clears the registration on shutdown.
};
