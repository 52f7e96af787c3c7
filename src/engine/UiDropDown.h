#pragma once
// A drop-down menu: a button that opens and closes a container of items. The container is shown
// exactly while the menu is expanded; every change of the expanded state is announced.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"

namespace engine {

class DropDownMenu : public Component {
  public:
    // Raised with the new state.
    UiEvent<bool> onExpandedChanged;

    bool expanded() const { return expanded_; }
    void SetExpanded(bool expanded);

    Button* button() const { return button_.get(); }
    // A click on the button toggles the menu.
    void SetButton(Button& button);
    GameObject* itemContainer() const { return itemContainer_.get(); }
    void SetItemContainer(GameObject& container);

  private:
    Handle<Button> button_;
    Handle<GameObject> itemContainer_;
    int clickListener_ = 0;
    bool expanded_ = false;
};

}  // namespace engine
