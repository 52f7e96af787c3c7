/*
 * Fills the slot machine record from the server's reply: localized texts first, then counters,
 * reset times, prizes and the optional opening effect. It can be run again on the same object,
 * since the prize list is assigned anew and the effect is dropped before it is read.
 */
#include "records/ServiceSlotMachineData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceEventRewardData.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceSlotMachineData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // The prefix chooses the localization entries: a localization_key of "spring" gives
    // "Strings/spring_name" and "Strings/spring_desc", and without the field
    // "Strings/slotmachine_name" and "Strings/slotmachine_desc" are used.
    std::string prefix = "Strings/slotmachine";
    if (json && json->HasField("localization_key")) {
        prefix = "Strings/" + JSONUtils::ToJSONString(json, "localization_key", "");
    }
    // The raw texts are fallbacks only, never keys of their own.
    Name = LocalizationUtil::getLocalizedString(prefix + "_name", JSONUtils::ToJSONString(json, "name", ""));
    Desc = LocalizationUtil::getLocalizedString(prefix + "_desc", JSONUtils::ToJSONString(json, "desc", ""));
    NextPullCost = JSONUtils::ToJSONInt(json, "cost", 0);
    PullsToday = JSONUtils::ToJSONInt(json, "pulls", 0);
    StampsCollected = JSONUtils::ToJSONInt(json, "stamps", 0);
    NextResetTime = JSONUtils::ToJSONLong(json, "reset_time", 0);
    NextJackpotResetTime = JSONUtils::ToJSONLong(json, "mythic_end_time", 0);
    SlotPrizePool = JSONObjectExtension_ServiceData::ToJSONList<ServiceEventRewardData>(json, "rewards");
    // Without this reset, a reply that has no open_effect would leave the previous effect in
    // place.
    OpenEffect.reset();
    if (json && json->HasField("open_effect")) {
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(json->GetField("open_effect"));
    }
    DropRateData = JSONUtils::ToJSONString(json, "drop_rate_data", "");
    // The fallback 0 is Unavailable.
    AdPullState = static_cast<SlotMachineAdPullState>(JSONUtils::ToJSONInt(json, "ad_pull_available", 0));
}
