#pragma once
// The developer screen that times sprite loads: five slots load one after another, each slot's
// label shows the seconds its load took, and the total label the seconds of all five (counting up
// while they load).
#include <array>
#include <optional>
#include <string>

#include "core/Stopwatch.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/SpriteData.h"

class SpriteLoadingTestSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "SpriteLoadingTestScreen";

    struct AssetReference {
        engine::Handle<engine::SpriteView> sprite;
        engine::Handle<engine::Label> timeLabel;
        std::string assetName;
        int bundleID = 0;
        SpriteData Sprite() const { return SpriteData(assetName, bundleID); }
    };

    // Registers the screen's scene with its five slots.
    static void RegisterScene();

    engine::Handle<engine::Label> totalTimeLabel;
    std::array<AssetReference, 5> slots;

    bool isStopwatchStopped() const { return isStopwatchStopped_; }

    void Start() override;
    void OnDestroy() override;
    void Update() override;

  private:
    void OnTransition();
    void OnScreenInitialized();
    void OnScreenLoaded() {}
    void OnBackButtonPressed();
    engine::Routine ScreenRoutine();
    engine::Routine LoadingRoutine();

    std::optional<MeridaneUtils::Stopwatch> stopwatch_;
    bool isStopwatchStopped_ = true;
};
