/*
 * Runs two popups that are filled from one event. The first works out the affected cards when it
 * is initialised, hands the sorted list to its scroller, and listens for card taps only between
 * show and hide. The second waits until it is shown to gather its scoring rows, because it first
 * asks the event manager for a fresher copy of the event. Each keeps its countdown going from
 * Update: the first reads the clock every frame, the second counts down a local float.
 */
#include "events/EventCardsPopup.h"

#include <cmath>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/TextLayout.h"
#include "engine/Time.h"
#include "events/EventViewMath.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/EventEffectCards.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Vertical distance between scoring rows, in local units.
constexpr float kRowStep = 0.8f;

// Falls back to 0 without a clock, which makes an event with a positive StartTime look as if it
// had not started.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

// --- Event cards ---

EventCardsPopup& EventCardsPopup::Init(std::shared_ptr<ServiceEventData> event) {
    Popup::Init();
    event_ = std::move(event);
    cards_.clear();
    if (!event_) return *this;
    if (eventName) eventName->SetText(event_->Name());
    if (description) description->SetText(event_->Desc());
    std::vector<EventEffectCards::Effect> effects;
    // One call yields both the cards and the effects that favour them; the effects feed the strip
    // below.
    cards_ = EventEffectCards::GetBGEAffectedCards(*event_, &effects);
    if (currentBGEs) {
        // With no effects the strip's whole object is switched off, so one left over from an
        // earlier event does not stay visible.
        currentBGEs->gameObject().SetActive(!effects.empty());
        if (!effects.empty()) {
            std::vector<BattlegroundEffectStripView::EffectPtr> shown;
            // The strip takes pointers to non-const records, so constness is cast away; the
            // records are shared with the event data, not copied.
            for (const auto& effect : effects)
                shown.push_back(std::const_pointer_cast<ServiceCombatBattlegroundEffectData>(effect));
            currentBGEs->Init(shown, BattlegroundEffectStripView::Anchor::Right, false);
            ScreenUtil::SetLayer(&currentBGEs->gameObject(), "Popups", true);
        }
    }
    // Sorting comes before the scroller sees the list, and cards_ keeps that order for Cards() and
    // for the refresh in OnShow.
    eventviews::SortEventCards(cards_);
    if (scroller) {
        scroller->Init(cards_, std::nullopt, false, true, false, false, 0, false, false);
        scroller->ShouldRefresh = true;
    }
    if (TitleBackground && PopupTitleLabel) {
        // The label measures in world units and the sprite in pixels, hence the factor. Only the
        // width follows the title; the height is kept.
        const float preferred = PopupTitleLabel->preferredWidth() * engine::TextLayout::kPixelsPerUnit;
        TitleBackground->SetDimensions({eventviews::TitleBackgroundWidth(preferred), TitleBackground->dimensions().y});
    }
    return *this;
}

void EventCardsPopup::OnShow() {
    Popup::OnShow();
    // Cards bound while the popup was still hidden load their art once it is on screen.
    if (scroller) scroller->UpdateCards(cards_, true);
    // A token below 0 means no callback is registered. The test keeps a second OnShow without an
    // OnHide between from registering another, which would handle one tap twice.
    if (scroller && clickToken_ < 0)
        clickToken_ = scroller->AddCardCallback([this](engine::Button& card) { OnCardClick(card); });
}

void EventCardsPopup::OnHide() {
    if (scroller && clickToken_ >= 0) scroller->RemoveCardCallback(clickToken_);
    // Reset even when the scroller is gone, so that the next OnShow registers again.
    clickToken_ = -1;
    Popup::OnHide();
}

void EventCardsPopup::Update() {
    Popup::Update();
    if (!event_ || !timer) return;
    const std::int64_t now = Now();
    // Counts to the end once the start has passed, otherwise to the start. With StartTime 100 and
    // EndTime 500, a clock of 40 shows 60 under "Starts in", and a clock of 150 shows 350.
    if (event_->StartTime < now)
        ScreenUtil::ShowCountdown(timer.get(), event_->EndTime - now, LocalizationUtil::LocalizeUI("Ended"), {}, true,
                                  true);
    else
        ScreenUtil::ShowCountdown(timer.get(), event_->StartTime - now, {}, LocalizationUtil::LocalizeUI("Starts in"),
                                  false, false);
}

void EventCardsPopup::OnCardClick(engine::Button& card) {
    // The button may sit below the card view or above it, so parents are searched first and then
    // children.
    CardView* view = card.gameObject().GetComponentInParent<CardView>();
    if (!view) view = card.gameObject().GetComponentInChildren<CardView>(true);
    PopupManager* popups = Managers::Popup();
    if (!view || !popups) return;
    CardInfoPopup* info = popups->GetOrLoadPopup<CardInfoPopup>();
    if (!info) return;
    // A view without a record still opens the info popup, with a record built from its card ID.
    auto record = view->CardData() ? view->CardData() : std::make_shared<ServiceCardData>(view->CardID(), 1, 0, 0, false);
    info->Init(record, view, std::nullopt, std::nullopt, true);
    info->Show();
}

// --- Scoring ---

void ScoringEntry::Populate(const ScoringData& data) {
    data_ = data;
    if (NameText) NameText->SetText(data_.serviceData.Name.value_or(""));
    if (PointsText) PointsText->SetText("+" + std::to_string(data_.serviceData.Points));
    if (ScoreText) ScoreText->SetText(std::to_string(data_.serviceData.Score));
    if (Icon && data_.iconPrefab)
        Icon->LoadAsset(data_.iconPrefab, std::string(AssetPrefab::DefaultPrefix),
                        std::string(AssetPrefab::DefaultLoadingPath));
}

ScoringPopup& ScoringPopup::Init(std::shared_ptr<ServiceEventData> event) {
    Popup::Init();
    event_ = std::move(event);
    if (textTitle) textTitle->SetText(LocalizationUtil::LocalizeUI("Scoring"));
    scoringDataList_.clear();
    // Init can run more than once on the same popup, so the listener is added only while the list
    // has none. Each row added later is then wired to HandleAction; a second listener here would
    // wire it twice.
    if (scoringList && !scoringList->onElementAdded.listenerCount()) {
        scoringList->onElementAdded.AddListener(*this, [this](engine::GameObject& element) {
            if (auto* entry = element.GetComponent<ScoringEntry>())
                entry->EntryClicked.AddListener(*this, [this](int link, int subtype) { HandleAction(link, subtype); });
        });
    }
    return *this;
}

void ScoringPopup::OnShow() {
    Popup::OnShow();
    scoringDataList_.clear();
    if (!event_) return;
    if (const LTEManager* events = Managers::Events())
        if (auto fresh = events->GetEvent(event_->EventID)) event_ = std::move(fresh);
    if (event_->ChallengeData && event_->ChallengeData->EconomyScoringActions())
        for (const auto& action : *event_->ChallengeData->EconomyScoringActions())
            scoringDataList_.push_back({action, event_->PointsAsset});
    // Rows are laid out by hand, from the top down: y is 0, -0.8, -1.6 and so on.
    if (scoringList) {
        scoringList->Populate(scoringDataList_);
        float y = 0;
        for (engine::GameObject* row : scoringList->elements()) {
            row->transform().SetLocalPosition({0, y, 0});
            y -= kRowStep;
        }
    }
    if (rankDisplay) rankDisplay->initialize(event_);
    if (pointsDisplay) pointsDisplay->initialize(event_);
    timeLeftInEvent_ = static_cast<float>(event_->EndTime - Now());
    DrawTime();
}

void ScoringPopup::DrawTime() {
    // A permanent event has no end to count down to, so its label is never written here.
    if (!event_ || event_->Permanent || !timeRemainingText) return;
    ScreenUtil::ShowCountdown(timeRemainingText.get(), static_cast<std::int64_t>(std::nearbyint(timeLeftInEvent_)),
                              LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

void ScoringPopup::Update() {
    Popup::Update();
    if (timeLeftInEvent_ <= 0) return;
    const float frame = static_cast<float>(engine::Time::deltaTime());
    timeLeftInEvent_ -= frame;
    // Redraws when the next frame, taken to be as long as this one, would cross a whole second.
    // With 10.01 left and a frame of 0.02, floor(9.99) is 9 and below 10, so the label is drawn
    // now and 10.01 rounds to 10. Most frames cross nothing and skip the text work.
    if (std::floor(timeLeftInEvent_ - frame) < std::floor(timeLeftInEvent_)) DrawTime();
}

void ScoringPopup::HandleAction(int link, int subtype) {
    ScreenManager* screens = Managers::Screen();
    if (!screens) return;
    screens->GoToLink(StoreNavigationData("scoring_popup", "", -1), link, -1, subtype);
}
