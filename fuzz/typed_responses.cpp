// A reply read into every typed response of the reply catalogue (each reads the header and its
// own records from the same lazily parsed tree).
#include <cstddef>
#include <cstdint>
#include <string>

#include "StartedClient.h"
#include "net/GameServiceResponse.h"
#include "net/JSONObject.h"
#include "responses/AccountResponses.h"
#include "responses/BattleResponses.h"
#include "responses/CardResponses.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/InitResponse.h"
#include "responses/StoreResponses.h"

// Every response type that is read from a reply.
#define QUOBBLY_FUZZ_RESPONSES(X)             \
    X(APIResponse)                            \
    X(AcceptGuildInviteResponse)              \
    X(AdRushResearchResponse)                 \
    X(AssignGuildLeaderResponse)              \
    X(AutoBattleResponse)                     \
    X(AutoDeckResponse)                       \
    X(BuyBackResponse)                        \
    X(BuyLoginBonusResponse)                  \
    X(BuyMegaQuestTierResponse)               \
    X(ChallengeHeroSquadBonusesResponse)      \
    X(ClaimEventRewardsResponse)              \
    X(ClaimMegaQuestMilestoneRewardsResponse) \
    X(ClaimSFCSeasonRewardResponse)           \
    X(CompleteAchievementResponse)            \
    X(CompleteResearchResponse)               \
    X(CraftMythicResponse)                    \
    X(CreateGuildResponse)                    \
    X(DemoteGuildMemberResponse)              \
    X(DiscoveredCardsResponse)                \
    X(FightGuildWarResponse)                  \
    X(FuseCardResponse)                       \
    X(GameServiceResponse)                    \
    X(GetArenaOpponentResponse)               \
    X(GetBoostLevelResponse)                  \
    X(GetDevPasswordResponse)                 \
    X(GetGuildFeedResponse)                   \
    X(GetGuildInfoResponse)                   \
    X(GetGuildWarStatusResponse)              \
    X(GetGuildsResponse)                      \
    X(GetNewCharacterTokenResponse)           \
    X(GetRankingsResponse)                    \
    X(GetStoreDataResponse)                   \
    X(GetUserAccountResponse)                 \
    X(GetUserProfileResponse)                 \
    X(GetVersionResponse)                     \
    X(HeroSquadResponse)                      \
    X(InitResponse)                           \
    X(InitSteamPurchaseResponse)              \
    X(JoinGuildResponse)                      \
    X(KickGuildMemberResponse)                \
    X(LeaveGuildResponse)                     \
    X(MailboxResponse)                        \
    X(MailboxRewardsResponse)                 \
    X(MasterComboResponse)                    \
    X(PlayCardResponse)                       \
    X(PromoteGuildMemberResponse)             \
    X(PurchasableItemResponse)                \
    X(RecordAdBoostResponse)                  \
    X(RefreshArenaOpponentResponse)           \
    X(RejectGuildInviteResponse)              \
    X(ResearchComboResponse)                  \
    X(RevokeAllGuildInvitesResponse)          \
    X(RevokeGuildInviteResponse)              \
    X(RewardChoiceResponse)                   \
    X(RewardOptionsResponse)                  \
    X(RushComboResearchResponse)              \
    X(SalvageCardResponse)                    \
    X(SendGuildInviteResponse)                \
    X(SetAutoBattleSettingResponse)           \
    X(SetDeckResponse)                        \
    X(SetGuildMessageResponse)                \
    X(SetGuildSettingsResponse)               \
    X(SetTutorialPackResponse)                \
    X(SetUserAgeResponse)                     \
    X(SetUserFlagResponse)                    \
    X(SetUserNameResponse)                    \
    X(SetUserPlayerPrefsResponse)             \
    X(SkipMinigameResponse)                   \
    X(SkipTutorialResponse)                   \
    X(SlotMachinePullResponse)                \
    X(SpeedUpComboMasteryResponse)            \
    X(StartArenaBattleResponse)               \
    X(StartChallengeResponse)                 \
    X(StartMissionResponse)                   \
    X(TutorialGiveUpgradeCardResponse)        \
    X(UnlockCommanderResponse)                \
    X(UpdateComboMasteryResponse)             \
    X(UpdateGuildResponse)                    \
    X(UpgradeCardResponse)                    \
    X(UseItemResponse)                        \
    X(VerifyPurchaseResponse)                 \
    X(WinMinigameResponse)

// QuietLogs is the whole setup here, with no started client. The reads below build responses
// straight from a parsed tree, so nothing is dispatched to managers and no frames are run between
// inputs.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::QuietLogs();
    return 0;
}

// Runs once for each input. The tree is created and released within the call, so this function
// carries nothing from one input to the next. Building the responses is the check itself: their
// values are not compared with anything, and a failure shows as a crash, an uncaught exception or
// a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The string is built from pointer and length because the input has no terminating zero and
    // may hold zero bytes in the middle. With false the tree is parsed lazily, so nodes are
    // expanded as the responses ask for them. One root serves the whole list, so a response may
    // meet nodes that an earlier one has already expanded; the order of the list is therefore part
    // of what is exercised.
    const VyxCore::Data::JSONObjectPtr root =
        VyxCore::Data::JSONObject::FromText(std::string(reinterpret_cast<const char*>(data), size), false);
// The braces give each response a scope of its own. That lets the same variable name be used for
// every type, and it destroys one response before the next is built, while root stays alive for
// all of them. For example, the entry for InitResponse becomes { const InitResponse
// response(root); }. The semicolon sits inside the braces, so the entries need no separator.
#define QUOBBLY_FUZZ_READ(Type) \
    { const Type response(root); }
    // The reader macro is passed by name and expanded once per entry, from APIResponse first to
    // WinMinigameResponse last, so it has to stay defined until after this line. A type added to
    // the list needs its header included above and a constructor that accepts the root pointer.
    QUOBBLY_FUZZ_RESPONSES(QUOBBLY_FUZZ_READ)
#undef QUOBBLY_FUZZ_READ
    return 0;
}
