#pragma once
// What the card records ask of the card catalogue. The card manager implements it and registers
// itself when it starts; records never include the state folder (it links this one).
#include <memory>
#include <string>

#include "core/InterfaceSlots.h"

namespace Quobbly::Data {
class Card;
}

class ICardCatalog : public Neighbour<ICardCatalog, "ICardCatalog"> {
  public:
    virtual ~ICardCatalog() = default;

    // The definition of a card id. An unknown id, or a catalogue that has not arrived, gives none
    // after one logged error; callers fall back rather than stop.
    virtual std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int cardID) const = 0;
    // The localised name of a card id; empty for an unknown id (logged as above).
    virtual std::string getCardName(int cardID) const = 0;
    // The Order of the skill's definition, -1 when the skill is unknown.
    virtual int getSkillOrder(const std::string& skillID) const = 0;
    virtual int GetDisplayLevel(int rarity, int level) const = 0;
    virtual int GetDisplayMaxLevel(int rarity, int level, int maxLevel) const = 0;
    virtual int GetFusionLevel(int rarity, int level) const = 0;
    virtual int GetMaxFusionLevel(int rarity, int maxLevel) const = 0;

    // The registered catalogue, or none before the card manager has started.
    // The catalogue registers itself on start and clears the registration (nullptr) on shutdown.
};

// The lookups above through the registered catalogue, with the logged fallback when none is
// registered yet.
namespace CardCatalog {
std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int cardID);
std::string getCardName(int cardID);
int getSkillOrder(const std::string& skillID);
int GetDisplayLevel(int rarity, int level);
int GetDisplayMaxLevel(int rarity, int level, int maxLevel);
int GetFusionLevel(int rarity, int level);
int GetMaxFusionLevel(int rarity, int maxLevel);
}  // namespace CardCatalog
