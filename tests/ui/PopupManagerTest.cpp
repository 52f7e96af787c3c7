/*
 * Runs popups through their lives, from loading and showing to hiding and destruction, and checks
 * what the popup manager does with them on the way. A typical test loads a popup from its
 * template, calls Init and then Show, and steps frames until the wanted state is reached, because
 * most changes of state take an animation. Hidden popups are normally destroyed, so tests that
 * look at one afterwards hold an engine::Handle instead of relying on the raw pointer. The
 * manager's list of visible popups, its queue and its single dimmer are shared by all popups of a
 * test, which is why loops over cases destroy each popup before the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTree.h"
#include "records/ServiceUserData.h"
#include "responses/AccountResponses.h"
#include "support/EngineTest.h"
#include "ui/ClockNotice.h"
#include "ui/ConfirmSyncPopup.h"
#include "ui/MessagePopup.h"
#include "ui/NewUpdatePopup.h"
#include "ui/PopupManager.h"
#include "ui/RestartQorvPopup.h"
#include "ui/ScreenManager.h"

namespace {

using State = Popup::TState;
using popuptest::PopupManagerTest;
using popuptest::TestDialogPopup;

TEST_F(PopupManagerTest, Message_ShowsItsTextThenHidesAfterItsDurationAndRunsEachHandlerOnce) {
    std::vector<std::string> calls;
    // The first handler runs on show and the second on hide. Both record the popup's name, so a
    // handler run twice would show up as an extra entry in the list.
    MessagePopup* message = popups->Message(
        "Device clock change detected. Restarting...",
        [&](Popup& p) { calls.push_back("show " + p.gameObject().name()); },
        [&](Popup& p) { calls.push_back("hide " + p.gameObject().name()); });
    ASSERT_NE(message, nullptr);
    // The popup is destroyed after its hide, so message must not be used from then on; the handle
    // turns false instead.
    engine::Handle<Popup> handle(message);
    EXPECT_TRUE(popups->popupIsOpen());
    // Message() shows the popup itself, so it is already Showing with no call to Show here.
    EXPECT_EQ(message->State, State::Showing);
    // Unlike the default dialog, a message has neither a dimmer nor an opening sound.
    EXPECT_FALSE(Popup::WantsDimmer(message->Background));
    EXPECT_TRUE(message->ShowSound.empty());
    ASSERT_TRUE(StepUntilState(message, State::Visible));
    EXPECT_TRUE(message->IsTouchEnabled());
    // The frame is itself a button with the scroll area inside it, and this is what lets a tap
    // anywhere on the frame close the message.
    EXPECT_NE(engine::UiTree::Print().find("  MessagePopup\n"
                                           "    Frame [Sprite \"message_frame\"] [Button]\n      Scroll"),
              std::string::npos)
        << engine::UiTree::Print();
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "Device clock change detected. Restarting...");

    // The waits bracket the default duration: the message is still open 3.5 seconds after becoming
    // Visible, and a second later it has closed and finished its hide.
    AdvanceSeconds(3.5);
    EXPECT_TRUE(popups->popupIsOpen());
    AdvanceSeconds(1.0);
    Step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(popups->popupIsOpen());
    EXPECT_EQ(calls, (std::vector<std::string>{"show MessagePopup", "hide MessagePopup"}));
    // The broadcast comes once the last popup is gone with nothing waiting in the queue.
    EXPECT_EQ(popupHiddenBroadcasts, 1);
}

TEST_F(PopupManagerTest, Message_WithDurationZeroStaysUntilTappedAway) {
    int hides = 0;
    // The last argument is the duration, and zero means no timed hide at all rather than an
    // immediate one. The empty braces leave out the show handler.
    MessagePopup* message = popups->Message(
        "Saved", {}, [&](Popup&) { ++hides; }, 0.0f);
    ASSERT_NE(message, nullptr);
    engine::Handle<Popup> handle(message);
    // Thirty seconds is far beyond the default duration, which has run out within 4.5 seconds in
    // the test above.
    AdvanceSeconds(30);
    ASSERT_TRUE(handle);
    EXPECT_EQ(message->State, State::Visible);
    EXPECT_EQ(hides, 0);

    ASSERT_TRUE(engine::Ui::Tap("/V2Container/MessagePopup/Frame"));
    // The tap only starts the hide. The handle empties when the hide has ended and the popup is
    // destroyed, and by then the hide handler must have run once.
    StepUntil([&] { return !handle; }, 60);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(popups->popupIsOpen());
}

TEST_F(PopupManagerTest, Message_SizesItsFrameToTheTextAndScrollsPastSixUnits) {
    // The text's height is what the font engine measures for it.
    enum class Expect { KeepsHeight, Grows, Scrolls };
    const struct {
        const char* name;
        int lines;
        Expect expect;
    } cases[] = {
        {"fits the given height", 2, Expect::KeepsHeight},
        {"taller than given, grows", 8, Expect::Grows},
        {"just under six units, grows", 17, Expect::Grows},
        {"taller than six, scrolls", 30, Expect::Scrolls},
    };
    // The frame's height follows the text between two limits: text lower than 2.08 leaves the
    // frame at 2.08, text between 2.08 and 6 sets the height, and anything taller is cut to 6 and
    // scrolled.
    const float givenHeight = 2.08f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "line";
        // The text starts with one line, so the loop adds lines - 1 more; 8 gives seven line
        // breaks.
        for (int i = 1; i < c.lines; ++i) text += "\nline";
        // Duration zero keeps the message open while it is measured, and 1.5 is the height at
        // which its frame is placed, checked below.
        MessagePopup* message = popups->Message(text, {}, {}, 0.0f, 1.5f);
        ASSERT_NE(message, nullptr);
        // Settled at full scale, so that world positions read as laid out.
        ASSERT_TRUE(StepUntilState(message, State::Visible));
        const float h = message->Message->preferredHeight();
        // The label gets the full height of its text in every case; the limits apply to the frame
        // only.
        EXPECT_FLOAT_EQ(message->Message->size().y, h);
        switch (c.expect) {
            case Expect::KeepsHeight:
                EXPECT_LT(h, givenHeight);
                EXPECT_FLOAT_EQ(message->Frame->size().y, givenHeight);
                break;
            case Expect::Grows:
                EXPECT_GT(h, givenHeight);
                EXPECT_LE(h, MessagePopup::MAX_FRAME_HEIGHT);
                EXPECT_FLOAT_EQ(message->Frame->size().y, h);
                break;
            case Expect::Scrolls:
                EXPECT_GT(h, MessagePopup::MAX_FRAME_HEIGHT);
                EXPECT_FLOAT_EQ(message->Frame->size().y, 6.0f);
                break;
        }
        EXPECT_FLOAT_EQ(message->Frame->size().x, 6.0f);
        EXPECT_FLOAT_EQ(message->Frame->transform().localPosition().y, 1.5f);
        EXPECT_EQ(message->scroll->enabled(), c.expect == Expect::Scrolls);
        if (c.expect == Expect::Scrolls) {
            // The scroll works on the whole text but shows six units of it, so content and visible
            // length differ by exactly what has to be scrolled.
            EXPECT_FLOAT_EQ(message->scroll->contentLength(), h);
            EXPECT_FLOAT_EQ(message->scroll->visibleLength(), 6.0f);
            // The two masks mirror each other, 0.15 short of half the six-unit height.
            EXPECT_FLOAT_EQ(message->TopMask->transform().localPosition().y, 2.85f);
            EXPECT_FLOAT_EQ(message->BottomMask->transform().localPosition().y, -2.85f);
            // The label is moved down by half of what does not fit: a text 10 high would give (10
            // - 6) * -0.5 = -2. This is a world position, unlike the local ones above.
            EXPECT_FLOAT_EQ(message->Message->transform().position().y, (h - 6.0f) * -0.5f);
        }
        // The message has no timed hide, so it would otherwise still be open when the next case
        // shows its own.
        engine::DestroyImmediate(&message->gameObject());
    }
}

TEST_F(PopupManagerTest, Message_OneLongLineWrapsAtTheFramesWidthAndGrowsIt) {
    std::string text;
    // The text has no line breaks, so any height beyond that of one line can come only from
    // wrapping.
    for (int i = 0; i < 60; ++i) text += "word ";
    MessagePopup* message = popups->Message(text, {}, {}, 0.0f, 0.0f);
    ASSERT_NE(message, nullptr);
    ASSERT_TRUE(StepUntilState(message, State::Visible));
    const float h = message->Message->preferredHeight();
    EXPECT_GT(h, 2.08f);
    // The exact height depends on the font's measurements, so both outcomes are allowed for: a
    // frame as tall as the text, or one capped at the maximum.
    EXPECT_FLOAT_EQ(message->Frame->size().y, std::min(h, MessagePopup::MAX_FRAME_HEIGHT));
    EXPECT_FLOAT_EQ(message->Message->size().y, h);
    // The lines wrap inside the frame's border, not across it.
    EXPECT_FLOAT_EQ(message->Message->size().x,
                    message->Frame->size().x - 2 * MessagePopup::kTextInset / MessagePopup::kPixelsPerMeter);
}

TEST_F(PopupManagerTest, Show_OverAVisibleDialogHidesItAndBringsItBackAfterwards) {
    TestDialogPopup* first = Dialog();
    first->Show();
    ASSERT_TRUE(StepUntilState(first, State::Visible));
    TestDialogPopup* second = Dialog();
    second->Show();
    // A popup that is not stackable pushes the visible one out at once, and by the time the new
    // one is Visible the old one has finished hiding.
    EXPECT_EQ(first->State, State::Hiding);
    ASSERT_TRUE(StepUntilState(second, State::Visible));
    EXPECT_EQ(first->State, State::Hidden);
    EXPECT_FALSE(first->IsVisible());

    // The second dialog is destroyed when hidden, while the first, hidden only to make room, is
    // kept and shown again.
    engine::Handle<Popup> secondHandle(second);
    second->Hide();
    ASSERT_TRUE(StepUntilState(first, State::Visible));
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(popups->visiblePopups(), (std::vector<Popup*>{first}));
    // Closing the second dialog brought the first back, so the screen never became free of popups
    // and nothing was broadcast.
    EXPECT_EQ(popupHiddenBroadcasts, 0);
}

TEST_F(PopupManagerTest, Show_StackableKeepsTheDialogAndGivesItFocusBack) {
    TestDialogPopup* dialog = Dialog();
    dialog->Show();
    ASSERT_TRUE(StepUntilState(dialog, State::Visible));
    // Dialog() sets Stackable after Init, so the flag is in place by the time Show decides whether
    // the popup below may stay.
    TestDialogPopup* loading = Dialog(true);
    loading->Show();
    ASSERT_TRUE(StepUntilState(loading, State::Visible));
    // The list runs from the bottom popup to the top one.
    EXPECT_EQ(popups->visiblePopups(), (std::vector<Popup*>{dialog, loading}));
    EXPECT_EQ(dialog->lostFocus, 1);
    // The popup on top is placed at the lower z.
    EXPECT_LT(loading->transform().localPosition().z, dialog->transform().localPosition().z);

    loading->Hide();
    ASSERT_TRUE(StepUntil([&] { return popups->openPopupCount() == 1; }));
    EXPECT_EQ(dialog->State, State::Visible);
    // Focus comes back to the dialog without a second show, as it was Visible the whole time.
    EXPECT_EQ(dialog->regainedFocus, 1);
}

TEST_F(PopupManagerTest, ShowOrQueue_WaitsUntilEveryVisiblePopupHasHidden) {
    TestDialogPopup* dialog = Dialog();
    dialog->Show();
    TestDialogPopup* loading = Dialog(true);
    loading->Show();
    ASSERT_TRUE(StepUntilState(loading, State::Visible));
    TestDialogPopup* queued = Dialog();
    queued->ShowOrQueue();
    EXPECT_FALSE(popups->queueIsEmpty());

    dialog->Hide();
    // One popup has gone, but the stackable one is still open. The 30 frames give the queue ample
    // time to move if it were going to.
    ASSERT_TRUE(StepUntil([&] { return popups->openPopupCount() == 1; }));
    StepFrames(30);
    EXPECT_EQ(queued->State, State::Hidden);
    loading->Hide();
    ASSERT_TRUE(StepUntilState(queued, State::Visible));
    EXPECT_TRUE(popups->queueIsEmpty());
    // The last visible popup has hidden, yet the queue still held one, so the broadcast waits
    // until that one has closed too.
    EXPECT_EQ(popupHiddenBroadcasts, 0);

    queued->Hide();
    ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }));
    EXPECT_EQ(popupHiddenBroadcasts, 1);
}

TEST_F(PopupManagerTest, HideTopPopup_RefusesAPopupThatCannotCloseOrTakesNoTouch) {
    // With nothing visible the call only logs and returns.
    popups->HideTopPopup();
    EXPECT_TRUE(log.Contains("Trying to hide popup when none are visible"));

    TestDialogPopup* dialog = Dialog();
    // Each obstacle is tried alone: CanClose is false first, then it is restored and touch is
    // taken away, and only with both in order does the hide begin.
    dialog->CanClose = false;
    dialog->Show();
    ASSERT_TRUE(StepUntilState(dialog, State::Visible));
    popups->HideTopPopup();
    EXPECT_EQ(dialog->State, State::Visible);
    dialog->CanClose = true;
    dialog->IsTouchEnabled(false);
    popups->HideTopPopup();
    EXPECT_EQ(dialog->State, State::Visible);
    dialog->IsTouchEnabled(true);
    popups->HideTopPopup();
    EXPECT_EQ(dialog->State, State::Hiding);
}

TEST_F(PopupManagerTest, Load_WithoutTemplateLogsAndGivesNone) {
    // No template is registered for this class. Load reports it under the class name and returns
    // null, so callers have to check the result.
    class MissingPopup : public Popup {};
    EXPECT_EQ(popups->Load<MissingPopup>(), nullptr);
    EXPECT_TRUE(log.Contains("MissingPopup prefab not found"));
}

TEST_F(PopupManagerTest, NewUpdatePopup_TellsOfTheUpdateWithTheDialogDefaults) {
    NewUpdatePopup* update = popups->Load<NewUpdatePopup>();
    ASSERT_NE(update, nullptr);
    // A value other than the default is set on purpose, to show that Init overwrites it. Settings
    // meant to last must therefore be made after Init.
    update->PopAnimation = Popup::TPopAnimation::None;
    update->Init();
    EXPECT_EQ(update->PopAnimation, Popup::TPopAnimation::PopSettle);
    EXPECT_TRUE(Popup::WantsDimmer(update->Background));
    EXPECT_EQ(update->ShowSound, "UI/quobbly_popup_open");
    update->Show();
    ASSERT_TRUE(StepUntilState(update, State::Visible));
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/NewUpdatePopup/Title"), "New Version!");
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/NewUpdatePopup/Message"),
              "A new update is available!  Please update now.");
    EXPECT_TRUE(engine::Ui::IsShown("/V2Container/NewUpdatePopup/UpdateButton"));
}

TEST_F(PopupManagerTest, RestartQorvPopup_WordsTheInstructionsForTheBuild) {
    using engine::RuntimePlatform;
    // The web player gets instructions and no button, Windows text with the restart button, and
    // Android text with the account button. Linux gets both buttons and an empty description.
    const struct {
        RuntimePlatform platform;
        bool qorvButton;
        bool restartButton;
        const char* description;
    } cases[] = {
        {RuntimePlatform::WebGLPlayer, false, false,
         "Please sign out on the Qorv Webpage and wait for the game to restart, then Sign Back again once "
         "you "
         "see the green LOGIN instruction on the game screen."},
        {RuntimePlatform::WindowsPlayer, false, true,
         "Please close the game, then open it back through Steam. Further instructions will appear."},
        {RuntimePlatform::Android, true, false, "Please sign out, then sign back into your Qorv account."},
        {RuntimePlatform::LinuxPlayer, true, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        // The platform is set before the popup is loaded and initialised, so that the wording is
        // chosen for it.
        engine::Application::SetPlatform(c.platform);
        RestartQorvPopup* popup = popups->Load<RestartQorvPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init();
        popup->Show();
        // Buttons and text are settled by the time Show returns, so no frames are stepped before
        // the checks.
        EXPECT_EQ(popup->qorvButton->activeSelf(), c.qorvButton);
        EXPECT_EQ(popup->restartButton->activeSelf(), c.restartButton);
        EXPECT_EQ(popup->description->text(), c.description);
        engine::DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(PopupManagerTest, RestartQorvPopup_RestartButtonQuitsAndForgetsTheAccountWithThePopup) {
    int removals = 0;
    // The hook is static and captures a local variable by reference, so it has to be cleared
    // before the test returns.
    RestartQorvPopup::SetRemoveCredentials([&] { ++removals; });
    engine::Application::SetPlatform(engine::RuntimePlatform::OSXPlayer);
    RestartQorvPopup* popup = popups->Load<RestartQorvPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init();
    popup->Show();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    ASSERT_TRUE(engine::Ui::Click("/V2Container/RestartQorvPopup/RestartButton"));
    EXPECT_TRUE(engine::Application::State().quitRequested);
    // The click only asks the application to quit. The credentials are removed when the popup is
    // destroyed, so one removal is counted after that and none before.
    EXPECT_EQ(removals, 0);
    engine::DestroyImmediate(&popup->gameObject());
    EXPECT_EQ(removals, 1);
    RestartQorvPopup::SetRemoveCredentials({});
}

TEST_F(PopupManagerTest, ConfirmSyncPopup_ShowsBothAccountsAndAnswersOnceAfterHiding) {
    // UserData fills the labels of the old account and NewUserData those of the new one; the
    // levels differ so that a swap would be noticed.
    GetUserAccountResponse reply;
    reply.UserData = std::make_shared<ServiceUserData>();
    reply.UserData->Name = "Ann";
    reply.UserData->Level = 7;
    reply.NewUserData = std::make_shared<ServiceUserData>();
    reply.NewUserData->Name = "Bo";
    reply.NewUserData->Level = 31;
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        ConfirmSyncPopup* popup = popups->Load<ConfirmSyncPopup>();
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> answers;
        // The handler notes the popup's state when it runs: the answer has to come once the hide
        // has begun, while the popup still exists to be asked.
        popup->OnConfirmYes = [&] {
            answers.push_back("yes, " + std::string(popup->State == State::Hiding ? "hiding" : "?"));
        };
        popup->OnConfirmNo = [&] {
            answers.push_back("no, " + std::string(popup->State == State::Hiding ? "hiding" : "?"));
        };
        // The second argument is the opposite of the answer, so the two passes cover the alert
        // both shown and not shown.
        popup->Init(reply, !yes);
        popup->Show();
        ASSERT_TRUE(StepUntilState(popup, State::Visible));
        EXPECT_EQ(popup->oldNameLabel->text(), " Ann");
        EXPECT_EQ(popup->oldLevelLabel->text(), "Level: 7");
        EXPECT_EQ(popup->newNameLabel->text(), " Bo");
        EXPECT_EQ(popup->newLevelLabel->text(), "Level: 31");
        // The warning shows when the device's account has no publisher id.
        EXPECT_EQ(popup->localSaveAlert->activeSelf(), yes);
        engine::Handle<Popup> handle(popup);
        ASSERT_TRUE(engine::Ui::Click(yes ? "/V2Container/ConfirmSyncPopup/ConfirmButton"
                                          : "/V2Container/ConfirmSyncPopup/RefuseButton"));
        // The answer is there as soon as the click returns, before any further frame.
        EXPECT_EQ(answers, (std::vector<std::string>{yes ? "yes, hiding" : "no, hiding"}));
        ASSERT_TRUE(StepUntil([&] { return !handle; }));
        // Counted again after the popup is gone, to catch an answer repeated at the end of the
        // hide.
        EXPECT_EQ(answers.size(), 1u);
    }
}

TEST_F(PopupManagerTest, Dimmer_FollowsTheTopPopupAndTheBlockerSwallowsTapsBehindIt) {
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    // This button belongs to no popup and stands in for the screen behind them; its taps show
    // whether the blocker lets touches through.
    auto& behind = screen.AddComponent<engine::Button>();
    behind.SetSize({4, 4});
    int behindTaps = 0;
    behind.onClick.AddListener(owner, [&](engine::Vector2) { ++behindTaps; });
    engine::SpriteView& dimmer = *popups->V2Background();

    TestDialogPopup* dialog = Dialog();
    dialog->Show();
    ASSERT_TRUE(StepUntilState(dialog, State::Visible));
    // Being Visible does not mean that the dimmer has finished fading, so it gets a little more
    // time before its colour is read.
    AdvanceSeconds(0.2);
    EXPECT_TRUE(dimmer.gameObject().activeSelf());
    EXPECT_EQ(dimmer.color(), engine::Color(0, 0, 0, 0.8f));
    EXPECT_EQ(dimmer.spriteName(), "solid_pattern");
    ASSERT_TRUE(engine::Ui::Tap(screen));
    // A tap takes several frames to play out. Without waiting for them, a count of zero would
    // prove nothing.
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(behindTaps, 0);

    // A stackable popup without a dimmer of its own keeps the dialog's, patterned as it asks.
    TestDialogPopup* top = Dialog(true);
    // A clear background means that the popup wants no dimmer, so the colour is taken from the
    // dialog below while the pattern still follows the top popup.
    top->Background = engine::Color::clear();
    top->BackgroundPattern = "stripes";
    top->Show();
    ASSERT_TRUE(StepUntilState(top, State::Visible));
    AdvanceSeconds(0.2);
    EXPECT_EQ(dimmer.color(), engine::Color(0, 0, 0, 0.8f));
    EXPECT_EQ(dimmer.spriteName(), "stripes");
    // Exactly one sibling lies between the dimmer and the top popup, so the dimmer has not moved
    // up directly beneath the stackable one.
    EXPECT_EQ(dimmer.gameObject().GetSiblingIndex() + 2, top->gameObject().GetSiblingIndex());

    top->Hide();
    dialog->Hide();
    ASSERT_TRUE(StepUntil([&] { return !popups->popupIsOpen(); }));
    AdvanceSeconds(0.2);
    EXPECT_FALSE(dimmer.gameObject().activeSelf());
    EXPECT_FALSE(popups->V2Blocker()->activeSelf());
    ASSERT_TRUE(engine::Ui::Tap(screen));
    StepFrames(engine::Ui::kTapFrames);
    // The same tap on the same button now arrives, so it was the blocker that stopped the first
    // one.
    EXPECT_EQ(behindTaps, 1);
}

TEST_F(PopupManagerTest, ScreenChange_DestroysEveryPopupButPersistentOnes) {
    TestDialogPopup* kept = Dialog();
    kept->Persistent = true;
    kept->Show();
    // Stackable, so that it can be open together with the persistent dialog.
    TestDialogPopup* shown = Dialog(true);
    shown->Show();
    TestDialogPopup* hiddenKept = Dialog();
    // DontDestroyOnHide covers an ordinary hide only; a screen change destroys this popup as well,
    // even though it was never shown.
    hiddenKept->DontDestroyOnHide = true;
    TestDialogPopup* queued = Dialog();
    queued->ShowOrQueue();
    // The handles are taken before the broadcast, because three of these pointers no longer lead
    // to a living popup after it.
    engine::Handle<Popup> keptHandle(kept), shownHandle(shown), hiddenHandle(hiddenKept),
        queuedHandle(queued);

    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    Step();
    EXPECT_TRUE(keptHandle);
    EXPECT_FALSE(shownHandle);
    EXPECT_FALSE(hiddenHandle);
    EXPECT_FALSE(queuedHandle);
    EXPECT_TRUE(popups->queueIsEmpty());
}

TEST_F(PopupManagerTest, ClockNotice_SwitchesScreenTouchAndShowsTheTimedMessage) {
    ClockNotice& notice = popups->gameObject().AddComponent<ClockNotice>();
    int hidden = 0;
    notice.SetTouchEnabled(false);
    // The notice passes the switch on to the screen manager, not to the popups.
    EXPECT_FALSE(screens->TouchEnabled());
    notice.ShowMessage("Device clock change detected. Restarting...", [&] { ++hidden; });
    ASSERT_TRUE(popups->popupIsOpen());
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"),
              "Device clock change detected. Restarting...");
    // This is the same 4.5 seconds in which a message with the default duration has closed, so the
    // notice keeps that duration and runs its callback at the end.
    AdvanceSeconds(4.5);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(popups->popupIsOpen());
}

}  // namespace
