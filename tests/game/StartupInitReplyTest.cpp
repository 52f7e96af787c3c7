// The "init" reply the fixture server sends (its main file and its parts, merged in file-name order)
// reads into the typed response and into every record it carries without one logged error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FixtureReplies.h"
#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "records/Mission.h"
#include "records/PvpRankData.h"
#include "records/ServiceAchievementData.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceAnnouncementData.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceDropBoostData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildActivityData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildInviteData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceLoginBonusData.h"
#include "records/ServiceMailData.h"
#include "records/ServiceMegaQuestData.h"
#include "records/ServiceMenuCharacterData.h"
#include "records/ServiceMinigameDefinition.h"
#include "records/ServiceMissionData.h"
#include "records/ServiceOpponentData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"
#include "records/ServiceShowMinigameData.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"
#include "records/ServiceSlotMachineData.h"
#include "records/ServiceStarterPackData.h"
#include "records/ServiceStoreItemData.h"
#include "records/TextLink.h"
#include "records/Tutorial.h"
#include "responses/InitResponse.h"
#include "support/EngineTest.h"

namespace {

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

// Reads the merged "init" reply in two ways: once as a whole through InitResponse, and once block
// by block through a table that pairs each key with a reader. The four templates below adapt the
// different ways of reading a block to one signature, taking the reply and a key and returning a
// count, so that a single loop can check them all. Readers may log an error and carry on, so both
// tests also watch the error count of the log, which comes from the base class.
class StartupInitReplyTest : public testsupport::EngineTest {
  protected:
    // GoogleTest builds a new fixture object for each test, so each one parses its own tree and
    // cannot see what another did to it.
    JSONObjectPtr reply = JSONObject::FromText(MergedInitReply(), false);
};

// Goes through ToJSONList and returns the number of records in the result, so a list of three that
// reads fully gives 3 and an empty one gives 0.
template <class T>
std::size_t List(const JSONObjectPtr& reply, const char* key) {
    return JSONObjectExtension_ServiceData::ToJSONList<T>(reply, key).size();
}

// The same count as List, but through DeserializeList. The two are separate paths, so the choice
// in the table decides which reading code a block exercises.
template <class T>
std::size_t PlainList(const JSONObjectPtr& reply, const char* key) {
    return JSONObjectExtension_ServiceData::DeserializeList<T>(reply, key).size();
}

// Read by the general serializer; 1 when it read, 0 when it refused.
template <class T>
std::size_t Plain(const JSONObjectPtr& reply, const char* key) {
    T value{};
    JSONObjectPtr node = reply->GetField(key);
    // The serializer takes text, so the node is printed back to JSON first. A missing key gives a
    // null node, which has to be caught before print is called on it.
    return node && JsonConvert::DeserializeObject(node->print(), value) ? 1 : 0;
}

// For records that are built straight from a node. The result is 1 whenever the key exists,
// whatever the constructor made of the fields, so a badly read field shows up only through the
// error count checked in the loop.
template <class T>
std::size_t Record(const JSONObjectPtr& reply, const char* key) {
    JSONObjectPtr node = reply->GetField(key);
    if (!node) return 0;
    T record(node);
    return 1;
}

TEST_F(StartupInitReplyTest, InitReply_ReadsIntoTheTypedResponseWithoutErrors) {
    InitResponse response(reply);
    // This has to stop the test on failure, because the next line dereferences Response.
    ASSERT_TRUE(response.Response);
    EXPECT_TRUE(response.Response->Result);
    EXPECT_EQ(response.UserData->UserID, 100001);
    EXPECT_FALSE(response.Cards.empty());
    EXPECT_FALSE(response.Decks.empty());
    EXPECT_FALSE(response.StoreItems.empty());
    EXPECT_FALSE(response.ActiveEventsData.empty());
    EXPECT_FALSE(response.UpcomingEventsData.empty());
    EXPECT_FALSE(response.StarterPacks.empty());
    EXPECT_FALSE(response.BattlegroundEffects.empty());
    // The fixture's player has no battle under way, so these two optional parts must stay unset
    // rather than be filled with defaults.
    EXPECT_FALSE(response.battleToResume);
    EXPECT_FALSE(response.PrevBattleData.has_value());
    // The base class, and the log with it, is constructed before the reply member, and the check
    // comes last, so it looks back over everything the response has read.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StartupInitReplyTest, InitReply_EveryWorldBlockReadsIntoItsRecords) {
    using Reader = std::function<std::size_t(const JSONObjectPtr&, const char*)>;
    // The map is walked in key order, not in the order written here, so no reader may depend on
    // another having run. A key entered twice would keep only one of its readers.
    const std::map<std::string, Reader> readers = {
        {"campaign_data", PlainList<Quobbly::Data::Campaign>},
        {"mission_data", PlainList<Quobbly::Data::Mission>},
        {"current_campaigns", Plain<std::map<int, ServiceCampaignData>>},
        {"current_missions", Plain<std::map<int, ServiceMissionData>>},
        {"mission_completions", Plain<std::map<int, ServiceMissionCompleteData>>},
        {"previous_limited_adventures", Plain<std::vector<ServiceAdventureExpansionData>>},
        {"user_achievements", List<ServiceAchievementData>},
        {"user_mega_quest", Plain<std::vector<ServiceMegaQuestData>>},
        {"tutorial_data", PlainList<Quobbly::Data::Tutorial>},
        {"store_items", List<ServiceStoreItemData>},
        {"black_market",
         [](const JSONObjectPtr& r, const char* key) -> std::size_t {
             // This type is read by a static function instead of a constructor, so Record does not
             // fit; the truth of what Read returns becomes the count.
             return ServiceBlackMarketData::Read(r->GetField(key)) ? 1 : 0;
         }},
        {"slot_machine_data", Record<ServiceSlotMachineData>},
        {"starter_packs", List<ServiceStarterPackData>},
        {"active_events", List<ServiceEventData>},
        {"upcoming_events", List<ServiceEventData>},
        {"battleground_effect_data", List<ServiceCombatBattlegroundEffectData>},
        {"guild_icons", List<ServiceGuildIconData>},
        {"faction", Record<ServiceGuildData>},
        {"faction_invites", List<ServiceGuildInviteData>},
        {"guild_feed", List<ServiceGuildActivityData>},
        {"guild_war_event_data", Record<ServiceGuildWarData>},
        {"guild_siege_status", Record<ServiceSiegeStatusData>},
        {"guild_siege_history", List<ServiceSiegeHistoryData>},
        {"pvp_ranks", List<ServicePVPLevelData>},
        {"pvp_data",
         [](const JSONObjectPtr& r, const char* key) -> std::size_t {
             // DeserializeField fills an existing object and reports success, and that report, not
             // the contents of pvp, gives the 1 or 0.
             PlayerPvpData pvp;
             return JSONObjectExtension_ServiceData::DeserializeField(r, key, pvp) ? 1 : 0;
         }},
        {"pvp_sfc_ranks", List<ServiceSFCRankData>},
        {"hunting_targets", List<ServiceOpponentData>},
        {"user_mail", List<ServiceMailData>},
        {"monthly_daily_bonus_data", Record<ServiceLoginBonusData>},
        {"weekly_daily_bonus_data", Record<ServiceLoginBonusData>},
        {"offerwall_bonus", Plain<ServiceOfferwallBonusData>},
        {"backfill_ads", Plain<std::vector<ServiceBackfillAdData>>},
        {"drop_boost", Record<ServiceDropBoostData>},
        {"announcements", Plain<std::vector<ServiceAnnouncementData>>},
        {"watched_announcements", Plain<std::vector<int>>},
        {"intro_characters", Plain<std::vector<ServiceMenuCharacterData>>},
        {"links", Plain<std::vector<TextLink>>},
        {"minigame_data", PlainList<ServiceMinigameDefinition>},
        {"show_minigame", Plain<ServiceShowMinigameData>},
    };
    for (const auto& [key, read] : readers) {
        SCOPED_TRACE(key);
        // A missing key ends the whole test here, with the remaining blocks unread, whereas the
        // two expectations below let the loop go on to the next block. The trace above puts the
        // key's name into either kind of failure.
        ASSERT_TRUE(reply->HasField(key));
        // Taken afresh for each block so that an error is charged to the block that logged it. If
        // one block logs two errors, it fails with 2 against 0, and the next starts from 2 and
        // passes if it adds none.
        const std::size_t before = log.Count(engine::LogLevel::Error);
        const std::size_t read_count = read(reply, key.c_str());
        // An empty list is read as well as a full one; only the watched announcements may be empty.
        if (key != "watched_announcements") {
            // For List and PlainList this means at least one element; for the other readers the
            // count is 0 or 1 and says only whether the block was read.
            EXPECT_GT(read_count, 0u);
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Error), before);
    }
}

}  // namespace
