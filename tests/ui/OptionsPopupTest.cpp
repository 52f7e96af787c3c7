// The settings popup's own rules, with its hooks to the tutorial, the consent service and the
// account answered by the test: the locked switches, the turbo notice, the speed index, the games
// sign-in toggle, the consent reset's release and the account reset's order.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "engine/Application.h"
#include "engine/UiSpriteView.h"
#include "platform/GameServices.h"
#include "platform/RecordingGameServices.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/OptionsPopup.h"

namespace {

using ::testing::ElementsAre;

// The hooks set here write their names into calls in the order they run, so a test can compare a
// whole sequence at once. No hook does real work: the checkConsent hook also keeps the callback it
// is handed, which leaves the test to decide when, or whether, the consent service answers.
class OptionsPopupTest : public popuptest::PopupManagerTest {
  protected:
    void SetUp() override {
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        CallToActionPopup::RegisterTemplate();
        OptionsPopup::RegisterTemplate();
        auto games = std::make_unique<platform::RecordingGameServices>();
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // tests use it to count requests and to complete a sign-in.
        this->games = games.get();
        platform::GameServices::SetCurrent(std::move(games));
        // The account reset test switches platforms, so TearDown puts this one back.
        savedPlatform_ = engine::Application::platform();
        OptionsPopup::Services hooks;
        // The flag is read when the hook is called, not when it is installed, so a test may still
        // set tutorialActive after SetUp has run.
        hooks.tutorialActive = [this] { return tutorialActive; };
        hooks.tutorialMissionsOver = [] { return true; };
        hooks.resetConsent = [this] { calls.push_back("resetConsent"); };
        hooks.checkConsent = [this](std::function<void()> done) {
            calls.push_back("checkConsent");
            consentDone = std::move(done);
        };
        hooks.resetCredentials = [this] { calls.push_back("resetCredentials"); };
        hooks.resetSync = [this] { calls.push_back("resetSync"); };
        hooks.stopSync = [this] { calls.push_back("stopSync"); };
        hooks.removeQorvaneCredentials = [this] { calls.push_back("removeQorvaneCredentials"); };
        hooks.restartGame = [this] { calls.push_back("restartGame"); };
        hooks.quitApplication = [this] { calls.push_back("quitApplication"); };
        OptionsPopup::SetServices(std::move(hooks));
    }
    void TearDown() override {
        // The hooks capture this fixture, so they are replaced by empty ones before it goes away.
        OptionsPopup::SetServices({});
        platform::GameServices::SetCurrent(nullptr);
        engine::Application::SetPlatform(savedPlatform_);
        popuptest::PopupManagerTest::TearDown();
    }
    // Loads, initialises and shows the popup, then steps frames until it is Visible, so callers
    // start with the opening finished. EXPECT is used because gtest's ASSERT macros need a
    // function that returns void.
    OptionsPopup& Open() {
        auto* popup = popups->Load<OptionsPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Init(false).Show();
        EXPECT_TRUE(StepUntilState(popup, Popup::TState::Visible));
        return *popup;
    }
    // Looks for the text anywhere within a message, and passes over a message popup that has no
    // label.
    bool MessageShown(const std::string& text) {
        for (auto* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message && message->Message->text().find(text) != std::string::npos) return true;
        return false;
    }
    static std::string UpSprite(engine::Toggle& toggle) {
        return toggle.gameObject().Find("UpGraphics")->GetComponent<engine::SpriteView>()->spriteName();
    }

    platform::RecordingGameServices* games = nullptr;
    bool tutorialActive = false;
    std::vector<std::string> calls;
    std::function<void()> consentDone;

  private:
    engine::RuntimePlatform savedPlatform_ = engine::RuntimePlatform::Android;
};

TEST_F(OptionsPopupTest, TheSpeedIndexIsTheSpeedLessOneUpToTwo) {
    // Inside the range the rule is speed - 1, so 3 gives 2. The pairs at both ends show the
    // clamping: 0 would give -1 and is held at 0, and 4 would give 3 and is held at 2.
    for (auto [speed, index] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}) {
        SCOPED_TRACE(speed);
        EXPECT_EQ(OptionsPopup::SpeedIndex(speed), index);
    }
}

TEST_F(OptionsPopupTest, DuringATutorialTheBattleSwitchesRefuseToTurnOnButMayTurnOff) {
    tutorialActive = true;
    OptionsPopup& popup = Open();
    EXPECT_FALSE(popup.UnlockAutoPlay());
    EXPECT_EQ(UpSprite(*popup.AutoPlayButton), "btn_blue_dis");
    for (const auto& speed : popup.BattleSpeedButtons) EXPECT_EQ(UpSprite(*speed), "btn_blue_dis");

    struct Case {
        const char* name;
        engine::Toggle* toggle;
    };
    for (const Case& c : {Case{"autopilot", popup.AutoPlayButton.get()}, Case{"turbo", popup._turboBattleButton.get()}}) {
        SCOPED_TRACE(c.name);
        // With a single argument the switch goes through the popup's refusal, which turns it off
        // again before the call returns; no frame is stepped in between.
        c.toggle->SetIsOn(true);
        EXPECT_FALSE(c.toggle->isOn()) << "switched back off";
        // Already on (say from a server flag): switching off stays allowed.
        c.toggle->SetIsOn(true, false);
        // The toggle was put on with a false second argument so that the refusal did not undo it.
        // Only then is this a real change from on to off.
        c.toggle->SetIsOn(false);
        EXPECT_FALSE(c.toggle->isOn());
    }
    // The refused choice does not leave the group empty but falls back to index 0. Button 0 is
    // then the selected one and cannot be pressed, while button 2 stays open to another try.
    popup.BattleSpeedGroup->Select(2);
    EXPECT_EQ(popup.BattleSpeedGroup->selectedIndex(), 0) << "back to the first speed";
    EXPECT_FALSE(popup.BattleSpeedButtons[0]->interactable());
    EXPECT_TRUE(popup.BattleSpeedButtons[2]->interactable());
    StepFrames(2);
    EXPECT_TRUE(MessageShown(OptionsPopup::kLockedMessage));
    // The turbo switch was also tried above, and a refused try must not bring up the notice that
    // belongs to a successful one.
    EXPECT_FALSE(MessageShown(OptionsPopup::kTurboMessage));
}

TEST_F(OptionsPopupTest, TurboOnShowsItsNoticeOnceUnlocked) {
    OptionsPopup& popup = Open();
    // Both hooks matter here: tutorialActive is still false, and tutorialMissionsOver answers true
    // in this fixture.
    EXPECT_TRUE(popup.UnlockAutoPlay()) << "the tutorial missions are over";
    EXPECT_EQ(UpSprite(*popup.AutoPlayButton), "btn_blue");
    ASSERT_TRUE(popup._turboBattleButton->Click());
    EXPECT_TRUE(popup._turboBattleButton->isOn());
    StepFrames(2);
    EXPECT_TRUE(MessageShown(OptionsPopup::kTurboMessage));
}

TEST_F(OptionsPopupTest, TheGamesSignInToggleSignsInOrOutOnlyWhenItChangesTheState) {
    OptionsPopup& popup = Open();
    engine::Toggle& toggle = *popup.GamesSignInButton;
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(popup.GamesSignInUserText->gameObject().activeSelf());

    // Off → on while signed out: a sign-in, its outcome shown.
    ASSERT_TRUE(toggle.Click());
    // The recording service only notes the request. The outcome arrives when the test completes
    // it, so the count is checked before that.
    EXPECT_EQ(games->AuthenticationRequests(), 1);
    games->CompleteAuthentication(true, {"g1", "Ana", true});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(popup.GamesSignInText->gameObject().activeSelf());
    EXPECT_EQ(popup.GamesSignInUserText->text(), "Ana");

    // On → off while signed in: a sign-out.
    ASSERT_TRUE(toggle.Click());
    EXPECT_EQ(games->SignOuts(), 1);
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(popup.GamesSignInUserText->gameObject().activeSelf());

    // A refused sign-in leaves the toggle off; switching off while signed out does nothing.
    ASSERT_TRUE(toggle.Click());
    // A failed outcome has to undo the click, which had already moved the toggle towards on.
    games->CompleteAuthentication(false);
    EXPECT_FALSE(toggle.isOn());
    toggle.SetIsOn(true, false);
    // The toggle was forced on while the service is still signed out, so this click switches off
    // with nobody to sign out. The counts stay at one sign-out and two requests, the successful
    // one and the refused one.
    ASSERT_TRUE(toggle.Click());
    EXPECT_EQ(games->SignOuts(), 1);
    EXPECT_EQ(games->AuthenticationRequests(), 2);
}

TEST_F(OptionsPopupTest, TheConsentResetReleasesItsLoadingPopupAfterJustOverThreeSeconds) {
    OptionsPopup& popup = Open();
    popup.ResetAdConsent();
    EXPECT_THAT(calls, ElementsAre("resetConsent", "checkConsent"));
    // A popup that is still hiding counts as loading, so this turns false only once the popup is
    // Hidden or gone.
    const auto loading = [] {
        for (auto* shown : engine::GameObject::FindObjectsOfType<LoadingPopup>())
            if (shown->State != Popup::TState::Hidden) return true;
        return false;
    };
    StepFrames(2);
    EXPECT_TRUE(loading());
    // The two waits bracket the limit: at about 2.9 seconds the popup must still be there, and the
    // next 0.3 takes the clock past 3. The 60 steps after that leave time for it to go.
    AdvanceSeconds(2.9);
    EXPECT_TRUE(loading()) << "the consent service has not answered";
    AdvanceSeconds(0.3);
    EXPECT_TRUE(StepUntil([&] { return !loading(); }, 60));

    // A service that answers releases it at once.
    calls.clear();
    popup.ResetAdConsent();
    StepFrames(2);
    // The second reset has handed over a fresh callback. Calling it this early, with only 60 steps
    // allowed for the hide, means the three second limit cannot be what releases the popup.
    ASSERT_TRUE(consentDone);
    consentDone();
    EXPECT_TRUE(StepUntil([&] { return !loading(); }, 60));
}

TEST_F(OptionsPopupTest, InitHidesTheAccountResetWhichRunsInItsOrder) {
    struct Case {
        const char* name;
        engine::RuntimePlatform platform;
        std::vector<std::string> order;
    };
    // Both platforms start with the credentials, then part: the phone stops the sync and restarts
    // the game, while the desktop resets the sync and quits, with its last credentials removed
    // after the quit request.
    for (const Case& c :
         {Case{"phone", engine::RuntimePlatform::Android, {"resetCredentials", "stopSync", "restartGame"}},
          Case{"desktop", engine::RuntimePlatform::LinuxPlayer,
               {"resetCredentials", "resetSync", "quitApplication", "removeQorvaneCredentials"}}}) {
        SCOPED_TRACE(c.name);
        engine::Application::SetPlatform(c.platform);
        calls.clear();
        OptionsPopup& popup = Open();
        EXPECT_FALSE(popup.ResetAccountButton->activeSelf());
        popup.OnPlayerReset();
        CallToActionPopup* confirm = nullptr;
        // The confirmation needs frames to open, and its action is run only once it is Visible.
        // The search keeps the popup it finds for use below.
        ASSERT_TRUE(StepUntil([&] {
            for (auto* shown : engine::GameObject::FindObjectsOfType<CallToActionPopup>())
                if (shown->State == Popup::TState::Visible) confirm = shown;
            return confirm != nullptr;
        }));
        EXPECT_TRUE(calls.empty()) << "nothing before the action";
        confirm->OnAction();
        // The options popup is destroyed before the calls are compared, so that anything its
        // removal sets off is in the list as well. The frame after it lets the destruction take
        // effect.
        engine::Destroy(&popup.gameObject());
        StepFrames(1);
        EXPECT_EQ(calls, c.order);
        // Without this the next platform's search could find the old confirmation, still Visible,
        // and act on that one.
        engine::Destroy(&confirm->gameObject());
        StepFrames(1);
    }
}

}  // namespace
