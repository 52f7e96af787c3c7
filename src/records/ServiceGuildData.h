#pragma once
// A guild (the server's faction) with its members and the bonuses its active members earn.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceGuildMemberData.h"

class ServiceGuildBonusData : public VyxCore::Data::ServiceData {
  public:
    int Level = 0;
    int Type = 0;
    int ActiveMembers = 0;
    float GoldBonus = 0.0f;
    bool Active = false;

    ServiceGuildBonusData() = default;
    explicit ServiceGuildBonusData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

class ServiceGuildData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int RECRUITMENT_OPEN = 0;
    static constexpr int RECRUITMENT_INVITE = 1;
    static constexpr int RECRUITMENT_CLOSED = 2;

    // 0 in "faction": the player has no guild.
    int GuildID = 0;
    int LeaderID = 0;
    std::string Name;
    bool Inactive = false;
    std::string Message;
    int RecruitmentStatus = RECRUITMENT_OPEN;
    int TotalMemberRank = 0;
    int MinMemberRank = 0;
    int MinSfcMemberRank = 0;
    int MaxMembers = 0;
    int MemberCount = 0;
    int ActiveMemberCount = 0;
    int OnlineMemberCount = 0;
    int Rank = 0;
    // Always one of the icon catalogue's when a catalogue is held.
    int Icon = 0;
    // None, not empty, when the reply has no such key.
    std::optional<std::vector<std::shared_ptr<ServiceGuildBonusData>>> Bonuses;

    ServiceGuildData() = default;
    explicit ServiceGuildData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Keeps no raw text.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    const std::optional<std::vector<ServiceGuildMemberData>>& Members() const { return _members; }
    void SetMembers(std::optional<std::vector<ServiceGuildMemberData>> members) {
        _members = std::move(members);
    }

  private:
    std::optional<std::vector<ServiceGuildMemberData>> _members;
};
