// Chapters: the stars of a chapter's missions, the tile's lock and highlight, the grid's places
// and scroll clamp, and which chapter a track's entry shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/ChapterViews.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {
using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;

// Every test starts from the same state: both managers registered with Managers and already fed
// one reply each, so the views under test find their stars and locks there. The tests then build
// views with no further setup, and send another reply when they need other settings.
class ChapterViewsTest : public testsupport::EngineTest {
  protected:
    // The managers are members built with the test object, so they exist before this runs. The
    // converters are registered before the first reply goes in, because the replies are turned
    // into records.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetMission(&missions, missions.Watch());
        // Campaign 1 unlocked: mission 11 at level 10, 12 at level 1; 13 locked.
        Send(player, R"({"config_data":{"onyx_mastery_enabled":false}})");
        // Mission 13 is locked simply by being absent from current_missions. The two raw strings
        // join into one JSON object, so the comma at the end of the first is needed.
        Send(missions, R"({"current_campaigns":{"1":{"id":1}},)"
                       R"("current_missions":{"11":{"id":11,"level":10},"12":{"id":12,"level":1}}})");
    }
    // Takes the base type, so one helper serves both managers. The text must be valid JSON, since
    // the parsed object is dereferenced at once.
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // Sets just the fields these views are tested on. An empty mission list is enough where only
    // the campaign's ID matters, as in the grid and popup tests.
    static CampaignPtr Campaign(int id, std::vector<int> missionIds = {}) {
        auto c = std::make_shared<Quobbly::Data::Campaign>();
        c->ID = id;
        c->Missions = std::move(missionIds);
        return c;
    }
    // Must stay declared above player, which is added to this object while the members are
    // initialised in order.
    engine::GameObject& object = engine::GameObject::Create("Managers");
    PlayerManager& player = object.AddComponent<PlayerManager>();
    MissionManager& missions = engine::GameObject::Create("Missions").AddComponent<MissionManager>();
};

TEST_F(ChapterViewsTest, StarSpritesByLevel) {
    struct Case {
        int level;
        bool onyx;
        const char* star;
    };
    // Levels 2 and 3 share a star, 4 starts the next, and level 1 or 0 gives an empty name. The
    // onyx flag matters from level 10: {7, true} still gives icon_star03, while level 10 gives
    // icon_star03 without the flag and icon_star04 with it.
    const Case cases[] = {{1, false, ""},           {2, false, "icon_star01"}, {3, false, "icon_star01"},
                          {4, false, "icon_star02"}, {7, true, "icon_star03"},  {10, false, "icon_star03"},
                          {10, true, "icon_star04"}, {40, true, "icon_star04"}, {0, true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.onyx ? " onyx" : ""));
        EXPECT_EQ(ChapterProgressView::StarSprite(c.level, c.onyx), c.star);
    }
}

TEST_F(ChapterViewsTest, ProgressShowsEachMissionsStarAndTheTitle) {
    // The index counts from 0 and the title from 1, so index 2 reads "Chapter 3".
    ChapterButton* tile = ChapterButton::Instantiate(Campaign(1, {11, 12, 13}), 2);
    ASSERT_NE(tile, nullptr);
    ASSERT_EQ(tile->MasteryIcons.size(), 3u);
    EXPECT_EQ(tile->MasteryIcons[0]->spriteName(), "icon_star03");
    // StarSprite gives an empty name for level 1; the tile then shows icon_star00, the same sprite
    // as for a locked mission.
    EXPECT_EQ(tile->MasteryIcons[1]->spriteName(), "icon_star00") << "no mastery yet";
    EXPECT_EQ(tile->MasteryIcons[2]->spriteName(), "icon_star00") << "locked";
    EXPECT_EQ(tile->Title->text(), "Chapter 3");
    Send(player, R"({"config_data":{"onyx_mastery_enabled":true}})");
    // Init runs again on the same tile to work out the stars under the new setting: mission 11 at
    // level 10 moves from icon_star03 to icon_star04. The campaign now has one mission for three
    // icons, so the icons past the list's end must fall back to icon_star00.
    tile->Init(Campaign(1, {11}), 0);
    EXPECT_EQ(tile->MasteryIcons[0]->spriteName(), "icon_star04");
    EXPECT_EQ(tile->MasteryIcons[1]->spriteName(), "icon_star00") << "no such mission";
}

TEST_F(ChapterViewsTest, TileLockHighlightAndTap) {
    ChapterButton* tile = ChapterButton::Instantiate(Campaign(1), 4);
    std::vector<int> picked;
    tile->SetOnAction([&](int index) { picked.push_back(index); });
    tile->SetLocked(true);
    EXPECT_EQ(tile->Frame->spriteName(), "btn_mapChapter_dis");
    EXPECT_FLOAT_EQ(tile->Thumbnail->color().r, 0.5f);
    EXPECT_TRUE(tile->Lock->activeSelf());
    // The callback is already set here, so the empty list shows that the lock stopped the tap, not
    // a lack of listener.
    tile->OnAction();
    EXPECT_TRUE(picked.empty()) << "a locked tile calls nobody";
    tile->SetHighlighted(true);
    EXPECT_EQ(tile->Frame->spriteName(), "btn_mapChapter_yellow") << "on a locked tile too";
    // The last setter to run decides the frame: nothing has called SetHighlighted(false), yet
    // unlocking turns yellow into blue. Code that wants a highlighted tile must set the lock first
    // and the highlight after it.
    tile->SetLocked(false);
    EXPECT_EQ(tile->Frame->spriteName(), "btn_mapChapter_blue");
    EXPECT_FALSE(tile->Lock->activeSelf());
    tile->OnAction();
    EXPECT_EQ(picked, std::vector<int>{4});
}

TEST_F(ChapterViewsTest, GridPlacesTilesAndClampsTheScroll) {
    engine::GameObject& pane = engine::GameObject::Create("Pane");
    auto& area = pane.AddComponent<engine::ScrollArea>();
    area.SetVisibleLength(5);
    // A width of 9 holds three columns of 3, centred at -3, 0 and 3. The height equals the visible
    // length set above.
    pane.AddComponent<engine::BoxCollider>().SetSize({9, 5, 1});
    engine::GameObject& listObject = engine::GameObject::Create("List", &pane);
    auto& list = listObject.AddComponent<ChapterList>();
    list.ScrollPane = &area;
    std::vector<CampaignPtr> campaigns;
    // Seven tiles fill two rows and leave one tile in a third, which covers an incomplete last
    // row.
    for (int id = 1; id <= 7; ++id) campaigns.push_back(Campaign(id));
    std::vector<int> picked;
    // Set before the tiles exist; the list has to pass it on to those that SetChapters makes, as
    // the tap on tile 0 checks below.
    list.SetOnAction([&](int index) { picked.push_back(index); });
    list.SetChapters(campaigns);
    ASSERT_EQ(list.buttons().size(), 7u);
    const float rows[] = {0, 0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const auto at = list.buttons()[i]->transform().localPosition();
        EXPECT_FLOAT_EQ(at.x, -3 + 3.0f * static_cast<float>(i % 3));
        // Rows are 2.6 high with a gap of 0.1 above each, and y runs downwards from the list's
        // origin to the tile's centre. Row 0 lies at -(1.3 + 0.1) = -1.4, row 1 at -(3.9 + 0.2) =
        // -4.1 and row 2 at -(6.5 + 0.3) = -6.8.
        EXPECT_NEAR(at.y, -((rows[i] + 0.5f) * 2.6f + (rows[i] + 1) * 0.1f), 1e-5);
    }
    EXPECT_NEAR(list.buttons()[6]->transform().localPosition().y, -6.8f, 1e-5);
    // The start-up reply lists campaign 1 alone as current, so the tile of campaign 2 is locked.
    EXPECT_FALSE(list.buttons()[0]->IsLocked());
    EXPECT_TRUE(list.buttons()[1]->IsLocked());
    // Three rows of 2.6 + 0.1 and a closing gap of 0.1 make 8.2.
    EXPECT_NEAR(area.contentLength(), 3 * 2.7f + 0.1f, 1e-5);

    list.ScrollToChapter(0);
    EXPECT_FLOAT_EQ(listObject.transform().localPosition().y, 0);
    // The last row begins 5.4 down, but the list may move by no more than 8.2 - 5 = 3.2, or empty
    // space would show below the content.
    list.ScrollToChapter(6);
    EXPECT_NEAR(listObject.transform().localPosition().y, area.contentLength() - 5, 1e-5) << "clamped";

    // Chapter index 3 is locked and can still be selected. Selecting another index must take the
    // highlight off the former one.
    list.SetSelectedIndex(3);
    EXPECT_TRUE(list.buttons()[3]->IsHighlighted());
    list.SetSelectedIndex(0);
    EXPECT_FALSE(list.buttons()[3]->IsHighlighted());
    list.buttons()[0]->OnAction();
    EXPECT_EQ(picked, std::vector<int>{0});

    list.SetChapters({campaigns[0]});
    // The replaced tiles are counted after a frame has passed, so that their destruction has taken
    // effect.
    StepFrames(1);
    EXPECT_EQ(list.buttons().size(), 1u);
    EXPECT_EQ(listObject.GetComponentsInChildren<ChapterButton>().size(), 1u) << "old tiles destroyed";
}

TEST_F(ChapterViewsTest, LatestChapterOfATrack) {
    struct Case {
        std::vector<bool> locked;
        int shown;
    };
    // With a run of open chapters the last open one is shown, so three open out of five give index
    // 2. No open chapter gives 0, the same as only the first being open, so the result is always a
    // usable index here.
    const Case cases[] = {{{false, false, false, true, true}, 2},
                          {{true, true}, 0},
                          {{false, true, true}, 0},
                          {{false, false, false}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(LatestChapterIndex(c.locked), c.shown);
    }
}

}  // namespace

namespace {
TEST_F(ChapterViewsTest, ChapterPopupPicksOnce) {
    engine::GameObject& root = engine::GameObject::Create("ChapterSelectPopup");
    auto& popup = root.AddComponent<ChapterSelectPopup>();
    engine::GameObject& pane = engine::GameObject::Create("Pane", &root);
    auto& area = pane.AddComponent<engine::ScrollArea>();
    area.SetVisibleLength(5);
    pane.AddComponent<engine::BoxCollider>().SetSize({9, 5, 1});
    auto& list = engine::GameObject::Create("List", &pane).AddComponent<ChapterList>();
    list.ScrollPane = &area;
    // The popup's list and the list's pane are wired by hand, and before Init, which fills and
    // selects through them.
    popup.Chapters = &list;
    popup.Init({Campaign(1), Campaign(2)}, 1);
    EXPECT_EQ(list.SelectedIndex(), 1);
    EXPECT_TRUE(list.buttons()[1]->IsHighlighted());
    std::vector<int> picked;
    popup.SetOnAction([&](int index) { picked.push_back(index); });
    popup.IsTouchEnabled(true);
    // The tap travels from the tile through the list to the popup's callback. The popup then turns
    // its own touch off, which is what keeps a second pick from following.
    list.buttons()[0]->OnAction();
    EXPECT_EQ(picked, std::vector<int>{0});
    EXPECT_FALSE(popup.IsTouchEnabled());
}
}  // namespace

#include "campaign/AdventureIslandPopup.h"

namespace {
TEST_F(ChapterViewsTest, AdventureTracksInOrderWithTheirFirstClicks) {
    // A previous adventure brings its island in a prefab entry, while the running one is described
    // by config keys that name no prefab. That difference decides which of the two limited tracks
    // has an island below.
    Send(missions, R"({"config_data":{"limited_adventure_track":"spring","limited_adventure_track_name":"Spring"},)"
                   R"("previous_limited_adventures":[{"track":"winter","track_name":"Winter Wonder",)"
                   R"("prefab":{"asset":"WinterIsland","bundle_id":14}}]})");
    const auto tracks = AdventureIslandPopup::Tracks();
    // The order is the classic campaign, then previous adventures, then the running one.
    ASSERT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[0].name, "Classic Campaign");
    EXPECT_FALSE(tracks[0].track.has_value());
    EXPECT_EQ(tracks[0].firstClick, "pve_screen");
    EXPECT_EQ(tracks[0].feature, "adventure");
    EXPECT_TRUE(tracks[0].showCharacters);
    EXPECT_EQ(tracks[1].name, "Winter Wonder");
    // Compared as an optional, so a track without a value fails the check instead of being
    // dereferenced.
    EXPECT_EQ(tracks[1].track, std::optional<std::string>("winter"));
    EXPECT_EQ(tracks[1].firstClick, "previous_limited_pve_screen");
    EXPECT_TRUE(tracks[1].island.has_value());
    EXPECT_EQ(tracks[2].track, std::optional<std::string>("spring"));
    EXPECT_EQ(tracks[2].firstClick, "limited_pve_screen");
    EXPECT_EQ(tracks[2].feature, "adventure_limited");
    EXPECT_FALSE(tracks[2].island.has_value()) << "no island template configured";
}
}  // namespace
