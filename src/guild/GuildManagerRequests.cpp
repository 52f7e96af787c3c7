// Every guild request: built by the service's message table, started on this manager. The reply
// reaches every manager's OnAPIResponse before the caller's callback.
#include "core/Managers.h"
#include "core/SLog.h"
#include "guild/ChatManager.h"
#include "guild/GuildManager.h"
#include "responses/DrovakMobileService.h"
#include "responses/GuildResponses.h"
#include "state/PlayerNeighbours.h"

using Service = DrovakMobileService;

// Gives the routine to this manager to run and returns true. Without a Server it logs the
// operation's name and returns false; the caller's callback is then never called, so code that
// depends on the request must test the result, as JoinGuild does.
bool GuildManager::Start(const char* operation, engine::Routine routine) {
    if (!Server) {
        SLog::Manager::Error(std::string("GuildManager | ") + operation + " | no server to tell");
        return false;
    }
    StartCoroutine(std::move(routine));
    return true;
}

// The counterpart of Start for requests whose caller runs the routine itself. The methods below
// call it once they have found Server null, to log the failure and hand back an empty routine that
// the caller can test with IsValid.
engine::Routine GuildManager::Waitable(const char* operation, engine::Routine routine) {
    if (Server) return routine;
    SLog::Manager::Error(std::string("GuildManager | ") + operation + " | no server to tell");
    // An ended routine: the caller's wait ends at once.
    return {};
}

// The routine is returned, not started: the caller has to run it, and can wait on it.
engine::Routine GuildManager::CreateGuild(const std::string& name, Callback<CreateGuildResponse> callback) {
    if (!Server) return Waitable("CreateGuild", {});
    return Service::CreateGuild(*Server, name, std::move(callback));
}

void GuildManager::UpdateGuild(Callback<UpdateGuildResponse> callback) {
    // Server is tested here as well as in Start because the builder dereferences it. The empty
    // routine in the else branch is there so that Start logs the operation.
    if (Server) Start("UpdateGuild", Service::UpdateGuild(*Server, std::move(callback)));
    else Start("UpdateGuild", {});
}

void GuildManager::JoinGuild(int guildId, Callback<JoinGuildResponse> callback) {
    // The conditional keeps a null Server from being dereferenced; Start then returns false and
    // neither the event nor the chat connection below happens.
    if (!Start("JoinGuild", Server ? Service::JoinGuild(*Server, guildId, std::move(callback)) : engine::Routine{}))
        return;
    // This and the chat connection follow the start of the request, not its reply.
    if (IAttributionEvents* events = IAttributionEvents::Current()) events->SendAdjustEvent(kJoinGuildToken);
    if (ChatManager* chat = Managers::Chat(); chat && chat->OwnChatEnabled()) chat->Connect();
}

void GuildManager::LeaveGuild(Callback<LeaveGuildResponse> callback) {
    if (Server) {
        // Only a successful leave ends the membership; the caller sees the reply either way.
        Callback<LeaveGuildResponse> wrapped = [this, callback = std::move(callback)](LeaveGuildResponse& reply) {
            // The guild and the player's member data are cleared before the caller's callback
            // runs, so that callback already finds the player without a guild. GuildPopup counts
            // on this order when it goes on to ShowJoinGuildPopup.
            if (reply.Response && reply.Response->Result) {
                Guild = nullptr;
                PlayerMemberData.reset();
            }
            if (callback) callback(reply);
        };
        Start("LeaveGuild", Service::LeaveGuild(*Server, std::move(wrapped)));
    } else {
        Start("LeaveGuild", {});
    }
    // Chat is disconnected and its last message id reset on both branches, without waiting for the
    // reply.
    if (ChatManager* chat = Managers::Chat()) {
        chat->Disconnect();
        chat->ResetLastStoredMessageId();
    }
}

engine::Routine GuildManager::SetGuildSettings(const std::string& name, int recruitmentStatus, int minRating,
                                               const std::string& message, int iconId,
                                               Callback<SetGuildSettingsResponse> callback, int minSfcRank) {
    // SaveSettings in the guild popup tests the returned routine and waits on it, to keep touch
    // off until the request has ended.
    if (!Server) return Waitable("SetGuildSettings", {});
    return Service::SetGuildSettings(*Server, name, recruitmentStatus, minRating, message, iconId,
                                     std::move(callback), minSfcRank);
}

// The member and invite actions: one id, one message each.
#define QUOBBLY_GUILD_ONE_ID(Operation, Builder, Response)                                    \
    void GuildManager::Operation(int id, Callback<Response> callback) {                      \
        if (Server) Start(#Operation, Service::Builder(*Server, id, std::move(callback)));   \
        else Start(#Operation, {});                                                           \
    }
// In each line the first name is the method and the text logged, the second the service's builder,
// the third the reply type. PromoteMember(7, cb), for example, starts Service::PromoteGuildMember
// with id 7 and gives cb a PromoteGuildMemberResponse.
QUOBBLY_GUILD_ONE_ID(AssignGuildLeader, AssignGuildLeader, AssignGuildLeaderResponse)
QUOBBLY_GUILD_ONE_ID(PromoteMember, PromoteGuildMember, PromoteGuildMemberResponse)
QUOBBLY_GUILD_ONE_ID(DemoteMember, DemoteGuildMember, DemoteGuildMemberResponse)
QUOBBLY_GUILD_ONE_ID(SendInvite, SendGuildInvite, SendGuildInviteResponse)
QUOBBLY_GUILD_ONE_ID(RevokeInvite, RevokeGuildInvite, RevokeGuildInviteResponse)
QUOBBLY_GUILD_ONE_ID(AcceptInvite, AcceptGuildInvite, AcceptGuildInviteResponse)
QUOBBLY_GUILD_ONE_ID(RejectInvite, RejectGuildInvite, RejectGuildInviteResponse)
QUOBBLY_GUILD_ONE_ID(GetGuildInfo, GetGuildInfo, GetGuildInfoResponse)
#undef QUOBBLY_GUILD_ONE_ID

void GuildManager::KickMember(int userId, bool ban, Callback<KickGuildMemberResponse> callback) {
    // Written out because of the ban flag, which the one-id macro has no place for. Kick and ban
    // are the same message and differ by that flag alone.
    if (Server) Start("KickMember", Service::KickGuildMember(*Server, userId, ban, std::move(callback)));
    else Start("KickMember", {});
}

void GuildManager::RevokeAllInvites(Callback<RevokeAllGuildInvitesResponse> callback) {
    if (Server) Start("RevokeAllInvites", Service::RevokeAllGuildInvites(*Server, std::move(callback)));
    else Start("RevokeAllInvites", {});
}

// Returned rather than started so that GuildPopup::FillFeed can wait for the reply before it fills
// its rows.
engine::Routine GuildManager::GetGuildFeed(Callback<GetGuildFeedResponse> callback) {
    if (!Server) return Waitable("GetGuildFeed", {});
    return Service::GetGuildFeed(*Server, std::move(callback));
}

// This, SearchGuilds and GetTopGuilds share one reply type, so a single callback can serve all
// three lists.
void GuildManager::GetRecruitingGuilds(Callback<GetGuildsResponse> callback) {
    if (Server) Start("GetRecruitingGuilds", Service::GetRecruitingGuilds(*Server, std::move(callback)));
    else Start("GetRecruitingGuilds", {});
}

void GuildManager::SearchGuilds(const std::string& text, Callback<GetGuildsResponse> callback) {
    // The text goes out as given; it is neither trimmed nor checked for being empty here.
    if (Server) Start("SearchGuilds", Service::SearchGuilds(*Server, text, std::move(callback)));
    else Start("SearchGuilds", {});
}

void GuildManager::GetTopGuilds(Callback<GetGuildsResponse> callback) {
    if (Server) Start("GetTopGuilds", Service::GetTopGuilds(*Server, std::move(callback)));
    else Start("GetTopGuilds", {});
}

void GuildManager::GetNewCharacterToken(Callback<GetNewCharacterTokenResponse> callback) {
    if (Server) Start("GetNewCharacterToken", Service::GetNewCharacterToken(*Server, std::move(callback)));
    else Start("GetNewCharacterToken", {});
}
