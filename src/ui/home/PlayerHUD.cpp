/*
 * Fills the player's corner of the home HUD from the shared managers and keeps it current through
 * two messages. A player data change leads to an animated redraw, a deck change to a new portrait
 * alone. Start draws without animation, so the first values appear at once instead of running up
 * from an empty bar. A manager that is absent ends the step early and leaves on screen what was
 * there.
 */
#include "ui/home/PlayerHUD.h"

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/ServiceDeckCommanderData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"

void PlayerHUD::Awake() {
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &PlayerHUD::OnPlayerDataUpdated);
    Messenger::AddListener("DECK_UPDATED", this, &PlayerHUD::OnDeckUpdated);
}

void PlayerHUD::Start() {
    Redraw(false);
    LoadPortrait();
    if (_vipRankBar) _vipRankBar->Init();
}

void PlayerHUD::Redraw(bool animated) {
    const PlayerManager* player = Managers::Player();
    if (!player) return;
    // The name is set before the bar is checked, so a HUD without a progress bar still shows it.
    if (NameText) NameText->SetText(player->PlayerName());
    if (!ProgressBar) return;
    if (animated && gameObject().activeInHierarchy()) {
        // A newer total replaces an animation still running.
        ProgressBar->StopAllCoroutines();
        ProgressBar->StartCoroutine(ProgressBar->ValueTo(player->Level(), player->XP()));
    } else {
        ProgressBar->Level(player->Level());
        ProgressBar->XP(player->XP());
    }
}

// Goes from the current deck to its commander, from there to the card and its HUD picture. If a
// link is absent, the portrait already shown stays.
void PlayerHUD::LoadPortrait() {
    const DeckManager* decks = Managers::Deck();
    const CardManager* cards = Managers::Card();
    SpriteManager* sprites = Managers::Sprite();
    if (!Portrait || !decks || !cards || !sprites) return;
    const auto commander = decks->CurrentDeckCommander();
    const auto card = commander ? cards->GetCardByID(commander->CardID) : nullptr;
    if (!card) return;
    engine::Forget(sprites->LoadSprite(Portrait.get(), std::optional<SpriteData>(card->LeaderPictureHUD())));
}

void PlayerHUD::OnTap() {
    // A set action replaces the profile popup entirely; the two do not run together.
    if (_OnTap) {
        _OnTap();
        return;
    }
    PopupManager* popups = Managers::Popup();
    PlayerProfilePopup* popup = popups ? popups->Load<PlayerProfilePopup>(PlayerProfilePrefab) : nullptr;
    if (!popup) return;
    popup->Init(0);
    popup->Show();
}
