/*
 * Shows the arena opponent with the rewards for beating them, and lets the player fight, pay for
 * another opponent or edit the deck. Init takes the opponent from the arena manager, wires the
 * buttons and paints; later paints reuse the stored Opponent, which a successful refresh replaces.
 * Fight and refresh requests block touch while they are out, and their replies hold a handle to
 * the popup in case it is gone by then. A fight pressed without stamina leads to the recharge
 * offer and is remembered in _startClicked for the next OnShow.
 */
#include "arena/PvPOpponentPopup.h"

#include <optional>
#include <string>

#include "arena/ArenaManager.h"
#include "arena/OpponentIslandSwap.h"
#include "assets/SpriteManager.h"
#include "cardviews/LeaderInfoPopup.h"
#include "assets/AudioManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/PlayerText.h"
#include "engine/TweenTo.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceOpponentData.h"
#include "records/ServicePVPLevelData.h"
#include "responses/BattleResponses.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void Notice(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// A reply without a Response counts as a failure, so callers may test this before reading anything
// else.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

}  // namespace

void PvPOpponentPopup::Awake() {
    Popup::Awake();
    // The message only triggers a repaint of the stored Opponent; it does not fetch a new one from
    // the arena manager.
    Messenger::AddListener<>("HUNTING_RIVALS_UPDATED", Watch(), [this] { OnOpponentUpdate(); });
}

PvPOpponentPopup& PvPOpponentPopup::Init() {
    Popup::Init();
    _startClicked = false;
    Background = {0, 0, 0, 0};
    const ArenaManager* arena = Managers::Arena();
    Opponent = arena ? arena->PVPOpponent() : nullptr;
    WireButtons();
    OnOpponentUpdate();
    return *this;
}

void PvPOpponentPopup::WireButtons() {
    const auto wire = [this](const engine::Handle<engine::Button>& button, void (PvPOpponentPopup::*press)()) {
        if (!button) return;
        // Init can run more than once on the same popup, and without this clearing a single press
        // would call its handler once per Init.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*this, [this, press](engine::Vector2) { (this->*press)(); });
    };
    wire(FightButton, &PvPOpponentPopup::OnFight);
    wire(RefreshButton, &PvPOpponentPopup::OnRefresh);
    wire(SwapDeckButton, &PvPOpponentPopup::OnSwapDeck);
}

// Repaints everything from Opponent. Each widget is tested on its own, so a layout that lacks some
// of them still gets the rest filled.
void PvPOpponentPopup::OnOpponentUpdate() {
    if (!Opponent) return;
    // Shortening comes first, so the length limits apply to the name itself and not to whatever
    // Neutralise makes of it.
    if (OpponentNameText)
        OpponentNameText->SetText(PlayerText::Neutralise(PlayerText::Shorten(Opponent->Name, kNameLongest, kNameKept)));
    CardManager* cards = Managers::Card();
    if (OppIsland && Opponent->Commander) {
        OppIsland->Init(cards ? cards->GetCardByID(Opponent->Commander->CardID) : nullptr, Opponent->Commander->Level,
                        0);
        if (OppIsland->Island) OppIsland->Island->gameObject().SetActive(false);
        if (auto* tap = OppIsland->gameObject().GetComponent<engine::Button>()) {
            // This runs on every repaint, so old listeners must go or one tap would open the
            // leader's details several times.
            tap->onClick.RemoveAllListeners();
            tap->onClick.AddListener(*this, [this](engine::Vector2) { ShowOppLeaderInfoPopup(); });
        }
    }
    if (CoinRewardText) CoinRewardText->SetText("+" + std::to_string(Opponent->GoldReward));
    if (BattlePointsRewardText) BattlePointsRewardText->SetText("+" + std::to_string(Opponent->PointsReward));
    for (const auto& text : RefreshCostTexts)
        if (text) text->SetText(std::to_string(Opponent->RefreshCost));
    if (Opponent->LeaderTokenIDReward > 0 && TokenRewardSprite && cards && Managers::Sprite()) {
        if (const auto leader = cards->GetCardByID(Opponent->LeaderTokenIDReward))
            engine::Forget(Managers::Sprite()->LoadSprite(TokenRewardSprite.get(),
                                                          std::optional<SpriteData>(leader->LeaderPictureToken())));
    }
    const ArenaManager* arena = Managers::Arena();
    const auto level = arena ? arena->GetRankData(Opponent->Level) : nullptr;
    if (OppRankIcons && level) OppRankIcons->initialize(*level, Opponent->Level, 0);
}

void PvPOpponentPopup::OnFight() {
    const PlayerManager* player = Managers::Player();
    const int stamina = player ? player->Stamina() : 0;
    ArenaManager* arena = Managers::Arena();
    // A second press after the offer was dismissed opens the offer again: only stamina starts.
    if (stamina > 0 && arena) {
        // Blocked before sending so that a second press can't start a second battle. Touch comes
        // back if the request isn't sent, if the battle is refused, or if it succeeds with no
        // _OnFight set; otherwise _OnFight takes over with touch still off.
        IsTouchEnabled(false);
        engine::Handle<PvPOpponentPopup> self(this);
        const bool sent = arena->StartArenaBattle(std::function<void(StartArenaBattleResponse&)>(
            [self](StartArenaBattleResponse& reply) {
                if (!self) return;
                if (Succeeded(reply)) {
                    if (self->_OnFight) self->_OnFight();
                    else self->IsTouchEnabled(true);
                    return;
                }
                self->IsTouchEnabled(true);
                Notice(reply.Response ? reply.Response->ResultMessage() : std::string());
            }));
        if (!sent) IsTouchEnabled(true);
        return;
    }
    _startClicked = true;
    PopupManager* popups = Managers::Popup();
    if (RechargePopup* offer = popups ? popups->Load<RechargePopup>() : nullptr) {
        offer->Init(StoreNavigationData{"battle", "", -1}, true);
        offer->Show();
    }
}

// Finishes a fight that was waiting for stamina. Pressing fight at 0 stamina sets _startClicked
// and opens the offer; if the popup is shown again with 5, the battle starts without another
// press. If stamina is still 0, the flag is cleared, so a later showing doesn't start a fight
// unasked.
void PvPOpponentPopup::OnShow() {
    Popup::OnShow();
    const PlayerManager* player = Managers::Player();
    if (_startClicked && player && player->Stamina() > 0) {
        gameObject().SetActive(false);
        OnFight();
    } else {
        _startClicked = false;
    }
}

void PvPOpponentPopup::OnRefresh() {
    if (!Opponent) return;
    const PlayerManager* player = Managers::Player();
    // Having exactly the cost is enough: with a cost of 100, 100 coins go through and 99 bring up
    // the notice.
    if (!player || player->SoftCurrency() < Opponent->RefreshCost) {
        Notice(LocalizationUtil::getLocalizedString("Messages/Not Enough Coins Refresh Message", ""));
        return;
    }
    ArenaManager* arena = Managers::Arena();
    if (!arena) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kRefreshSound);
    IsTouchEnabled(false);
    engine::Handle<PvPOpponentPopup> self(this);
    const bool sent = arena->RefreshArenaOpponent([self](RefreshArenaOpponentResponse& reply) {
        if (!self) return;
        self->IsTouchEnabled(true);
        if (!Succeeded(reply)) return;
        // Must be stored before the animation starts, because the repaint it triggers reads
        // Opponent.
        self->Opponent = reply.Opponent;
        self->StartCoroutine(self->AnimateOpponentUpdate());
        if (self->_OnRefresh) self->_OnRefresh();
    });
    if (!sent) IsTouchEnabled(true);
}

// The repaint is handed to the island swap as a callback, so the swap decides when the new details
// appear. Touch stays off until the swap has finished.
engine::Routine PvPOpponentPopup::AnimateOpponentUpdate() {
    IsTouchEnabled(false);
    engine::RoutineHandle swap = StartCoroutine(SwapOpponentIsland(OppIsland, kLongMove, [this] { OnOpponentUpdate(); }));
    co_yield swap;
    IsTouchEnabled(true);
}

void PvPOpponentPopup::OnSwapDeck() {
    PopupManager* popups = Managers::Popup();
    if (EditDeckPopup* editor = popups ? popups->Load<EditDeckPopup>() : nullptr) {
        editor->Init();
        editor->Show();
    }
}

// Loaded on first use and then kept, since DontDestroyOnHide lets it outlive being hidden. If the
// handle is empty, the next call loads it again.
LeaderInfoPopup* PvPOpponentPopup::InfoPopup() {
    if (!_InfoPopup) {
        PopupManager* popups = Managers::Popup();
        _InfoPopup = popups ? popups->Load<LeaderInfoPopup>() : nullptr;
        if (_InfoPopup) _InfoPopup->DontDestroyOnHide = true;
    }
    return _InfoPopup.get();
}

void PvPOpponentPopup::ShowOppLeaderInfoPopup() {
    // The details come from what the island displays, so there is nothing to open until it has
    // been given a card.
    if (!OppIsland || !OppIsland->model()) return;
    LeaderInfoPopup* info = InfoPopup();
    if (!info) return;
    info->ShowLevel = false;
    info->Init(std::make_shared<ServiceCardData>(OppIsland->model()->ID, OppIsland->level(), 0, 0, false),
               &OppIsland->gameObject());
    info->Show();
}
