#pragma once
// The bug-report form: the report's thumbnail, a summary, a description and the affected feature.
// The send button stays covered until all three are given.
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/SpriteCollection.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggleGroup.h"
#include "platform/BugReportService.h"
#include "ui/Popup.h"

class BugReportingPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BugReportingPopup";
    static constexpr float kThumbnailWidth = 336;
    static constexpr float kThumbnailHeight = 232;

    engine::Handle<engine::SpriteView> ThumbnailViewer;
    engine::Handle<engine::TextInput> SummaryInput;
    engine::Handle<engine::TextInput> DescriptionInput;
    engine::Handle<engine::GameObject> DisableButton;
    engine::Handle<engine::ToggleGroup> FeatureGroup;

    using Popup::Init;
    BugReportingPopup& Init(std::shared_ptr<platform::BugReport> report);

    void Update() override;
    void SubmitForm();
    void CancelBugReport();
    void SelectSummaryTextInput();
    void SelectDescriptionTextInput();
    void ClearForm();

    // The uniform scale that fits a thumbnail of that size in the viewer.
    static float ThumbnailScale(int width, int height);
    const std::shared_ptr<platform::BugReport>& Report() const { return userReport_; }
    // The selected feature button's text; empty when none.
    std::string SelectedFeature() const;

    static void RegisterTemplate();

  private:
    void ShowThumbnail();

    std::shared_ptr<platform::BugReport> userReport_;
    engine::SpriteCollectionPtr thumbnail_;
};
