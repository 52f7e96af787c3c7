/*
 * Runs one bar for two resources: Stamina() decides whether amount, maximum and recharge time come
 * from the player's stamina or energy. Update compares the bar with the player and calls
 * RefreshBar when they differ, so a change needs no message of its own. RefreshBar sets
 * isAnimating and AnimateTo clears it; in between, Update leaves the bar alone. Taps compare the
 * same amount and maximum to choose between a refill offer and, on the stamina bar, the set
 * action.
 */
#include "ui/home/PvEBar.h"

#include <memory>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "records/ServiceCombatData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/home/HudCountdown.h"
#include "ui/home/HudTaps.h"

void PvEBar::Awake() {
    Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
        "COMBAT_STARTED", Watch(), [this](const std::shared_ptr<ServiceCombatData>&) { RefreshBar(); });
}

void PvEBar::Start() {
    UIProgressBar::Start();
    RefreshBar();
}

int PvEBar::Amount() const {
    const PlayerManager* player = Managers::Player();
    if (!player) return 0;
    return Stamina() ? player->Stamina() : player->Energy();
}

int PvEBar::Maximum() const {
    const PlayerManager* player = Managers::Player();
    if (!player) return 0;
    return Stamina() ? player->MaxStamina() : player->MaxEnergy();
}

int PvEBar::RechargeTimeLeft() const {
    const PlayerManager* player = Managers::Player();
    if (!player) return 0;
    return Stamina() ? player->StaminaRechargeTimeLeft() : player->EnergyRechargeTimeLeft();
}

void PvEBar::RefreshBar() {
    const int amount = Amount();
    const int maximum = Maximum();
    MaxValue(static_cast<float>(maximum));
    if (firstUpdate) {
        firstUpdate = false;
        Value(static_cast<float>(amount));
        pressFeedback_ = gameObject().GetComponent<engine::PressFeedback>();
    } else {
        // Raised before the coroutine starts, so that Update does not take the half-moved value
        // for a change and start another animation.
        isAnimating = true;
        StartCoroutine(AnimateTo(static_cast<float>(amount)));
    }
    // The press effect follows the refill offer: at 7 of 10 it is on, at 10 of 10 it is off.
    if (pressFeedback_) pressFeedback_->SetEnabled(maximum > amount);
}

engine::Routine PvEBar::AnimateTo(float amount) {
    // Waits here until the bar has finished moving; the flag may drop only after that.
    co_yield ValueTo(amount, 1, 0.1f);
    isAnimating = false;
}

void PvEBar::Update() {
    UIProgressBar::Update();
    if (!Managers::Player()) return;
    const int left = RechargeTimeLeft();
    // The label is rewritten only when the time changes. The initial -1 differs from 0, so a
    // resource that is not recharging still gets its label cleared on the first pass.
    if (left != rechargeTime) {
        rechargeTime = left;
        if (left <= 0) {
            if (TimeText) TimeText->SetText({});
            if (TimeFrame) TimeFrame->SetActive(false);
        } else if (TimeText) {
            TimeText->SetText(HudCountdown::Format(left));
        }
    }
    if (!isAnimating &&
        (MaxValue() != static_cast<float>(Maximum()) || Value() != static_cast<float>(Amount())))
        RefreshBar();
}

void PvEBar::OfferRecharge(const char* navigationElement) {
    PopupManager* popups = Managers::Popup();
    RechargePopup* popup = popups ? popups->Load<RechargePopup>() : nullptr;
    if (!popup) return;
    popup->Init(HudTaps::Navigation(navigationElement), Stamina());
    popup->Show();
}

void PvEBar::OnTap() {
    // Without a player both numbers are 0, and 0 < 0 is false, so no popup opens.
    if (Amount() < Maximum()) OfferRecharge("pve_bar");
}

void PvPBar::OnTap() {
    // The refill offer comes first; the action gets its turn only when the stamina is full.
    if (Amount() < Maximum())
        OfferRecharge("pvp_bar");
    else if (_OnTap)
        _OnTap();
}
