/*
 * Shows a quest's current milestone with its rewards, points, claim marker and countdown, and
 * drives a separate points meter that can animate a gain. Populate copies the quest and its two
 * current milestones into the widget, and the later taps and timer ticks work from those copies.
 * It picks one of three states: a repeatable milestone, a normal one with up to two reward tracks,
 * or completed. The meter at the end does not use those copies: its Init reads the quest from
 * IRewardQuests and must run before its points are shown.
 */
#include "rewards/MegaQuestMilestone.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "core/SLog.h"
#include "engine/UiButton.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "net/TimeManager.h"
#include "records/ServiceCardData.h"
#include "rewards/ItemView.h"
#include "rewards/MegaQuestPassOffer.h"
#include "rewards/MegaQuestTierPurchase.h"
#include "rewards/RewardNeighbours.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Widgets may leave parts unset, so an empty handle is passed over.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Without an item manager the player counts as holding no points.
int HeldPoints(const ServiceMegaQuestData& quest) {
    const ItemManager* items = Managers::Items();
    return items ? items->GetNumItem(quest.QuestPointsItemId) : 0;
}

// Art known by name may come later than the name: the name is kept either way.
void SetSprite(engine::SpriteView& view, const std::string& name) {
    if (!view.SetSprite(name)) view.SetSpriteName(name);
}

bool TierPurchaseSwitchOn() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // The switch counts as off as long as the player, the configuration or its quest section is
    // absent.
    return config && config->MegaQuest() && config->MegaQuest()->TierPurchaseEnabled();
}

}  // namespace

void MegaQuestMilestone::Awake() {
    if (_premiumLockButton)
        _premiumLockButton->onClick.AddListener(*this, [this](engine::Vector2) {
            OnUnlockPremiumTap(StoreNavigationData(kPremiumLockNavigation, ""));
        });
}

engine::LayoutContainer* MegaQuestMilestone::Layout() {
    // The flag remembers a failed lookup too, so an object without a container is searched just
    // once. A container added after the first call is not found.
    if (!_layoutLooked) {
        _layoutLooked = true;
        _layout = gameObject().GetComponent<engine::LayoutContainer>();
    }
    return _layout.get();
}

void MegaQuestMilestone::Hide(RewardParts& parts) {
    SetActive(parts.Container, false);
    if (parts.Description) parts.Description->gameObject().SetActive(false);
}

// Shows one track's reward, or hides its parts when there is no milestone or no reward. The result
// says whether something is on show, and Populate uses it to decide on the claim marker.
bool MegaQuestMilestone::ShowReward(RewardParts& parts, const ServiceMegaQuestMilestoneData* milestone,
                                    Anchor anchor) {
    const bool shown = milestone && milestone->HasReward();
    SetActive(parts.Container, shown);
    if (parts.Description) parts.Description->gameObject().SetActive(shown);
    if (!shown) return false;
    const engine::Handle<engine::GameObject>& at = anchor == Anchor::Regular   ? _regularRewardPosition
                                                   : anchor == Anchor::Premium ? _premiumRewardPosition
                                                                               : _singleRewardPosition;
    // The parts are shared between arrangements: a track that stands alone moves to the single
    // position, and two tracks take their own places.
    if (parts.Container && at) parts.Container->transform().SetPosition(at->transform().position());
    if (parts.Description)
        parts.Description->SetText(LocalizationUtil::LocalizeString(milestone->RewardDesc.value_or("")));
    // A positive card id makes the reward a card; otherwise it is the milestone's item. The view
    // of the other kind is switched off, so that one left from an earlier milestone does not stay
    // visible.
    const bool card = milestone->CardID > 0;
    if (parts.Item) parts.Item->gameObject().SetActive(!card);
    if (parts.Card) parts.Card->gameObject().SetActive(card);
    if (!card) {
        if (parts.Item) parts.Item->initialize(milestone->ItemId);
        return true;
    }
    if (parts.Card) ShowCard(*parts.Card, *milestone);
    return true;
}

void MegaQuestMilestone::FillPointsBar() {
    // Both tracks share one bar; the regular milestone sets the requirement, and the premium one
    // does so when there is no regular.
    const ServiceMegaQuestMilestoneData* milestone = _currentRegular ? &*_currentRegular
                                                     : _currentPremium ? &*_currentPremium
                                                                       : nullptr;
    int points = HeldPoints(_questData);
    int requirement = milestone ? milestone->PointsReq : 0;
    if (_questData.TotalPointsItem) {
        // With TotalPointsItem the earlier milestones' requirement is taken off both numbers.
        // Holding 180 points with 100 before and 250 required shows 80/150; holding 90 shows
        // 0/150, because the points stop at zero. Without it the held 180 would show as 180/250.
        const int previous = _questData.PreviousPointsRequirement();
        points = std::max(points - previous, 0);
        requirement -= previous;
    }
    if (_pointsText) _pointsText->SetText(std::to_string(points) + "/" + std::to_string(requirement));
    if (_progressBar) {
        _progressBar->MinValue(0);
        _progressBar->MaxValue(static_cast<float>(requirement));
        _progressBar->Value(static_cast<float>(points));
    }
}

// Redraws the whole widget for a quest, or blanks the milestone, its rewards and the claim marks
// for null. It can be called again at any time, since each state also hides what the other states
// show.
void MegaQuestMilestone::Populate(const ServiceMegaQuestData* megaQuest) {
    _hasQuest = megaQuest != nullptr;
    // The widget works on its own copy from here on and does not keep the caller's pointer.
    _questData = megaQuest ? *megaQuest : ServiceMegaQuestData{};
    _currentRegular.reset();
    _currentPremium.reset();
    _tierOffered = false;
    if (!megaQuest) {
        if (_milestoneText) _milestoneText->gameObject().SetActive(false);
        for (RewardParts* parts : {&_regular, &_premium, &_repeatable}) Hide(*parts);
        _claimMarker = false;
        SetActive(_claimText, false);
        SetActive(_notification, false);
        return;
    }
    // The milestones are kept as members because the card taps open their details long after this
    // call.
    if (const auto* regular = _questData.CurrentMilestone()) _currentRegular = *regular;
    if (const auto* premium = _questData.CurrentPremiumMilestone()) _currentPremium = *premium;
    const ServiceMegaQuestMilestoneData* regular = _currentRegular ? &*_currentRegular : nullptr;
    const ServiceMegaQuestMilestoneData* premium = _currentPremium ? &*_currentPremium : nullptr;
    const int index = _questData.MilestoneIndex();
    const std::string milestoneTitle =
        LocalizationUtil::LocalizeUI("Milestone") + " " + std::to_string(_questData.MilestoneNumber());
    bool regularShown = false;
    bool premiumShown = false;
    bool tierOfferShown = false;
    if (_milestoneText) _milestoneText->gameObject().SetActive(true);

    // The repeatable state is tested first, so it wins over the normal one when both conditions
    // hold. It needs repeatable data as well as an index that has reached the last milestone.
    if (regular && regular->RepeatableData && index >= _questData.LastMilestoneIndex()) {
        const std::string title = regular->RepeatableData->Title.value_or("");
        if (_milestoneText)
            _milestoneText->SetText(title.empty() ? milestoneTitle : LocalizationUtil::LocalizeUI(title));
        FillPointsBar();
        // One reward is shown here, always at the single position; the premium milestone plays no
        // part.
        regularShown = ShowReward(_repeatable, regular, Anchor::Single);
        Hide(_regular);
        Hide(_premium);
    } else if (index < _questData.LastMilestone()) {
        if (_milestoneText) _milestoneText->SetText(milestoneTitle);
        FillPointsBar();
        // Each track checks whether the other has a milestone: with both they stand side by side,
        // with one it takes the single position.
        regularShown = ShowReward(_regular, regular, premium ? Anchor::Regular : Anchor::Single);
        premiumShown = ShowReward(_premium, premium, regular ? Anchor::Premium : Anchor::Single);
        Hide(_repeatable);
        // _tierOffered records that the purchase is available even if this widget lacks the parts
        // to show it; tierOfferShown also needs those parts.
        _tierOffered = TierPurchaseSwitchOn() && _questData.TierPurchase && _questData.TierPurchase->IsEnabled;
        if (_tierOffered && _tierPurchase && _progressBarPurchasable) {
            tierOfferShown = true;
            int requirement = regular ? regular->PointsReq : premium ? premium->PointsReq : 0;
            if (_questData.TotalPointsItem) requirement -= _questData.PreviousPointsRequirement();
            _progressBarPurchasable->MinValue(0);
            _progressBarPurchasable->MaxValue(static_cast<float>(requirement));
            // The purchasable bar is drawn full, with its value equal to its maximum. It covers
            // the same span as the points bar, so the earlier requirement is taken off here too.
            _progressBarPurchasable->Value(static_cast<float>(requirement));
            _tierPurchase->gameObject().SetActive(true);
            _tierPurchase->Init();
        }
    } else {
        // Reached when the index is past the milestones and no repeatable one applies: rewards are
        // hidden and the bar is filled to the maximum it already has.
        if (_milestoneText) _milestoneText->gameObject().SetActive(false);
        for (RewardParts* parts : {&_regular, &_premium, &_repeatable}) Hide(*parts);
        if (_pointsText) _pointsText->SetText(LocalizationUtil::LocalizeUI("COMPLETED"));
        if (_progressBar) _progressBar->Value(_progressBar->MaxValue());
    }
    // The two timer frames exclude each other: the short one goes with the tier offer, the long
    // one is used otherwise.
    SetActive(_shortTimerFrame, tierOfferShown);
    SetActive(_longTimerFrame, !tierOfferShown);
    if (!tierOfferShown && _tierPurchase && _progressBarPurchasable) _tierPurchase->gameObject().SetActive(false);

    const bool pass = _questData.PremiumPassActive;
    SetActive(_premiumRewardLock, !pass);
    SetActive(_premiumRewardGlow, pass);
    if (_pointsItemView) _pointsItemView->initialize(_questData.QuestPointsItemId);

    // The marker needs a claimable quest and a reward on show that the player can take. A premium
    // reward alone does not raise it without the pass.
    _claimMarker = _questData.IsClaimable() && (regularShown || (pass && premiumShown));
    SetActive(_claimText, _claimMarker);
    SetActive(_notification, _claimMarker);
    if (_frame) SetSprite(*_frame, _claimMarker ? _claimableSprite : _unclaimableSprite);
    // The timer comes last and uses the end time of the quest copied above.
    ShowTimer();
}

void MegaQuestMilestone::ShowTimer() {
    const TimeManager* clock = Managers::GameTime();
    _remaining = _questData.EndTime - (clock ? clock->seconds() : 0);
    for (const auto& text : _timerTexts)
        if (text) ScreenUtil::ShowCountdown(text.get(), _remaining, LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
    // A countdown that is already running is left alone, so repeated Populate calls do not stack
    // timers. The running one reads _questData on each tick and picks up a changed end time by
    // itself.
    if (!_timer.IsRunning() && _remaining > 0) _timer = StartCoroutine(TimerRoutine());
}

// Redraws the countdown once a second; the first drawing is ShowTimer's, as this routine waits
// before it does anything.
engine::Routine MegaQuestMilestone::TimerRoutine() {
    while (true) {
        co_yield engine::WaitForSeconds(1.0);
        const TimeManager* clock = Managers::GameTime();
        _remaining = _questData.EndTime - (clock ? clock->seconds() : 0);
        for (const auto& text : _timerTexts)
            if (text)
                ScreenUtil::ShowCountdown(text.get(), _remaining, LocalizationUtil::LocalizeUI("Ended"), {}, true,
                                          true);
        // The test follows the drawing, so the texts get the final negative value before the loop
        // ends. From 1 second left, the ticks draw 0 and then -1, and the second one stops it.
        if (_remaining < 0) break;
    }
    // Emptying the handle lets a later ShowTimer start a new countdown, for instance for the next
    // quest.
    _timer = {};
}

void MegaQuestMilestone::ShowCard(CardView& card, const ServiceMegaQuestMilestoneData& milestone) {
    const CardManager* cards = Managers::Card();
    const auto model = cards ? cards->GetCardByID(milestone.CardID) : nullptr;
    // An id without a card model is logged and the view is not initialized, as there is nothing to
    // draw it from.
    if (!model) {
        SLog::Manager::Error("Tried to initialize a card with invalid ID: " + std::to_string(milestone.CardID));
        return;
    }
    card.Initialize(model, milestone.CardLevel, false, false, false, false, 0, milestone.FoilID, milestone.IsFoil);
}

void MegaQuestMilestone::OpenCardInfo(const ServiceMegaQuestMilestoneData& milestone, CardView* source) {
    // Item rewards have no positive card id, so a tap on them opens nothing.
    if (milestone.CardID <= 0) return;
    PopupManager* popups = Managers::Popup();
    CardInfoPopup* info = popups ? popups->Load<CardInfoPopup>(CardInfoPopup::kTemplate) : nullptr;
    if (!info) return;
    // The popup gets a card made from the milestone's level and foil values, so it shows the
    // reward and not a copy the player may own.
    auto card = std::make_shared<ServiceCardData>(milestone.CardID, milestone.CardLevel, 0, milestone.FoilID,
                                                  milestone.IsFoil);
    info->Init(card, source, std::nullopt, std::nullopt, false);
    info->Show();
}

void MegaQuestMilestone::OnRegularCardTap() {
    // The regular milestone can be on show in either of two views, and the popup needs the one
    // that was tapped. The active repeatable container tells which.
    const bool repeatable = _repeatable.Container && _repeatable.Container->activeSelf();
    if (_currentRegular) OpenCardInfo(*_currentRegular, repeatable ? _repeatable.Card.get() : _regular.Card.get());
}

void MegaQuestMilestone::OnPremiumCardTap() {
    if (_currentPremium) OpenCardInfo(*_currentPremium, _premium.Card.get());
}

void MegaQuestMilestone::OnUnlockPremiumTap(const StoreNavigationData& navigation) {
    // There is nothing to offer without a quest or once the pass is active.
    if (!_hasQuest || _questData.PremiumPassActive) return;
    MegaQuestPassOffer::Show(navigation,
                             LocalizationUtil::LocalizeUI("Unlocks the additional reward track for the current "
                                                          "Mega Quest! Applies retroactively."));
}

// --- The points meter ---

void MegaQuestMilestoneProgressBar::Init() {
    const IRewardQuests* quests = IRewardQuests::Current();
    const ServiceMegaQuestData* quest = quests ? quests->MegaQuest() : nullptr;
    // The values are cleared first, so a missing quest leaves 0/0 and not the numbers of an
    // earlier Init.
    _points = 0;
    _maximum = 0;
    if (quest) {
        _points = HeldPoints(*quest);
        const ServiceMegaQuestMilestoneData* milestone = quest->CurrentMilestone();
        if (!milestone) milestone = quest->CurrentPremiumMilestone();
        // With neither track having a current milestone, the last one supplies the requirement, so
        // the meter still has a maximum.
        if (!milestone) milestone = quest->GetMilestoneData(quest->LastMilestoneIndex());
        _maximum = milestone ? milestone->PointsReq : 0;
        if (quest->TotalPointsItem) {
            const int previous = quest->PreviousPointsRequirement();
            // The result can be negative here; SetPoints and the start of the animation raise it
            // to zero.
            _points -= previous;
            _maximum -= previous;
        }
    }
    if (_progressBarSecondary) {
        _progressBarSecondary->MaxValue(static_cast<float>(_maximum));
        _progressBarSecondary->progressText = _pointsText;
    }
}

// Sets the text and both bars at once, with no animation. The maximum comes from Init.
void MegaQuestMilestoneProgressBar::Show(int points) {
    if (_pointsText) _pointsText->SetText(std::to_string(points) + "/" + std::to_string(_maximum));
    for (const auto& bar : {_progressBarPrimary, _progressBarSecondary})
        if (bar) bar->Value(static_cast<float>(points));
}

void MegaQuestMilestoneProgressBar::SetPoints() {
    Show(std::max(_points, 0));
}

engine::Routine MegaQuestMilestoneProgressBar::AnimateRoutine(int addedPoints) {
    // The animation starts where the points stood before the gain: 120 now with 50 added starts at
    // 70. A gain larger than the current points starts at 0.
    const int start = std::max(_points - addedPoints, 0);
    Show(start);
    co_yield engine::WaitForSeconds(START_ANIMATION_DELAY);
    if (_progressBarSecondary) {
        engine::Routine secondary = _progressBarSecondary->ValueTo(static_cast<float>(_points), 1.0f, 0.1f);
        // The routine waits here until the secondary bar has arrived; the primary bar follows to
        // the same value after a further delay. A missing bar is skipped, but the delays remain.
        co_yield std::move(secondary);
    }
    co_yield engine::WaitForSeconds(PRIMARY_BAR_ANIMATION_DELAY);
    if (_progressBarPrimary) {
        engine::Routine primary = _progressBarPrimary->ValueTo(static_cast<float>(_points), 1.0f, 0.1f);
        co_yield std::move(primary);
    }
}

bool MegaQuestMilestoneProgressBar::ProgressBarFull() const {
    // The range check keeps an empty bar from counting as full: with both ends at 0, a value of 0
    // would pass the second test.
    return _progressBarSecondary && _progressBarSecondary->MinValue() < _progressBarSecondary->MaxValue() &&
           _progressBarSecondary->Value() >= _progressBarSecondary->MaxValue();
}
