#pragma once
#include <cstdint>
#include <memory>

#include "core/GameManager.h"
#include "net/TimeManager.h"
#include "records/IPlayerConfig.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceUserData.h"

// The player's record and the server configuration, replaced whole from every reply that carries
// them. Starts at once; registers itself with the records and the game clock while started.
class PlayerManager : public GameManager, public IPlayerConfig, public IPlayerState, public IClockConfig {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    void OnDestroy() override;

    // Null before the first reply with "config_data".
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return configData_; }
    // Null before the first reply with "user_data".
    std::shared_ptr<const ServiceUserData> UserData() const { return userData_; }
    int UserID() const { return userData_ ? userData_->UserID : 0; }
    std::int64_t FTUECompletionTime() const override { return ftueCompletionTime_; }
    float CombatHealthMod() const override { return configData_ ? configData_->CombatHealthMod : 1.0f; }
    bool IsFinalFormSet(int cardSet) const override;
    std::optional<int> TimeHackThreshold() const override;
    // The developer time offset of the player's flags; 0 when not set.
    float TimeOffsetSetting() const { return userData_ ? userData_->Flags.TimeOffset : 0.0f; }

    // True when the server's forced-logout time is later than the marker stored for this user, or
    // the stored marker is blocked. A newer time is stored first (phones and the web player).
    bool QorvRestartNeeded();

    static constexpr std::string_view kLogoutMarkerKey = "ClientLogoutTime";

  private:
    void Register();
    void Unregister();

    std::shared_ptr<const ServiceConfigData> configData_;
    std::shared_ptr<const ServiceUserData> userData_;
    std::int64_t ftueCompletionTime_ = 0;
};
