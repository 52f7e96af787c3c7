#pragma once
// Argument tables of the messages about guild membership, management, feed and search, guild
// wars and guild sieges. A guild's id travels as "faction_id".
#include <string>
#include <vector>

#include "responses/ServerCall.h"

class GameServiceResponse;
class CreateGuildResponse;
class UpdateGuildResponse;
class GetGuildInfoResponse;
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
class GetNewCharacterTokenResponse;
class GetGuildWarStatusResponse;
class FightGuildWarResponse;

class GuildMessages {
  public:
    static ServerCall<CreateGuildResponse> CreateGuild(const std::string& Name);
    static ServerCall<UpdateGuildResponse> UpdateGuild();
    static ServerCall<GetGuildInfoResponse> GetGuildInfo(int GuildID);
    static ServerCall<JoinGuildResponse> JoinGuild(int GuildID);
    static ServerCall<LeaveGuildResponse> LeaveGuild();
    static ServerCall<SetGuildSettingsResponse> SetGuildSettings(const std::string& Name,
                                                                 int RecruitmentStatus, int MinRating,
                                                                 const std::string& Message, int IconID,
                                                                 int MinSfcRating = 0);
    static ServerCall<AssignGuildLeaderResponse> AssignGuildLeader(int UserID);
    static ServerCall<PromoteGuildMemberResponse> PromoteGuildMember(int UserID);
    static ServerCall<DemoteGuildMemberResponse> DemoteGuildMember(int UserID);
    static ServerCall<KickGuildMemberResponse> KickGuildMember(int UserID, bool ban);
    static ServerCall<SendGuildInviteResponse> SendGuildInvite(int UserID);
    static ServerCall<RevokeGuildInviteResponse> RevokeGuildInvite(int UserID);
    static ServerCall<RevokeAllGuildInvitesResponse> RevokeAllGuildInvites();
    static ServerCall<AcceptGuildInviteResponse> AcceptGuildInvite(int GuildID);
    static ServerCall<RejectGuildInviteResponse> RejectGuildInvite(int GuildID);
    static ServerCall<GetGuildFeedResponse> GetGuildFeed();
    static ServerCall<GetGuildsResponse> GetRecruitingGuilds();
    static ServerCall<GetGuildsResponse> SearchGuilds(const std::string& search);
    static ServerCall<GetGuildsResponse> GetTopGuilds();
    static ServerCall<GetNewCharacterTokenResponse> GetNewCharacterToken();

    // Guild wars.
    static ServerCall<GetGuildWarStatusResponse> GetGuildWarStatus();
    static ServerCall<FightGuildWarResponse> FightGuildWar();

    // Guild sieges: every reply is the plain response.
    static ServerCall<GameServiceResponse> JoinGuildSiege();
    static ServerCall<GameServiceResponse> GetGuildSiegeStatus();
    static ServerCall<GameServiceResponse> SelectUserGuildSiegeLocation(int slotID);
    static ServerCall<GameServiceResponse> SelectGuildSiegeLocation(const std::vector<int>& slotIDs,
                                                                    const std::vector<int>& locationIDs);
    static ServerCall<GameServiceResponse> SetGuildSiegeDefenseDeck(int deckID);
    static ServerCall<GameServiceResponse> FightGuildSiege(int slotID);
    static ServerCall<GameServiceResponse> GetGuildSiegeHistory();
};
