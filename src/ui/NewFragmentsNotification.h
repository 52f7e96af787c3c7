#pragma once
// The "new" marker of fragments: the item manager has mythic fragments the player has not been told of. Refreshed on "ITEM_INVENTORY_UPDATED" while refresh is enabled;
// with refresh switched off it keeps its state through inventory changes.
#include "engine/Component.h"

class NewFragmentsNotification : public engine::Component {
  public:
    bool RefreshEnabled() const { return _refreshEnabled; }
    // Removes the inventory listener, or adds it again; only on a change.
    void SetRefreshEnabled(bool enabled);
    void HideNotification();

    void Start() override;
    void OnDestroy() override;
    void Refresh();

  private:
    void Listen(bool listen);

    bool _refreshEnabled = true;
    bool listening_ = false;
};
