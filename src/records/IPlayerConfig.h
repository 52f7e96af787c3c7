#pragma once
// What the card records ask of the player manager's configuration. The player manager implements
// it and registers itself when it starts; without one, the configuration counts as absent.
#include "core/InterfaceSlots.h"

class IPlayerConfig : public Neighbour<IPlayerConfig, "IPlayerConfig"> {
  public:
    virtual ~IPlayerConfig() = default;

    // The configuration's "combat_health_mod", 1 while no configuration is held.
    virtual float CombatHealthMod() const = 0;
    // True when a configuration is held, it lists "final_form_sets" and the list holds the set.
    virtual bool IsFinalFormSet(int cardSet) const = 0;
};

namespace PlayerConfig {
float CombatHealthMod();
bool IsFinalFormSet(int cardSet);
}  // namespace PlayerConfig
