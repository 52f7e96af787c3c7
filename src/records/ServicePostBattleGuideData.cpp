/*
 * Reads the deep link through the base class, then the hint's own texts and portrait.
 */
#include "records/ServicePostBattleGuideData.h"

#include "net/JSONUtils.h"

void ServicePostBattleGuideData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceDeepLinkData::Map(json);
    Title = JSONUtils::ToJSONString(json, "title", "");
    Description = JSONUtils::ToJSONString(json, "desc", "");
    ButtonText = JSONUtils::ToJSONString(json, "button_text", "");
    CharacterText = JSONUtils::ToJSONString(json, "character_text", "");
    _character = JSONUtils::ToJSONString(json, "character", "");
    // Bundle 1 is also the field's initial value. DialogSprite pairs it with _character, so "ann"
    // gives "ann_dialog" in bundle 1.
    _bundleId = JSONUtils::ToJSONInt(json, "asset_bundle", 1);
    Navigation = JSONUtils::ToJSONString(json, "nav", "");
}
