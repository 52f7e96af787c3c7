#pragma once
// The typed response of "init" and "update": the player's start-up data. The initialization
// manager keeps the last one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AppInfo.h"
#include "net/GameServiceResponse.h"
#include "records/InventoryCard.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStarterPackData.h"
#include "records/ServiceStoreItemData.h"
#include "records/ServiceUserData.h"
#include "records/ServiceUserTaskData.h"

class InitResponse : public APIResponse {
  public:
    InitResponse() = default;
    explicit InitResponse(const VyxCore::Data::JSONObjectPtr& json);

    std::shared_ptr<ServiceUserData> UserData;
    std::vector<std::shared_ptr<ServiceUserTaskData>> UserTaskData;
    std::map<UnitIndex, InventoryCard> Cards;
    std::vector<std::shared_ptr<ServiceDeckData>> Decks;
    std::vector<std::shared_ptr<ServiceStoreItemData>> StoreItems;
    std::vector<std::shared_ptr<ServiceEventData>> ActiveEventsData;
    std::vector<std::shared_ptr<ServiceEventData>> UpcomingEventsData;
    std::vector<std::shared_ptr<ServiceStarterPackData>> StarterPacks;
    std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>> BattlegroundEffects;
    std::optional<std::vector<std::string>> PlayerPrefsConfig;
    std::optional<std::string> PrevBattleData;
    int MaxEnergy = 0;
    int MaxStamina = 0;
    std::string iTunesAppID;
    Version MinBundleVersion;
    bool battleToResume = false;

    // "[InitResponse: UserData={0}, Cards={1}]"
    std::string ToString() const;

    // Preferences a reply never writes: the account's keys, the developer server overrides and
    // the queue of delayed calls belong to this device alone.
    static bool IsProtectedPreference(std::string_view name);

    static constexpr std::string_view kDefaultMinBundleVersion = "1.124.0";

  private:
    void RestorePlayerPrefs(const VyxCore::Data::JSONObjectPtr& json);
};
