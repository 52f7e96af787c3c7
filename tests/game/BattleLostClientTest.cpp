// The fixture battle lost: the last play's reply carries the defeat without rewards, so the running
// client shows the defeat popup in place of the victory, no reward popup, and leaves for home.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "BattleFixture.h"
#include "battle/DefeatPopup.h"
#include "battle/VictoryPopup.h"
#include "engine/PlayerPrefs.h"
#include "state/PlayerManager.h"

namespace {

using BattleLostClient = BattleFixture;

// Plays the fixture mission with the second playCard reply turned into a defeat, and watches which
// result popups turn up on the way out. Shown answers only for the moment it is called, so the
// test polls it and keeps each sighting in a flag. The first card is played by a broadcast, the
// last by the autopilot.
template <class P>
bool Shown() {
    for (P* popup : engine::GameObject::FindObjectsOfType<P>())
        if (popup->IsVisible()) return true;
    return false;
}

TEST_F(BattleLostClient, LastPlayLoses_TheDefeatPopupThenTheMapWithoutRewards) {
    Boot();
    nlohmann::json lost = nlohmann::json::parse(ReplyFile("playCard-2.json"));
    lost["battle_data"]["winner"] = false;
    lost["battle_data"]["rewards"] = nlohmann::json::array();
    // Replies are taken in order: the first play gets the fixture's own file, the second the
    // defeat.
    server_->ScriptReplies("playCard",
                           {fixture::FixtureReply::File(), fixture::FixtureReply::Text(lost.dump())});
    // Starts above zero, so that the 0 expected at the end proves a reset and not an unset value.
    engine::PlayerPrefs::SetInt("review_wins", 3);

    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", 4, 5, false);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    // Switched on only now, so that the autopilot cannot make the first play; the paused loop then
    // has to be started again.
    Managers::Player()->SetAutoPilotSetting(true);
    Controller()->StartPhaseLoop();

    bool defeat = false, victory = false, rewards = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Once seen, a popup stays noted even after it has closed.
            defeat = defeat || Shown<DefeatPopup>();
            victory = victory || Shown<VictoryPopup>();
            rewards = rewards || Shown<RewardPopupNormalBattle>();
            return LeftTheBattleFor("MapScreen");
        },
        20000));
    EXPECT_TRUE(defeat);
    EXPECT_FALSE(victory);
    EXPECT_FALSE(rewards) << "a defeat without rewards leaves at once";
    ASSERT_NE(Managers::Combat()->CombatData, nullptr);
    EXPECT_FALSE(Managers::Combat()->CombatData->IsWinner);
    EXPECT_EQ(server_->RequestsFor("playCard").size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("review_wins"), 0) << "a defeat starts the count again";
}

}  // namespace
