#include "rewards/MailboxManager.h"

#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {
constexpr const char* kLastLookKey = "mailbox_time";
}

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
    if (IHomeMailbox::Current() == this) IHomeMailbox::SetCurrent(nullptr, {});
}

void MailboxManager::OnAPIResponse(JSONObject& response) {
    if (!IsMailEnabled()) return;
    JSONObjectPtr node;
    if (!response.TryGetField("user_mail", node) || !node) return;
    mail_ = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceMailData>(node);
    hasList_ = true;
    updated_.Invoke();
}

bool MailboxManager::IsMailEnabled() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && !config->MailboxDisabled;
}

bool MailboxManager::HasNewMail() const {
    if (!hasList_) return false;
    const int lastLook = engine::PlayerPrefs::GetInt(kLastLookKey, 0);
    for (const auto& mail : mail_)
        if (mail && mail->Time > lastLook) return true;
    return false;
}
