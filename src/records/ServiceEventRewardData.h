#pragma once
// One bundle of rewards with the requirement to earn it: an event's rank or points tier, a
// milestone, a mail's reward or a slot-machine prize. Ordered lists one entry per thing granted in
// the server's display order, which the reward views walk to lay the bundle out.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserItemData.h"

// The kinds of a display entry (the event reward view's RewardType).
enum class EventRewardType : std::int32_t {
    Card = 0,
    Foil = 1,
    Pack = 2,
    Salvage = 3,
    Coins = 4,
    Gems = 5,
    LeaderToken = 6,
    Item = 7,
    XP = 8,
    MythicFragment = 9,
};

class FieldFilter;

class ServiceEventRewardData : public VyxCore::Data::ServiceData {
  public:
    using UnitList = std::vector<std::shared_ptr<ServiceRewardUnitData>>;

    struct RewardOrder {
        EventRewardType Type = EventRewardType::Card;
        // The position in Cards, Foils, Packs or Items; 0 for single values.
        int Index = 0;
        // The server's display order, 999 when it gives none.
        int Order = 999;
    };

    // Set by the owning event.
    int EventID = 0;
    int Tier = 0;
    int MinPoints = 0;
    // Worst rank that earns the tier; 0: no rank requirement.
    int MinRank = 0;
    int SoftCurrency = 0;
    int HardCurrency = 0;
    UnitList Cards;
    UnitList Foils;
    std::vector<ServiceRewardPackData> Packs;
    std::vector<ServiceUserItemData> Items;
    int SalvagePoints = 0;
    // -1 for a random leader.
    int LeaderTokenID = 0;
    int LeaderXP = 0;
    int MythicFragmentID = 0;
    int MythicFragmentQuantity = 0;
    bool IsClaimed = false;
    int ItemCount = 0;
    // Best rank of the tier, set by the owning event.
    int MaxRank = 0;
    // None before Map.
    std::optional<std::vector<RewardOrder>> Ordered;
    bool IsJackpot = false;

    ServiceEventRewardData() = default;
    explicit ServiceEventRewardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    bool IsEmpty() const { return !Ordered || Ordered->empty(); }

  private:
    void MapPacks(const FieldFilter& fields);
    void MapCards(const FieldFilter& fields);
    void MapLeaderToken(const FieldFilter& fields);
    void MapCurrencies(const FieldFilter& fields);
    void Add(EventRewardType type, int index, int order) {
        Ordered->push_back(RewardOrder{type, index, order});
    }
};
