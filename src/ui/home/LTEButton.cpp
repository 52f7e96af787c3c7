/*
 * Chooses the event and reads its time left once, in Start. From then on Update counts the seconds
 * down by frame time, without asking the event source again, and hides the object at zero.
 */
#include "ui/home/LTEButton.h"

#include "core/LocalizationUtil.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "records/Campaign.h"
#include "records/ServiceEventData.h"
#include "ui/home/HomeNeighbours.h"

void LTEButton::Start() {
    const IHomeEvents* events = IHomeEvents::Current();
    _event = events ? events->CurrentPVEEvent() : nullptr;
    if (!_event && events) _event = events->CurrentPVPEvent();
    // 0 stands for no event or an event without campaigns; the name label is set only if a
    // campaign is found for the id.
    _eventCampaignID = _event && !_event->Campaigns.empty() ? _event->Campaigns.front() : 0;
    const int left = _event ? events->EventTimeLeft(_event->EventID) : 0;
    // No event source and no event also arrive here as 0, so the button hides in those cases too.
    if (left <= 0) {
        eventTimeRemaining = 0;
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const IHomeAdventures* adventures = IHomeAdventures::Current();
    const auto campaign = adventures ? adventures->GetCampaign(_eventCampaignID) : nullptr;
    if (campaign && EventNameText) EventNameText->SetText(campaign->Name());
    eventTimeRemaining = left;
    ShowTime();
}

void LTEButton::ShowTime() {
    Quobbly::Utils::ScreenUtil::ShowCountdown(TimeRemainingText.get(), eventTimeRemaining,
                                              Quobbly::Utils::LocalizationUtil::LocalizeUI("Ended"), {}, true,
                                              true);
}

void LTEButton::Update() {
    if (eventTimeRemaining <= 0) return;
    elapsedTime += static_cast<float>(engine::Time::deltaTime());
    if (elapsedTime <= 1) return;
    --eventTimeRemaining;
    // Taking off one second instead of resetting keeps the remainder: 1.02 leaves 0.02 for the
    // next count.
    elapsedTime -= 1;
    if (eventTimeRemaining <= 0)
        gameObject().SetActive(false);
    else
        ShowTime();
}

void LTEButton::OnTap() {
    if (_OnTap) _OnTap();
}
