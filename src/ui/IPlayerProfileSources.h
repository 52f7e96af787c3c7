#pragma once
// What the profile popup asks of folders above its own: the player's guild and own event ranks,
// the deck strip, the leader portrait, the guild's details and the card archive. The composition root fills
// the slot; while it is empty the profile shows no guild, no ranks and no deck cards.
#include <functional>
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/GameObject.h"

class ServiceDeckData;
class ServiceEventData;
class ServiceGuildData;

class IPlayerProfileSources : public Neighbour<IPlayerProfileSources, "IPlayerProfileSources"> {
  public:
    virtual ~IPlayerProfileSources() = default;
    // The player's own guild; none without one.
    virtual std::shared_ptr<const ServiceGuildData> PlayerGuild() const = 0;
    // The event island's events, then the challenges not among them, less those with a battleground
    // effect; guild war and siege ranks and points are written into the copies only.
    virtual std::vector<ServiceEventData> OwnEventRankings() const = 0;
    // Puts the deck's cards into the card strip under the object, scrolled to its start.
    virtual void ShowDeck(engine::GameObject& scroller, const ServiceDeckData& deck, bool upgradeMarks) = 0;
    // Draws the leader card at the level on the portrait under the object; a tap action when given.
    virtual void ShowLeader(engine::GameObject& portrait, int cardId, int level,
                            std::function<void()> onTap) = 0;
    virtual void ShowGuildDetails(int guildId) = 0;
    // The card archive on its cards (0) or combos (1) tab.
    virtual void ShowArchive(int tab) = 0;
};
