// The deck editor's recycle tab: the bin filled from the collection, its checks, and the recycling
// with its consume animation.
#include <algorithm>
#include <cmath>
#include <memory>

#include "cardviews/SalvagePointsBar.h"
#include "collection/DeckEditorPopup.h"
#include "collection/DeckEditorShared.h"
#include "core/Messenger.h"
#include "assets/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "records/ServiceRewardData.h"
#include "responses/CardResponses.h"
#include "rewards/RewardPopup.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/Counter.h"
#include "ui/DialogParts.h"

using namespace deckeditor;

namespace {

// Rarity 5 lies outside the 1 to 4 that have recycle-all buttons and counts, and
// CheckRecycleEligibilityForData refuses it outright.
constexpr int kMythicRarity = 5;
constexpr const char* kRecycleSound = "UpgradeRecycle/quobbly_recycle";

// Returns 0 when there is no card manager or the ID is unknown. No recycle-all button uses 0 and
// the rarity counts skip it, so an unresolved card is neither counted nor picked.
int RarityOf(int cardID) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    return card ? card->Rarity : 0;
}

bool IsUpgradeBoost(int cardID) {
    const CardManager* cards = Managers::Card();
    return cards && cards->IsUpgradeBoost(cardID);
}

int RecycleValue(const InventoryCard& card) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->GetCardRecycleValue(card) : 0;
}

// Cards waiting in the bin are still included, because binning changes only the editor's own list
// and not the deck manager. The eligibility check therefore subtracts the bin itself.
int CollectionSize() {
    const DeckManager* decks = Managers::Deck();
    return decks ? static_cast<int>(decks->GetCardsInInventory().size()) : 0;
}

void TooFewCardsMessage() {
    Message(ReplaceToken(LocalizationUtil::LocalizeMessage(
                             "Recycling this card will leave less than {0} cards in your inventory.",
                             "Recycle Inventory Limit Message"),
                         "{0}", std::to_string(Config().MinimumDeckSizeRequirement)));
}

}  // namespace

// The bounds are inclusive: 10 gives one pulse, 11 gives two, 50 gives three and 51 gives four.
// Zero still gives one pulse.
int DeckEditorPopup::PulseCount(int credited) {
    if (credited <= 10) return 1;
    if (credited <= 30) return 2;
    if (credited <= 50) return 3;
    return 4;
}

// Choosing the tab that is already open does nothing, so a repeated tap neither empties the bin
// nor starts another save.
void DeckEditorPopup::OnUpperTabChange(int tab) {
    if (tab == _upperTab) return;
    _upperTab = tab;
    ShowClearButton();
    if (tab == RECYCLE_TAB)
        ShowRecycleTab();
    else
        ShowDeckTab();
}

void DeckEditorPopup::ShowDeckTab() {
    _upperTab = DECK_TAB;
    // The bin goes back first, so that the rebuilt lists come from the deck manager alone (a bin
    // card of the current deck must not also show in the collection).
    EmptyRecycleBin(false);
    // The recycle tab fills the collection strip with a different selection, so a visit there
    // calls for a full rebuild. The flag is set by ShowRecycleTab and cleared here, which spares
    // the rebuild when the recycle tab was not opened in between.
    if (_afterRecycle) {
        _afterRecycle = false;
        InitializeScrollers(true);
    }
    for (auto& part : DeckContents)
        if (part) part->SetActive(true);
    ShowClearButton();
    if (RecycleContents) RecycleContents->SetActive(false);
    if (BuyBackTab) BuyBackTab->SetActive(false);
}

// Fills the collection strip twice: at once, so that the tab shows its list without waiting, and
// again in the save's continuation, because SaveDeck is told to initialize the scrollers and that
// replaces the recycle list.
void DeckEditorPopup::ShowRecycleTab() {
    _upperTab = RECYCLE_TAB;
    _afterRecycle = true;
    UpdateLibraryScrollerForRecycle();
    for (auto& part : DeckContents)
        if (part) part->SetActive(false);
    if (RecycleContents) RecycleContents->SetActive(true);
    if (BuyBackTab) BuyBackTab->SetActive(Config().BuybackEnabled);
    // The recycle-all buttons appear from level 3 on, and stay hidden when there is no player
    // manager.
    const PlayerManager* player = Managers::Player();
    for (auto& button : RecycleAllByRarityButtons)
        if (button) button->SetActive(player && player->Level() > 2);
    if (SalvagePointsCounter) SalvagePointsCounter->count(static_cast<float>(_totalSalvagePoints));
    RefreshRecycleBinStatus();
    engine::Handle<DeckEditorPopup> self(this);
    SaveDeck(true, false, [self] {
        // The continuation may run after the editor is gone or after the player has gone back to
        // the deck tab. Refilling then would put the recycle list into the deck tab's collection.
        if (!self || self->_upperTab != RECYCLE_TAB) return;
        self->UpdateLibraryScrollerForRecycle();
        self->RefreshRecycleBinStatus();
        if (!TutorialComplete(RECYCLE_TUTORIAL_ID))
            if (IHomeTutorial* tutorials = IHomeTutorial::Current())
                tutorials->OfferEvent("triggerRecycleTutorial", std::nullopt);
    });
}

// Lists the cards that may be offered for recycling: the non-foil cards, then the upgrade boosts,
// each without those already in the bin. Cards used in decks stay listed, since they can be
// recycled after a question.
void DeckEditorPopup::UpdateLibraryScrollerForRecycle() {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !LibraryScroller) return;
    std::vector<InventoryCard> library;
    const auto inBin = [this](UnitIndex unit) {
        return std::find(_RecycleCardData.begin(), _RecycleCardData.end(), unit) != _RecycleCardData.end();
    };
    for (const InventoryCard& card : decks->GetCardsInInventory())
        if (!card.IsFoil && !inBin(card.UnitIndex)) library.push_back(card);
    for (const InventoryCard& card : decks->GetUpgradeBoostsInInventory())
        if (!inBin(card.UnitIndex)) library.push_back(card);
    LibraryScroller->Init(library, true);
    LibraryScroller->SortBy(CardScrollerViewNew::SortOrder::DustFirst);
    if (LibraryCardCountText) LibraryCardCountText->SetText(std::to_string(library.size()));
}

// Judges the deck manager's record rather than the view's data. A view without data, or a card no
// longer owned, is refused without a message.
bool DeckEditorPopup::CheckRecycleEligibility(const CardView& card) {
    const DeckManager* decks = Managers::Deck();
    const auto owned = decks && card.CardData() ? decks->GetCard(card.CardData()->UnitIndex) : std::nullopt;
    return owned && CheckRecycleEligibilityForData(*owned, true, true);
}

// The first failing rule decides which message is shown, so the order matters. The card must not
// be in the bin yet: both the size check and the power check add it on top of the bin's contents
// and would otherwise count it twice.
bool DeckEditorPopup::CheckRecycleEligibilityForData(const InventoryCard& card, bool showMessage, bool maxDustCheck) {
    const DeckManager* decks = Managers::Deck();
    const PlayerManager* player = Managers::Player();
    const int binned = static_cast<int>(_RecycleCardData.size());
    // The final 1 is the card being tested. With a minimum of 30 and 32 cards owned, an empty bin
    // leaves 31 and one binned card leaves 30, both accepted; with two binned it would leave 29
    // and the card is refused.
    if (CollectionSize() - binned - 1 < (decks ? decks->MinDeckCards : 0)) {
        if (showMessage) TooFewCardsMessage();
        return false;
    }
    if (RarityOf(card.UnitId) == kMythicRarity) {
        if (showMessage)
            Message(LocalizationUtil::LocalizeMessage("You can't recycle Mythic Cards. Are you insane?",
                                                      "Mythic Recycle Message"));
        return false;
    }
    // Reserved cards are locked until the configured level. A missing player manager counts as
    // level 0, which keeps them locked for any positive setting.
    const int starterLevel = Config().StartingCardSalvageLevel;
    if (card.Reserved() && (player ? player->Level() : 0) < starterLevel) {
        if (showMessage)
            Message(ReplaceToken(LocalizationUtil::LocalizeMessage("Reach level {0} to recycle starter cards.",
                                                                   "Recycle Starter Message"),
                                 "{0}", std::to_string(starterLevel)));
        return false;
    }
    // Points already held, the bin's value and this card together may reach the cap but not pass
    // it. With a cap of 100, 60 held and 30 in the bin, a card worth 10 is accepted and one worth
    // 11 is refused. Without a player manager the cap is 0.
    const int cap = player ? player->MaxSalvage() : 0;
    if (maxDustCheck && _totalSalvagePoints + CalculateRecycleValue() + RecycleValue(card) > cap) {
        if (showMessage)
            Message(ReplaceToken(
                LocalizationUtil::LocalizeMessage("Recycling this card would put you over the {0} power limit.",
                                                  "Recycle Salvage Limit Message"),
                "{0}", std::to_string(cap)));
        return false;
    }
    return true;
}

// Recomputed from the deck manager's records on each call, so there is no running sum to keep in
// step with the bin. A unit the manager no longer knows adds nothing.
int DeckEditorPopup::CalculateRecycleValue() const {
    const DeckManager* decks = Managers::Deck();
    int value = 0;
    for (UnitIndex unit : _RecycleCardData)
        if (const auto card = decks ? decks->GetCard(unit) : std::nullopt) value += RecycleValue(*card);
    return value;
}

// The unit joins the bin's list before its flight starts, so the value, the count and the next
// eligibility check already include a card that is still in the air.
void DeckEditorPopup::PutInBin(UnitIndex unit, engine::Vector3 from, float fromScale) {
    _RecycleCardData.push_back(unit);
    RefreshRecycleBinStatus();
    Fly(unit, from, fromScale, FlyTo::Bin);
}

// Runs onYes only after a yes. If the dialog can't be loaded nothing happens and the card stays
// where it was, so a caller must not change anything before onYes runs.
void DeckEditorPopup::AskUsedInDecks(UnitIndex unit, int decks, std::function<void()> onYes) {
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    (void)unit;
    confirm
        ->Init(LocalizationUtil::LocalizeUI("Warning"),
               ReplaceToken("This card is used in <color=#FFED00>{x}</color> decks. Do you still want to recycle it?",
                            "{x}", std::to_string(decks)),
               [onYes](bool yes) {
                   if (yes && onYes) onYes();
               })
        .Show();
}

// A false result does not always mean refusal: for a card used in decks the question has been
// opened, and the move follows later if the player agrees.
bool DeckEditorPopup::MoveToBin(UnitIndex unit) {
    const DeckManager* decks = Managers::Deck();
    const auto card = decks ? decks->GetCard(unit) : std::nullopt;
    if (_upperTab != RECYCLE_TAB || !card || !CheckRecycleEligibilityForData(*card, true, true)) return false;
    const engine::Vector3 from = LibraryScroller ? LibraryScroller->transform().position() : engine::Vector3{};
    engine::Handle<DeckEditorPopup> self(this);
    // Both paths share this step, and the removal from the collection strip is part of it, so
    // answering no leaves the strip untouched. The handle covers an editor closed while the
    // question is open.
    const auto put = [self, unit, from] {
        if (!self) return;
        if (self->LibraryScroller) self->LibraryScroller->Remove(unit);
        self->PutInBin(unit, from, 0);
    };
    const int used = decks->GetNumberOfDecksContainingCard(unit);
    if (used > 0) {
        AskUsedInDecks(unit, used, put);
        return false;
    }
    put();
    return true;
}

// Accepts the drop only over the collection strip and only for a unit that is in the bin's list.
// The flight starts from the card's world position and world scale, so it continues from where and
// how large the card was when released.
bool DeckEditorPopup::OnRecycleDragEnd(CardScrollerViewNew&, int, CardView& card) {
    if (!LibraryScroller || !card.CardData()) return false;
    if (!IsOver(*LibraryScroller, card.transform().position())) return false;
    const UnitIndex unit = card.CardData()->UnitIndex;
    const auto at = std::find(_RecycleCardData.begin(), _RecycleCardData.end(), unit);
    if (at == _RecycleCardData.end()) return false;
    _RecycleCardData.erase(at);
    RefreshRecycleBinStatus();
    Fly(unit, card.transform().position(), card.transform().lossyScale().x, FlyTo::Library);
    return true;
}

// The counterpart of the drag out of the bin. No drag has lifted the card here, so this method
// also removes it from the bin's strip, and the flight starts at the strip's position with scale
// 0.
bool DeckEditorPopup::MoveFromBin(UnitIndex unit) {
    const auto at = std::find(_RecycleCardData.begin(), _RecycleCardData.end(), unit);
    if (at == _RecycleCardData.end()) return false;
    _RecycleCardData.erase(at);
    if (RecycleScroller) RecycleScroller->Remove(unit);
    RefreshRecycleBinStatus();
    Fly(unit, RecycleScroller ? RecycleScroller->transform().position() : engine::Vector3{}, 0, FlyTo::Library);
    return true;
}

// Epics and legendaries go through a confirmation first, while the common and rare buttons call
// RecycleAllCardsByRarity directly.
void DeckEditorPopup::RecycleAllEpicCards() { ConfirmRecycleAll(3); }

void DeckEditorPopup::RecycleAllLegendaryCards() { ConfirmRecycleAll(4); }

// Expects 3 or 4: any rarity other than 3 gets the legendary wording, though the rarity passed in
// is what is acted on.
void DeckEditorPopup::ConfirmRecycleAll(int rarity) {
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* popup = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!popup) return;
    const bool epic = rarity == 3;
    popup->Init(LocalizationUtil::LocalizeUI(epic ? "Recycle All Epics?" : "Recycle All Legendaries?"),
                epic ? LocalizationUtil::LocalizeMessage("Are you sure you want to recycle ALL your Epic cards?",
                                                         "Recycle All Epics Confirmation Message")
                     : LocalizationUtil::LocalizeMessage("Are you sure you want to recycle ALL your Legendary cards?",
                                                         "Recycle All Legendaries Confirmation Message"),
                LocalizationUtil::LocalizeUI("Yes"), "", "", false, true, LocalizationUtil::LocalizeUI("No"), true);
    engine::Handle<DeckEditorPopup> self(this);
    // Shared by the two callbacks, which run after this method has returned. Only the action sets
    // it, so closing the dialog in another way recycles nothing, and the reset on hide keeps a
    // later hide of the same popup from repeating the action.
    auto confirmed = std::make_shared<bool>(false);
    popup->setOnAction([confirmed](CallToActionPopup&) { *confirmed = true; });
    // The recycling runs once the dialog has gone.
    popup->setOnHide([self, confirmed, rarity](Popup&) {
        if (*confirmed && self) self->RecycleAllCardsByRarity(rarity);
        *confirmed = false;
    });
    popup->Show();
}

// Only moves cards into the bin; nothing is salvaged until ConsumeCards runs. Candidates are
// gathered first because the second loop removes entries from the same strip that the first one
// reads.
void DeckEditorPopup::RecycleAllCardsByRarity(int rarity) {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !LibraryScroller || !RecycleScroller) return;
    std::vector<UnitIndex> candidates;
    for (const auto& record : LibraryScroller->GetAllCardsData()) {
        // Upgrade boosts share the strip with ordinary cards, so they are filtered out here and
        // can be binned only one at a time.
        if (!record || RarityOf(record->CardID) != rarity || IsUpgradeBoost(record->CardID)) continue;
        const auto owned = decks->GetCard(record->UnitIndex);
        // Cards used in a deck are skipped silently, where a single move would ask about each one.
        if (!owned || decks->GetNumberOfDecksContainingCard(record->UnitIndex) > 0) continue;
        candidates.push_back(record->UnitIndex);
    }
    if (candidates.empty()) return;
    // This check is all or nothing. With 40 cards owned and a minimum of 30, eleven candidates
    // would leave 29, so none of them is moved.
    if (CollectionSize() - static_cast<int>(candidates.size()) < Config().MinimumDeckSizeRequirement) {
        TooFewCardsMessage();
        return;
    }
    for (UnitIndex unit : candidates) {
        const auto card = decks->GetCard(unit);
        // The first refused card ends the loop, and those before it stay in the bin. With room for
        // 25 points and cards worth 10 each, two go in and the third stops it. The message appears
        // only while the bin is empty, so a partial fill ends quietly.
        if (!card || !CheckRecycleEligibilityForData(*card, _RecycleCardData.empty(), true)) break;
        LibraryScroller->Remove(unit);
        // Must happen before the next pass, because the eligibility check reads the bin's size and
        // value from this list. The cards go straight into the bin's strip, without a flight.
        _RecycleCardData.push_back(unit);
        RecycleScroller->Add(unit);
    }
    RecycleScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
    RefreshRecycleBinStatus();
    OnDeckUpdate();
}

// Brings the value, the counts and the empty message in line with the bin's list and the
// collection strip. Call it after changing either, since the labels are not updated by the lists
// themselves.
void DeckEditorPopup::RefreshRecycleBinStatus() {
    if (RecyclePointsCounter)
        RecyclePointsCounter->AnimateCount(static_cast<float>(CalculateRecycleValue()),
                                           SalvagePointsBar::kMinCountSeconds, SalvagePointsBar::kMaxCountSeconds);
    if (EmptyRecycleBinMessage) EmptyRecycleBinMessage->SetActive(_RecycleCardData.empty());
    if (RecycleCardCountText) RecycleCardCountText->SetText(std::to_string(_RecycleCardData.size()));
    const DeckManager* decks = Managers::Deck();
    // Indexed directly by rarity, so slot 0 is unused.
    int counts[5] = {0, 0, 0, 0, 0};
    if (decks && LibraryScroller)
        for (const auto& record : LibraryScroller->GetAllCardsData()) {
            const int rarity = record ? RarityOf(record->CardID) : 0;
            // The range test also guards the array: unknown cards are 0 and mythics are 5, which
            // would be past the end. Cards used in decks are left out, as the recycle-all buttons
            // skip them too.
            if (rarity >= 1 && rarity <= 4 && decks->GetNumberOfDecksContainingCard(record->UnitIndex) == 0)
                ++counts[rarity];
        }
    // The null entry matches the unused slot 0 and is never dereferenced, since the loop below
    // starts at 1.
    const std::vector<engine::Handle<engine::Label>>* texts[5] = {nullptr, &CommonSalvageTexts, &RareSalvageTexts,
                                                                  &EpicSalvageTexts, &LegendarySalvageTexts};
    for (int rarity = 1; rarity <= 4; ++rarity)
        for (const auto& text : *texts[rarity])
            if (text) text->SetText(std::to_string(counts[rarity]));
    UpdateStorageCount();
}

// Sends the bin to the server and keeps its list until the animation has finished. The _consuming
// flag blocks a second request from the moment of sending until a refusal or the animation's end,
// and touch is switched off for the same span.
void DeckEditorPopup::ConsumeCards() {
    DeckManager* decks = Managers::Deck();
    if (_RecycleCardData.empty() || _consuming || !decks) return;
    TouchEnabled(false);
    _consuming = true;
    engine::Handle<LoadingPopup> loading(ShowLoading("Processing..."));
    engine::Handle<DeckEditorPopup> self(this);
    decks->SalvageCards(_RecycleCardData, [self, loading](SalvageCardResponse& response) {
        // Hidden before the editor is checked, so the loading popup goes away even if the editor
        // no longer exists when the reply arrives.
        if (loading) loading->Hide();
        if (!self) return;
        // A refusal keeps the bin as it was: the transport has shown the server's message.
        if (!response.Response || !response.Response->Result) {
            self->_consuming = false;
            self->TouchEnabled(true);
            return;
        }
        const int credited = response.Rewards ? response.Rewards->SalvagePoints : 0;
        std::shared_ptr<ServiceRewardData> shown;
        const bool foils = response.Rewards && !response.Rewards->Foils.empty();
        // A reward popup is prepared only when the reply brought items or foils. For plain salvage
        // this stays null, and the animation shows the points alone.
        if (!response.NewItems.empty() || foils) {
            shown = std::make_shared<ServiceRewardData>();
            shown->SalvagePoints = credited;
            shown->Items = response.NewItems;
            if (foils) shown->Foils = response.Rewards->Foils;
        }
        self->StartCoroutine(self->ConsumeAnimation(credited, std::move(shown)));
    });
}

// Runs in two waits: first the bin's counter settles on the credited amount, then the cards, the
// pulses and the counters play together. The model and the bin's list change only after the second
// wait. Both parameters are taken by value because the coroutine outlives the call that starts it.
engine::Routine DeckEditorPopup::ConsumeAnimation(int credited, std::shared_ptr<ServiceRewardData> shown) {
    using engine::Ease;
    using engine::TweenTo;
    // The counter has been showing the value computed from the bin, and now moves to what the
    // server credited. The wait below lets it arrive before its count is read back.
    const float counting = RecyclePointsCounter ? RecyclePointsCounter->AnimateCount(
                                                      static_cast<float>(credited), SalvagePointsBar::kMinCountSeconds,
                                                      SalvagePointsBar::kMaxCountSeconds)
                                                : 0.0f;
    co_yield engine::WaitForSeconds(counting);
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kRecycleSound);

    // Handles rather than plain pointers, since the callbacks below run later and a view may have
    // been destroyed by then.
    std::vector<engine::Handle<CardView>> views;
    if (RecycleScroller)
        for (CardView* view : RecycleScroller->CardViews())
            if (view && view->gameObject().activeSelf()) views.emplace_back(view);
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    // Each card starts 0.1 s after the one before: it grows to 1.1 times its scale in 0.1 s, then
    // shrinks to a quarter of the original while moving to its parent's origin in 0.2 s. For n
    // cards the flow lasts 0.1n + 0.2 s, so three cards take 0.5 s.
    double t = 0;
    for (auto& view : views) {
        engine::Transform& moved = view->transform();
        const engine::Vector3 scale = moved.localScale();
        flow->Insert(t, TweenTo::Property(*view, std::string(CardView::COLOR_PROPERTY_NAME), engine::Color{1, 1, 1, 1},
                                          0.1, Ease::OutQuad));
        flow->Insert(t, TweenTo::LocalScale(moved, scale * 1.1f, 0.1, Ease::OutQuad));
        t += 0.1;
        flow->Insert(t, TweenTo::LocalScale(moved, scale * 0.25f, 0.2, Ease::InQuad));
        flow->Insert(t, TweenTo::LocalPosition(moved, engine::Vector3{0, 0, 0}, 0.2, Ease::InQuad));
    }
    // Clears the colour of all cards at the start, so that each fades to white from zero when its
    // own turn comes.
    flow->OnBegin([views] {
        for (const auto& view : views)
            if (view) view->Color({0, 0, 0, 0});
    });
    // Hides the shrunken cards and clears their colour again, so the white does not stay on a view
    // that is shown later.
    flow->OnComplete([views] {
        for (const auto& view : views)
            if (view) {
                view->gameObject().SetActive(false);
                view->Color({0, 0, 0, 0});
            }
    });
    flow->Play();
    const double cardsLength = flow->duration();

    const float shownValue = RecyclePointsCounter ? RecyclePointsCounter->count() : static_cast<float>(credited);
    // The counter holds a float, so a plain cast could lose a point: 29.9999 would become 29
    // instead of 30.
    const int value = static_cast<int>(std::nearbyint(shownValue));
    double pulseLength = 0;
    if (SalvagePointsCounter) {
        auto pulses = engine::TweenChain::Create();
        pulses->SetAutoRemove(true);
        // The pulses are chained, so their total length grows with the value and goes into the
        // wait below.
        for (int i = 0; i < PulseCount(value); ++i) pulses->Append(SalvagePointsCounter->PulseTween());
        pulses->Play();
        pulseLength = pulses->duration();
    }
    // Raised before the bar is animated, because the bar counts towards this total and does not
    // update by itself. The broadcast carries only the increase, not the new total.
    _totalSalvagePoints += value;
    Messenger::Broadcast<int>("ADD_SALVAGE_POINTS_FOR_RECYCLE", value);
    if (SalvagePointsCounter)
        SalvagePointsCounter->AnimateCount(static_cast<float>(_totalSalvagePoints), SalvagePointsBar::kMinCountSeconds,
                                           SalvagePointsBar::kMaxCountSeconds);
    const float emptying = RecyclePointsCounter ? RecyclePointsCounter->AnimateCount(
                                                      0, SalvagePointsBar::kMinCountSeconds,
                                                      SalvagePointsBar::kMaxCountSeconds)
                                                : 0.0f;
    // The effects overlap, so the longest of these three sets the wait, with a quarter second
    // added before the bin is cleared.
    const double longest = std::max(std::max(pulseLength, cardsLength), static_cast<double>(emptying));
    co_yield engine::WaitForSeconds(longest + 0.25);

    // Has to come after the wait, because it takes the cards out of the strip whose views are
    // being animated.
    EmptyRecycleBin(true);
    Messenger::Broadcast<bool>("FOIL_INVENTORY_UPDATED", false);
    if (shown)
        if (PopupManager* popups = Managers::Popup())
            if (RewardPopup* reward = popups->Load<RewardPopup>())
                reward
                    ->Init(shown, nullptr, false, "",
                           LocalizationUtil::LocalizeUI("Recycle Result", "Recycle Rewards Popup Title"), true, false)
                    .Show();
    // Released only at the very end, so no new recycling can start while the bin still holds the
    // cards just salvaged.
    _consuming = false;
    TouchEnabled(true);
}

// With consume set the cards are gone for good and leave every deck; otherwise they go back to the
// collection strip. Either way the bin ends up empty.
void DeckEditorPopup::EmptyRecycleBin(bool consume) {
    DeckManager* decks = Managers::Deck();
    bool leftDecks = false;
    for (UnitIndex unit : _RecycleCardData) {
        if (RecycleScroller) RecycleScroller->Remove(unit);
        if (consume) {
            // A deck that lost a card now differs from what was last saved, so the change is
            // recorded below and the deck is included in the next save.
            if (decks && decks->RemoveCardFromAllDecks(unit)) leftDecks = true;
        } else if (LibraryScroller) {
            LibraryScroller->Add(unit);
        }
    }
    // Sorts once after all cards are back rather than per card. The emptiness test relies on the
    // list not having been cleared yet.
    if (!consume && LibraryScroller && !_RecycleCardData.empty()) SortLibrary();
    if (leftDecks) _hasUnsavedDeckChanges = true;
    if (RecycleCardCountText) RecycleCardCountText->SetText("0");
    // Cleared after the loop that walks it and before the refresh, which would otherwise still
    // show the old value and hide the empty message.
    _RecycleCardData.clear();
    RefreshRecycleBinStatus();
    if (LibraryCardCountText)
        LibraryCardCountText->SetText(std::to_string(LibraryScroller ? LibraryScroller->Count() : 0));
    if (consume) {
        UpdateStorageCount();
        // Combos and the count colour depend on the deck's contents, so they are recomputed only
        // when the deck has changes.
        if (_hasUnsavedDeckChanges) {
            RecalculateCombos();
            RefreshCountColor();
        }
    }
}

// Creates the recycle tab's objects under the deck panel and stores them in the editor's handles.
// The click handlers hold the editor by plain reference, so the buttons must not outlive it.
void DeckEditorPopup::BuildRecycleTab(DeckEditorPopup& editor, engine::GameObject& deck) {
    using engine::GameObject;
    const auto label = [](GameObject& parent, const char* name, engine::Vector3 at, const std::string& text) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(at);
        return &object.AddComponent<engine::Label>(text);
    };
    // The size is set on the button, its sprite and its collider alike. Whoever resizes a button
    // later has to change all three, as the recycle-all loop does.
    const auto button = [&editor, &label](GameObject& parent, const char* name, engine::Vector3 at,
                                          const std::string& text, const char* sprite,
                                          std::function<void()> click) -> GameObject& {
        engine::Button& made = dialogparts::Button(parent, name, at, editor, std::move(click));
        made.SetSize({1.6f, 0.55f});
        engine::Sliced(made.gameObject().AddComponent<engine::SpriteView>(sprite)).SetSize({1.6f, 0.55f});
        made.gameObject().AddComponent<engine::BoxCollider>().SetSize({1.6f, 0.55f, 1});
        label(made.gameObject(), "Label", {0, 0, -0.1f}, LocalizationUtil::LocalizeUI(text));
        return made.gameObject();
    };
    // The upper tabs sit above the panel.
    editor.DeckTab = &button(deck, "DeckTab", {-5.2f, 2.5f, 0}, "Deck", "btn_blue",
                             [&editor] { editor.OnUpperTabChange(DECK_TAB); });
    editor.RecycleTab = &button(deck, "RecycleTab", {-3.5f, 2.5f, 0}, "Recycle", "btn_blue",
                                [&editor] { editor.OnUpperTabChange(RECYCLE_TAB); });

    GameObject& contents = GameObject::Create("RecycleContents", &deck);
    editor.RecycleContents = &contents;
    label(contents, "RecycleTitle", {-5.0f, 1.8f, 0}, LocalizationUtil::LocalizeUI("Recycle Bin"));
    editor.RecycleCardCountText = label(contents, "RecycleCardCount", {-3.6f, 1.8f, 0}, "0");
    GameObject& points = GameObject::Create("RecyclePointsCounter", &contents);
    points.transform().SetLocalPosition({-2.0f, 1.8f, 0});
    GameObject& pointsIcon = GameObject::Create("Icon", &points);
    pointsIcon.transform().SetLocalPosition({-0.5f, 0, 0});
    pointsIcon.AddComponent<engine::SpriteView>("icon_salvage").SetSize({0.4f, 0.4f});
    editor.RecyclePointsCounter = &points.AddComponent<Counter>();
    editor.RecyclePointsCounter->CountText = label(points, "Count", {0.3f, 0, 0}, "0");

    GameObject& salvage = GameObject::Create("SalvagePointsCounter", &contents);
    salvage.transform().SetLocalPosition({0.8f, 1.8f, 0});
    GameObject& icon = GameObject::Create("Icon", &salvage);
    icon.transform().SetLocalPosition({-0.6f, 0, 0});
    editor.SalvagePointsCounter = &salvage.AddComponent<SalvagePointsBar>();
    editor.SalvagePointsCounter->Icon = &icon.AddComponent<engine::SpriteView>("icon_salvage");
    editor.SalvagePointsCounter->Icon->SetSize({0.45f, 0.45f});
    // The editor drives this count from its own total.
    editor.SalvagePointsCounter->AutoUpdate = false;
    editor.SalvagePointsCounter->CountText = label(salvage, "Count", {0.3f, 0, 0}, "0");

    // A child of the deck panel rather than of RecycleContents, so hiding the contents does not
    // hide it. That is why ShowDeckTab and ShowRecycleTab switch it separately.
    editor.BuyBackTab = &button(deck, "BuyBackTab", {3.3f, 1.8f, 0}, "Buy Back", "button_green",
                                [&editor] { editor.ShowBuyBack(); });
    editor.BuyBackTab->SetActive(false);
    editor.RecycleButton = &button(contents, "RecycleButton", {5.3f, 1.8f, 0}, "Recycle", "button_green",
                                   [&editor] { editor.ConsumeCards(); });

    // These four arrays run in parallel, with index i standing for rarity i + 1. A change of order
    // in one has to be made in the others, or a button would recycle a different rarity than its
    // caption says.
    const char* names[4] = {"RecycleAllCommon", "RecycleAllRare", "RecycleAllEpic", "RecycleAllLegendary"};
    const char* titles[4] = {"Common", "Rare", "Epic", "Legendary"};
    using Action = void (DeckEditorPopup::*)();
    const Action actions[4] = {&DeckEditorPopup::RecycleAllCommonCards, &DeckEditorPopup::RecycleAllRareCards,
                               &DeckEditorPopup::RecycleAllEpicCards, &DeckEditorPopup::RecycleAllLegendaryCards};
    std::vector<engine::Handle<engine::Label>>* texts[4] = {&editor.CommonSalvageTexts, &editor.RareSalvageTexts,
                                                             &editor.EpicSalvageTexts, &editor.LegendarySalvageTexts};
    // Each rarity's caption sits left of its count, both at a smaller size, so that the longest
    // caption ("Legendary") and a two-digit count fit side by side on the button.
    for (int i = 0; i < 4; ++i) {
        // Copied for the click handler, which runs long after the local array has gone.
        const auto action = actions[i];
        // The buttons form a column at heights 1.0, 0.35, -0.3 and -0.95. At a height of 0.5 each,
        // a gap of 0.15 remains between them.
        GameObject& made = button(contents, names[i], {-5.5f, 1.0f - 0.65f * static_cast<float>(i), 0}, titles[i],
                                  "btn_blue", [&editor, action] { (editor.*action)(); });
        made.GetComponent<engine::Button>()->SetSize({kRecycleAllWidth, 0.5f});
        made.GetComponent<engine::SpriteView>()->SetSize({kRecycleAllWidth, 0.5f});
        made.GetComponent<engine::BoxCollider>()->SetSize({kRecycleAllWidth, 0.5f, 1});
        // Finds the caption by the name the button helper gives it, so the two names must stay the
        // same.
        if (GameObject* caption = made.Find("Label")) {
            caption->transform().SetLocalPosition({kRecycleAllCaptionX, 0, -0.1f});
            caption->GetComponent<engine::Label>()->SetFontSize(kRecycleAllFontSize);
        }
        engine::Label* count = label(made, "Count", {kRecycleAllCountX, 0, -0.1f}, "0");
        count->SetFontSize(kRecycleAllFontSize);
        texts[i]->push_back(count);
        editor.RecycleAllByRarityButtons.push_back(&made);
    }

    GameObject& bin = GameObject::Create("RecycleScroller", &contents);
    bin.transform().SetLocalPosition({0.8f, -0.2f, 0});
    editor.RecycleScroller = &bin.AddComponent<CardScrollerViewNew>();
    editor.RecycleScroller->Size = {11, 3.4f};
    GameObject& empty = GameObject::Create("EmptyRecycleBinMessage", &contents);
    empty.transform().SetLocalPosition({0.8f, -0.2f, -0.1f});
    empty.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("Drag cards here to recycle them."));
    editor.EmptyRecycleBinMessage = &empty;
    // Hidden to match the editor's initial deck tab. OnUpperTabChange ignores a change to the tab
    // already selected, so it would not hide the contents at the start.
    contents.SetActive(false);
}
