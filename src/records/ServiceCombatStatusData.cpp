/*
 * Reads one card status from its JSON element and renders it as log-style text; the type of
 * "value" decides whether the amount and its qualifier are taken at all.
 */
#include "records/ServiceCombatStatusData.h"

#include "core/VyxDebug.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void ServiceCombatStatusData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardUID = JSONUtils::ToJSONInt(json, "card_uid", 0);
    StatusFlag = JSONUtils::ToJSONString(json, "status_flag", "ERROR");
    StatusValue = 0;
    StatusString.reset();
    JSONObjectPtr value;
    if (!json || !json->TryGetField("value", value) || !value) return;
    // A numeric text such as "5" has the wrong type here: it ends in the failure report, with
    // StatusValue 0 and StatusString unset, while uid and flag stay as read.
    if (value->type() == JSONObject::Type::NUMBER) {
        StatusValue = JSONUtils::ToJSONInt(json, "value", 0);
        StatusString = JSONUtils::ToJSONString(json, "status_string", "");
        return;
    }
    VyxDebug::Fail("The \"value\" field of a combat status wasn't a number, card_uid: {0}, status_flag: {1}",
                   CardUID, StatusFlag);
}

std::string ServiceCombatStatusData::ToString() const {
    return "[ServiceCombatStatusData: CardUID=" + std::to_string(CardUID) + ", StatusFlag=" + StatusFlag +
           ", StatusValue=" + std::to_string(StatusValue) + ", StatusString=" + StatusString.value_or("") +
           "]";
}
