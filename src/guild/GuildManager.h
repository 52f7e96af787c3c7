#pragma once
// Guild membership and management. Starts at once; what it holds so far is the icon catalogue of
// the latest reply that carried "guild_icons".
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "records/IGuildIconCatalog.h"

class ServiceGuildIconData;

class GuildManager : public GameManager, public IGuildIconCatalog {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IGuildIconCatalog.
    std::vector<std::shared_ptr<const ServiceGuildIconData>> GuildIcons() const override {
        return _guildIcons;
    }

  private:
    void Unregister();

    std::vector<std::shared_ptr<const ServiceGuildIconData>> _guildIcons;
};
