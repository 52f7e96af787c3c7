#pragma once
// The end of a minigame play: after a loss a retry or a skip, after a win the reward claim, plain,
// multiplied after a rewarded video, or multiplied at once for VIP-pass holders. The claim reports
// the win and shows the returned rewards in the shared reward popup. Loaded once by the shuffle
// screen and reused for every play.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceMinigameDefinition.h"
#include "ui/Popup.h"

class ServiceRewardData;

class MinigameResultPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MinigameResultPopup";
    static constexpr const char* kAdClickContext = "Three Card Monte";
    static constexpr const char* kAdPlacement = "minigame";

    engine::Handle<engine::GameObject> _lostView;
    engine::Handle<engine::GameObject> _wonView;
    engine::Handle<engine::Button> _retryButton;
    engine::Handle<engine::Button> _skipButton;
    engine::Handle<engine::Button> _watchAdButton;
    engine::Handle<engine::Button> _skipAdButton;
    engine::Handle<engine::Button> _vipButton;
    engine::Handle<engine::SpriteView> _previewImage;
    engine::Handle<engine::Label> _adWatchRewardMultiplier;
    std::vector<engine::Handle<engine::GameObject>> _vipElements;
    std::vector<engine::Handle<engine::GameObject>> _nonVipElements;

    engine::UiEvent<> OnRetry;
    engine::UiEvent<> OnComplete;

    MinigameResultPopup();
    using Popup::Init;
    MinigameResultPopup& Init(bool won, const std::optional<ServiceMinigameDefinition>& definition);

    // The buttons.
    void Retry();
    void Skip();
    void Claim(bool adWatched);
    void ClaimPlain() { Claim(false); }
    void ClaimVip() { Claim(true); }
    void WatchAd();
    // The shared reward popup with the rewards; when it hides, this popup hides and OnComplete is
    // raised.
    void ShowRewards(std::shared_ptr<ServiceRewardData> rewards);

    // "{0}x" with the multiplier in its shortest decimal form.
    static std::string MultiplierText(float multiplier);

    static void RegisterTemplate();

  private:
    static engine::Task<void> ClaimTask(engine::Handle<MinigameResultPopup> self, bool adWatched);
    static engine::Task<void> SkipTask(engine::Handle<MinigameResultPopup> self);
    void Notice(const std::string& text, bool adWatched);
};
