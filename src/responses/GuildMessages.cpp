#include "responses/GuildMessages.h"

using server_args::Bracket;
using server_args::Flag;

namespace {

template <class T>
ServerCall<T> WithInt(const char* message, const char* name, int value) {
    ServerCall<T> call{message, {}};
    call.args.Set(name, value);
    return call;
}

}  // namespace

ServerCall<CreateGuildResponse> GuildMessages::CreateGuild(const std::string& Name) {
    ServerCall<CreateGuildResponse> call{"createGuild", {}};
    call.args.Set("guild_name", Name);
    return call;
}

ServerCall<UpdateGuildResponse> GuildMessages::UpdateGuild() {
    return {"updateGuild", {}};
}

ServerCall<GetGuildInfoResponse> GuildMessages::GetGuildInfo(int GuildID) {
    return WithInt<GetGuildInfoResponse>("getGuildInfo", "faction_id", GuildID);
}

ServerCall<JoinGuildResponse> GuildMessages::JoinGuild(int GuildID) {
    return WithInt<JoinGuildResponse>("joinGuild", "faction_id", GuildID);
}

ServerCall<LeaveGuildResponse> GuildMessages::LeaveGuild() {
    return {"leaveGuild", {}};
}

ServerCall<SetGuildSettingsResponse> GuildMessages::SetGuildSettings(const std::string& Name,
                                                                     int RecruitmentStatus, int MinRating,
                                                                     const std::string& Message, int IconID,
                                                                     int MinSfcRating) {
    ServerCall<SetGuildSettingsResponse> call{"setGuildSettings", {}};
    call.args.Set("name", Name);
    call.args.Set("recruitment_status", RecruitmentStatus);
    call.args.Set("min_rating", MinRating);
    call.args.Set("min_sfc_rating", MinSfcRating);
    call.args.Set("text", Message);
    call.args.Set("icon_id", IconID);
    return call;
}

ServerCall<AssignGuildLeaderResponse> GuildMessages::AssignGuildLeader(int UserID) {
    return WithInt<AssignGuildLeaderResponse>("assignGuildLeader", "target_user_id", UserID);
}

ServerCall<PromoteGuildMemberResponse> GuildMessages::PromoteGuildMember(int UserID) {
    return WithInt<PromoteGuildMemberResponse>("promoteMember", "target_user_id", UserID);
}

ServerCall<DemoteGuildMemberResponse> GuildMessages::DemoteGuildMember(int UserID) {
    return WithInt<DemoteGuildMemberResponse>("demoteMember", "target_user_id", UserID);
}

ServerCall<KickGuildMemberResponse> GuildMessages::KickGuildMember(int UserID, bool ban) {
    ServerCall<KickGuildMemberResponse> call =
        WithInt<KickGuildMemberResponse>("kickGuildMember", "target_user_id", UserID);
    call.args.Set("ban", Flag(ban));
    return call;
}

ServerCall<SendGuildInviteResponse> GuildMessages::SendGuildInvite(int UserID) {
    return WithInt<SendGuildInviteResponse>("sendGuildInvite", "target_user_id", UserID);
}

ServerCall<RevokeGuildInviteResponse> GuildMessages::RevokeGuildInvite(int UserID) {
    return WithInt<RevokeGuildInviteResponse>("revokeGuildInvite", "target_user_id", UserID);
}

ServerCall<RevokeAllGuildInvitesResponse> GuildMessages::RevokeAllGuildInvites() {
    return {"revokeAllGuildInvites", {}};
}

ServerCall<AcceptGuildInviteResponse> GuildMessages::AcceptGuildInvite(int GuildID) {
    return WithInt<AcceptGuildInviteResponse>("acceptGuildInvite", "faction_id", GuildID);
}

ServerCall<RejectGuildInviteResponse> GuildMessages::RejectGuildInvite(int GuildID) {
    return WithInt<RejectGuildInviteResponse>("rejectGuildInvite", "faction_id", GuildID);
}

ServerCall<GetGuildFeedResponse> GuildMessages::GetGuildFeed() {
    return {"getGuildFeed", {}};
}

ServerCall<GetGuildsResponse> GuildMessages::GetRecruitingGuilds() {
    return {"getRecruitingGuilds", {}};
}

ServerCall<GetGuildsResponse> GuildMessages::SearchGuilds(const std::string& search) {
    ServerCall<GetGuildsResponse> call{"searchGuildName", {}};
    call.args.Set("name", search);
    return call;
}

ServerCall<GetGuildsResponse> GuildMessages::GetTopGuilds() {
    return {"getTopGuilds", {}};
}

ServerCall<GetNewCharacterTokenResponse> GuildMessages::GetNewCharacterToken() {
    return {"getNewCharacterToken", {}};
}

ServerCall<GetGuildWarStatusResponse> GuildMessages::GetGuildWarStatus() {
    return {"getGuildWarStatus", {}};
}

ServerCall<FightGuildWarResponse> GuildMessages::FightGuildWar() {
    return {"fightGuildWar", {}};
}

ServerCall<GameServiceResponse> GuildMessages::JoinGuildSiege() {
    return {"joinGuildSiege", {}};
}

ServerCall<GameServiceResponse> GuildMessages::GetGuildSiegeStatus() {
    return {"getGuildSiegeStatus", {}};
}

ServerCall<GameServiceResponse> GuildMessages::SelectUserGuildSiegeLocation(int slotID) {
    return WithInt<GameServiceResponse>("selectUserGuildSiegeLocation", "slot_id", slotID);
}

ServerCall<GameServiceResponse> GuildMessages::SelectGuildSiegeLocation(const std::vector<int>& slotIDs,
                                                                        const std::vector<int>& locationIDs) {
    ServerCall<GameServiceResponse> call{"selectGuildSiegeLocation", {}};
    call.args.Set("slot_id", Bracket(slotIDs));
    call.args.Set("location_id", Bracket(locationIDs));
    return call;
}

ServerCall<GameServiceResponse> GuildMessages::SetGuildSiegeDefenseDeck(int deckID) {
    return WithInt<GameServiceResponse>("setGuildSiegeDefenseDeck", "deck_id", deckID);
}

ServerCall<GameServiceResponse> GuildMessages::FightGuildSiege(int slotID) {
    return WithInt<GameServiceResponse>("fightGuildSiege", "slot_id", slotID);
}

ServerCall<GameServiceResponse> GuildMessages::GetGuildSiegeHistory() {
    return {"getGuildSiegeHistory", {}};
}
