#include "rewards/LoginBonusManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/FormatUtils.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "responses/ServerCall.h"
#include "responses/StoreMessages.h"
#include "responses/StoreResponses.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/LoginBonusDates.h"
#include "rewards/RewardPopup.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {

bool IsObject(const JSONObjectPtr& node) {
    return node && node->type() == JSONObject::Type::OBJECT;
}

// A calendar without days, or a day without its number, still reads with the defaults; say so.
void WarnMissingKeys(const char* key, const JSONObjectPtr& calendar) {
    const JSONObjectPtr days = JSONUtils::Field(calendar, "bonus");
    if (!days) {
        SLog::Data::Warn("LoginBonusManager | OnAPIResponse | {0} has no days", key);
        return;
    }
    std::size_t position = 0;
    for (const JSONObjectPtr& day : days->list()) {
        if (day && !day->HasField("day"))
            SLog::Data::Warn("LoginBonusManager | OnAPIResponse | {0} day at {1} has no day number, read as 1", key,
                             std::to_string(position));
        ++position;
    }
}

std::string DailyTitle(const std::string& which) {
    return LocalizationUtil::LocalizeUI("Daily Login Bonus") + " (" + which + ")";
}


}  // namespace

void LoginBonusManager::Awake() {
    // The player manager asks while it reads the same reply, before this manager's stage starts.
    IWeeklyLoginBonus::SetCurrent(this, Watch());
    IHomeLoginBonus::SetCurrent(this, Watch());
}

void LoginBonusManager::OnDestroy() {
    if (IWeeklyLoginBonus::Current() == this) IWeeklyLoginBonus::SetCurrent(nullptr, {});
    if (IHomeLoginBonus::Current() == this) IHomeLoginBonus::SetCurrent(nullptr, {});
}

void LoginBonusManager::Startup() {
    _status = TManagerStatus::Started;
}

void LoginBonusManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void LoginBonusManager::OnAPIResponse(JSONObject& response) {
    _replyRead = true;
    ReadDailyRewards(response);

    JSONObjectPtr node;
    const auto calendar = [&response, &node](const char* key, CalendarPtr& field) {
        if (!response.TryGetField(key, node) || !IsObject(node)) return;
        field = std::make_shared<ServiceLoginBonusData>(node);
        WarnMissingKeys(key, node);
    };
    calendar("monthly_daily_bonus_data", MonthlyLoginBonus);
    calendar("weekly_daily_bonus_data", WeeklyLoginBonus);
    calendar("advent_current_data", EventLoginBonus);

    const auto reward = [&response, &node](const char* key, RewardPtr& field) {
        if (response.TryGetField(key, node) && IsObject(node)) field = std::make_shared<ServiceRewardData>(node);
    };
    if (response.TryGetField("daily_bonus_reset_time", node) && node)
        DailyBonusResetTime = JSONUtils::OwnToJSONLong(node, DailyBonusResetTime);
    if (response.TryGetField("claimed_monthly_daily_reward", node) && node)
        ClaimedMonthlyDailyReward = JSONUtils::OwnToJSONInt(node, 0);
    reward("monthly_daily_rewards", ClaimedMonthlyDailyRewardData);
    if (response.TryGetField("claimed_weekly_daily_reward", node) && node)
        ClaimedWeeklyDailyReward = JSONUtils::OwnToJSONInt(node, 0);
    reward("weekly_daily_rewards", ClaimedWeeklyDailyRewardData);
    reward("vip_daily_rewards", _claimedVIPDailyRewardData);
}

void LoginBonusManager::ReadDailyRewards(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("daily_rewards", node)) {
        // The login's list stays until it is shown; replies in between (analytics, preferences,
        // achievements) carry none. After ClearData any reply makes it present again, empty.
        if (!DailyRewardData) DailyRewardData.emplace();
        return;
    }
    DailyRewardData.emplace();
    if (!node) return;
    if (node->type() != JSONObject::Type::ARRAY) {
        SLog::Data::Warn("LoginBonusManager | OnAPIResponse | daily_rewards is not a list");
        return;
    }
    for (const JSONObjectPtr& element : node->list()) {
        if (!element || element->type() != JSONObject::Type::ARRAY || element->list().size() < 2) continue;
        const JSONObject::List pair = element->list();
        const std::string source = JSONUtils::OwnToJSONString(pair[0], "");
        const std::string text = JSONUtils::OwnToJSONString(pair[1], "");
        // The tree reads lazily and forgives; a text that is no JSON object keeps the defaults.
        JSONObjectPtr record = nlohmann::json::accept(text) ? JSONObject::FromText(text) : nullptr;
        if (!IsObject(record)) {
            SLog::Data::Warn("LoginBonusManager | OnAPIResponse | daily reward of '{0}' does not parse", source);
            record = nullptr;
        }
        if (source == "monthly_daily_rewards" || source == "weekly_daily_rewards") continue;
        DailyRewardData->push_back(record ? std::make_shared<ServiceRewardData>(record)
                                          : std::make_shared<ServiceRewardData>());
    }
}

std::optional<int> LoginBonusManager::WeeklyLoginBonusCycleID() const {
    if (!WeeklyLoginBonus) return std::nullopt;
    return WeeklyLoginBonus->CycleID;
}

void LoginBonusManager::PurchaseReward(int adventBuyIndex, std::function<void(BuyLoginBonusResponse&)> callback) {
    SendOn(*this, Server.get(), StoreMessages::BuyAdventItem(adventBuyIndex), std::move(callback));
}

void LoginBonusManager::ClearData() {
    DailyRewardData.reset();
    ClaimedMonthlyDailyReward = 0;
    ClaimedWeeklyDailyReward = 0;
    ClaimedMonthlyDailyRewardData = nullptr;
    ClaimedWeeklyDailyRewardData = nullptr;
    _claimedVIPDailyRewardData = nullptr;
}

std::vector<LoginBonusManager::RewardPtr> LoginBonusManager::RewardsToShow() {
    std::vector<RewardPtr> list = DailyRewardData.value_or(std::vector<RewardPtr>{});
    const auto fromCalendar = [&list](const CalendarPtr& calendar, int claimed, RewardPtr& record,
                                      const std::string& title) {
        if (!calendar || claimed < 1 || claimed > static_cast<int>(calendar->Bonuses.size())) return;
        const auto& day = calendar->Bonuses[static_cast<std::size_t>(claimed - 1)];
        if (!record && day) record = day->ToRewardData();
        if (!record) return;
        record->Title = title;
        list.push_back(record);
    };
    const loginbonusdates::Date today = loginbonusdates::Today();
    fromCalendar(MonthlyLoginBonus, ClaimedMonthlyDailyReward, ClaimedMonthlyDailyRewardData,
                 DailyTitle(FormatUtils::MonthName(today.month)));
    fromCalendar(WeeklyLoginBonus, ClaimedWeeklyDailyReward, ClaimedWeeklyDailyRewardData,
                 DailyTitle(LocalizationUtil::LocalizeUI("7-Day")));
    if (_claimedVIPDailyRewardData) {
        _claimedVIPDailyRewardData->Title = DailyTitle(LocalizationUtil::LocalizeUI("VIP"));
        list.insert(list.begin(), _claimedVIPDailyRewardData);
    }
    return list;
}

int LoginBonusManager::CalendarTab() const {
    if (EventLoginBonus) return static_cast<int>(DailyRewardsPopup::Tab::Event);
    const PlayerManager* player = Managers::Player();
    if (player && player->BonusWeeklyCalendarActiveAndEnabled()) return static_cast<int>(DailyRewardsPopup::Tab::Weekly);
    return static_cast<int>(DailyRewardsPopup::Tab::Monthly);
}

engine::Routine LoginBonusManager::ShowLoginBonus() {
    // Only the first reply is worth waiting for: once one was read, an absent list means ClearData
    // ran since and nothing new was granted, and the home start-up must not hold on it.
    while (!DailyRewardData && !_replyRead) co_yield engine::NextFrame{};

    std::vector<RewardPtr> list = RewardsToShow();
    if (list.empty()) co_return;
    PopupManager* popups = Managers::Popup();
    RewardPopup* rewards = popups ? popups->Load<RewardPopup>() : nullptr;
    if (!rewards) {
        SLog::Default::Error("LoginBonusManager | ShowLoginBonus | no reward popup");
        ClearData();
        co_return;
    }
    auto hidden = std::make_shared<bool>(false);
    rewards->Init(list, nullptr, false, "UI/quobbly_crate_open", LocalizationUtil::LocalizeUI("Daily Login Bonus"),
                  true, false);
    rewards->OnHideEvent.push_back([hidden](Popup&) { *hidden = true; });
    const engine::LifetimeWatch rewardsAlive = rewards->Watch();
    rewards->Show();

    if (!ClaimedMonthlyDailyRewardData && !ClaimedWeeklyDailyRewardData) {
        ClearData();
        co_return;
    }
    while (!*hidden && rewardsAlive.Alive()) co_yield engine::NextFrame{};

    popups = Managers::Popup();
    DailyRewardsPopup* calendar = popups ? popups->Load<DailyRewardsPopup>() : nullptr;
    if (!calendar) {
        ClearData();
        co_return;
    }
    calendar->Init(ClaimedMonthlyDailyReward, ClaimedWeeklyDailyReward, 0,
                   static_cast<DailyRewardsPopup::Tab>(CalendarTab()));
    calendar->OnHideEvent.push_back([self = Watch(), this](Popup&) {
        if (self.Alive()) ClearData();
    });
    calendar->Show();
}

Popup* LoginBonusManager::LoadDailyRewardsPopup(int tab) {
    PopupManager* popups = Managers::Popup();
    DailyRewardsPopup* popup = popups ? popups->Load<DailyRewardsPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(0, 0, 0, static_cast<DailyRewardsPopup::Tab>(tab));
    return popup;
}
