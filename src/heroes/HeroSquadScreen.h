#pragma once
// The hero squad screen's scene ("HeroSquadScreen"), dressed with the running hero-squad event:
// one slot per obtainable leader in a scrolling row (the hero in training, else the empty slot,
// first), the running training or an invitation to start one, the ingredient held, the squad's
// drop multiplier, the event's countdown and challenge energy. It hosts the training popups and
// runs the training flows around them; the squad itself is what the server sends.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/TrainingViews.h"
#include "ui/Popup.h"

class ChallengeEnergyBar;
class EventInfoPopup;
class HeroSquadInfoPopup;
class LeaderTrainingCompletePopup;
class LeaderTrainingPopup;
class LeaderTrainingProgressPopup;
class ServiceDeckCommanderData;
class ServiceEventData;

class HeroSquadSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "HeroSquadScreen";
    static constexpr int HERO_SQUAD_TUTORIAL_ID = 770;
    static constexpr const char* kUpdated = "HERO_TRAINING_UPDATED";
    // Slot size in the row (world units).
    static constexpr float kSlotWidth = 4.4f;
    static constexpr float kSlotHeight = 7.0f;

    engine::Handle<ChallengeEnergyBar> EnergyBar;
    engine::Handle<engine::GameObject> Background;
    engine::Handle<engine::GameObject> BottomUIContainer;
    engine::Handle<engine::GameObject> RotatingWheelsContainer;
    engine::Handle<AssetPrefab> ItemIconAsset;
    engine::Handle<engine::Label> ItemQuantityText;
    engine::Handle<engine::Label> TotalDropBonusText;
    engine::Handle<engine::Label> TimerText;
    engine::Handle<engine::LayoutContainer> HeroesContainer;
    engine::Handle<engine::ScrollArea> HeroesScroller;
    engine::Handle<AssetPrefab> BackgroundPropsAsset;
    engine::Handle<AssetPrefab> FrameDecorationAsset;
    engine::Handle<AssetPrefab> _backgroundAsset;
    std::vector<engine::Handle<AssetPrefab>> _buttonIconAssets;
    engine::Handle<engine::GameObject> StartTrainingMessage;
    engine::Handle<TrainingStatus> TrainingProgressDisplay;

    void Awake() override;
    void Start() override;
    void Update() override;

    bool touchEnabled() const;
    void touchEnabled(bool enabled);

    // Handlers of the screen's controls.
    void GoBack();
    void ShowEventInfoPopup();
    void ShowSquadBonusesPopup();
    void ShowTrainingPopup();
    void ShowTrainingPopup(HeroSquadSlot& slot);
    void ShowTrainingProgressPopup();
    void ShowTrainingCompletePopup();
    void ShowInstantTrainingCompletePopup(int heroCardID);
    // Tweens the row back to its front (touch off meanwhile), then runs the callback; at once
    // within half a unit of it.
    void scrollToFront(std::function<void()> callback = {});

    const std::vector<engine::Handle<HeroSquadSlot>>& heroes() const { return _heroes; }
    engine::GameObject* emptySlot() const { return _emptySlot.get(); }
    float eventTimeRemaining() const { return _eventTimeRemaining; }
    const std::shared_ptr<const ServiceEventData>& heroSquadEvent() const { return _heroSquadEvent; }
    LeaderTrainingPopup* trainingPopup() const { return _leaderTrainingPopup.get(); }
    LeaderTrainingProgressPopup* progressPopup() const { return _leaderTrainingProgressPopup.get(); }
    LeaderTrainingCompletePopup* completePopup() const { return _leaderTrainingCompletePopup.get(); }
    EventInfoPopup* eventInfoPopup() const { return _eventInfoPopup.get(); }
    HeroSquadInfoPopup* squadBonusesPopup() const { return _squadBonusesPopup.get(); }

    static void RegisterScene();

  private:
    void LoadPopups();
    void initializeCustomization();
    void initializeSquadDisplay();
    void showSquad();
    void updateSquadDisplay();
    void updateTrainingDisplay();
    void initializeItemDisplay();
    void showItemQuantity();
    void showTotalDropBonus();
    void showEventTimeRemaining();
    void OnHeroTrainingUpdated();
    void OnScreenLoaded();
    void ScreenTransitionIn();
    void ScreenTransitionOut();
    engine::Routine StartRoutine();
    engine::Routine ContinueStartRoutineAfterTutorial();
    engine::Routine AfterTutorialSteps();
    engine::Routine TransitionIn();
    bool ShowChallengesAsked() const;
    // The hero record of the card, or a locked placeholder.
    std::shared_ptr<ServiceDeckCommanderData> RecordOf(int cardID) const;
    HeroSquadSlot* SlotOf(int cardID) const;
    void InstantTrain(int heroCardID);
    void FinishNow(int taskIndex);
    void ShowSlotViews(HeroSquadSlot* slot, bool show);
    void ShowLoading();
    void HideLoading(std::function<void()> afterHide = {});

    std::vector<engine::Handle<HeroSquadSlot>> _heroes;
    engine::Handle<engine::GameObject> _emptySlot;
    engine::Handle<LeaderTrainingPopup> _leaderTrainingPopup;
    engine::Handle<LeaderTrainingProgressPopup> _leaderTrainingProgressPopup;
    engine::Handle<LeaderTrainingCompletePopup> _leaderTrainingCompletePopup;
    engine::Handle<EventInfoPopup> _eventInfoPopup;
    engine::Handle<HeroSquadInfoPopup> _squadBonusesPopup;
    engine::Handle<Popup> _loading;
    std::shared_ptr<const ServiceEventData> _heroSquadEvent;
    float _eventTimeRemaining = 0;
    float _lastHeroesContainerPosX = 0;
    int _itemID = 0;
};
