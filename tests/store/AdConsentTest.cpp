// The consent check over the local consent service, and the client's own consent screen with its
// texts by system language.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "platform/RecordingAdConsent.h"
#include "store/AdConsentPopup.h"
#include "store/UserConsentMessagingManager.h"
#include "support/EngineTest.h"

namespace {

using Outcome = platform::RecordingAdConsent::Outcome;

// Runs every test against a recording consent service installed as the current one, so a test can
// pick the outcome, dismiss the form and read back the calls. Ownership goes to
// platform::AdConsent; the fixture keeps a raw pointer only, which has to be fetched again once a
// test installs another service.
class AdConsentTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        auto consent = std::make_unique<platform::RecordingAdConsent>();
        // Taken before the move, which leaves the unique_ptr null.
        consents = consent.get();
        platform::AdConsent::SetCurrent(std::move(consent));
    }
    void TearDown() override {
        // The empty callback replaces the one a test left behind, whose captures are locals of
        // that finished test. This comes before the service is removed, as the check goes through
        // the current one.
        UserConsentMessagingManager::CheckUserConsentStatus({});
        platform::AdConsent::SetCurrent(nullptr);
        testsupport::EngineTest::TearDown();
    }
    platform::RecordingAdConsent* consents = nullptr;
};

// An error still answers, with false, while a silent service leaves the callback uncalled. The
// answers are kept as a list so that {} and {false} stay apart.
TEST_F(AdConsentTest, Check_CallbackTellsWhetherTheCheckCompleted) {
    struct Case {
        const char* what;
        Outcome outcome;
        std::vector<bool> answers;
        std::vector<std::string> calls;
        const char* logged;
    };
    for (const Case& c : {
             // "Form" is recorded even where no form has to be shown: only a failed or unanswered
             // update ends the check before that call.
             Case{"no form required", Outcome::GivenWithoutForm, {true}, {"Update underAgeOfConsent=false", "Form"}, ""},
             Case{"update error", Outcome::UpdateError, {false}, {"Update underAgeOfConsent=false"},
                  "Consent information update failed: consent information could not be updated"},
             Case{"form error", Outcome::FormError, {false}, {"Update underAgeOfConsent=false", "Form"},
                  "Consent form failed: consent form could not be loaded"},
             Case{"never answers", Outcome::NeverAnswers, {}, {"Update underAgeOfConsent=false"}, ""},
         }) {
        SCOPED_TRACE(c.what);
        // A new service for each row starts with an empty call list, so the calls can be compared
        // as a whole.
        platform::AdConsent::SetCurrent(std::make_unique<platform::RecordingAdConsent>());
        consents = static_cast<platform::RecordingAdConsent*>(&platform::AdConsent::Current());
        consents->SetOutcome(c.outcome);
        log.Clear();
        std::vector<bool> answers;
        UserConsentMessagingManager::CheckUserConsentStatus([&answers](bool completed) { answers.push_back(completed); });
        // Five frames leave room for a second answer, which would make the list too long and fail
        // the row.
        StepFrames(5);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(consents->Calls(), c.calls);
        EXPECT_FALSE(consents->FormShowing());
        // An empty text means that the row expects nothing particular of the log.
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
    }
}

// Three checks on one service: the first waits for the form, the second answers from the earlier
// decision, and the third asks again because the consent was reset in between.
TEST_F(AdConsentTest, Check_FormShownUntilAnsweredAndAgainAfterReset) {
    consents->SetOutcome(Outcome::FormShownThenDismissed);
    std::vector<bool> answers;
    const auto check = [&answers] {
        UserConsentMessagingManager::CheckUserConsentStatus([&answers](bool completed) { answers.push_back(completed); });
    };
    check();
    EXPECT_TRUE(consents->FormShowing());
    EXPECT_TRUE(answers.empty()) << "the check waits for the form";
    // The argument is the player's answer, which HasUserGrantedConsent gives back later. The
    // callback's true says nothing about it.
    consents->DismissForm(false);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "completed, whatever the answer";
    EXPECT_FALSE(UserConsentMessagingManager::HasUserGrantedConsent());

    // No frame is stepped here, so an answer already known must reach the callback inside the call
    // itself.
    check();
    EXPECT_FALSE(consents->FormShowing()) << "answered once: no form";
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));

    UserConsentMessagingManager::ResetConsent();
    check();
    EXPECT_TRUE(consents->FormShowing());
    consents->DismissForm(true);
    EXPECT_TRUE(UserConsentMessagingManager::HasUserGrantedConsent());
    EXPECT_EQ(answers.size(), 3u);
}

// The form of the first call is still open when the second call comes. One callback is held, so
// the single dismissal reaches the second caller alone.
TEST_F(AdConsentTest, Check_SecondCallReplacesTheFirstCallback) {
    consents->SetOutcome(Outcome::FormShownThenDismissed);
    int first = 0, second = 0;
    UserConsentMessagingManager::CheckUserConsentStatus([&first](bool) { ++first; });
    UserConsentMessagingManager::CheckUserConsentStatus([&second](bool) { ++second; });
    consents->DismissForm(true);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdConsentTest, Popup_TextsOfTheSystemLanguageElseTheFirstEntry) {
    // Has to come before the first Instantiate, which finds the popup by its template name.
    AdConsentPopup::RegisterTemplate();
    struct Case {
        const char* language;
        const char* title;
        const char* button;
    };
    // "Klingon" has no entry of its own and gets the same texts as English, the first entry.
    for (const Case& c : {Case{"French", "Votre vie privée", "Continuer"}, Case{"English", "Your privacy", "Continue"},
                          Case{"Klingon", "Your privacy", "Continue"}}) {
        SCOPED_TRACE(c.language);
        engine().application().systemLanguage = c.language;
        engine::GameObject* object = engine::Templates::Instantiate(AdConsentPopup::kTemplate);
        ASSERT_NE(object, nullptr);
        auto* popup = object->GetComponent<AdConsentPopup>();
        ASSERT_NE(popup, nullptr);
        int continued = 0;
        popup->OnUserContinue = [&continued] { ++continued; };
        // No frame passes before the checks below, so the texts and the starting scale of 0.5 must
        // be set before the coroutine first waits.
        popup->StartCoroutine(popup->ShowPopup());
        EXPECT_EQ(popup->_titleLabel->text(), c.title);
        EXPECT_EQ(popup->_continueLabelOn->text(), c.button);
        EXPECT_EQ(popup->_continueLabelOff->text(), c.button);
        EXPECT_FALSE(popup->_label1->text().empty());
        EXPECT_NE(popup->_label1->text(), popup->_label3->text());
        EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
        AdvanceSeconds(0.3);
        EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
        // The press starts the closing; the object is inactive and the callback has run once by
        // the time 0.3 seconds have passed.
        popup->OnButtonPress();
        AdvanceSeconds(0.3);
        EXPECT_FALSE(object->activeSelf());
        EXPECT_EQ(continued, 1);
        // Destroyed within the same pass, because OnUserContinue refers to a counter that ends
        // with it.
        engine::Destroy(object);
        Step();
    }
    engine().application().systemLanguage = "English";
}

TEST_F(AdConsentTest, Localization_BadTextGivesNoEntryAndALogLine) {
    // Valid JSON, but an object where a list is expected: the result is empty, and ChooseEntry
    // answers null for such an empty list.
    EXPECT_TRUE(AdConsentPopup::ParseLocalization("{\"Language\":\"English\"}").empty());
    EXPECT_TRUE(log.Contains("the consent texts are not a JSON list"));
    EXPECT_EQ(AdConsentPopup::ChooseEntry({}, "English"), nullptr);
    // Of the two elements, "x" is no object and is dropped, which leaves one. The German entry
    // stays although its only text, the number 1, is left out.
    const auto entries = AdConsentPopup::ParseLocalization(R"([{"Language":"German","Texts":{"TitleText":1}},"x"])");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].Texts.empty()) << "a text that is no string is left out";
}

}  // namespace
