#pragma once
// The "new" marker of mythic fragments the item manager has not told the player of.
#include "ui/NewInventoryNotification.h"

class NewFragmentsNotification final : public NewInventoryNotification {
  protected:
    bool IsNew() override;
};
