/*
 * Reads and writes the rewards of a VIP tier and counts the passive ones. Both read entry points
 * run one template, so the two JSON forms cannot drift apart.
 */
#include "records/ServiceVIPRankTierData.h"

#include <algorithm>

#include "net/JsonConverter.h"

template <class J>
void ServiceVIPRankRewardData::Read(const J& j, ServiceVIPRankRewardData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceVIPRankRewardData")) return;
    jsonbinding::ReadMember(j, "desc", v.Description);
    jsonbinding::ReadMember(j, "icon_name", v._iconName);
    jsonbinding::ReadMember(j, "icon_bundle", v._iconBundleID);
    jsonbinding::ReadMember(j, "activation_required", v._activationRequired);
    // Built last, because it needs both the name and the bundle read above. It is not written by
    // to_json, which stores the two parts instead.
    v.Sprite = SpriteData(v._iconName, v._iconBundleID);
}

void from_json(const nlohmann::json& j, ServiceVIPRankRewardData& v) {
    ServiceVIPRankRewardData::Read(j, v);
}

void from_node(const jsonnode::Node& j, ServiceVIPRankRewardData& v) {
    ServiceVIPRankRewardData::Read(j, v);
}

void to_json(nlohmann::json& j, const ServiceVIPRankRewardData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "desc", v.Description);
    jsonbinding::WriteMember(j, "icon_name", v._iconName);
    jsonbinding::WriteMember(j, "icon_bundle", v._iconBundleID);
    jsonbinding::WriteMember(j, "activation_required", v._activationRequired);
}

int ServiceVIPRankTierData::PassiveRewardCount() const {
    if (!Rewards) return 0;
    // Rewards with activation values 0, 1 and -1 count as 2 passive ones.
    return static_cast<int>(
        std::count_if(Rewards->begin(), Rewards->end(),
                      [](const ServiceVIPRankRewardData& r) { return !r.ActivationRequired(); }));
}
