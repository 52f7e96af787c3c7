#pragma once
// The base of the rows of the event list (the countdown to the start or the end, the tap), and the
// row of a challenge.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceEventData.h"
#include "rewards/EventPointsDisplay.h"

class ChallengeEnergyBar;

class BaseEventEntry : public engine::Component {
  public:
    using EventPtr = std::shared_ptr<ServiceEventData>;

    engine::Handle<engine::Label> nameText;
    engine::Handle<engine::Label> timerText;
    engine::Handle<AssetPrefab> imageAsset;
    engine::Handle<EventPointsDisplay> pointsDisplay;

    virtual void Initialize(EventPtr event, bool allowNotification) = 0;
    void SetOnTap(std::function<void()> action) { onTap_ = std::move(action); }
    void SetOnEventStart(std::function<void()> action) { onEventStart_ = std::move(action); }
    // Started: the tap action. Before the start: the wait in a message, or the event's cards for
    // a card-trial challenge.
    void OnTap();
    void RefreshTimer();
    const EventPtr& model() const { return model_; }
    bool isEventStarted() const { return isEventStarted_; }
    std::int64_t timeRemaining() const { return timeRemaining_; }

    void Update() override { RefreshTimer(); }

  protected:
    static std::int64_t Now();
    void ShowTime();

    EventPtr model_;
    bool isEventStarted_ = false;
    std::int64_t timeRemaining_ = 0;
    bool initialized_ = false;

  private:
    std::function<void()> onTap_;
    std::function<void()> onEventStart_;
};

class ChallengeEntry : public BaseEventEntry {
  public:
    static constexpr const char* kUnavailable = "Challenge is Unavailable.";

    engine::Handle<ChallengeEnergyBar> EnergyBar;
    engine::Handle<engine::GameObject> lockSprite;
    // The new-challenge badge: shown while the started challenge's introduction is unseen.
    engine::Handle<engine::GameObject> newChallengeNotification;

    void Initialize(EventPtr event, bool allowNotification) override;
    bool IsLocked() const;
    std::string LockMessage() const;
};

// The row of an event that is not a challenge: name, art, points and the "new" marker.
class EventEntry : public BaseEventEntry {
  public:
    engine::Handle<engine::GameObject> notificationObject;

    void Initialize(EventPtr event, bool allowNotification) override;

  private:
    // The event's own art, else its store item's (a chance pack or generic box dressed up).
    void LoadArt();
};

// Shows the current event-map event, else the arena event, counting down on frame time from the
// time left read at its start; hides itself once nothing is left.
class EventButton : public engine::Component {
  public:
    engine::Handle<engine::Label> EventNameText;
    engine::Handle<engine::Label> TimeRemainingText;

    void SetOnTap(std::function<void()> action) { onTap_ = std::move(action); }
    void OnTap();
    void Start() override;
    void Update() override;

    int eventTimeRemaining() const { return eventTimeRemaining_; }
    int campaignID() const { return campaignID_; }

  private:
    void Draw();

    std::shared_ptr<const ServiceEventData> event_;
    int campaignID_ = 0;
    int eventTimeRemaining_ = 0;
    float elapsedTime_ = 0;
    std::function<void()> onTap_;
};

// A way to the event list that hides itself when the events island has no events.
class EventNewsButton : public engine::Component {
  public:
    void Start() override;
};
