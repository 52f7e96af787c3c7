#pragma once
// The profile popup's views and data from the folders above it: the guild and event managers for
// the player's guild and event ranks, the card strip for a deck, the leader card for the portrait.
#include <functional>

#include "ui/IPlayerProfileSources.h"

class PlayerProfilePopupSources : public IPlayerProfileSources {
  public:
    std::shared_ptr<const ServiceGuildData> PlayerGuild() const override;
    std::vector<ServiceEventData> OwnEventRankings() const override;
    void ShowDeck(engine::GameObject& scroller, const ServiceDeckData& deck, bool upgradeMarks) override;
    void ShowLeader(engine::GameObject& portrait, int cardId, int level,
                    std::function<void()> onTap) override;
    // The guild details popup, queued or newly loaded, on that guild.
    void ShowGuildDetails(int guildId) override;
    // Through the archive opener; nothing while none is set.
    void ShowArchive(int tab) override;

    // Opens the card archive on a tab; set by the composition root where the archive popup is built.
    using ArchiveOpener = std::function<void(int tab)>;
    static void SetArchiveOpener(ArchiveOpener opener);
};
