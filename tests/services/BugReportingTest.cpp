// The in-game bug reporter over the local bug-report service: the capture button while a report
// is pending, the report's added field and dimension, the form and its send cover, silent mode,
// the upload's progress and a failed upload's notice, and the thumbnail's fit.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <memory>
#include <string>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/UiButton.h"
#include "platform/LocalBugReportService.h"
#include "services/BugReportingController.h"
#include "services/BugReportingPopup.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Fixture that drives the controller against the local service, with pop-up and screen managers
// but no player manager. The pointers it holds are observers that delete nothing.
class BugReporting : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        auto service = std::make_unique<platform::LocalBugReportService>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and
        // the tests still need the local type's Posts, Sent and Screenshots.
        local = service.get();
        platform::BugReportService::SetCurrent(std::move(service));
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        engine::DontDestroyOnLoad(&registry);
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        popups->Startup();
        BugReportingPopup::RegisterTemplate();
        controller = &BugReportingController::Create();
        StepFrames(1);
    }
    void TearDown() override {
        // The base teardown runs first, so whatever it triggers still finds a current service; the
        // slot is emptied last.
        testsupport::EngineTest::TearDown();
        platform::BugReportService::SetCurrent(nullptr);
    }
    bool CaptureShown() const { return controller->CaptureButtonGroup->activeSelf(); }
    // The form does not open in the same call as CreateUserReport, so this steps until it appears.
    // When the limit of 30 runs out the result is null, which is why callers assert on it before
    // use.
    BugReportingPopup* Form() {
        StepUntil([this] { return controller->OpenForm() != nullptr; }, 30);
        return controller->OpenForm();
    }
    void Fill(BugReportingPopup& form, const std::string& summary, const std::string& description, int feature) {
        form.SummaryInput->SetText(summary);
        form.DescriptionInput->SetText(description);
        form.FeatureGroup->Select(feature);
        // The cover over the send button is brought up to date by a frame, so a check made right
        // after setting the inputs would read the previous state.
        StepFrames(1);
    }

    platform::LocalBugReportService* local = nullptr;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    BugReportingController* controller = nullptr;
};

TEST_F(BugReporting, TheCaptureButtonShowsOnlyWhileOnAndNoReportIsPending) {
    const auto labelShown = [this] { return controller->CaptureButtonDescGroup->activeSelf(); };
    EXPECT_FALSE(CaptureShown()) << "off at first";
    EXPECT_FALSE(labelShown()) << "no label without its button";
    EXPECT_TRUE(local->Posts().empty()) << "no ping before the reporter is on";
    controller->ToggleUserReporting();
    StepFrames(1);
    EXPECT_TRUE(CaptureShown());
    EXPECT_TRUE(labelShown());
    ASSERT_EQ(local->Posts().size(), 1u);
    // The body is a JSON string, so the quotes belong to the payload.
    EXPECT_EQ(local->Posts()[0].body, "\"Ping\"");
    EXPECT_EQ(local->Posts()[0].contentType, "application/json");

    controller->CreateUserReport();
    ASSERT_NE(controller->PendingReport(), nullptr);
    StepFrames(1);
    EXPECT_FALSE(CaptureShown()) << "hidden while a report is pending";
    const auto& report = *controller->PendingReport();
    // One report takes two shots: the first is bounded in width by 2048, the second in both
    // directions by 512. The second is the one the thumbnail's scale is computed from in the fit
    // test.
    ASSERT_EQ(local->Screenshots().size(), 2u);
    EXPECT_LE(local->Screenshots()[0].Width, 2048);
    EXPECT_LE(local->Screenshots()[1].Width, 512);
    EXPECT_LE(local->Screenshots()[1].Height, 512);
    EXPECT_FALSE(report.ThumbnailBase64.empty());
    // With no player manager to ask, the user id falls back to the text "0" and the field is still
    // present.
    EXPECT_EQ(report.Field("user_id"), "0") << "no player manager here";
    EXPECT_EQ(report.Dimension("Platform.Version"),
              *report.Metadata("Platform") + "." + *report.Metadata("Version"));

    // Hiding the group must also stop taps, or a second report could be started over the pending
    // one.
    EXPECT_FALSE(controller->CaptureButtonGroup->GetComponent<engine::Button>()->CanReceiveTap());

    BugReportingPopup* form = Form();
    ASSERT_NE(form, nullptr);
    // Cancelling drops the report and its screenshots within the call, while the button comes back
    // after the next frames. The report reference taken above must not be used from here on.
    form->CancelBugReport();
    EXPECT_EQ(controller->PendingReport(), nullptr);
    EXPECT_TRUE(local->Screenshots().empty());
    StepFrames(2);
    EXPECT_TRUE(CaptureShown());
    EXPECT_TRUE(local->Sent().empty());
}

TEST_F(BugReporting, TheFormCoversSendUntilSummaryDescriptionAndFeatureAreGiven) {
    controller->ToggleUserReporting();
    controller->CreateUserReport();
    BugReportingPopup* form = Form();
    ASSERT_NE(form, nullptr);
    // An index of -1 means that no feature is chosen, which the cover treats as a missing answer.
    EXPECT_EQ(form->FeatureGroup->selectedIndex(), -1);
    struct Case {
        const char* name;
        const char* summary;
        const char* description;
        int feature;
        bool covered;
    };
    // The rows run on one form, and each covered row fails in its own way: the second shows that
    // spaces and a tab do not count as a description. The complete row must stay last, because
    // SubmitForm below sends what it left in the inputs.
    for (const Case& c : {Case{"empty", "", "", -1, true}, Case{"blank description", "Crash", "   \t", 1, true},
                          Case{"no feature", "Crash", "It froze", -1, true},
                          Case{"complete", "Crash", "It froze", 1, false}}) {
        SCOPED_TRACE(c.name);
        Fill(*form, c.summary, c.description, c.feature);
        EXPECT_EQ(form->DisableButton->activeSelf(), c.covered);
    }
    // This shared copy keeps the report alive after the controller lets go of it, so its fields
    // can be read and its identity compared with the sent one.
    std::shared_ptr<platform::BugReport> report = controller->PendingReport();
    form->SubmitForm();
    EXPECT_EQ(report->Summary, "Crash");
    // Index 1 in the feature group stands for "Shop"; the name, not the index, goes into both the
    // field and the dimension.
    EXPECT_EQ(report->Field("Feature"), "Shop");
    EXPECT_EQ(report->Dimension("Feature"), "Shop");
    EXPECT_EQ(report->Field("Description"), "It froze");
    EXPECT_TRUE(controller->ProgressGroup->activeSelf());
    // Submitting shows the progress group at zero at once; the upload itself finishes in later
    // frames.
    EXPECT_EQ(controller->ProgressText->text(), "0.00%");
    ASSERT_TRUE(StepUntil([this] { return !local->Sent().empty(); }, 30));
    // This compares pointers: the service received the same report object, not a copy of it.
    EXPECT_EQ(local->Sent()[0], report);
    EXPECT_FALSE(controller->ProgressGroup->activeSelf());
    // The text keeps its last value after the group is hidden, so it can still be read here.
    EXPECT_EQ(controller->ProgressText->text(), "100.00%");
    EXPECT_EQ(controller->PendingReport(), nullptr);
}

TEST_F(BugReporting, SilentModeUploadsWithoutTheForm) {
    // The mode is set before the report is created, so that no form is requested for it.
    controller->IsInSilentMode = true;
    controller->ToggleUserReporting();
    controller->CreateUserReport();
    ASSERT_TRUE(StepUntil([this] { return !local->Sent().empty(); }, 30));
    EXPECT_EQ(controller->OpenForm(), nullptr);
    // OpenForm being null could also mean a form that has already closed, so the scene is searched
    // for a popup as well.
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<BugReportingPopup>().empty());
}

TEST_F(BugReporting, AFailedUploadShowsItsNoticeForTenSecondsAndDropsTheReport) {
    controller->IsInSilentMode = true;
    // The failure is armed before the report exists, since silent mode starts the upload without
    // waiting for the user.
    local->FailNextUpload();
    controller->ToggleUserReporting();
    controller->CreateUserReport();
    ASSERT_TRUE(StepUntil([this] { return controller->IsShowingError(); }, 30));
    StepFrames(1);
    EXPECT_TRUE(controller->ErrorGroup->activeSelf());
    EXPECT_EQ(controller->PendingReport(), nullptr);
    EXPECT_TRUE(local->Sent().empty());
    EXPECT_TRUE(local->Screenshots().empty());
    // One frame and 9.5 s stay just below the ten seconds; the further 0.6 s passes them, and the
    // last frame lets the group be hidden.
    AdvanceSeconds(9.5);
    EXPECT_TRUE(controller->IsShowingError());
    AdvanceSeconds(0.6);
    StepFrames(1);
    EXPECT_FALSE(controller->ErrorGroup->activeSelf());
}

TEST_F(BugReporting, TheThumbnailFitsTheViewerByItsNarrowerSide) {
    struct Case {
        int width, height;
        float scale;
    };
    // The expected scales fit an area of 336 by 232, taking the smaller ratio. For 672x232 the
    // ratios are 0.5 and 1, giving 0.5; for 336x464 they are 1 and 0.5, again 0.5. A small picture
    // is enlarged: 168x116 gives 2.
    for (const Case& c : {Case{672, 232, 0.5f}, Case{336, 464, 0.5f}, Case{168, 116, 2.0f}, Case{512, 288, 336.0f / 512}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        EXPECT_FLOAT_EQ(BugReportingPopup::ThumbnailScale(c.width, c.height), c.scale);
    }
    controller->ToggleUserReporting();
    controller->CreateUserReport();
    BugReportingPopup* form = Form();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->ThumbnailViewer->spriteName(), "thumbnail");
    // The thumbnail is an opaque picture of the frame.
    const auto png = platform::Base64Decode(form->Report()->ThumbnailBase64);
    ASSERT_TRUE(png.has_value());
    const auto texture = engine::Texture2D::Decode(std::as_bytes(std::span(png->data(), png->size())));
    ASSERT_NE(texture, nullptr);
    // The centre pixel must have full alpha, or the picture would show through in the viewer.
    EXPECT_EQ(texture->GetPixel(texture->width() / 2, texture->height() / 2).a, 1.0f);
    const auto& shot = local->Screenshots()[1];
    EXPECT_FLOAT_EQ(form->ThumbnailViewer->transform().localScale().x,
                    BugReportingPopup::ThumbnailScale(shot.Width, shot.Height));
}

TEST(Base64, RoundTripsAndRefusesWhatIsNotBase64) {
    // Lengths 0 to 3 cover the padding cases. The last text is given its length of 10 explicitly,
    // because it holds a zero byte at which a plain C string would end.
    for (const std::string& text : {std::string(""), std::string("a"), std::string("ab"), std::string("abc"),
                                    std::string("\x89PNG\r\n\x1a\n\0\xff", 10)}) {
        EXPECT_EQ(platform::Base64Decode(platform::Base64Encode(text)), text);
    }
    EXPECT_EQ(platform::Base64Encode("Ping"), "UGluZw==");
    // One character outside the alphabet refuses the whole text, and so does a length that is not
    // a multiple of four, as in "abc"; neither yields partial output.
    EXPECT_EQ(platform::Base64Decode("UGl*Zw=="), std::nullopt);
    EXPECT_EQ(platform::Base64Decode("abc"), std::nullopt);
}

}  // namespace
