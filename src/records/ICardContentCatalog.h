#pragma once
// What the event and store-content records ask of the card manager beyond the card lookup of
// ICardCatalog: cards by skill, rarity names and trait names. The card manager implements it and
// registers itself when it starts; records never include the state folder.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"

namespace Quobbly::Data {
class Card;
}
struct ServiceSkillData;

class ICardContentCatalog : public Neighbour<ICardContentCatalog, "ICardContentCatalog"> {
  public:
    virtual ~ICardContentCatalog() = default;

    // The catalogue's cards that have the skill, in the catalogue's order.
    virtual std::vector<std::shared_ptr<const Quobbly::Data::Card>> GetCardsBySkill(
        const ServiceSkillData& skill) const = 0;
    // The card manager's display name of a rarity ("Common" ... "Mythic", not localised).
    virtual std::string GetRarityName(int rarity) const = 0;
    // The localised name of the trait definition of that id; none when there is no such trait.
    virtual std::optional<std::string> GetTraitName(const std::string& traitID) const = 0;

    // The registered catalogue, or none before the card manager has started.
    // The card manager registers itself on start and clears the registration on shutdown.
};
