#pragma once
// The rumble screen ("GuildWarScreen"): two cliffs facing each other across a sky, the match
// display, the energy bar, the fight button or the waiting text, the rankings tabs and the event,
// rewards, defense deck and deck editor buttons. Each visit and each status refresh asks the
// server for the rumble's status and plays the update animation that tells what happened since
// the player last looked; while a match runs, explosions shake the cliffs every few seconds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SpriteAnimator.h"

class AssetPrefab;
class EventInfoPopup;
class Fader;
class GuildMatchRankingsPopup;
class GuildWarEnergyBar;
class GuildWarMatchDisplay;
class Popup;

class GuildWarSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "GuildWarScreen";
    static constexpr int RUMBLE_TUTORIAL_1_ID = 750;
    static constexpr int RUMBLE_TUTORIAL_2_ID = 751;
    static constexpr float kMessageSeconds = 4.0f;

    engine::Handle<engine::GameObject> Background;
    engine::Handle<engine::GameObject> TopCenterUI;
    engine::Handle<engine::GameObject> BottomCenterUI;
    engine::Handle<engine::Animator> LeftCliffAnimator;
    engine::Handle<engine::Animator> RightCliffAnimator;
    engine::Handle<engine::SpriteAnimator> LeftExplosion;
    engine::Handle<engine::SpriteAnimator> RightExplosion;
    std::vector<engine::Handle<engine::GameObject>> ProjectileSlots;
    std::vector<engine::Handle<engine::GameObject>> Projectiles;
    engine::Handle<Fader> SkyRedTintFader;
    engine::Handle<GuildWarMatchDisplay> CurrentMatchDisplay;
    engine::Handle<engine::GameObject> FightButtonGroup;
    engine::Handle<engine::GameObject> WaitingText;
    std::vector<engine::Handle<AssetPrefab>> EnergyIcons;
    engine::Handle<GuildWarEnergyBar> EnergyBar;
    engine::Handle<engine::GameObject> PlayerRankingsTab;
    engine::Handle<engine::GameObject> OpponentRankingsTab;

    // Tap handlers.
    void OnFight();
    void EnergyTap();
    void ShowMatchRankings();
    void ShowOpponentMatchRankings();
    void ShowEventPopup();
    void ShowRewardsPopup();
    void ShowSelectDeckPopup();
    void OnSwapDeck();
    void GoBack();

    void OnUpdateGuildWarStatus();
    void EndTutorial();

    engine::Routine StartRoutine();
    engine::Routine AnimateGuildWarUpdate();
    engine::Routine ShowExplosion(float delay);

    bool touchEnabled() const;
    void touchEnabled(bool enabled);

    // The random source of the explosions; a test seeds it.
    engine::RandomSource& random() { return random_; }
    bool isAnimating() const { return _isAnimating; }
    bool displayInitialized() const { return _displayInitialized; }
    engine::GameObject* currentButtonOnScreen() const { return _currentButtonOnScreen.get(); }
    GuildMatchRankingsPopup* rankingsPopup() const { return _rankingsPopup.get(); }
    Popup* infoPopup() const;
    Popup* deckPopup() const { return _deckPopup.get(); }
    // How many update animations have ended, and how many explosions went off (side: 0 left, 1 right).
    int updatesFinished() const { return updatesFinished_; }
    const std::vector<int>& explosions() const { return explosions_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void InitialPlacement();
    void AddListeners();
    void RemoveListeners();
    void ScreenTransitionIn();
    void ScreenTransitionOut();
    void OnScreenInitialized();
    void OnScreenLoaded();
    void Message(const std::string& text);
    void MoveCliffs(const char* state);
    void FadeSky(float alpha);
    void StartExplosions(float delay);
    void StopExplosions();
    void OpenRankings(bool opponent);
    Popup* OpenInfoPopup(bool withFight);
    void DeferRefresh(Popup& popup);

    engine::Handle<GuildMatchRankingsPopup> _rankingsPopup;
    engine::Handle<EventInfoPopup> _infoPopup;
    engine::Handle<Popup> _deckPopup;
    bool _displayInitialized = false;
    engine::Handle<engine::GameObject> _currentButtonOnScreen;
    bool _isAnimating = false;
    std::vector<engine::Handle<engine::ParticleSystem>> _particleSystems;
    bool listensForRefresh_ = false;
    bool placed_ = false;
    engine::RoutineHandle explosionChain_;
    engine::RandomSource random_{0x5eed};
    int updatesFinished_ = 0;
    std::vector<int> explosions_;
};

// Registers the rumble screen's scene: the sky, the cliffs, the match display, the buttons and
// the tabs, and the popups the screen opens.
namespace GuildWarScene {
void RegisterScene();
void RegisterTemplates();
}
