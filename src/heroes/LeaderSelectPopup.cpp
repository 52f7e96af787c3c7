/*
 * Keeps the leader strip, the details of the selected leader and the current deck's commander in
 * step. A tap on a tile reaches SelectLeader, which moves the selection and ends in UpdateLeader;
 * that picks the record to show and lets RefreshLeaderStats draw it. The level arrows replace the
 * browsed record and redraw the stats alone, leaving the island as it is. Purchase waits for the
 * server's reply, and AfterPurchase then selects the new leader and gives it to the deck. The
 * commander is saved in OnBeforeHide.
 */
#include "heroes/LeaderSelectPopup.h"

#include <algorithm>
#include <string>

#include "arena/ArenaManager.h"
#include "assets/SpriteManager.h"
#include "cardviews/CardInfoPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Task.h"
#include "engine/Tween.h"
#include "heroes/LeaderStatRows.h"
#include "net/GameServiceResponse.h"
#include "records/Card.h"
#include "records/ServicePVPLevelData.h"
#include "records/SkillType.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

using leaderstats::AtLevel;

LeaderSelectPopup& LeaderSelectPopup::Init() {
    Popup::Init();
    // A deck change elsewhere redraws the tiles and the details through RefreshSelectedLeader,
    // which also drops any browsed level.
    static_cast<void>(Messenger::AddListener("DECK_UPDATED", this, &LeaderSelectPopup::RefreshSelectedLeader));
    if (Leaders) {
        Leaders->SetOnSelect([this](int index) { SelectLeader(index); });
        Leaders->SetOnPurchase([this](int index) { Purchase(index); });
        // Tiles are built only if there are none, so calling Init again keeps the existing ones.
        if (Leaders->Leaders().empty()) Leaders->Build();
    }
    if (Island) {
        // The action needs nothing but the island, so it captures that pointer and not the popup.
        LeaderIsland* island = Island.get();
        Island->SetOnClick([island] { island->ShowExpression(LeaderIsland::Expression::Victory, kVictorySeconds); });
    }
    // Comes before UpdateLeader, which reads the selected tile's lock state and level.
    if (Leaders) Leaders->UpdateLeaders();
    UpdateLeader();
    return *this;
}

void LeaderSelectPopup::OnShow() {
    Popup::OnShow();
    // Every showing starts again from the selected leader's own record, so a level browsed earlier
    // is forgotten.
    UpdateLeader();
    if (Leaders) Leaders->UpdateLeaders();
}

void LeaderSelectPopup::OnBeforeHide() {
    Popup::OnBeforeHide();
    if (SaveCommanderOnHide)
        if (DeckManager* decks = Managers::Deck()) decks->SaveDeckCommander(decks->CurrentDeckID());
    // An opener's false holds for a single hide; the next one saves again unless the flag is
    // cleared anew.
    SaveCommanderOnHide = true;
}

// Tapping the selected tile again changes nothing, so the browsed level stays. Locked and buyable
// leaders can be selected and viewed, but the deck keeps its commander.
void LeaderSelectPopup::SelectLeader(int index) {
    if (!Leaders || index == Leaders->SelectedIndex()) return;
    Leaders->SetSelectedIndex(index);
    LeaderCard* tile = Leaders->GetLeader(index);
    // A leader shown unlocked but not yet bought leads no deck: it is bought first.
    if (tile && !tile->IsLocked() && tile->model() && OwnsUnlocked(tile->model()->ID))
        if (DeckManager* decks = Managers::Deck()) decks->SetDeckCommander(decks->CurrentDeckID(), tile->model()->ID);
    UpdateLeader();
}

// Having a commander record is not enough: the record must also be marked as unlocked.
bool LeaderSelectPopup::OwnsUnlocked(int cardID) {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(cardID) : nullptr;
    return owned && owned->IsUnlocked;
}

void LeaderSelectPopup::RefreshSelectedLeader() {
    if (Leaders) Leaders->UpdateLeaders();
    UpdateLeader();
}

// Chooses the record by the state of the selected tile. Without a usable tile it copies the
// current deck's commander; a locked leader is previewed at level 10; a leader with a player
// record shows that record.
void LeaderSelectPopup::UpdateLeader() {
    const DeckManager* decks = Managers::Deck();
    LeaderCard* tile = Leaders ? Leaders->SelectedLeader() : nullptr;
    std::shared_ptr<ServiceCardData> record;
    if (!tile || !tile->model()) {
        auto current = decks ? decks->CurrentDeckCommander() : nullptr;
        if (current) record = std::make_shared<ServiceCardData>(*current);
    } else if (tile->IsLocked()) {
        record = AtLevel(tile->model()->ID, kPreviewLevel);
    } else if (const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(tile->model()->ID) : nullptr) {
        record = std::make_shared<ServiceCardData>(*owned);
    } else {
        // A leader that can be bought but is not owned yet shows at the tile's level.
        record = AtLevel(tile->model()->ID, tile->level());
    }
    // All three pointers start on the same record, which resets browsing and gives the first
    // drawing nothing to compare but itself. With no record the details keep what they showed
    // before.
    _initialCardData = _cardData = _prevLevelCardData = record;
    if (!record) return;
    if (Island) {
        Island->Init(record->BaseCard(), record->Level, 0);
        if (tile) Island->SetLocked(tile->IsLocked());
        if (tile && tile->IsLocked()) {
            const ServiceCommanderUnlockData& terms = tile->unlockData();
            std::string message;
            // The placeholder is filled after translation, so a translated text may put {x}
            // anywhere. For a reward leader it becomes the leader's name, otherwise the required
            // level: 12 gives "Reach PvP level 12 to unlock this leader."
            if (terms.IsReward) {
                message = LocalizationUtil::LocalizeMessage("Win {x} in special events to unlock this leader.",
                                                            "Arena Unlock Premium Leader Message");
                StringFormat::ReplaceAll(message, "{x}", tile->model()->Name());
            } else {
                message = LocalizationUtil::LocalizeMessage("Reach PvP level {x} to unlock this leader.",
                                                            "Arena Unlock Leader Message");
                StringFormat::ReplaceAll(message, "{x}", std::to_string(terms.PVPLevelReq));
            }
            Island->SetLockedMessage(message);
        }
    }
    RefreshLeaderStats();
}

void LeaderSelectPopup::RefreshLeaderStats() {
    if (!_cardData) return;
    const int level = _cardData->Level;
    if (LevelText) {
        // Browsing does not initialise the island again, so its level still marks the starting
        // point. From a record at level 5, level 6 reads "Level 6 Upgraded Stats", while level 5
        // or 4 gets the plain wording.
        const bool upgraded = Island && level > Island->level();
        LevelText->SetText(StringFormat::Format(
            LocalizationUtil::LocalizeUI(upgraded ? "Level {0} Upgraded Stats" : "Level {0} Stats"), level));
    }
    _pulses += leaderstats::Draw({Logo, HealthIcon, HealthText, Skills}, *_cardData, _prevLevelCardData.get());
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(_cardData->CardID) : nullptr;
    const int maxLevel = _cardData->MaxLevel();
    if (XPProgress) {
        // The bar shows the player's own level and XP even while another level is browsed. It is
        // hidden for a leader that is not unlocked.
        if (owned && owned->IsUnlocked) {
            XPProgress->gameObject().SetActive(true);
            XPProgress->Init(owned->Level, owned->XP, maxLevel);
        } else {
            XPProgress->Init(1, 0, 0);
            XPProgress->gameObject().SetActive(false);
        }
    }
    const LeaderCard* tile = Leaders ? Leaders->SelectedLeader() : nullptr;
    // Buyable means that the tile is not locked and the player has no unlocked record of the
    // leader. The cost text is written only in that case.
    const bool buyable = tile && tile->model() && !tile->IsLocked() && !OwnsUnlocked(tile->model()->ID);
    if (BuyButton) BuyButton->SetActive(buyable);
    if (buyable && BuyCostText)
        BuyCostText->SetText(StringFormat::Format(LocalizationUtil::LocalizeUI("Unlock {0}"), tile->unlockData().RegularCost));
    if (PreviousLevelButton) PreviousLevelButton->SetActive(level > 1);
    if (NextLevelButton) NextLevelButton->SetActive(level < maxLevel);
    // A leader whose definition names no defense card has none to show or open.
    if (DefenseCard) {
        const auto base = _cardData->BaseCard();
        DefenseCard->SetActive(base && base->DefenseCardID > 0);
    }
    // Runs last, after the switches above have settled which objects are active.
    if (ItemList)
        if (auto* layout = ItemList->GetComponent<engine::LayoutContainer>()) layout->Refresh();
}

// Goes up to the leader's maximum, beyond the player's own level. Above the starting level the
// comparison record is one level lower: starting from 5, level 7 is compared with 6. At or below 5
// a level is compared with itself.
void LeaderSelectPopup::NextLevel() {
    if (!_cardData || _cardData->Level >= _cardData->MaxLevel()) return;
    _cardData = AtLevel(_cardData->CardID, std::min(_cardData->Level + 1, _cardData->MaxLevel()));
    _prevLevelCardData = _cardData->Level > _initialCardData->Level
                             ? AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1))
                             : _cardData;
    RefreshLeaderStats();
}

// Uses the same comparison rule as NextLevel. Stepping from 7 down to 6 with a start at 5 still
// compares with 5, the level below, and not with the 7 just left.
void LeaderSelectPopup::PreviousLevel() {
    if (!_cardData || _cardData->Level <= 1) return;
    _cardData = AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1));
    _prevLevelCardData = _cardData->Level > _initialCardData->Level
                             ? AtLevel(_cardData->CardID, std::max(1, _cardData->Level - 1))
                             : _cardData;
    RefreshLeaderStats();
}

void LeaderSelectPopup::OnDefenseCardClick() {
    const auto card = _cardData ? _cardData->BaseCard() : nullptr;
    PopupManager* popups = Managers::Popup();
    if (!card || card->DefenseCardID <= 0 || !popups) return;
    const ArenaManager* arena = Managers::Arena();
    const auto pvp = arena ? arena->PlayerPvPLevelData() : nullptr;
    // Missing PvP data or a level of 0 falls back to level 1.
    const int level = pvp && pvp->DefenseCardLevel > 0 ? pvp->DefenseCardLevel : 1;
    CardInfoPopup* info = popups->Load<CardInfoPopup>();
    if (!info) return;
    info->ShowLevel = true;
    info->Init(std::make_shared<ServiceCardData>(card->DefenseCardID, level), nullptr, std::nullopt, std::nullopt, false);
    // The watch guards the handlers against this popup being gone by the time they run.
    // PopAnimation is saved next, before the show handler replaces it, and is put back once this
    // popup has been shown again.
    const engine::LifetimeWatch self = Watch();
    const TPopAnimation own = PopAnimation;
    info->setOnShow([this, self](Popup&) {
        if (!self.Alive()) return;
        PopAnimation = TPopAnimation::PopSettle;
        Hide();
    });
    info->setOnHide([this, self, own](Popup&) {
        if (!self.Alive()) return;
        setOnAfterShow([this, own](Popup&) { PopAnimation = own; });
        Show();
    });
    info->Show();
}

// Works on the tile at the given index, which need not be the selected one.
void LeaderSelectPopup::Purchase(int index) {
    LeaderCard* tile = Leaders ? Leaders->GetLeader(index) : nullptr;
    if (!tile || !tile->model()) return;
    const PlayerManager* player = Managers::Player();
    PopupManager* popups = Managers::Popup();
    DeckManager* decks = Managers::Deck();
    // Without a player manager the balance counts as 0. Coins equal to the cost are enough: at a
    // cost of 500, 500 passes and 499 gets the message.
    const int coins = player ? player->SoftCurrency() : 0;
    if (coins < tile->unlockData().RegularCost) {
        if (popups)
            popups->Message(LocalizationUtil::LocalizeMessage("You need more coins to unlock this leader.",
                                                              "Not Enough Coins Hero Message"),
                            {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
        return;
    }
    if (!decks) return;
    // Touch stays off until the reply arrives, so a second tap cannot send another purchase. It
    // comes back on for a failed reply too.
    IsTouchEnabled(false);
    // The reply handler keeps the card's ID and not the tile, so it does not depend on that tile
    // still existing.
    const int cardID = tile->model()->ID;
    const engine::LifetimeWatch self = Watch();
    decks->UnlockCommander(cardID, [this, self, cardID](UnlockCommanderResponse& reply) {
        if (!self.Alive()) return;
        IsTouchEnabled(true);
        if (reply.Response && reply.Response->Result) AfterPurchase(cardID);
    });
}

void LeaderSelectPopup::AfterPurchase(int cardID) {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeMessage("New leader unlocked!", "New Hero Message"));
    if (!Leaders) return;
    // Refreshes the tiles first, so that UpdateLeader below finds the bought leader with its new
    // state.
    Leaders->UpdateLeaders();
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    const int index = card ? Leaders->FindLeaderIndex(*card) : -1;
    // Sets the index directly, since SelectLeader returns early if the bought leader is already
    // selected and the deck would then not get it. An index of -1 leaves the selection alone.
    if (index >= 0) Leaders->SetSelectedIndex(index);
    if (DeckManager* decks = Managers::Deck()) decks->SetDeckCommander(decks->CurrentDeckID(), cardID);
    UpdateLeader();
}
