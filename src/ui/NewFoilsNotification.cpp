#include "ui/NewFoilsNotification.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "state/DeckManager.h"

void NewFoilsNotification::Start() {
    Listen(_refreshEnabled);
    Refresh();
}

void NewFoilsNotification::OnDestroy() {
    Listen(false);
}

void NewFoilsNotification::SetRefreshEnabled(bool enabled) {
    if (enabled == _refreshEnabled) return;
    _refreshEnabled = enabled;
    Listen(enabled);
}

void NewFoilsNotification::Listen(bool listen) {
    if (listen == listening_) return;
    listening_ = listen;
    if (listen) {
        Messenger::AddListener("ITEM_INVENTORY_UPDATED", this, &NewFoilsNotification::Refresh);
    } else {
        Messenger::RemoveListener("ITEM_INVENTORY_UPDATED", this, &NewFoilsNotification::Refresh);
    }
}

void NewFoilsNotification::HideNotification() {
    gameObject().SetActive(false);
}

void NewFoilsNotification::Refresh() {
    auto* manager = Managers::Deck();
    gameObject().SetActive(manager && manager->IsNewFoilsNotification());
}
