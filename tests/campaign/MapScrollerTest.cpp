// The campaign pager: the recycled window of islands, colliders and arrows, the crossfade of titles,
// skies and backgrounds, the closest page and scroll lengths, swipes and drags, jumps, the start page
// from the last battle's news and the unlock sequence that consumes it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BoardBackdrop.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MapIslandMissions.h"
#include "campaign/MapScroller.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/UiDragItem.h"
#include "engine/UiLayout.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/Campaign.h"
#include "support/EngineTest.h"
#include "ui/MapNodeView.h"

namespace {

// Each test sends a World, builds a Pager under root, calls Init and then drives the pager by
// jumps, placed pages, touches or the unlock routine. Ids and indices differ by one throughout:
// campaign c sits at index c - 1, so mission 41 is the first mission of campaign 4, which is at
// index 3.
class MapScrollerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        // Registered before World sends the first reply, so that the converters are in place when
        // the manager reads records from JSON.
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetMission(&missions, missions.Watch());
        MapIslandMissions::Install();
        // Replaces the backdrop loader with a task that is already complete and holds a null
        // asset, so a request ends at once and the tests do not depend on asset files.
        SetBackdropTemplates([](std::string, int) {
            engine::TaskCompletionSource<std::shared_ptr<engine::TemplateAsset>> done;
            done.TrySetResult(nullptr);
            return done.task();
        });
    }
    void TearDown() override {
        // The loader is set through a free function and does not belong to the fixture, so it is
        // cleared here or it would stay set for later tests in the same process.
        SetBackdropTemplates(nullptr);
        testsupport::EngineTest::TearDown();
    }
    // Campaigns 1 … count with two missions each (c1, c2); those of the first `open` campaigns held.
    void World(int count, int open) {
        // Builds four JSON fragments and sends them as one reply. World(2, 1) defines campaigns 1
        // and 2 with missions 11, 12, 21 and 22, but lists only campaign 1 as current and only
        // mission 11 as held, at level 7. The second mission of a campaign is defined and not
        // listed as held.
        std::string campaigns, definitions, current, held;
        for (int c = 1; c <= count; ++c) {
            const std::string id = std::to_string(c);
            campaigns += (c > 1 ? "," : "") + ("\"" + id + "\":{\"id\":" + id + ",\"missions\":[" + id + "1," + id + "2]}");
            definitions += (c > 1 ? "," : "") + ("\"" + id + "1\":{\"id\":" + id + "1},\"" + id + "2\":{\"id\":" + id + "2}");
            if (c > open) continue;
            // JSON allows no trailing comma, so the comma goes in front of later entries. The open
            // campaigns come first in the loop, so an empty string marks the first entry.
            current += (current.empty() ? "" : ",") + ("\"" + id + "\":{\"id\":" + id + "}");
            held += (held.empty() ? "" : ",") + ("\"" + id + "1\":{\"id\":" + id + "1,\"campaign_id\":" + id + ",\"level\":7}");
        }
        Send("{\"campaign_data\":{" + campaigns + "},\"mission_data\":{" + definitions + "},\"current_campaigns\":{" +
             current + "},\"current_missions\":{" + held + "}}");
        // Missions held for the first time read as news; these tests set their own.
        missions.SetUnlockedMissionID(0);
        missions.SetIncreasedMissionMastery(0);
    }
    // Can also be called after World to change a single mission, as the mastery test does with
    // mission 11. The parsed object is dereferenced at once, so the text must be valid JSON.
    void Send(const std::string& reply) { missions.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false)); }

    // The panel height of 120 set here is the number behind h in the crossfade test, so changing
    // it moves the title positions expected there.
    CampaignTitleFrame& Frame(const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name, &root);
        auto& frame = object.AddComponent<CampaignTitleFrame>();
        frame.Layout = &engine::GameObject::Create("Layout", &object).AddComponent<engine::LayoutContainer>();
        frame.Layout->SetRect({0, -1, 10, 1});
        frame.Panel = &engine::GameObject::Create("Panel", &object).AddComponent<engine::SlicedSprite>();
        frame.Panel->SetDimensions({600, 120});
        frame.Title = &engine::GameObject::Create("Title", &object).AddComponent<engine::Label>();
        return frame;
    }
    // Three recycled views with two nodes each, matching the two missions per campaign in World.
    // The container's collider is 10 wide and the expected positions count on a page width of 10,
    // so page p lies at container x = -10p. All objects hang under root, which lets a test clear
    // them by destroying root's children.
    MapScroller& Pager() {
        auto& pager = root.AddComponent<MapScroller>();
        engine::GameObject& container = engine::GameObject::Create("Container", &root);
        container.AddComponent<engine::BoxCollider>().SetSize({10, 6, 1});
        container.AddComponent<engine::DragItem>();
        pager.Container = &container;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& island = engine::GameObject::Create("View" + std::to_string(i), &container);
            auto& view = island.AddComponent<MapCampaignView>();
            view.TerrainPlaceHolder = &engine::GameObject::Create("TerrainPlaceHolder", &island);
            for (int j = 0; j < 2; ++j) {
                engine::GameObject& slot = engine::GameObject::Create("Node" + std::to_string(j), &island);
                slot.AddComponent<engine::BoxCollider>();
                view.Nodes.push_back(&slot.AddComponent<MapNodeView>());
            }
            pager.CampaignViews.push_back(&view);
        }
        pager.OddTitleFrame = &Frame("OddTitle");
        pager.EvenTitleFrame = &Frame("EvenTitle");
        pager.OddSky = &engine::GameObject::Create("OddSky", &root).AddComponent<engine::SpriteView>();
        pager.EvenSky = &engine::GameObject::Create("EvenSky", &root).AddComponent<engine::SpriteView>();
        pager.OddBackgroundContainer = &engine::GameObject::Create("OddBackground", &root).AddComponent<MapBackground>();
        pager.EvenBackgroundContainer = &engine::GameObject::Create("EvenBackground", &root).AddComponent<MapBackground>();
        pager.PreviousButton = &engine::GameObject::Create("Previous", &root);
        pager.NextButton = &engine::GameObject::Create("Next", &root);
        return pager;
    }
    std::vector<MapScroller::CampaignPtr> Track() const { return missions.GetCampaigns(std::nullopt); }
    // Puts the container where a drag or a scroll would leave it, for example p = 2.5 at x = -25,
    // and calls OnScrollUpdate by hand, so that the state for that place can be checked without
    // running a scroll.
    void SetPage(MapScroller& pager, float p) {
        pager.Container->transform().SetLocalPosition({-10 * p, 0, 0});
        pager.OnScrollUpdate();
    }

    // The members are initialized in this order, after the base class and before SetUp: missions
    // needs object to exist, and SetUp hands missions to Managers.
    engine::GameObject& object = engine::GameObject::Create("Managers");
    MissionManager& missions = object.AddComponent<MissionManager>();
    engine::GameObject& root = engine::GameObject::Create("Map");
};

// A campaign's slot is its index modulo 3, and the window covers the resting page and its
// neighbours. At rest 5 the indices 4, 5 and 6 fall into slots 1, 2 and 0, hence {6, 4, 5}. At
// either end of the track one neighbour is missing and its slot is inactive. The cases share one
// pager, so a jump also has to refill slots the case before has used.
TEST_F(MapScrollerTest, WindowSlotsCollidersAndArrows) {
    World(7, 7);
    MapScroller& pager = Pager();
    struct Case {
        int rest;
        int slots[3];  // the campaign index each slot shows, -1: inactive
    };
    const Case cases[] = {{0, {0, 1, -1}}, {3, {3, 4, 2}}, {5, {6, 4, 5}}, {6, {6, -1, 5}}};
    pager.Init(Track(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rest);
        pager.GoToIndex(c.rest);
        for (int i = 0; i < 3; ++i) {
            MapCampaignView& view = *pager.CampaignViews[static_cast<std::size_t>(i)];
            EXPECT_EQ(view.gameObject().activeSelf(), c.slots[i] >= 0) << "slot " << i;
            if (c.slots[i] < 0) continue;
            EXPECT_FLOAT_EQ(view.transform().localPosition().x, 10.0f * static_cast<float>(c.slots[i]));
            EXPECT_EQ(view.CampaignID(), c.slots[i] + 1);
            EXPECT_EQ(view.gameObject().name(), "Campaign " + std::to_string(c.slots[i] + 1));
            // Neighbour islands are visible but keep their node colliders disabled, so only
            // missions on the resting page can be hit.
            for (const auto& node : view.Nodes)
                EXPECT_EQ(node->gameObject().GetComponent<engine::BoxCollider>()->enabled(), c.slots[i] == c.rest);
        }
        EXPECT_EQ(pager.CurrentCampaignView(), pager.CampaignViews[static_cast<std::size_t>(c.rest % 3)].get());
        EXPECT_EQ(pager.PreviousButton->activeSelf(), c.rest > 0);
        EXPECT_EQ(pager.NextButton->activeSelf(), c.rest < 6);
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().x, -10.0f * static_cast<float>(c.rest));
        // The collider's centre moves against the container: at rest 3 the container is at -30 and
        // the centre at +30, so the drag area stays in place instead of leaving with the islands.
        EXPECT_FLOAT_EQ(pager.Container->GetComponent<engine::BoxCollider>()->center().x, 10.0f * static_cast<float>(c.rest));
    }
    // The first node of a campaign links to the last node of the campaign before it.
    pager.GoToIndex(3);
    MapCampaignView* current = pager.CurrentCampaignView();
    EXPECT_EQ(current->Nodes[0]->PreviousNode.get(), pager.PrevCampaignView()->Nodes[1].get());
    EXPECT_EQ(current->Nodes[1]->PreviousNode.get(), current->Nodes[0].get());
    // The last index is 6 and no campaign has id 99, so the pager has to stay at index 3 from the
    // jump above.
    pager.GoToIndex(9);
    pager.GoToCampaign(99);
    EXPECT_EQ(pager.CurrentCampaignIndex, 3) << "outside the list and unknown ids are ignored";
    pager.GoToCampaign(2);
    EXPECT_EQ(pager.CurrentCampaignIndex, 1);
}

// With d as a layer's distance from its page, the rows fit these formulas: title y is h * min(1,
// 4d), background alpha is 2 - 4d, and the front sky has alpha 1.5 - 2d while the one behind stays
// at 1. At p = 2.1 the even layer has d = 0.1, giving 0.4h, 1.6 and 1.3; the odd one has d = 0.9,
// giving h, -1.6 and 1. Values outside 0 to 1 are expected as they are, not clamped.
TEST_F(MapScrollerTest, CrossfadeAtWholeAndHalfPages) {
    World(5, 5);
    MapScroller& pager = Pager();
    // The title frames take their sizes when they first run.
    StepFrames(1);
    pager.Init(Track(), 3);
    ASSERT_EQ(pager.CurrentCampaignIndex, 2);
    // With the panel height from Frame this is -1.3, the y of a title that has moved all the way
    // out; a title in place has y 0.
    const float h = -(120 * 0.01f + 0.1f);
    struct Case {
        float p;
        int odd, even;
        float oddTitleY, evenTitleY;
        float oddSky, evenSky, oddBackground, evenBackground;
    };
    const Case cases[] = {
        {2.0f, -1, 2, h, 0, 1, 1.5f, -2, 2},
        {2.5f, 3, 2, h, h, 1, 0.5f, 0, 0},
        {2.1f, 3, 2, h, 0.4f * h, 1, 1.3f, -1.6f, 1.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        SetPage(pager, c.p);
        EXPECT_EQ(pager.oddIndex(), c.odd);
        EXPECT_EQ(pager.evenIndex(), c.even);
        // An index of -1 stands for no campaign: on a whole page the other layer has nothing to
        // show, so its frame is inactive and its CampaignID is 0.
        EXPECT_EQ(pager.OddTitleFrame->gameObject().activeSelf(), c.odd >= 0);
        EXPECT_EQ(pager.OddTitleFrame->CampaignID(), c.odd >= 0 ? c.odd + 1 : 0);
        EXPECT_NEAR(pager.OddTitleFrame->transform().localPosition().y, c.oddTitleY, 1e-5);
        EXPECT_NEAR(pager.EvenTitleFrame->transform().localPosition().y, c.evenTitleY, 1e-5);
        EXPECT_NEAR(pager.OddSky->color().a, c.oddSky, 1e-5);
        EXPECT_NEAR(pager.EvenSky->color().a, c.evenSky, 1e-5);
        EXPECT_NEAR(pager.OddBackgroundContainer->alpha(), c.oddBackground, 1e-5);
        EXPECT_NEAR(pager.EvenBackgroundContainer->alpha(), c.evenBackground, 1e-5);
        // The z values interleave the layers, lower ones in front: even background -3, even sky
        // -2, odd background -1, odd sky 0. The order also holds at 2.5.
        EXPECT_FLOAT_EQ(pager.EvenSky->transform().localPosition().z, -2) << "the resting layer in front";
        EXPECT_FLOAT_EQ(pager.OddSky->transform().localPosition().z, 0);
        EXPECT_FLOAT_EQ(pager.EvenBackgroundContainer->transform().localPosition().z, -3);
        EXPECT_FLOAT_EQ(pager.OddBackgroundContainer->transform().localPosition().z, -1);
    }
}

TEST_F(MapScrollerTest, ClosestPagesAndScrollLengths) {
    World(6, 6);
    MapScroller& pager = Pager();
    pager.Init(Track(), 1);
    // The two halves pin down the rounding: 2.5 goes to 2 and 3.5 to 4, the even neighbour both
    // times. Rounding halves up would give 3 for the first.
    const std::pair<float, int> closest[] = {{2.5f, 2}, {3.5f, 4}, {0.4f, 0}, {4.6f, 5}};
    for (const auto& [p, page] : closest) {
        SCOPED_TRACE(p);
        SetPage(pager, p);
        EXPECT_EQ(pager.ClosestIndex(), page);
    }
    // The container goes back to page 0 first, so that the distances are known: 0.4 s for one page
    // and 1.2 s for three, that is 0.4 s a page.
    SetPage(pager, 0);
    EXPECT_NEAR(pager.ScrollSeconds(1), 0.4, 1e-6);
    EXPECT_NEAR(pager.ScrollSeconds(3), 1.2, 1e-6);
    EXPECT_NEAR(pager.ScrollSeconds(0), 0.1, 1e-6) << "at least 0.1 s";
}

TEST_F(MapScrollerTest, SwipesStepOnePageAndDragsAreClamped) {
    World(3, 3);
    MapScroller& pager = Pager();
    pager.Init(Track(), 2);
    ASSERT_EQ(pager.CurrentCampaignIndex, 1);
    struct Case {
        float swipeX;
        float from;  // page the drag left the container at
        int to;
    };
    // The rows run in sequence on one pager, so the page one row ends on is where the next begins.
    // A positive swipe steps to the next page, a negative one to the page before, counted from the
    // resting page; without a swipe the closest page wins. Row two goes from 2 to 1 although 1.8
    // is closer to 2, while row three goes from 1 to 2 because 1.6 rounds to 2.
    const Case cases[] = {{40, 1.2f, 2}, {-40, 1.8f, 1}, {0, 1.6f, 2}, {0, 1.4f, 1}, {-40, 1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.swipeX) + " from " + std::to_string(c.from));
        SetPage(pager, c.from);
        pager.OnDragEnd({c.swipeX, 0});
        EXPECT_FALSE(pager.Container->GetComponent<engine::DragItem>()->enabled()) << "no drags while scrolling";
        // A whole page takes 0.4 s, so 0.7 s covers the longest scroll here, the one from 1.0 to
        // 0.
        AdvanceSeconds(0.7);
        EXPECT_EQ(pager.CurrentCampaignIndex, c.to);
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().x, -10.0f * static_cast<float>(c.to));
        EXPECT_TRUE(pager.Container->GetComponent<engine::DragItem>()->enabled());
    }
    // The three pages rest at 0, -10 and -20, and a drag may pass either end by half a page, so x
    // is kept between -25 and 5. The last pair lies inside that range and must come through
    // unchanged.
    for (const std::pair<float, float>& drag : {std::pair{-40.0f, -25.0f}, {30.0f, 5.0f}, {-12.0f, -12.0f}}) {
        pager.Container->transform().SetLocalPosition({drag.first, 0, 0});
        pager.OnDragMove();
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().x, drag.second);
    }
}

TEST_F(MapScrollerTest, DragsAndSwipesThroughTheEngineInput) {
    World(3, 3);
    // No camera draws the pager, so screen pixels are world units; the threshold is 10 pixels.
    engine::Screen::SetDpi(100);
    MapScroller& pager = Pager();
    StepFrames(1);
    pager.Init(Track(), 2);
    struct Case {
        const char* name;
        std::vector<float> fingerX;  // after the press at 0
        int to;
    };
    // Rows start from page 1, at x = -10. A finger at -6 leaves the container at -16, page 1.6, so
    // page 2 is closest; at 3 it is page 0.7, which goes back to 1. A finger moving left leads to
    // the next page, the opposite sign of the swipe value OnDragEnd takes.
    const Case cases[] = {
        {"short drag left: the closest page", {-2, -4, -6}, 2},
        {"short drag right: back to the page", {1, 2, 3}, 1},
        {"swipe left: the next page", {-10, -20, -30}, 2},
        {"swipe right: the page before", {10, 20, 30}, 0},
        {"long drag with a still end: a swipe by its last moves", {-5, -10, -15, -15}, 2},
    };
    // Sends one touch event and runs one frame for it. The finger's y moves by half of x, so the
    // drag has a vertical part that must not reach the container.
    const auto touch = [this](float x, engine::TouchPhase phase) {
        engine().input().InjectTouch({0, {x, x / 2}, phase});
        Step();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the pager back on page 1, so that these rows do not depend on each other's order.
        pager.GoToIndex(1);
        touch(0, engine::TouchPhase::Began);
        for (const float x : c.fingerX) touch(x, engine::TouchPhase::Moved);
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().y, 0) << "along x only";
        EXPECT_GE(pager.Container->transform().localPosition().x, -25.0f);
        // The clamp is at work here: a finger at 30 would put the container at 20, but it is held
        // at 5.
        EXPECT_LE(pager.Container->transform().localPosition().x, 5.0f);
        touch(c.fingerX.back(), engine::TouchPhase::Ended);
        AdvanceSeconds(1);
        EXPECT_EQ(pager.CurrentCampaignIndex, c.to);
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().x, -10.0f * static_cast<float>(c.to));
    }
}

TEST_F(MapScrollerTest, OneCampaignTrackSpringsBack) {
    World(1, 1);
    MapScroller& pager = Pager();
    pager.Init(Track(), 1);
    EXPECT_FALSE(pager.PreviousButton->activeSelf());
    EXPECT_FALSE(pager.NextButton->activeSelf());
    for (const float swipe : {50.0f, -50.0f}) {
        SCOPED_TRACE(swipe);
        // The offset lies on the side of the swipe, towards a page that does not exist. The way
        // back is 0.3 of a page, about 0.12 s at 0.4 s a page, which the 0.2 s below covers.
        SetPage(pager, swipe > 0 ? 0.3f : -0.3f);
        pager.OnDragEnd({swipe, 0});
        AdvanceSeconds(0.2);
        EXPECT_EQ(pager.CurrentCampaignIndex, 0);
        EXPECT_FLOAT_EQ(pager.Container->transform().localPosition().x, 0);
    }
}

TEST_F(MapScrollerTest, StartPageFromTheBattlesNews) {
    World(5, 5);
    struct Case {
        int unlocked, mastery, current;
        int start;
    };
    // 41 opens campaign 4 (index 3): one page earlier. 42 is not a first mission. 31's mastery rose.
    const Case cases[] = {{41, 0, 1, 2}, {42, 0, 1, 3}, {0, 31, 1, 2}, {0, 0, 5, 4}, {0, 0, 99, 0}, {77, 0, 2, 1}};
    // News goes before the current campaign: 42 starts on its own page, index 3, although campaign
    // 1 is current. Without usable news the current campaign's page is taken, so the unknown
    // mission 77 leaves campaign 2, index 1, and the unknown campaign 99 ends at index 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.unlocked) + "/" + std::to_string(c.mastery));
        missions.SetUnlockedMissionID(c.unlocked);
        missions.SetIncreasedMissionMastery(c.mastery);
        MapScroller& pager = Pager();
        pager.Init(Track(), c.current);
        EXPECT_EQ(pager.CurrentCampaignIndex, c.start);
        engine::Destroy(&pager);
        // The pager is a component of root, which stays for the next case, so its objects are
        // removed one by one. Counting down keeps the remaining indices valid whether or not a
        // destroyed child leaves the list at once.
        for (std::size_t i = root.childCount(); i > 0; --i) engine::Destroy(root.GetChild(i - 1));
        StepFrames(1);
    }
}

TEST_F(MapScrollerTest, UnlockSequenceTravelsToTheNewIslandAndConsumesTheNews) {
    World(4, 4);
    missions.SetUnlockedMissionID(41);
    MapScroller& pager = Pager();
    pager.Init(Track(), 1);
    ASSERT_EQ(pager.CurrentCampaignIndex, 2);
    ASSERT_NE(pager.pendingNode(), nullptr);
    EXPECT_EQ(pager.pendingNode()->MissionID, 41);
    ASSERT_NE(pager.pendingIsland(), nullptr);
    // World already lists mission 41 as held, yet its node and island are locked after Init: the
    // pager shows the state before the news until the routine has played it.
    EXPECT_TRUE(pager.pendingIsland()->IsLocked());
    EXPECT_TRUE(pager.pendingNode()->IsLocked());
    pager.StartCoroutine(pager.UnlockRoutine());
    // Eight seconds have to cover the whole routine, because the checks follow directly. By then
    // it has scrolled from index 2 to 3, dropped both pending references and set the news to 0, so
    // that it is not played a second time.
    AdvanceSeconds(8);
    EXPECT_EQ(pager.CurrentCampaignIndex, 3);
    EXPECT_EQ(pager.pendingNode(), nullptr);
    EXPECT_EQ(pager.pendingIsland(), nullptr);
    EXPECT_EQ(missions.UnlockedMissionID(), 0);
    EXPECT_EQ(missions.LastMissionID(), 41);
}

TEST_F(MapScrollerTest, MasteryNewsShowsTheStateBeforeOnlyAtStepLevels) {
    World(2, 2);
    for (const std::pair<int, bool>& level : {std::pair{7, true}, {6, false}}) {
        SCOPED_TRACE(level.first);
        // Level 7 is mastery 6: silver to gold. Level 6 (mastery 5) plays nothing.
        Send(R"({"current_missions":{"11":{"id":11,"campaign_id":1,"level":)" + std::to_string(level.first) + "}}}");
        // Set after the reply, because a reply can record news of its own, and before Init, after
        // which the pending node is checked.
        missions.SetIncreasedMissionMastery(11);
        MapScroller& pager = Pager();
        pager.Init(Track(), 1);
        EXPECT_EQ(pager.pendingMasteryNode() != nullptr, level.second);
        pager.StartCoroutine(pager.UnlockRoutine());
        AdvanceSeconds(4);
        EXPECT_EQ(pager.pendingMasteryNode(), nullptr);
        // The news is consumed in both rows, also at level 6 where no node was pending; otherwise
        // it would still be there for the next Init.
        EXPECT_EQ(missions.IncreasedMissionMastery(), 0);
        engine::Destroy(&pager);
        for (std::size_t i = root.childCount(); i > 0; --i) engine::Destroy(root.GetChild(i - 1));
        StepFrames(1);
    }
}

}  // namespace
