// What the notification badges ask of the managers, in the game's registry: the running challenges
// through the events manager, the "seen" markers of challenges, guild wars and sieges, the store's
// item updates and the limited adventure's track.
#include <gtest/gtest.h>

#include <vector>

#include "RegistryFixture.h"
#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "engine/PlayerPrefs.h"
#include "guild/GuildSiegeManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "store/StoreManager.h"
#include "ui/BadgeNeighbours.h"

namespace {

using BadgeSources = RegistryFixture;

TEST_F(BadgeSources, RegisteredManagersAnswerFromTheirRepliesAndPreferences) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    ASSERT_EQ(IChallengeBadges::Current(), Managers::Challenge());
    ASSERT_EQ(IGuildWarBadges::Current(), Managers::GuildWar());
    ASSERT_EQ(IGuildSiegeBadges::Current(), Managers::GuildSiege());
    ASSERT_EQ(IDailyGiftStore::Current(), Managers::Store());
    ASSERT_EQ(ILimitedAdventureTrack::Current(), Managers::Mission());

    const std::int64_t now = Managers::GameTime()->seconds();
    const std::string end = std::to_string(now + 600);
    int storeUpdates = 0;
    Managers::Store()->ItemsUpdated().AddListener(Managers::Instance()->Watch(), [&storeUpdates] { ++storeUpdates; });
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"active_events":[{"id":31,"type":6,"end_time":)" + end + R"(,"challenge_data":{"id":5}},)"
        R"({"id":32,"type":6,"end_time":)" + end + R"(,"challenge_data":{"id":9}}],)"
        R"("store_items":[],"config_data":{"limited_adventure_track":"winter"}})"));
    ChallengeManager& challenges = *Managers::Challenge();
    std::vector<int> ids;
    for (const auto& event : challenges.GetChallengeEvents()) ids.push_back(event->EventID);
    EXPECT_EQ(ids, (std::vector<int>{31, 32}));
    ASSERT_NE(challenges.GetChallenge(9), nullptr);
    EXPECT_EQ(challenges.GetChallenge(9)->EventID, 32);
    EXPECT_EQ(challenges.GetChallenge(7), nullptr);
    EXPECT_EQ(storeUpdates, 1);
    EXPECT_EQ(Managers::Mission()->LimitedAdventureTrackID(), "winter");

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
        EXPECT_FALSE(marker.seen());
        engine::PlayerPrefs::SetInt(marker.key, 0);
        EXPECT_FALSE(marker.seen());
        engine::PlayerPrefs::SetInt(marker.key, 1);
        EXPECT_TRUE(marker.seen());
    }
}

}  // namespace
