/*
 * Keeps a container's active flag in step with one expanded state, which the button's click flips.
 */
#include "engine/UiDropDown.h"

namespace engine {

void DropDownMenu::SetExpanded(bool expanded) {
    // Done before the equality test, so a repeated call still corrects the container but raises no
    // event.
    if (itemContainer_) itemContainer_->SetActive(expanded);
    if (expanded == expanded_) return;
    expanded_ = expanded;
    onExpandedChanged.Invoke(expanded);
}

void DropDownMenu::SetButton(Button& button) {
    // Without this the previous button would go on toggling the menu.
    if (button_) button_->onClick.RemoveListener(clickListener_);
    button_ = &button;
    clickListener_ = button.onClick.AddListener(*this, [this](Vector2) { SetExpanded(!expanded_); });
}

void DropDownMenu::SetItemContainer(GameObject& container) {
    itemContainer_ = container.handle();
    container.SetActive(expanded_);
}

}  // namespace engine
