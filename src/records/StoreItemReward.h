#pragma once
// One reward tile of a store offer: name, quantity text, icon or art object, tooltip and, for
// leader tokens, the leader; with the source the views read (bundle element, item definition or
// card offer).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "records/ServiceAssetPrefabData.h"

namespace Quobbly::Data {
class Card;
}
class ServiceItemData;
class ServiceStoreBundleItemData;
class ServiceStoreItemCardData;

enum class RewardType : std::int32_t {
    HardCurrency = 0,
    SoftCurrency = 1,
    Salvage = 2,
    HeroToken = 3,
    Item = 4,
    Card = 5,
    RandomCard = 6,
    Generic = 7,
};

class StoreItemReward {
  public:
    using Extra =
        std::variant<std::monostate, std::shared_ptr<const ServiceStoreBundleItemData>,
                     std::shared_ptr<const ServiceItemData>, std::shared_ptr<const ServiceStoreItemCardData>>;

    RewardType Type;
    std::string Name;
    // "x" and the number, or empty.
    std::string Quantity;
    std::string IconName;
    // Shown instead of the icon when present.
    std::optional<ServiceAssetPrefabData> Prefab;
    std::shared_ptr<const Quobbly::Data::Card> Leader;
    std::string Descriptor;
    std::string DefaultTooltip;
    Extra ExtraData;

    StoreItemReward(RewardType type, std::string name, std::string quantity, std::string iconName,
                    std::optional<ServiceAssetPrefabData> prefab = std::nullopt,
                    std::shared_ptr<const Quobbly::Data::Card> leader = nullptr, std::string descriptor = {},
                    std::string defaultTooltip = {}, Extra extraData = {})
        : Type(type),
          Name(std::move(name)),
          Quantity(std::move(quantity)),
          IconName(std::move(iconName)),
          Prefab(std::move(prefab)),
          Leader(std::move(leader)),
          Descriptor(std::move(descriptor)),
          DefaultTooltip(std::move(defaultTooltip)),
          ExtraData(std::move(extraData)) {}
};
