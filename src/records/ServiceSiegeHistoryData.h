#pragma once
// The result of one past guild siege ("guild_siege_history"). Keeps no raw text.
#include <string>

#include "net/ServiceData.h"

class ServiceSiegeHistoryData : public VyxCore::Data::ServiceData {
  public:
    int EventID = 0;
    int Points = 0;
    // From "end_rank"; "rank" is not read here.
    int Rank = 0;
    int OpponentGuildID = 0;
    std::string OpponentGuildName;
    int OpponentGuildIcon = 0;
    int OpponentPoints = 0;
    int OpponentRank = 0;
    bool IsWin = false;
    std::string Date;

    ServiceSiegeHistoryData() = default;
    explicit ServiceSiegeHistoryData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
