/*
 * Fills the rows of the event list from shared event records and keeps their countdowns current. A
 * row's Initialize stores the record, works out whether the event has started, sets up the art and
 * badges and then calls RefreshTimer, which Update repeats on every frame. When the start time
 * passes while a row is live, the row switches to its started state and runs the start callback,
 * and later refreshes count to the end. The event button works differently: it reads the time left
 * once and counts it down on frame time.
 */
#include "events/EventEntries.h"

#include "campaign/ChallengeManager.h"
#include "campaign/MissionManager.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "events/EventArt.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/StoreManager.h"
#include "engine/Time.h"
#include "records/Campaign.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "events/ChallengeBars.h"
#include "events/EventCardsPopup.h"
#include "events/EventViewMath.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

// Without a clock the time is 0, so an event with a real start time counts as not yet started.
std::int64_t BaseEventEntry::Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// Counts to the start until the event begins and to the end afterwards. It does nothing before
// Initialize has stored a record, so Update may run earlier.
void BaseEventEntry::RefreshTimer() {
    if (!initialized_ || !model_) return;
    const std::int64_t now = Now();
    std::int64_t target = model_->EndTime;
    if (!isEventStarted_) {
        // Strictly less: in the very second of the start the row still waits with 0 left, and it
        // switches one second later.
        isEventStarted_ = model_->StartTime < now;
        if (isEventStarted_) {
            // The flag is already set, so a callback that refreshes this row does not trigger the
            // start twice. The end countdown begins with the next refresh.
            if (onEventStart_) onEventStart_();
            return;
        }
        target = model_->StartTime;
    }
    const std::int64_t left = target - now;
    // Redraws when the second changes, and stops after the first negative value. With stored 1 and
    // left 0 it draws; then -1 is stored and drawn; at -2 the stored value is already negative, so
    // the row stays as it is.
    if (left != timeRemaining_ && timeRemaining_ >= 0) {
        timeRemaining_ = left;
        ShowTime();
    }
}

void BaseEventEntry::ShowTime() {
    if (!timerText) return;
    // A permanent event has no end to count down to, so a running one shows no time at all.
    if (isEventStarted_ && model_ && model_->Permanent) {
        timerText->SetText({});
        return;
    }
    if (isEventStarted_)
        ScreenUtil::ShowCountdown(timerText.get(), timeRemaining_, LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
    else
        ScreenUtil::ShowCountdown(timerText.get(), timeRemaining_, {}, LocalizationUtil::LocalizeUI("Starts in"), false,
                                  false);
}

// Runs the owner's action once the event has started. Before that the action is withheld and the
// player gets an explanation instead.
void BaseEventEntry::OnTap() {
    if (!model_) return;
    if (isEventStarted_) {
        if (onTap_) onTap_();
        return;
    }
    // Computed from the clock at the moment of the tap, not from the stored countdown.
    const std::string wait = eventviews::WaitingTime(model_->StartTime - Now());
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    const bool cardTrial =
        model_->ChallengeData && model_->ChallengeData->Type == static_cast<int>(LTEManager::ChallengeType::SFC);
    if (!cardTrial) {
        popups->Message(model_->Name() + " will begin in " + wait + "!\n" + model_->BGEDescription, {}, {}, 4, 0, 600,
                        208);
        return;
    }
    if (EventCardsPopup* cards = popups->GetOrLoadPopup<EventCardsPopup>()) {
        cards->Init(model_);
        cards->Show();
    }
}

// Sets up a challenge row. A null event leaves the row uninitialized, so the timer stays idle.
void ChallengeEntry::Initialize(EventPtr event, bool allowNotification) {
    model_ = std::move(event);
    if (!model_) return;
    initialized_ = true;
    // Set directly, so an event that is already running does not fire the start callback. That is
    // kept for a start that happens while the row is live.
    isEventStarted_ = model_->StartTime < Now();
    const auto& challenge = model_->ChallengeData;
    if (nameText)
        nameText->SetText(challenge && !challenge->Name.empty() ? challenge->Name : model_->Name());
    if (imageAsset && model_->ImagePrefab)
        imageAsset->LoadAsset(model_->ImagePrefab, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
    if (EnergyBar) {
        // Testing the challenge here also guards the initialize call below, which runs only when
        // the bar is shown.
        const bool shown = isEventStarted_ && !LTEManager::IsEconomyChallengeEvent(model_.get()) && challenge;
        EnergyBar->gameObject().SetActive(shown);
        if (shown) EnergyBar->initialize(challenge);
    }
    if (IsLocked() && lockSprite) lockSprite->SetActive(true);
    if (isEventStarted_) {
        if (pointsDisplay) pointsDisplay->initialize(model_);
        if (allowNotification && !IsLocked() && challenge) {
            const ChallengeManager* challenges = Managers::Challenge();
            // Without a challenge manager the introduction counts as seen, so no badge appears.
            const bool unseen = challenges && !challenges->HasDisplayedDialog(challenge->ChallengeID);
            if (newChallengeNotification) newChallengeNotification->SetActive(unseen);
            RefreshTimer();
            // Returns early because the badge has just been decided. The remaining cases go on to
            // the line that switches it off.
            return;
        }
    } else if (pointsDisplay) {
        pointsDisplay->Hide();
    }
    if (newChallengeNotification) newChallengeNotification->SetActive(false);
    RefreshTimer();
}

bool ChallengeEntry::IsLocked() const {
    return model_ && model_->ChallengeData && model_->ChallengeData->Locked;
}

// A locked challenge may come without a reason, so an empty message falls back to the general
// text.
std::string ChallengeEntry::LockMessage() const {
    if (model_ && model_->ChallengeData && !model_->ChallengeData->LockMessage.empty())
        return model_->ChallengeData->LockMessage;
    return kUnavailable;
}

void EventEntry::Initialize(EventPtr event, bool allowNotification) {
    model_ = std::move(event);
    if (!model_) return;
    initialized_ = true;
    isEventStarted_ = model_->StartTime < Now();
    if (nameText) nameText->SetText(model_->Name());
    LoadArt();
    bool marked = false;
    if (isEventStarted_) {
        if (pointsDisplay) pointsDisplay->initialize(model_);
        // The marker stays until the preference for this event holds 1; event 42 is looked up as
        // EventSeen_42, and a missing entry reads as 0, meaning unseen.
        marked = allowNotification &&
                 engine::PlayerPrefs::GetInt("EventSeen_" + std::to_string(model_->EventID), 0) != 1;
    } else if (pointsDisplay) {
        pointsDisplay->Hide();
    }
    if (notificationObject) notificationObject->SetActive(marked);
    RefreshTimer();
}

// Picks the event once and takes its remaining time from the events manager. Without a manager, an
// event or any time left, the button hides and its count is 0, which also keeps Update idle.
void EventButton::Start() {
    const LTEManager* events = Managers::Events();
    event_ = events ? events->CurrentPVEEvent() : nullptr;
    if (!event_ && events) event_ = events->CurrentPVPEvent();
    campaignID_ = event_ && !event_->Campaigns.empty() ? event_->Campaigns.front() : 0;
    const int left = event_ && events ? events->EventTimeLeft(event_->EventID) : 0;
    if (left > 0) {
        gameObject().SetActive(true);
        if (EventNameText) {
            const MissionManager* missions = Managers::Mission();
            const auto campaign = missions ? missions->GetCampaign(campaignID_) : nullptr;
            EventNameText->SetText(campaign ? campaign->Name() : std::string());
        }
        eventTimeRemaining_ = left;
        Draw();
    } else {
        gameObject().SetActive(false);
        eventTimeRemaining_ = 0;
    }
    elapsedTime_ = 0;
}

void EventButton::Update() {
    if (eventTimeRemaining_ <= 0) return;
    elapsedTime_ += static_cast<float>(engine::Time::deltaTime());
    if (elapsedTime_ <= 1.0f) return;
    // Subtracting one second instead of resetting keeps the fraction: 1.05 leaves 0.05. After a
    // frame of 3.5 seconds the count drops by one per frame until it has caught up.
    elapsedTime_ -= 1.0f;
    --eventTimeRemaining_;
    if (eventTimeRemaining_ <= 0)
        gameObject().SetActive(false);
    else
        Draw();
}

void EventButton::Draw() {
    if (!TimeRemainingText) return;
    ScreenUtil::ShowCountdown(TimeRemainingText.get(), eventTimeRemaining_, LocalizationUtil::LocalizeUI("Ended"), {},
                              true, true);
}

void EventButton::OnTap() {
    if (onTap_) onTap_();
}

// Relies on Initialize having stored a record. The event's own picture wins; otherwise the art of
// its store item is used, and with neither the slot is left untouched.
void EventEntry::LoadArt() {
    if (!imageAsset) return;
    const std::string prefix(AssetPrefab::DefaultPrefix), loading(AssetPrefab::DefaultLoadingPath);
    if (model_->ImagePrefab) {
        imageAsset->LoadAsset(model_->ImagePrefab, prefix, loading);
        return;
    }
    const StoreManager* store = model_->StoreItem > 0 ? Managers::Store() : nullptr;
    const auto item = store ? store->GetStoreItemByID(model_->StoreItem) : nullptr;
    if (!item || !item->AssetPrefab) return;
    const bool chancePack = item->Contents && item->Contents->IsChancePack;
    const bool genericBox = item->Contents && item->Contents->IsGenericBox;
    if (chancePack || genericBox) {
        // Set before the load is requested, so it is in place when the art arrives. It holds the
        // item by shared pointer and does not capture the row, so it needs neither the row nor its
        // record.
        imageAsset->SetCallback([item, chancePack](engine::GameObject* loaded) {
            if (!loaded) return;
            // A chance pack takes precedence when an item carries both flags.
            if (!chancePack) {
                eventart::GenericBoxArt(loaded, *item);
                return;
            }
            const std::string state = eventart::ChancePackArt(loaded, *item);
            engine::GameObject* cycler = eventart::ChancePackCycler(loaded);
            auto* animator = cycler ? cycler->GetComponent<engine::Animator>() : nullptr;
            if (animator && !state.empty()) animator->Play(state);
        });
    }
    imageAsset->LoadAsset(item->AssetPrefab, prefix, loading);
}

// Decided once, at the start. A missing events manager hides the button just like an empty list.
void EventNewsButton::Start() {
    const LTEManager* events = Managers::Events();
    if (!events || events->GetEventIslandEvents().empty()) gameObject().SetActive(false);
}
