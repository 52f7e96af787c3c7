// The fixture battle's opening and buttons in the running client: the board drop once at the
// start in real time with surrender disabled and the loop held, the island guides hidden over the
// portraits, each turn prompt reporting the board ready in its own frame, and the battle buttons'
// look and state at the player's play.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "BattleFixture.h"
#include "battle/BoardBadges.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/Time.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

using Phase = BoardSceneController::TCombatPhase;

class BoardDropClient : public BattleFixture {
  protected:
    static engine::Vector3 WorldCentre(const engine::SpriteView& sprite) {
        const engine::Rect bounds = sprite.GetBounds();
        return sprite.transform().TransformPoint(
            {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0});
    }
    static std::string Frame(const engine::UpDownButton& button) {
        return button.upStateObject()->Find("Frame")->GetComponent<engine::SlicedSprite>()->spriteName();
    }
    bool ReadyNotedInFrame(long frame) const {
        const std::string line = std::to_string(frame) + " VIEW_READY";
        return std::find(events.begin(), events.end(), line) != events.end();
    }
};

TEST_F(BoardDropClient, Opening_TheDropOnceInRealTimeThenEachPromptReadyAtOnce) {
    Boot();
    // Speed 4 re-times combat tweens only; the drop keeps its real length.
    Managers::Player()->SetCombatSpeedSetting(4);
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return View() && View()->animationCount() > 0; }));
    BoardView& view = *View();
    ASSERT_EQ(Controller()->_currentPhase, Phase::Init);
    const double start = engine::Time::time();
    double dropEnd = -1;
    int drops = 0;
    bool surrenderOffThroughout = true;
    std::string playerArrow = view.PlayerTurnPromt->spriteName();
    std::vector<long> arrowFrames;
    ASSERT_TRUE(RunUntil([&] {
        const BoardSceneController* controller = Controller();
        if (!controller) return false;
        if (controller->_currentPhase == Phase::Init) {
            surrenderOffThroughout = surrenderOffThroughout && !view.SurrenderButton->buttonEnabled();
        } else if (dropEnd < 0) {
            dropEnd = engine::Time::time() - start;
            ++drops;
        }
        if (view.PlayerTurnPromt->spriteName() != playerArrow) {
            playerArrow = view.PlayerTurnPromt->spriteName();
            arrowFrames.push_back(engine::Engine::Current().frameCount());
        }
        return PausedInPlay();
    }));
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(surrenderOffThroughout) << "surrender is disabled during the drop";
    EXPECT_NEAR(dropEnd, 0.75, 2.0 / 60 + 1e-9) << "the group's length in real time";
    EXPECT_TRUE(view.SurrenderButton->buttonEnabled());
    EXPECT_EQ(Frame(*view.SurrenderButton), "btn_red");

    // The panels stand at their places, the backdrop zoomed and dimmed.
    EXPECT_NEAR(view.RightButtonsPanel->transform().localPosition().x, 7.5f, 1e-4f);
    EXPECT_NEAR(view.TopButtonPanels.at(0)->transform().localPosition().y, 4.8f, 1e-4f);
    EXPECT_NEAR(view.StarsPanel->transform().localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(view.Background->transform().localScale().x, 1.25f, 1e-4f);
    EXPECT_NEAR(view.Background->Find("Overlay")->GetComponent<engine::SpriteView>()->color().a, 0.5f, 1e-4f);
    // Each guide hidden with its figure over its leader's portrait.
    for (const auto& [guide, portrait] :
         {std::pair{view.PlayerIslandGuide.get(), view.PlayerPortrait.get()},
          std::pair{view.OpponentIslandGuide.get(), view.OpponentPortrait.get()}}) {
        SCOPED_TRACE(guide->gameObject().name());
        EXPECT_FALSE(guide->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(guide->transform().localPosition().z, 10);
        const engine::Vector3 figure = WorldCentre(*guide->Portrait);
        const engine::Vector3 leader = WorldCentre(*portrait->GetComponent<engine::SpriteView>());
        EXPECT_NEAR(figure.x, leader.x, 1e-4f);
        EXPECT_NEAR(figure.y, leader.y, 1e-4f);
    }

    // Turns 1 to 5 alternate the arrows; each switch reports the board ready in the same frame.
    ASSERT_GE(arrowFrames.size(), 4u);
    for (const long frame : arrowFrames) {
        SCOPED_TRACE(frame);
        EXPECT_TRUE(ReadyNotedInFrame(frame));
    }
    EXPECT_EQ(view.PlayerTurnPromt->spriteName(), "turn_arrow_on");
    EXPECT_EQ(view.OpponentTurnPrompt->spriteName(), "turn_arrow_off");
}

TEST_F(BoardDropClient, Buttons_AtThePlayersPlayAndSurrenderRefusedUnderAPopup) {
    Boot();
    Managers::Mission()->StartMission(1);
    ASSERT_TRUE(RunUntil([this] { return PausedInPlay(); }));
    BoardView& view = *View();
    ASSERT_TRUE(view.HandEnabled());
    EXPECT_FALSE(view.SkipButton->buttonEnabled()) << "skip is off while the hand is on";
    EXPECT_EQ(Frame(*view.SkipButton), "btn_green_dis");
    EXPECT_TRUE(view.SpeedButton->buttonEnabled());
    EXPECT_EQ(Frame(*view.SpeedButton), "btn_blue");
    const std::string speed = "x" + std::to_string(Managers::Player()->CombatSpeedSetting());
    EXPECT_EQ(view.SpeedButtonUpIcon->text(), speed);
    EXPECT_EQ(view.SpeedButtonDownIcon->text(), speed);
    EXPECT_TRUE(view.AutoPlayButton->gameObject().GetComponent<engine::BoxCollider>()->enabled())
        << "the autoplay toggle takes taps at the player's play";
    EXPECT_TRUE(view.OptionsUI->activeSelf());
    // The hand is expanded with the slot combo controls open: no surrender meanwhile.
    ASSERT_TRUE(view.comboUIActive);
    EXPECT_TRUE(view.SurrenderDisabled());
    ASSERT_TRUE(view.CancelButton->Click());
    ASSERT_TRUE(RunUntil([&view] { return !view.comboUIActive && view.isReady(); }));
    EXPECT_FALSE(view.SurrenderDisabled());

    // The card detail popup over the board: surrender is refused while it shows.
    CardInfoPopup& popup = *view.cardInfoPopup;
    const BoardView::ObjectHandle card = view.hand.front();
    const CardView& shown = *card->GetComponent<CardView>();
    popup.Init(shown.CardData(), nullptr, std::nullopt, std::nullopt, false);
    popup.Show();
    ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Visible; }));
    EXPECT_TRUE(view.SurrenderDisabled());
    popup.Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
    EXPECT_FALSE(view.SurrenderDisabled());

    // Skip's state follows the hand: disabled hand, enabled skip.
    view.SetHandEnabled(false);
    EXPECT_TRUE(view.SkipButton->buttonEnabled());
    EXPECT_EQ(Frame(*view.SkipButton), "btn_green");
    view.SetHandEnabled(true);
    EXPECT_EQ(Frame(*view.SkipButton), "btn_green_dis");
}

}  // namespace
