#pragma once
// Guild membership and management. Starts at once; what it holds so far is the icon catalogue of
// the latest reply that carried "guild_icons".
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "records/IGuildIconCatalog.h"
#include "records/ServiceGuildData.h"
#include "ui/home/HomeNeighbours.h"

class ServiceGuildIconData;

class GuildManager : public GameManager, public IGuildIconCatalog, public IHomeGuild {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IGuildIconCatalog.
    std::vector<std::shared_ptr<const ServiceGuildIconData>> GuildIcons() const override {
        return _guildIcons;
    }

    // The player's guild from the latest reply that carried "faction"; none without a guild.
    std::shared_ptr<const ServiceGuildData> Guild;
    // IHomeGuild.
    bool PlayerHasGuild() const override { return Guild != nullptr; }

  private:
    void Unregister();

    std::vector<std::shared_ptr<const ServiceGuildIconData>> _guildIcons;
};
