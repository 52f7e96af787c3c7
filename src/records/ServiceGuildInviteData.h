#pragma once
// An invitation the player holds to join a guild ("faction_invites").
#include <string>

#include "net/ServiceData.h"

class ServiceGuildInviteData : public VyxCore::Data::ServiceData {
  public:
    int GuildID = 0;
    std::string GuildName;
    int MemberCount = 0;
    int TotalMemberRank = 0;
    std::string LeaderName;
    std::string InviterName;
    int MaxMembers = 0;

    ServiceGuildInviteData() = default;
    explicit ServiceGuildInviteData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
