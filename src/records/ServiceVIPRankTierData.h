#pragma once
// One VIP rank tier with its rewards ("vip_boost_ranks"; a tier's rank is its 1-based place in
// the list), and one reward of a tier. Plain records read by the general serializer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/SpriteData.h"

class ServiceVIPRankRewardData {
  public:
    std::optional<std::string> Description;
    // Set once the record has been read: the icon's name and bundle.
    SpriteData Sprite;

    // The reward works only while the VIP state is active; 0 or below counts as passive.
    bool ActivationRequired() const { return _activationRequired > 0; }

    friend void from_json(const nlohmann::json& j, ServiceVIPRankRewardData& v);
    // The same read straight from the reply's nodes.
    friend void from_node(const jsonnode::Node& j, ServiceVIPRankRewardData& v);
    friend void to_json(nlohmann::json& j, const ServiceVIPRankRewardData& v);

  private:
    template <class J>
    static void Read(const J& j, ServiceVIPRankRewardData& v);

    std::optional<std::string> _iconName;
    int _iconBundleID = 0;
    int _activationRequired = 0;
};

class ServiceVIPRankTierData {
  public:
    int PointsRequired = 0;
    // In the order of the reply; the VIP screen takes the first PassiveRewardCount as passive.
    std::optional<std::vector<ServiceVIPRankRewardData>> Rewards;

    int PassiveRewardCount() const;

    QUOBBLY_JSON_FIELDS(ServiceVIPRankTierData, (PointsRequired, "points_required"), (Rewards, "reward"))
};
