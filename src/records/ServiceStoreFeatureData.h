#pragma once
// The card filter of a featured box ("feature"): rarity bounds, card sets, shows and traits. A
// plain record the general serializer builds through its constructor from "sets" and "type".
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class ServiceStoreFeatureData {
  public:
    int RarityMin = 0;
    int RarityMax = 0;
    std::vector<int> Sets;
    std::vector<int> IPs;
    std::vector<std::string> Traits;

    ServiceStoreFeatureData() = default;
    // `sets`: comma-separated set ids (other pieces dropped). `type`: comma-separated pieces, each
    // a show by number or by member name (spaces removed, letter case ignored), else a trait.
    ServiceStoreFeatureData(std::string_view sets, std::string_view type);

    // Replaces the "{traitN}", "{traitipN}", "{iptraitN}" and "{ipN}" placeholders (N from 1):
    // traits first, then the shows' localised names, so a mixed placeholder takes the trait when
    // there is one.
    void ReplacePlaceholders(std::string& desc, std::string& desc2) const;

    friend void from_json(const nlohmann::json& j, ServiceStoreFeatureData& v);
    friend void to_json(nlohmann::json& j, const ServiceStoreFeatureData& v);
};
