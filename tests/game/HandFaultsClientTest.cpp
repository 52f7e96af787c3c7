// The hand of the running client when things do not go the usual way: the hand moved to its place
// on the screen after the board was built, and plays the server refuses.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "cardviews/CardView.h"
#include "core/AbstractManagers.h"
#include "engine/Transform.h"
#include "net/JSONObject.h"

namespace {

using engine::Vector3;

// Checks in a running battle that the hand returns to its place, and the cards to their slots,
// after a disturbance. A shared base brings the first mission to its pause on turn 5, and two
// fixtures build on it: one lowers and raises the hand, the other runs through a table of refused
// plays. The refusal is queued on the server before the battle starts, the play goes out as a
// broadcast message instead of a drag, and the same play is then repeated to prove that the battle
// can go on.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class HandFaultsClientBase : public BattleFixture {
  protected:
    // The mission's battle up to the player's play on turn 5: cards 1 and 2 on the player's row,
    // 3, 4 and 5 in the hand.
    void StartBattle(bool battlefield) {
        Boot();
        // The player's whole record is read from the fixture file and sent again with one field
        // changed, so the other fields arrive with the file's values. It goes out between the boot
        // and the mission start, so the battle begins with the mode set.
        if (battlefield) {
            auto user = nlohmann::json::parse(ReplyFile("init.d/10-player.json"))["user_data"];
            user["battlefield_combos"] = 1;
            VyxCore::AbstractManagers::DispatchAPIResponse(
                *VyxCore::Data::JSONObject::FromText(nlohmann::json{{"user_data", user}}.dump(), false));
        }
        Managers::Mission()->StartMission(1);
        ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
        Frames(20);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine().Step();
    }
    // One entry per place in the hand, with 0 for an empty place or an object without a card view.
    // A lost middle card therefore reads 3, 0, 5 and not a shorter list.
    std::vector<int> HandUids() const {
        std::vector<int> uids;
        for (const auto& card : View()->hand) {
            const CardView* face = card ? card->GetComponent<CardView>() : nullptr;
            uids.push_back(face ? face->CardUID() : 0);
        }
        return uids;
    }
};

class HandFaultsClient : public HandFaultsClientBase {};

TEST_F(HandFaultsClient, Battlefield_TheHandAreaAndTheRaisedHandGoWhereTheHandWasPlaced) {
    StartBattle(true);
    BoardView& view = *View();
    engine::Transform& container = view.CardsInHandContainer->transform();
    const Vector3 placed = container.position();
    // A precondition: a hand still on the centre line would pass the checks below without proving
    // anything.
    ASSERT_LT(placed.x, -1.0f) << "the hand was not moved into the screen's free zone";
    const engine::GameObject& area = *view.CardsInHandCollider;
    const Vector3 areaAt = area.transform().position();
    EXPECT_NEAR(areaAt.x, placed.x, 1e-4f) << "the hand area stands over the hand";
    for (const auto& card : view.hand) EXPECT_TRUE(BoardView::Contains(&area, card.get())) << card->name();

    // Lowered and raised again, the hand stays at its place across.
    view.LowerHand(2, 0);
    Frames(20);
    // The 2 given to LowerHand is the expected drop: a hand at y -2.7 must reach -4.7, with x and
    // z unchanged.
    ExpectNear(container.position(), placed - Vector3{0, 2, 0}, "lowered");
    ExpectNear(area.transform().position(), areaAt, "the hand area stays with the raised hand");
    view.RaiseHand();
    Frames(20);
    ExpectNear(container.position(), placed, "raised");
}

// A play the server does not take: its reply carries no record, or the record as it stood.
struct RefusedPlay {
    // Also becomes the end of the generated test's name, so it must be unique in the table and
    // hold just letters and digits.
    const char* name;
    bool battlefield;
    // The request's name, which also keys the scripted reply and the counting of requests.
    const char* message;
    int uid1;
    // The second card, or 0 when one card is played alone.
    int uid2;
    bool withRecord;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const RefusedPlay& play, std::ostream* out) {
    *out << play.name;
}

class HandFaultsRefusal : public HandFaultsClientBase, public ::testing::WithParamInterface<RefusedPlay> {};

TEST_P(HandFaultsRefusal, TheCardsGoBackToWhereTheySatAndTheNextPlayLands) {
    const RefusedPlay& c = GetParam();
    nlohmann::json refusal = {{"result", false}, {"message", c.message}};
    if (c.withRecord) {
        refusal["battle_data"] = StartMissionReply()["battle_data"];
    } else {
        refusal["result_message"] = {"That card is not in your hand"};
    }
    // One scripted reply is queued, so the first play is refused and the repeated one gets the
    // fixture's normal answer.
    server_->ScriptReplies(c.message, {fixture::FixtureReply::Text(refusal.dump())});
    StartBattle(c.battlefield);
    BoardView& view = *View();
    ASSERT_EQ(HandUids(), (std::vector<int>{3, 4, 5}));

    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", c.uid1, c.uid2, false);
    // Checked before a frame runs: the broadcast itself must close the hand.
    ASSERT_FALSE(view.HandEnabled());
    ASSERT_TRUE(RunUntil([&view] { return view.HandEnabled(); }, 1200));
    ASSERT_TRUE(RunUntil([&view] { return view.isReady(); }, 600));
    Frames(20);

    EXPECT_EQ(server_->RequestsFor(c.message).size(), 1u);
    EXPECT_TRUE(PausedOnTurn(5));
    EXPECT_FALSE(view._isCardBeingPlayed) << "card details open again";
    EXPECT_FALSE(view.PlayUI->activeSelf());
    EXPECT_TRUE(view.comboUIActive) << "the hand is expanded for the next play";
    EXPECT_EQ(HandUids(), (std::vector<int>{3, 4, 5}));
    for (const auto& card : view.hand) {
        ASSERT_TRUE(card);
        const int uid = card->GetComponent<CardView>()->CardUID();
        EXPECT_EQ(view.GetObjectByUID(uid), card.get()) << uid;
        EXPECT_TRUE(card->activeInHierarchy()) << uid;
        EXPECT_EQ(card->parent(), view.CardsInHandContainer.get()) << uid;
    }
    ASSERT_EQ(view.playerBoard.size(), 2u);
    // Slot 0 holds card 1 and slot 1 card 2. In the battlefield case card 1 was half of the
    // refused play, so it has to be back here too.
    for (const auto& [slot, uid] : {std::pair{0, 1}, std::pair{1, 2}}) {
        const engine::GameObject* card = view.playerBoard.at(slot).get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(view.GetObjectByUID(uid), card) << uid;
        EXPECT_TRUE(card->activeInHierarchy()) << uid;
        ExpectNear(card->transform().localPosition(), BoardView::CardOnBoardPosition(slot, false), "on its slot");
    }

    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", c.uid1, c.uid2, false);
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    // The requests were not cleared in between, so the refused play and the accepted one add up to
    // 2.
    EXPECT_EQ(server_->RequestsFor(c.message).size(), 2u);
    EXPECT_FALSE(view._isCardBeingPlayed);
    EXPECT_FALSE(view.PlayUI->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Plays, HandFaultsRefusal,
    ::testing::Values(RefusedPlay{"OneCard", false, "playCard", 3, 0, false},
                      RefusedPlay{"TwoHandCards", false, "playCard", 4, 5, false},
                      RefusedPlay{"BattlefieldComboWithABoardCard", true, "playBattlefieldCard", 5, 1, false},
                      RefusedPlay{"RefusalWithTheRecordAsItStood", false, "playCard", 3, 0, true}),
    [](const ::testing::TestParamInfo<RefusedPlay>& info) { return std::string(info.param.name); });

}  // namespace
