// The board scene's bundle preloading per turn and the rebuild of a resumed battle's board.
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleManager.h"
#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Log.h"
#include "records/Card.h"
#include "records/BattleLimits.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceCombatTurnData.h"
#include "records/ServiceComboCardData.h"

namespace {

// The bundle of a card's picture after the sprite moves; 0 for a card without a catalogue entry.
int MovedPictureBundle(const ServiceCardData& card) {
    // A missing catalogue entry gives 0, an id that PreloadBundle ignores, so callers can queue
    // the result unchecked. Without an asset manager the picture's own bundle id is used.
    const auto base = card.BaseCard();
    if (!base) return 0;
    const Ostrolux::AssetBundleManager* assets = Managers::Assets();
    const SpriteData picture = base->Picture();
    return assets ? assets->GetMovedSpriteData(picture).BundleId : picture.BundleId;
}

// The card's board position from the snapshot's field order; a card the order lacks goes first.
int FieldPosition(const std::optional<std::map<std::string, std::string>>& order, int uid) {
    int position = 0;
    if (order) {
        const auto entry = order->find(std::to_string(uid));
        if (entry != order->end()) {
            const std::string& text = entry->second;
            // from_chars leaves position at 0 when the text does not start with a number or the
            // number overflows an int. "3" gives 3, and so does "3x", because the rest of the text
            // is not looked at.
            std::from_chars(text.data(), text.data() + text.size(), position);
            return battlelimits::Checked(position, 0, battlelimits::kBoardSlots - 1, 0, "hidden_field_order");
        }
    }
    // Reached when the snapshot has no order at all or no entry for this uid; position is still 0
    // here.
    SLog::Combat::Warn("BoardSceneController | ResumeBattleAddCards | no position for card " +
                       std::to_string(uid));
    return position;
}

}  // namespace

// Only bundles this routine itself asks for are recorded, and before the load starts, so
// ReleasePreloadedBundles can also give back one that is still loading. A bundle that was already
// loaded stays out of the list and is not released through it.
engine::Routine BoardSceneController::PreloadBundle(int bundleID) {
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (bundleID <= 0 || !assets || assets->IsBundleLoaded(bundleID)) co_return;
    _preloadedBundleIDs.push_back(bundleID);
    engine::Log::Info("Preloading Bundle " + std::to_string(bundleID));
    assets->LoadBundle(bundleID, false);
    co_yield assets->WaitForLoading(true);
}

void BoardSceneController::ReleasePreloadedBundles(bool afterScreenChange) {
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (assets) {
        for (const int id : _preloadedBundleIDs) {
            if (afterScreenChange) {
                // After a screen change the bundle may already be gone or have no references left;
                // such an id is not flagged again.
                const auto bundle = assets->GetBundle(id);
                if (!bundle || bundle->RefCount <= 0) continue;
            }
            assets->FlagAssetUnloaded(id);
        }
    }
    // Cleared even without an asset manager, so no id is released a second time by a later call.
    _preloadedBundleIDs.clear();
}

// Walks the whole card map and reads _combatData unchecked: Preload calls it only once it has a
// turn, which needs the record.
int BoardSceneController::PictureBundleID(int cardUID) const {
    for (const EntityPtr& card : _combatData->CardMap) {
        if (card && card->CardUID == cardUID) return MovedPictureBundle(*card);
    }
    SLog::Combat::Warn("BoardSceneController | Preload | no card " + std::to_string(cardUID) +
                       " in the card map");
    return 0;
}

engine::Routine BoardSceneController::Preload() {
    // Last turn's bundles are flagged before the unused ones are unloaded, so this pass can
    // already count them. Both steps run even if there is no turn to load for.
    ReleasePreloadedBundles();
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->UnloadUnusedBundles();
    const TurnPtr turn = _combatData ? CurrentTurn() : nullptr;
    if (!turn) co_return;
    // Worked out first: the sprite moves do not change while the bundles load.
    std::vector<int> bundles;
    if (turn->HasDraws()) {
        for (const ServiceCombatDrawData& draw : turn->Draws) bundles.push_back(PictureBundleID(draw.CardUID));
    }
    if (turn->HasPlays()) {
        for (const ServiceCombatPlayData& play : turn->Plays) bundles.push_back(PictureBundleID(play.CardUID));
    }
    for (const auto& combo : _combatData->AvailableCombos) {
        if (combo) bundles.push_back(MovedPictureBundle(*combo));
    }
    // Draws load first, then plays, then combos. The list may hold zeros and repeats: for 12, 0,
    // 12 the 0 is skipped, and so is the second 12 if the first has loaded by then.
    for (const int id : bundles) co_yield PreloadBundle(id);
}

// The uids of the shown cards are appended to activate, which must outlive this routine's
// suspensions; ResumeBattleAddCards keeps the vector in its own frame while it waits.
engine::Routine BoardSceneController::ResumeBattleAddSide(bool attackerSide, std::vector<int>* activate) {
    // The record stays alive, whatever replaces it, while the cards are shown.
    const std::shared_ptr<ServiceCombatData> record = _combatData;
    // These are references into the record, valid across the yields below only because record
    // shares its ownership.
    const auto& uids = attackerSide ? record->AttackerFieldUIDs : record->DefenderFieldUIDs;
    const auto& order = attackerSide ? record->AttackerFieldOrder : record->DefenderFieldOrder;
    if (!uids) co_return;
    // The attacker's cards are the opponent's when the player defends, and the other way round.
    const bool opponentSide = attackerSide != PlayerIsAttacker();
    for (const int uid : *uids) {
        const EntityPtr card = HeldOrNewEntity(uid, "ResumeBattleAddCards");
        if (!card) continue;
        const int position = FieldPosition(order, uid);
        // PlaceOnBoard gives the slot to the newcomer: with card 7 in slot 2, placing card 9 there
        // takes 7 off the side's list.
        PlaceOnBoard(opponentSide ? OpponentBoard : PlayerBoard, card, position);
        activate->push_back(uid);
        co_yield boardView->ShowCardPlay(card, opponentSide, position);
    }
}

engine::Routine BoardSceneController::ResumeBattleAddCards() {
    std::vector<int> activate;
    co_yield ResumeBattleAddSide(true, &activate);
    co_yield ResumeBattleAddSide(false, &activate);
    // Read again after the yields, as _combatData may have been replaced while the cards were
    // shown.
    const std::shared_ptr<ServiceCombatData> record = _combatData;
    for (const auto* statuses : {&record->AttackerCardStatuses, &record->DefenderCardStatuses}) {
        if (!*statuses) continue;
        // Statuses follow the cards because UpdateCardStatus skips uids without a registered
        // object. The battleground uid, 0, makes it apply the whole list instead of one card's
        // entries.
        for (const ServiceCombatData::StatusList& list : **statuses)
            boardView->UpdateCardStatus(list, BoardView::kBattlegroundUID);
    }
    if (!activate.empty()) boardView->activateCards(activate);
    co_yield ResumeBattleDrawCards();
}

// Adds to PlayerHand without clearing it, and deals even an empty list when the record has no
// hand.
engine::Routine BoardSceneController::ResumeBattleDrawCards() {
    const std::shared_ptr<ServiceCombatData> record = _combatData;
    const auto& hand = PlayerIsAttacker() ? record->AttackerHand : record->DefenderHand;
    std::vector<EntityPtr> deal;
    if (hand) {
        for (const int uid : *hand) {
            const EntityPtr card = HeldOrNewEntity(uid, "ResumeBattleDrawCards");
            if (!card) continue;
            PlayerHand.push_back(card);
            deal.push_back(card);
        }
    }
    co_yield boardView->DealCards(deal);
}
