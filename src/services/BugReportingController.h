#pragma once
// The in-game bug reporter: once switched on, a capture button takes two screenshots and creates a
// report through the platform's bug-report service; the form then asks for its summary,
// description and feature before the upload, whose progress shows. A failed upload shows its
// notice for 10 s. In silent mode a report uploads at once without the form.
#include <memory>
#include <string>

#include "core/MonobehaviorSingletonBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiProgressBar.h"
#include "platform/BugReportService.h"

class BugReportingPopup;

class BugReportingController : public VyxCore::MonobehaviorSingletonBase<BugReportingController> {
  public:
    static constexpr const char* kObjectName = "BugReportingController";
    static constexpr float kNoticeSeconds = 10.0f;

    std::string BugReportingPopupPrefab = "Prefabs/Popups/BugReportingPopup";
    engine::Handle<engine::GameObject> CaptureButtonGroup;
    engine::Handle<engine::GameObject> CaptureButtonDescGroup;
    engine::Handle<engine::GameObject> ErrorGroup;
    engine::Handle<engine::GameObject> ProgressGroup;
    engine::Handle<engine::Label> ProgressText;
    engine::Handle<engine::ProgressBar> ProgressBar;
    bool IsSelfReporting = false;
    bool SendEventsToAnalytics = false;
    platform::BugReportPlatformType UserReportingPlatform = platform::BugReportPlatformType::Default;
    bool IsInSilentMode = false;

    bool IsUserReportingOn() const { return isUserReportingOn_; }
    void ToggleUserReporting();
    void CreateUserReport();
    void SubmitUserReport();
    void CancelReport();
    void RefreshUploadProgress(float progress);
    engine::Routine ClearDesc();
    engine::Routine ClearError();
    static platform::BugReportConfiguration GetConfiguration();

    const std::shared_ptr<platform::BugReport>& PendingReport() const { return userReport_; }
    bool IsShowingError() const { return isShowingError_; }
    bool IsShowingDesc() const { return isShowingDesc_; }
    BugReportingPopup* OpenForm() const;
    // "12.50%": the progress times 100 with two decimals.
    static std::string PercentText(float progress);

    void Start() override;
    void Update() override;

    // The reporter's object with its capture button and overlays, kept across scene loads.
    static BugReportingController& Create();

  protected:
    void OnAwake() override;

  private:
    bool isUserReportingOn_ = false;
    bool isCreatingUserReport_ = false;
    bool isSubmitting_ = false;
    bool isShowingDesc_ = true;
    bool isShowingError_ = false;
    bool descClearStarted_ = false;
    std::shared_ptr<platform::BugReport> userReport_;
    engine::Handle<BugReportingPopup> reportingPopup_;
};
