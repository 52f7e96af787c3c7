/*
 * Builds the bug-report form and carries what the player enters into a shared report. BuildPopup
 * creates the object tree and stores handles to its parts in the popup; Init then takes a report
 * and shows its thumbnail. While the form is open, Update keeps a cover over the send button until
 * the form is complete. Submitting writes the texts into the report before calling the controller,
 * cancelling calls the controller alone, and both end by clearing the form and hiding the popup.
 * SelectedFeature depends on the child names that BuildPopup gives the feature buttons.
 */
#include "services/BugReportingPopup.h"

#include <algorithm>
#include <cctype>
#include <span>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Texture.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "services/BugReportingController.h"
#include "ui/home/TemplateParts.h"

namespace {

// A missing input counts as blank, and so does an empty text, because all_of is true for an empty
// range. The lambda takes unsigned char because isspace is undefined for negative char values,
// which bytes of non-ASCII text can be.
bool Blank(const engine::Handle<engine::TextInput>& input) {
    if (!input) return true;
    const std::string& text = input->text();
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

// A null report is accepted: the form then opens without a picture. The feature choice is reset to
// -1, meaning none, so a choice left from an earlier use cannot count towards completeness.
BugReportingPopup& BugReportingPopup::Init(std::shared_ptr<platform::BugReport> report) {
    Popup::Init();
    userReport_ = std::move(report);
    if (userReport_) ShowThumbnail();
    if (FeatureGroup) FeatureGroup->Select(-1, false);
    return *this;
}

// Takes the smaller of the two ratios so that both sides fit. A 672 x 232 picture gives min(0.5,
// 1) = 0.5, and a 168 x 116 one gives 2, so small pictures are enlarged. A size that is not
// positive gives 1 instead of a division by zero.
float BugReportingPopup::ThumbnailScale(int width, int height) {
    if (width <= 0 || height <= 0) return 1;
    return std::min(kThumbnailWidth / width, kThumbnailHeight / height);
}

// Needs a non-null userReport_, which Init checks before calling. Each failure logs a warning or
// returns quietly and leaves the viewer as it was, so a bad picture does not stop the player from
// reporting.
void BugReportingPopup::ShowThumbnail() {
    if (!ThumbnailViewer) return;
    const auto png = platform::Base64Decode(userReport_->ThumbnailBase64);
    if (!png || png->empty()) {
        engine::Log::Warning("Bug report: the report has no readable thumbnail");
        return;
    }
    std::string error;
    // This decode proves that the bytes are a picture and supplies its size. The texture itself is
    // not kept: the collection gets the encoded bytes as its page source.
    auto texture = engine::Texture2D::Decode(std::as_bytes(std::span(png->data(), png->size())), &error);
    if (!texture) {
        engine::Log::Warning("Bug report: the thumbnail is not a picture: " + error);
        return;
    }
    // The picture is the collection's page, so that a collection unloaded to save memory decodes
    // it again when it is next drawn.
    thumbnail_ = std::make_shared<engine::SpriteCollection>();
    thumbnail_->name = "BugReportThumbnail";
    engine::SpriteDefinition sprite;
    sprite.name = "thumbnail";
    sprite.width = texture->width();
    sprite.height = texture->height();
    // Index 0 is the single page pushed below; the page's name and source have to stay at the same
    // position in their two lists.
    sprite.textureId = 0;
    sprite.region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    thumbnail_->sprites.push_back(sprite);
    thumbnail_->pageNames.push_back("thumbnail");
    thumbnail_->pageSources.push_back(std::make_shared<const std::string>(*png));
    ThumbnailViewer->SetSprite(thumbnail_, "thumbnail");
    const float scale = ThumbnailScale(sprite.width, sprite.height);
    // The size is the picture's own, with one texel width for both axes so that its proportions
    // hold. Fitting it to the viewer is left to the local scale on the next line.
    ThumbnailViewer->SetSize({sprite.width * sprite.texelWidth, sprite.height * sprite.texelWidth});
    ThumbnailViewer->transform().SetLocalScale({scale, scale, 1});
}

// The feature is read from the label at "OnGraphics/Text" below the selected toggle, so renaming
// those children in BuildPopup would make this return an empty string.
std::string BugReportingPopup::SelectedFeature() const {
    engine::Toggle* selected = FeatureGroup ? FeatureGroup->At(FeatureGroup->selectedIndex()) : nullptr;
    if (!selected) return {};
    engine::GameObject* on = selected->gameObject().Find("OnGraphics/Text");
    auto* label = on ? on->GetComponent<engine::Label>() : nullptr;
    return label ? label->text() : std::string();
}

// Polls the inputs instead of listening for changes. A missing input or group counts as incomplete
// and keeps the cover on.
void BugReportingPopup::Update() {
    if (DisableButton)
        DisableButton->SetActive(Blank(SummaryInput) || Blank(DescriptionInput) ||
                                 !FeatureGroup || FeatureGroup->selectedIndex() < 0);
}

// The controller call takes no argument, so the form has to be in the shared report before it.
// ClearForm must come last, since it empties the inputs and drops the report.
void BugReportingPopup::SubmitForm() {
    if (userReport_) {
        userReport_->Summary = SummaryInput ? SummaryInput->text() : std::string();
        const std::string feature = SelectedFeature();
        userReport_->AddField("Feature", feature);
        userReport_->AddDimension("Feature", feature);
        userReport_->AddField("Description", DescriptionInput ? DescriptionInput->text() : std::string());
    }
    if (BugReportingController::HasInstance()) BugReportingController::Instance()->SubmitUserReport();
    ClearForm();
    Hide();
}

void BugReportingPopup::CancelBugReport() {
    if (BugReportingController::HasInstance()) BugReportingController::Instance()->CancelReport();
    ClearForm();
    Hide();
}

void BugReportingPopup::SelectSummaryTextInput() {
    if (SummaryInput) SummaryInput->Focus();
    if (DescriptionInput) DescriptionInput->Blur();
}

void BugReportingPopup::SelectDescriptionTextInput() {
    if (DescriptionInput) DescriptionInput->Focus();
    if (SummaryInput) SummaryInput->Blur();
}

// Drops only this popup's share of the report; it lives on while another owner holds it. The
// feature choice is not reset here but in the next Init.
void BugReportingPopup::ClearForm() {
    userReport_.reset();
    if (SummaryInput) SummaryInput->SetText("", false);
    if (DescriptionInput) DescriptionInput->SetText("", false);
}

namespace {

void BuildPopup(engine::GameObject& root) {
    using templateparts::Child;
    using templateparts::Tappable;
    using templateparts::Text;
    auto& popup = root.AddComponent<BugReportingPopup>();
    engine::Sliced(Child("Frame", root).AddComponent<engine::SpriteView>("dialog_blue"))
        .SetSize({12.0f, 8.4f});
    Text(root, "Title", "Report a Bug", {0, 3.6f, 0});
    engine::GameObject& thumbnail = Child("ThumbnailViewer", root, {-3.4f, 1.4f, 0});
    popup.ThumbnailViewer = &engine::Sliced(thumbnail.AddComponent<engine::SpriteView>("bug_report_thumbnail_frame"));
    // 3.36 x 2.32 units match the 336 x 232 of the thumbnail constants at 100 to the unit.
    popup.ThumbnailViewer->SetSize({3.36f, 2.32f});

    engine::GameObject& summary = Child("SummaryInput", root, {2.4f, 2.3f, 0});
    engine::Sliced(summary.AddComponent<engine::SpriteView>("message_frame")).SetSize({5.6f, 0.8f});
    popup.SummaryInput = &summary.AddComponent<engine::TextInput>();
    popup.SummaryInput->SetSize({5.6f, 0.8f});
    popup.SummaryInput->SetPlaceholder("Summary");
    engine::GameObject& description = Child("DescriptionInput", root, {2.4f, 0.7f, 0});
    engine::Sliced(description.AddComponent<engine::SpriteView>("message_frame")).SetSize({5.6f, 2.0f});
    popup.DescriptionInput = &description.AddComponent<engine::TextInput>();
    popup.DescriptionInput->SetSize({5.6f, 2.0f});
    popup.DescriptionInput->SetPlaceholder("Description");

    engine::GameObject& features = Child("FeatureGroup", root, {0, -1.3f, 0});
    auto& group = features.AddComponent<engine::ToggleGroup>();
    const char* names[] = {"Battle", "Shop", "Cards", "Guild", "Other"};
    for (int i = 0; i < 5; ++i) {
        // The five buttons stand at x = -4.4, -2.2, 0, 2.2 and 4.4; at 2.0 wide they leave gaps of
        // 0.2. They join the group in the order of the names.
        engine::GameObject& button = Child(names[i], features, {-4.4f + 2.2f * i, 0, 0});
        auto& toggle = button.AddComponent<engine::Toggle>();
        toggle.SetSize({2.0f, 0.7f});
        engine::Sliced(button.AddComponent<engine::SpriteView>("btn_blue")).SetSize({2.0f, 0.7f});
        engine::GameObject& on = Child("OnGraphics", button);
        engine::Sliced(on.AddComponent<engine::SpriteView>("btn_green")).SetSize({2.0f, 0.7f});
        Text(on, "Text", names[i], {}).SetFontSize(1.4f);
        group.Add(toggle);
    }
    popup.FeatureGroup = &group;

    engine::GameObject& send = Child("SendButton", root, {2.5f, -3.0f, 0});
    engine::Sliced(send.AddComponent<engine::SpriteView>("btn_green")).SetSize({2.6f, 0.8f});
    Text(send, "Label", "Send", {}).SetFontSize(1.6f);
    Tappable(send, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.SubmitForm(); });
    // Over the send button while the form is incomplete: it takes the taps and shows the button off.
    engine::GameObject& cover = Child("DisableButton", root, {2.5f, -3.0f, -0.2f});
    engine::Sliced(cover.AddComponent<engine::SpriteView>("btn_green_dis")).SetSize({2.6f, 0.8f});
    Text(cover, "Label", "Send", {}).SetFontSize(1.6f);
    Tappable(cover, {2.6f, 0.8f});
    // The handle is to the whole object, so Update switches the cover's picture, label and tap
    // area together.
    popup.DisableButton = cover.handle();
    engine::GameObject& cancel = Child("CancelButton", root, {-2.5f, -3.0f, 0});
    engine::Sliced(cancel.AddComponent<engine::SpriteView>("btn_red")).SetSize({2.6f, 0.8f});
    Text(cancel, "Label", "Cancel", {}).SetFontSize(1.6f);
    Tappable(cancel, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.CancelBugReport(); });
}

}  // namespace

void BugReportingPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
