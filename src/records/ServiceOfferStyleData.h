#pragma once
// The look of a promoted offer: backgrounds, header, badge and popup art, with a sorting priority.
// The configuration lists these under "offer_styles"; one of them is marked default.
#include <optional>
#include <string>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"

struct ServiceOfferStyleData {
    std::optional<std::string> Name;
    int SortingPriority = 0;
    std::optional<ServiceAssetPrefabData> Background;
    std::optional<ServiceAssetPrefabData> Header;
    std::optional<ServiceAssetPrefabData> Badge;
    std::optional<ServiceAssetPrefabData> PopupHeader;
    std::optional<ServiceAssetPrefabData> PopupBackground;
    bool IsDefault = false;

    QUOBBLY_JSON_FIELDS(ServiceOfferStyleData, (Name, "name"), (SortingPriority, "sorting_priority"),
                        (Background, "background"), (Header, "header"), (Badge, "badge"),
                        (PopupHeader, "popup_header"), (PopupBackground, "popup_background"),
                        (IsDefault, "default"))
};
