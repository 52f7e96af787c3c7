#pragma once
// Where the player can get a card or item, one button of the fragment call-to-action popup; and
// one way of earning points in an economy event.
#include <optional>
#include <string>
#include <string_view>

#include "net/JsonConverter.h"
#include "net/ServiceData.h"

class ServiceCallToActionData : public VyxCore::Data::ServiceData {
  public:
    static constexpr std::string_view EVENT_TYPE = "event";
    static constexpr std::string_view STORE_TYPE = "store";
    static constexpr std::string_view MYSTERY_BOX_TYPE = "mystery_box";

    std::string ActionType = std::string(EVENT_TYPE);
    // The event id or store item id.
    int ActionId = 0;

    ServiceCallToActionData() = default;
    explicit ServiceCallToActionData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};

// Read by the general serializer.
struct ServiceEconomyScoringActionData {
    // What the player does, shown unchanged.
    std::optional<std::string> Name;
    int Points = 0;
    int Score = 0;
    // The link code opened when the entry is tapped, with its subtype.
    int Link = 0;
    int SubType = 0;
    QUOBBLY_JSON_FIELDS(ServiceEconomyScoringActionData, (Name, "name"), (Points, "points"), (Score, "score"),
                        (Link, "link"), (SubType, "sub_type"))
};
