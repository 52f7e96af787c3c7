#pragma once
// The battleground effects an event's battles apply to the player, and the cards those effects
// favour (the event's featured cards). The event and challenge records answer these through
// here; every call builds new lists from the battle, card and combo catalogues.
#include <memory>
#include <vector>

namespace Quobbly::Data {
class Card;
}
class ServiceChallengeData;
class ServiceCombatBattlegroundEffectData;
class ServiceEventData;

class EventEffectCards {
  public:
    using Effect = std::shared_ptr<const ServiceCombatBattlegroundEffectData>;
    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;

    // BattlegroundIDs, then DefenderBattlegroundIDs, then AttackerBattlegroundIDs; ids the
    // catalogue lacks are skipped.
    static std::vector<Effect> BattlegroundEffects(const ServiceChallengeData& challenge);
    // The challenge's battleground, the defender's only when the event has a defense deck, then the
    // attacker's; empty without a challenge.
    static std::vector<Effect> BGEsThatAffectThePlayer(const ServiceEventData& event);
    // The combo cards the effects name and the cards with the skills they grant, each once; the
    // effects considered go to `effects` when given.
    static std::vector<CardPtr> GetBGEAffectedCards(const ServiceEventData& event,
                                                    std::vector<Effect>* effects = nullptr);
};
