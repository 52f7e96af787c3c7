/*
 * Turns a click on the object's own button into opening the deck editor, which the popup manager
 * finds or loads. The editor is initialised before it is shown; without a manager or editor,
 * nothing happens.
 */
#include "cardviews/SwapDeckButton.h"

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"

void SwapDeckButton::Start() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(*this, [this](engine::Vector2) { OnSwapDeck(); });
}

void SwapDeckButton::OnSwapDeck() {
    PopupManager* popups = Managers::Popup();
    EditDeckPopup* editor = popups ? popups->GetOrLoadPopup<EditDeckPopup>() : nullptr;
    if (!editor) return;
    editor->Init();
    editor->Show();
}
