// The battle buttons: enabling, their look, the speed labels, and when surrender is refused.
#include <string>

#include "battle/BoardView.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

// Turns the battle buttons on and off, writes the speed label and decides when surrender is
// refused. Up/down buttons share one helper that changes their input state and the sprite of the
// "Frame" child in their up state. Toggles just lose or regain their box collider, so their look
// stays the same, and the hero squad button is hidden outright. Unassigned buttons are skipped.
void BoardView::SetButtonDisabled(engine::UpDownButton* button, bool isDisabled, const char* sprite,
                                  const char* disabledSprite) {
    if (!button) return;
    button->SetButtonEnabled(!isDisabled);
    engine::GameObject* up = button->upStateObject();
    engine::GameObject* frame = up ? up->Find("Frame") : nullptr;
    if (auto* look = frame ? frame->GetComponent<engine::SlicedSprite>() : nullptr)
        look->SetSpriteName(isDisabled ? disabledSprite : sprite);
}

void BoardView::SetToggleDisabled(engine::Toggle* toggle, bool isDisabled) {
    auto* box = toggle ? toggle->gameObject().GetComponent<engine::BoxCollider>() : nullptr;
    if (box) box->SetEnabled(!isDisabled);
}

void BoardView::DisableSkipButton(bool isDisabled) {
    SetButtonDisabled(SkipButton.get(), isDisabled, kSkipSprite, kSkipDisabledSprite);
}

void BoardView::DisableSpeedButton(bool isDisabled) {
    SetButtonDisabled(SpeedButton.get(), isDisabled, kSpeedSprite, kSpeedDisabledSprite);
}

void BoardView::DisableSurrenderButton(bool isDisabled) {
    SetButtonDisabled(SurrenderButton.get(), isDisabled, kSurrenderSprite, kSurrenderDisabledSprite);
}

void BoardView::DisableAutoPlayButton(bool isDisabled) {
    SetToggleDisabled(AutoPlayButton.get(), isDisabled);
}

void BoardView::DisableTurboBattleButton(bool isDisabled) {
    SetToggleDisabled(TurboBattleButton.get(), isDisabled);
}

void BoardView::DisableHeroSquadButton(bool isDisabled) {
    if (HeroSquadButton) HeroSquadButton->SetActive(!isDisabled);
}

void BoardView::updateBattleSpeedButton(int battleSpeed) {
    const std::string text = "x" + std::to_string(battleSpeed);
    if (SpeedButtonUpIcon) SpeedButtonUpIcon->SetText(text);
    if (SpeedButtonDownIcon) SpeedButtonDownIcon->SetText(text);
}

// A single true condition refuses surrender. A missing OptionsUI counts as hidden options and so
// refuses, while a missing PlayUI or popup manager counts as nothing in the way.
bool BoardView::SurrenderDisabled() const {
    const PopupManager* popups = Managers::Popup();
    const PlayerManager* player = Managers::Player();
    // ShowComboUI sets comboUIActive in both combo modes, but the flag blocks surrender just in
    // slot mode. Without a player manager, slot mode is assumed.
    const bool slotCombos = comboUIActive && !(player && player->UsingBattlefieldCombos());
    const bool playing = PlayUI && PlayUI->activeSelf();
    const bool optionsHidden = !OptionsUI || !OptionsUI->activeSelf();
    return slotCombos || playing || (popups && popups->popupIsOpen()) || optionsHidden;
}
