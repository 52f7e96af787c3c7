#pragma once
// The house ad: a full-screen picture of the game's own that the server lists, shown when no
// rewarded video is available. The close button shows once the ad's seconds have run out in
// unscaled time; a tap on the picture opens its link. Hiding the popup counts as a watched video
// (the ad manager listens to the hide event).
#include <memory>

#include "engine/CameraAnchor.h"
#include "engine/CancellationToken.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAdRecords.h"
#include "ui/Popup.h"

class BackfillAdPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BackfillAdPopup";

    engine::Handle<engine::SpriteView> _adImage;
    engine::Handle<engine::Button> _adButton;
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::GameObject> _loadWheel;
    engine::Handle<engine::GameObject> _timerObject;
    engine::Handle<engine::Label> _timerText;
    engine::Handle<engine::CameraAnchor> _upperRightAnchor;

    using Popup::Init;
    BackfillAdPopup& Init(const ServiceBackfillAdData& adData);
    void OpenUrl();
    engine::Routine ShowCloseButton(float waitTime);
    engine::Task<void> LoadAdImage(engine::CancellationToken cancellation);

    const ServiceBackfillAdData& AdData() const { return _adData; }
    // The token of the latest picture load.
    engine::CancellationToken LoadCancellation() const;

    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    static void RegisterTemplate();
    // "00": the seconds rounded to a whole number, at least two digits.
    static std::string FormatSeconds(float seconds);

  private:
    ServiceBackfillAdData _adData;
    std::unique_ptr<engine::CancellationTokenSource> _cancelationSource;
    int _adTap = 0;
    int _closeTap = 0;
};
