#include "ui/NewFragmentsNotification.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "state/ItemManager.h"

void NewFragmentsNotification::Start() {
    Listen(_refreshEnabled);
    Refresh();
}

void NewFragmentsNotification::OnDestroy() {
    Listen(false);
}

void NewFragmentsNotification::SetRefreshEnabled(bool enabled) {
    if (enabled == _refreshEnabled) return;
    _refreshEnabled = enabled;
    Listen(enabled);
}

void NewFragmentsNotification::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    if (listen) {
        Messenger::AddListener("ITEM_INVENTORY_UPDATED", this, &NewFragmentsNotification::Refresh);
    } else {
        Messenger::RemoveListener("ITEM_INVENTORY_UPDATED", this, &NewFragmentsNotification::Refresh);
    }
}

void NewFragmentsNotification::HideNotification() {
    gameObject().SetActive(false);
}

void NewFragmentsNotification::Refresh() {
    auto* manager = Managers::Items();
    gameObject().SetActive(manager && manager->IsNewFragmentsNotification());
}
