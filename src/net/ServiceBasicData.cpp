/*
 * Reads the reply header and the request echo field by field, each with a fallback for an absent
 * field, and turns the header's message entries into one text.
 */
#include "net/ServiceBasicData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONUtils.h"

namespace VyxCore::Data {

void ServiceBasicData::Map(const JSONObjectPtr& json) {
    TimeStamp = JSONUtils::ToJSONString(json, "time", "");
    Version = JSONUtils::ToJSONString(json, "version", "");
    // Runs after the version read, so the marker replaces whatever version the reply carried.
    if (json && json->HasField("invalid_credentials")) Version = std::string(kInvalidCredentials);
    // A reply without "result" counts as accepted, unlike a default-constructed header.
    Result = JSONUtils::ToJSONBool(json, "result", true);
    ResultMessages = JSONUtils::ToJSONStringList(json, "result_message");
    Collect();
}

std::string ServiceBasicData::ResultMessage() const {
    if (ResultMessages.empty()) return {};
    if (ResultMessages.size() == 2) {
        // {"Hello", "greet"} looks up "Strings/greet" and passes "Hello" along as the English
        // text.
        return Quobbly::Utils::LocalizationUtil::getLocalizedString("Strings/" + ResultMessages[1],
                                                                    ResultMessages[0]);
    }
    std::string joined;
    for (const std::string& part : ResultMessages) joined += part;
    return joined;
}

void ServiceRequestData::Map(const JSONObjectPtr& json) {
    Message = JSONUtils::ToJSONString(json, "message", "");
    UserID = JSONUtils::ToJSONString(json, "user_id", "");
    Password = JSONUtils::ToJSONString(json, "password", "");
    SetID = JSONUtils::ToJSONInt(json, "set id", 0);
    Collect();
}

}  // namespace VyxCore::Data
