// The run of `quobbly-client --battle 1` against the fixture server, frame by frame: after the
// first screen it fights the mission with the autopilot and tells what a player would see.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleRun.h"
#include "game/ClientFixture.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BattleRunTest : public ClientFixture {
  protected:
    // A booted client's run of mission 1 until it is over; its lines.
    std::vector<std::string> Fight(BattleRun*& out) {
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        run_ = std::make_unique<BattleRun>(1, [this](const std::string& line) { lines_.push_back(line); });
        out = run_.get();
        EXPECT_TRUE(RunUntil([this] {
            run_->Poll();
            return run_->Done() || run_->Failed();
        }));
        return lines_;
    }

  private:
    std::vector<std::string> lines_;
    // Goes first: its log sink writes to the lines.
    std::unique_ptr<BattleRun> run_;
};

TEST_F(BattleRunTest, FightsTheMissionWithTheAutopilotAndEndsWhenTheBattleScreenIsLeft) {
    BattleRun* run = nullptr;
    const std::vector<std::string> lines = Fight(run);
    EXPECT_FALSE(run->Failed());
    EXPECT_EQ(run->ReturnedTo(), "MapScreen");
    std::vector<std::string> turns;
    for (const std::string& line : lines)
        if (line.starts_with("Turn: ")) turns.push_back(line);
    EXPECT_THAT(turns,
                ElementsAre("Turn: 1", "Turn: 2", "Turn: 3", "Turn: 4", "Turn: 5", "Turn: 6", "Turn: 7"));
    EXPECT_EQ(lines.front(), "battle: mission 1, autopilot on");
    EXPECT_THAT(lines, Contains("battle started: 900000000001"));
    // The combat screen's tree: both leaders with their health, and the deck counters.
    std::string board;
    for (const std::string& line : lines)
        if (line.starts_with("board\n")) board = line;
    for (const char* shown :
         {"  PlayerPortrait [", "  OpponentPortrait [", "    HealthBar [UIProgressBar 30.00 of 0.00..30.00",
          "      Text [Label \"30/30\"]", "  PlayerIslandGuide\n", "    Name [Label \"Captain Loam\"]",
          "    Name [Label \"Captain Fen\"]", "  PlayerDeckCount [Label \"10\"]",
          "  OpponentDeckCount [Label \"10\"]", "  OpponentNameFrame (inactive)"})
        EXPECT_THAT(board, HasSubstr(shown));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "battle over: won");
    EXPECT_EQ(lines[lines.size() - 2], "screen parameters: PARAM_MISSION_ID=1");
    EXPECT_EQ(lines.back(), "returned to: MapScreen");
    EXPECT_THAT(Messages(), Contains("startMission"));
    std::size_t plays = 0;
    for (const std::string& message : Messages()) plays += message == "playCard" ? 1 : 0;
    EXPECT_EQ(plays, 2u) << "the autopilot played both of the player's turns";
}

TEST_F(BattleRunTest, ARefusedMissionEndsTheRunAsFailed) {
    server_->SetReply("startMission", fixture::FixtureReply::Text(
                                          R"({"result":false,"result_message":"Not enough energy"})"));
    BattleRun* run = nullptr;
    const std::vector<std::string> lines = Fight(run);
    EXPECT_TRUE(run->Failed());
    EXPECT_THAT(lines, Contains("battle: the server refused the mission"));
}

}  // namespace
