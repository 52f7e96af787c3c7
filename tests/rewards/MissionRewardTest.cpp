// A mission's mastery reward tiles: stars and lock by step, card copies and items; the strip that
// reuses its tiles, reports touches on their cards, and slides to the reward of a step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "rewards/MissionReward.h"
#include "rewards/MissionRewardList.h"

namespace {

ServiceMissionRewardData Mission(const char* type, int value, int quantity, int minLevel, int cardLevel = 1) {
    ServiceMissionRewardData reward(type, value, quantity);
    reward.MinLevel = minLevel;
    reward.CardLevel = cardLevel;
    return reward;
}

class MissionRewardTest : public rewardtest::RewardFixture {
  protected:
    void SetUp() override {
        RewardFixture::SetUp();
        MissionRewardList::RegisterTemplate();
    }

    MissionReward& NewTile() {
        engine::GameObject* object = engine::Templates::Instantiate(MissionReward::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<MissionReward>();
    }

    MissionRewardList& NewList() {
        engine::GameObject* object = engine::Templates::Instantiate(MissionRewardList::kTemplate);
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<MissionRewardList>();
    }

    // Each star as "-" when hidden, else its sprite and W (white) or G (grey).
    static std::string Stars(const MissionReward& tile) {
        std::string out;
        for (const auto& star : tile.Stars) {
            if (!out.empty()) out += " ";
            if (!star->gameObject().activeSelf()) {
                out += "-";
                continue;
            }
            const engine::Color& c = star->color();
            const bool white = c == engine::Color::white();
            const bool grey = c == MissionReward::kGrey;
            out += star->spriteName() + (white ? "W" : grey ? "G" : "?");
        }
        return out;
    }
};

TEST_F(MissionRewardTest, StarsAndLock_ByStepTierAndMissionLevel) {
    struct Case {
        int minLevel;
        int level;
        bool levelLocked;
        bool lock;
        const char* stars;
    };
    for (const Case& c : {
             // The step-1 form: the middle star alone, lit once the mission has passed step 1.
             Case{1, 0, true, true, "- icon_star01G -"},
             Case{1, 1, true, true, "- icon_star01G -"},
             Case{1, 2, true, false, "- icon_star01W -"},
             // Tier 0 (steps 2 and 3): stars numbered 1 to 3.
             Case{3, 2, true, true, "icon_star01W icon_star01G icon_star01G"},
             Case{2, 3, true, false, "icon_star01W icon_star01W icon_star01G"},
             // Step 5 is tier 1: stars numbered 4 to 6 light up once the level exceeds them.
             Case{5, 5, true, true, "icon_star02W icon_star02G icon_star02G"},
             Case{5, 6, true, false, "icon_star02W icon_star02W icon_star02G"},
             Case{5, 7, true, false, "icon_star02W icon_star02W icon_star02W"},
             Case{7, 8, true, false, "icon_star03W icon_star03G icon_star03G"},
             Case{7, 10, true, false, "icon_star03W icon_star03W icon_star03W"},
             // Steps 10 and above all use the top tier, its stars numbered 10 to 12.
             Case{10, 11, true, false, "icon_star04W icon_star04G icon_star04G"},
             Case{13, 13, true, true, "icon_star04W icon_star04W icon_star04W"},
             Case{16, 1, true, true, "icon_star04G icon_star04G icon_star04G"},
             // The common pool is bound to no step: neither lock nor stars.
             Case{5, 1, false, false, "- - -"},
             Case{1, 0, false, false, "- - -"},
         }) {
        SCOPED_TRACE(std::to_string(c.minLevel) + " at level " + std::to_string(c.level));
        MissionReward& tile = NewTile();
        tile.Initialize(Mission("card", 101, 1, c.minLevel), c.level, c.levelLocked);
        EXPECT_EQ(tile.Lock->activeSelf(), c.lock);
        EXPECT_EQ(Stars(tile), c.stars);
    }
}

TEST_F(MissionRewardTest, Cards_CopiesInTheSlotsWithTheirCount_AndItems) {
    MissionReward& tile = NewTile();
    ASSERT_EQ(tile.CardSprite(), nullptr);
    tile.Initialize(Mission("card", 101, 3, 2, 4), 1, true);
    ASSERT_EQ(tile.CardSprites().size(), 2u);
    EXPECT_EQ(tile.CardSprite(), tile.CardSprites()[0].get());
    for (const auto& card : tile.CardSprites()) {
        EXPECT_TRUE(card->gameObject().activeSelf());
        EXPECT_EQ(card->CardID(), 101);
        EXPECT_EQ(card->Level(), 4);
        EXPECT_FALSE(card->IsFoil());
    }
    EXPECT_TRUE(tile._cardCountContainer->activeSelf());
    EXPECT_EQ(tile._cardCountText->text(), "3");
    EXPECT_TRUE(tile.CardContainer->activeSelf());
    EXPECT_FALSE(tile.ItemView->gameObject().activeSelf());

    // One copy: the count and the second slot hide; the slots are those made before.
    CardView* first = tile.CardSprite();
    tile.Initialize(Mission("card", 103, 1, 2), 1, true);
    ASSERT_EQ(tile.CardSprites().size(), 2u);
    EXPECT_EQ(tile.CardSprite(), first);
    EXPECT_EQ(first->CardID(), 103);
    EXPECT_FALSE(tile.CardSprites()[1]->gameObject().activeSelf());
    EXPECT_FALSE(tile._cardCountContainer->activeSelf());

    tile.Initialize(Mission("item", 1001, 1, 2), 1, true);
    EXPECT_EQ(tile.model().Value, 1001);
    EXPECT_TRUE(tile.ItemView->gameObject().activeSelf());
    EXPECT_FALSE(tile.CardContainer->activeSelf());
    EXPECT_EQ(tile.ItemView->itemID(), 1001);
    ASSERT_TRUE(tile.ItemView->model());
    EXPECT_EQ(tile.ItemView->model()->Name(), "Small Energy Refill");
}

TEST_F(MissionRewardTest, SetRewards_ReusesTiles_HidesAndKeepsTheSurplus_AndSizesTheStrip) {
    MissionRewardList& list = NewList();
    list.SetRewards({Mission("card", 101, 1, 1), Mission("item", 1001, 1, 2), Mission("card", 102, 2, 3)}, 2, true);
    const std::vector<MissionReward*> tiles = list.Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    for (MissionReward* tile : tiles) EXPECT_TRUE(tile->gameObject().activeSelf());
    EXPECT_EQ(tiles[2]->model().Value, 102);
    EXPECT_FLOAT_EQ(list.ScrollPane->contentLength(), list.ItemContainer->innerWidth());
    EXPECT_FLOAT_EQ(list.ScrollPane->contentLength(), 3 * 2.8f + 2 * 0.2f);
    EXPECT_TRUE(tiles[0]->CardSprite()->ScaleCardOnPress);

    // Fewer rewards: the surplus tile is hidden and kept; the strip moves back to its start.
    engine::Transform& content = list.ScrollPane->content()->transform();
    const engine::Vector3 start = content.localPosition();
    content.SetLocalPosition({-1, start.y, start.z});
    list.SetRewards({Mission("item", 1002, 1, 1), Mission("card", 103, 1, 2)}, 2, false);
    EXPECT_EQ(list.Tiles(), tiles);
    EXPECT_TRUE(tiles[0]->gameObject().activeSelf());
    EXPECT_TRUE(tiles[1]->gameObject().activeSelf());
    EXPECT_FALSE(tiles[2]->gameObject().activeSelf());
    EXPECT_EQ(tiles[0]->model().Value, 1002);
    EXPECT_EQ(tiles[1]->model().Value, 103);
    EXPECT_EQ(content.localPosition(), (engine::Vector3{0, start.y, start.z}));

    // More again: the kept tile comes back before a new one is made.
    list.SetRewards({Mission("card", 101, 1, 1), Mission("card", 101, 1, 2), Mission("card", 101, 1, 3),
                     Mission("card", 101, 1, 4)},
                    1, true);
    const std::vector<MissionReward*> grown = list.Tiles();
    ASSERT_EQ(grown.size(), 4u);
    EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), grown.begin()));
    EXPECT_TRUE(grown[2]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(list.ScrollPane->contentLength(), 4 * 2.8f + 3 * 0.2f);
}

TEST_F(MissionRewardTest, Touches_ReportTheCardsOwnTileAndIndex_OncePerTouch) {
    MissionRewardList& list = NewList();
    std::vector<std::string> reports;
    const auto record = [&reports](const char* kind) {
        return [&reports, kind](MissionReward& tile, int index) {
            reports.push_back(std::string(kind) + " " + std::to_string(index) + " " +
                              std::to_string(tile.model().Value));
        };
    };
    // No owner yet: a touch reports nothing.
    list.SetRewards({Mission("item", 1001, 1, 1), Mission("card", 101, 1, 2), Mission("card", 103, 1, 3)}, 1, true);
    list.Tiles()[2]->CardSprite()->_uiItem->onClick.Invoke({});
    EXPECT_TRUE(reports.empty());

    list.OnRewardClick = record("click");
    list.OnRewardDown = record("down");
    list.OnRewardUp = record("up");
    // Shown again: each handler stays attached once.
    list.SetRewards({Mission("item", 1001, 1, 1), Mission("card", 101, 1, 2), Mission("card", 103, 1, 3)}, 1, true);
    const std::vector<MissionReward*> tiles = list.Tiles();
    ASSERT_EQ(tiles[0]->CardSprite(), nullptr) << "an item tile has no card view";
    engine::Button& second = *tiles[1]->CardSprite()->_uiItem;
    engine::Button& third = *tiles[2]->CardSprite()->_uiItem;
    third.onPress.Invoke({});
    third.onRelease.Invoke({});
    third.onClick.Invoke({});
    second.onClick.Invoke({});
    EXPECT_EQ(reports, (std::vector<std::string>{"down 2 103", "up 2 103", "click 2 103", "click 1 101"}));
}

TEST_F(MissionRewardTest, ScrollToReward_SlidesToTheStepsRewardWithinTheStrip) {
    // Six tiles 2.8 wide, 0.2 apart: centres at 1.4, 4.4, ... 16.4; 17.8 long against 14 visible.
    std::vector<ServiceMissionRewardData> rewards;
    for (int step : {1, 3, 5, 7, 9, 11}) rewards.push_back(Mission("card", 101, 1, step));
    struct Case {
        int level;
        float position;  // 0: no move
    };
    for (const Case& c : {
             Case{0, 0},     // no step reached: the first reward, already in view
             Case{2, 0},     // step 1's reward: the strip starts at its beginning
             Case{6, -1.8f}, // step 5's reward, centred: 7 - 7.4 - 1.4
             Case{8, -3.8f}, // step 7's reward would pass the strip's end: held at 14 - 17.8
             Case{30, -3.8f},
         }) {
        SCOPED_TRACE(c.level);
        MissionRewardList& list = NewList();
        list.SetRewards(rewards, c.level, true);
        ASSERT_FLOAT_EQ(list.ScrollPane->contentLength(), 17.8f);
        engine::Transform& content = list.ScrollPane->content()->transform();
        const engine::RoutineHandle routine = list.StartCoroutine(list.ScrollToReward(c.level));
        if (c.position == 0) {
            Step();
            EXPECT_FALSE(routine.IsRunning());
            EXPECT_FLOAT_EQ(content.localPosition().x, 0);
            continue;
        }
        AdvanceSeconds(0.25);
        EXPECT_TRUE(routine.IsRunning());
        EXPECT_LT(content.localPosition().x, 0);
        EXPECT_GT(content.localPosition().x, c.position);
        AdvanceSeconds(0.26);
        EXPECT_FALSE(routine.IsRunning());
        EXPECT_NEAR(content.localPosition().x, c.position, 1e-4);
        EXPECT_NEAR(list.ScrollPane->contentOffset(), -c.position, 1e-4);
    }
}

}  // namespace
