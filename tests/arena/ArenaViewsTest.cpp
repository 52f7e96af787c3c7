// The arena standing views: the level bar, the compact level badge and a record's trophy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arena/ArenaManager.h"
#include "assets/AssetPrefab.h"
#include "battle/BoardBadges.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "records/ServicePVPLevelData.h"
#include "support/EngineTest.h"
#include "ui/PVPTierBar.h"
#include "ui/PvPXPProgressBar.h"

namespace {

using engine::GameObject;

// Supplies the player state with nothing but a configuration. Tests change the public `config`
// member, and the views see the change at once, because ConfigData returns a read-only pointer to
// the same object.
class ConfigOnly : public IPlayerState {
  public:
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return config; }
    std::int64_t FTUECompletionTime() const override { return 0; }
    std::shared_ptr<ServiceConfigData> config = std::make_shared<ServiceConfigData>();
};

// Level 7 is the only platinum level, so it alone leads to the league ranks. Levels 3 to 6 all
// need 200 points, which the ValueTo test relies on when it takes 200 as full. The league ranks
// start 1000 points apart, so a rating of 1250 lies in rank 1 with rank 2 next.
constexpr const char* kLadder =
    R"({"pvp_ranks":[{"id":1,"points":100,"image":"bronze"},{"id":2,"points":150,"image":"bronze"},)"
    R"({"id":3,"points":200,"image":"silver"},{"id":4,"points":200,"image":"silver"},)"
    R"({"id":5,"points":200,"image":"gold"},{"id":6,"points":200,"image":"gold"},)"
    R"({"id":7,"points":0,"image":"plat","platinum":1}],)"
    R"("pvp_sfc_ranks":[{"id":0,"name":"Stone","min_points":0,"asset":"badge_0"},)"
    R"({"id":1,"name":"Iron","min_points":1000,"asset":"badge_1"},)"
    R"({"id":2,"name":"Steel","min_points":2000,"asset":"badge_2"},)"
    R"({"id":3,"name":"Onyx","min_points":3000,"asset":"badge_3"},)"
    R"({"id":4,"name":"Ruby","min_points":4000,"asset":"badge_4"},)"
    R"({"id":5,"name":"Star","min_points":5000,"asset":"badge_5"}]})";

class ArenaViewsTest : public testsupport::EngineTest {
  protected:
    // The tables are in place before the manager becomes the league, and the player state is set
    // last. TearDown undoes the two slots in the reverse order.
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        Send(kLadder);
        arena.Startup();
        IPlayerState::SetCurrent(&player);
    }
    void TearDown() override {
        IPlayerState::SetCurrent(nullptr);
        arena.Shutdown();
        EngineTest::TearDown();
    }
    void Send(const std::string& reply) { arena.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false)); }

    // A bar with every part; the rating bar and the emblem loaders only when asked.
    PvPXPProgressBar& Bar(bool ratingBar, bool emblems) {
        // The parts hang below this object, so a test that destroys it removes the whole bar
        // before building the next one.
        GameObject& object = GameObject::Create("Bar");
        auto& bar = object.AddComponent<PvPXPProgressBar>();
        bar._progress = &GameObject::Create("Points", &object).AddComponent<UIProgressBar>();
        bar._progress->progressText = &GameObject::Create("Text", &bar._progress->gameObject()).AddComponent<engine::Label>();
        bar._frontPlate = &GameObject::Create("Front", &object).AddComponent<engine::SlicedSprite>();
        bar._endPlate = &GameObject::Create("End", &object).AddComponent<engine::SpriteView>();
        bar._trophyIcon = &GameObject::Create("Icon", &object).AddComponent<engine::SpriteView>();
        bar._levelText = &GameObject::Create("Level", &object).AddComponent<engine::Label>();
        GameObject& grey = GameObject::Create("GreyTrophy", &object);
        // The grey trophy needs a renderer somewhere below it, because it is on that renderer's
        // material that the greyscale shader is checked.
        GameObject::Create("Cup", &grey).AddComponent<engine::SpriteRenderer>();
        bar._pvpTrophyIcon = &grey;
        bar._pvpTierBar = &GameObject::Create("TierBar", &object);
        bar._platinumTrophyIcon = &GameObject::Create("PlatinumIcon", &object).AddComponent<engine::SpriteView>();
        // Left unset when not asked for, which makes the bar show a platinum rating on its
        // ordinary points bar.
        if (ratingBar) bar._platinumProgress = &GameObject::Create("Rating", &object).AddComponent<UIProgressBar>();
        if (emblems) {
            bar._platinumTrophyPrefab = &GameObject::Create("Emblem", &object).AddComponent<AssetPrefab>();
            bar._nextPlatinumTrophyPrefab = &GameObject::Create("NextEmblem", &object).AddComponent<AssetPrefab>();
        }
        return bar;
    }
    // Looks only at the part's own flag and not at its parents. A missing part counts as not
    // shown, so optional parts need no check of their own.
    static bool Shown(const engine::Component* part) { return part && part->gameObject().activeSelf(); }

    GameObject& registry = GameObject::Create("Managers");
    ArenaManager& arena = registry.AddComponent<ArenaManager>();
    ConfigOnly player;
};

TEST_F(ArenaViewsTest, ProgressBar_BelowTheTopLeagueThePlatesTheGreyTrophyAndPointsOfMax) {
    PvPXPProgressBar& bar = Bar(true, true);
    // Level 3 has the image silver and needs 200 points, so the plates and icon carry that name
    // and the bar stands at 150 of 200. The rating bar and the emblem loaders exist here and must
    // be hidden.
    bar.Init(3, 150);
    EXPECT_EQ(bar._frontPlate->spriteName(), "icon_tierPlate_silver");
    EXPECT_EQ(bar._endPlate->spriteName(), "icon_tierPlateEnd_silver");
    EXPECT_EQ(bar._trophyIcon->spriteName(), "icon_tier_silver");
    EXPECT_EQ(bar._levelText->text(), "3");
    EXPECT_FLOAT_EQ(bar._progress->MinValue(), 0);
    EXPECT_FLOAT_EQ(bar._progress->MaxValue(), 200);
    EXPECT_FLOAT_EQ(bar._progress->Value(), 150);
    EXPECT_EQ(bar._progress->progressTextFormat, "{0}/{1}");
    EXPECT_TRUE(Shown(bar._progress->progressText.get()));
    EXPECT_TRUE(bar._pvpTrophyIcon->activeSelf());
    EXPECT_TRUE(bar._pvpTierBar->activeSelf());
    EXPECT_FALSE(Shown(bar._platinumProgress.get()));
    EXPECT_FALSE(Shown(bar._platinumTrophyPrefab.get()));
    EXPECT_FALSE(Shown(bar._platinumTrophyIcon.get()));
    auto* cup = bar._pvpTrophyIcon->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(cup, nullptr);
    ASSERT_TRUE(cup->material() && cup->material()->shader());
    // The material is changed and the sprite is not swapped, so one trophy picture can serve both
    // looks.
    EXPECT_EQ(cup->material()->shader()->name(), engine::Shader::kSpriteGreyscale) << "the greyed trophy";

    // An unknown level shows the highest level's plates.
    bar.Init(99, 10);
    // The number shows the level that was asked for, while the pictures come from the row that
    // stood in for it.
    EXPECT_EQ(bar._levelText->text(), "99");
    EXPECT_EQ(bar._trophyIcon->spriteName(), "icon_crown_97") << "level 7, the last, is platinum";
}

TEST_F(ArenaViewsTest, ProgressBar_PlatinumLevelWithAndWithoutTheRatingBarAndItsEmblems) {
    struct Case {
        const char* name;
        bool ratingBar, emblems;
        int rating;
        const char* emblem;
        const char* next;  // "" when not shown
        float min, max;
    };
    // The rating bar runs from the minimum of the rank reached to that of the next: 1250 gives
    // 1000 to 2000. At 5200 the last rank is reached, so both ends are 5000 and there is no next
    // emblem. A rating of -5 reaches no rank: the fallback emblem is shown and the range is not
    // touched. Without a rating bar the points bar gets a maximum of 0.
    for (const Case& c : {Case{"inside the table", true, true, 1250, "badge_1", "badge_2", 1000, 2000},
                          Case{"the last rank", true, true, 5200, "badge_5", "", 5000, 5000},
                          Case{"below every rank", true, true, -5, PvPXPProgressBar::kFallbackEmblem, "", -1, -1},
                          Case{"no rating bar", false, true, 1250, "badge_1", "badge_2", 0, 0},
                          Case{"no emblem loaders", true, false, 1250, "", "", 1000, 2000}}) {
        SCOPED_TRACE(c.name);
        PvPXPProgressBar& bar = Bar(c.ratingBar, c.emblems);
        // -1: the rating bar keeps the range it had.
        const float min = c.min < 0 && c.ratingBar ? bar._platinumProgress->MinValue() : c.min;
        // Read before Init, since the row below every rank has to show that Init left the range as
        // it was.
        const float max = c.max < 0 && c.ratingBar ? bar._platinumProgress->MaxValue() : c.max;
        bar.Init(7, c.rating);
        EXPECT_FALSE(Shown(bar._levelText.get()));
        EXPECT_FALSE(Shown(bar._frontPlate.get()));
        EXPECT_FALSE(Shown(bar._endPlate.get()));
        EXPECT_FALSE(Shown(bar._trophyIcon.get()));
        EXPECT_FALSE(bar._pvpTrophyIcon->activeSelf());
        EXPECT_FALSE(bar._pvpTierBar->activeSelf());
        // The sprite is set even though its object is hidden, so this name says nothing about what
        // is on the screen.
        EXPECT_EQ(bar._trophyIcon->spriteName(), "icon_crown_97");
        // The plain platinum icon stands in for the emblems: it shows only on a bar that has no
        // loaders for them.
        EXPECT_EQ(Shown(bar._platinumTrophyIcon.get()), !c.emblems);
        if (c.emblems) {
            EXPECT_EQ(bar._platinumTrophyPrefab->assetName(), c.emblem);
            EXPECT_EQ(Shown(bar._nextPlatinumTrophyPrefab.get()), std::string(c.next) != "");
            if (std::string(c.next) != "") { EXPECT_EQ(bar._nextPlatinumTrophyPrefab->assetName(), c.next); }
        }
        // Just one of the two bars is visible at the platinum level. The rating bar takes the
        // place of the points bar when it exists, and otherwise the points bar stays and carries
        // the rating as its text.
        if (c.ratingBar) {
            EXPECT_FALSE(Shown(bar._progress.get()));
            EXPECT_FLOAT_EQ(bar._platinumProgress->MinValue(), min);
            EXPECT_FLOAT_EQ(bar._platinumProgress->MaxValue(), max);
        } else {
            EXPECT_TRUE(Shown(bar._progress.get()));
            EXPECT_EQ(bar._progress->progressTextFormat, "{0}") << "full, with the rating as its text";
            EXPECT_FLOAT_EQ(bar._progress->MaxValue(), 0);
        }
        engine::Destroy(&bar.gameObject());
        Step();
    }
}

TEST_F(ArenaViewsTest, ProgressBar_WithOneOrNoTopLeagueRankNoRankPastTheTableIsRead) {
    // Only the league ranks are replaced. The level ladder stays, so level 7 is still platinum.
    // With one rank, 800 reaches position 0 and there is no position 1 to show as next. With none,
    // the rank is -1, and adding one to it would point at row 0 of an empty table.
    for (const char* ranks : {R"([{"id":0,"name":"Solo","min_points":0,"asset":"badge_solo"}])", "[]"}) {
        SCOPED_TRACE(ranks);
        Send(std::string(R"({"pvp_sfc_ranks":)") + ranks + "}");
        PvPXPProgressBar& bar = Bar(true, true);
        bar.Init(7, 800);
        EXPECT_FALSE(Shown(bar._nextPlatinumTrophyPrefab.get()));
        EXPECT_EQ(bar._platinumTrophyPrefab->assetName(),
                  std::string(ranks) == "[]" ? PvPXPProgressBar::kFallbackEmblem : "badge_solo");
        // The value is set even when there is no rank to take a range from.
        EXPECT_FLOAT_EQ(bar._platinumProgress->Value(), 800);
        engine::Destroy(&bar.gameObject());
        Step();
    }
}

// From level 4 with 180 to level 6 with 20, the bar fills to 200, runs through all of level 5 and
// starts level 6 at 0 before stopping at 20. Downwards it empties level 6, starts level 5 full,
// and stops in level 4 at 180. Staying in level 3 crosses nothing, so the scale must stay at 1.
TEST_F(ArenaViewsTest, ProgressBar_ValueToRunsFullOrEmptyPerLevelCrossedWithAPulse) {
    struct Case {
        int fromLevel, fromPoints, toLevel, toPoints;
        std::vector<int> levels;
    };
    for (const Case& c : {Case{4, 180, 6, 20, {4, 5, 6}}, Case{6, 20, 4, 180, {6, 5, 4}}, Case{3, 50, 3, 120, {3}}}) {
        SCOPED_TRACE(std::to_string(c.fromLevel) + " to " + std::to_string(c.toLevel));
        PvPXPProgressBar& bar = Bar(false, false);
        bar.Init(c.fromLevel, c.fromPoints);
        std::vector<int> levels{bar.Level()};
        float largest = 1;
        engine::RoutineHandle running = bar.StartCoroutine(bar.ValueTo(c.toLevel, c.toPoints));
        // The limit of 600 frames turns a routine that does not end into a failed check below and
        // keeps the test from hanging.
        for (int frame = 0; frame < 600 && running.IsRunning(); ++frame) {
            Step();
            // The level is sampled once a frame, so each level crossed has to last for at least
            // one frame to appear in the list. The value is checked in the very frame where the
            // level changes, before it has begun to move.
            if (bar.Level() != levels.back()) {
                levels.push_back(bar.Level());
                // A new level starts empty going up and full going down.
                EXPECT_FLOAT_EQ(bar._progress->Value(), c.toLevel > c.fromLevel ? 0 : 200);
            }
            // Keeps the peak, because the pulse rises and falls while the bar is running and the
            // last frame alone would not show it.
            largest = std::max(largest, bar.transform().localScale().x);
        }
        EXPECT_FALSE(running.IsRunning());
        EXPECT_EQ(levels, c.levels);
        EXPECT_FLOAT_EQ(bar._progress->Value(), static_cast<float>(c.toPoints));
        if (c.levels.size() > 1) EXPECT_GT(largest, 1.05f) << "pulses as it crosses";
        else EXPECT_FLOAT_EQ(largest, 1);
        // The last pulse may outlast the routine, so the scale is given 20 more frames to come
        // back to 1.
        StepFrames(20);
        EXPECT_FLOAT_EQ(bar.transform().localScale().x, 1) << "the pulse settles";
        engine::Destroy(&bar.gameObject());
        Step();
    }
}

TEST_F(ArenaViewsTest, TierBar_PlatesNumberAndIconBySwitchAndRank) {
    struct Case {
        const char* name;
        int level;
        int sfcRank;
        bool switchOn;
        std::string icon;
        float scale;
        bool plates;
    };
    // In the top league the icon is "SFC_" and the name of the rank, so rank 3 gives SFC_Onyx.
    // Rank 5 is drawn at 0.4 and ranks 0 and 3 at 0.6. Rank 9 has no row, so the crown stands in,
    // at the small scale. Level 3 ignores the rank and keeps its tier icon at scale 1.
    for (const Case& c : {Case{"below the top league", 3, 0, true, "icon_tier_silver", 1, true},
                          Case{"switch off", 7, 5, false, PVPTierBar::kOffsetCrown, 1, false},
                          Case{"rank 5 small", 7, 5, true, "SFC_Star", 0.4f, false},
                          Case{"rank 3 big", 7, 3, true, "SFC_Onyx", 0.6f, false},
                          Case{"rank 0 big", 7, 0, true, "SFC_Stone", 0.6f, false},
                          Case{"rank past the table", 7, 9, true, PVPTierBar::kOffsetCrown, 0.4f, false}}) {
        SCOPED_TRACE(c.name);
        // Set before `initialize`, the call whose result depends on it.
        player.config->VxLeagueMinRankEnabled = c.switchOn;
        GameObject& object = GameObject::Create("TierBar");
        auto& bar = object.AddComponent<PVPTierBar>();
        bar.FrontPlate = &GameObject::Create("Front", &object).AddComponent<engine::SlicedSprite>();
        bar.EndPlate = &GameObject::Create("End", &object).AddComponent<engine::SpriteView>();
        bar.TrophyIcon = &GameObject::Create("Icon", &object).AddComponent<engine::SpriteView>();
        bar.TierText = &GameObject::Create("Tier", &object).AddComponent<engine::Label>();
        // Starts at a scale that no row expects, so a scale left untouched cannot pass for one
        // that was set.
        bar.TrophyIcon->transform().SetLocalScale({2, 2, 1});
        bar.initialize(*arena.GetRankData(c.level), c.level, c.sfcRank);
        const std::string image = arena.GetRankData(c.level)->Image;
        // Both plates take their sprite from the level's image on every path, even where the front
        // plate is then hidden.
        EXPECT_EQ(bar.FrontPlate->spriteName(), "icon_tierPlate_" + image);
        EXPECT_EQ(bar.EndPlate->spriteName(), "icon_tierPlateEnd_" + image);
        EXPECT_EQ(bar.TierText->text(), std::to_string(c.level));
        EXPECT_EQ(bar.TrophyIcon->spriteName(), c.icon);
        // The row with the switch off at level 7 is left out here, so its scale column is not
        // compared.
        if (c.switchOn || c.level != 7) { EXPECT_FLOAT_EQ(bar.TrophyIcon->transform().localScale().x, c.scale); }
        // The front plate and the number go together and depend on the level being platinum, not
        // on the switch: they are hidden at level 7 whether it is on or off.
        EXPECT_EQ(bar.FrontPlate->gameObject().activeSelf(), c.plates);
        EXPECT_EQ(bar.TierText->gameObject().activeSelf(), c.plates);
        EXPECT_TRUE(bar.EndPlate->gameObject().activeSelf()) << "the end plate stays";
        engine::Destroy(&object);
        Step();
    }
    // Without a trophy icon it draws the plates and the number and stops.
    GameObject& object = GameObject::Create("Plain");
    auto& plain = object.AddComponent<PVPTierBar>();
    plain.TierText = &GameObject::Create("Tier", &object).AddComponent<engine::Label>();
    // Level 7 would hide the number on a bar with all its parts. Here it stays visible, which
    // shows that the work ends before the step that hides it. The two plates are missing as well,
    // so they have to be optional.
    plain.initialize(*arena.GetRankData(7), 7, 2);
    EXPECT_TRUE(plain.TierText->gameObject().activeSelf());
    EXPECT_EQ(plain.TierText->text(), "7");
}

TEST_F(ArenaViewsTest, Trophy_TheLabelGoesToTheTemplatesTextAndATemplateWithoutOneIsReported) {
    // Registered under "Prefabs/" and the asset name, while the trophy data below carries the bare
    // name. This template has a text on a child object and the next one has none.
    engine::Templates::Register("Prefabs/TestCupWithText", [](GameObject& root) {
        GameObject::Create("Caption", &root).AddComponent<engine::Label>();
    });
    engine::Templates::Register("Prefabs/TestCupBare", [](GameObject& root) {
        root.AddComponent<engine::SpriteView>("cup");
    });
    struct Case {
        const char* asset;
        const char* label;
        const char* shown;  // the template's text, or null without one
        bool reported;
    };
    // A report needs both a label and a template without a text. An empty label leaves the
    // optional unset: the template with a text then shows an empty string, and the bare template
    // is accepted silently.
    for (const Case& c : {Case{"TestCupWithText", "1st", "1st", false}, Case{"TestCupWithText", "", "", false},
                          Case{"TestCupBare", "Champion", nullptr, true}, Case{"TestCupBare", "", nullptr, false}}) {
        SCOPED_TRACE(std::string(c.asset) + " " + c.label);
        GameObject& object = GameObject::Create("Trophy");
        // Added before the Trophy, which has to hold a loader in `_prefab` by the time it is
        // created. The assertion below stops the test if it does not.
        object.AddComponent<AssetPrefab>();
        auto& trophy = object.AddComponent<Trophy>();
        ASSERT_TRUE(trophy._prefab);
        TrophyData data;
        data.Prefab = ServiceAssetPrefabData();
        data.Prefab->assetName = c.asset;
        if (*c.label) data.Label = c.label;
        // Emptied for each row, as the message from the bare template would otherwise be found
        // again in the row after it.
        log.Clear();
        trophy.Init(data);
        // The template's objects are looked for only after a few frames, so that the loader has
        // time to build them and the label can reach the text.
        StepFrames(3);
        auto* text = object.GetComponentInChildren<engine::Label>(true);
        if (c.shown) {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text(), c.shown);
        } else {
            EXPECT_EQ(text, nullptr);
            // A missing text is reported but does not stop the emblem from being built and shown.
            EXPECT_NE(object.GetComponentInChildren<engine::SpriteView>(true), nullptr) << "the emblem shows";
        }
        EXPECT_EQ(log.Contains("had label but the trophy prefab didn't have a text field"), c.reported);
        engine::Destroy(&object);
        Step();
    }
}

}  // namespace
