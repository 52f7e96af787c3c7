/*
 * Gives each of these server replies a C++ type of its own while adding no field and no parsing to
 * GameServiceResponse. The JSON constructor hands the whole reply to that base, so an object holds
 * what the base took from it and nothing more. The type is picked where a message is built:
 * ServerCall<T> names it, and the callback then receives a T&. A reply that has to expose data of
 * its own needs a member and a read in the constructor body, as GetGuildInfoResponse has.
 */
#pragma once
// Responses whose callers need only the reply header: each is its own type so that a message
// names its reply shape, and the managers read the data of these replies themselves.
#include "net/GameServiceResponse.h"

// Related to the reject and leave replies only through the base, so a callback written for one of
// those types does not compile against a call that answers with this one.
class AcceptGuildInviteResponse : public GameServiceResponse {
  public:
    // Declaring the JSON constructor suppresses the implicit default one, so without this line an
    // empty response could not be made. The same holds for the types below.
    AcceptGuildInviteResponse() = default;
    // Being explicit, it keeps a JSON pointer from turning into a response unasked, for instance
    // as a function argument. The pointer reaches the base untested, null included.
    explicit AcceptGuildInviteResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class AssignGuildLeaderResponse : public GameServiceResponse {
  public:
    AssignGuildLeaderResponse() = default;
    explicit AssignGuildLeaderResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class CraftMythicResponse : public GameServiceResponse {
  public:
    CraftMythicResponse() = default;
    // Base constructors are not inherited unless a using declaration asks for it, so each type
    // repeats this forwarding line; a type without it could not be built from a reply.
    explicit CraftMythicResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// Carries no guild record: the new guild cannot be read from this object, whereas
// GetGuildInfoResponse builds a ServiceGuildData from "guild_info".
class CreateGuildResponse : public GameServiceResponse {
  public:
    CreateGuildResponse() = default;
    explicit CreateGuildResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class DemoteGuildMemberResponse : public GameServiceResponse {
  public:
    DemoteGuildMemberResponse() = default;
    explicit DemoteGuildMemberResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

// Has no member for the outcome of the fight; code that needs it takes it from the reply's JSON
// and not from this type.
class FightGuildWarResponse : public GameServiceResponse {
  public:
    FightGuildWarResponse() = default;
    explicit FightGuildWarResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// No opponent is kept here in spite of the name, so holding on to this object does not hold on to
// the opponent's data.
class GetArenaOpponentResponse : public GameServiceResponse {
  public:
    GetArenaOpponentResponse() = default;
    explicit GetArenaOpponentResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// No level is stored. A plain int added here would need an initializer such as "= 0", because a
// default-initialized object leaves it indeterminate; InitResponse does this for MaxEnergy and
// MaxStamina.
class GetBoostLevelResponse : public GameServiceResponse {
  public:
    GetBoostLevelResponse() = default;
    explicit GetBoostLevelResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class GetGuildWarStatusResponse : public GameServiceResponse {
  public:
    GetGuildWarStatusResponse() = default;
    explicit GetGuildWarStatusResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

// The reply type of StoreMessages::GetStoreData, which sends "getStoreData" with no arguments. It
// holds no item list; the typed StoreItems list belongs to InitResponse, which reads it from
// "store_items".
class GetStoreDataResponse : public GameServiceResponse {
  public:
    GetStoreDataResponse() = default;
    explicit GetStoreDataResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// Exposes no version number. The minimum bundle version is parsed by InitResponse from its own
// reply and is not touched by this type.
class GetVersionResponse : public GameServiceResponse {
  public:
    GetVersionResponse() = default;
    explicit GetVersionResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class JoinGuildResponse : public GameServiceResponse {
  public:
    JoinGuildResponse() = default;
    explicit JoinGuildResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class KickGuildMemberResponse : public GameServiceResponse {
  public:
    KickGuildMemberResponse() = default;
    explicit KickGuildMemberResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class LeaveGuildResponse : public GameServiceResponse {
  public:
    LeaveGuildResponse() = default;
    explicit LeaveGuildResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// Holds no list of mailbox entries, so an object of this type cannot tell an empty mailbox from a
// full one.
class MailboxResponse : public GameServiceResponse {
  public:
    MailboxResponse() = default;
    explicit MailboxResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class MasterComboResponse : public GameServiceResponse {
  public:
    MasterComboResponse() = default;
    explicit MasterComboResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class PromoteGuildMemberResponse : public GameServiceResponse {
  public:
    PromoteGuildMemberResponse() = default;
    explicit PromoteGuildMemberResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class RejectGuildInviteResponse : public GameServiceResponse {
  public:
    RejectGuildInviteResponse() = default;
    explicit RejectGuildInviteResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class ResearchComboResponse : public GameServiceResponse {
  public:
    ResearchComboResponse() = default;
    explicit ResearchComboResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// A separate type from the single-invite reply below although both have the same content: neither
// converts to the other, so mixing up their callbacks is a compile error.
class RevokeAllGuildInvitesResponse : public GameServiceResponse {
  public:
    RevokeAllGuildInvitesResponse() = default;
    explicit RevokeAllGuildInvitesResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class RevokeGuildInviteResponse : public GameServiceResponse {
  public:
    RevokeGuildInviteResponse() = default;
    explicit RevokeGuildInviteResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class RushComboResearchResponse : public GameServiceResponse {
  public:
    RushComboResearchResponse() = default;
    explicit RushComboResearchResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class SendGuildInviteResponse : public GameServiceResponse {
  public:
    SendGuildInviteResponse() = default;
    explicit SendGuildInviteResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetGuildSettingsResponse : public GameServiceResponse {
  public:
    SetGuildSettingsResponse() = default;
    explicit SetGuildSettingsResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetTutorialPackResponse : public GameServiceResponse {
  public:
    SetTutorialPackResponse() = default;
    explicit SetTutorialPackResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetUserAgeResponse : public GameServiceResponse {
  public:
    SetUserAgeResponse() = default;
    explicit SetUserAgeResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetUserFlagResponse : public GameServiceResponse {
  public:
    SetUserFlagResponse() = default;
    explicit SetUserFlagResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetUserNameResponse : public GameServiceResponse {
  public:
    SetUserNameResponse() = default;
    explicit SetUserNameResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// Building this reply writes no preference. Values that come back from the server are stored by
// InitResponse::RestorePlayerPrefs, which also filters out the protected names.
class SetUserPlayerPrefsResponse : public GameServiceResponse {
  public:
    SetUserPlayerPrefsResponse() = default;
    explicit SetUserPlayerPrefsResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

class SkipMinigameResponse : public GameServiceResponse {
  public:
    SkipMinigameResponse() = default;
    explicit SkipMinigameResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SkipTutorialResponse : public GameServiceResponse {
  public:
    SkipTutorialResponse() = default;
    explicit SkipTutorialResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SpeedUpComboMasteryResponse : public GameServiceResponse {
  public:
    SpeedUpComboMasteryResponse() = default;
    explicit SpeedUpComboMasteryResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

// Keeps no battle state. The battle text a typed reply does keep is InitResponse::PrevBattleData,
// taken from "active_battle_data" of the start-up reply.
class StartArenaBattleResponse : public GameServiceResponse {
  public:
    StartArenaBattleResponse() = default;
    explicit StartArenaBattleResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class StartChallengeResponse : public GameServiceResponse {
  public:
    StartChallengeResponse() = default;
    explicit StartChallengeResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// Not interchangeable with the arena and challenge replies above: ServerCall is instantiated apart
// for each, so a change of a message's reply type also changes the callback signature its callers
// must supply.
class StartMissionResponse : public GameServiceResponse {
  public:
    StartMissionResponse() = default;
    explicit StartMissionResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class UnlockCommanderResponse : public GameServiceResponse {
  public:
    UnlockCommanderResponse() = default;
    explicit UnlockCommanderResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class UpdateComboMasteryResponse : public GameServiceResponse {
  public:
    UpdateComboMasteryResponse() = default;
    explicit UpdateComboMasteryResponse(const VyxCore::Data::JSONObjectPtr& json)
        : GameServiceResponse(json) {}
};

// Does not refresh a guild record held elsewhere; constructing it has no effect here beyond what
// the base constructor does.
class UpdateGuildResponse : public GameServiceResponse {
  public:
    UpdateGuildResponse() = default;
    explicit UpdateGuildResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class UpgradeCardResponse : public GameServiceResponse {
  public:
    UpgradeCardResponse() = default;
    explicit UpgradeCardResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

// This type and the next one stand after the alphabetical run that ends with UpgradeCardResponse,
// so look here too before adding a name that seems to be absent.
class AdRushResearchResponse : public GameServiceResponse {
  public:
    AdRushResearchResponse() = default;
    explicit AdRushResearchResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};

class SetGuildMessageResponse : public GameServiceResponse {
  public:
    SetGuildMessageResponse() = default;
    explicit SetGuildMessageResponse(const VyxCore::Data::JSONObjectPtr& json) : GameServiceResponse(json) {}
};
