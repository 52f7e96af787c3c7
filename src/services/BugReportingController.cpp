/*
 * Runs the bug reporter as a set of flags that Update turns into what is on screen.
 * CreateUserReport asks the service for a report and keeps it in userReport_; Update then opens
 * the form for it, or silent mode submits it directly, and SubmitUserReport uploads and drops it.
 * A pending report hides the capture button, so one report is handled at a time. The service
 * answers through callbacks that may come after this object is gone, so they check a lifetime
 * watch before they touch a member.
 */
#include "services/BugReportingController.h"

#include <cstdio>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "platform/LocalBugReportService.h"
#include "services/BugReportingPopup.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

namespace {

platform::BugReportService& Service() {
    return platform::BugReportService::Current();
}

}  // namespace

// Create leaves the progress and error groups switched on, so this is where they are first hidden.
void BugReportingController::OnAwake() {
    engine::DontDestroyOnLoad(&gameObject());
    if (ProgressGroup) ProgressGroup->SetActive(false);
    if (ErrorGroup) ErrorGroup->SetActive(false);
}

void BugReportingController::Start() {
    const platform::BugReportConfiguration config = GetConfiguration();
    // When the async platform is not asked for, or the service refuses it, control falls through
    // to the default setup with the same configuration.
    if (UserReportingPlatform == platform::BugReportPlatformType::Async &&
        Service().ConfigureWithPlatform(platform::LocalBugReportService::kAsyncPlatform, config))
        return;
    Service().ConfigureDefault(config);
}

platform::BugReportConfiguration BugReportingController::GetConfiguration() {
    return {};
}

void BugReportingController::ToggleUserReporting() {
    const bool wasOff = !isUserReportingOn_;
    isUserReportingOn_ = !isUserReportingOn_;
    // Switching off only flips the flag; the ping and the label's timer belong to switching on.
    if (!wasOff) return;
    // The service hears from this player only once the reporter is switched on.
    static bool pinged = false;
    if (!pinged) {
        pinged = true;
        Service().Post(Service().PingUrl(), "application/json", "\"Ping\"");
    }
    // The label's timer starts once, at the first switch-on. Later toggles neither restart it nor
    // bring the label back after its 10 seconds.
    if (isShowingDesc_ && !descClearStarted_) {
        descClearStarted_ = true;
        StartCoroutine(ClearDesc());
    }
}

engine::Routine BugReportingController::ClearDesc() {
    co_yield engine::WaitForSeconds{kNoticeSeconds};
    isShowingDesc_ = false;
}

engine::Routine BugReportingController::ClearError() {
    co_yield engine::WaitForSeconds{kNoticeSeconds};
    isShowingError_ = false;
}

void BugReportingController::CreateUserReport() {
    // Blocks a second request while the service is still working on the first.
    if (isCreatingUserReport_) return;
    isCreatingUserReport_ = true;
    // Hidden now because the next Update would do it only after the screenshots have been
    // requested.
    if (CaptureButtonGroup) CaptureButtonGroup->SetActive(false);
    Service().TakeScreenshot(2048, 2048, [] {});
    Service().TakeScreenshot(512, 512, [] {});
    const engine::LifetimeWatch alive = Watch();
    Service().CreateUserReport([this, alive](std::shared_ptr<platform::BugReport> report) {
        if (!alive.Alive()) return;
        // Cleared before the null check, so a failed creation brings the capture button back and
        // the player can try again.
        isCreatingUserReport_ = false;
        if (!report) {
            engine::Log::Warning("Bug report: the service created no report");
            return;
        }
        if (report->ProjectIdentifier.empty())
            engine::Log::Warning("The user report's project identifier is not set. Please setup cloud services.");
        // Without metadata the dimension reads "Unknown.0.0".
        const std::string platformName = report->Metadata("Platform").value_or("Unknown");
        const std::string version = report->Metadata("Version").value_or("0.0");
        report->AddDimension("Platform.Version", platformName + "." + version);
        const PlayerManager* player = Managers::Player();
        report->AddField("user_id", std::to_string(player ? player->UserID() : 0));
        userReport_ = std::move(report);
        // The report must be stored first, since SubmitUserReport returns at once when userReport_
        // is empty.
        if (IsInSilentMode) SubmitUserReport();
    });
}

void BugReportingController::SubmitUserReport() {
    // The flag stops a second upload of the same report, which stays in userReport_ until the
    // service answers.
    if (isSubmitting_ || !userReport_) return;
    isSubmitting_ = true;
    // Reset before the group is shown, so the previous upload's final value does not appear.
    RefreshUploadProgress(0);
    if (ProgressGroup) ProgressGroup->SetActive(true);
    const engine::LifetimeWatch alive = Watch();
    Service().SendUserReport(
        userReport_,
        [this, alive](float progress) {
            if (alive.Alive()) RefreshUploadProgress(progress);
        },
        [this, alive](bool success) {
            if (!alive.Alive()) return;
            if (!success) {
                isShowingError_ = true;
                StartCoroutine(ClearError());
            }
            if (ProgressGroup) ProgressGroup->SetActive(false);
            // The report is dropped after a failure as well, so there is no second try with it. If
            // it stayed once isSubmitting_ is false, Update would open the form for it again.
            userReport_.reset();
            isSubmitting_ = false;
            Service().ClearScreenshots();
        });
}

// Dropping the report is also what lets Update show the capture button again.
void BugReportingController::CancelReport() {
    Service().ClearScreenshots();
    userReport_.reset();
}

std::string BugReportingController::PercentText(float progress) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f%%", progress * 100.0);
    return text;
}

void BugReportingController::RefreshUploadProgress(float progress) {
    if (ProgressText) ProgressText->SetText(PercentText(progress));
    if (ProgressBar) ProgressBar->SetValue(progress, false);
}

BugReportingPopup* BugReportingController::OpenForm() const {
    return reportingPopup_.get();
}

void BugReportingController::Update() {
    platform::BugReportClient& client = Service().CurrentClient();
    // Copied on each update, so a change to these public flags reaches the client without a
    // restart.
    client.IsSelfReporting = IsSelfReporting;
    client.SendEventsToAnalytics = SendEventsToAnalytics;
    const bool captureShown = isUserReportingOn_ && !isCreatingUserReport_ && !userReport_;
    if (CaptureButtonGroup) CaptureButtonGroup->SetActive(captureShown);
    // The label explains the button: without the button it would point at nothing.
    if (CaptureButtonDescGroup) CaptureButtonDescGroup->SetActive(isShowingDesc_ && captureShown);
    // If the popup manager or the prefab is missing, the report stays pending and the next Update
    // tries again.
    if (!reportingPopup_ && userReport_ && !isSubmitting_ && !IsInSilentMode) {
        PopupManager* popups = Managers::Popup();
        if (auto* popup = popups ? popups->Load<BugReportingPopup>(BugReportingPopupPrefab) : nullptr) {
            popup->Init(userReport_);
            reportingPopup_ = engine::Handle<BugReportingPopup>(popup);
            const engine::LifetimeWatch alive = Watch();
            // Once the handle is reset, a report that is still pending and not being submitted
            // opens a new form at the next Update. The form therefore has to submit or cancel
            // before it hides for good.
            popup->setOnHide([this, alive](Popup&) {
                if (alive.Alive()) reportingPopup_.Reset();
            });
            popup->Show();
        }
    }
    if (ErrorGroup) ErrorGroup->SetActive(isShowingError_);
    Service().Update();
}

BugReportingController& BugReportingController::Create() {
    using templateparts::Child;
    using templateparts::Text;
    engine::GameObject& root = engine::GameObject::Create(kObjectName);
    // The root stays inactive while the parts are built and is switched on only after each handle
    // has been set, so OnAwake and Update have groups to work on.
    root.SetActive(false);
    auto& controller = root.AddComponent<BugReportingController>();
    engine::GameObject& capture = Child("CaptureButtonGroup", root, {7.9f, -3.6f, 0});
    engine::Sliced(capture.AddComponent<engine::SpriteView>("btn_red")).SetSize({1.4f, 0.7f});
    Text(capture, "Label", "Report", {}).SetFontSize(1.4f);
    templateparts::Tappable(capture, {1.4f, 0.7f})
        .onClick.AddListener(controller, [&controller](engine::Vector2) { controller.CreateUserReport(); });
    controller.CaptureButtonGroup = capture.handle();
    // Off until the reporter is switched on; the first frame's update would hide it only later.
    capture.SetActive(false);
    engine::GameObject& desc = Child("CaptureButtonDescGroup", root, {7.9f, -2.9f, 0});
    Text(desc, "Label", "Tap to report a bug", {}).SetFontSize(1.1f);
    controller.CaptureButtonDescGroup = desc.handle();
    desc.SetActive(false);
    engine::GameObject& error = Child("ErrorGroup", root, {0, -3.6f, 0});
    engine::Sliced(error.AddComponent<engine::SpriteView>("message_frame")).SetSize({6.0f, 0.8f});
    Text(error, "Label", "The bug report could not be sent.", {}).SetFontSize(1.4f);
    controller.ErrorGroup = error.handle();
    engine::GameObject& progress = Child("ProgressGroup", root, {0, -3.6f, 0});
    controller.ProgressBar = &Child("ProgressBar", progress).AddComponent<engine::ProgressBar>(0.0f);
    controller.ProgressBar->SetSize({5.0f, 0.4f});
    controller.ProgressText = &Text(progress, "ProgressText", "0.00%", {0, 0.5f, 0});
    controller.ProgressGroup = progress.handle();
    root.SetActive(true);
    return controller;
}
