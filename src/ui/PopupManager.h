#pragma once
// The stack of visible popups and the queue of waiting ones.
#include "core/GameManager.h"

class PopupManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // True while at least one popup is visible.
    bool popupIsOpen() const { return visibleCount_ > 0; }

  private:
    int visibleCount_ = 0;
};
