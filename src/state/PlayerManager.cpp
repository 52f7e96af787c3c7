/*
 * Holds what server replies say about the player and derives live values from it. OnAPIResponse
 * stores the fields it knows; a user record goes on to UpdateUserData, which sends attribution
 * events, copies the counters and broadcasts the change. Energy and stamina are computed on each
 * read from the last record, the recharge period and the game clock, so no timer updates them.
 * Startup publishes the manager as the current implementation of its interfaces; Shutdown and
 * OnDestroy withdraw it. Requests run as coroutines on the manager and need a transport.
 */
#include "state/PlayerManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "core/AbstractManagers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Engine.h"
#include "engine/Narrow.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONRecordMemo.h"
#include "net/JSONUtils.h"
#include "records/ServiceRewardData.h"
#include "responses/AccountMessages.h"
#include "responses/AccountResponses.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/SharedReplyRecord.h"
#include "state/DeckManager.h"
#include "state/PlayerNeighbours.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

constexpr int kWeeklyCalendarCycleID = 1001;

// None, rather than a default of 0, lets the caller skip a bad key instead of filing its XP under
// level 0. Trailing characters make a key bad, so "5a" is not level 5.
std::optional<int> ParseLevel(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// Pins the value to the int range where a plain cast would lose the high bits: 3,000,000,000
// becomes 2,147,483,647.
int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

PlayerManager::PlayerManager() {
    DisplayName = "PlayerManager";
}

void PlayerManager::Startup() {
    // Session markers last for one run, so a new start drops them. The records from earlier
    // replies are left as they are.
    sessionData_.clear();
    Register();
    _status = TManagerStatus::Started;
}

void PlayerManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

// Covers a manager destroyed without a Shutdown. After a Shutdown the call changes nothing,
// because Unregister checks each slot first.
void PlayerManager::OnDestroy() {
    Unregister();
}

void PlayerManager::Register() {
    IPlayerConfig::SetCurrent(this);
    IPlayerState::SetCurrent(this);
    IPlayerIdentity::SetCurrent(this);
    IPlayerProgressSync::SetCurrent(this);
    IOfferStyleCatalog::SetCurrent(this);
    if (TimeManager* clock = VyxCore::AbstractManagers::GameTime()) clock->SetConfigSource(this, Watch());
}

void PlayerManager::Unregister() {
    // A slot is cleared only while it still points here; otherwise a manager that registered later
    // would lose its place when this one goes.
    if (IPlayerConfig::Current() == this) IPlayerConfig::SetCurrent(nullptr);
    if (IPlayerState::Current() == this) IPlayerState::SetCurrent(nullptr);
    if (IPlayerIdentity::Current() == this) IPlayerIdentity::SetCurrent(nullptr);
    if (IPlayerProgressSync::Current() == this) IPlayerProgressSync::SetCurrent(nullptr);
    if (IOfferStyleCatalog::Current() == this) IOfferStyleCatalog::SetCurrent(nullptr);
}

void PlayerManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    JSONObjectPtr field;
    if (response.TryGetField("user_data", field) && field) {
        // Shared with the typed reply of the same reply, which reads it after the managers.
        UpdateUserData(shared_reply_record::Read<ServiceUserData>(field));
        // Read from the raw tree, not from the typed record, and only when the user data carries
        // the field.
        if (JSONObjectPtr starter; field->TryGetField("starter_hero_id", starter))
            DeckManager::SetStartingCommander(JSONUtils::OwnToJSONInt(starter, 0));
    }
    if (response.TryGetField("user_tasks", field) && field) {
        taskData_ = VyxCore::Data::JSONRecordMemo::ReadList<ServiceUserTaskData>(field);
    }
    // The XP table is taken from the first reply that carries it and later ones are ignored. Keys
    // and values are parallel lists, so entry i of one belongs to entry i of the other, and the
    // loop stops at the shorter.
    if (!xpTableHeld_ && response.TryGetField("player_levels", field) && field) {
        const auto& keys = field->keys();
        const auto values = field->list();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            if (const auto level = ParseLevel(keys[i])) {
                xpTable_[*level] = JSONUtils::ToJSONInt(values[i], "xp", 0);
            } else {
                SLog::Manager::Warn("player_levels: '" + std::string(keys[i]) + "' is not a level");
            }
        }
        xpTableHeld_ = true;
    }
    if (response.TryGetField("config_data", field) && field) {
        // A new object replaces the old one instead of changing it, so a caller still holding the
        // earlier pointer keeps a consistent configuration.
        configData_ = std::make_shared<const ServiceConfigData>(field);
    }
    if (response.TryGetField("offerwall_rewards", field) && field) ReadOfferwallRewards(field);
    if (response.TryGetField("show_guide", field) && field) {
        PostBattleGuide = std::make_shared<ServicePostBattleGuideData>(field);
    }
    if (response.TryGetField("ad_boost_rewards", field) && field) {
        // An unreadable list empties the held tiers, as it does for the VIP ranks and the ad
        // speed-ups below. An unreadable VIP record, in contrast, leaves the held one in place and
        // runs no handler.
        adBoostRewardTiers_ =
            ReplyReads::Read<std::vector<std::vector<ServiceAdBoostRewardData>>>(field).value_or(
                std::vector<std::vector<ServiceAdBoostRewardData>>{});
    }
    if (response.TryGetField("user_vip_data", field) && field) {
        if (auto vip = ReplyReads::Read<ServiceVIPUserData>(field)) {
            vipUserData_ = std::make_shared<const ServiceVIPUserData>(std::move(*vip));
            // Handlers run in the middle of this method: they see the user data and configuration
            // of the same reply, but still the previous VIP rank tiers and ad speed-ups.
            FireVIPDataUpdate();
        }
    }
    if (response.TryGetField("vip_boost_ranks", field) && field) {
        vipRankTiers_ = ReplyReads::Read<std::vector<ServiceVIPRankTierData>>(field).value_or(
            std::vector<ServiceVIPRankTierData>{});
    }
    if (response.TryGetField("research_ad_speed_ups", field) && field) {
        adSpeedUps_ = ReplyReads::Read<std::vector<ServiceAdSpeedUpsData>>(field).value_or(
            std::vector<ServiceAdSpeedUpsData>{});
    }
    if (response.TryGetField("ftue_completion_time", field) && field) {
        ftueCompletionTime_ = JSONUtils::OwnToJSONLong(field, ftueCompletionTime_);
    }
    std::vector<std::string> prefsConfig;
    if (response.FieldValue("player_prefs_config", prefsConfig)) playerPrefsConfig_ = std::move(prefsConfig);
}

// Adds to the total in the preferences store rather than replacing it, so rewards from several
// replies pile up until something else resets the key.
void PlayerManager::ReadOfferwallRewards(const JSONObjectPtr& node) {
    const ServiceRewardData reward(node);
    const int held = engine::PlayerPrefs::GetInt(kOfferwallRewardsKey, 0);
    // The sum is made in 64 bits and then narrowed. With 2,147,483,600 held, a reward of 100 would
    // pass the int limit, so the total stays as it was and the reward is not added.
    const std::optional<int> total = engine::Narrow<int>(std::int64_t{held} + reward.HardCurrency);
    if (!total) {
        SLog::Manager::Error("PlayerManager: offerwall rewards beyond an int; the held ones stay");
        return;
    }
    engine::PlayerPrefs::SetInt(kOfferwallRewardsKey, *total);
}

// The level check must come before the copies, since it compares the new level with the held one.
// Only the level reached counts: a jump from 3 to 6 sends the event of level 6 and none for 4 or
// 5.
void PlayerManager::UpdateUserData(std::shared_ptr<ServiceUserData> record) {
    userData_ = std::move(record);
    SLog::Manager::Info("user data updated");
    const ServiceUserData& data = *userData_;

    // The first record of a run (held level 0) is never a level-up.
    if (level_ >= 1 && data.Level > level_) SendLevelUpEvents(data.Level);

    userID_ = data.UserID;
    softCurrency_ = data.SoftCurrency;
    hardCurrency_ = data.HardCurrency;
    salvagePoints_ = data.SalvagePoints;
    maxSalvage_ = data.MaxSalvage;
    maxCards_ = data.MaxCards;
    activeDeckID_ = data.ActiveDeckID;
    baseXP_ = data.BaseXP;
    xp_ = data.XP;
    nextXP_ = data.NextXP;
    level_ = data.Level;
    maxResearchSlots_ = data.MaxResearchSlots;
    boostLevel_ = data.BoostLevel;
    boostEndTime_ = data.BoostEndTime;
    energyRechargeTime_ = data.EnergyRechargeTime;
    maxEnergy_ = data.MaxEnergy;
    staminaRechargeTime_ = data.StaminaRechargeTime;
    maxStamina_ = data.MaxStamina;

    ReadLocalSettings();
    CopyServerFlags(data.Flags);

    // Must be set before the next call, which counts the days from this field.
    installDate_ = data.InstallDate;
    SendInstallDayEvents();

    // The broadcasts come last so that a listener reading the getters finds the whole new record,
    // not a mix of old and new values.
    Messenger::Broadcast("PLAYER_DATA_UPDATED");
    Messenger::Broadcast("PLAYER_CURRENCY_UPDATED");
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
}

void PlayerManager::SendLevelUpEvents(int level) {
    IAttributionEvents* events = IAttributionEvents::Current();
    // Tested before the missing-events check, so a level without a token, such as 8, logs no
    // warning.
    if (level < 2 || level > 7) return;
    if (!events) {
        SLog::Manager::Warn("no attribution events for level " + std::to_string(level));
        return;
    }
    switch (level) {
        case 2:
            events->SendAdjustEvent(kLevel2Token);
            break;
        case 3:
            events->SendAdjustEvent(kLevel3Token);
            break;
        case 4:
            events->SendAdjustEvent(kLevel4Token);
            break;
        // Level 5 is the one level reported through both calls; 2 to 4 use the first alone, 6 and
        // 7 the second alone.
        case 5:
            events->SendAdjustEvent(kLevel5Token);
            events->SendPublisherEvent(kLevel5PublisherToken);
            break;
        case 6:
            events->SendPublisherEvent(kLevel6PublisherToken);
            break;
        case 7:
            events->SendPublisherEvent(kLevel7PublisherToken);
            break;
        default:
            break;
    }
}

void PlayerManager::SendInstallDayEvents() {
    using namespace std::chrono;
    // Falls back to the system clock when no engine is running, since engine time needs a current
    // engine.
    const auto now = engine::Engine::HasCurrent() ? engine::Time::NowLocal() : system_clock::now();
    const double days = duration<double, std::ratio<86400>>(now - installDate_).count();
    // The default rounding mode rounds halves to even.
    const double rounded = std::nearbyint(days);
    // With halves going to the even number, day 2 spans 1.5 to 2.5 days inclusive, and day 3
    // everything between 2.5 and 3.5 exclusive: 2.5 rounds to 2, 3.5 to 4.
    if (rounded != 3 && rounded != 2) return;
    IAttributionEvents* events = IAttributionEvents::Current();
    if (!events) {
        SLog::Manager::Warn("no attribution events for the days after install");
        return;
    }
    events->SendAdjustEvent(rounded == 3 ? kDay3Token : kDay2Token);
}

int PlayerManager::AddOnUserVIPDataUpdate(engine::LifetimeWatch owner, VIPDataHandler handler) {
    // Ids count up from 1 and are not handed out again, so removing with an old id cannot hit a
    // newer subscription.
    const int id = nextVIPSubscription_++;
    vipSubscriptions_.push_back({id, std::move(owner), std::move(handler)});
    return id;
}

void PlayerManager::RemoveOnUserVIPDataUpdate(int id) {
    std::erase_if(vipSubscriptions_, [id](const VIPSubscription& s) { return s.id == id; });
}

void PlayerManager::FireVIPDataUpdate() {
    // A handler may subscribe or unsubscribe others while this runs.
    const auto subscriptions = vipSubscriptions_;
    // Needs a held VIP record, which the caller stores just before. The local pointer keeps that
    // record alive and the same for all handlers, even if one of them causes it to be replaced.
    const std::shared_ptr<const ServiceVIPUserData> record = vipUserData_;
    for (const auto& s : subscriptions) {
        // The owner is tested right before its call, so one destroyed by an earlier handler is
        // skipped. A handler removed during this round is still called, because the loop runs over
        // the copy.
        if (s.owner.Alive() && s.handler) s.handler(*record);
    }
    // Dead owners are dropped only here; until the next VIP record their entries stay in the list.
    std::erase_if(vipSubscriptions_, [](const VIPSubscription& s) { return !s.owner.Alive(); });
}

std::int64_t PlayerManager::Now() const {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

// A clock behind the server's timestamp, or no clock at all, would give a negative span and take
// points away; it counts as no time passed.
std::int64_t PlayerManager::Elapsed(int since) const {
    return std::max<std::int64_t>(0, Now() - static_cast<std::int64_t>(since));
}

// Adds one point per full period, up to the cap: value 10, cap 20, period 60 and 150 seconds give
// 12, and 900 seconds give 20 instead of 25. A value already above the cap is kept, not cut down.
int PlayerManager::Points(int value, int cap, int period, std::int64_t elapsed) {
    if (value >= cap) return value;
    // Also keeps the division below from a zero period.
    if (period <= 0) return value;
    return static_cast<int>(std::min<std::int64_t>(value + elapsed / period, cap));
}

// Seconds to the next point, not to a full bar: 150 seconds into periods of 60 leave 30. On an
// exact multiple the whole period is left. Callers pass the recharged value as current, so a bar
// that has filled up since the record reads 0.
int PlayerManager::TimeLeft(int current, int cap, int period, std::int64_t elapsed) {
    if (current >= cap || period <= 0) return 0;
    return static_cast<int>(period - elapsed % period);
}

int PlayerManager::SecondsSinceEnergyUpdate() const {
    // Elapsed is 64-bit, so a long span is pinned to the largest int.
    return userData_ ? Saturate(Elapsed(userData_->EnergyUpdateTime)) : 0;
}

int PlayerManager::Energy() const {
    if (!userData_) return 0;
    return Points(userData_->Energy, maxEnergy_, energyRechargeTime_, Elapsed(userData_->EnergyUpdateTime));
}

int PlayerManager::EnergyRechargeTimeLeft() const {
    if (!userData_) return 0;
    // Uses Energy(), not the record's value: with 18 stored, a cap of 20, a period of 60 and 120
    // seconds gone, the bar is full and the answer is 0 rather than 60.
    return TimeLeft(Energy(), maxEnergy_, energyRechargeTime_, Elapsed(userData_->EnergyUpdateTime));
}

int PlayerManager::SecondsSinceStaminaUpdate() const {
    return userData_ ? Saturate(Elapsed(userData_->LastStaminaTime)) : 0;
}

int PlayerManager::Stamina() const {
    if (!userData_) return 0;
    // Same arithmetic as for energy, but with its own timestamp, cap and period, so the two
    // recharge independently.
    return Points(userData_->Stamina, maxStamina_, staminaRechargeTime_, Elapsed(userData_->LastStaminaTime));
}

int PlayerManager::StaminaRechargeTimeLeft() const {
    if (!userData_) return 0;
    return TimeLeft(Stamina(), maxStamina_, staminaRechargeTime_, Elapsed(userData_->LastStaminaTime));
}

int PlayerManager::LevelBaseXP(int level) const {
    const auto it = xpTable_.find(level);
    return it == xpTable_.end() ? 0 : it->second;
}

int PlayerManager::LevelMaxXP(int level) const {
    // The next line would overflow on level + 1 here.
    if (level == std::numeric_limits<int>::max()) return LevelBaseXP(level);
    // A level ends where the next begins: if level 2 starts at 100 XP, the maximum of level 1 is
    // 100.
    const auto it = xpTable_.find(level + 1);
    return it == xpTable_.end() ? LevelBaseXP(level) : it->second;
}

float PlayerManager::RewardPopupSpeed() const {
    if (!configData_) {
        SLog::Manager::Error("RewardPopupSpeed read before the configuration arrived");
        return 1.0f;
    }
    // The threshold level itself already gets the multiplier: with a threshold of 10, level 9
    // reads 1.0 and level 10 the configured value.
    return level_ < configData_->RewardPopupSpeedLevel ? 1.0f : configData_->RewardPopupSpeedMultiplier;
}

bool PlayerManager::BonusWeeklyCalendarActiveAndEnabled() const {
    if (!configData_) {
        SLog::Manager::Error("BonusWeeklyCalendarActiveAndEnabled read before the configuration arrived");
        return false;
    }
    if (!configData_->BonusWeeklyCalendarEnabled) return false;
    const IWeeklyLoginBonus* bonuses = IWeeklyLoginBonus::Current();
    const std::optional<int> cycle = bonuses ? bonuses->WeeklyLoginBonusCycleID() : std::nullopt;
    // An empty optional never equals a number, so a missing bonus source or cycle gives false
    // without a separate check.
    return cycle == kWeeklyCalendarCycleID;
}

bool PlayerManager::IsFinalFormSet(int cardSet) const {
    if (!configData_) return false;
    const auto& sets = configData_->FinalFormSets;
    return std::find(sets.begin(), sets.end(), cardSet) != sets.end();
}

std::optional<int> PlayerManager::TimeHackThreshold() const {
    if (!configData_) return std::nullopt;
    return configData_->TimeHackThreshold;
}

const IOfferStyleCatalog::StyleMap* PlayerManager::OfferStylesByName() const {
    if (!configData_ || !configData_->OfferStyles) return nullptr;
    // Points into the held configuration and is valid only until the next "config_data" replaces
    // it. A caller that needs it longer must hold ConfigData() as well.
    return &*configData_->OfferStyles;
}

std::shared_ptr<const ServiceOfferStyleData> PlayerManager::DefaultOfferStyle() const {
    return configData_ ? configData_->DefaultOfferStyle : nullptr;
}

std::optional<ServiceAdSpeedUpsData> PlayerManager::GetAdSpeedUpByIndex(int index) const {
    if (!adSpeedUps_) return std::nullopt;
    for (const auto& speedUp : *adSpeedUps_) {
        // Returned as a copy, so the result outlives a later replacement of the list.
        if (speedUp.SlotIndex == index) return speedUp;
    }
    return std::nullopt;
}

bool PlayerManager::SessionEventExists(const std::string& name) const {
    return sessionData_.contains(name);
}

std::optional<std::any> PlayerManager::SessionEventGet(const std::string& name) const {
    const auto it = sessionData_.find(name);
    if (it == sessionData_.end()) return std::nullopt;
    return it->second;
}

void PlayerManager::SessionEventAdd(const std::string& name, std::any value) {
    // An existing marker of the same name is overwritten.
    sessionData_[name] = std::move(value);
}

void PlayerManager::Refresh(std::function<void(const JSONObjectPtr&)> callback) {
    const auto call = AccountMessages::GetUserData();
    if (!Server) {
        SLog::Manager::Error("PlayerManager: no transport for " + call.message);
        // The callback is dropped here without being called, so a caller must not wait for it.
        return;
    }
    ServerMessageHandler::ReplyHandler onReply;
    // Wrapped only when there is a callback; an empty one inside the lambda would throw when the
    // reply calls it.
    if (callback) onReply = [callback = std::move(callback)](const JSONObjectPtr& tree) { callback(tree); };
    StartCoroutine(Server->Send(call.message, call.args, std::move(onReply), true));
}

// This and the requests below build a message and pass it to Send, which ties the routine to this
// manager. Without a transport the call is logged and dropped, so the callback may never run.
void PlayerManager::RecordAdBoost(ServerCall<RecordAdBoostResponse>::Callback callback) {
    Send(AccountMessages::RecordAdBoost(), std::move(callback));
}

void PlayerManager::GetBoostLevel(ServerCall<GetBoostLevelResponse>::Callback callback) {
    Send(AccountMessages::GetBoostLevel(), std::move(callback));
}

void PlayerManager::GetPlayerProfile(int userId, ServerCall<GetUserProfileResponse>::Callback callback) {
    Send(AccountMessages::GetUserProfile(userId), std::move(callback));
}

void PlayerManager::SetTutorialStarterPack(int packId,
                                           ServerCall<SetTutorialPackResponse>::Callback callback) {
    Send(AccountMessages::SetTutorialPackSelected(packId), std::move(callback));
}

void PlayerManager::SkipTutorial(ServerCall<SkipTutorialResponse>::Callback callback) {
    Send(AccountMessages::SkipTutorial(), std::move(callback));
}
