/*
 * Takes the mail list out of server replies, answers questions about it and sends the mail
 * requests. OnAPIResponse is the one place that fills or empties the list, and it raises the
 * update event after each such change; the requests themselves leave the list alone. Readers get
 * shared pointers to the held records, so a status that a caller changes shows in HasUnreadMail
 * until the next list replaces the records.
 */
#include "rewards/MailboxManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "responses/CardMessages.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void MailboxManager::Startup() {
    IHomeMailbox::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void MailboxManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void MailboxManager::OnDestroy() {
    Unregister();
}

void MailboxManager::Unregister() {
    // The check leaves another mailbox in place if one has registered since. It also makes the
    // second call harmless when OnDestroy follows Shutdown.
    if (IHomeMailbox::Current() == this) IHomeMailbox::SetCurrent(nullptr, {});
}

void MailboxManager::OnAPIResponse(JSONObject& response) {
    if (!IsMailEnabled()) {
        // Listeners hear of the switch-off once: later replies find no list and return here.
        if (!hasList_) return;
        mail_.clear();
        hasList_ = false;
        updated_.Invoke();
        return;
    }
    JSONObjectPtr node;
    // An absent or null "user_mail" says nothing about the mail, so the held list stays and no
    // listener is called.
    if (!response.TryGetField("user_mail", node) || !node || node->type() == JSONObject::Type::NULL_) return;
    mail_ = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceMailData>(node);
    // The searches below dereference every entry without a check, so null records must go before
    // anyone reads the list.
    std::erase(mail_, nullptr);
    hasList_ = true;
    updated_.Invoke();
}

bool MailboxManager::IsMailEnabled() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // No player manager or no configuration counts as disabled, so a reply handled before the
    // configuration exists leaves no list.
    return config && !config->MailboxDisabled;
}

bool MailboxManager::HasNewMail() const {
    if (!hasList_) return false;
    const int lastLook = engine::PlayerPrefs::GetInt(kLastLookKey, 0);
    // A mail stamped 1000 is not new after a look at 1000; one stamped 1001 is.
    return std::any_of(mail_.begin(), mail_.end(),
                       [lastLook](const MailPtr& mail) { return mail->Time > lastLook; });
}

void MailboxManager::HasNewMail(bool value) {
    std::int64_t now = 0;
    if (!value) {
        const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
        now = clock ? clock->seconds() : 0;
    }
    // A wrapped negative last look would make every mail new again.
    now = std::clamp<std::int64_t>(now, std::numeric_limits<std::int32_t>::min(),
                                   std::numeric_limits<std::int32_t>::max());
    // The clamp keeps this cast from changing the value: 2147483648 has become 2147483647 instead
    // of wrapping to -2147483648.
    engine::PlayerPrefs::SetInt(kLastLookKey, static_cast<int>(now));
}

bool MailboxManager::HasUnreadMail() const {
    if (!hasList_) return false;
    return std::any_of(mail_.begin(), mail_.end(),
                       [](const MailPtr& mail) { return mail->Status == ServiceMailData::STATUS_UNREAD; });
}

std::vector<MailboxManager::MailPtr> MailboxManager::GetAllMail() const {
    return mail_;
}

MailboxManager::MailPtr MailboxManager::GetMail(int mailID, int mailType) const {
    for (const MailPtr& mail : mail_)
        if (mail->MailID == mailID && mail->Type == mailType) return mail;
    return nullptr;
}

void MailboxManager::GetMailMessages(ServerCall<MailboxResponse>::Callback callback) {
    SendOn(*this, Server.get(), CardMessages::GetMailMessages(), std::move(callback));
}

void MailboxManager::MarkMessageRead(int mailID, int mailType,
                                     ServerCall<MailboxResponse>::Callback callback) {
    SendOn(*this, Server.get(), CardMessages::MarkMessageRead(mailID, mailType), std::move(callback));
}

void MailboxManager::DeleteMessage(int mailID, int mailType, ServerCall<MailboxResponse>::Callback callback) {
    SendOn(*this, Server.get(), CardMessages::DeleteMessage(mailID, mailType), std::move(callback));
}

void MailboxManager::ClaimMessageRewards(int mailID, int mailType,
                                         ServerCall<MailboxRewardsResponse>::Callback callback) {
    SendOn(*this, Server.get(), CardMessages::ClaimMessageRewards(mailID, mailType), std::move(callback));
}
