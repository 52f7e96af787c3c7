/*
 * Maps a pick-one reward choice from JSON, working down from the choice to its options and from
 * each option to its cards, items and mythic fragments. Each level reads its own fields and leaves
 * nested objects to the Map of their type.
 */
#include "records/ServiceRewardChoiceData.h"

#include <charconv>

#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceAnimatedPrefabData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceCardRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
}

void ServiceMythicFragmentRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // The id arrives as text because it may be the word "random", which also stands in when the
    // field is missing; neither case is logged.
    std::string fragment = JSONUtils::ToJSONString(json, "fragment_id", "random");
    // Set before parsing, since from_chars leaves its target untouched when no number is found.
    ID = 0;
    if (fragment != "random") {
        const char* end = fragment.data() + fragment.size();
        auto [ptr, ec] = std::from_chars(fragment.data(), end, ID);
        // The end check rejects text that only starts with a number: "12a" parses as 12 but stops
        // at the "a", so the ID goes back to 0.
        if (ec != std::errc() || ptr != end) {
            // Not a fragment id the server sends: counted as a random fragment.
            ID = 0;
            _Log<SLog::Data>::Error("ServiceMythicFragmentRewardData: fragment_id '{0}' is not a number",
                                    fragment);
        }
    }
    Set = JSONUtils::ToJSONString(json, "set", "");
    Quantity = JSONUtils::ToJSONInt(json, "quantity", 0);
}

void ServiceRewardChoiceOptionData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    Cards = JSONObjectExtension_ServiceData::ToJSONList<ServiceCardRewardData>(json, "give_card");
    JSONObjectExtension_ServiceData::DeserializeField(json, "item", Items);
    MythicFragments = JSONObjectExtension_ServiceData::ToJSONList<ServiceMythicFragmentRewardData>(
        json, "give_mythic_fragment");
}

void ServiceRewardChoiceData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    Options = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardChoiceOptionData>(json, "options");
    // Drops the effect of an earlier Map, so a choice without "open_effect" ends up with none.
    OpenEffect.reset();
    JSONObjectPtr effect;
    if (json && json->TryGetField("open_effect", effect))
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(effect);
    RerollHCCost = JSONUtils::ToJSONInt(json, "reroll_hc_cost", 0);
    LimitedRerolls = JSONUtils::ToJSONBool(json, "rerolls_limited", false);
    RerollsRemaining = JSONUtils::ToJSONInt(json, "rerolls_remaining", 0);
}
