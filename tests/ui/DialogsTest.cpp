#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "core/AppInfo.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/Ui.h"
#include "platform/InAppReview.h"
#include "platform/QorvaneAPI.h"
#include "platform/RecordingInAppReview.h"
#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"
#include "ui/COPPACompliancePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/OutOfItemPopup.h"
#include "ui/RateUs5StarPopup.h"

namespace {

using State = Popup::TState;
using popuptest::PopupManagerTest;

// Swaps the process-wide browser and review services for recorders around each test, so no test
// opens a page or a review prompt.
class DialogsTest : public PopupManagerTest {
  protected:
    void SetUp() override {
        platform::WebBrowser::SetSystem(std::make_unique<platform::RecordingWebBrowser>());
        auto review = std::make_unique<platform::RecordingInAppReview>();
        // The raw pointer is taken before ownership moves to InAppReview. It is valid only until
        // TearDown sets the current review service to null.
        review_ = review.get();
        platform::InAppReview::SetCurrent(std::move(review));
    }
    void TearDown() override {
        platform::InAppReview::SetCurrent(nullptr);
        platform::WebBrowser::SetSystem(nullptr);
        // The review test switches to Android, and the platform is global, so it is put back here
        // even when that test stops early on a failed ASSERT.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        PopupManagerTest::TearDown();
    }
    // The cast is valid only while the recorder from SetUp is installed, so call this from a test
    // body and not after TearDown.
    static const std::vector<std::string>& Opened() {
        return static_cast<platform::RecordingWebBrowser&>(platform::WebBrowser::System()).OpenedLinks();
    }
    platform::RecordingInAppReview* review_ = nullptr;
};

// Whichever way the question closes, the callback must run once: true for yes and false for
// everything else.
TEST_F(DialogsTest, ConfirmPopup_AnswersExactlyOnceWhicheverWayItCloses) {
    const struct {
        const char* way;
        bool answer;
    } cases[] = {{"yes", true}, {"no", false}, {"back", false}, {"hide all", false}, {"yes then hide", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        // The answers are collected in a list and not in one flag, so a second call shows up. In
        // the last case a repeated answer on hiding would give {true, false}, not {true}.
        std::vector<bool> answers;
        ConfirmPopup* popup = popups->Load<ConfirmPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init("Sell?", "Sell this card?", [&answers](bool yes) { answers.push_back(yes); });
        // The handle turns false once the popup is destroyed, while the raw pointer would dangle.
        // It is therefore checked before Hide() below and is what the test waits on at the end.
        engine::Handle<Popup> handle(popup);
        popup->Show();
        // Taps are sent only once the popup has finished appearing, as it may not take them before
        // that.
        ASSERT_TRUE(StepUntilState(popup, State::Visible));
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/ConfirmPopup/Message"), "Sell this card?");
        const std::string way = c.way;
        if (way == "yes" || way == "yes then hide") {
            ASSERT_TRUE(engine::Ui::Tap("/V2Container/ConfirmPopup/YesButton"));
            StepFrames(engine::Ui::kTapFrames);
            if (way == "yes then hide" && handle) popup->Hide();
        } else if (way == "no") {
            ASSERT_TRUE(engine::Ui::Tap("/V2Container/ConfirmPopup/NoButton"));
            StepFrames(engine::Ui::kTapFrames);
        } else if (way == "back") {
            engine::Ui::PressBack();
        } else {
            popups->HideAllPopups(true);
        }
        // Closing takes a number of frames, so this waits for the object to go, with 120 as the
        // limit so that a stuck popup fails and does not hang the run.
        StepUntil([&] { return !handle; }, 120);
        EXPECT_FALSE(handle) << "the hidden question goes";
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
    }
}

// With neither image nor template the frame shrinks from 5 to 4 units. The action button stands at
// x 1.7 beside a cancel button and at 3.0 without one.
TEST_F(DialogsTest, CallToActionPopup_LaysOutForImageTemplateAndCancelButton) {
    const struct {
        const char* name;
        std::string image;
        std::string prefab;
        bool cancel;
        bool imageShown;
        bool prefabShown;
        float frameHeight;
        float actionX;
    } cases[] = {
        {"image and cancel", "icon_gold", "", true, true, false, 5.0f, 1.7f},
        {"template alone", "", "Rewards/Chest", false, false, true, 5.0f, 3.0f},
        {"neither: the frame closes in", "", "", true, false, false, 4.0f, 1.7f},
        {"neither, no cancel", "", "", false, false, false, 4.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CallToActionPopup* popup = popups->Load<CallToActionPopup>();
        ASSERT_NE(popup, nullptr);
        // Both heights are read before Init, because Init moves the title and the button when the
        // frame shrinks.
        const float titleY = popup->Title->transform().localPosition().y;
        const float actionY = popup->ActionButton->transform().localPosition().y;
        popup->Init("Title", "Text", "Go", c.image, c.prefab, false, c.cancel, "Later", true);
        EXPECT_EQ(popup->ActionTexts[0]->text(), "Go");
        EXPECT_EQ(popup->CancelTexts[0]->text(), "Later");
        EXPECT_FALSE(popup->QorvButton->activeSelf());
        EXPECT_EQ(popup->ActionImage->gameObject().activeSelf(), c.imageShown);
        EXPECT_EQ(popup->ActionPrefab->gameObject().activeSelf(), c.prefabShown);
        if (c.imageShown) {
            EXPECT_EQ(popup->ActionImage->spriteName(), c.image);
        }
        if (c.prefabShown) {
            EXPECT_EQ(popup->ActionPrefab->assetName(), c.prefab);
        }
        EXPECT_FLOAT_EQ(popup->Frame->size().y, c.frameHeight);
        // Children follow the nearer edge: the title down, the buttons up.
        const float moved = c.frameHeight < 5.0f ? 0.5f : 0.0f;
        // The frame loses 5 - 4 = 1 unit, half at each edge. The title therefore drops by 0.5 and
        // the action button rises by 0.5; at full height both stay put.
        EXPECT_FLOAT_EQ(popup->Title->transform().localPosition().y, titleY - moved);
        EXPECT_FLOAT_EQ(popup->ActionButton->transform().localPosition().y, actionY + moved);
        EXPECT_FLOAT_EQ(popup->ActionButton->transform().localPosition().x, c.actionX);
        EXPECT_EQ(popup->CancelButton->activeSelf(), c.cancel);
        EXPECT_TRUE(popup->CloseButton->activeSelf());
        engine::DestroyImmediate(&popup->gameObject());
    }
}

TEST_F(DialogsTest, CallToActionPopup_ActionCallsTheHandlerAndHidesUnlessToldNot) {
    for (const bool dontHide : {false, true}) {
        SCOPED_TRACE(dontHide);
        CallToActionPopup* popup = popups->Load<CallToActionPopup>();
        popup->Init("T", "M", "Go", "", "", dontHide, false, "", false);
        int actions = 0;
        popup->setOnAction([&actions](CallToActionPopup&) { ++actions; });
        popup->Show();
        ASSERT_TRUE(StepUntilState(popup, State::Visible));
        ASSERT_TRUE(engine::Ui::Tap("/V2Container/CallToActionPopup/Panel/Frame/ActionButton"));
        StepFrames(engine::Ui::kTapFrames);
        EXPECT_EQ(actions, 1);
        // The popup is still closing when the tap frames are over, so the state is Hiding. The
        // object is still there to be read.
        EXPECT_EQ(popup->State, dontHide ? State::Visible : State::Hiding);
        engine::DestroyImmediate(&popup->gameObject());
    }
    int panels = 0;
    Messenger::AddListener<>("DISPLAY_QORV_PANEL", owner.Watch(), [&panels] { ++panels; });
    CallToActionPopup* popup = popups->Load<CallToActionPopup>();
    // The popup is told not to hide on its action, yet ShowQorvPopup still closes it. The flag
    // covers the action button only.
    popup->Init("T", "M", "Go", "", "", true, false, "", false);
    popup->Show();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    popup->ShowQorvPopup();
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(popup->State, State::Hiding);
}

// The opener's callback must have run once by the end of the tap frames, while the popup itself
// may need up to 120 further steps to go.
TEST_F(DialogsTest, OutOfItemPopup_ClosesBeforeTellingTheOpener) {
    OutOfItemPopup* popup = popups->Load<OutOfItemPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Handle<Popup> handle(popup);
    int clicks = 0;
    popup->Init("Oh no!", "You are out of training tokens.", std::nullopt, [&] { ++clicks; });
    EXPECT_EQ(popup->CharacterText->text(), "Oh no!");
    EXPECT_EQ(popup->MessageText->text(), "You are out of training tokens.");
    popup->Show();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/OutOfItemPopup/OkButton"));
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(StepUntil([&] { return !handle; }, 120)) << "it closed";
}

TEST_F(DialogsTest, COPPACompliancePopup_LinksOpenTheCodeOfConductOrThePublisherPages) {
    // Clears the current instance first, so that Initialize sets up the API for this test and its
    // call list can be read through the local type.
    platform::QorvaneAPI::SetCurrent(nullptr);
    auto* api = static_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Initialize("game", "key"));
    // The list may already hold calls from Initialize, so only entries after this point are
    // compared.
    const std::size_t before = api->Calls().size();
    COPPACompliancePopup* popup = popups->Load<COPPACompliancePopup>();
    popup->Init("home");
    EXPECT_EQ(popup->trackOrigin, "home");
    std::vector<std::string> links;
    popup->setOnLinkAction([&links](const std::string& type) { links.push_back(type); });
    popup->OnEULAClick();
    popup->OnPrivacyClick();
    popup->OnTermsClick();
    EXPECT_EQ(links, (std::vector<std::string>{"eula", "privacy", "terms"}));
    // Only the EULA link goes through the web browser. Privacy and terms appear in the API's call
    // list instead, so exactly one page is recorded here.
    EXPECT_EQ(Opened(), std::vector<std::string>{AppInfo::CodeOfConductUrl()});
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the address begins with https.
    EXPECT_EQ(AppInfo::CodeOfConductUrl().rfind("https://", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(api->Calls().begin() + static_cast<std::ptrdiff_t>(before),
                                       api->Calls().end()),
              (std::vector<std::string>{"OpenQorvaneWindow(privacy)", "OpenQorvaneWindow(terms)"}));
}

TEST_F(DialogsTest, RateUs5StarPopup_CountsOpeningsAndSwitchesPages) {
    // The count is kept in the preferences, so it is cleared to make the first opening count as 1.
    engine::PlayerPrefs::DeleteKey(RateUs5StarPopup::kShownPref);
    for (int opening = 1; opening <= 2; ++opening) {
        RateUs5StarPopup* popup = popups->Load<RateUs5StarPopup>();
        popup->Init();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs5StarPopup::kShownPref), opening);
        EXPECT_TRUE(popup->starContent->activeSelf());
        EXPECT_FALSE(popup->forumContent->activeSelf());
        EXPECT_FALSE(popup->rateContent->activeSelf());
        engine::DestroyImmediate(&popup->gameObject());
    }
    RateUs5StarPopup* popup = popups->Load<RateUs5StarPopup>();
    popup->Init();
    popup->Show();
    ASSERT_TRUE(StepUntilState(popup, State::Visible));
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/RateUs5StarPopup/StarContent/FiveStars"));
    StepFrames(engine::Ui::kTapFrames);
    EXPECT_FALSE(popup->IsTouchEnabled()) << "no taps while it switches";
    // The switch is followed along its time line. At 0.05 s the popup has grown but still shows
    // the stars, at 0.15 s the rating page has replaced them, and at 0.35 s the scale is back to 1
    // and taps work again.
    AdvanceSeconds(0.05);
    EXPECT_GT(popup->transform().localScale().x, 1.0f);
    EXPECT_TRUE(popup->starContent->activeSelf());
    AdvanceSeconds(0.1);
    EXPECT_FALSE(popup->starContent->activeSelf());
    EXPECT_TRUE(popup->rateContent->activeSelf());
    EXPECT_FALSE(popup->forumContent->activeSelf());
    AdvanceSeconds(0.2);
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);
    EXPECT_TRUE(popup->IsTouchEnabled());
}

TEST_F(DialogsTest, RateUs5StarPopup_ReviewFlowLaunchesOrFallsBackToTheStorePage) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The order matters, since neither recorder is cleared between the rounds. The successful
    // round comes first and can compare the whole call list, and as it opens no page, the failing
    // round must find exactly one.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        review_->FailRequestsWith(fails ? "PlayStoreNotFound" : "");
        review_->SetInstalledFromStore(!fails);
        // Drops earlier lines, so the messages checked below can only come from this round.
        log.Clear();
        RateUs5StarPopup* popup = popups->Load<RateUs5StarPopup>();
        popup->Init();
        popup->Show();
        ASSERT_TRUE(StepUntilState(popup, State::Visible));
        // The flow is started directly, without a tap, and the task is kept so that the test can
        // step frames until it is done.
        engine::Task<void> flow = popup->GoToRate();
        StepUntil([&] { return flow.IsDone(); }, 60);
        EXPECT_TRUE(flow.IsCompleted());
        // GoToRate overwrites the count that Init has just raised. In the second round Init brings
        // 100 to 101, and the value must be 100 again, not 201.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs5StarPopup::kShownPref), 100)
            << "no configuration: 0 + 100";
        if (fails) {
            // The request is the last call recorded, so no launch followed the failure.
            EXPECT_EQ(review_->Calls().back(), "RequestReviewFlow");
            EXPECT_TRUE(log.Contains("Review flow request failed with error code PlayStoreNotFound"));
            EXPECT_TRUE(
                log.Contains("In-App reviews only work when the game was installed from the platform store"));
            ASSERT_EQ(Opened().size(), 1u);
            EXPECT_EQ(Opened().back(), AppInfo::StoreReviewUrl());
        } else {
            EXPECT_EQ(review_->Calls(),
                      (std::vector<std::string>{"RequestReviewFlow", "LaunchReviewFlow review-1"}));
            EXPECT_TRUE(Opened().empty());
        }
        // Gives the closing popup and the loading indicator time to go before asking whether
        // anything is still open.
        StepFrames(30);
        EXPECT_FALSE(popups->popupIsOpen()) << "the prompt and the loading indicator are gone";
    }
}

}  // namespace
