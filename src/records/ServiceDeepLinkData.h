#pragma once
// A target inside the game: a kind and an id, with the campaign requirement of a mission target.
// Base of the quest record and of the post-battle guide.
#include <cstdint>
#include <memory>

#include "net/ServiceData.h"

class ServiceDeepLinkData : public VyxCore::Data::ServiceData {
  public:
    enum class QuestType : std::int32_t {
        Mission = 1,
        Pvp = 2,
        Upgrade = 3,
        Research = 4,
        Fusion = 5,
        Recycle = 6,
        Combo = 8,
        Qorv = 10,
        Store = 11,
        Combat = 12,
        MultiQuest = 13,
        UpgradeHero = 15,
        Guild = 16,
        Inventory = 17,
        Challenge = 18,
        GuildWars = 19,
        PlayerLevel = 20,
        Mastery = 21,
        GuildSiege = 22,
        AdBoost = 23,
        Misc = 24,
    };

    class ServiceAchievementRequirementData : public VyxCore::Data::ServiceData {
      public:
        int CampaignID = 0;
        int MissionID = 0;
    };

    int ID = 0;
    // A QuestType value.
    int Type = 0;
    // Only for a mission target whose "req" names a campaign; none otherwise.
    std::shared_ptr<ServiceAchievementRequirementData> Requirement;

    ServiceDeepLinkData() = default;
    explicit ServiceDeepLinkData(const VyxCore::Data::JSONObjectPtr& json) { ServiceDeepLinkData::Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
