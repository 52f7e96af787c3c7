/*
 * Runs the shared life of the inventory markers, with the condition left to IsNew in the subclass.
 * Start evaluates it once even when refresh is disabled.
 */
#include "ui/NewInventoryNotification.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"

void NewInventoryNotification::Start() {
    Listen(_refreshEnabled);
    Refresh();
}

void NewInventoryNotification::OnDestroy() {
    Listen(false);
}

void NewInventoryNotification::SetRefreshEnabled(bool enabled) {
    if (enabled == _refreshEnabled) return;
    _refreshEnabled = enabled;
    Listen(enabled);
}

void NewInventoryNotification::Listen(bool listen) {
    // Keeps at most one registration: switching refresh off and on before Start already adds the
    // listener, and Start then adds no second.
    if (listen == listening_) return;
    listening_ = listen;
    if (listen) {
        Messenger::AddListener("ITEM_INVENTORY_UPDATED", this, &NewInventoryNotification::Refresh);
    } else {
        Messenger::RemoveListener("ITEM_INVENTORY_UPDATED", this, &NewInventoryNotification::Refresh);
    }
}

void NewInventoryNotification::HideNotification() {
    gameObject().SetActive(false);
}

void NewInventoryNotification::Refresh() {
    gameObject().SetActive(IsNew());
}
