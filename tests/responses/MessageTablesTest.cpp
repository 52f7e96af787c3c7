// Every message's argument table: the name, the fields in order with their text forms, and the
// typed response the reply becomes; a sample sent to the fixture server with its signatures.
#include <cxxabi.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/AppInfo.h"
#include "core/AccountPrefs.h"
#include "net/TransportFixture.h"
#include "responses/BattleMessages.h"
#include "responses/BattleResponses.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/DrovakMobileService.h"
#include "responses/GuildMessages.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/StoreMessages.h"
#include "responses/StoreResponses.h"

namespace {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Turns a type into the readable class name that the tables spell out. The demangled name includes
// any namespace, so the plain names in the tables match only response classes declared outside of
// one. Moving such a class into a namespace would change the text, for example to
// "Ns::AutoDeckResponse", and fail its rows.
std::string ClassName(const std::type_index& type) {
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, which the caller owns, so the pointer
    // carries std::free as its deleter instead of the default delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    // A status other than 0 means there is no demangled buffer to read. The raw name is returned
    // then, so a failing comparison still shows something to go by.
    return status == 0 ? std::string(name.get()) : std::string(type.name());
}

// What is left of a ServerCall once its response type is gone as a template parameter: the type
// survives only as a name. This lets calls with different responses share one table and still have
// their types compared.
struct Built {
    std::string message;
    Fields fields;
    std::string responseClass;
};

// T is deduced from the call, so the response type is checked at its source without a reply ever
// being received or parsed.
template <class T>
Built Erase(const ServerCall<T>& call) {
    return {call.message, call.args.Entries(), ClassName(typeid(T))};
}

// One row of a table. The rows are filled by position, the first two members coming from CALL, so
// the order of the members must stay in step with the macro and with every table below.
struct Case {
    const char* call;
    // Deferred until Check runs it, which places the building of the message under the trace of
    // its own row.
    std::function<Built()> build;
    const char* message;
    // In sending order, with each value already in its text form; the comparison is exact, so an
    // extra, missing or moved field fails the row.
    Fields fields;
    const char* responseClass;
};

// Runs the rows in order with EXPECT checks only, so one wrong row hides neither its own other
// mismatches nor the rows after it. Callers may also rely on Check returning normally after a
// mismatch.
void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const Built built = c.build();
        EXPECT_EQ(built.message, c.message);
        EXPECT_EQ(built.fields, c.fields);
        EXPECT_EQ(built.responseClass, c.responseClass);
    }
}

// Expands to two initializers, the text of the call and a lambda that makes it. Commas inside the
// call cause no trouble, since they stand within its own parentheses. The lambda has no captures,
// so arguments must be literals or otherwise reachable without locals; expected fields stand
// outside the macro and may use locals.
#define CALL(expr) #expr, [] { return Erase(expr); }

// Message and field names often differ from those of the methods, and it is the former that the
// server sees: SetDeckCards sends setDeckUnits, AddDeck sends enableAdditionalDeck,
// UnlockCommander sends buyHero with a hero_id, and InstantResearchCombo sends buyResearch.
// Renaming a method is harmless to the exchange, while changing a string is not. The response
// class is not bound to one message either: ClaimMessageRewards answers with
// MailboxRewardsResponse, while the other mail calls share MailboxResponse.
TEST(MessageTablesTest, CardsDecksCombosItemsAndMail) {
    // Lists are written as arrays without spaces, "[10,11,12]", and an empty one as "[]" instead
    // of being left out. FuseCard packs its two units into one such list, "[14,15]". An upgrade
    // without a target level omits target_level, whereas a speed-up item without a quantity sends
    // "1". A cycle_id of 0 is sent as it is. UseResearchSpeedUpItem takes the item before the slot
    // but sends slot_index first, so its two numbers are easy to swap: (501, 2) must give slot 2
    // and item 501.
    Check({
        {CALL(CardMessages::GetUserUnits()), "getUserUnits", {}, "NoReply"},
        {CALL(CardMessages::GetAutoDeck()), "getAutoDeck", {}, "AutoDeckResponse"},
        {CALL(CardMessages::GetDiscoveredCards()), "getDiscoveredCards", {}, "DiscoveredCardsResponse"},
        {CALL(CardMessages::SetDeckCards(3, 1, {10, 11, 12})),
         "setDeckUnits",
         {{"deck_id", "3"}, {"commander_index", "1"}, {"units", "[10,11,12]"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetDeckCards(3, 0, {})),
         "setDeckUnits",
         {{"deck_id", "3"}, {"commander_index", "0"}, {"units", "[]"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetDeckName(2, "My deck")),
         "setDeckName",
         {{"deck_id", "2"}, {"name", "My deck"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetDeckCommander(2, 5001)),
         "setDeckCommander",
         {{"deck_id", "2"}, {"commander_id", "5001"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetAutoDeck(2, true)),
         "setAutoDeck",
         {{"deck_id", "2"}, {"value", "1"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetAutoDeck(2, false)),
         "setAutoDeck",
         {{"deck_id", "2"}, {"value", "0"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetActiveDeck(4)), "setActiveDeck", {{"deck_id", "4"}}, "SetDeckResponse"},
        {CALL(CardMessages::SetDeckType(4, 2)),
         "setDeckType",
         {{"deck_id", "4"}, {"deck_type", "2"}},
         "SetDeckResponse"},
        {CALL(CardMessages::SetDefenseDeck(4, 77, 0)),
         "setDefenseDeck",
         {{"deck_id", "4"}, {"event_id", "77"}, {"cycle_id", "0"}},
         "SetDeckResponse"},
        {CALL(CardMessages::AddDeck()), "enableAdditionalDeck", {}, "SetDeckResponse"},
        {CALL(CardMessages::UpgradeCard(UnitIndex::FromRaw(9), 4)),
         "upgradeUnit",
         {{"unit_index", "9"}, {"target_level", "4"}},
         "UpgradeCardResponse"},
        {CALL(CardMessages::UpgradeCard(9)), "upgradeUnit", {{"unit_index", "9"}}, "UpgradeCardResponse"},
        {CALL(CardMessages::InstantUpgradeCard(UnitIndex::FromRaw(9), 5)),
         "buyUpgradeUnitWithCoins",
         {{"unit_index", "9"}, {"target_level", "5"}},
         "UpgradeCardResponse"},
        {CALL(CardMessages::InstantUpgradeCard(UnitIndex::FromRaw(9))),
         "buyUpgradeUnitWithCoins",
         {{"unit_index", "9"}},
         "UpgradeCardResponse"},
        {CALL(CardMessages::SalvageCard(UnitIndex::FromRaw(8))),
         "salvageUnit",
         {{"unit_index", "8"}},
         "SalvageCardResponse"},
        {CALL(CardMessages::SalvageCards({UnitIndex::FromRaw(1), UnitIndex::FromRaw(22)})),
         "salvageUnitList",
         {{"units", "[1,22]"}},
         "SalvageCardResponse"},
        {CALL(CardMessages::BuybackCards(1001, 3, 2)),
         "buybackCard",
         {{"card_id", "1001"}, {"level", "3"}, {"amount", "2"}},
         "BuyBackResponse"},
        {CALL(CardMessages::FuseCard(6, UnitIndex::FromRaw(14), UnitIndex::FromRaw(15))),
         "startFusion",
         {{"fusion_id", "6"}, {"components", "[14,15]"}},
         "FuseCardResponse"},
        {CALL(CardMessages::CraftMythicCard(3003)),
         "craftMythicCard",
         {{"card_id", "3003"}},
         "CraftMythicResponse"},
        {CALL(CardMessages::UnlockCommander(5002)),
         "buyHero",
         {{"hero_id", "5002"}},
         "UnlockCommanderResponse"},
        {CALL(CardMessages::TutorialGiveUpgradeCard()),
         "tutorialGiveUpgradeCard",
         {},
         "TutorialGiveUpgradeCardResponse"},
        {CALL(CardMessages::ApplyFoil(2, 1001, 9)),
         "applyFoil",
         {{"foil_id", "2"}, {"card_id", "1001"}, {"unit_index", "9"}},
         "GameServiceResponse"},
        {CALL(CardMessages::ResearchCombo(1001, 1002, 1)),
         "researchCombo",
         {{"card1", "1001"}, {"card2", "1002"}, {"slot_index", "1"}},
         "ResearchComboResponse"},
        {CALL(CardMessages::InstantResearchCombo(1001, 1002, 1, 40)),
         "buyResearch",
         {{"card1", "1001"}, {"card2", "1002"}, {"slot_index", "1"}, {"expected_cost", "40"}},
         "CompleteResearchResponse"},
        {CALL(CardMessages::CompleteResearch(2)),
         "completeResearch",
         {{"task_index", "2"}},
         "CompleteResearchResponse"},
        {CALL(CardMessages::TutorialRushResearch(0)),
         "tutorialRushComboResearch",
         {{"task_index", "0"}},
         "RushComboResearchResponse"},
        {CALL(CardMessages::RushResearch(1)),
         "speedUpResearch",
         {{"task_index", "1"}},
         "RushComboResearchResponse"},
        {CALL(CardMessages::StartComboMastery(4004, true)),
         "startComboMastery",
         {{"combo_id", "4004"}, {"use_mastery_stones", "1"}},
         "MasterComboResponse"},
        {CALL(CardMessages::StartComboMastery(4004, false)),
         "startComboMastery",
         {{"combo_id", "4004"}, {"use_mastery_stones", "0"}},
         "MasterComboResponse"},
        {CALL(CardMessages::InstantComboMastery(4004)),
         "doInstantComboMastery",
         {{"combo_id", "4004"}},
         "UpdateComboMasteryResponse"},
        {CALL(CardMessages::UpdateComboMastery()), "updateComboMastery", {}, "UpdateComboMasteryResponse"},
        {CALL(CardMessages::SpeedUpComboMastery()), "speedUpComboMastery", {}, "SpeedUpComboMasteryResponse"},
        {CALL(CardMessages::UseItem(212, 3)),
         "useItem",
         {{"item_id", "212"}, {"quantity", "3"}},
         "UseItemResponse"},
        {CALL(CardMessages::UseResearchSpeedUpItem(501, 2)),
         "useResearchSpeedUpItem",
         {{"slot_index", "2"}, {"item_id", "501"}, {"quantity", "1"}},
         "GameServiceResponse"},
        {CALL(CardMessages::UseResearchSpeedUpItem(501, 2, 4)),
         "useResearchSpeedUpItem",
         {{"slot_index", "2"}, {"item_id", "501"}, {"quantity", "4"}},
         "GameServiceResponse"},
        {CALL(CardMessages::UseComboMasterySpeedUpItem(502)),
         "useComboMasterySpeedUpItem",
         {{"item_id", "502"}, {"quantity", "1"}},
         "GameServiceResponse"},
        {CALL(CardMessages::ConfirmRewardChoice(1, 2)),
         "confirmUserChoice",
         {{"type", "1"}, {"choice", "2"}},
         "RewardChoiceResponse"},
        {CALL(CardMessages::GetVIPData()), "getVIPData", {}, "GameServiceResponse"},
        {CALL(CardMessages::GetMailMessages()), "getMailMessages", {}, "MailboxResponse"},
        {CALL(CardMessages::MarkMessageRead(31, 2)),
         "markMessageAsRead",
         {{"mail_id", "31"}, {"mail_type", "2"}},
         "MailboxResponse"},
        {CALL(CardMessages::ClaimMessageRewards(31, 2)),
         "claimMessageRewards",
         {{"mail_id", "31"}, {"mail_type", "2"}},
         "MailboxRewardsResponse"},
        {CALL(CardMessages::DeleteMessage(31, 2)),
         "deleteMessage",
         {{"mail_id", "31"}, {"mail_type", "2"}},
         "MailboxResponse"},
    });
}

// Several methods share one message and are told apart by their fields and response. StartMission
// and AutoBattleMission both send startMission, but the second adds auto_battle and is answered by
// AutoBattleResponse. The arena calls use the hunting names, such as startHuntingBattle, in the
// same two forms. Practice battles have a message of their own yet reuse StartArenaBattleResponse.
// SkipPlayCard sends playCard with skip as "True", unlike the other flags here, which are "1" or
// "0".
TEST(MessageTablesTest, BattlesMissionsArenaAndRankings) {
    // A 0 can mean absent: PlayCard with a second card of 0 omits card_uid2, and
    // StartAutoChallenge(8, 0, 4) omits level, while (8, 2, 4) sends auto_battle 4 and level 2.
    // StartChallenge does send auto_battle, as "0". The battle id 9007199254740993 is 2^53 + 1,
    // which a double would round to ...992, so it must stay a 64-bit integer up to its text form.
    // All rankings use getRankings; for the guild war the index chooses the view: 1 or 0 for the
    // current match by flag, 2 for the history, 3 for the match rankings.
    Check({
        {CALL(BattleMessages::PlayCard(7, 9007199254740993LL, 12, 0)),
         "playCard",
         {{"host_id", "7"}, {"battle_id", "9007199254740993"}, {"card_uid", "12"}},
         "PlayCardResponse"},
        {CALL(BattleMessages::PlayCard(7, 5, 12, 13)),
         "playCard",
         {{"host_id", "7"}, {"battle_id", "5"}, {"card_uid", "12"}, {"card_uid2", "13"}},
         "PlayCardResponse"},
        {CALL(BattleMessages::PlayCard_BattlefieldCombos(7, 5, 12, 13)),
         "playBattlefieldCard",
         {{"host_id", "7"}, {"battle_id", "5"}, {"card_uid", "12"}, {"card_uid2", "13"}},
         "PlayCardResponse"},
        {CALL(BattleMessages::SkipPlayCard(7, 5)),
         "playCard",
         {{"host_id", "7"}, {"battle_id", "5"}, {"skip", "True"}},
         "PlayCardResponse"},
        {CALL(BattleMessages::ForfeitBattle()), "forfeitBattle", {}, "PlayCardResponse"},
        {CALL(BattleMessages::StartMission(101)),
         "startMission",
         {{"mission_id", "101"}},
         "StartMissionResponse"},
        {CALL(BattleMessages::AutoBattleMission(101, 5)),
         "startMission",
         {{"mission_id", "101"}, {"auto_battle", "5"}},
         "AutoBattleResponse"},
        {CALL(BattleMessages::SetAutoBattleListMission(101)),
         "setAutoBattleSetting",
         {{"setting_type", "1"}, {"setting_value", "101"}},
         "SetAutoBattleSettingResponse"},
        {CALL(BattleMessages::BuyMilestoneTier(3, 4, 50)),
         "purchaseMqTier",
         {{"mqID", "3"}, {"tier", "4"}, {"cost", "50"}},
         "BuyMegaQuestTierResponse"},
        {CALL(BattleMessages::ClaimMegaQuestRewards(3)),
         "claimMegaQuestMilestoneRewards",
         {{"mega_quest_id", "3"}},
         "ClaimMegaQuestMilestoneRewardsResponse"},
        {CALL(BattleMessages::CompleteAchievement(44)),
         "completeAchievement",
         {{"achievement_id", "44"}},
         "CompleteAchievementResponse"},
        {CALL(BattleMessages::StartChallenge(8)),
         "startChallenge",
         {{"challenge_id", "8"}, {"auto_battle", "0"}},
         "StartChallengeResponse"},
        {CALL(BattleMessages::StartChallenge(8, 3)),
         "startChallenge",
         {{"challenge_id", "8"}, {"auto_battle", "0"}, {"level", "3"}},
         "StartChallengeResponse"},
        {CALL(BattleMessages::StartAutoChallenge(8, 0, 4)),
         "startChallenge",
         {{"challenge_id", "8"}, {"auto_battle", "4"}},
         "AutoBattleResponse"},
        {CALL(BattleMessages::StartAutoChallenge(8, 2, 4)),
         "startChallenge",
         {{"challenge_id", "8"}, {"auto_battle", "4"}, {"level", "2"}},
         "AutoBattleResponse"},
        {CALL(BattleMessages::GetArenaOpponent()), "getHuntingTargets", {}, "GetArenaOpponentResponse"},
        {CALL(BattleMessages::RefreshArenaOpponent()),
         "refreshHuntingTargets",
         {},
         "RefreshArenaOpponentResponse"},
        {CALL(BattleMessages::StartArenaBattle(900)),
         "startHuntingBattle",
         {{"target_user_id", "900"}},
         "StartArenaBattleResponse"},
        {CALL(BattleMessages::ArenaAutoBattle(900, 3)),
         "startHuntingBattle",
         {{"target_user_id", "900"}, {"auto_battle", "3"}},
         "AutoBattleResponse"},
        {CALL(BattleMessages::StartPracticeBattle(900, true)),
         "startPracticeBattle",
         {{"target_user_id", "900"}, {"guild_practice", "1"}},
         "StartArenaBattleResponse"},
        {CALL(BattleMessages::StartPracticeBattle(900, false)),
         "startPracticeBattle",
         {{"target_user_id", "900"}, {"guild_practice", "0"}},
         "StartArenaBattleResponse"},
        {CALL(BattleMessages::ClaimSFCSeasonRewards(12)),
         "claimSFCSeasonReward",
         {{"sfc_rank", "12"}},
         "ClaimSFCSeasonRewardResponse"},
        {CALL(BattleMessages::GetArenaGlobalRankings()),
         "getRankings",
         {{"ranking_id", "pvpGlobal"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetEventRankings(55)),
         "getRankings",
         {{"ranking_id", "event"}, {"ranking_index", "55"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildEventRankings(55)),
         "getRankings",
         {{"ranking_id", "event_guild"}, {"ranking_index", "55"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildWarRankingsForCurrentMatch(true)),
         "getRankings",
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "1"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildWarRankingsForCurrentMatch(false)),
         "getRankings",
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "0"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildWarHistory()),
         "getRankings",
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "2"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildWarMatchRankings()),
         "getRankings",
         {{"ranking_id", "event_guild_war"}, {"ranking_index", "3"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildSiegeRankingsForCurrentMatch(true)),
         "getRankings",
         {{"ranking_id", "event_guild_siege"}, {"ranking_index", "1"}},
         "GetRankingsResponse"},
        {CALL(BattleMessages::GetGuildSiegeRankings()),
         "getRankings",
         {{"ranking_id", "event_guild_siege"}, {"ranking_index", "2"}},
         "GetRankingsResponse"},
    });
}

// Guilds are addressed by faction_id and members by target_user_id, whatever the action. The three
// calls that list guilds, by recruiting, by name and by top, share GetGuildsResponse. The war
// calls have response classes of their own, while every siege call here is answered by the general
// GameServiceResponse, so for those rows the message name and the fields are what tells one from
// another.
TEST(MessageTablesTest, GuildsWarsAndSieges) {
    // SetGuildSettings sends min_sfc_rating even when the caller leaves it out, as "0". It is the
    // last argument but the fourth field, so the 25 in the second such row guards against a mix-up
    // with min_rating or icon_id. A single siege choice sends slot_id as the bare "3", while the
    // guild's choice sends slots and locations as two separate lists, "[1,2]" and "[30,40]", under
    // the same slot_id name. The space in "ow ls" stays as it is, since the table holds plain
    // values and not encoded ones.
    Check({
        {CALL(GuildMessages::CreateGuild("Owls")),
         "createGuild",
         {{"guild_name", "Owls"}},
         "CreateGuildResponse"},
        {CALL(GuildMessages::UpdateGuild()), "updateGuild", {}, "UpdateGuildResponse"},
        {CALL(GuildMessages::GetGuildInfo(61)),
         "getGuildInfo",
         {{"faction_id", "61"}},
         "GetGuildInfoResponse"},
        {CALL(GuildMessages::JoinGuild(61)), "joinGuild", {{"faction_id", "61"}}, "JoinGuildResponse"},
        {CALL(GuildMessages::LeaveGuild()), "leaveGuild", {}, "LeaveGuildResponse"},
        {CALL(GuildMessages::SetGuildSettings("Owls", 1, 300, "Hi all", 4)),
         "setGuildSettings",
         {{"name", "Owls"},
          {"recruitment_status", "1"},
          {"min_rating", "300"},
          {"min_sfc_rating", "0"},
          {"text", "Hi all"},
          {"icon_id", "4"}},
         "SetGuildSettingsResponse"},
        {CALL(GuildMessages::SetGuildSettings("Owls", 0, 0, "", 4, 25)),
         "setGuildSettings",
         {{"name", "Owls"},
          {"recruitment_status", "0"},
          {"min_rating", "0"},
          {"min_sfc_rating", "25"},
          {"text", ""},
          {"icon_id", "4"}},
         "SetGuildSettingsResponse"},
        {CALL(GuildMessages::AssignGuildLeader(900)),
         "assignGuildLeader",
         {{"target_user_id", "900"}},
         "AssignGuildLeaderResponse"},
        {CALL(GuildMessages::PromoteGuildMember(900)),
         "promoteMember",
         {{"target_user_id", "900"}},
         "PromoteGuildMemberResponse"},
        {CALL(GuildMessages::DemoteGuildMember(900)),
         "demoteMember",
         {{"target_user_id", "900"}},
         "DemoteGuildMemberResponse"},
        {CALL(GuildMessages::KickGuildMember(900, true)),
         "kickGuildMember",
         {{"target_user_id", "900"}, {"ban", "1"}},
         "KickGuildMemberResponse"},
        {CALL(GuildMessages::KickGuildMember(900, false)),
         "kickGuildMember",
         {{"target_user_id", "900"}, {"ban", "0"}},
         "KickGuildMemberResponse"},
        {CALL(GuildMessages::SendGuildInvite(900)),
         "sendGuildInvite",
         {{"target_user_id", "900"}},
         "SendGuildInviteResponse"},
        {CALL(GuildMessages::RevokeGuildInvite(900)),
         "revokeGuildInvite",
         {{"target_user_id", "900"}},
         "RevokeGuildInviteResponse"},
        {CALL(GuildMessages::RevokeAllGuildInvites()),
         "revokeAllGuildInvites",
         {},
         "RevokeAllGuildInvitesResponse"},
        {CALL(GuildMessages::AcceptGuildInvite(61)),
         "acceptGuildInvite",
         {{"faction_id", "61"}},
         "AcceptGuildInviteResponse"},
        {CALL(GuildMessages::RejectGuildInvite(61)),
         "rejectGuildInvite",
         {{"faction_id", "61"}},
         "RejectGuildInviteResponse"},
        {CALL(GuildMessages::GetGuildFeed()), "getGuildFeed", {}, "GetGuildFeedResponse"},
        {CALL(GuildMessages::GetRecruitingGuilds()), "getRecruitingGuilds", {}, "GetGuildsResponse"},
        {CALL(GuildMessages::SearchGuilds("ow ls")),
         "searchGuildName",
         {{"name", "ow ls"}},
         "GetGuildsResponse"},
        {CALL(GuildMessages::GetTopGuilds()), "getTopGuilds", {}, "GetGuildsResponse"},
        {CALL(GuildMessages::GetNewCharacterToken()),
         "getNewCharacterToken",
         {},
         "GetNewCharacterTokenResponse"},
        {CALL(GuildMessages::GetGuildWarStatus()), "getGuildWarStatus", {}, "GetGuildWarStatusResponse"},
        {CALL(GuildMessages::FightGuildWar()), "fightGuildWar", {}, "FightGuildWarResponse"},
        {CALL(GuildMessages::JoinGuildSiege()), "joinGuildSiege", {}, "GameServiceResponse"},
        {CALL(GuildMessages::GetGuildSiegeStatus()), "getGuildSiegeStatus", {}, "GameServiceResponse"},
        {CALL(GuildMessages::SelectUserGuildSiegeLocation(3)),
         "selectUserGuildSiegeLocation",
         {{"slot_id", "3"}},
         "GameServiceResponse"},
        {CALL(GuildMessages::SelectGuildSiegeLocation({1, 2}, {30, 40})),
         "selectGuildSiegeLocation",
         {{"slot_id", "[1,2]"}, {"location_id", "[30,40]"}},
         "GameServiceResponse"},
        {CALL(GuildMessages::SelectGuildSiegeLocation({}, {})),
         "selectGuildSiegeLocation",
         {{"slot_id", "[]"}, {"location_id", "[]"}},
         "GameServiceResponse"},
        {CALL(GuildMessages::SetGuildSiegeDefenseDeck(2)),
         "setGuildSiegeDefenseDeck",
         {{"deck_id", "2"}},
         "GameServiceResponse"},
        {CALL(GuildMessages::FightGuildSiege(3)),
         "fightGuildSiege",
         {{"slot_id", "3"}},
         "GameServiceResponse"},
        {CALL(GuildMessages::GetGuildSiegeHistory()), "getGuildSiegeHistory", {}, "GameServiceResponse"},
    });
}

// Five methods build verifyPurchase, and only their fields set them apart: the Android form adds a
// signature to the iOS fields, and the Steam form repeats the store item id as id_list. The
// cycling variants of the two event claims send the same message as the plain ones plus a cycle.
// Nearly all purchases, and the energy refills too, end in VerifyPurchaseResponse, but
// BuyAdventItem is answered by BuyLoginBonusResponse.
TEST(MessageTablesTest, StorePurchasesEventsAndHeroes) {
    // The flag of BuyStoreItem is not sent as "1" or "0": true gives cost_type "1" and false gives
    // "2". Its quantity defaults to "1". A choice of 0 is a real choice and is sent, while a
    // choice that was not passed leaves the field out, so 0 cannot serve as the mark for none
    // here. SpeedUpHeroTrainingAd shares RecordAdBoostResponse with signed ad messages but carries
    // just its task_index, without client_time or adsig. The Steam id stays text throughout, and
    // its 17 digits arrive unchanged.
    Check({
        {CALL(StoreMessages::GetStoreData()), "getStoreData", {}, "GetStoreDataResponse"},
        {CALL(StoreMessages::BuyStoreItem(70, 300, true)),
         "buyStoreItem",
         {{"item_id", "70"}, {"expected_cost", "300"}, {"cost_type", "1"}, {"quantity", "1"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::BuyStoreItem(70, 300, false, 2, 0)),
         "buyStoreItem",
         {{"item_id", "70"},
          {"expected_cost", "300"},
          {"cost_type", "2"},
          {"quantity", "2"},
          {"choice", "0"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::BuyBoxDiscount(70, 9)),
         "buyBoxDiscount",
         {{"item_id", "70"}, {"discount_id", "9"}, {"quantity", "1"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::BuyChallengeReward(71, 3)),
         "buyChallengeReward",
         {{"challenge_reward_id", "71"}, {"quantity", "3"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::RechargeEnergy()), "rechargeEnergy", {}, "VerifyPurchaseResponse"},
        {CALL(StoreMessages::RechargeStamina()), "rechargeStamina", {}, "VerifyPurchaseResponse"},
        {CALL(StoreMessages::RefillChallengeEnergy(8)),
         "refillChallengeEnergy",
         {{"challenge_id", "8"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::BuyAdventItem(2)),
         "buyAdventItem",
         {{"advent_buy_index", "2"}},
         "BuyLoginBonusResponse"},
        {CALL(StoreMessages::VerifyPurchase("gems_1", "4.99", "rcpt")),
         "verifyPurchase",
         {{"product_id", "gems_1"}, {"price_point", "4.99"}, {"receipt", "rcpt"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::VerifyPurchaseQorv("data", "ids", "tok")),
         "verifyPurchase",
         {{"receipt_data", "data"}, {"id_list", "ids"}, {"qorv_auth_token", "tok"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::VerifyPurchaseIOS("s1", "data")),
         "verifyPurchase",
         {{"store_item_id", "s1"}, {"receipt_data", "data"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::VerifyPurchaseAndroid("s1", "data", "sig")),
         "verifyPurchase",
         {{"store_item_id", "s1"}, {"receipt_data", "data"}, {"signature", "sig"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::VerifyPurchaseSteam("s1", "data")),
         "verifyPurchase",
         {{"store_item_id", "s1"}, {"receipt_data", "data"}, {"id_list", "s1"}},
         "VerifyPurchaseResponse"},
        {CALL(StoreMessages::InitSteamPurchase("p1", "76561198000000001", "en", "EUR")),
         "initSteamPurchase",
         {{"package_id", "p1"}, {"steam_id", "76561198000000001"}, {"language", "en"}, {"currency", "EUR"}},
         "InitSteamPurchaseResponse"},
        {CALL(StoreMessages::TestPromoPurchase()), "testBuyPromoPack", {}, "VerifyPurchaseResponse"},
        {CALL(StoreMessages::PullSlotMachine()), "slotMachinePull", {}, "SlotMachinePullResponse"},
        {CALL(StoreMessages::UpdateSlotMachineData()), "recordSlotMachineData", {}, "GameServiceResponse"},
        {CALL(StoreMessages::MarkAnnouncementWatched(5)),
         "markAnnouncementWatched",
         {{"announcement_id", "5"}},
         "APIResponse"},
        {CALL(StoreMessages::ClaimEventMilestoneRewards(55)),
         "claimMilestoneRewards",
         {{"event_id", "55"}},
         "ClaimEventRewardsResponse"},
        {CALL(StoreMessages::ClaimCyclingEventMilestoneRewards(55, 3)),
         "claimMilestoneRewards",
         {{"event_id", "55"}, {"cycle", "3"}},
         "ClaimEventRewardsResponse"},
        {CALL(StoreMessages::ClaimEventRewards(55)),
         "claimEventRewards",
         {{"event_id", "55"}},
         "ClaimEventRewardsResponse"},
        {CALL(StoreMessages::ClaimCyclingEventRewards(55, 3)),
         "claimEventRewards",
         {{"event_id", "55"}, {"cycle", "3"}},
         "ClaimEventRewardsResponse"},
        {CALL(StoreMessages::StartHeroTraining(5001)),
         "startHeroTraining",
         {{"hero_id", "5001"}},
         "GameServiceResponse"},
        {CALL(StoreMessages::RushHeroTraining(1)),
         "rushHeroTraining",
         {{"task_index", "1"}},
         "GameServiceResponse"},
        {CALL(StoreMessages::SpeedUpHeroTrainingAd(1)),
         "triggerTrainingSpeedupAd",
         {{"task_index", "1"}},
         "RecordAdBoostResponse"},
        {CALL(StoreMessages::InstantHeroTraining(5001)),
         "instantHeroTraining",
         {{"hero_id", "5001"}},
         "GameServiceResponse"},
        {CALL(StoreMessages::CompleteHeroTraining(1)),
         "completeHeroTraining",
         {{"task_index", "1"}},
         "GameServiceResponse"},
        {CALL(StoreMessages::UpdateHeroTraining()), "updateHeroTraining", {}, "GameServiceResponse"},
        {CALL(StoreMessages::GetHeroSquad(900)),
         "getHeroSquad",
         {{"target_user_id", "900"}},
         "HeroSquadResponse"},
        {CALL(StoreMessages::SetHeroSquad({5001, 5002})),
         "setHeroSquad",
         {{"heroes", "[5001,5002]"}},
         "GameServiceResponse"},
        {CALL(StoreMessages::SetHeroSquad({3, 7})), "setHeroSquad", {{"heroes", "[3,7]"}}, "GameServiceResponse"},
        {CALL(StoreMessages::SetHeroSquad({})), "setHeroSquad", {{"heroes", "[]"}}, "GameServiceResponse"},
        {CALL(StoreMessages::GetChallengeHeroSquadBonuses(4)),
         "getChallengeHeroSquadBonuses",
         {{"challenge_level", "4"}},
         "ChallengeHeroSquadBonusesResponse"},
    });
}

// The five signed ad messages carry the game clock's time and the ad signature over it.
TEST(MessageTablesTest, AdMessages_CarryClientTimeAndAdSignature) {
    // Needed before Check runs, since the rows build their messages there and the signature covers
    // the user id. Without it the ids hashed on the two sides would differ.
    AccountPrefs::SetCredentials("4711", "secret-pw");
    // The hash is taken over user id, client time and ad salt joined in this order with nothing
    // between them, so the text begins "47110". The "0" must equal the client_time expected below,
    // because the signature is made over the very time that is sent.
    const std::string adsig =
        ServerMessageHandler::GenerateHash("4711" + std::string("0") + AppInfo::AdSalt());
    // Shared by all rows, which is possible because the expected fields stand outside CALL and its
    // lambda without captures.
    const Fields signedFields = {{"client_time", "0"}, {"adsig", adsig}};
    // The time and its signature come last, after any field of the message itself: UseAdLockedItem
    // sends item_id, client_time, adsig. The response class follows what the ad gives, so the
    // mystery box answers like a slot machine pull and the item like UseItem.
    Check({
        {CALL(CardMessages::UseAdLockedResearchSlot()), "useAdLockedResearchSlot", signedFields,
         "RecordAdBoostResponse"},
        {CALL(CardMessages::TriggerResearchAd()), "triggerResearchAd", signedFields, "RecordAdBoostResponse"},
        {CALL(CardMessages::UseAdLockedItem(30001)),
         "useAdLockedItem",
         {{"item_id", "30001"}, signedFields[0], signedFields[1]},
         "UseItemResponse"},
        {CALL(StoreMessages::TriggerMysteryBoxAd()), "triggerMysteryBoxAd", signedFields,
         "SlotMachinePullResponse"},
    });
    // The credentials are shared by all tests in the process. This line is reached even after a
    // mismatch, because Check uses no fatal assertions.
    AccountPrefs::SetCredentials("", "");
}

#undef CALL

}  // namespace

namespace transporttest {
namespace {

using ::testing::ElementsAre;

// A sample sent through the transport: the server checks both signatures (and answers only then)
// and records the message's own fields after the common ones.
TEST_F(TransportTest, MessageSample_ServerAcceptsSignaturesAndGetsTheFields) {
    AccountPrefs::SetCredentials("4711", "secret-pw");
    StartRegistry();
    // The replies are set before anything is sent. The second one echoes the item id under
    // "request", which is where the handler's itemID is checked to come from.
    server_->SetReply("playCard", Reply::Text(R"({"result":true})"));
    server_->SetReply("useAdLockedItem", Reply::Text(R"({"result":true,"request":{"item_id":30001}})"));
    server_->SetReply("selectGuildSiegeLocation", Reply::Text(R"({"result":true})"));

    int played = 0;
    // Uses the large battle id and no second card, so the two special cases of the playCard table
    // are checked again in the form the server receives.
    Run(DrovakMobileService::PlayCard(Transport(), 7, 9007199254740993LL, 12, 0,
                                      [&](PlayCardResponse& r) { played += r.Response->Result ? 1 : 0; }));
    int usedItem = 0;
    // Sent straight from the message, without a DrovakMobileService method in between; both ways
    // go through the same transport.
    Run(CardMessages::UseAdLockedItem(30001).Send(Transport(),
                                                  [&](UseItemResponse& r) { usedItem = r.itemID; }));
    int sieged = 0;
    // The lists differ in length on purpose: each is written out by itself, so two slots and no
    // location arrive as "[1,2]" and "[]".
    Run(DrovakMobileService::SelectGuildSiegeLocation(Transport(), {1, 2}, {},
                                                      [&](GameServiceResponse&) { ++sieged; }));

    // These three numbers also prove the signatures, since a request the server refused would have
    // left its counter at 0.
    EXPECT_EQ(played, 1);
    EXPECT_EQ(usedItem, 30001);
    EXPECT_EQ(sieged, 1);
    auto plays = server_->RequestsFor("playCard");
    // Fatal, as the next lines index the first request.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].FormValue("battle_id"), "9007199254740993");
    // Asks for all values of the field, so this proves that card_uid2 was left out and not sent as
    // "0".
    EXPECT_TRUE(plays[0].FormValues("card_uid2").empty());
    auto sieges = server_->RequestsFor("selectGuildSiegeLocation");
    ASSERT_EQ(sieges.size(), 1u);
    EXPECT_EQ(sieges[0].FormValue("slot_id"), "[1,2]");
    EXPECT_EQ(sieges[0].FormValue("location_id"), "[]");
    auto ads = server_->RequestsFor("useAdLockedItem");
    ASSERT_EQ(ads.size(), 1u);
    // The transport signed with the ad message's own time.
    EXPECT_THAT(ads[0].FormValues("client_time"), ElementsAre(ads[0].FormValue("client_time")));
    // Checked after all three sends, so none of them may have reported a failure on the way.
    EXPECT_TRUE(broadcasts.empty());
    AccountPrefs::SetCredentials("", "");
}

}  // namespace
}  // namespace transporttest
