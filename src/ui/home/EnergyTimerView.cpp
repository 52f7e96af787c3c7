/*
 * Polls the player manager each frame but touches the bar and the label only when their numbers
 * have changed.
 */
#include "ui/home/EnergyTimerView.h"

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "state/PlayerManager.h"
#include "ui/home/HudCountdown.h"

void EnergyTimerView::Update() {
    const PlayerManager* player = Managers::Player();
    if (!player) return;
    const int amount = PVPEnergy ? player->Stamina() : player->Energy();
    const int maximum = PVPEnergy ? player->MaxStamina() : player->MaxEnergy();
    const int left = PVPEnergy ? player->StaminaRechargeTimeLeft() : player->EnergyRechargeTimeLeft();
    // A new maximum alone counts as a change, so 5 of 10 becoming 5 of 12 still moves the bar.
    if (EnergyProgressBar && (EnergyProgressBar->Value() != static_cast<float>(amount) ||
                              EnergyProgressBar->MaxValue() != static_cast<float>(maximum))) {
        EnergyProgressBar->MinValue(0);
        EnergyProgressBar->MaxValue(static_cast<float>(maximum));
        EnergyProgressBar->Value(static_cast<float>(amount));
    }
    // The initial -1 lets the first real reading through, even 0, which hides the text.
    if (!EnergyTimerText || left == RechargeTime) return;
    RechargeTime = left;
    EnergyTimerText->gameObject().SetActive(left > 0);
    if (left > 0) EnergyTimerText->SetText(HudCountdown::Format(left));
}
