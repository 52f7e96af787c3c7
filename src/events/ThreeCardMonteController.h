#pragma once
// The three-card shuffle screen. Three cards lie face up, one of them the winning card; on the
// shuffle button they turn face down and swap two at a time in arcs, faster with every swap; then
// the player taps one. The chosen card turns, then the others, and the result popup offers a retry
// after a loss or the claim after a win. The client alone decides the outcome. Every sequence waits
// on the current cancellation source, which Restart and leaving the screen cancel.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Routine.h"
#include "engine/TweenFlow.h"
#include "engine/UiButton.h"
#include "events/MinigameResultPopup.h"
#include "events/ThreeCardMonteCard.h"
#include "records/ServiceShowMinigameData.h"

class ThreeCardMonteController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "Minigame_ThreeCardMonte";
    static constexpr const char* PARAM_TRACK_ID = "PARAM_TRACK_ID";

    // One swap as it ran: the cards (from 0), the speed and the game time it took.
    struct SwapRecord {
        int a = 0;
        int b = 0;
        float speed = 0;
        double seconds = 0;
    };

    engine::Handle<engine::Button> _shuffleButton;
    engine::Handle<engine::Button> _skipButton;
    engine::Handle<AssetPrefab> _bg;
    engine::Handle<engine::GameObject> _endOverlay;
    engine::Handle<engine::GameObject> _cardContainer;
    std::array<engine::Handle<ThreeCardMonteCard>, 3> _cards;
    engine::Handle<ThreeCardMonteCard> _correctCard;
    engine::Handle<AssetPrefab> _armLeft;
    engine::Handle<AssetPrefab> _armRight;
    engine::Handle<engine::GameObject> _armLeftCenterPos;
    engine::Handle<engine::GameObject> _armRightCenterPos;
    std::vector<engine::Handle<engine::ParticleSystem>> _introParticles;

    void Start() override;
    void OnDestroy() override;

    void Restart();
    void Shuffle();
    void OnChosen(ThreeCardMonteCard& card);
    void OnSkip();
    void GoBack();
    engine::Routine IntroAnimation();

    // The number of swaps: from MinShuffles up to MaxShuffles, the maximum excluded (the minimum
    // when they are equal), from the engine's random source.
    static int ShuffleCount(const ServiceThreeCardMonteConfigData& config);
    // Two different card indexes below count (count at least 2).
    static std::pair<int, int> DrawSwap(int count);
    // The arc's height factor over swap progress 0..1, 0 at both ends.
    static float YCurve(float progress);

    const std::optional<ServiceShowMinigameData>& Data() const { return _data; }
    const std::optional<std::string>& AdventureTrack() const { return _adventureTrack; }
    engine::Handle<MinigameResultPopup> ResultsPopup() const { return _resultsPopup; }
    const std::vector<SwapRecord>& Swaps() const { return _swaps; }
    bool Running() const { return _cancellation != nullptr && !_cancellation->IsCancellationRequested(); }

    static void RegisterScene();

  private:
    ServiceThreeCardMonteConfigData Config() const;
    engine::Routine ShuffleSequence(engine::CancellationToken token);
    engine::Routine ChosenSequence(engine::Handle<ThreeCardMonteCard> card, engine::CancellationToken token);
    static engine::Task<void> SkipThenBack(engine::Handle<ThreeCardMonteController> self);
    engine::CancellationToken NewCancellation();
    void StopParticles();

    engine::Handle<MinigameResultPopup> _resultsPopup;
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
    engine::Vector3 _armLeftIniPos;
    engine::Vector3 _armRightIniPos;
    engine::Vector3 _handDownRotation;
    std::shared_ptr<engine::TweenFlow> _introChain;
    std::optional<ServiceShowMinigameData> _data;
    std::optional<std::string> _adventureTrack;
    std::vector<SwapRecord> _swaps;
};
