// The leaderboard row: rank forms, trophies, leader or guild badge, level bar or event points,
// the victory-point format, the player's own and guild rows, and the tap to a user's profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/ArenaManager.h"
#include "arena/LeaderboardEntryView.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "guild/GuildManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildData.h"
#include "records/ServiceGuildWarData.h"
#include "support/EngineTest.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"

namespace {

using engine::GameObject;

// Fills one LeaderboardEntryView, made afresh from its template for each test, and reads back what
// it then shows. Rows are filled in three ways: as a listed player, as the player's own row and as
// the player's guild. The managers and the arena reply are in place before the row is made,
// because the own row draws on them. The table tests refill the same row case after case, so they
// also check that a new listing undoes what the last one showed.
class LeaderboardRowsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        GameObject& registry = GameObject::Create("Managers");
        popups = &registry.AddComponent<PopupManager>();
        arena = &registry.AddComponent<ArenaManager>();
        // Both managers are registered before either is started, so a lookup through Managers
        // during Startup finds them. Keep the order: register, start, feed the reply, then
        // instantiate the row.
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetArena(arena, arena->Watch());
        popups->Startup();
        arena->Startup();
        // The own-row test relies on this reply: level 3 is the level its bar must show, and rank
        // 0 is what turns into "N/A".
        arena->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            R"({"pvp_data":{"rank":0,"level":3,"points":40,"trophy_data":[]}})", false));
        // A template has to be registered before it can be instantiated. The row's is used a few
        // lines below, the popup's when the tap test opens a profile.
        LeaderboardEntryView::RegisterTemplate();
        PlayerProfilePopup::RegisterTemplate();
        GameObject* object = engine::Templates::Instantiate(LeaderboardEntryView::kTemplate);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a row that
        // was never made.
        ASSERT_NE(object, nullptr);
        row = object->GetComponent<LeaderboardEntryView>();
    }

    // A negative commander leaves Commander unset, while 0 stores a card with id 0; the cases
    // expect the guild badge for both. Stat carries its comma because the row must print it
    // unchanged, and the tags in Name are there to be made inert.
    static ServiceRankLeaderboardData Ranking(int rank, int userId, int commander, int trophies) {
        ServiceRankLeaderboardData data;
        data.Rank = rank;
        data.UserId = userId;
        data.Name = "<b>Tolvan</b>";
        data.Stat = "1,234";
        data.Level = 4;
        data.PVPPoints = 70;
        if (commander >= 0) data.Commander = CardId(commander, 1, 0, false);
        for (int i = 0; i < trophies; ++i) data.Trophies.push_back(TrophyData{{}, "t" + std::to_string(i)});
        return data;
    }
    // A missing object counts as hidden, so an expectation of "not shown" also passes when the
    // child does not exist. Expectations of "shown" are the ones that prove it is there.
    static bool Shown(const GameObject* object) { return object && object->activeSelf(); }
    template <class T>
    static bool Shown(const engine::Handle<T>& view) { return view && view->gameObject().activeSelf(); }
    double NameX() const { return row->PlayerNameText->gameObject().transform().localPosition().x; }

    // Borrowed pointers to components that live on the registry and row objects; the fixture
    // deletes none of them.
    PopupManager* popups = nullptr;
    ArenaManager* arena = nullptr;
    LeaderboardEntryView* row = nullptr;
};

TEST_F(LeaderboardRowsTest, Initialize_RankTrophyPortraitPointsAndFormat) {
    ServiceEventData event;
    event.Type = 3;
    struct Case {
        const char* name;
        ServiceRankLeaderboardData data;
        // The opponent flag picks the red frame, siege keeps the level bar although an event is
        // given, and shortRow stops this kind of listing from moving the name.
        bool withEvent, opponent, siege, shortRow;
        int format;
        const char* number;
        const char* hash;
        bool rankFrame, portrait, bar, points, matchmaking;
        float nameX;
    };
    // In each case exactly one of bar, points and matchmaking label is shown. Rank 0 prints as
    // "0." and "#0" here, unlike the own row's "N/A". That case also has two trophies, so it does
    // not tell whether the rank or the trophies bring up the trophy in place of the rank frame.
    const std::vector<Case> cases{
        {"arena row", Ranking(12, 5, 1006, 0), false, false, false, false, 0, "12.", "#12", true, true, true,
         false, false, -2.2f},
        {"rank 0 unchecked", Ranking(0, 5, 1006, 2), false, true, false, false, 0, "0.", "#0", false, true,
         true, false, false, -2.2f},
        {"event row, guild board", Ranking(3, 0, 0, 0), true, false, false, false, 0, "3.", "#3", true, false,
         false, true, false, -2.2f},
        {"no commander at all", Ranking(4, 7, -1, 0), true, false, false, false, 0, "4.", "#4", true, false,
         false, true, false, -2.2f},
        {"siege keeps the bar", Ranking(5, 7, 0, 0), true, false, true, false, 0, "5.", "#5", true, false, true,
         false, false, -2.2f},
        {"victory-point format", Ranking(6, 7, 0, 0), true, false, false, false, 1, "6.", "#6", true, false,
         false, false, true, -1.7f},
        {"short row keeps its name", Ranking(7, 7, 0, 0), true, false, false, true, 1, "7.", "#7", true, false,
         false, false, true, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be set before the row is filled, since the flag decides during initialize whether
        // the name moves.
        row->IsShortEntry = c.shortRow;
        // The row is reused, so the name is put back to a known place first. An x of -2.2 or -1.7
        // afterwards shows that initialize moved it, 0.5 that it was left alone, and y must stay
        // 0.1 either way.
        row->PlayerNameText->gameObject().transform().SetLocalPosition({0.5f, 0.1f, 0});
        row->initialize(c.data, c.withEvent ? &event : nullptr, c.opponent, c.siege, c.format);
        EXPECT_EQ(row->Frame->spriteName(), c.opponent ? "btn_red" : "btn_blue");
        EXPECT_EQ(row->NumberText->text(), c.number);
        EXPECT_EQ(row->PlayerRankText->text(), c.hash);
        EXPECT_EQ(Shown(row->RankFrame.get()), c.rankFrame);
        EXPECT_EQ(Shown(row->trophy), !c.rankFrame);
        EXPECT_EQ(Shown(row->LeaderPortrait), c.portrait);
        EXPECT_EQ(Shown(row->BadgeIcon), !c.portrait);
        EXPECT_EQ(Shown(row->PvPProgress), c.bar);
        EXPECT_EQ(Shown(row->BattlePoints.get()), c.points);
        if (c.points) {
            EXPECT_EQ(row->BattlePointsText->text(), "1,234");
        }
        EXPECT_EQ(Shown(row->MatchmakingLabel.get()), c.matchmaking);
        EXPECT_FLOAT_EQ(NameX(), c.nameX);
        EXPECT_FLOAT_EQ(row->PlayerNameText->gameObject().transform().localPosition().y, 0.1f);
        // Another player's name shows as typed, its tags inert.
        EXPECT_NE(row->PlayerNameText->text(), "<b>Tolvan</b>");
        // Only a positive user id leaves the row open to taps; the guild board case has user 0 and
        // must not react.
        EXPECT_EQ(row->collider()->enabled(), c.data.UserId > 0);
        EXPECT_FALSE(row->IsPlayer());
        ASSERT_TRUE(row->Rank());
        EXPECT_EQ(row->Rank()->Rank, c.data.Rank);
    }
}

TEST_F(LeaderboardRowsTest, Layout_PortraitInsideTheRowBetweenTheRankAndTheName) {
    // Left and right edges, in the row's space, of what a view draws.
    const GameObject* rowObject = &row->gameObject();
    // Adds up local x positions from the view to just below the row. Scale and rotation are not
    // counted, so the sums are true edges only while the objects between have neither.
    const auto x = [rowObject](const engine::Component& view) {
        float at = 0;
        for (const GameObject* object = &view.gameObject(); object && object != rowObject; object = object->parent())
            at += object->transform().localPosition().x;
        return at;
    };
    // One, two and three digits, so the widest text, "#999", is measured against the portrait as
    // well.
    for (int rank : {2, 99, 999}) {
        SCOPED_TRACE(rank);
        row->initialize(Ranking(rank, 5, 1006, 0), nullptr, false, false, 0);
        ASSERT_TRUE(Shown(row->LeaderPortrait) && Shown(row->RankFrame.get()));
        const engine::SpriteView& portrait = *row->LeaderPortrait->Portrait;
        // The rect is relative to the portrait's own position: its left edge in the row is
        // x(portrait) + drawn.x, and adding the width gives the right edge.
        const engine::Rect drawn = portrait.rect();
        ASSERT_GT(drawn.width, 0.0f) << "a portrait without a size is drawn at its art's size";
        EXPECT_LE(drawn.height, row->Frame->size().y);
        // Half the width is added because the rank text is taken to be centred on its position.
        // The name needs no such step: it is asserted to be left aligned, which makes its position
        // its left edge.
        const float rankRight = x(*row->PlayerRankText) + row->PlayerRankText->preferredWidth() / 2;
        EXPECT_LE(rankRight, x(portrait) + drawn.x) << row->PlayerRankText->text();
        ASSERT_EQ(row->PlayerNameText->alignment(), engine::TextAlignment::Left);
        EXPECT_GE(x(*row->PlayerNameText), x(portrait) + drawn.x + drawn.width);
    }
}

TEST_F(LeaderboardRowsTest, IsPlayer_ColoursNameRankAndPointsUntilCleared) {
    row->initialize(Ranking(2, 5, 0, 0), nullptr, false, false, 0);
    const engine::Color white{1, 1, 1, 1};
    // True comes first so that the second pass has a colour to take away; starting with false
    // could pass on a row that was never coloured.
    for (const bool player : {true, false}) {
        SCOPED_TRACE(player);
        row->IsPlayer(player);
        const engine::Color expected = player ? LeaderboardEntryView::kPlayerColor : white;
        EXPECT_EQ(row->PlayerNameText->color(), expected);
        EXPECT_EQ(row->PlayerRankText->color(), expected);
        EXPECT_EQ(row->BattlePointsText->color(), expected);
    }
    // A new listing clears the flag but leaves recolouring to the caller.
    row->IsPlayer(true);
    row->initialize(Ranking(2, 5, 0, 0), nullptr, false, false, 0);
    EXPECT_FALSE(row->IsPlayer());
    EXPECT_EQ(row->PlayerNameText->color(), LeaderboardEntryView::kPlayerColor);
}

TEST_F(LeaderboardRowsTest, OwnRow_ArenaAndEventRanksWithNAForZeroAndNoTap) {
    ServiceEventData event;
    event.Type = 3;
    event.Points = 880;
    struct Case {
        const char* name;
        const ServiceEventData* event;
        int eventRank;
        const char* number;
        const char* hash;
    };
    for (const Case& c : {Case{"arena rank 0", nullptr, 0, "N/A", "N/A"},
                          Case{"event rank 9", &event, 9, "9.", "#9"},
                          Case{"event rank 0", &event, 0, "N/A", "N/A"}}) {
        SCOPED_TRACE(c.name);
        // The event cases point at this same object, so the rank set here reaches the row through
        // c.event. For the arena case the row gets null and takes its rank from the arena manager.
        event.Rank = c.eventRank;
        row->initializeForPlayer(c.event);
        EXPECT_EQ(row->NumberText->text(), c.number);
        EXPECT_EQ(row->PlayerRankText->text(), c.hash);
        EXPECT_EQ(Shown(row->PvPProgress), c.event == nullptr);
        EXPECT_EQ(Shown(row->BattlePoints.get()), c.event != nullptr);
        if (c.event) {
            EXPECT_EQ(row->BattlePointsText->text(), "880");
        } else {
            EXPECT_EQ(row->PvPProgress->Level(), 3);
        }
        EXPECT_TRUE(row->IsPlayer());
        EXPECT_EQ(row->PlayerNameText->color(), LeaderboardEntryView::kPlayerColor);
        EXPECT_FALSE(row->collider()->enabled());
    }
    // The last case was an event row, whose bar is hidden; the new level must reach the bar even
    // so.
    row->UpdatePlayerData(5, 10);
    EXPECT_EQ(row->PvPProgress->Level(), 5);
}

TEST_F(LeaderboardRowsTest, Tap_OpensTheProfileOfTheRowsUserOnlyForAUser) {
    // User 0 goes first because nothing closes a popup between passes: one opened for 42 would
    // still be found and spoil the count of zero.
    for (const int userId : {0, 42}) {
        SCOPED_TRACE(userId);
        row->initialize(Ranking(1, userId, 0, 0), nullptr, false, false, 0);
        row->Button->Click();
        auto open = GameObject::FindObjectsOfType<PlayerProfilePopup>(true);
        ASSERT_EQ(open.size(), userId > 0 ? 1u : 0u);
        if (userId > 0) {
            EXPECT_EQ(open[0]->UserID, 42);
        }
    }
}

TEST_F(LeaderboardRowsTest, GuildRow_PointsAndRankByEventKind) {
    GuildManager& guilds = GameObject::Create("Guilds").AddComponent<GuildManager>();
    Managers::SetGuild(&guilds, guilds.Watch());
    auto guild = std::make_shared<ServiceGuildData>();
    guild->Name = "<i>Ironroot</i>";
    guilds.Guild = guild;
    ServiceEventData war;
    war.Type = ServiceEventData::EVENT_TYPE_GUILD_WAR;
    war.GuildWarData = std::make_shared<ServiceGuildWarData>();
    // Points, rank and match rank all differ, so the text shows which one was read: format 0 gives
    // "310" and "#4", format 1 hides the points and gives the match rank, "#2".
    war.GuildWarData->GuildPoints = 310;
    war.GuildWarData->GuildRank = 4;
    war.GuildWarData->GuildMatchRank = 2;
    ServiceEventData challenge;
    challenge.Type = ServiceEventData::EVENT_TYPE_CHALLENGE;
    challenge.ChallengeData = std::make_shared<ServiceChallengeData>();
    challenge.ChallengeData->IsGuildChallenge = true;
    // The guild's points in a challenge come from the event itself, not from its ChallengeData;
    // the rank of 0 must read "N/A".
    challenge.GuildPoints = 75;
    challenge.Rank = 0;
    ServiceEventData siege;
    siege.Type = ServiceEventData::EVENT_TYPE_GUILD_SIEGE;
    struct Case {
        const char* name;
        const ServiceEventData* event;
        int format;
        const char* points;  // null: the points block hidden
        const char* hash;
    };
    for (const Case& c : {Case{"guild war", &war, 0, "310", "#4"}, Case{"guild war, victory points", &war, 1, nullptr, "#2"},
                          Case{"guild challenge unranked", &challenge, 0, "75", "N/A"},
                          Case{"siege without a siege manager", &siege, 0, nullptr, "N/A"}}) {
        SCOPED_TRACE(c.name);
        row->IsShortEntry = true;
        row->initializeForPlayerGuild(c.event, c.format);
        // The two checks belong together: the text must differ from the raw name, so its tags are
        // inert, yet still contain the name itself.
        EXPECT_NE(row->PlayerNameText->text(), "<i>Ironroot</i>");
        EXPECT_NE(row->PlayerNameText->text().find("Ironroot"), std::string::npos);
        EXPECT_FALSE(Shown(row->PvPProgress));
        EXPECT_EQ(Shown(row->BattlePoints.get()), c.points != nullptr);
        if (c.points) {
            EXPECT_EQ(row->BattlePointsText->text(), c.points);
        }
        EXPECT_EQ(row->PlayerRankText->text(), c.hash);
        EXPECT_EQ(Shown(row->MatchmakingLabel.get()), c.format == 1);
        // Short rows move their name too.
        EXPECT_FLOAT_EQ(NameX(), c.format == 1 ? -1.7f : -2.2f);
        EXPECT_TRUE(row->IsPlayer());
        EXPECT_FALSE(row->collider()->enabled());
    }
}

}  // namespace
