#pragma once
// Where the player can get a card or item, one button of the fragment call-to-action popup; and
// one way of earning points in an economy event.
#include <optional>
#include <string>
#include <string_view>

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
