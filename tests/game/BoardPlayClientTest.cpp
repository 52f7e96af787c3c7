// The fixture battle in the running client, played by the autopilot: the player's plays fly into
// the play slot the board builds, the opponent's cards fly from their deck to its result card and
// hover there, and every played card lands with its dust before it rests in its slot. On the
// battlefield-combo record every rarity enters, the opponent plays its leader's defense card and
// a combo card over it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "BattleFixture.h"
#include "cardviews/CardView.h"
#include "cardviews/DeckDisplay.h"
#include "core/AbstractManagers.h"
#include "net/JSONObject.h"
#include "state/PlayerManager.h"
#include "support/AudioHeard.h"

namespace {

class BoardPlayClient : public BattleFixture {
  protected:
    // The player switches to battlefield combos; the battle's plays then take "playBattlefieldCard",
    // whose record has the opponent's combo card take slot 0 over its defense card on turn 6. The
    // second play is answered with the last turn of the fixture battle on that record.
    void UseBattlefieldCombos() {
        auto user = nlohmann::json::parse(ReplyFile("init.d/10-player.json"))["user_data"];
        user["battlefield_combos"] = 1;
        VyxCore::AbstractManagers::DispatchAPIResponse(
            *VyxCore::Data::JSONObject::FromText(nlohmann::json{{"user_data", user}}.dump(), false));
        const auto first = nlohmann::json::parse(ReplyFile("playBattlefieldCard.json"));
        auto last = nlohmann::json::parse(ReplyFile("playCard-2.json"));
        last["message"] = "playBattlefieldCard";
        last["battle_data"]["turn"]["6"] = first["battle_data"]["turn"]["6"];
        last["battle_data"]["card_map"] = first["battle_data"]["card_map"];
        server_->ScriptReplies("playBattlefieldCard", {fixture::FixtureReply::Text(first.dump()),
                                                       fixture::FixtureReply::Text(last.dump())});
    }
    static const CardView* Face(const engine::GameObject* object) {
        return object ? object->GetComponent<CardView>() : nullptr;
    }
};

TEST_F(BoardPlayClient, FixtureBattle_PlaysGoThroughThePlaySlotAndLandWithTheirDust) {
    Boot();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    std::set<int> ownShown, opponentAtResult, landed;
    bool dust = false, rareDrop = false;
    bool opponentAtOrigin = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const BoardView* board = View();
            if (!board || !board->PlayUI || !board->PlayResultCard) return LeftTheBattleFor("MapScreen");
            const CardView& result = *board->PlayResultCard;
            if (board->PlayUI->activeSelf() && result.gameObject().activeSelf())
                ownShown.insert(result.CardUID());
            const engine::Vector3 slot = result.gameObject().transform().position();
            for (const auto& [position, held] : board->oppBoard) {
                if (!held) continue;
                const engine::Vector3 at = held->transform().position();
                const CardView* face = held->GetComponent<CardView>();
                if (!face || std::abs(at.z + 5) > 1e-3f) continue;
                // Hovering: up to 0.1 over the place it flew to.
                if (std::abs(at.x - slot.x) < 1e-3f && at.y >= slot.y - 1e-3f &&
                    at.y <= slot.y + 0.1f + 1e-3f)
                    opponentAtResult.insert(face->CardUID());
                if (std::abs(at.x) < 1e-3f && std::abs(at.y) < 0.1f + 1e-3f && slot.y > 0.15f)
                    opponentAtOrigin = true;
            }
            for (const auto* row : {&board->playerBoard, &board->oppBoard})
                for (const auto& [position, held] : *row)
                    if (const CardView* face = held ? held->GetComponent<CardView>() : nullptr)
                        if (held->transform().localPosition() ==
                            BoardView::CardOnBoardPosition(position, row == &board->oppBoard))
                            landed.insert(face->CardUID());
            for (const engine::GameObject* child : board->CardsOnBoardContainer->Children())
                if (child->name() == "FXLandingDust")
                    dust = true;
                else if (child->name() == "rare_cardDrop")
                    rareDrop = true;
            return LeftTheBattleFor("MapScreen");
        },
        30000));
    EXPECT_FALSE(ownShown.empty()) << "the player's play shows in the result slot";
    EXPECT_FALSE(opponentAtResult.empty()) << "the opponent's card hovers at the result card";
    EXPECT_FALSE(opponentAtOrigin) << "not at the board's origin";
    EXPECT_TRUE(dust);
    // The record plays commons and rares.
    EXPECT_TRUE(rareDrop);
    const std::vector<std::string> heard = testsupport::ClipsHeard("");
    for (const char* sound : {"Basic_Drop", "Rare_Drop"})
        EXPECT_THAT(heard, testing::Contains(sound)) << sound;
    EXPECT_GE(landed.size(), 2u);
    EXPECT_FALSE(log.Contains("data inconsistency"));
}

// Every rarity enters with its own drop: commons with the basic drop, the rest with their sound and
// drop effect. The opponent's defense card (turn 4) flies in without a pile tween and leaves its
// deck counter as it was; its combo card (turn 6) lifts over it while it stays on show, and it
// leaves the board as the combo card settles.
TEST_F(BoardPlayClient, BattlefieldRecord_ShowsEachRarityTheDefenseCardAndTheAbsorbedCard) {
    Boot();
    UseBattlefieldCombos();
    Managers::Player()->SetAutoPilotSetting(true);
    Managers::Mission()->StartMission(1);
    std::set<std::string> effects;
    std::set<int> rarities;
    // Per opponent card hovering at the result card: its deck pile's and its counter's number.
    std::map<int, std::pair<int, int>> atResult;
    bool absorbedOnShow = false, absorbedAfterSettle = false;
    int counterAfter = -1;
    ASSERT_TRUE(RunUntil(
        [&] {
            const BoardView* board = View();
            if (!board || !board->PlayResultCard || !board->CardsOnBoardContainer)
                return LeftTheBattleFor("MapScreen");
            const engine::Vector3 slot = board->PlayResultCard->gameObject().transform().position();
            for (const auto& [position, held] : board->oppBoard) {
                const CardView* face = Face(held.get());
                if (!face || atResult.contains(face->CardUID())) continue;
                const engine::Vector3 at = held->transform().position();
                if (std::abs(at.z + 5) < 1e-3f && std::abs(at.x - slot.x) < 1e-3f && board->OpponentDeckDisplay)
                    atResult[face->CardUID()] = {board->OpponentDeckDisplay->numCardsRemaining(),
                                                 board->opponentNumCardsRemaining};
            }
            const auto zero = board->oppBoard.find(0);
            const CardView* inZero = zero != board->oppBoard.end() ? Face(zero->second.get()) : nullptr;
            const bool comboIn = inZero && inZero->CardUID() == 104;
            const bool comboLanded =
                comboIn && zero->second->transform().localPosition() == BoardView::CardOnBoardPosition(0, true);
            for (const engine::GameObject* child : board->CardsOnBoardContainer->Children()) {
                if (child->name().ends_with("_cardDrop")) effects.insert(child->name());
                const CardView* face = Face(child);
                if (!face || face->CardUID() != 102 || !child->activeSelf()) continue;
                if (comboIn && !comboLanded) absorbedOnShow = true;
                if (comboLanded) absorbedAfterSettle = true;
            }
            for (const auto* row : {&board->playerBoard, &board->oppBoard})
                for (const auto& [position, held] : *row)
                    if (const CardView* face = Face(held.get())) rarities.insert(static_cast<int>(face->CardRarity()));
            counterAfter = board->opponentNumCardsRemaining;
            return LeftTheBattleFor("MapScreen");
        },
        30000));
    EXPECT_EQ(rarities, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(effects,
              (std::set<std::string>{"rare_cardDrop", "superRare_cardDrop", "epic_cardDrop", "mythic_cardDrop"}));
    const std::vector<std::string> heard = testsupport::ClipsHeard("");
    for (const char* sound : {"Basic_Drop", "Rare_Drop", "Super_Rare_Drop", "Epic_Drop"})
        EXPECT_THAT(heard, testing::Contains(sound)) << sound;
    // 101 and 104 are drawn from the opponent's deck, 102 is its leader's defense card.
    ASSERT_EQ(atResult.size(), 3u);
    const auto [pile101, counter101] = atResult.at(101);
    const auto [pile102, counter102] = atResult.at(102);
    const auto [pile104, counter104] = atResult.at(104);
    EXPECT_EQ(pile102, pile101) << "no pile tween for the defense card";
    EXPECT_EQ(pile104, pile102 - 1);
    EXPECT_EQ(counter102, counter101 - 1);
    EXPECT_EQ(counter104, counter102) << "the defense card leaves the counter unchanged";
    EXPECT_EQ(counterAfter, counter104 - 1);
    EXPECT_TRUE(absorbedOnShow) << "the absorbed card stays on show while the combo card lifts and drops";
    EXPECT_FALSE(absorbedAfterSettle) << "and leaves the board as it settles";
    EXPECT_FALSE(log.Contains("data inconsistency"));
}

}  // namespace
