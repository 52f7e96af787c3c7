/*
 * Answers requests for a loading notice and a combo grid by opening both through the popup
 * manager, and offers itself as the current IComboPopups while enabled.
 */
#include "collection/ComboPopups.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "collection/ComboGridPopup.h"
#include "ui/PopupManager.h"

void ComboPopups::OnEnable() {
    ComboGridPopup::RegisterTemplate();
    IComboPopups::SetCurrent(this, Watch());
}

void ComboPopups::OnDisable() {
    // Another instance may have taken the slot since, so only the current holder clears it.
    if (IComboPopups::Current() == this) IComboPopups::SetCurrent(nullptr, {});
}

void ComboPopups::ShowLoading(const std::string& text) {
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    // A message without a time of its own stays until it is hidden.
    loading_ = popups->Message(text, {}, {}, 0.0f);
}

void ComboPopups::HideLoading() {
    PopupManager* popups = Managers::Popup();
    if (popups && loading_) popups->Hide(loading_.get());
    loading_.Reset();
}

bool ComboPopups::ShowComboGrid(const Quobbly::Data::Card& card, bool maxLevel,
                                const std::vector<int>& discovered, bool fromDeck) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        SLog::Default::Error("No popup manager to show the combo grid");
        return false;
    }
    ComboGridPopup* popup = popups->Load<ComboGridPopup>();
    if (!popup) return false;
    // Init comes before Show, so the grid has its card by the time it opens.
    popup->Init(card, maxLevel, discovered, fromDeck);
    popup->Show();
    return true;
}
