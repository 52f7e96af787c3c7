#pragma once
// The button of a running PvE event (else a PvP event) with its countdown: shown while the event
// has time left, named after its first campaign, hidden when the countdown ends.
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class ServiceEventData;

class LTEButton : public engine::Component {
  public:
    engine::Handle<engine::Label> EventNameText;
    engine::Handle<engine::Label> TimeRemainingText;
    int eventTimeRemaining = 0;
    float elapsedTime = 0;

    void SetOnTap(std::function<void()> action) { _OnTap = std::move(action); }
    void OnTap();

    void Start() override;
    void Update() override;

  private:
    void ShowTime();

    std::function<void()> _OnTap;
    std::shared_ptr<const ServiceEventData> _event;
    int _eventCampaignID = 0;
};
