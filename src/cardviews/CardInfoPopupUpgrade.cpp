// The card details popup's upgrade section: what the next upgrade costs and whether it is
// affordable, the buttons that open the upgrade, craft and fragment popups, and the hooks that keep
// this page and the deck editor's lists in step with what those popups did.
#include <string>

#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/FragmentSources.h"
#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CraftCardPopup.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

// The rarity that is paid for with fragments and coins. Lower ones need no fragments and can be
// paid for with salvage points, which is why many tests below compare with this value.
constexpr int kMythic = 5;

// A null handle is skipped, so a layout may leave out parts without every caller having to check.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowMessage(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

void Broadcast(const char* event, const ServiceCardData& card) {
    Messenger::Broadcast<ServiceCardData>(event, card);
}

// Moves the icon left as the number grows: a cost of 7 gives 0.9, 45 gives 0.74, and 450 gives
// 0.58. Four digits get no further shift, as Label moves the caption aside from 1000 on.
float IconX(int cost) {
    return cost < 10 ? 0.9f : cost < 100 ? 0.74f : 0.58f;
}

// Copies the local position, so the button and its anchor need parents with the same frame.
void PlaceAt(const engine::Handle<engine::GameObject>& button, const engine::Handle<engine::GameObject>& anchor) {
    if (button && anchor) button->transform().SetLocalPosition(anchor->transform().localPosition());
}

void ShowIcons(const std::vector<engine::Handle<engine::GameObject>>& holders, int cost, bool mythic) {
    for (const auto& holder : holders) {
        if (!holder) continue;
        holder->SetActive(true);
        engine::Vector3 at = holder->transform().localPosition();
        // Only x depends on the cost; y and z stay as the layout set them.
        at.x = IconX(cost);
        holder->transform().SetLocalPosition(at);
        if (engine::GameObject* salvage = holder->Find("SalvagePointsIcon")) salvage->SetActive(!mythic);
        if (engine::GameObject* coins = holder->Find("SoftCurrencyIcon")) coins->SetActive(mythic);
    }
}

void Label(const std::vector<engine::Handle<engine::Label>>& texts, int cost, const std::string& caption) {
    for (const auto& text : texts) {
        if (!text) continue;
        engine::Label::Margin margin = text->margin();
        // Keeps room on the right for the cost and its icon. It is set on each refresh because the
        // fusion case in RefreshUpgradeDisplay narrows the same margin to 0.15.
        margin.right = 1.6f;
        text->SetMargin(margin);
        // At 999 the caption is still centred; from 1000 on it moves left to make way for the
        // fourth digit.
        text->SetAlignment(cost < 1000 ? engine::TextAlignment::Center : engine::TextAlignment::Left);
        text->SetText(caption);
    }
}

void ShowCost(const std::vector<engine::Handle<engine::Label>>& texts, int cost, bool affordable) {
    for (const auto& text : texts) {
        if (!text) continue;
        text->SetText(std::to_string(cost));
        text->SetColor(affordable ? CardInfoPopup::kAffordableColor : CardInfoPopup::kUnaffordableColor);
    }
}

int RarityOf(const ServiceCardData& card) {
    const auto model = card.BaseCard();
    // A card without a base record counts as rarity 0 and so takes the path of the non-mythic
    // cards.
    return model ? model->Rarity : 0;
}

}  // namespace

// --- Costs and display ---

int CardInfoPopup::MaxOutTarget() const {
    const CardManager* cards = Managers::Card();
    if (!cards || !_cardData) return 0;
    const int maxLevel = _cardData->MaxLevel();
    const int next = cards->GetNextFusionLevel(RarityOf(*_cardData), _cardData->Level, maxLevel);
    // The target is the level just before the next fusion: if that fusion is at level 7, the
    // result is 6. Zero from GetNextFusionLevel means none lies ahead, so the card can go to its
    // maximum.
    return next != 0 ? next - 1 : maxLevel;
}

// Clears the three amounts first, so a missing card or manager leaves zeros and not the values of
// the previous card. It also writes the owned fragments into the shared card record, where the
// checks and the progress bar read them.
void CardInfoPopup::updateUpgradeCost() {
    _upgradeCost = _maxUpgradeCost = _numFragmentsToUpgrade = 0;
    const CardManager* cards = Managers::Card();
    if (!_cardData || !cards) return;
    ServiceCardData& card = *_cardData;
    const int rarity = RarityOf(card);
    if (rarity == kMythic) {
        const ItemManager* items = Managers::Items();
        card.Fragments = items ? items->GetNumItem(card.CardID) : 0;
        // An uncrafted card counts as level 0, so its price is that of the step from 0 to 1,
        // whatever level the record carries.
        const int from = card.IsUncrafted ? 0 : card.Level;
        _upgradeCost = cards->GetCardUpgradeSoftCurrencyCost(rarity, from, from + 1);
        // For mythic cards GetCardUpgradeCost gives the number of fragments, and the price in
        // _upgradeCost is in coins. _maxUpgradeCost stays 0, as they get no max button.
        _numFragmentsToUpgrade = cards->GetCardUpgradeCost(rarity, from, from + 1);
        return;
    }
    card.Fragments = 0;
    _upgradeCost = cards->GetCardUpgradeCost(rarity, card.Level, card.Level + 1);
    const int target = MaxOutTarget();
    // A card at level 3 with its target at 6 is charged for 3 to 6; one that already stands at the
    // target costs 0.
    _maxUpgradeCost = card.Level < target ? cards->GetCardUpgradeCost(rarity, card.Level, target) : 0;
}

// Compares the balances with the amounts from updateUpgradeCost, which therefore has to run first.
// Without a player manager both balances count as 0.
bool CardInfoPopup::hasEnoughToUpgrade(bool max) const {
    if (!_cardData) return false;
    const PlayerManager* player = Managers::Player();
    const int salvage = player ? player->SalvagePoints() : 0;
    const int coins = player ? player->SoftCurrency() : 0;
    // Maxing out is paid for with salvage points alone; coins are an alternative only for the
    // single step below.
    if (max) return salvage >= _maxUpgradeCost;
    const int rarity = RarityOf(*_cardData);
    if (rarity == kMythic) return coins >= _upgradeCost;
    if (salvage >= _upgradeCost) return true;
    const CardManager* cards = Managers::Card();
    const int from = _cardData->IsUncrafted ? 0 : _cardData->Level;
    // Lower rarities may pay for the step with coins if the salvage points are short. The coin
    // price is fetched here because _upgradeCost holds the salvage price for them.
    return cards && coins >= cards->GetCardUpgradeSoftCurrencyCost(rarity, from, from + 1);
}

bool CardInfoPopup::hasEnoughFragmentsToUpgrade() const {
    // Cards below mythic need no fragments, so the answer is true for them and the caller can ask
    // for any rarity.
    if (!_cardData || RarityOf(*_cardData) < kMythic) return true;
    return _cardData->Fragments >= _numFragmentsToUpgrade;
}

bool CardInfoPopup::ShowFragments() const {
    return _cardData && RarityOf(*_cardData) == kMythic && !_cardData->IsFoil && _numFragmentsToUpgrade > 0;
}

void CardInfoPopup::PlaceUpgradeButtons() {
    // Reset before the null check, so a popup without a card does not keep the flag of the last
    // one; GetCardDestPosition reads it.
    _showingFoilFusion = false;
    if (!_cardData) return;
    const ServiceCardData& card = *_cardData;
    const int rarity = RarityOf(card);
    const DeckManager* decks = Managers::Deck();
    // True for a foil card, or for a plain one whose foil is owned too. An uncrafted mythic is
    // left out, since there is no owned card yet to fuse with the foil.
    _showingFoilFusion = card.IsFoil || (card.FoilID == 0 && decks && decks->GetFoilByCardId(card.CardID) &&
                                         !(card.IsUncrafted && rarity == kMythic));
    if (_showingFoilFusion) {
        // A foil or a card at its maximum has no upgrade button, because RefreshUpgradeDisplay
        // hides it, so the fusion button can take the single place. Otherwise the two share the
        // double layout.
        if (card.IsFoil || card.Level >= card.MaxLevel()) {
            PlaceAt(_foilFusionButton, _singleButtonPosition);
        } else {
            PlaceAt(UpgradeButton, _doubleButtonUpgradePosition);
            PlaceAt(_foilFusionButton, _doubleButtonFoilPosition);
        }
    } else {
        PlaceAt(UpgradeButton, _singleButtonPosition);
    }
    SetShown(_foilFusionButton, _showingFoilFusion);
    for (const auto& icon : _foilFusionIconCards)
        if (icon) icon->SetSpriteName("icon_card_00" + std::to_string(rarity));
}

void CardInfoPopup::RefreshUpgradeDisplay() {
    // Must come first: ShowFragments tests the fragment count that this call sets, and the prices
    // below come from it too.
    updateUpgradeCost();
    const bool fragments = ShowFragments();
    if (FragmentsProgress) {
        FragmentsProgress->gameObject().SetActive(fragments);
        // ShowFragments is false without a card, so _cardData can be read here although the null
        // check comes later.
        if (fragments) {
            FragmentsProgress->MaxValue(static_cast<float>(_numFragmentsToUpgrade));
            FragmentsProgress->Value(static_cast<float>(_cardData->Fragments));
        }
    }
    if (FragmentIcon) {
        FragmentIcon->gameObject().SetActive(fragments);
        if (fragments) FragmentIcon->initialize(_cardData->BaseCard());
    }
    if (!_cardData) return;
    const ServiceCardData& card = *_cardData;
    // There is no further level to buy, so both buttons go and their texts and icons are left as
    // they are.
    if (card.Level >= card.MaxLevel() || card.IsFoil) {
        SetShown(UpgradeButton, false);
        SetShown(MaxUpgradeButton, false);
        return;
    }
    SetShown(UpgradeButton, true);
    const int rarity = RarityOf(card);
    const CardManager* cards = Managers::Card();
    const bool fusionReady = rarity < kMythic && cards && cards->IsFusionReady(card);
    // Mythic cards and cards whose next step is a fusion are upgraded one step at a time. The flag
    // is kept because GetCardDestPosition needs it to leave room for the second button.
    _showingMaxUpgrade = rarity < kMythic && !fusionReady;
    SetShown(MaxUpgradeButton, _showingMaxUpgrade);
    if (fusionReady) {
        // The upgrade popup names the fusion; here the button only loses its cost.
        for (const auto& text : UpgradeButtonTexts) {
            if (!text) continue;
            engine::Label::Margin margin = text->margin();
            margin.right = 0.15f;
            text->SetMargin(margin);
            text->SetAlignment(engine::TextAlignment::Center);
        }
        for (const auto& text : UpgradeCostTexts)
            if (text) text->SetText("");
        for (const auto& icons : UpgradeButtonIcons) SetShown(icons, false);
        return;
    }
    Label(UpgradeButtonTexts, _upgradeCost, LocalizationUtil::LocalizeUI(card.IsUncrafted ? "Craft" : "Upgrade"));
    Label(MaxUpgradeButtonTexts, _maxUpgradeCost, LocalizationUtil::LocalizeUI("Max Out"));
    ShowCost(UpgradeCostTexts, _upgradeCost, hasEnoughToUpgrade(false));
    ShowCost(MaxUpgradeCostTexts, _maxUpgradeCost, hasEnoughToUpgrade(true));
    ShowIcons(UpgradeButtonIcons, _upgradeCost, rarity == kMythic);
    ShowIcons(MaxUpgradeButtonIcons, _maxUpgradeCost, rarity == kMythic);
}

// Chooses the card's height above its container by what is shown under it. Fusion without a
// fragment bar gives 0.45, or 0.33 when the max button is there as well. A mythic card below its
// maximum with the fragment bar goes up to 1.1. A plain card without fusion or bar stays at the
// origin.
engine::Vector3 CardInfoPopup::GetCardDestPosition() const {
    const bool foil = _cardData && _cardData->IsFoil;
    const bool fragmentBar = ShowFragments();
    if (_showingFoilFusion && ShowUpgrade && !fragmentBar)
        return _showingMaxUpgrade && !foil ? engine::Vector3{0, 0.33f, 0} : engine::Vector3{0, 0.45f, 0};
    const bool belowMax = _cardData && _cardData->Level < _cardData->MaxLevel();
    if (!foil && (_showingFoilFusion || (fragmentBar && ShowUpgrade && belowMax))) return {0, 1.1f, 0};
    return {};
}

// --- Buttons ---

void CardInfoPopup::ShowUpgradePopup() {
    if (!_cardData) return;
    if (hasEnoughFragmentsToUpgrade() && hasEnoughToUpgrade(false)) {
        OnShowUpgradePopup(false);
        return;
    }
    const bool mythic = RarityOf(*_cardData) == kMythic;
    const bool uncrafted = _cardData->IsUncrafted;
    // For these cards the fragment check cannot fail, so getting here means that neither salvage
    // points nor coins were enough.
    if (!mythic) {
        ShowMessage(LocalizationUtil::LocalizeMessage("Not enough Thrumblewatts. Recycle some cards to get more.",
                                                      "Not Enough Salvage Message"));
    } else if (!hasEnoughFragmentsToUpgrade()) {
        ShowMessage(uncrafted ? LocalizationUtil::LocalizeMessage("Not enough fragments to craft this card.",
                                                                  "Not Enough Fragments To Craft Message")
                              : LocalizationUtil::LocalizeMessage("Not enough fragments to upgrade this card.",
                                                                  "Not Enough Fragments To Upgrade Message"));
    } else {
        ShowMessage(uncrafted ? LocalizationUtil::LocalizeMessage("Not enough coins to craft this card.",
                                                                  "Not Enough Coins To Craft Message")
                              : LocalizationUtil::LocalizeMessage("Not enough coins to upgrade this card.",
                                                                  "Not Enough Coins To Upgrade Message"));
    }
}

void CardInfoPopup::ShowMaxUpgradePopup() {
    OnShowUpgradePopup(true);
}

// Tells which list the card came from: a source with visible fragments means the mythics list. The
// callers use it to name the matching remove and add events.
bool CardInfoPopup::SourceShowsFragments() const {
    const CardView* source = SourceCard();
    return source && source->FragmentsVisible();
}

// Switches the two containers off besides hiding the popup, so ShowAgainAfterSubPopup has to run
// later or the page would come back empty.
void CardInfoPopup::HideForSubPopup() {
    SetShown(CardContainer, false);
    SetShown(DetailsContainer, false);
    Hide();
}

void CardInfoPopup::ShowAgainAfterSubPopup() {
    SetShown(CardContainer, true);
    SetShown(DetailsContainer, true);
}

// The shown record becomes the changed one; the page and this section follow.
void CardInfoPopup::TakeChangedCard(const ServiceCardData& data) {
    auto record = std::make_shared<ServiceCardData>(data);
    // Fragments and IsUncrafted are set by hand so that the new record matches the data in these
    // two whatever the copy itself takes along.
    record->Fragments = data.Fragments;
    record->IsUncrafted = data.IsUncrafted;
    _cardData = record;
    // All three pointers share the new record: the changed level becomes the owned one, and
    // browsing the levels starts from there.
    _initialCardData = record;
    _prevLevelCardData = record;
    if (_card) {
        _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true);
        _card->unhighlightAllCardFields();
    }
    RefreshInfo();
    RefreshUpgradeDisplay();
}

// After a change: the deck editor re-reads the card and the strip re-places it, or the lists take
// the card back and update it.
void CardInfoPopup::AfterUpgradeChanges(const ServiceCardData& data, bool scrollerUpdate, bool mythicsList) {
    if (scrollerUpdate) {
        DeckManager* decks = Managers::Deck();
        if (!decks) return;
        const engine::Handle<CardScrollerViewNew> strip = CardScrollerView;
        // The callback may run after this popup is gone, so it holds a handle to the strip and its
        // own copy of the card, not the popup.
        decks->OnRefreshCardInventory(data, [strip, data] {
            if (CardScrollerViewNew* owner = strip.get()) owner->RefreshUpagradedCardPositionIfNecessary(data);
        });
        return;
    }
    // The card was taken out of its list when the upgrade popup opened, so it has to be added
    // again before the update can find it.
    Broadcast(mythicsList ? "ADD_CARD_TO_MYTHICS_INVENTORY" : "ADD_CARD_TO_INVENTORY", data);
    Broadcast(mythicsList ? "UPDATE_CARD_IN_MYTHICS_INVENTORY" : "UPDATE_CARD_IN_INVENTORY", data);
}

void CardInfoPopup::OnShowUpgradePopup(bool max) {
    if (!_cardData) return;
    // An uncrafted card has no level to upgrade yet, so the same button leads to crafting,
    // whichever amount was asked for.
    if (_cardData->IsUncrafted) {
        ShowCraftCardPopup();
        return;
    }
    // The upgrade starts from the owned level, not the one being browsed.
    if (_card && _initialCardData && _cardData->Level != _initialCardData->Level) {
        _cardData = _initialCardData;
        _prevLevelCardData = _initialCardData;
        _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true);
    }
    ::UpgradeCardPopup* upgrade = UpgradeCardPopup();
    if (!upgrade || !_card) return;
    upgrade->Init(_cardData->UnitIndex, _card.get(), max);
    const engine::LifetimeWatch self = Watch();
    // Read once before the popups change places and captured by both hooks, so the card goes back
    // to the list it was taken from.
    const bool mythicsList = SourceShowsFragments();
    upgrade->setOnShow([this, self, mythicsList](Popup& shown) {
        if (!self.Alive()) return;
        HideForSubPopup();
        auto& popup = static_cast<::UpgradeCardPopup&>(shown);
        // The card leaves its list while the upgrade popup is open. Each way out of the hide hook
        // has to deal with that, or the list stays one card short.
        Broadcast(mythicsList ? "REMOVE_CARD_FROM_MYTHICS_INVENTORY" : "REMOVE_CARD_FROM_INVENTORY", popup.cardData);
    });
    upgrade->setOnBeforeHide([this, self, mythicsList](Popup& hiding) {
        if (!self.Alive()) return;
        ShowAgainAfterSubPopup();
        auto& popup = static_cast<::UpgradeCardPopup&>(hiding);
        const ServiceCardData data = popup.cardData;
        // Nothing was bought, so the card just returns to its list and the page keeps its record.
        if (!popup.changesMade) {
            Broadcast(mythicsList ? "ADD_CARD_TO_MYTHICS_INVENTORY" : "ADD_CARD_TO_INVENTORY", data);
            return;
        }
        TakeChangedCard(data);
        AfterUpgradeChanges(data, popup.needCardScrollerUpdate, mythicsList);
    });
    upgrade->Show();
}

void CardInfoPopup::ShowFoilFusionPopup() {
    if (!_cardData) return;
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    const bool foil = _cardData->IsFoil;
    // The partner is the other version of the same card: the plain one for a foil, the foil for a
    // plain card.
    std::optional<InventoryCard> partner =
        foil ? decks->GetUnfoiledCardById(_cardData->CardID) : decks->GetFoilByCardId(_cardData->CardID);
    if (!partner) {
        if (foil) ShowMessage(LocalizationUtil::LocalizeMessage("", "No Foil Fusion Missing Card"));
        return;
    }
    ::UpgradeCardPopup* upgrade = UpgradeCardPopup();
    if (!upgrade || !_card) return;
    upgrade->Init(_cardData->UnitIndex, _card.get(), *partner);
    const engine::LifetimeWatch self = Watch();
    const bool fromSource = SourceCard() != nullptr;
    const bool mythicsList = SourceShowsFragments();
    // The upgrade popup's own hide handler resets it after a foil fusion; ours runs before it.
    upgrade->setOnShow([this, self, foil, fromSource, mythicsList](Popup& shown) {
        if (!self.Alive()) return;
        HideForSubPopup();
        auto& popup = static_cast<::UpgradeCardPopup&>(shown);
        const char* event = fromSource && foil ? "REMOVE_CARD_FROM_FOILS_INVENTORY"
                            : mythicsList      ? "REMOVE_CARD_FROM_MYTHICS_INVENTORY"
                                               : "REMOVE_CARD_FROM_INVENTORY";
        Broadcast(event, popup.cardData);
    });
    upgrade->setOnBeforeHide([this, self, foil, mythicsList](Popup& hiding) {
        if (!self.Alive()) return;
        ShowAgainAfterSubPopup();
        auto& popup = static_cast<::UpgradeCardPopup&>(hiding);
        // Taken as a copy, not a reference, because the upgrade popup resets itself right after
        // this hook.
        const ServiceCardData data = popup.cardData;
        if (!popup.changesMade) {
            Broadcast(foil ? "ADD_CARD_TO_FOILS_INVENTORY"
                      : mythicsList ? "ADD_CARD_TO_MYTHICS_INVENTORY"
                                    : "ADD_CARD_TO_INVENTORY",
                      data);
            return;
        }
        TakeChangedCard(data);
        // When the fusion has produced a foil, the details popup closes, and the list updates for
        // a plain card are skipped.
        if (data.IsFoil) {
            Hide();
            return;
        }
        AfterUpgradeChanges(data, popup.needCardScrollerUpdate, mythicsList);
    });
    upgrade->Show();
}

void CardInfoPopup::ShowCraftCardPopup() {
    ::CraftCardPopup* craft = CraftCardPopup();
    if (!craft || !_initialCardData) return;
    // Uses the owned record, not the level being browsed.
    craft->Init(*_initialCardData, _card.get());
    const engine::LifetimeWatch self = Watch();
    craft->setOnShow([this, self](Popup&) {
        if (!self.Alive()) return;
        HideForSubPopup();
        // Crafting works on the mythics list in all cases, so its name is fixed here and in the
        // hide hook, unlike in the upgrade path.
        if (_cardData) Broadcast("REMOVE_CARD_FROM_MYTHICS_INVENTORY", *_cardData);
    });
    craft->setOnHide([this, self](Popup& hidden) {
        if (!self.Alive() || !_cardData) return;
        ShowAgainAfterSubPopup();
        if (!static_cast<::CraftCardPopup&>(hidden).cardCrafted) {
            Broadcast("ADD_CARD_TO_MYTHICS_INVENTORY", *_cardData);
            return;
        }
        ServiceCardData crafted = *_cardData;
        crafted.IsUncrafted = false;
        const ItemManager* items = Managers::Items();
        // Counted again from the inventory, since the number in the old record dates from before
        // the crafting.
        crafted.Fragments = items ? items->GetNumItem(crafted.CardID) : 0;
        TakeChangedCard(crafted);
        // The first flag sends this through the deck manager, which re-reads the card; the list
        // flag has no effect on that path.
        AfterUpgradeChanges(crafted, true, true);
    });
    craft->Show();
}

namespace fragmentsources {

namespace {

Filler& Stored() {
    // A local static is created on first use, so a filler can be set even while other globals are
    // still being initialised. Until then it is empty, and ShowFragmentInfo does nothing.
    static Filler filler;
    return filler;
}

}  // namespace

void SetFiller(Filler filler) { Stored() = std::move(filler); }
const Filler& CurrentFiller() { return Stored(); }

}  // namespace fragmentsources

void CardInfoPopup::ShowFragmentInfo() {
    const fragmentsources::Filler& filler = fragmentsources::CurrentFiller();
    if (!_cardData || !filler) return;
    const engine::LifetimeWatch self = Watch();
    // Passes the popup from the last call, or null the first time, so that the filler can use it
    // again. The callback lets the fragment popup close this page as well.
    Popup* popup = filler(_fragmentCallToActionPopup.get(), FragmentCallToActionPopupPrefab, *_cardData, [this, self] {
        if (self.Alive()) Hide();
    });
    if (!popup) return;
    // Keeps the popup alive when it hides; without this the handle stored below would have nothing
    // to offer the next call.
    popup->DontDestroyOnHide = true;
    _fragmentCallToActionPopup = popup;
    popup->setOnShow([this, self](Popup&) {
        if (!self.Alive()) return;
        // Only the contents are switched off and Hide is not called, so this page stays open
        // underneath and the hide hook just has to switch them on again.
        SetShown(CardContainer, false);
        SetShown(DetailsContainer, false);
    });
    popup->setOnHide([this, self](Popup&) {
        if (self.Alive()) ShowAgainAfterSubPopup();
    });
    popup->Show();
}
