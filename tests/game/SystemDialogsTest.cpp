/*
 * Drives four system dialogs (the age question, the quit dialog, the rating prompt and the
 * sign-out instructions) through a fully started registry and checks what each leaves behind. A
 * test loads its popup from the PopupManager, calls Init, and waits through ShowAndSettle until it
 * is visible before tapping it or calling its handlers. Effects are then read from stored
 * preferences, from the fixture server's recorded requests, or from the recording browser that
 * stands in for the system one. Closing and server replies take further frames, so those checks
 * poll with RunUntil.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "core/AccountPrefs.h"
#include "engine/Application.h"
#include "engine/Ui.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "net/JSONObject.h"
#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"
#include "state/PlayerManager.h"
#include "ui/COPPACompliancePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/RestartQorvPopup.h"

namespace {

using State = Popup::TState;

// The game's registry started for real against the fixture server; the dialogs load from the
// templates the client registers.
class SystemDialogsTest : public RegistryFixture {
  protected:
    // The recording browser and the credentials are in place before the registry is created, so
    // start-up already runs with both. Managers::Popup() is fetched only once the managers report
    // ready.
    void SetUp() override {
        RegistryFixture::SetUp();
        platform::WebBrowser::SetSystem(std::make_unique<platform::RecordingWebBrowser>());
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        CreateRegistry();
        ASSERT_TRUE(RunUntil([] { return Managers::IsReady(); }));
        popups = Managers::Popup();
        ASSERT_NE(popups, nullptr);
    }
    void TearDown() override {
        platform::WebBrowser::SetSystem(nullptr);
        RegistryFixture::TearDown();
    }

    // The handle tests false once the popup is destroyed, so a popup that goes away during the
    // wait gives false instead of a read through a dangling pointer. False also means it did not
    // become visible within the limit of 200.
    bool ShowAndSettle(Popup* popup) {
        engine::Handle<Popup> handle(popup);
        popup->Show();
        return RunUntil([&] { return handle && handle->State == State::Visible; }, 200);
    }
    // The cast is unchecked: it holds only while the installed browser is a RecordingWebBrowser.
    // After another SetSystem call, ask again instead of keeping the reference.
    static const std::vector<std::string>& Opened() {
        return static_cast<platform::RecordingWebBrowser&>(platform::WebBrowser::System()).OpenedLinks();
    }
    // The configuration's review entries replaced.
    static void Configure(const std::string& review) {
        // The argument is the inside of an object, without its braces: "review_max_count":3 is
        // sent as {"config_data":{"review_max_count":3}}.
        Managers::Player()->OnAPIResponse(
            *VyxCore::Data::JSONObject::FromText(R"({"config_data":{)" + review + "}}", true));
    }

    PopupManager* popups = nullptr;
};

TEST_F(SystemDialogsTest, AgeQuestion_AcceptsAtOnceAndClosesOnTheServersAnswer) {
    COPPACompliancePopup* popup = popups->Load<COPPACompliancePopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("home");
    engine::Handle<Popup> handle(popup);
    struct Seen {
        int age;
        std::size_t setAgeRequests;
        bool loadingShown;
        State state;
    };
    // Filled inside the accept handler, because the loading popup and the question's state change
    // again once the reply arrives. Its size also shows that one tap calls the handler exactly
    // once.
    std::vector<Seen> accepted;
    popup->setOnAcceptAction([&](int age) {
        // The last visible popup is taken as the top one; the empty check has to come first
        // because back() needs an element.
        const bool loading = !popups->visiblePopups().empty() &&
                             dynamic_cast<LoadingPopup*>(popups->visiblePopups().back()) != nullptr;
        accepted.push_back({age, fixtureServer_->RequestsFor("setAge").size(), loading, handle->State});
    });
    ASSERT_TRUE(ShowAndSettle(popup));
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/COPPACompliancePopup/Age2"));
    engine_->StepFrames(engine::Ui::kTapFrames);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0].age, 20);
    EXPECT_TRUE(accepted[0].loadingShown) << "the processing indicator stacks over the question";
    EXPECT_EQ(accepted[0].state, State::Visible) << "the handler runs before the reply";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(COPPACompliancePopup::kAgePref), 20);
    EXPECT_TRUE(Managers::Player()->IsCOPPAcompliant());

    // The handle turning false means the popup object was destroyed, which is stricter than it
    // being hidden.
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 600)) << "closed once \"setAge\" was answered";
    ASSERT_EQ(fixtureServer_->RequestsFor("setAge").size(), 1u);
    EXPECT_EQ(fixtureServer_->RequestsFor("setAge")[0].FormValue("age"), "20");
    EXPECT_FALSE(fixtureServer_->RequestsFor("setPlayerPrefs").empty()) << "the age follows the player";
    EXPECT_TRUE(RunUntil([&] { return !popups->popupIsOpen(); }, 200)) << "the indicator went with it";
}

// The dialogs the home screen opens read as dialogs: a frame behind them, a question, and every
// button drawn with its caption, so a player sees what each one does.
TEST_F(SystemDialogsTest, AgeQuestionAndQuitDialog_DrawAFrameAndACaptionOnEveryButton) {
    const auto drawn = [](const engine::GameObject& object) {
        const auto* sprite = object.GetComponent<engine::SpriteView>();
        return sprite && !sprite->spriteName().empty();
    };
    // A missing "Text" child or label gives an empty string, so the caption checks fail with a
    // message rather than dereference null.
    const auto caption = [](const engine::GameObject& button) {
        const engine::GameObject* text = button.Find("Text");
        const auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
        return label ? label->text() : std::string();
    };

    COPPACompliancePopup* age = popups->Load<COPPACompliancePopup>();
    ASSERT_NE(age, nullptr);
    age->Init("home");
    ASSERT_TRUE(ShowAndSettle(age));
    const engine::GameObject& question = age->gameObject();
    ASSERT_TRUE(question.Find("Panel") && drawn(*question.Find("Panel")));
    ASSERT_TRUE(age->MessageText);
    EXPECT_FALSE(age->MessageText->text().empty());
    for (const char* name : {"Age1", "Age2", "Age3", "Age4", "EULA", "Privacy", "Terms"}) {
        SCOPED_TRACE(name);
        const engine::GameObject* button = question.Find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(drawn(*button));
        EXPECT_FALSE(caption(*button).empty());
    }
    age->Hide();

    CallToActionPopup* quit = popups->Load<CallToActionPopup>();
    ASSERT_NE(quit, nullptr);
    // The third argument is the one checked below as the action button's caption.
    quit->Init("Quit Game?", "Leaving so soon?", "Quit Game", "", "", false, false, "", true);
    ASSERT_TRUE(ShowAndSettle(quit));
    const engine::GameObject& dialog = quit->gameObject();
    ASSERT_TRUE(dialog.Find("Panel/Frame") && drawn(*dialog.Find("Panel/Frame")));
    const engine::GameObject* action = dialog.Find("Panel/Frame/ActionButton");
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(drawn(*action));
    EXPECT_EQ(caption(*action), "Quit Game");
    const engine::GameObject* close = dialog.Find("Panel/Frame/CloseButton");
    ASSERT_TRUE(close && close->activeInHierarchy());
    EXPECT_TRUE(drawn(*close));
}

TEST_F(SystemDialogsTest, RatePrompt_FeedbackGoesToTheLinkOrThePublishersPages) {
    // An empty link means that the browser must stay unused; the name then decides whether a
    // publisher window is expected and which one.
    const struct {
        const char* name;
        std::string review;
        std::string link;
    } cases[] = {
        {"link", R"x("review_max_count":3,"review_feedback_link":"https://forum.quobbly.test/feedback")x",
         "https://forum.quobbly.test/feedback"},
        {"forum", R"x("review_max_count":3,"review_feedback_forum":true)x", ""},
        {"support", R"x("review_max_count":3)x", ""},
        {"unsafe link", R"x("review_max_count":3,"review_feedback_link":"javascript:alert(1)")x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.review);
        // A fresh browser for each case starts with no opened links. The API object is shared
        // between cases, so its earlier calls are skipped by count instead.
        platform::WebBrowser::SetSystem(std::make_unique<platform::RecordingWebBrowser>());
        auto* api = static_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Current());
        ASSERT_NE(api, nullptr);
        const std::size_t callsBefore = api->Calls().size();
        // Starting from 1, Init counts this showing and stores 2. GoToForum then overwrites the
        // count with 103, which is the configured maximum of 3 plus 100.
        engine::PlayerPrefs::SetInt(RateUs5StarPopup::kShownPref, 1);
        RateUs5StarPopup* popup = popups->Load<RateUs5StarPopup>();
        popup->Init();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs5StarPopup::kShownPref), 2);
        ASSERT_TRUE(ShowAndSettle(popup));
        popup->GoToForum();
        EXPECT_EQ(engine::PlayerPrefs::GetInt(RateUs5StarPopup::kShownPref), 103) << "the maximum + 100";
        const std::vector<std::string> calls(api->Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                             api->Calls().end());
        const std::string name = c.name;
        if (!c.link.empty()) {
            EXPECT_EQ(Opened(), std::vector<std::string>{c.link});
            EXPECT_TRUE(calls.empty());
        } else if (name == "unsafe link") {
            EXPECT_TRUE(Opened().empty()) << "only http and https links open";
            EXPECT_TRUE(calls.empty()) << "a set link is not replaced by the publisher's pages";
        } else {
            EXPECT_TRUE(Opened().empty());
            // The forum case expects "OpenQorvaneWindow(forums)" and the support case
            // "OpenQorvaneWindow(support)", each as the only new call.
            EXPECT_EQ(calls,
                      std::vector<std::string>{"OpenQorvaneWindow(" +
                                               std::string(name == "forum" ? "forums" : "support") + ")"});
        }
        // The prompt has to be gone before the next case loads its own, or popups would pile up
        // across the loop.
        ASSERT_TRUE(RunUntil([&] { return !popups->popupIsOpen(); }, 200));
    }
}

TEST_F(SystemDialogsTest, SignOutInstructions_TheRestartButtonForgetsTheAccountWhenThePopupGoes) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    RestartQorvPopup* popup = popups->Load<RestartQorvPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init();
    ASSERT_TRUE(ShowAndSettle(popup));
    EXPECT_TRUE(popup->restartButton->activeSelf());
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/RestartQorvPopup/RestartButton"));
    engine_->StepFrames(engine::Ui::kTapFrames);
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(AccountPrefs::HasCredentials()) << "kept while the popup lives";
    // Destroying the popup is what clears the credentials: the tap only requested the quit, as the
    // check above shows. The popup pointer must not be used after this.
    engine::DestroyImmediate(&popup->gameObject());
    EXPECT_FALSE(AccountPrefs::HasCredentials());
    EXPECT_EQ(Managers::Player()->GetArrayOfLocalLogout().back(), "True")
        << "the forced logout is marked done";
    // The platform is set through a static call and does not belong to the fixture, so the test
    // puts it back itself.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

}  // namespace
