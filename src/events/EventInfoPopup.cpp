/*
 * Presents one event in detail: its tabs, rankings, rewards, energy, challenge level, store item
 * and time left. Init takes the record, derives the kind flags from it and sets up the controls
 * accordingly; OnShow then refreshes what may have changed since. Start subscribes to the events
 * update and begins the countdown, which Update runs on frame time. The level methods keep the
 * chosen level in a preference for the event and announce changes through the same update message,
 * on which the popup fetches its own record again. The remaining methods answer taps by opening
 * messages or other popups.
 */
#include "events/EventInfoPopup.h"

#include <cmath>

#include "battle/BoardBadges.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Time.h"
#include "engine/PlayerPrefs.h"
#include "events/ChallengeBars.h"
#include "events/EventCardsPopup.h"
#include "events/EventRankViews.h"
#include "events/LTEManager.h"
#include "campaign/ChallengeManager.h"
#include "guild/GuildManager.h"
#include "net/TimeManager.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/StoreNavigationData.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceGuildWarData.h"
#include "rewards/EventPointsDisplay.h"
#include "services/DebugController.h"
#include "state/DeckManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Filled from outside through SetGuildWarInfoOpener. While it is empty, ShowGuildWarInfo falls
// back to a plain message.
HookSlot<Popup*(const std::string&, const std::string&, const std::string&)> guildWarInfo(
    "EventInfoPopup.GuildWarInfoOpener");

// Accepts an unset handle, so a template may leave out a control without each caller having to
// check for it.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The counterpart for components. It switches the whole object the component sits on, so other
// components and children there go with it.
template <class C>
void SetActive(const engine::Handle<C>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// One preference per event, for example ChallengeLevel_7. A value of 0, or none at all, means that
// the player follows the highest level.
std::string LevelKey(int eventID) {
    return "ChallengeLevel_" + std::to_string(eventID);
}

}  // namespace

void EventInfoPopup::SetGuildWarInfoOpener(GuildWarInfoOpener opener) {
    guildWarInfo.Set(std::move(opener));
}

// Works out the kind of the event once for the other methods. The flags are not exclusive: a guild
// challenge can be a challenge as well, and several places below test the two together.
// RefreshData does not run this again, so the flags assume that an event keeps its kind.
void EventInfoPopup::Classify() {
    const ServiceEventData* event = eventData.get();
    _isChallenge = LTEManager::IsChallengeEvent(event);
    _isBrawl = LTEManager::IsBrawlEvent(event);
    _isGuildWar = LTEManager::IsGuildWarEvent(event);
    _isHeroSquadChallenge = LTEManager::IsHeroSquadChallengeEvent(event);
    _isGuildChallenge = LTEManager::IsGuildChallengeEvent(event);
    _isGuildSiege = event && event->Type == ServiceEventData::EVENT_TYPE_GUILD_SIEGE;
    _isEconomyEvent = LTEManager::IsEconomyChallengeEvent(event);
    _isClashOrShowdown = LTEManager::IsSFCOrShowdownEvent(event);
}

// Order matters here. Classify comes before anything that reads the flags, the button groups are
// set before SetOverviewRank may override them, and SetChallengeLevel runs before
// RefreshLevelDisplay. Without an event it warns and leaves the controls untouched; most other
// methods check for the missing record themselves.
EventInfoPopup& EventInfoPopup::Init(EventPtr event) {
    Popup::Init();
    eventData = std::move(event);
    if (!eventData) {
        SLog::Manager::Warn("EventInfoPopup | opened without an event");
        return *this;
    }
    const ServiceEventData& e = *eventData;
    timeLeftInEvent = static_cast<float>(e.EndTime - Now());
    Classify();
    _updateChallengeLevel = true;
    _hasTierRewards = !e.EventRewards.empty();
    _hasMilestoneRewards = !e.MilestoneRewards.empty();
    const bool vpf1 = _isGuildWar && e.GuildWarData && e.GuildWarData->VictoryPointFormat == 1;

    // Tab buttons.
    SetActive(TabButtons[0], true);
    SetActive(TabButtons[2], _isGuildWar || _isGuildChallenge);
    SetActive(TabButtons[3], _isGuildWar);
    // The rankings tab serves two lists, matching and points, so either one is enough to show it.
    SetActive(TabButtons[1], e.HasRankings || vpf1);
    SetActive(TabButtons[4], _hasTierRewards || _hasMilestoneRewards);
    // Sub-tabs.
    const bool bothRankings = e.HasRankings && vpf1;
    SetActive(RankingsSubTabGroup, bothRankings);
    // Something is selected even when the sub-tabs are hidden, because the choice decides which
    // list applies. With both lists, or matching alone, that is matching; otherwise points.
    if (RankingsSubTabGroup)
        RankingsSubTabGroup->Select(
            static_cast<int>(bothRankings || e.HasRankings ? RankingsSubTabs::MATCHING : RankingsSubTabs::POINTS), false);
    SetActive(RewardsSubTabGroup, _hasTierRewards && _hasMilestoneRewards);
    // Same idea as for the rankings: tiers win when both kinds exist, and milestones are chosen
    // when there are no tiers.
    if (RewardsSubTabGroup)
        RewardsSubTabGroup->Select(
            static_cast<int>(_hasTierRewards ? RewardsSubTabs::TIERS : RewardsSubTabs::MILESTONES), false);
    // The ranking panels: own rows hidden, loading shown (a list is asked for only while it shows).
    for (RankingPanel* panel : {&Matching, &Points, &GuildMembers, &WarLog}) {
        SetActive(panel->OwnRowParent, false);
        SetActive(panel->Loading, true);
    }
    SetActive(Matching.MessageText, false);
    SetActive(Points.MessageText, false);
    // Buttons.
    SetActive(HeroSquadFightButtonGroup, (_isHeroSquadChallenge || _isClashOrShowdown) && !_isEconomyEvent);
    // Exactly one of the three groups is on at this point: the score button for an economy event,
    // the hero squad group for a hero squad, clash or showdown event, and this one otherwise. A
    // guild siege replaces them all further down.
    SetActive(FightButtonGroup, !(_isHeroSquadChallenge || _isClashOrShowdown) && !_isEconomyEvent);
    SetActive(EconomyScoreButton, _isEconomyEvent);
    if (_isEconomyEvent)
        for (const auto& icon : EconomyPointsIcons)
            if (icon) icon->LoadAsset(e.PointsAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    SetActive(GuildSiegeCloseButton, false);
    SetActive(GuildWarInfoButton, !e.PointsDesc.empty());
    SetActive(HighScoreText, false);
    SetActive(CurrentScoreText, false);
    SetActive(RewardDetails, false);
    // The picture.
    if (EventImage) EventImage->LoadAsset(e.ImagePrefab, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    // The store item.
    StoreManager* store = Managers::Store();
    // An item that the store does not know is treated like no item at all.
    const auto item = e.StoreItem > 0 && store ? store->GetStoreItemByID(e.StoreItem) : nullptr;
    SetActive(ShopItem, item != nullptr);
    if (item && ShopItemText) ShopItemText->SetText(item->Name);
    // The store item takes up room beside the text, so the title is centred only without one. The
    // effect strip follows the same choice.
    SetEventDetails(item == nullptr);
    BattlegroundEffectStripView* strip = item ? BgeStripSide.get() : BgeStripCentered.get();
    // Energy.
    const auto& challenge = e.ChallengeData;
    if (_isChallenge && !_isEconomyEvent && EnergyBar) {
        SetActive(EnergyBar, true);
        EnergyBar->initialize(challenge);
        for (const auto& text : EnergyCostTexts)
            if (text) text->SetText(std::to_string(challenge->BattleEnergyCost));
    } else {
        SetActive(EnergyBar, false);
    }
    // Battle rewards and effects.
    SetActive(BgeStripCentered, false);
    // Both strips are hidden first, so one left on by an earlier event does not linger when this
    // event uses the other or has no effects.
    SetActive(BgeStripSide, false);
    if (!challenge || _isEconomyEvent) {
        SetActive(BattleRewards, false);
    } else {
        SetActive(BattleRewards, true);
        if (BattleRewards) BattleRewards->initialize(eventData);
        std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>> effects;
        // Keeps the active effects whose id the challenge lists, in the order of the active list.
        // With active effects 3, 5 and 8 and challenge ids 8 and 3, the strip gets 3 and then 8.
        // The cast is needed because the strip takes pointers to non-const effects.
        if (LTEManager* events = Managers::Events())
            for (const auto& effect : events->ActiveChallengeBGE())
                for (int id : challenge->BattlegroundIDs)
                    if (effect && effect->EffectID == id)
                        effects.push_back(std::const_pointer_cast<ServiceCombatBattlegroundEffectData>(effect));
        // Without a matching effect the strip stays hidden instead of showing empty.
        if (strip && !effects.empty()) {
            strip->gameObject().SetActive(true);
            strip->Init(effects, BattlegroundEffectStripView::Anchor::Center, strip == BgeStripSide.get());
            ScreenUtil::SetLayer(&strip->gameObject(), "Popups", true);
        }
    }
    // Energy icons.
    for (const auto& icon : EnergyIcons) {
        if (!icon) continue;
        // The energy picture comes from the challenge or the guild war when there is one; other
        // events use the arena icon.
        if (_isChallenge && challenge)
            icon->LoadAsset(challenge->EnergyAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        else if (_isGuildWar && e.GuildWarData)
            icon->LoadAsset(e.GuildWarData->EnergyAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        else
            icon->LoadAsset("PVPEnergyIcon", 0, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    }
    // The summary's points icon, the rank element and the reward placement.
    if (SummaryPointsIcon) {
        if (e.PointsAsset)
            SummaryPointsIcon->LoadAsset(e.PointsAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        else
            SummaryPointsIcon->LoadAsset("EventPointsIcon", 0, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    }
    // Has to follow the button groups above, as it turns them off again for a guild siege.
    SetOverviewRank();
    UpdateTiersRanksMilestones();
    SetChallengeLevel();
    SetActive(LevelStepper, _isChallenge && challenge);
    // The defense deck.
    SetActive(DefenseDeckButton, e.DefenseDeckAvailable);
    // The badge points out a missing defense deck. OnShow tests this again, since the player may
    // have set one in the meantime.
    SetActive(DefenseDeckNotificationBadge, e.DefenseDeckAvailable && !HasDefenseDeck());
    RefreshLevelDisplay();
    // The introduction counts as displayed once the details have been seen; the manager reads the
    // same preference.
    if (_isChallenge && challenge)
        if (ChallengeManager* challenges = Managers::Challenge())
            if (!challenges->HasDisplayedDialog(challenge->ChallengeID))
                engine::PlayerPrefs::SetInt("challengeDialog." + std::to_string(challenge->ChallengeID), 1);
    // Comes last, when the flags, the panels and the level are in place for the selected tab.
    OnTabChange();
    return *this;
}

// Fills the title, description, points and rank. It reads the record without a check, so it may be
// called only once Init has accepted an event.
void EventInfoPopup::SetEventDetails(bool centreTitle) {
    const ServiceEventData& e = *eventData;
    SetActive(TitleTextCenter, centreTitle);
    SetActive(TitleTextSide, !centreTitle);
    std::string title = e.Name();
    // With the debug option on, the ids follow the name: event 12 with challenge 34 reads "Name -
    // 12-34".
    if (DebugController::ShowIDs()) {
        title += " - " + std::to_string(e.EventID);
        if (_isChallenge && e.ChallengeData && e.ChallengeData->ChallengeID > 0)
            title += "-" + std::to_string(e.ChallengeData->ChallengeID);
    }
    if (engine::Label* label = centreTitle ? TitleTextCenter.get() : TitleTextSide.get()) label->SetText(title);
    SetActive(EconomyDescriptionFrame, _isEconomyEvent);
    SetActive(DescriptionFrame, !_isEconomyEvent);
    if (engine::Label* text = _isEconomyEvent ? EconomyDescriptionText.get() : DescriptionText.get())
        text->SetText(e.Desc());
    if (PointsDisplay) PointsDisplay->initialize(eventData);
    if (RankDisplay) {
        RankDisplay->initialize(eventData);
        if (engine::GameObject* frame = RankDisplay->gameObject().Find("Frame"))
            frame->SetActive(!_isChallenge || _isGuildChallenge);
        engine::Transform& at = RankDisplay->gameObject().transform();
        // The position from the template is remembered once, and the shift is always applied to
        // that copy. With a template x of 2.0 a challenge sits at 1.5 on every Init; shifting the
        // current position would move it to 1.0 the second time.
        if (!_rankPositionKept) {
            _rankPosition = at.localPosition();
            _rankPositionKept = true;
        }
        engine::Vector3 position = _rankPosition;
        if (_isChallenge && !_isGuildChallenge) position.x -= 0.5f;
        at.SetLocalPosition(position);
    }
}

// Shows the guild's badge for guild wars and sieges and a rank icon for other events. It also
// settles the buttons of a siege.
void EventInfoPopup::SetOverviewRank() {
    const bool guildBadge = _isGuildWar || _isGuildSiege;
    SetActive(RankBadge, guildBadge);
    SetActive(RankBadgeFrame, guildBadge);
    SetActive(RankIcon, !guildBadge);
    if (guildBadge && RankBadge)
        if (auto* sprite = RankBadge->GetComponent<engine::SpriteView>())
            sprite->SetSpriteName(eventviews::PlayerGuildBadge());
    // A siege is not fought from here, so all three action groups make way for a close button.
    if (_isGuildSiege) {
        SetActive(FightButtonGroup, false);
        SetActive(HeroSquadFightButtonGroup, false);
        SetActive(EconomyScoreButton, false);
        SetActive(GuildSiegeCloseButton, true);
    }
    if (!guildBadge && RankIcon) {
        // The event's own icon when it has one, else the shared default.
        if (eventData->RankAsset)
            RankIcon->LoadAsset(eventData->RankAsset, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
        else
            RankIcon->LoadAsset("EventRankIcon", 0, "Prefabs/", std::string(AssetPrefab::DefaultLoadingPath));
    }
}

// Restores the level the player last chose. A stored 0 stands for the highest level: with a
// highest level of 5, a stored 0 gives 5 and counts as maxed, while a stored 3 gives 3 and does
// not. When the highest rises to 6, the stored 0 gives 6 without any update.
void EventInfoPopup::SetChallengeLevel() {
    _currentChallengeLevel = 0;
    _isLevelMaxed = false;
    if (!_isChallenge || !eventData->ChallengeData) return;
    const int highest = eventData->ChallengeData->Level;
    const int stored = engine::PlayerPrefs::GetInt(LevelKey(eventData->EventID), 0);
    _currentChallengeLevel = stored == 0 ? highest : stored;
    _isLevelMaxed = _currentChallengeLevel == highest;
}

// Steps down and stores the level as a plain number, so the choice stays put when a higher level
// opens. There is no lower limit in here; RefreshLevelDisplay keeps the button hidden at level 1.
void EventInfoPopup::PreviousChallengeLevel() {
    if (!_isChallenge || !eventData || !eventData->ChallengeData) return;
    _currentChallengeLevel -= 1;
    _isLevelMaxed = false;
    engine::PlayerPrefs::SetInt(LevelKey(eventData->EventID), _currentChallengeLevel);
    RefreshLevelDisplay();
}

// Steps up, relying on the button being hidden at the highest level. Reaching the top stores 0
// instead of the number: from 4 to 5 with a highest of 5 writes 0, so the player goes on following
// the highest level.
void EventInfoPopup::NextChallengeLevel() {
    if (!_isChallenge || !eventData || !eventData->ChallengeData) return;
    _currentChallengeLevel += 1;
    _isLevelMaxed = _currentChallengeLevel == eventData->ChallengeData->Level;
    engine::PlayerPrefs::SetInt(LevelKey(eventData->EventID), _isLevelMaxed ? 0 : _currentChallengeLevel);
    RefreshLevelDisplay();
}

void EventInfoPopup::RefreshLevelDisplay() {
    if (!_isChallenge || !eventData || !eventData->ChallengeData) return;
    const int highest = eventData->ChallengeData->Level;
    // A maxed level moves along when the record now has a higher one.
    if (_isLevelMaxed) _currentChallengeLevel = highest;
    if (LevelText)
        LevelText->SetText(LocalizationUtil::LocalizeUI("Level:") + " " + std::to_string(_currentChallengeLevel));
    // The popup listens to this message itself, and RefreshData may replace eventData in answer.
    // The highest level was therefore copied beforehand, and the lines below do not read the
    // record. RefreshData must not call this method, or the two would keep triggering each other.
    Messenger::Broadcast("EVENTS_UPDATED");
    if (!_isEconomyEvent && BattleRewards) BattleRewards->UpdateLevel();
    // Hiding the arrows is what keeps the level between 1 and the highest. Clash and showdown
    // events have no choice of level, so both arrows stay hidden for them.
    SetActive(PreviousLevelButton, !_isClashOrShowdown && _currentChallengeLevel > 1);
    SetActive(NextLevelButton, !_isClashOrShowdown && _currentChallengeLevel < highest);
}

void EventInfoPopup::ShowLevelSelectionInfo() {
    if (!_isChallenge || !eventData || !eventData->ChallengeData) return;
    std::string text =
        LocalizationUtil::LocalizeMessage("Beat level {x} to unlock the next level.", "Unlock Next Challenge Level Message");
    // Replaces the three characters of the placeholder after translation, so a language can put
    // the number where it fits. A translation without the placeholder is shown unchanged.
    if (const auto at = text.find("{x}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(eventData->ChallengeData->Level));
    Message(text);
}

// Repeats the parts of Init that can go out of date while the popup is hidden or covered: points,
// level, rewards and the deck badge.
void EventInfoPopup::OnShow() {
    Popup::OnShow();
    if (!eventData) return;
    if (PointsDisplay) PointsDisplay->UpdatePoints();
    if (_updateChallengeLevel) RefreshLevelDisplay();
    UpdateTiersRanksMilestones();
    SetActive(DefenseDeckNotificationBadge, eventData->DefenseDeckAvailable && !HasDefenseDeck());
}

// Swaps in the manager's current record for the same event id. If the manager no longer has the
// event, the old record stays, so the popup keeps something to show. Nothing is redrawn here.
void EventInfoPopup::RefreshData() {
    if (!eventData) return;
    const LTEManager* events = Managers::Events();
    if (auto fresh = events ? events->GetEvent(eventData->EventID) : nullptr) eventData = std::move(fresh);
}

void EventInfoPopup::Start() {
    Popup::Start();
    // Guards against a second subscription. OnDestroy clears the flag again when it removes the
    // listener.
    if (!_listening) {
        _eventsListener = Messenger::AddListener<>("EVENTS_UPDATED", Watch(), [this] { RefreshData(); });
        _listening = true;
    }
    for (BattlegroundEffectStripView* strip : {BgeStripCentered.get(), BgeStripSide.get()})
        if (strip)
            strip->BgeClicked.AddListener(*this, [this](std::shared_ptr<ServiceCombatBattlegroundEffectData> effect) {
                ShowBGEffectInfo(effect);
            });
    // Update waits for this flag, so the countdown does not run before the time left has been set
    // below.
    _started = true;
    if (!eventData) return;
    // A guild siege counts to the end of its claim period, other events to their own end. This
    // relies on the flags that Init has set.
    timeLeftInEvent = static_cast<float>((_isGuildSiege ? eventData->ClaimEndTime : eventData->EndTime) - Now());
    DrawTime();
}

void EventInfoPopup::Update() {
    if (!_started || !eventData || timeLeftInEvent <= 0) return;
    const float before = timeLeftInEvent;
    timeLeftInEvent -= static_cast<float>(engine::Time::deltaTime());
    // Draws only when a whole second is crossed: going from 12.01 to 11.99 draws, 11.99 to 11.97
    // does not. The last step below zero also crosses one, so the ended state is drawn before the
    // early return above stops further updates.
    if (std::floor(before) != std::floor(timeLeftInEvent)) DrawTime();
}

void EventInfoPopup::DrawTime() {
    if (!eventData || eventData->Permanent || !TimeText) return;
    // Rounding to the nearest second makes up for drawing just after the crossing: 11.99 shows as
    // 12, not 11. Negative time is held at 0.
    const auto seconds = static_cast<std::int64_t>(std::nearbyint(std::max(0.0f, timeLeftInEvent)));
    // Skips the label when the rounded second is already on screen, for instance when Start and
    // Update ask for the same one.
    if (seconds == _drawnSeconds) return;
    _drawnSeconds = seconds;
    ScreenUtil::ShowCountdown(TimeText.get(), seconds, LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

void EventInfoPopup::OnDestroy() {
    if (_listening) Messenger::RemoveListener("EVENTS_UPDATED", _eventsListener);
    _listening = false;
    Popup::OnDestroy();
}

void EventInfoPopup::Message(const std::string& text, float duration) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, duration, 0, 600, 208);
}

// Shows the description of a tapped effect, one message at a time. Further taps are ignored until
// the callback clears the flag.
void EventInfoPopup::ShowBGEffectInfo(const std::shared_ptr<ServiceCombatBattlegroundEffectData>& effect) {
    if (_isBGEMsgBeingDisplayed || !effect) return;
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    // The message is a popup of its own and can outlast this one, so the callback checks the watch
    // before it touches the flag.
    const engine::LifetimeWatch alive = Watch();
    // The flag records whether a message was really opened. If none was, it stays false and the
    // next tap can try again.
    _isBGEMsgBeingDisplayed = popups->Message(effect->Description, {}, [this, alive](Popup&) {
        if (alive.Alive()) _isBGEMsgBeingDisplayed = false;
    }) != nullptr;
}

void EventInfoPopup::ShowGuildWarInfo() {
    if (!eventData) return;
    const bool vpf1 = _isGuildWar && eventData->GuildWarData && eventData->GuildWarData->VictoryPointFormat == 1;
    // The richer rules popup needs both the newer point format and an installed opener. In other
    // cases the description appears as a plain message.
    if (vpf1 && guildWarInfo.Get()) {
        const PlayerManager* player = Managers::Player();
        // The forum address comes from the player's configuration and is left empty when that is
        // not available.
        const auto config = player ? player->ConfigData() : nullptr;
        Popup* info = guildWarInfo.Get()(eventData->PointsDesc, LocalizationUtil::LocalizeUI("New Rules for Rumble"),
                                         config ? config->GuildWarForumPostURL : std::string());
        if (PopupManager* popups = Managers::Popup(); info && popups)
            StartCoroutine(popups->AutoHidePopup(engine::Handle<Popup>(info), 5.0f));
        return;
    }
    Message(eventData->PointsDesc);
}

void EventInfoPopup::OnStoreItemTap() {
    StoreManager* store = Managers::Store();
    if (!store || !eventData || eventData->StoreItem <= 0) return;
    // The navigation data names this popup as the place the player came from.
    store->DisplayStoreItem(eventData->StoreItem, StoreNavigationData("event_info_popup", "", -1));
}

void EventInfoPopup::ShowCards() {
    PopupManager* popups = Managers::Popup();
    // The cards popup is loaded only when there is an event to give it, so it does not open empty.
    EventCardsPopup* cards = popups && eventData ? popups->GetOrLoadPopup<EventCardsPopup>() : nullptr;
    if (!cards) return;
    cards->Init(eventData);
    cards->Show();
}

void EventInfoPopup::OnScoreButton() {
    PopupManager* popups = Managers::Popup();
    // Tests the record itself instead of the stored flag, so the check follows a record replaced
    // by RefreshData.
    if (!popups || !LTEManager::IsEconomyChallengeEvent(eventData.get())) return;
    if (ScoringPopup* scoring = popups->GetOrLoadPopup<ScoringPopup>()) {
        scoring->Init(eventData);
        scoring->Show();
    }
}
