// The hand of the running client against the fixture server, driven by touches: two hand cards
// dragged into the combo slots and played, a bannered card refused with its message, the card
// detail with its combo message, and in battlefield-combo mode a hand card dropped on a board card.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "BattleFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/AbstractManagers.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "ui/PopupManager.h"

namespace {

using engine::Vector2;

class HandClient : public BattleFixture {
  protected:
    // The mission's battle up to the player's play on turn 5: cards 1 (101) and 2 (102) on the
    // player's row, 3 (103), 4 (101) and 5 (102) in the hand.
    void StartBattle(bool battlefield) {
        Boot();
        if (battlefield) {
            auto user = nlohmann::json::parse(ReplyFile("init.d/10-player.json"))["user_data"];
            user["battlefield_combos"] = 1;
            VyxCore::AbstractManagers::DispatchAPIResponse(
                *VyxCore::Data::JSONObject::FromText(nlohmann::json{{"user_data", user}}.dump(), false));
        }
        server_->ClearRequests();
        Managers::Mission()->StartMission(1);
        ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(5); }));
        Frames(20);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Engine().Step();
    }
    engine::GameObject& Card(int uid) const { return *View()->GetObjectByUID(uid); }
    CardView& ViewOf(int uid) const { return *Card(uid).GetComponent<CardView>(); }
    static Vector2 World(const engine::GameObject& object) {
        const engine::Vector3 p = object.transform().position();
        return {p.x, p.y};
    }
    void Touch(const engine::GameObject& on, Vector2 world, engine::TouchPhase phase) {
        Engine().input().InjectTouch({0, engine::UICamera::WorldToTouch(on, world), phase});
        Engine().Step();
    }
    // Presses the card and moves the finger until the card lies over the point, then lifts it.
    void Drag(int uid, Vector2 to) {
        engine::GameObject& card = Card(uid);
        Vector2 finger = World(card);
        Touch(card, finger, engine::TouchPhase::Began);
        for (int i = 0; i < 20; ++i) {
            finger = finger + (to - World(card));
            Touch(card, finger, engine::TouchPhase::Moved);
        }
        Touch(card, finger, engine::TouchPhase::Ended);
        Frames(20);
    }
    void Tap(const engine::GameObject& object) {
        Touch(object, World(object), engine::TouchPhase::Began);
        Touch(object, World(object), engine::TouchPhase::Ended);
        Frames(20);
    }
    void HideTopPopup() {
        PopupManager& popups = *Managers::Popup();
        popups.HideTopPopup();
        // The popup layer's blocker takes touches until the popup has gone.
        ASSERT_TRUE(RunUntil([&popups] {
            return !popups.popupIsOpen() && !engine::Ui::IsShown("/V2Container/V2Blocker");
        }));
    }
    // Card 4 is Ada (101), card 5 Bo (102).
    static std::string Expected(const char* lead, const char* other) { return std::string(lead) + "\n" + other + "."; }
};

TEST_F(HandClient, SlotMode_TwoCardsDraggedIntoTheSlotsArePlayedAsTheCombo) {
    StartBattle(false);
    BoardView& view = *View();
    ASSERT_TRUE(view.comboUIActive);
    const Vector2 left = World(*view.LeftCardSlot);
    const Vector2 right = World(*view.RightCardSlot);

    // With 5 in a slot, 3 does not combo: its detail says so.
    Drag(5, left);
    ASSERT_EQ(view.card1.get(), &Card(5));
    EXPECT_EQ(ViewOf(3).BannerType(), CardView::Banner::noCombo);
    Tap(Card(3));
    ASSERT_TRUE(view.cardInfoPopup->IsVisible());
    EXPECT_EQ(view.cardInfoPopup->ComboMessage(), Expected("Does not combo with", "Bo"));
    EXPECT_EQ(view.cardInfoPopup->ComboMessageBanner(), "banner_stop");
    EXPECT_TRUE(view.cardInfoPopup->ComboMessageContainer->activeSelf());
    EXPECT_EQ(view.cardInfoPopup->ComboMessageText->text(), Expected("Does not combo with", "Bo"));
    EXPECT_FALSE(view.cardInfoPopup->IsOpponentCard);
    HideTopPopup();
    Drag(5, {0, -1});
    ASSERT_EQ(view.card1.get(), nullptr);

    // With 4 in a slot, 3 needs research: refused with the message, and its detail says so.
    Drag(4, left);
    ASSERT_EQ(view.card1.get(), &Card(4));
    EXPECT_EQ(ViewOf(3).BannerType(), CardView::Banner::needsResearch);
    Drag(3, right);
    EXPECT_EQ(view.card2.get(), nullptr);
    ASSERT_TRUE(engine::Ui::IsShown("/V2Container/MessagePopup"));
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "Research this combo with Ada first.");
    HideTopPopup();
    Tap(Card(3));
    ASSERT_TRUE(view.cardInfoPopup->IsVisible());
    EXPECT_EQ(view.cardInfoPopup->ComboMessage(), Expected("Requires research with", "Ada"));
    EXPECT_EQ(view.cardInfoPopup->ComboMessageBanner(), "banner_research");
    HideTopPopup();

    server_->ClearRequests();
    Drag(5, right);
    ASSERT_EQ(view.card2.get(), &Card(5));
    ASSERT_TRUE(view.ComboResultCard->gameObject().activeSelf()) << "the battle lists the pair";
    EXPECT_EQ(view.ComboResultCard->CardID(), 201);
    Tap(view.PlayButton->gameObject());
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    const auto plays = server_->RequestsFor("playCard");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].FormValue("card_uid"), "4");
    EXPECT_EQ(plays[0].FormValue("card_uid2"), "5");
    EXPECT_TRUE(server_->RequestsFor("playBattlefieldCard").empty());
}

TEST_F(HandClient, Battlefield_AHandCardDroppedOnABoardPartnerIsPlayedWithIt) {
    StartBattle(true);
    BoardView& view = *View();
    ASSERT_TRUE(view.CardsInHandCollider->activeSelf());

    // 103 with 101 needs research: the card comes back and nothing is sent.
    server_->ClearRequests();
    Drag(3, World(Card(1)));
    Frames(30);
    EXPECT_TRUE(server_->RequestsFor("playBattlefieldCard").empty());
    EXPECT_TRUE(server_->RequestsFor("playCard").empty());
    EXPECT_TRUE(view.HandEnabled());
    EXPECT_FALSE(view.isHandLowered);

    Drag(5, World(Card(1)));
    ASSERT_TRUE(RunUntil([this] { return PausedOnTurn(7); }));
    const auto plays = server_->RequestsFor("playBattlefieldCard");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].FormValue("card_uid"), "5");
    EXPECT_EQ(plays[0].FormValue("card_uid2"), "1");
    EXPECT_TRUE(server_->RequestsFor("playCard").empty());
}

}  // namespace
