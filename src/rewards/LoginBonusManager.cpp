#include "rewards/LoginBonusManager.h"

#include "net/JSONObject.h"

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

void LoginBonusManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    if (VyxCore::Data::JSONObjectPtr node; response.TryGetField("weekly_daily_bonus_data", node) && node &&
                                           node->type() == VyxCore::Data::JSONObject::Type::OBJECT)
        WeeklyLoginBonus = std::make_shared<ServiceLoginBonusData>(node);
}

std::optional<int> LoginBonusManager::WeeklyLoginBonusCycleID() const {
    if (!WeeklyLoginBonus) return std::nullopt;
    return WeeklyLoginBonus->CycleID;
}

engine::Routine LoginBonusManager::ShowLoginBonus() {
    co_return;
}
