/*
 * Shows one auto-battle choice (event, arena or adventure) and lets the player pick a number of
 * battles. A Data object is first set up by one of its Init methods; Populate copies it, fills the
 * parts for its type and then shows either the battle slider or the refill time, depending on the
 * energy available. After that the slider's change event keeps the chosen count current, while
 * Update polls the clock and the energy. When the event has ended, or energy arrives in a row
 * filled without it, the row asks its owner for a refresh, once per Populate.
 */
#include "battle/AutoBattleEntry.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/AutoBattleNeighbours.h"
#include "battle/BoardBadges.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Camera.h"
#include "net/TimeManager.h"
#include "records/Campaign.h"
#include "records/Card.h"
#include "records/IBattlegroundEffectCatalog.h"
#include "records/ICardCatalog.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "rewards/EventPointsDisplay.h"
#include "state/PlayerManager.h"
#include "ui/MapNodeView.h"
#include "ui/PopupManager.h"
#include "ui/SliderBar.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Wraps a number in a yellow colour tag when the energy it belongs to is at its cap.
std::string Capped(const std::string& text, bool capped) {
    return capped ? "<color=#FFFF00>" + text + "</color>" : text;
}

// Without a clock the time is 0, so an event's remaining time is then its whole EndTime.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The challenge's effects as the battle manager defines them; unknown ids are left out.
std::vector<BattlegroundEffectStripView::EffectPtr> ChallengeEffects(const ServiceChallengeData& challenge) {
    std::vector<int> ids = challenge.BattlegroundIDs;
    // The single effect id counts only when the list is empty, and 0 there means no effect.
    if (ids.empty() && challenge.BattlegroundEffectID != 0) ids.push_back(challenge.BattlegroundEffectID);
    std::vector<BattlegroundEffectStripView::EffectPtr> effects;
    const IBattlegroundEffectCatalog* catalog = IBattlegroundEffectCatalog::Current();
    if (!catalog) return effects;
    // The strip receives copies in shared pointers of their own, not the catalog's objects.
    for (int id : ids)
        if (auto effect = catalog->GetBattlegroundEffect(id))
            effects.push_back(std::make_shared<ServiceCombatBattlegroundEffectData>(*effect));
    return effects;
}

// "t div 60:t mod 60" below an hour, "h:mm:ss" from an hour on.
std::string RefillTime(std::int64_t t) {
    // A refill moment already past gives a negative time, shown as "0:00". Otherwise 125 seconds
    // read "2:05" and 3725 read "1:02:05".
    t = std::max<std::int64_t>(t, 0);
    char text[32];
    if (t < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(t / 60),
                      static_cast<long long>(t % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(t / 3600),
                      static_cast<long long>(t % 3600 / 60), static_cast<long long>(t % 60));
    return text;
}

}  // namespace

// The row data.

void AutoBattleEntry::Data::InitForEvent(std::shared_ptr<const ServiceEventData> event) {
    type_ = BattleType::Event;
    eventData_ = std::move(event);
    // An Init method also clears what belongs to the other types, so a Data object can be set up
    // again for another type.
    missionData_.reset();
}

void AutoBattleEntry::Data::InitForArena() {
    type_ = BattleType::Arena;
    const IAutoBattleEvents* events = IAutoBattleEvents::Current();
    // The season's event may be missing; the row is then still an arena row, with an empty name
    // and its energy taken from the player's stamina.
    eventData_ = events ? events->CurrentSFCSeasonEvent() : nullptr;
    missionData_.reset();
}

void AutoBattleEntry::Data::InitForAdventure() {
    type_ = BattleType::Adventure;
    eventData_ = nullptr;
    missionData_.reset();
    const IAutoBattleMissions* missions = IAutoBattleMissions::Current();
    // Leaves the mission unset, which makes EnergyAvailable return 0 and the chapter text stay
    // empty.
    if (!missions) return;
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    const ServiceMissionData* mission = nullptr;
    if (user) {
        if (auto it = user->AutoBattleSettings.find(AutoBattleSettingType::Adventure);
            it != user->AutoBattleSettings.end())
            mission = missions->GetUnlockedMissionData(it->second);
    }
    // A remembered mission that is no longer among the player's falls back to the current one.
    if (!mission) mission = missions->CurrentMission();
    // Copied, so the row keeps its own mission data rather than a pointer into the mission source.
    if (mission) missionData_ = *mission;
}

// Counted in battles for an adventure, but in plain energy or stamina for events and the arena.
// The result is the amount the slider is loaded with, and 0 or less means the row shows the refill
// time instead.
int AutoBattleEntry::Data::EnergyAvailable() const {
    const PlayerManager* player = Managers::Player();
    switch (type_) {
        case BattleType::Event:
            return eventData_ && eventData_->ChallengeData ? eventData_->ChallengeData->Energy : 0;
        case BattleType::Arena:
            return player ? player->Stamina() : 0;
        case BattleType::Adventure: {
            if (!missionData_ || !player) return 0;
            const IAutoBattleMissions* missions = IAutoBattleMissions::Current();
            const int battles = missions ? missions->GetMissionMaxBattles(*missionData_) : 0;
            // With no battle count from the mission source, one battle is offered if the player
            // can pay for it: with EnergyReq 5, energy 5 gives 1 and energy 4 gives 0.
            if (battles > 0) return battles;
            return player->Energy() >= missionData_->EnergyReq ? 1 : 0;
        }
        case BattleType::NotSet:
            break;
    }
    return 0;
}

bool AutoBattleEntry::Data::HasReachedEnergyCap() const {
    const PlayerManager* player = Managers::Player();
    switch (type_) {
        case BattleType::Event:
            return eventData_ && eventData_->ChallengeData &&
                   eventData_->ChallengeData->Energy == eventData_->ChallengeData->MaxEnergy;
        case BattleType::Arena:
            return player && player->Stamina() >= player->MaxStamina();
        case BattleType::Adventure:
            // Compares the player's energy itself, not the number of battles that EnergyAvailable
            // returns for an adventure.
            return player && player->Energy() >= player->MaxEnergy();
        case BattleType::NotSet:
            break;
    }
    return false;
}

// The row.

void AutoBattleEntry::Awake() {
    if (Slider) Slider->OnValueChanged.AddListener(*this, [this](int) { UpdateBattles(); });
    if (BgeStrip)
        BgeStrip->BgeClicked.AddListener(*this, [](const BattlegroundEffectStripView::EffectPtr& effect) {
            if (PopupManager* popups = Managers::Popup(); popups && effect)
                popups->Message(effect->Description);
        });
}

// The data is stored first because the methods called below read it from data_. Clearing
// refreshRaised_ lets the newly filled row report once more.
void AutoBattleEntry::Populate(const Data& data) {
    data_ = data;
    battleCount_ = 0;
    refreshRaised_ = false;
    // Remembered for Update: a row filled while empty has its slider hidden and not loaded, so it
    // must be filled again when energy arrives.
    energyEmptyOnPopulate_ = data_.EnergyAvailable() <= 0;
    switch (data_.Type()) {
        case BattleType::Event:
            ShowEvent(data_.EventData().get(), false);
            break;
        case BattleType::Arena:
            ShowEvent(data_.EventData().get(), true);
            break;
        case BattleType::Adventure:
        case BattleType::NotSet:
            ShowAdventure();
            break;
    }
    ShowEnergy();
}

void AutoBattleEntry::ShowEvent(const ServiceEventData* event, bool isSeason) {
    // Stays null for a season, which also leaves the effects empty, so an arena row gets the wide
    // name and no effect strip.
    const ServiceChallengeData* challenge = !isSeason && event ? event->ChallengeData.get() : nullptr;
    const auto effects =
        challenge ? ChallengeEffects(*challenge) : std::vector<BattlegroundEffectStripView::EffectPtr>{};
    if (EventNameText) {
        // The event's Name is its challenge's when the challenge has one.
        EventNameText->SetText(event ? event->Name() : std::string());
        // Two effects still leave the wide name; the third switches to the short one.
        const float width = !challenge || effects.size() < 3 ? WideNameWidth : ShortNameWidth;
        EventNameText->SetSize({width, EventNameText->rect().height});
    }
    SetActive(ChapterNameText ? &ChapterNameText->gameObject() : nullptr, false);
    if (EntryImage) {
        EntryImage->gameObject().SetActive(true);
        if (event && event->ImagePrefab)
            EntryImage->LoadAsset(event->ImagePrefab, std::string(AssetPrefab::DefaultPrefix),
                                  std::string(AssetPrefab::DefaultLoadingPath));
    }
    SetActive(BossNode ? &BossNode->gameObject() : nullptr, false);
    if (PointsDisplay) {
        PointsDisplay->gameObject().SetActive(true);
        PointsDisplay->initialize(data_.EventData());
    }
    // Switches the label's parent, so whatever else sits under that parent appears and disappears
    // with the time.
    if (TimeRemainingText) SetActive(TimeRemainingText->gameObject().parent(), !(event && event->Permanent));
    SetActive(EnergyIconObject.get(), true);
    SetActive(AdventureEnergyContainer.get(), false);
    for (const auto& holder : EnergyIconHolders) {
        if (!holder) continue;
        if (isSeason)
            holder->LoadAsset("PVPEnergyIcon", 0, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
        else if (challenge && challenge->EnergyAsset)
            holder->LoadAsset(challenge->EnergyAsset, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
    }
    if (BgeStrip) {
        BgeStrip->gameObject().SetActive(!effects.empty());
        if (!effects.empty()) {
            BgeStrip->Init(effects, BattlegroundEffectStripView::Anchor::Right, false);
            ScreenUtil::SetLayer(&BgeStrip->gameObject(), "Popups", true);
        }
    }
}

void AutoBattleEntry::ShowAdventure() {
    const auto& mission = data_.AdventureMissionData();
    if (EventNameText) {
        EventNameText->SetText(LocalizationUtil::LocalizeUI("Adventure"));
        EventNameText->SetSize({WideNameWidth, EventNameText->rect().height});
    }
    const ICardCatalog* cards = ICardCatalog::Current();
    if (ChapterNameText) {
        ChapterNameText->gameObject().SetActive(true);
        std::string chapter;
        if (mission) {
            // Positions counted from one: the fifth mission of the third campaign in its track
            // reads "3-5: " and the leader's name. A campaign or mission that is not found leaves
            // its number at 0.
            int c = 0;
            int m = 0;
            if (const IAutoBattleMissions* missions = IAutoBattleMissions::Current()) {
                if (auto campaign = missions->GetCampaign(mission->CampaignID)) {
                    const auto track = missions->GetCampaigns(campaign->Track);
                    for (std::size_t i = 0; i < track.size(); ++i)
                        if (track[i] && track[i]->ID == campaign->ID) c = static_cast<int>(i) + 1;
                    const auto& ids = campaign->Missions;
                    if (auto it = std::find(ids.begin(), ids.end(), mission->MissionID); it != ids.end())
                        m = static_cast<int>(it - ids.begin()) + 1;
                }
            }
            const std::string leader = cards ? cards->getCardName(mission->CommanderID) : std::string();
            chapter = std::to_string(c) + "-" + std::to_string(m) + ": " + leader;
        }
        ChapterNameText->SetText(chapter);
    }
    SetActive(EntryImage ? &EntryImage->gameObject() : nullptr, false);
    if (BossNode) {
        BossNode->gameObject().SetActive(true);
        const auto card = mission && cards ? cards->GetCardByID(mission->CommanderID) : nullptr;
        BossNode->SetPicture(card ? card->LeaderPictureNode().Name.value_or("") : std::string());
        BossNode->SetLocked(false);
        // The mission's level is one above the mastery shown: level 1 shows 0 and level 4 shows 3.
        BossNode->SetMastery(mission ? mission->Level - 1 : 0);
    }
    SetActive(PointsDisplay ? &PointsDisplay->gameObject() : nullptr, false);
    if (TimeRemainingText) SetActive(TimeRemainingText->gameObject().parent(), false);
    SetActive(EnergyIconObject.get(), false);
    SetActive(AdventureEnergyContainer.get(), true);
    if (AdventureEnergyText) {
        const PlayerManager* player = Managers::Player();
        // This is the player's energy, while the text beside the slider counts battles.
        AdventureEnergyText->SetText(
            Capped(std::to_string(player ? player->Energy() : 0), data_.HasReachedEnergyCap()));
    }
    for (const auto& holder : EnergyIconHolders)
        if (holder)
            holder->LoadAsset("PVEEnergyIcon", 0, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
    SetActive(BgeStrip ? &BgeStrip->gameObject() : nullptr, false);
}

void AutoBattleEntry::ShowEnergy() {
    const int available = data_.EnergyAvailable();
    const bool empty = available <= 0;
    if (RefillInText) RefillInText->gameObject().SetActive(empty);
    SetActive(EnergyCostText ? &EnergyCostText->gameObject() : nullptr, !empty);
    SetActive(EnergyContainer.get(), !empty);
    SetActive(Slider ? &Slider->gameObject() : nullptr, !empty);
    if (empty) {
        // Fills the refill text at once instead of leaving it to the next Update. The chosen count
        // stays at the 0 set by Populate, as the slider is not read on this path.
        UpdateRefill(available);
        return;
    }
    if (Slider) {
        engine::GameObject* cameraObject = engine::GameObject::FindWithTag("PopupCamera");
        engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
        Slider->LoadData(available, 0, available, camera);
    }
    // Called directly so that the count and its text are right even if loading the slider raised
    // no change event.
    UpdateBattles();
}

// Runs for each change of the slider and once after it is loaded. With 3 chosen out of 10 the text
// reads "3/10", where only the 10 turns yellow at the energy cap. Without a slider the count is 0.
void AutoBattleEntry::UpdateBattles() {
    battleCount_ = Slider ? Slider->Value : 0;
    if (EnergyCostText)
        EnergyCostText->SetText(std::to_string(battleCount_) + "/" +
                                Capped(std::to_string(data_.EnergyAvailable()), data_.HasReachedEnergyCap()));
}

// The energy is read again on each update, because it can change while the row is shown. Only the
// change from empty to available asks for a refresh; a row that already had energy keeps its
// slider as it was loaded.
void AutoBattleEntry::Update() {
    UpdateTimeRemaining();
    const int available = data_.EnergyAvailable();
    UpdateRefill(available);
    if (energyEmptyOnPopulate_ && available > 0) RaiseNeedsRefreshing();
}

void AutoBattleEntry::UpdateTimeRemaining() {
    const auto& event = data_.EventData();
    // Adventure rows have no event and leave here, and a permanent event has no countdown. An
    // arena row goes on with its season's event, so the end of the season also asks for a refresh.
    if (!event || event->Permanent) return;
    const std::int64_t remaining = event->EndTime - Now();
    ScreenUtil::ShowCountdown(TimeRemainingText.get(), remaining, LocalizationUtil::LocalizeUI("Ended"));
    if (remaining <= 0) RaiseNeedsRefreshing();
}

void AutoBattleEntry::UpdateRefill(int available) {
    if (!RefillInText) return;
    // Hides the text as soon as energy is there, without waiting for the owner to fill the row
    // again.
    if (available > 0) {
        RefillInText->gameObject().SetActive(false);
        return;
    }
    std::int64_t seconds = 0;
    const PlayerManager* player = Managers::Player();
    switch (data_.Type()) {
        case BattleType::Event:
            // The next energy is due one recharge time after the last update: updated at 1000 with
            // a recharge of 600, at 1300 there are 300 seconds left, shown as "5:00". Without
            // challenge data the time stays 0.
            if (const auto& event = data_.EventData(); event && event->ChallengeData)
                seconds =
                    event->ChallengeData->EnergyUpdateTime + event->ChallengeData->EnergyRechargeTime - Now();
            break;
        case BattleType::Arena:
            seconds = player ? player->StaminaRechargeTimeLeft() : 0;
            break;
        case BattleType::Adventure:
            seconds = player ? player->EnergyRechargeTimeLeft() : 0;
            break;
        case BattleType::NotSet:
            break;
    }
    RefillInText->SetText(LocalizationUtil::LocalizeUI("Refill In: ") + RefillTime(seconds));
}

void AutoBattleEntry::RaiseNeedsRefreshing() {
    // The list refills on the first report; more reports of the same stale row would refill it
    // again every frame.
    if (refreshRaised_) return;
    // Set before the call, because a listener may populate this row again straight away. Populate
    // clears the flag, and setting it afterwards would silence the new contents.
    refreshRaised_ = true;
    OnNeedsRefreshing.Invoke();
}
