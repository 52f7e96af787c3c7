// The end of `quobbly-client --battle 1` as a player sees it: the fixture battle's last play
// carries the win and its rewards, so the victory popup comes, then the reward popup with its
// tiles, whose exit button the run presses before the battle screen is left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleRun.h"
#include "battle/RewardPopupNormalBattle.h"
#include "battle/VictoryPopup.h"
#include "game/ClientFixture.h"

namespace {

using ::testing::ElementsAre;

template <class P>
P* VisiblePopup() {
    for (P* popup : engine::GameObject::FindObjectsOfType<P>())
        if (popup->IsVisible()) return popup;
    return nullptr;
}

class BattleResultsRunTest : public ClientFixture {};

TEST_F(BattleResultsRunTest, TheVictoryThenTheRewardTilesThenTheExitThenTheMap) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    std::vector<std::string> seen;
    BattleRun run(1, [&seen](const std::string& line) {
        if (line.starts_with("reward popup: ") || line.starts_with("battle over: ") ||
            line.starts_with("returned to: "))
            seen.push_back(line);
    });
    std::vector<std::string> tiles;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (VisiblePopup<VictoryPopup>() && (seen.empty() || seen.back() != "victory")) seen.push_back("victory");
            if (RewardPopupNormalBattle* rewards = VisiblePopup<RewardPopupNormalBattle>(); rewards && tiles.empty()) {
                tiles = rewards->DescribeTiles();
                seen.push_back("rewards");
            }
            run.Poll();
            return run.Done() || run.Failed();
        },
        20000));
    EXPECT_THAT(seen, ElementsAre("victory", "rewards", "reward popup: Exit", "battle over: won",
                                  "returned to: MapScreen"));
    // 250 coins, 40 XP and one card.
    std::string described;
    for (const std::string& tile : tiles) described += tile + "\n";
    EXPECT_EQ(tiles.size(), 3u) << described;
}

}  // namespace
