// The guild's home views: what the guild button counts down to by rumble state and siege phase,
// and the guild event island's state words and its single and double layouts.
#include <gtest/gtest.h>

#include "SiegeScreenFixture.h"
#include "engine/ComponentTypes.h"
#include "guild/GuildEventIsland.h"

namespace guildtest {
namespace {

using GuildHomeButtonsTest = SiegeScreenTest;


// Walks both tables in order on the same managers, so a row starts from whatever the replies
// before it left behind. Each row moves the clock before it sends its reply and asks for the
// countdown.
TEST_F(GuildHomeButtonsTest, ButtonCountdownsByRumbleStateAndSiegePhase) {
    struct RumbleCase {
        const char* name;
        std::string reply;
        std::int64_t now;
        // The seconds are the target time minus now: 1500 - 1000 = 500 to the announced start,
        // 4600 - 1000 = 3600 to the end of the running rumble. The last value is the colour flag,
        // set here for the running rumble alone.
        IHomeGuild::Countdown want;
        // In the second row the start, 900, already lies behind now, 1000, and no status has come:
        // the rumble stops showing and a status becomes due instead.
        bool shows, due;
    };
    // No record at first; the last case holds one, which no later reply takes away.
    const std::vector<RumbleCase> rumbles = {
        {"announced", R"({"guild_war_next_start":1500})", 1000, {500, "Next Rumble:", false}, true, false},
        {"start passed without a status", R"({"guild_war_next_start":900})", 1000, {0, "", false}, false, true},
        {"running", R"({"guild_war_active":true,"guild_war_event_data":{"id":70,"type":8,"start_time":500,"end_time":4600}})",
         1000, {3600, "Rumble Ends:", true}, true, false},
    };
    for (const RumbleCase& c : rumbles) {
        SCOPED_TRACE(c.name);
        clock->updateTime(c.now);
        Send(c.reply);
        const IHomeGuild::Countdown got = guilds->RumbleCountdown();
        EXPECT_EQ(got.seconds, c.want.seconds);
        EXPECT_EQ(got.prefix, c.want.prefix);
        EXPECT_EQ(got.colour, c.want.colour);
        EXPECT_EQ(guilds->RumbleShows(), c.shows);
        EXPECT_EQ(guilds->GuildWarStatusDue(), c.due);
        // Only the running row's reply carries event data, so only that row may have a war record.
        // Comparing the two booleans catches a missing record as well as an unexpected one.
        EXPECT_TRUE(guilds->HasGuildWar() == (std::string_view(c.name) == "running"));
    }

    struct SiegeCase {
        std::int64_t now;
        bool participating;
        // Phase and participation together pick the target. In battle a participant counts 50 s to
        // the battle's end at 1400, while in prep a non-participant counts 350 s to 1600, where
        // the claim ends. The last row shows that the value is not clamped at zero: at 1550 the
        // end at 1400 gives -150.
        IHomeGuild::Countdown want;
    };
    // The siege's phases each last 100 s: opt-in to 1100, matchmaking to 1200, prep to 1300, the
    // battle to 1400, scoring to 1500, the claim to 1600.
    const std::vector<SiegeCase> sieges = {
        {kOptIn, false, {50, "Join Siege:", false}},        {kOptIn, true, {50, "Join Siege:", false}},
        {kMatchmaking, true, {150, "Siege Begins:", false}}, {kPrep, false, {350, "Next Siege:", false}},
        {kBattle, true, {50, "Siege Ends:", true}},         {kScoring, false, {150, "Next Siege:", true}},
        {kEnded, true, {-150, "Siege Ends:", true}},
    };
    for (const SiegeCase& c : sieges) {
        SCOPED_TRACE(std::to_string(c.now) + (c.participating ? " taking part" : " not taking part"));
        clock->updateTime(c.now);
        Status(c.participating ? FiveOwn() : "", "");
        const IHomeGuild::Countdown got = guilds->SiegeCountdown();
        EXPECT_EQ(got.seconds, c.want.seconds);
        EXPECT_EQ(got.prefix, c.want.prefix);
        EXPECT_EQ(got.colour, c.want.colour);
    }
    // Without a siege event the countdown is empty.
    events.siege.reset();
    // Having no event is an ordinary state: the countdown falls back to 0 and an empty prefix
    // instead of keeping the last row's values.
    EXPECT_FALSE(guilds->HasSiegeEvent());
    EXPECT_EQ(guilds->SiegeCountdown().seconds, 0);
    EXPECT_EQ(guilds->SiegeCountdown().prefix, "");
}

class GuildEventIslandTest : public SiegeScreenTest {
  protected:
    // The type is registered first because the component is then added by its type name, with an
    // empty JSON object for its settings. The null check is an EXPECT since gtest's ASSERT macros
    // need a function returning void.
    GuildEventIsland& Make() {
        GuildEventIsland::RegisterComponentType();
        engine::GameObject& object = engine::GameObject::Create("GuildEventsIsland");
        engine::ComponentTypes::AddTo(object, GuildEventIsland::kComponentType, nlohmann::json::object());
        auto* island = object.GetComponent<GuildEventIsland>();
        EXPECT_NE(island, nullptr);
        return *island;
    }
    // An empty handle counts as hidden. Only the object's own active flag is read, so a content
    // object can be shown here while its container is off.
    static bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
};

// One island goes through all the rows, so each row also checks the switch away from the layout
// before it. TimerPass is called directly, which applies the new clock and events without waiting.
TEST_F(GuildEventIslandTest, SingleLayoutForOneEventDoubleForBoth) {
    struct Case {
        const char* name;
        std::int64_t now;
        // When empty, nothing is sent and the earlier rumble state carries on: "siege only" still
        // has the start at 900, already past, and "an announced rumble only" still has the one at
        // 5000.
        std::string rumbleReply;
        bool siege;
        bool single, both, rumbleContent, siegeContent;
    };
    // The rumble's record, once there, stays: the cases without one come first.
    const std::vector<Case> cases = {
        {"neither", 1000, R"({"guild_war_next_start":900})", false, false, false, false, false},
        {"siege only", kOptIn, "", true, true, false, false, true},
        {"an announced rumble and a siege", kOptIn, R"({"guild_war_next_start":5000})", true, false, true, false, false},
        {"an announced rumble only", kOptIn, "", false, true, false, true, false},
        {"a running rumble and a siege", kMatchmaking,
         R"({"guild_war_active":true,"guild_war_event_data":{"id":70,"type":8,"start_time":500,"end_time":4600}})", true,
         false, true, false, false},
    };
    GuildEventIsland& island = Make();
    // This copy keeps the siege record alive while a row sets events.siege to null, so that a
    // later row can put it back.
    auto siege = events.siege;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clock->updateTime(c.now);
        if (!c.rumbleReply.empty()) Send(c.rumbleReply);
        events.siege = c.siege ? siege : nullptr;
        island.TimerPass();
        EXPECT_EQ(Shown(island._singularEventContainer), c.single);
        EXPECT_EQ(Shown(island._doubleEventContainer), c.both);
        // Which content is active matters only inside the single layout; rows that show the double
        // layout or neither leave it unchecked.
        if (c.single) {
            EXPECT_EQ(Shown(island._singleEventRumble), c.rumbleContent);
            EXPECT_EQ(Shown(island._singleEventSiege), c.siegeContent);
        }
    }
    // The last case: the running rumble is live in both of its layouts, the siege in matchmaking too.
    for (const auto& state : island._rumbleStateTexts) EXPECT_EQ(state->text(), "Live");
    for (const auto& state : island._siegeStateTexts) EXPECT_EQ(state->text(), "Live");
    // The clock still stands at matchmaking, 1150, which is 150 s before the battle at 1300. The
    // rumble ends at 4600, so 3450 s remain, or 57 minutes 30 seconds.
    EXPECT_EQ(island._rumbleTimerTexts[1]->text(), "00:57:30");
}

TEST_F(GuildEventIslandTest, StateWordsAndCountdownsByPhase) {
    GuildEventIsland& island = Make();
    // The guild's badge, or "guildNone" without a guild.
    Send(R"({"guild_icons":[{"id":3,"name":"badge3"}]})");
    island.OnUpdateGuildWarStatus();
    EXPECT_EQ(island._guildIcon->spriteName(), "badge3");
    struct Case {
        std::int64_t now;
        bool participating;
        // The word follows participation as well as phase: during the battle a participant reads
        // "Live" with 50 s to its end, while anyone else reads "Soon" with 1600 - 1350 = 250 s,
        // shown as 00:04:10. After the end a participant gets "Ended", an empty timer and no
        // frame.
        std::string state;
        engine::Color colour;
        std::string timer;
        bool frame;
    };
    // Read from the island itself, so the expected colours follow whatever it is set up with.
    const engine::Color regular = island._regularColor, live = island._liveColor, ended = island._endedColor;
    const std::vector<Case> cases = {
        {kOptIn, false, "Soon", regular, "00:00:50", true},
        {kPrep, true, "Live", live, "00:05:50", true},
        {kBattle, true, "Live", live, "00:00:50", true},
        {kBattle, false, "Soon", regular, "00:04:10", true},
        {kEnded, true, "Ended", ended, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.now) + (c.participating ? " taking part" : ""));
        clock->updateTime(c.now);
        Status(c.participating ? FiveOwn() : "", "");
        island.RefreshSiegeDisplay();
        // State texts, timers and frames are walked with one index, so an event's entries must
        // stand at the same position in all three lists.
        for (std::size_t i = 0; i < island._siegeStateTexts.size(); ++i) {
            EXPECT_EQ(island._siegeStateTexts[i]->text(), c.state);
            EXPECT_EQ(island._siegeStateTexts[i]->color().g, c.colour.g);
            EXPECT_EQ(island._siegeTimerTexts[i]->text(), c.timer);
            EXPECT_EQ(island._siegeTimerFrames[i]->activeSelf(), c.frame);
        }
    }
    // An announced rumble is "Soon"; past its start without a status its frames hide.
    Send(R"({"guild_war_next_start":1640})");
    // The siege loop left the clock at 1550, so the start at 1640 is 90 s away and reads 00:01:30.
    island.RefreshRumbleDisplay();
    EXPECT_EQ(island._rumbleStateTexts[0]->text(), "Soon");
    EXPECT_EQ(island._rumbleTimerTexts[0]->text(), "00:01:30");
    // Ten seconds past the announced start, with no new reply in between: moving the clock alone
    // must be enough to hide the frames.
    clock->updateTime(1650);
    island.RefreshRumbleDisplay();
    for (const auto& frame : island._rumbleTimerFrames) EXPECT_FALSE(frame->activeSelf());
}

}  // namespace
}  // namespace guildtest
