// What the notification badges ask of the managers, in the game's registry: the running challenges
// through the events manager, the "seen" markers of challenges, guild wars and sieges, the store's
// item updates and the limited adventure's track.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "RegistryFixture.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "store/StoreManager.h"
#include "ui/BadgeNeighbours.h"

namespace {

using BadgeSources = RegistryFixture;

// One registry serves the whole test, so the steps build on each other: the replies are dispatched
// in sequence and the later checks use the managers as the earlier ones left them.
TEST_F(BadgeSources, RegisteredManagersAnswerFromTheirRepliesAndPreferences) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // Each interface has to hand out the very manager the registry holds. The comparison is by
    // address, so a badge reads the same object that the replies below are dispatched to.
    ASSERT_EQ(IChallengeBadges::Current(), Managers::Challenge());
    ASSERT_EQ(IGuildWarBadges::Current(), Managers::GuildWar());
    ASSERT_EQ(IGuildSiegeBadges::Current(), Managers::GuildSiege());
    ASSERT_EQ(IDailyGiftStore::Current(), Managers::Store());
    ASSERT_EQ(ILimitedAdventureTrack::Current(), Managers::Mission());

    const std::int64_t now = Managers::GameTime()->seconds();
    // Ten minutes past the game clock, so the events are still running whenever the managers look
    // at them; a fixed time would depend on when the test runs.
    const std::string end = std::to_string(now + 600);
    int storeUpdates = 0;
    Managers::Store()->ItemsUpdated().AddListener(Managers::Instance()->Watch(),
                                                  [&storeUpdates] { ++storeUpdates; });
    // One reply feeds three managers at once: two challenge events, an empty item list for the
    // store and the track's name for the missions.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":31,"type":6,"end_time":)" + end +
        R"(,"challenge_data":{"id":5}},)"
        R"({"id":32,"type":6,"end_time":)" +
        end +
        R"(,"challenge_data":{"id":9}}],)"
        R"("store_items":[],"config_data":{"limited_adventure_track":"winter"}})"));
    ChallengeManager& challenges = *Managers::Challenge();
    std::vector<int> ids;
    for (const auto& event : challenges.GetChallengeEvents()) ids.push_back(event->EventID);
    EXPECT_EQ(ids, (std::vector<int>{31, 32}));
    // The lookup goes by the challenge's id and not by the event's: 9 finds event 32, while 7
    // belongs to neither event and gives null.
    ASSERT_NE(challenges.GetChallenge(9), nullptr);
    EXPECT_EQ(challenges.GetChallenge(9)->EventID, 32);
    EXPECT_EQ(challenges.GetChallenge(7), nullptr);
    // An item list that is present but empty still raises the update, and just once.
    EXPECT_EQ(storeUpdates, 1);
    EXPECT_EQ(Managers::Mission()->LimitedAdventureTrackID(), "winter");

    // The guild war's record while the server says a war is active; the siege from the events.
    GuildWarManager& wars = *Managers::GuildWar();
    int statusUpdates = 0;
    Messenger::AddListener<>("GUILD_WAR_STATUS_UPDATED", Managers::Instance()->Watch(),
                             [&statusUpdates] { ++statusUpdates; });
    // The record comes along, but the flag is false: the manager takes no war from it and sends no
    // status message.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"guild_war_active":false,"guild_war_event_data":{"id":40,"type":8}})"));
    EXPECT_FALSE(wars.GuildWarActive());
    EXPECT_EQ(wars.CurrentGuildWar(), nullptr);
    EXPECT_EQ(statusUpdates, 0);
    // Rank and match start are each given twice with different values, 9 against 3 and 500 against
    // 800, so the checks below can tell which source won.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"guild_war_active":true,"guild_war_next_start":5000,"guild_war_matches":[{"id":1,"guild_rank":9}],)"
        R"("guild_war_current_match":{"start_time":500},"guild_war_event_data":{"id":40,"type":8,"guild_rank":3,)"
        R"("match_start_time":800,"end_time":)" +
        end + R"(},"active_events":[{"id":50,"type":9,"end_time":)" + end + "}]}"));
    EXPECT_TRUE(wars.GuildWarActive());
    ASSERT_NE(wars.CurrentGuildWar(), nullptr);
    EXPECT_EQ(wars.CurrentGuildWar()->EventID, 40);
    EXPECT_EQ(wars.NextGuildWarStartTime(), 5000);
    const ServiceGuildWarData& war = *wars.CurrentGuildWar()->GuildWarData;
    ASSERT_TRUE(war.Matches.has_value());
    ASSERT_EQ(war.Matches->size(), 1u);
    EXPECT_EQ((*war.Matches)[0]->PlayerGuildRank, 3) << "the war's rank, not the match's";
    ASSERT_NE(war.CurrentMatch, nullptr);
    EXPECT_EQ(war.CurrentMatch->StartTime, 800) << "the war's match start";
    EXPECT_EQ(statusUpdates, 1);
    // Only the flag arrives this time. Since the record outlives it, a non-null CurrentGuildWar()
    // does not mean that a war is running; GuildWarActive() has to be asked.
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"guild_war_active":false})"));
    EXPECT_FALSE(wars.GuildWarActive());
    EXPECT_EQ(wars.CurrentGuildWar()->EventID, 40) << "the last record stays";
    ASSERT_NE(Managers::GuildSiege()->SiegeEvent(), nullptr);
    EXPECT_EQ(Managers::GuildSiege()->SiegeEvent()->EventID, 50);

    // All three markers use the id 9 and differ only in the key's prefix.
    const struct {
        const char* key;
        std::function<bool()> seen;
    } markers[] = {
        {"challengeDialog.9", [&] { return challenges.HasDisplayedDialog(9); }},
        {"guildWar.9", [] { return Managers::GuildWar()->HasSeenGuildWar(9); }},
        {"guildSiege.9", [] { return Managers::GuildSiege()->HasSeenGuildSiege(9); }},
    };
    for (const auto& marker : markers) {
        SCOPED_TRACE(marker.key);
        // A missing key and a stored 0 both count as unseen. From the second marker on, this also
        // shows that the 1 stored under the previous key does not carry over to another prefix.
        EXPECT_FALSE(marker.seen());
        engine::PlayerPrefs::SetInt(marker.key, 0);
        EXPECT_FALSE(marker.seen());
        engine::PlayerPrefs::SetInt(marker.key, 1);
        EXPECT_TRUE(marker.seen());
    }
}

}  // namespace
