#pragma once
// Guild membership and management: the player's guild and member record, invites, perks, badges,
// founding price and the SDK's character token, all read from replies; every guild request.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "responses/ServerCall.h"

#include "core/GameManager.h"
#include "core/Messenger.h"
#include "records/IGuildIconCatalog.h"
#include "records/ServiceGuildData.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

class ServiceGuildIconData;
class ServiceGuildInviteData;
class ServiceGuildBonusData;
class JoinGuildPopup;
class GuildPopup;
class CreateGuildResponse;
class UpdateGuildResponse;
class JoinGuildResponse;
class LeaveGuildResponse;
class SetGuildSettingsResponse;
class AssignGuildLeaderResponse;
class PromoteGuildMemberResponse;
class DemoteGuildMemberResponse;
class KickGuildMemberResponse;
class SendGuildInviteResponse;
class RevokeGuildInviteResponse;
class RevokeAllGuildInvitesResponse;
class AcceptGuildInviteResponse;
class RejectGuildInviteResponse;
class GetGuildFeedResponse;
class GetGuildsResponse;
class GetGuildInfoResponse;
class GetNewCharacterTokenResponse;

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

    static constexpr const char* GUILDS = "guilds";
    // The attribution event of joining a guild.
    static constexpr const char* kJoinGuildToken = "adjust.q7guild";

    // The player's guild from the latest reply that carried "faction"; none without a guild.
    std::shared_ptr<const ServiceGuildData> Guild;
    // The player's own entry in the guild's member list; none when guildless or not listed.
    std::optional<ServiceGuildMemberData> PlayerMemberData;
    std::vector<std::shared_ptr<const ServiceGuildInviteData>> Invites;
    std::vector<std::shared_ptr<const ServiceGuildBonusData>> GuildBonus;
    // The first non-zero values seen; 0 until then.
    int CreateGuildLevelReq = 0;
    int CreateGuildCost = 0;
    // The token last handed to the SDK; empty when none. Never logged.
    const std::string& CharacterToken() const { return _characterToken; }

    std::optional<ServiceGuildMemberData> GetMember(int userId) const;
    // Never none: an unknown id gives a badge with id 0 named "guildNone".
    std::shared_ptr<const ServiceGuildIconData> GetIcon(int iconId) const;
    static bool IsLeader(const std::optional<ServiceGuildMemberData>& member) {
        return member && member->Role == ServiceGuildMemberData::ROLE_LEADER;
    }
    static bool IsOfficer(const std::optional<ServiceGuildMemberData>& member) {
        return member && member->Role == ServiceGuildMemberData::ROLE_OFFICER;
    }
    bool PlayerIsLeader() const { return IsLeader(PlayerMemberData); }
    bool PlayerIsOfficer() const { return IsOfficer(PlayerMemberData); }

    // Requests (GuildManagerRequests.cpp). The routine forms return the routine for the caller to
    // run; the others start at once. Every manager reads the reply before the callback runs.
    template <class R>
    using Callback = typename ServerCall<R>::Callback;
    engine::Routine CreateGuild(const std::string& name, Callback<CreateGuildResponse> callback = {});
    void UpdateGuild(Callback<UpdateGuildResponse> callback = {});
    void JoinGuild(int guildId, Callback<JoinGuildResponse> callback = {});
    // The chat is disconnected and its read marker reset as soon as the request goes out.
    void LeaveGuild(Callback<LeaveGuildResponse> callback = {});
    engine::Routine SetGuildSettings(const std::string& name, int recruitmentStatus, int minRating,
                                     const std::string& message, int iconId,
                                     Callback<SetGuildSettingsResponse> callback = {}, int minSfcRank = 0);
    void AssignGuildLeader(int userId, Callback<AssignGuildLeaderResponse> callback = {});
    void PromoteMember(int userId, Callback<PromoteGuildMemberResponse> callback = {});
    void DemoteMember(int userId, Callback<DemoteGuildMemberResponse> callback = {});
    void KickMember(int userId, bool ban, Callback<KickGuildMemberResponse> callback = {});
    void SendInvite(int userId, Callback<SendGuildInviteResponse> callback = {});
    void RevokeInvite(int userId, Callback<RevokeGuildInviteResponse> callback = {});
    void RevokeAllInvites(Callback<RevokeAllGuildInvitesResponse> callback = {});
    void AcceptInvite(int guildId, Callback<AcceptGuildInviteResponse> callback = {});
    void RejectInvite(int guildId, Callback<RejectGuildInviteResponse> callback = {});
    engine::Routine GetGuildFeed(Callback<GetGuildFeedResponse> callback = {});
    void GetRecruitingGuilds(Callback<GetGuildsResponse> callback = {});
    void SearchGuilds(const std::string& text, Callback<GetGuildsResponse> callback = {});
    void GetTopGuilds(Callback<GetGuildsResponse> callback = {});
    void GetGuildInfo(int guildId, Callback<GetGuildInfoResponse> callback = {});
    void GetNewCharacterToken(Callback<GetNewCharacterTokenResponse> callback = {});
    // IHomeGuild.
    bool PlayerHasGuild() const override { return Guild != nullptr; }
    std::string BadgeSpriteName() const override;
    // The guild button's countdowns (GuildManagerHome.cpp).
    bool HasGuildWar() const override;
    bool RumbleShows() const override;
    Countdown RumbleCountdown() const override;
    Countdown SiegeCountdown() const override;
    bool GuildWarStatusDue() const override;
    void RequestGuildWarStatus(std::function<void()> done) override;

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
    void ReadCharacterToken(VyxCore::Data::JSONObject& response);
    // Starts the routine on this manager; false, with a log line, without a server.
    bool Start(const char* operation, engine::Routine routine);
    engine::Routine Waitable(const char* operation, engine::Routine routine);

    std::string _characterToken;
    ListenerId _tokenRequestListener;

    // Created on demand, kept when hidden.
    engine::Handle<::JoinGuildPopup> _joinGuildPopup;
    engine::Handle<::GuildPopup> _guildPopup;

    std::vector<std::shared_ptr<const ServiceGuildIconData>> _guildIcons;
};
