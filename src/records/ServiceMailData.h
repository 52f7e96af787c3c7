#pragma once
// One message of the player's mailbox ("user_mail"): subject, text, icon, an optional deep link or
// text link and an optional reward claimed from the message.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceEventRewardData.h"
#include "records/TextLink.h"

class ServiceMailData : public VyxCore::Data::ServiceData {
  public:
    static constexpr int STATUS_UNREAD = 0;
    static constexpr int STATUS_READ = 1;
    static constexpr int STATUS_CLAIMED = 2;

    int MailID = 0;
    int Type = 0;
    int UserID = 0;
    // Seconds; sent as a 32-bit integer.
    std::int64_t Time = 0;
    int Status = STATUS_UNREAD;
    std::string Subject;
    std::string Message;
    int IconType = 0;
    // A deep-link code of the screen manager; 0: none.
    int DeepLink = 0;
    std::shared_ptr<ServiceEventRewardData> Reward;
    // Without "icon": the asset "MailboxIcon" followed by IconType.
    std::optional<ServiceAssetPrefabData> IconAsset;
    std::optional<::TextLink> TextLink;

    ServiceMailData() = default;
    explicit ServiceMailData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    bool HasReward() const { return Reward && !Reward->IsEmpty(); }
    bool IsClaimable() const { return HasReward() && Status != STATUS_CLAIMED; }
    bool IsLinked() const { return DeepLink != 0; }
};
