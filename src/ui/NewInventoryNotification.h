#pragma once
// The base of the inventory's "new" markers (foils, fragments): shown while the condition holds,
// refreshed on "ITEM_INVENTORY_UPDATED" while refresh is enabled; with refresh switched off the
// marker keeps its state through inventory changes.
#include "engine/Component.h"

class NewInventoryNotification : public engine::Component {
  public:
    bool RefreshEnabled() const { return _refreshEnabled; }
    // Removes the inventory listener, or adds it again; only on a change.
    void SetRefreshEnabled(bool enabled);
    void HideNotification();

    void Start() override;
    void OnDestroy() override;
    void Refresh();

  protected:
    virtual bool IsNew() = 0;

  private:
    void Listen(bool listen);

    bool _refreshEnabled = true;
    bool listening_ = false;
};
