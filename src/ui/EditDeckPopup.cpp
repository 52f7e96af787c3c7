/*
 * Listens to the deck manager's inventory refreshes while the deck popup is shown. OnShow
 * subscribes and OnHide unsubscribes through Subscribe, which holds the listener's id; each
 * refresh then arrives in RefreshCard.
 */
#include "ui/EditDeckPopup.h"

#include <string>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "state/DeckManager.h"

void EditDeckPopup::OnShow() {
    Popup::OnShow();
    Subscribe(true);
}

void EditDeckPopup::OnHide() {
    Subscribe(false);
    Popup::OnHide();
}

void EditDeckPopup::OnDestroy() {
    // Covers a popup destroyed without being hidden; after OnHide the id is already 0 and nothing
    // is removed.
    Subscribe(false);
    Popup::OnDestroy();
}

void EditDeckPopup::Subscribe(bool on) {
    DeckManager* deck = Managers::Deck();
    // An id of 0 means no listener. The old one is removed even when subscribing, so showing twice
    // does not leave two. If the manager is gone, the id is just forgotten.
    if (refreshListener_ != 0) {
        if (deck) deck->RemoveRefreshCardInventory(refreshListener_);
        refreshListener_ = 0;
    }
    if (!on || !deck) return;
    refreshListener_ = deck->AddRefreshCardInventory(
        Watch(),
        [this](const ServiceCardData& card, std::function<void()> done) { RefreshCard(card, done); });
}

void EditDeckPopup::RefreshCard(const ServiceCardData& card, const std::function<void()>& done) {
    // The list is not cleared on hide, so a popup shown again adds to it.
    refreshed_.push_back(card.UnitIndex.RawValue());
    if (RefreshedCardText)
        RefreshedCardText->SetText("Card " + std::to_string(card.CardID) + " level " +
                                   std::to_string(card.Level));
    // Called after the redraw to let the sender continue; an override has to call it too.
    if (done) done();
}

void EditDeckPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        EditDeckPopup& popup = root.AddComponent<EditDeckPopup>();
        popup.RefreshedCardText =
            &engine::GameObject::Create("RefreshedCard", &root).AddComponent<engine::Label>();
    });
}
