// The upgrade popup's button presses: the checks, the upgrade and fusion routines and their replies.
#include <string>

#include "cardviews/UpgradeCardPopup.h"
#include "cardviews/UpgradeNeighbours.h"
#include "core/LocalizationUtil.h"
#include "engine/Log.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/UIProgressBar.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// Both messages carry an amount to take away. OnUpgradeReply sends the same message with a
// negative amount to give it back.
constexpr const char* kDeductSalvage = "DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE";
constexpr const char* kDeductCoins = "DEDUCT_SOFT_CURRENCY_FOR_CARD_UPGRADE";

void ShowMessage(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

void SetShown(CardView* view, bool shown) {
    if (view) view->gameObject().SetActive(shown);
}
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A reply without a Response body counts as a failure, just like one whose Result is false.
bool Succeeded(const GameServiceResponse& response) { return response.Response && response.Response->Result; }

bool WaitResponseToFuse() {
    const PlayerManager* player = Managers::Player();
    return player && player->ConfigData() && player->ConfigData()->WaitResponseToFuse;
}

void Offer(std::string_view event) {
    if (ITutorialNavigation* tutorials = ITutorialNavigation::Current()) tutorials->EventTriggered(event);
}

LoadingPopup* ShowLoading(const std::string& english) {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Loading(LocalizationUtil::LocalizeUI(english, "Processing"), {}, {}, true, false, 100)
                  : nullptr;
}

void HideLoading(engine::Handle<LoadingPopup> loading) {
    if (loading) loading->Hide();
}

// Sends the upgrade still owed when the routine that was to send it ends early.
struct PendingUpgradeGuard {
    UpgradeCardPopup* popup;
    engine::LifetimeWatch watch;
    std::function<void()> send;
    // Runs however the coroutine frame ends, including when the routine is stopped halfway. The
    // watch is tested first because send uses the popup. After a normal end the request has
    // already been taken out, so this second call finds nothing to send.
    ~PendingUpgradeGuard() {
        if (watch.Alive() && send) send();
    }
};

}  // namespace

// Picks one of three paths: a foil fusion, an upgrade, or a fusion of two copies once the card is
// fusion-ready. The routines run on the popup manager and can outlive this popup, which is why
// they test the watch after each wait before touching members.
void UpgradeCardPopup::OnUpgradeCard(bool instantUpgrade) {
    PopupManager* popups = Managers::Popup();
    const CardManager* cards = Managers::Card();
    const DeckManager* decks = Managers::Deck();
    if (!popups || !cards) return;
    if (_foilFusion) {
        popups->StartCoroutine(FuseCards(true), false);
        return;
    }
    if (!cards->IsFusionReady(cardData)) {
        // Mythic upgrades are started with waitForServerResponse true. Other rarities play their
        // sequence first and send the request near its end.
        if (instantUpgrade ? _hasEnoughToInstantUpgrade : _hasEnoughToUpgrade)
            popups->StartCoroutine(UpgradeCard(instantUpgrade, cardData.Stats().Rarity() == kMythicRarity), false);
        else
            ShowMessage(instantUpgrade ? _notEnoughToInstantUpgradeMessage : _notEnoughToUpgradeMessage);
        return;
    }
    if (!fusionCardPairData) {
        std::string level = std::to_string(cardData.Stats().DisplayLevel());
        // A display level of 10 at fusion level 2 reads "10**". The clamp matters because a
        // negative count converted to size_t would become enormous.
        level.append(static_cast<std::size_t>(std::max(0, cardData.Stats().FusionLevel())), '*');
        std::string text = LocalizationUtil::LocalizeMessage("Need Card Fusion Message");
        const auto at = text.find("{0}");
        if (at != std::string::npos) text.replace(at, 3, level);
        ShowMessage(text);
        return;
    }
    const int owned = decks ? static_cast<int>(decks->GetCardsInInventory().size()) : 0;
    const int minimum = decks ? decks->MinDeckCards : 0;
    // Fusing turns two cards into one, so the inventory shrinks by one. With a minimum of 10,
    // owning 11 passes and leaves 10, while owning 10 is refused. Without a deck manager both
    // numbers are 0 and the fusion is refused too.
    if (owned > minimum) {
        popups->StartCoroutine(FuseCards(true), false);
        return;
    }
    std::string text = LocalizationUtil::LocalizeMessage("Fusing these cards will leave fewer than {0} cards in deck.",
                                                         "Fuse Inventory Limit Message");
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(minimum));
    ShowMessage(text);
}

void UpgradeCardPopup::SendPendingUpgrade() {
    if (!_pendingUpgrade) return;
    // Taken out and cleared before anything is sent, so the routine and its guard can both call
    // this and the request goes out once.
    PendingUpgrade pending = std::move(*_pendingUpgrade);
    _pendingUpgrade.reset();
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    const engine::LifetimeWatch self = Watch();
    // Holds its own copy of the request, since the member is already empty when the reply comes.
    // The old data and cost in it are what a refusal needs for the rollback.
    auto handler = [this, self, pending](UpgradeCardResponse& response) {
        if (self.Alive())
            OnUpgradeReply(response, pending.oldData, pending.oldSalvage, pending.oldCoins, pending.cost,
                           pending.instant);
    };
    if (pending.instant)
        decks->InstantUpgradeCard(pending.index, pending.target, handler);
    else
        decks->UpgradeCard(pending.index, pending.target, handler);
}

// Confirms or undoes what UpgradeCard has already applied to the popup's card and currencies. A
// success keeps the local state; a refusal restores the previous level and returns the payment.
void UpgradeCardPopup::OnUpgradeReply(UpgradeCardResponse& response, ServiceCardData oldData, int, int,
                                      int cost, bool instant) {
    const CardManager* cards = Managers::Card();
    if (Succeeded(response)) {
        // Clears the flag that makes FuseCards turn presses away, and brings the fuse text back in
        // place of the loading wheels.
        if (WaitResponseToFuse()) ShowFuseWait(false);
        if (IUpgradeAchievements* achievements = IUpgradeAchievements::Current())
            achievements->recordCardUpgrade(cardData.Level);
    } else {
        // A refused upgrade leaves nothing shown that did not happen.
        const bool mythic = oldData.Stats().Rarity() == kMythicRarity;
        // oldData was built from card ID, level and mastery alone, so the fields that identify
        // this unit are copied over from the current card before it is replaced.
        oldData.UnitIndex = cardData.UnitIndex;
        oldData.CardUID = cardData.CardUID;
        oldData.FoilID = cardData.FoilID;
        // A mythic pays in fragments, which UpgradeCard subtracts from this same field, so the
        // cost is added to offset that. With a cost of 10, the +10 here and the -10 there cancel
        // out.
        oldData.Fragments = cardData.Fragments + (mythic ? cost : 0);
        cardData = oldData;
        if (!mythic) {
            // Other rarities paid through a broadcast, so the refund is a broadcast too: a cost of
            // 120 goes out as -120, in the currency that was charged.
            if (instant) {
                Messenger::Broadcast<int>(kDeductCoins, -cost);
            } else {
                Messenger::Broadcast<int>(kDeductSalvage, -cost);
            }
        }
        _waitingServerResponseToFuse = false;
        ShowFuseWait(false);
        const DeckManager* decks = Managers::Deck();
        // The card is back at its former level, so a pair found for the higher level may no longer
        // apply and is looked up again.
        fusionCardPairData = decks ? decks->GetFusionCardPair(cardData) : std::nullopt;
        RefreshUpgradeDisplay();
    }
    if (cards && cards->IsFusionReady(cardData)) Offer("cardReachedMaxLevel");
}

// The wheels and the texts share one place on the button, so one set is shown exactly when the
// other is hidden. FuseCards reads the flag.
void UpgradeCardPopup::ShowFuseWait(bool waiting) {
    _waitingServerResponseToFuse = waiting;
    for (auto& wheel : FuseLoadingWheels) SetShown(wheel, waiting);
    for (auto& text : FuseTexts) SetShown(text, !waiting);
}

// Raises the popup's card at once, then plays the effect around that new state. With
// waitForServerResponse the request is answered before the effect starts; without it the request
// is stored and leaves once the effect has played.
engine::Routine UpgradeCardPopup::UpgradeCard(bool instantUpgrade, bool waitForServerResponse) {
    const engine::LifetimeWatch self = Watch();
    const CardManager* cards = Managers::Card();
    IsTouchEnabled(false);
    changesMade = true;
    const int rarity = cardData.Stats().Rarity();
    isMythic = rarity == kMythicRarity;
    if (ITutorialNavigation* tutorials = ITutorialNavigation::Current(); tutorials && tutorials->IsActive())
        tutorials->EventTriggered("upgradeStarted");

    // A snapshot of the card before the upgrade. It serves to tell which stats and skills changed,
    // and to roll back if the server refuses.
    ServiceCardData oldData(cardData.CardID, cardData.Level, cardData.MasteryLevel);
    const UnitIndex index = cardData.UnitIndex;
    // The target, the cost and the old totals must be read before incrementCardDataLevel, because
    // they depend on the level the card has now.
    const int target = TargetLevel();
    const PlayerManager* player = Managers::Player();
    const float perWatt = player && player->ConfigData() ? player->ConfigData()->InstantUpgradeSCPerWatt : 0;
    const int cost = !cards           ? 0
                     : instantUpgrade ? cards->GetInstantCardUpgradeCost(rarity, cardData.Level, target, perWatt)
                                      : cards->GetCardUpgradeCost(rarity, cardData.Level, target);
    const int oldSalvage = totalSalvagePoints;
    const int oldCoins = totalSoftCurrency;
    incrementCardDataLevel();
    const bool atMax = cardData.Level == cardData.MaxLevel();
    // What the result card shows next to the upgraded one. At the maximum there is no Level + 1 to
    // build, so the card is compared with itself and no stat differs.
    ServiceCardData nextData =
        atMax ? cardData : ServiceCardData(cardData.CardID, cardData.Level + 1, cardData.MasteryLevel);

    if (waitForServerResponse) {
        engine::Handle<LoadingPopup> loading = ShowLoading("Processing...");
        DeckManager* decks = Managers::Deck();
        PopupManager* popups = Managers::Popup();
        if (decks && popups) {
            auto handler = [this, self, oldData, oldSalvage, oldCoins, cost,
                            instantUpgrade](UpgradeCardResponse& response) {
                if (self.Alive()) OnUpgradeReply(response, oldData, oldSalvage, oldCoins, cost, instantUpgrade);
            };
            engine::RoutineHandle request =
                popups->StartCoroutine(instantUpgrade ? decks->InstantUpgradeCardAndWaitForResponse(index, target, handler)
                                                      : decks->UpgradeCardAndWaitForResponse(index, target, handler),
                                       false);
            // Suspends until the request's own routine has ended. The popup may be destroyed
            // meanwhile, hence the watch test below; the loading popup is hidden before that test
            // so that it does not stay behind.
            co_yield request;
        }
        HideLoading(loading);
        if (!self.Alive()) co_return;
    } else {
        // Stored with everything SendPendingUpgrade and the rollback need, because the locals here
        // are gone if the routine stops before sending.
        _pendingUpgrade = PendingUpgrade{index, target, instantUpgrade, oldData, oldSalvage, oldCoins, cost};
    }
    PendingUpgradeGuard guard{this, self, [this] { SendPendingUpgrade(); }};

    PlaySound(isMythic ? kMythicUpgradeSound : kUpgradeSound);
    CardView* animationCard = isMythic ? MythicUpgradeAnimationCard : CardUpgradeAnimationCard;
    const engine::Handle<engine::GameObject> animation = isMythic ? MythicUpgradeAnimation : CardUpgradeAnimation;
    SetShown(Card, false);
    SetShown(animation, true);
    const bool newSkills = skillsChanged(oldData, cardData);
    _lastUpgradeAnimations.clear();
    // If both skills and attack or health changed, one full animation covers everything. Otherwise
    // the top left corner plays on track 0, and a single change adds its own corner on track 1, so
    // both run together.
    if (newSkills && attackHealthChanged(oldData, cardData)) {
        PlayAnimation(animation, "Card Upgrade Full", 0);
    } else {
        PlayAnimation(animation, "Card Upgrade Top Left Corner", 0);
        if (newSkills)
            PlayAnimation(animation, "Card Upgrade Bottom Left Corner", 1);
        else if (attackHealthChanged(oldData, cardData))
            PlayAnimation(animation, "Card Upgrade Bottom Right Corner", 1);
    }
    BounceResultCard(0);

    // Payment shown locally.
    if (isMythic) {
        cardData.Fragments -= cost;
        if (FragmentsBar) StartCoroutine(FragmentsBar->ValueTo(static_cast<float>(cardData.Fragments), 1, 0.1f));
    } else if (instantUpgrade) {
        Messenger::Broadcast<int>(kDeductCoins, cost);
    } else {
        // The popup lowers its own total here and stops listening during its own broadcast, so its
        // handler does not take the same payment again. With 500 points and a cost of 120 the
        // total becomes 380, not 260. Other listeners still receive the message.
        totalSalvagePoints -= cost;
        Messenger::RemoveListener(kDeductSalvage, this, &UpgradeCardPopup::deductSalvagePoints);
        Messenger::Broadcast<int>(kDeductSalvage, cost);
        Messenger::AddListener(kDeductSalvage, this, &UpgradeCardPopup::deductSalvagePoints);
        if (SalvagePointsCounter) SalvagePointsCounter->AnimateCount(static_cast<float>(totalSalvagePoints), 0.1f, 1.0f);
    }

    co_yield engine::WaitForSeconds(0.3);
    if (!self.Alive()) co_return;
    // The new values are swapped in 0.3 seconds into the effect, and the highlights follow the
    // refresh so that they apply to the refreshed views.
    RefreshUpgradeDisplay();
    if (animationCard) highlightChangedStats(*animationCard, oldData, cardData, true);
    if (UpgradeResultCard) highlightChangedStats(*UpgradeResultCard, cardData, nextData, true);

    // A mythic upgrade that brings new skills gets one more second before the effect is hidden.
    co_yield engine::WaitForSeconds(isMythic && newSkills ? 2.3 : 1.3);
    if (!self.Alive()) co_return;
    SetShown(Card, true);
    SetShown(animation, false);
    if (animationCard) animationCard->unhighlightAllCardFields();
    const DeckManager* decks = Managers::Deck();
    // Looked up after the level was raised, since a copy becomes a fusion partner according to the
    // card's current state.
    fusionCardPairData = decks ? decks->GetFusionCardPair(cardData) : std::nullopt;

    if (fusionCardPairData) {
        if (WaitResponseToFuse()) ShowFuseWait(true);
        RefreshUpgradeDisplay();
        // The copy now appears in the popup, so the lists drop it. PopOutAnimation hands it back
        // if it was not fused.
        Messenger::Broadcast<ServiceCardData>("REMOVE_CARD_FROM_INVENTORY", ServiceCardData(*fusionCardPairData));
        PopInCard2();
        BounceResultCard(0.1);
        // Covers the 0.1 second delay and the 0.55 second bounce started just above.
        co_yield engine::WaitForSeconds(0.65);
        if (!self.Alive()) co_return;
    }

    // In the waiting path the request was made before the effect, so there is nothing left to
    // send.
    if (!waitForServerResponse) {
        SendPendingUpgrade();
    } else if (cards && cards->IsFusionReady(cardData)) {
        Offer("cardReachedMaxLevel");
    }
    if (!waitForServerResponse) {
        co_yield engine::WaitForSeconds(1.0);
        if (!self.Alive()) co_return;
    }
    TouchAfterSequence();
}

// Sends the fusion or foil request, polls until it is answered, plays the effect and then takes
// the resulting card from the inventory. The parameter is unnamed because both kinds of fusion
// wait for their reply.
engine::Routine UpgradeCardPopup::FuseCards(bool) {
    const engine::LifetimeWatch self = Watch();
    if (_waitingServerResponseToFuse) {
        ShowMessage("Waiting for Server Response");
        engine::Log::Warning("Can't fuse cards without server response of the previous upgrade card");
        co_return;
    }
    DeckManager* decks = Managers::Deck();
    const CardManager* cards = Managers::Card();
    PopupManager* popups = Managers::Popup();
    if (!fusionCardPairData) {
        ShowMessage(LocalizationUtil::LocalizeMessage("Need Card Fusion Message"));
        co_return;
    }
    IsTouchEnabled(false);
    changesMade = true;
    // The ID and both unit indices are read before the branches below replace or raise cardData,
    // as the request must name the cards as they were.
    const int fusionCardID = ResultData().CardID;
    const UnitIndex index1 = cardData.UnitIndex;
    const UnitIndex index2 = fusionCardPairData->UnitIndex;
    // A default index means no result. It stays so if the request fails, and TakeFusionResult is
    // then skipped.
    _resultUnitIndex = UnitIndex();
    _returnReward.reset();
    _requestFinished = false;

    engine::Handle<LoadingPopup> loading;
    if (_foilFusion) {
        _foilFusionCompleted = true;
        UnitIndex targetIndex;
        int cardID = 0;
        // A FoilID of 0 or less means the popup's card is the plain one: with a partner whose
        // FoilID is 7, the card gets 7 and its own unit is the target. Otherwise the popup's card
        // is the foil, so the plain partner receives the FoilID and becomes the popup's card.
        if (cardData.FoilID <= 0) {
            ServiceCardData foiled = cardData;
            foiled.FoilID = fusionCardPairData->FoilID;
            targetIndex = index1;
            cardID = cardData.CardID;
            cardData = foiled;
        } else {
            ServiceCardData foiled(*fusionCardPairData);
            foiled.FoilID = cardData.FoilID;
            targetIndex = index2;
            cardID = fusionCardPairData->UnitId;
            cardData = foiled;
        }
        loading = ShowLoading("");
        if (decks) {
            decks->ApplyFoil(cardData.FoilID, cardID, targetIndex, [this, self, targetIndex](GameServiceResponse& r) {
                if (!self.Alive()) return;
                if (Succeeded(r)) {
                    _resultUnitIndex = targetIndex;
                    Messenger::Broadcast("ACTIVE_DECK_UPDATED");
                }
                // Set on failure as well; the polling loop below would otherwise keep running.
                _requestFinished = true;
            });
        } else {
            _requestFinished = true;
        }
    } else {
        incrementCardDataLevel();
        loading = ShowLoading("");
        if (decks && popups) {
            // Read after the level was raised and captured by value, so the achievement is
            // recorded for the level reached by the fusion even if cardData changes before the
            // reply.
            const int rarity = cardData.Stats().Rarity();
            const int newLevel = cardData.Level;
            auto handler = [this, self, rarity, newLevel](FuseCardResponse& r) {
                if (!self.Alive()) return;
                if (Succeeded(r)) {
                    const CardManager* catalogue = Managers::Card();
                    if (IUpgradeAchievements* achievements = IUpgradeAchievements::Current())
                        achievements->recordFusion(catalogue ? catalogue->GetFusionLevel(rarity, newLevel) : 0);
                    _resultUnitIndex = UnitIndex::FromRaw(r.FusedUnitIndex);
                    _returnReward = r.Rewards;
                }
                _requestFinished = true;
            };
            // Started without being yielded on; the handler reports through _requestFinished, so
            // the foil and the ordinary path share one waiting loop.
            popups->StartCoroutine(decks->FuseCardAndWaitForResponse(fusionCardID, index1, index2, handler), false);
        } else {
            _requestFinished = true;
        }
    }
    while (!_requestFinished) {
        co_yield nullptr;
        if (!self.Alive()) co_return;
    }
    HideLoading(loading);

    PlaySound(kFusionSound);
    SetShown(UIContainer, false);
    SetShown(UpgradeResultCard, false);
    SetShown(Card, false);
    SetShown(Card2, false);
    SetShown(CardFusionAnimationResultCard, false);
    SetShown(CardFusionAnimation, true);
    _lastUpgradeAnimations.clear();
    PlayAnimation(CardFusionAnimation, kFusionAnimation, 0);
    co_yield engine::WaitForSeconds(0.64);
    if (!self.Alive()) co_return;
    SetShown(CardFusionAnimationTopCard, false);
    SetShown(CardFusionAnimationBottomCard, false);
    SetShown(UpgradeResultCard, false);
    if (UpgradeResultCard) UpgradeResultCard->unhighlightAllCardFields();
    co_yield engine::WaitForSeconds(1.415);
    if (!self.Alive()) co_return;

    if (_foilFusion) {
        if (CardFoilFusionResult) {
            CardFoilFusionResult->Initialize(std::make_shared<ServiceCardData>(cardData),
                                             CardView::CardStatus::offScreen, 0);
        }
        SetShown(CardFoilFusionResult, true);
        co_yield engine::WaitForSeconds(0.35);
        if (!self.Alive()) co_return;
        SetShown(CardFusionAnimationContainer, false);
        co_yield engine::WaitForSeconds(0.5);
        if (!self.Alive()) co_return;
        // Must come before the pair is cleared, because TakeFusionResult checks whether either of
        // the two cards was in a deck.
        if (_resultUnitIndex != UnitIndex()) TakeFusionResult(_resultUnitIndex);
        fusionCardPairData.reset();
        IsTouchEnabled(true);
        // The flying card is rebuilt with the foil before the popup closes, so that
        // PopOutAnimation carries the fused card away and not the former one.
        if (Card) Card->Initialize(std::make_shared<ServiceCardData>(cardData), CardView::CardStatus::offScreen, 0);
        SetShown(CardFoilFusionResult, false);
        SetShown(Card, true);
        Hide();
        co_return;
    }

    SetShown(CardFusionAnimationResultCard, true);
    co_yield engine::WaitForSeconds(0.75);
    if (!self.Alive()) co_return;
    if (_resultUnitIndex != UnitIndex()) TakeFusionResult(_resultUnitIndex);
    // Follows TakeFusionResult, so the display is built from the card the inventory now holds.
    RefreshUpgradeDisplay();
    SetShown(UpgradeResultCard, !_foilFusionCompleted);
    if (CardFusionAnimationResultCard) {
        CardFusionAnimationResultCard->Initialize(std::make_shared<ServiceCardData>(cardData),
                                                  CardView::CardStatus::offScreen, 0);
        CardFusionAnimationResultCard->unhighlightAllCardFields();
    }
    co_yield engine::WaitForSeconds(0.4);
    if (!self.Alive()) co_return;
    SetShown(Card, true);
    SetShown(Card2, false);
    SetShown(CardFusionAnimation, false);
    // These two were hidden partway through the effect. They are switched back on once the effect
    // itself is hidden, ready for another fusion in this reused popup.
    SetShown(CardFusionAnimationTopCard, true);
    SetShown(CardFusionAnimationBottomCard, true);
    SetShown(UIContainer, true);
    SetShown(UpgradeResultCard, !_foilFusionCompleted);
    // Filled by the reply to an ordinary fusion; it stays null when the server returns no reward.
    if (_returnReward) {
        if (IItemPopups* rewards = IItemPopups::Current()) rewards->ShowReward(_returnReward, "", "", {});
        Messenger::Broadcast<bool>("FOIL_INVENTORY_UPDATED", false);
    }
    co_yield engine::WaitForSeconds(1.0);
    if (!self.Alive()) co_return;
    fusionCardPairData.reset();
    TouchAfterSequence();
    (void)cards;
}

// Replaces the popup's card with the inventory's version of the result and keeps the decks in
// step. If the unit is not found, the popup keeps the card it has.
void UpgradeCardPopup::TakeFusionResult(UnitIndex resultIndex) {
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    std::optional<InventoryCard> result = decks->GetCard(resultIndex);
    if (!result) {
        engine::Log::Warning("Fusion result unit " + std::to_string(resultIndex.RawValue()) + " is not in the inventory");
        return;
    }
    // Carries the mastery level the popup holds over to the local copy of the result, which is
    // also the copy added to the deck. A foil result keeps the inventory's own value.
    if (!_foilFusion) result->MasteryLevel = cardData.MasteryLevel;
    // Both former indices are needed for the deck tests, so cardData is overwritten last.
    const UnitIndex own = cardData.UnitIndex;
    const std::optional<UnitIndex> pair =
        fusionCardPairData ? std::optional<UnitIndex>(fusionCardPairData->UnitIndex) : std::nullopt;
    // One of the two cards being in a deck is enough for the result to take a place in the current
    // deck, unless it is there already.
    const bool fusedInDeck = decks->IsCardInDeck(own, 0) || (pair && decks->IsCardInDeck(*pair, 0));
    if (fusedInDeck && !decks->IsCardInDeck(result->UnitIndex, 0)) {
        decks->AddCardToDeck(decks->CurrentDeckID(), *result);
        needCardScrollerUpdate = true;
    }
    // The result belongs to a different deck than the card did, so flying back to the old spot
    // would mislead. The popup then closes with another animation and sound, and the card list is
    // marked for an update.
    if (decks->GetDeckIdForUnit(own) != decks->GetDeckIdForUnit(result->UnitIndex)) {
        PopAnimation = TPopAnimation::PopSettle;
        HideSound = "UI/quobbly_popup_close";
        needCardScrollerUpdate = true;
    }
    cardData = ServiceCardData(*result);
}
