/*
 * Prepares and plays the short celebration shown when a leader is unlocked. Init writes the title
 * and shows the lock; OnShow then hides the continue button and starts Celebrate, which swaps the
 * lock for the button and closes the popup.
 */
#include "ui/LeaderUnlockPopup.h"

#include "core/LocalizationUtil.h"
#include "core/StringFormat.h"
#include "engine/Templates.h"
#include "records/Card.h"

LeaderUnlockPopup& LeaderUnlockPopup::Init(const Quobbly::Data::Card& card, int level) {
    Popup::Init();
    ShowSound.clear();
    HideSound.clear();
    cardID_ = card.ID;
    level_ = level;
    std::string title = Quobbly::Utils::LocalizationUtil::LocalizeMessage(kTitleText, kTitleKey);
    // The name goes in after the message is localised, so a translation can place {x} where its
    // grammar needs it.
    StringFormat::ReplaceAll(title, "{x}", card.Name());
    if (Title) Title->SetText(std::move(title));
    // Celebrate hides the lock, so a popup prepared again needs it switched back on.
    if (Lock) Lock->SetActive(true);
    return *this;
}

void LeaderUnlockPopup::OnShow() {
    Popup::OnShow();
    if (ContinueButton) ContinueButton->SetActive(false);
    StartCoroutine(Celebrate());
}

engine::Routine LeaderUnlockPopup::Celebrate() {
    // The lock breaks where the fanfare would play; then the continue button shows for a while.
    if (Lock) Lock->SetActive(false);
    // Hands control back once, so the lock goes in one step of the routine and the button appears
    // in the next.
    co_yield nullptr;
    if (ContinueButton) ContinueButton->SetActive(true);
    co_yield engine::WaitForSeconds(kCloseDelaySeconds);
    Hide();
}

void LeaderUnlockPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        LeaderUnlockPopup& popup = root.AddComponent<LeaderUnlockPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        popup.Title = &title.AddComponent<engine::Label>();
        popup.Lock = engine::GameObject::Create("Lock", &root).handle();
        popup.ContinueButton = engine::GameObject::Create("ContinueButton", &root).handle();
    });
}
