#pragma once
// The profile popup's views and data from the folders above it: the guild and event managers for
// the player's guild and event ranks, the card strip for a deck, the leader card for the portrait.
#include "ui/PlayerProfilePopupSources.h"

class PlayerProfilePopupSources : public IPlayerProfileSources {
  public:
    std::shared_ptr<const ServiceGuildData> PlayerGuild() const override;
    std::vector<ServiceEventData> OwnEventRankings() const override;
    void ShowDeck(engine::GameObject& scroller, const ServiceDeckData& deck, bool upgradeMarks) override;
    void ShowLeader(engine::GameObject& portrait, int cardId, int level, std::function<void()> onTap) override;
    // The guild's details where a guild details popup is registered.
    void ShowGuildDetails(int guildId) override;

    static constexpr const char* kGuildDetailsPopup = "Prefabs/Popups/GuildDetailsPopup";
};
