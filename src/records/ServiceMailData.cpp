/*
 * Fills a mailbox message from a JSON reply, giving it a default icon when the reply brings none.
 */
#include "records/ServiceMailData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceMailData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    MailID = JSONUtils::ToJSONInt(json, "mail_id", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    Time = JSONUtils::ToJSONInt(json, "timestamp", 0);
    // A message without a status counts as unread.
    Status = JSONUtils::ToJSONInt(json, "status", STATUS_UNREAD);
    Subject = JSONUtils::ToJSONString(json, "subject", "");
    Message = JSONUtils::ToJSONString(json, "message", "");
    IconType = JSONUtils::ToJSONInt(json, "icon_type", 0);
    DeepLink = JSONUtils::ToJSONInt(json, "link", 0);
    Reward = JSONObjectExtension_ServiceData::ToJSONValue<ServiceEventRewardData>(json, "reward");
    // The fallback name is built from IconType, so that has to be read first: type 3 gives
    // "MailboxIcon3". A fresh record is assigned so that nothing from an earlier icon remains.
    if (!JSONObjectExtension_ServiceData::DeserializeField(json, "icon", IconAsset)) {
        IconAsset = ServiceAssetPrefabData{};
        IconAsset->assetName = "MailboxIcon" + std::to_string(IconType);
    }
    JSONObjectExtension_ServiceData::DeserializeField(json, "text_link", TextLink);
}
