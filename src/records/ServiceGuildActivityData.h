#pragma once
// One entry of a guild's activity feed ("guild_feed"): who joined, left, was removed or changed role.
#include <cstdint>
#include <string>

#include "net/ServiceData.h"

class ServiceGuildActivityData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int TYPE_JOIN = 1;
    static constexpr int TYPE_KICK = 2;
    static constexpr int TYPE_LEAVE = 3;
    static constexpr int TYPE_PROMOTE = 4;
    static constexpr int TYPE_DEMOTE = 5;

    int GuildID = 0;
    int ActivityID = 0;
    std::int64_t Timestamp = 0;
    int Type = 0;
    int UserID = 0;
    std::string UserName;
    int TargetUserID = 0;
    std::string TargetUserName;
    int TargetRole = 0;

    ServiceGuildActivityData() = default;
    explicit ServiceGuildActivityData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
