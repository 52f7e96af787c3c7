/*
 * Switches its own object on and off on two broadcast messages. The listeners last from Start to
 * OnDestroy and do not depend on the active state, so hiding the object leaves them registered.
 */
#include "ui/NetworkStatusView.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"

void NetworkStatusView::Start() {
    Messenger::AddListener("NETWORK_SLOW", this, &NetworkStatusView::OnSlow);
    Messenger::AddListener("NETWORK_NORMAL", this, &NetworkStatusView::OnNormal);
    gameObject().SetActive(false);
}

void NetworkStatusView::OnDestroy() {
    Messenger::RemoveListener("NETWORK_SLOW", this, &NetworkStatusView::OnSlow);
    Messenger::RemoveListener("NETWORK_NORMAL", this, &NetworkStatusView::OnNormal);
}

void NetworkStatusView::OnSlow() {
    gameObject().SetActive(true);
}

void NetworkStatusView::OnNormal() {
    gameObject().SetActive(false);
}
