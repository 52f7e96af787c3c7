/*
 * Presents the leader unlock popup and reports its end to the caller, being the current
 * IDeckPopups while enabled. The caller's handler is shared between the popup's hide callback and
 * the shown_ list: hiding runs it at once, and Update runs it for a popup that vanished without
 * hiding.
 */
#include "portraits/DeckPopups.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "portraits/LeaderUnlockPopup.h"
#include "ui/PopupManager.h"

namespace {
// Runs the handler the first time only.
void RunOnce(const std::shared_ptr<std::function<void()>>& handler) {
    if (!*handler) return;
    // Emptied before the call, so a handler that leads back here finds nothing to run again.
    std::function<void()> run = std::move(*handler);
    *handler = nullptr;
    run();
}
}  // namespace

void DeckPopups::OnEnable() {
    LeaderUnlockPopup::RegisterTemplate();
    IDeckPopups::SetCurrent(this, Watch());
}

void DeckPopups::OnDisable() {
    // Another instance may have registered since, and its registration must stay.
    if (IDeckPopups::Current() == this) IDeckPopups::SetCurrent(nullptr, {});
}

void DeckPopups::Update() {
    std::vector<Shown> gone;
    std::erase_if(shown_, [&gone](const Shown& s) {
        // An empty handler has already run, or the caller gave none; either way the wait is over.
        if (!*s.onHidden) return true;
        if (s.popup) return false;
        gone.push_back(s);
        return true;
    });
    // Run only after the sweep, because a handler may show another popup and so add to shown_,
    // which must not change inside erase_if.
    for (const Shown& s : gone) RunOnce(s.onHidden);
}

void DeckPopups::HideTopmost() {
    if (PopupManager* popups = Managers::Popup()) popups->HideTopPopup();
}

bool DeckPopups::ShowLeaderUnlock(const Quobbly::Data::Card& card, int level,
                                  std::function<void()> onHidden) {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        SLog::Default::Error("No popup manager to show the leader unlock");
        return false;
    }
    LeaderUnlockPopup* popup = popups->Load<LeaderUnlockPopup>();
    // On a false return onHidden is dropped without being run.
    if (!popup) return false;
    popup->Init(card, level);
    auto handler = std::make_shared<std::function<void()>>(std::move(onHidden));
    popup->setOnHide([handler](Popup&) { RunOnce(handler); });
    shown_.push_back({engine::Handle<Popup>(popup), handler});
    popup->Show();
    return true;
}
