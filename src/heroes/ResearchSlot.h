#pragma once
// A research pod: door animator, status button and text, countdown with its progress bar and the
// padlock, redrawn from the player's research task in the pod's slot. The mastery pod reuses the
// countdown, the bar and the door routines. And the badge that tells a research can be collected.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiMask.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceAdRecords.h"
#include "ui/UIProgressBar.h"

class ResearchSlot;

// The ad speed-up bar of a research slot: the slot's watched research ads out of their maximum, with
// the ad marker while the slot researches and ads can speed it up, or the VIP marker for a VIP pass
// holder, whose research is sped up without ads. On a pod it sits beside the pod's slot view.
class AdPodSpeedBonus : public UIProgressBar {
  public:
    engine::Handle<engine::GameObject> _adSpeedBonusGO;
    engine::Handle<engine::GameObject> _VIPSpeedBonusGO;

    int Slot() const { return _slot; }
    // Looks the slot's record up and redraws.
    void Slot(int slot);
    const std::optional<ServiceAdSpeedUpsData>& adSpeedData() const { return _adSpeedData; }

    void Start() override;
    void Refresh();
    void RefreshBar();

  private:
    int _slot = 0;
    std::optional<ServiceAdSpeedUpsData> _adSpeedData;
    engine::Handle<ResearchSlot> _researchSlot;
};

// The pod controller's exits: a door state that has played to its end moves on to the state that
// follows it, as the pod's animation controller does ("StartResearch" to "ResearchInProgress",
// "StartMastery" to "MasteryInProgress", "RevealCard" to "Empty"). Its states draw the pod's brew:
// behind the closed door from the door's closing on, tinted ready once the task is done, gone
// while the door opens on the card and while the pod is empty or locked.
class PodAnimatorExits : public engine::Component {
  public:
    static constexpr engine::Color kBrewing{0.35f, 0.65f, 1.0f, 1};
    static constexpr engine::Color kReady{0.45f, 0.95f, 0.45f, 1};

    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::SpriteView> Brew;
    void Update() override;

  private:
    void ShowBrew();
};

class ResearchSlot : public engine::Component {
  public:
    enum class ResearchStatus { Locked = 0, Empty = 1, InProgress = 2, Complete = 3 };

    static constexpr float SHOW_EDGE_MIN_PERCENTAGE = 0.05f;
    static constexpr float SHOW_EDGE_MAX_PERCENTAGE = 0.95f;
    static constexpr const char* kOpenButton = "Research_Menu_blue_button";
    static constexpr const char* kReadyButton = "Research_Menu_green_button";
    static constexpr const char* kGreyButton = "Research_Menu_grey_button";

    engine::Handle<engine::Animator> PodAnimator;
    engine::Handle<engine::Label> StatusText;
    engine::Handle<engine::GameObject> Speedup;
    engine::Handle<engine::Label> TimeText;
    engine::Handle<engine::SpriteView> Lock;
    engine::Handle<engine::SpriteView> StatusButton;
    engine::Handle<engine::SpriteView> ProgressFill;
    engine::Handle<engine::SpriteView> ProgressEdge;
    engine::Handle<engine::UiMask> ProgressMask;
    engine::Handle<engine::Button> Button;
    int Index = 1;

    ResearchStatus Status() const { return _status; }
    void Status(ResearchStatus status) { _status = status; }
    std::function<void(ResearchSlot&)> OnClick;
    bool touchEnabled() const;
    void touchEnabled(bool enabled);
    float researchTimeRemaining() const { return _researchTimeRemaining; }

    virtual void Refresh();
    virtual void CloseDoor(std::function<void(ResearchSlot&)> callback = {});
    void OpenDoor(std::function<void(ResearchSlot&)> callback = {});
    void ResizeMaskAndMoveEdge(float percentageCompleted);
    void OnClickHandler();

    void Awake() override;
    void Start() override;
    void Update() override;

  protected:
    engine::Routine StartResearch(std::function<void(ResearchSlot&)> callback);
    engine::Routine EndResearch(std::function<void(ResearchSlot&)> callback);
    void ShowCountdown(std::int64_t secondsLeft);

    ResearchStatus _status = ResearchStatus::Locked;
    float _researchTimeRemaining = 0;
    bool _maskSizeInitialized = false;
    float _maskInitialWidth = 0;
    engine::Handle<AdPodSpeedBonus> _adPodSpeedBonus;
};

class ResearchCompleteNotification : public engine::Component {
  public:
    // The object shown and hidden; this object when unset.
    engine::Handle<engine::GameObject> Badge;
    bool researchPending() const { return _researchPending; }
    float researchTimeRemaining() const { return _researchTimeRemaining; }

    void Refresh();
    void Awake() override;
    void Update() override;

  private:
    void ShowBadge(bool show);
    bool _researchPending = false;
    float _researchTimeRemaining = 0;
};
