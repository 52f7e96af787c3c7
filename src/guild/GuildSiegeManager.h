#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "battle/LeaveNeighbours.h"
#include "battle/BattleResultsNeighbours.h"
#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GameServiceResponse;

class GuildSiegeManager : public GameManager,
                          public IGuildSiegeBadges,
                          public IGuildSiegeNextBattle,
                          public INextBattleSiege {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // The events manager's running siege event, or none. Also INextBattleSiege.
    std::shared_ptr<const ServiceEventData> SiegeEvent() const override;
    // The preference "guildSiege.<id>" is above 0.
    bool HasSeenGuildSiege(int eventID) const override;
    // The members a guild needs for the siege; none without a siege status.
    std::optional<int> MinimumMemberReq;

    // A siege battle (GuildSiegeManagerBattles.cpp).
    // Remembers the slot as the last one attacked and sends "fightGuildSiege"; without a server
    // nothing is sent and the answer is false.
    bool FightGuildSiege(int slotID, NextBattleCallback callback) override;
    // The slot of the last siege fight started; 0 before any.
    int LastSlotID() const override { return _lastSlotID; }

    // "guild_siege_status" replaces the status wholesale and broadcasts "GUILD_SIEGE_STATUS_UPDATED".
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    // None until a reply carries "guild_siege_status".
    std::shared_ptr<const ServiceSiegeStatusData> SiegeStatus() const override { return _siegeStatus; }
    void SetSiegeStatus(std::shared_ptr<ServiceSiegeStatusData> status) { _siegeStatus = std::move(status); }

  private:
    void Unregister();

    int _lastSlotID = 0;
    std::shared_ptr<ServiceSiegeStatusData> _siegeStatus;
};
