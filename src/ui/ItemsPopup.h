#pragma once
// The item inventory: one entry per item the player holds, with its quantity. Prepared again each
// time it opens; once shown it tells the item manager that the inventory was viewed.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

class ItemsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ItemsPopup";

    engine::Handle<engine::GameObject> Grid;

    using Popup::Init;
    // Clears the selection and refreshes the grid.
    ItemsPopup& Init() override;
    void OnAfterShow() override;
    int Selected() const { return selected_; }

    static void RegisterTemplate();

  private:
    int selected_ = -1;
};
