#pragma once
// The "new" marker of foils the deck manager has not told the player of.
#include "ui/NewInventoryNotification.h"

class NewFoilsNotification final : public NewInventoryNotification {
  protected:
    bool IsNew() override;
};
