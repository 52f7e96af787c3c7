#pragma once
// Guild membership and management. Starts at once; what it holds so far is the icon catalogue of
// the latest reply that carried "guild_icons".
#include <memory>
#include <optional>
#include <vector>

#include "engine/Handle.h"

#include "core/GameManager.h"
#include "records/IGuildIconCatalog.h"
#include "records/ServiceGuildData.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class ServiceGuildIconData;

class JoinGuildPopup;

class GuildManager : public GameManager, public IGuildIconCatalog, public IHomeGuild, public IHomeGuilds {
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

    // IHomeGuilds.
    int MemberCount() const override;
    void ShowGuildPopup() override;
    void ShowJoinGuildPopup() override;
    void ShowGuildEventsPopup() override;
    Popup* JoinGuildPopup() const override;
    void SelectJoinGuildTab(int tab) override;
    bool OwnChatEnabled() const override;
    bool ChatConnected() const override;
    void ConnectChat() override;
    bool HasSiegeEvent() const override;
    std::optional<int> SiegeMinimumMemberReq() const override;
    void GoToGuildWar() override;

  private:
    void Unregister();
    void OpenJoinGuildPopup();

    // Created on demand, kept when hidden.
    engine::Handle<::JoinGuildPopup> _joinGuildPopup;

    std::vector<std::shared_ptr<const ServiceGuildIconData>> _guildIcons;
};
