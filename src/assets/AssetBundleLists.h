#pragma once
// The server's bundle lists, "asset_bundles_v2" and "asset_bundles_v3", read entry by entry. An
// entry that does not read, one whose name is not safe (AssetBundleNames::IsSafe), and a v3 entry
// without a hash for the running platform are logged and left out; the others are kept in order.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/ExtendedAssetBundleDescription.h"
#include "net/JSONObject.h"

namespace AssetBundleLists {

std::vector<AssetBundleData> ReadV2(const nlohmann::json& list);
std::vector<ExtendedAssetBundleDescription> ReadV3(const nlohmann::json& list);

// The list under `field` of a reply; none when the reply has no such field.
std::optional<std::vector<AssetBundleData>> ReadV2(const VyxCore::Data::JSONObjectPtr& reply,
                                                   std::string_view field = "asset_bundles_v2");
std::optional<std::vector<ExtendedAssetBundleDescription>> ReadV3(
    const VyxCore::Data::JSONObjectPtr& reply, std::string_view field = "asset_bundles_v3");
std::optional<std::vector<AssetBundleData>> ReadV2(VyxCore::Data::JSONObject& reply,
                                                   std::string_view field = "asset_bundles_v2");
std::optional<std::vector<ExtendedAssetBundleDescription>> ReadV3(
    VyxCore::Data::JSONObject& reply, std::string_view field = "asset_bundles_v3");

}  // namespace AssetBundleLists
