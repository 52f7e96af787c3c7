/*
 * Reads an opening effect from its JSON node; a missing name, animation or sound falls back to
 * empty text, a missing bundle to 0.
 */
#include "records/ServiceAnimatedPrefabData.h"

#include "net/JSONUtils.h"

void ServiceAnimatedPrefabData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    PrefabName = JSONUtils::ToJSONString(json, "prefab", "");
    AnimationName = JSONUtils::ToJSONString(json, "animation", "");
    BundleID = JSONUtils::ToJSONInt(json, "bundle_id", 0);
    Sound = JSONUtils::ToJSONString(json, "open_sound", "");
}
