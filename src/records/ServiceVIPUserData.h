#pragma once
// The player's own VIP state ("user_vip_data"). A plain record read by the general serializer.
#include <cstdint>

#include "net/JsonConverter.h"

class ServiceVIPUserData {
  public:
    bool Active = false;
    std::int64_t EndTime = 0;
    // 1-based, matching a tier's place in the tier list.
    int Rank = 0;

    QUOBBLY_JSON_FIELDS(ServiceVIPUserData, (Active, "vip_active"), (EndTime, "vip_end_time"),
                        (Rank, "vip_rank"))
};
