// The rumble match display: the points share with its base points, the sky tint's width, the
// state before a match, the overshoot of the bars, the refresh broadcasts, more members than views,
// and replies with missing or unknown parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "guild/war/GuildWarMatchDisplay.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "ui/Counter.h"
#include "ui/Fader.h"
#include "ui/UIProgressBar.h"

namespace guildtest {
namespace {

using engine::GameObject;

// The match times below are offsets from this second, and SetUp puts the clock on it.
constexpr std::int64_t kNow = 1000;
// Chosen between the two member counts that Match uses: more than the player's 2, fewer than the
// rival's 5, so one display shows both spare views and surplus members.
constexpr int kViews = 3;

// Creates a named child under the parent and returns the component added to it, so one call both
// builds and wires a part.
template <class T>
T& Part(GameObject& parent, const char* name) {
    return GameObject::Create(name, &parent).AddComponent<T>();
}

// The tests read the bars as shares between 0 and 1, so the maximum is set to 1.
UIProgressBar& Bar(GameObject& parent, const char* name) {
    auto& bar = Part<UIProgressBar>(parent, name);
    bar.MaxValue(1);
    return bar;
}

// Builds the display by hand and fills its handles in SetUp, without loading a scene. A test makes
// an event and a match, passes them to initialize, then reads the parts directly or moves time on
// with TickTo or AdvanceSeconds. Refresh broadcasts are collected with the second at which they
// arrived.
class GuildWarViewsTest : public GuildTest {
  protected:
    void SetUp() override {
        GuildTest::SetUp();
        clock->updateTime(kNow);
        GameObject& root = GameObject::Create("Display");
        display = &root.AddComponent<GuildWarMatchDisplay>();
        display->ActiveContents = &GameObject::Create("ActiveContents", &root);
        display->InactiveContents = &GameObject::Create("InactiveContents", &root);
        display->PlayerGuildNameText = &Part<engine::Label>(root, "PlayerName");
        display->PlayerGuildRankText = &Part<engine::Label>(root, "PlayerRank");
        display->OpponentGuildNameText = &Part<engine::Label>(root, "OpponentName");
        display->OpponentGuildRankText = &Part<engine::Label>(root, "OpponentRank");
        display->PlayerGuildBadgeIcon = &Part<engine::SpriteView>(root, "PlayerBadge");
        display->OpponentGuildBadgeIcon = &Part<engine::SpriteView>(root, "OpponentBadge");
        // The loop runs over the addresses of the two handles, so the assignment at its end fills
        // the display's own fields. Each counter gets its own label as a child.
        for (auto* counter : {&display->PlayerGuildPoints, &display->OpponentGuildPoints}) {
            GameObject& object = GameObject::Create("Points", &root);
            auto& points = object.AddComponent<Counter>();
            points.CountText = &Part<engine::Label>(object, "CountText");
            *counter = &points;
        }
        display->PlayerGuildBar = &Bar(root, "PlayerBar");
        display->OpponentGuildBar = &Bar(root, "OpponentBar");
        display->StatusBar = &GameObject::Create("StatusBar", &root);
        display->TimerTexts.emplace_back(&Part<engine::Label>(root, "Timer"));
        auto& tint = Part<engine::SlicedSprite>(root, "SkyRedTint");
        // The starting width of 100 is not a width that any test expects, so a reading of 400
        // shows that the display set it.
        tint.SetDimensions({100, 1200});
        display->SkyRedTint = &tint;
        display->BlueHighlights.emplace_back(&Part<Fader>(root, "Blue"));
        display->RedHighlights.emplace_back(&Part<Fader>(root, "Red"));
        display->Tooltip = &GameObject::Create("Tooltip", &root);
        display->TooltipNameText = &Part<engine::Label>(*display->Tooltip, "Name");
        display->TooltipPointsText = &Part<engine::Label>(*display->Tooltip, "Points");
        for (int i = 0; i < kViews; ++i) {
            display->PlayerLeaders.emplace_back(&Part<LeaderIsland>(root, "PlayerLeader"));
            display->OpponentLeaders.emplace_back(&Part<LeaderIsland>(root, "OpponentLeader"));
        }
        // Storing the clock's second instead of a plain count lets the refresh test check when
        // each broadcast came.
        Messenger::AddListener<>("UPDATE_GUILD_WAR_STATUS", listener_.Watch(),
                                 [this] { broadcasts.push_back(clock->seconds()); });
    }
    void TearDown() override {
        // The callback captures this fixture, so listening ends before the base class takes the
        // rest down.
        listener_.End();
        GuildTest::TearDown();
    }

    // By default the event ends long after the matches do, so the match times decide the state. A
    // matchRank of 0 stands for no rank and is shown as N/A.
    static std::shared_ptr<ServiceEventData> Event(std::int64_t end = kNow + 100000, int matchRank = 2) {
        auto event = std::make_shared<ServiceEventData>();
        event->EventID = 70;
        event->EndTime = end;
        event->GuildWarData = std::make_shared<ServiceGuildWarData>();
        event->GuildWarData->GuildMatchRank = matchRank;
        return event;
    }
    // Only even indexes get a stat: 10, 30 and 50 for five members. Odd ones keep it empty, which
    // the tooltip test needs for its "0" case. With named off, the names stay empty as well.
    static std::vector<ServiceRankLeaderboardData> Members(int count, bool named = true) {
        std::vector<ServiceRankLeaderboardData> members(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            members[static_cast<std::size_t>(i)].Rank = i + 1;
            if (named) members[static_cast<std::size_t>(i)].Name = "Member" + std::to_string(i);
            if (i % 2 == 0) members[static_cast<std::size_t>(i)].Stat = std::to_string(10 * (i + 1));
        }
        return members;
    }
    // Start and end are absolute seconds, not durations. The points are the match's totals, from
    // which initialize takes off the changes passed to it.
    static std::shared_ptr<ServiceGuildWarMatchData> Match(std::int64_t start, std::int64_t end, int us,
                                                           int them) {
        auto match = std::make_shared<ServiceGuildWarMatchData>();
        match->MatchID = 1;
        match->PlayerGuildName = "Night Owls";
        match->OpponentGuildName = "Ravens";
        match->OpponentGuildRank = 5;
        match->PlayerGuildKills = us;
        match->OpponentGuildKills = them;
        match->StartTime = start;
        match->EndTime = end;
        match->PlayerLeaders = Members(2);
        match->OpponentLeaders = Members(5);
        return match;
    }
    // Counts views whose own object is switched on and skips empty handles. It looks at
    // activeSelf, so a hidden parent does not lower the count.
    int ShownViews(const std::vector<engine::Handle<LeaderIsland>>& views) const {
        return static_cast<int>(std::count_if(views.begin(), views.end(), [](const auto& view) {
            return view && view->gameObject().activeSelf();
        }));
    }
    // One frame a second from now on, up to the time given.
    void TickTo(std::int64_t until) {
        // Begins at the second after the current one and sets the clock before each step, so a
        // broadcast carries the exact second that caused it. A target that is not later than now
        // runs no frame.
        for (std::int64_t t = clock->seconds() + 1; t <= until; ++t) {
            clock->updateTime(t);
            Step();
        }
    }

    GuildWarMatchDisplay* display = nullptr;
    std::vector<std::int64_t> broadcasts;

  private:
    engine::Lifetime listener_;
};

// Each side gets 1000 points added before the share is taken, so 10 to 0 gives 1010 / 2010, about
// 0.502, and not a full bar.
TEST_F(GuildWarViewsTest, SharesAddBasePointsToBothSides_AndTheTintTakesTheRivalsPartOfTheScreenInPixels) {
    struct Case {
        int us, them;
        float share;
    };
    // The last case brings both sides to -2000 after the base points; the share must still come
    // out even.
    for (const Case& c : {Case{0, 0, 0.5f}, Case{10, 0, 1010.0f / 2010.0f}, Case{120, 80, 1120.0f / 2200.0f},
                          Case{0, 10, 1000.0f / 2010.0f}, Case{-3000, -3000, 0.5f}}) {
        SCOPED_TRACE(std::to_string(c.us) + ":" + std::to_string(c.them));
        EXPECT_FLOAT_EQ(GuildWarMatchDisplay::PlayerShare(c.us, c.them), c.share);
    }
    struct Width {
        float screen, share, pixels;
    };
    // Screen widths are in units of 100 pixels. At 19.2 and an even share the rival's half is 960
    // pixels, plus a fixed 400, which makes 1360. A full share leaves only the 400, and a share of
    // 0 gives 1920 + 400 = 2320.
    for (const Width& w : {Width{19.2f, 0.5f, 1360}, Width{19.2f, 1.0f, 400}, Width{19.2f, 0.0f, 2320},
                           Width{20.0f, 1010.0f / 2010.0f, 2000.0f * (1000.0f / 2010.0f) + 400}}) {
        SCOPED_TRACE(std::to_string(w.screen) + " at " + std::to_string(w.share));
        EXPECT_NEAR(GuildWarMatchDisplay::SkyTintWidth(w.screen, w.share), w.pixels, 0.01f);
    }
}

TEST_F(GuildWarViewsTest, DuringAMatch_ThePointsBeforeTheChangesAndTheirShareAreShown) {
    // The third and fourth arguments are the changes still to be animated. With totals of 130 and
    // 80 and changes of 10 and 0, the display starts from 120 and 80.
    display->initialize(Event(), Match(kNow - 10, kNow + 500, 130, 80), 10, 0, true);
    EXPECT_TRUE(display->matchStarted());
    EXPECT_EQ(display->PlayerGuildPoints->count(), 120);
    EXPECT_EQ(display->OpponentGuildPoints->count(), 80);
    // Taken from the points before the change: (120 + 1000) / (120 + 80 + 2000), about 0.509. The
    // bars and highlights use this share on the player's side and its complement on the rival's.
    const float share = 1120.0f / 2200.0f;
    EXPECT_NEAR(display->PlayerGuildBar->Percent(), share, 1e-5f);
    EXPECT_NEAR(display->OpponentGuildBar->Percent(), 1 - share, 1e-5f);
    EXPECT_NEAR(display->BlueHighlights[0]->alpha(), share, 1e-5f);
    EXPECT_NEAR(display->RedHighlights[0]->alpha(), 1 - share, 1e-5f);
    EXPECT_EQ(display->OpponentGuildNameText->text(), "Ravens");
    EXPECT_EQ(display->OpponentGuildRankText->text(), "#5");
    EXPECT_EQ(display->PlayerGuildRankText->text(), "#2");
    EXPECT_TRUE(display->ActiveContents->activeSelf());
    EXPECT_FALSE(display->InactiveContents->activeSelf());
    EXPECT_NE(display->TimerTexts[0]->text().find("Match ends in:"), std::string::npos);
    // Two members for three views; five rival members for three views.
    EXPECT_EQ(ShownViews(display->PlayerLeaders), 2);
    // Members beyond the available views are dropped without an error; unused views are hidden, as
    // on the player's side.
    EXPECT_EQ(ShownViews(display->OpponentLeaders), kViews);
    EXPECT_FALSE(display->Tooltip->activeSelf());
}

TEST_F(GuildWarViewsTest, BeforeTheMatch_SearchingWithEvenBarsNarrowTintAndNoRival) {
    // The match starts in 60 seconds and already carries points, a rival name and rival members.
    // None of these may show before the start.
    display->initialize(Event(kNow + 100000, 0), Match(kNow + 60, kNow + 600, 40, 30), 0, 0, true);
    EXPECT_FALSE(display->matchStarted());
    EXPECT_EQ(display->OpponentGuildNameText->text(), "Searching...");
    EXPECT_EQ(display->OpponentGuildRankText->text(), "");
    EXPECT_EQ(display->OpponentGuildBadgeIcon->spriteName(), "guildNone");
    EXPECT_EQ(display->PlayerGuildRankText->text(), "N/A");
    EXPECT_FALSE(display->PlayerGuildPoints->gameObject().activeSelf());
    EXPECT_FALSE(display->OpponentGuildPoints->gameObject().activeSelf());
    EXPECT_EQ(display->PlayerGuildPoints->count(), 0);
    EXPECT_FLOAT_EQ(display->PlayerGuildBar->Percent(), 0.5f);
    EXPECT_FLOAT_EQ(display->OpponentGuildBar->Percent(), 0.5f);
    EXPECT_FLOAT_EQ(display->SkyRedTint->dimensions().x, 400);
    EXPECT_FLOAT_EQ(display->BlueHighlights[0]->alpha(), 0.5f);
    // The highlights are not symmetrical here: blue stays at the even share while red is off,
    // since there is no rival yet.
    EXPECT_FLOAT_EQ(display->RedHighlights[0]->alpha(), 0.0f);
    EXPECT_EQ(ShownViews(display->OpponentLeaders), 0);
    // Before the start the time left counts to the start, 60 seconds away, and not to the end at
    // 600.
    EXPECT_EQ(display->timeRemaining(), 60);
    EXPECT_NE(display->TimerTexts[0]->text().find("Next match in:"), std::string::npos);
}

TEST_F(GuildWarViewsTest, PointsChange_OvershootsPastTheTargetThenSettles) {
    // The change equals the whole total of 300, so the bars begin at 0 to 0, an even 0.5, and the
    // animation covers the full distance.
    display->initialize(Event(), Match(kNow - 10, kNow + 5000, 300, 0), 300, 0, true);
    ASSERT_FLOAT_EQ(display->PlayerGuildBar->Percent(), 0.5f);
    // After the change the share is 1300 / 2300, about 0.565. The overshoot then peaks near 0.565
    // + 2 * 0.065 = 0.696 before it falls back.
    const float target = 1300.0f / 2300.0f;
    float highest = 0;
    display->StartCoroutine(display->animatePointsChange(300, 0));
    // 300 frames of 1/60 second are 5 seconds, which must cover the whole animation, because the
    // checks below expect the settled values. The peak is sampled after each frame, hence its
    // wider tolerance.
    for (int frame = 0; frame < 300; ++frame) {
        AdvanceSeconds(1.0 / 60);
        highest = std::max(highest, display->PlayerGuildBar->Percent());
    }
    // The overshoot aims at t + 2(t - 0.5).
    EXPECT_NEAR(highest, target + 2 * (target - 0.5f), 1e-3f);
    EXPECT_NEAR(display->PlayerGuildBar->Percent(), target, 1e-4f);
    EXPECT_NEAR(display->OpponentGuildBar->Percent(), 1 - target, 1e-4f);
    EXPECT_EQ(display->PlayerGuildPoints->count(), 300);
    EXPECT_NEAR(display->SkyRedTint->dimensions().x, 400, 0.01f);  // no screen here: width 0
    EXPECT_NEAR(display->BlueHighlights[0]->alpha(), target, 1e-4f);
    // The status bar's scale has to be back at 1 once the animation is over.
    EXPECT_NEAR(display->StatusBar->transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(GuildWarViewsTest, Refresh_After300sAndOnceAtZero_ThenSilentUntilInitialisedAgain) {
    display->initialize(Event(), Match(kNow - 10, kNow + 400, 1, 1), 0, 0, false);
    // Exactly 300 seconds is not enough; the first refresh comes on second 301.
    TickTo(kNow + 300);
    EXPECT_TRUE(broadcasts.empty());
    TickTo(kNow + 301);
    EXPECT_EQ(broadcasts, std::vector<std::int64_t>{kNow + 301});
    TickTo(kNow + 399);
    EXPECT_EQ(broadcasts.size(), 1u);
    // Only 99 seconds have passed since the last refresh, so this one comes from the match
    // reaching its end and not from the interval.
    TickTo(kNow + 400);
    EXPECT_EQ(broadcasts, (std::vector<std::int64_t>{kNow + 301, kNow + 400}));
    EXPECT_NE(display->TimerTexts[0]->text().find("Match ended."), std::string::npos);
    // Another 1100 seconds would hold several refresh intervals, yet an ended match sends nothing
    // more.
    TickTo(kNow + 1500);
    EXPECT_EQ(broadcasts.size(), 2u);
    // The same frame again (no new second) changes nothing either.
    Step();
    EXPECT_EQ(broadcasts.size(), 2u);
    // Initialising again arms the refresh once more. The new match has 100 seconds left, less than
    // one interval, so the broadcast expected at its end can only be the one at zero.
    display->initialize(Event(), Match(kNow - 10, kNow + 1600, 1, 1), 0, 0, false);
    TickTo(kNow + 1600);
    EXPECT_EQ(broadcasts.back(), kNow + 1600);
}

TEST_F(GuildWarViewsTest, AMatchStartingAndEndingAtOnce_ShowsEndedWithoutDividingOrRefreshing) {
    // Start and end are the same past second, so the match has a length of 0 and any progress
    // worked out from it would divide by zero. The time left is not positive from the start and
    // never reaches zero while ticking, and 400 seconds also outlast the refresh interval.
    display->initialize(Event(), Match(kNow - 5, kNow - 5, 0, 0), 0, 0, false);
    EXPECT_LE(display->timeRemaining(), 0);
    TickTo(kNow + 400);
    EXPECT_TRUE(broadcasts.empty());
    EXPECT_NE(display->TimerTexts[0]->text().find("Match ended."), std::string::npos);
}

TEST_F(GuildWarViewsTest, Tooltip_ShowsNameAndStatOrZero_OnPressAndHidesOnRelease) {
    auto match = Match(kNow - 10, kNow + 500, 1, 1);
    // Leaving out the names here tests an empty name together with a stat that is present.
    match->OpponentLeaders = Members(3, false);
    display->initialize(Event(), match, 0, 0, true);
    struct Case {
        bool opponent;
        int index;
        const char* name;
        const char* points;
    };
    // Player index 1 has no stat and shows "0". Rival index 2 has no name but keeps its stat, 10 *
    // (2 + 1) = 30.
    for (const Case& c :
         {Case{false, 0, "Member0", "10"}, Case{false, 1, "Member1", "0"}, Case{true, 2, "", "30"}}) {
        // The press goes through the view itself, so this also checks that initialize connected
        // each view to the tooltip with the right side and index.
        SCOPED_TRACE(std::to_string(c.opponent) + "/" + std::to_string(c.index));
        (c.opponent ? display->OpponentLeaders : display->PlayerLeaders)[static_cast<std::size_t>(c.index)]
            ->OnDown();
        EXPECT_TRUE(display->Tooltip->activeSelf());
        EXPECT_EQ(display->TooltipNameText->text(), c.name);
        EXPECT_EQ(display->TooltipPointsText->text(), c.points);
        (c.opponent ? display->OpponentLeaders : display->PlayerLeaders)[static_cast<std::size_t>(c.index)]
            ->OnUp();
        EXPECT_FALSE(display->Tooltip->activeSelf());
    }
    // The rival's tooltip stands on the inner side of its member.
    display->showLeaderDetails(true, 0);
    EXPECT_LT(display->Tooltip->transform().position().x,
              display->OpponentLeaders[0]->transform().position().x);
}

TEST_F(GuildWarViewsTest, BadInput_NoMatchUnknownBadgeAndNoRumble_DefaultsAndLogs) {
    auto match = Match(kNow - 10, kNow + 500, 1, 1);
    // 999 has no badge, so the icon falls back to the same sprite that is used while there is no
    // rival.
    match->OpponentGuildIcon = 999;
    display->initialize(Event(), match, 0, 0, true);
    EXPECT_EQ(display->OpponentGuildBadgeIcon->spriteName(), "guildNone");
    // The same display was showing a running match a moment ago, so this checks that the old
    // contents and leader views are really cleared.
    display->initialize(Event(), nullptr, 0, 0, true);
    EXPECT_FALSE(display->ActiveContents->activeSelf());
    EXPECT_TRUE(display->InactiveContents->activeSelf());
    EXPECT_EQ(ShownViews(display->PlayerLeaders), 0);
    EXPECT_EQ(display->TimerTexts[0]->text(), "Next Event Soon");
    EXPECT_TRUE(log.Contains("no rumble or no current match"));
    // A valid match without its event is not enough: both are needed for the active contents.
    display->initialize(nullptr, match, 0, 0, true);
    EXPECT_TRUE(display->InactiveContents->activeSelf());
}

}  // namespace
}  // namespace guildtest
