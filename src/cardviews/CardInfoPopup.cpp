/*
 * Prepares, shows and tears down the card details popup. Both Init overloads store their arguments
 * and meet in InitInternal, which fills the card widget and the pages while the late parts stay
 * hidden; swiping re-enters there with another card of the list. OnShow then applies the display
 * flags and picks the tab, and OnAfterShow reveals the late parts and starts loading combos if
 * their tab is open. Sub-popups go through LoadKept, which makes this popup responsible for
 * destroying them.
 */
#include "cardviews/CardInfoPopup.h"

#include <utility>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/ComboRecipePopup.h"
#include "cardviews/CraftCardPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Physics.h"
#include "state/CardManager.h"
#include "ui/PopupManager.h"

namespace {

// An unset handle is skipped, so a template may leave out parts handled through here.
void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void CardInfoPopup::BindControls() {
    if (Tabs) Tabs->onSelectionChanged.AddListener(*this, [this](int index) { OnTabChange(index); });
    if (CombosScroller) CombosScroller->onScroll.AddListener(*this, [this](float value) { OnComboScroll(value); });
    // The swipe controls stay hidden until ShowPoppedInParts finds a list of more than one card.
    ShowSwipeControls(false);
}

CardInfoPopup& CardInfoPopup::Init(std::vector<RecordPtr> cardList, int selectedIndex, CardView* SourceCard,
                                   std::optional<std::string> ComboMessageText,
                                   std::optional<std::string> ComboMessageBannerImageName,
                                   bool queryOwnMasteryIfMissing) {
    Popup::Init();
    _cardList = std::move(cardList);
    _selectedIndex = selectedIndex;
    _comboMessage = ComboMessageText.value_or("");
    _comboMessageBanner = std::move(ComboMessageBannerImageName);
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    // An index outside the list gives a null card instead of a bad read: with 3 cards, 0 to 2 are
    // accepted, while -1 and 3 are not.
    const bool inList = selectedIndex >= 0 && selectedIndex < static_cast<int>(_cardList.size());
    InitInternal(inList ? _cardList[static_cast<std::size_t>(selectedIndex)] : nullptr, SourceCard);
    return *this;
}

CardInfoPopup& CardInfoPopup::Init(RecordPtr cardData, CardView* SourceCard,
                                   std::optional<std::string> ComboMessageText,
                                   std::optional<std::string> ComboMessageBannerImageName,
                                   bool queryOwnMasteryIfMissing) {
    Popup::Init();
    // An empty list turns NextCard and PrevCard into no-ops and keeps the swipe controls hidden.
    _cardList.clear();
    _selectedIndex = 0;
    _comboMessage = ComboMessageText.value_or("");
    _comboMessageBanner = std::move(ComboMessageBannerImageName);
    _queryOwnMasteryIfMissing = queryOwnMasteryIfMissing;
    InitInternal(std::move(cardData), SourceCard);
    return *this;
}

void CardInfoPopup::NextCard() {
    const int count = static_cast<int>(_cardList.size());
    if (count == 0) return;
    // The modulo wraps past the end: with 3 cards, index 2 becomes (2 + 3 + 1) % 3 = 0.
    _selectedIndex = (_selectedIndex + count + 1) % count;
    // Must run before InitInternal, which replaces _sourceCard with null; afterwards the widget
    // could no longer be reached to switch it back on.
    if (CardView* source = SourceCard()) source->gameObject().SetActive(true);
    // The message, banner and mastery query were given for the card the popup opened on, so they
    // are dropped once the player swipes away.
    _comboMessage.clear();
    _comboMessageBanner.reset();
    _queryOwnMasteryIfMissing = false;
    InitInternal(_cardList[static_cast<std::size_t>(_selectedIndex)], nullptr);
    if (_card) _card->gameObject().SetActive(true);
}

void CardInfoPopup::PrevCard() {
    const int count = static_cast<int>(_cardList.size());
    if (count == 0) return;
    // Adding count keeps the left side from going negative, since % in C++ would then give a
    // negative result: with 3 cards, index 0 becomes (0 + 3 - 1) % 3 = 2.
    _selectedIndex = (_selectedIndex + count - 1) % count;
    if (CardView* source = SourceCard()) source->gameObject().SetActive(true);
    _comboMessage.clear();
    _comboMessageBanner.reset();
    _queryOwnMasteryIfMissing = false;
    InitInternal(_cardList[static_cast<std::size_t>(_selectedIndex)], nullptr);
    if (_card) _card->gameObject().SetActive(true);
}

// Sets up everything that depends on the card, for a first opening and for each swipe. A null
// sourceCard means the card is placed at rest at once; otherwise it is left hidden for the custom
// animation to bring in.
void CardInfoPopup::InitInternal(RecordPtr cardData, CardView* sourceCard) {
    const CardManager* cards = Managers::Card();
    // Stays null without a manager or a card; IsPowerCard and IsComboCard then both answer false.
    _model = cards && cardData ? cards->GetCardByID(cardData->CardID) : nullptr;
    // The widget is made once and reused for later cards, under the popup itself when there is no
    // CardContainer.
    if (!_card) {
        engine::GameObject* parent = CardContainer ? CardContainer.get() : &gameObject();
        engine::GameObject* object = CardView::instantiateCard(parent);
        _card = object ? object->GetComponent<CardView>() : nullptr;
    }
    // All three start out pointing at the same record, so the mastery written below is seen
    // through each of them and through the entry in _cardList.
    _initialCardData = cardData;
    _cardData = cardData;
    _prevLevelCardData = cardData;
    _sourceCard = sourceCard;
    _combosLoaded = false;
    ShowCombos = !(cardData && cardData->IsFoil);
    _cardFilter.FilterShows = !_model || _model->CardType() != ::CardType::Character;
    _elementHeight = (IsComboCard() ? RecipeRowHeight : ComboRowHeight) * 1.08f;
    // The widget the popup opened from shows the mastery the player has.
    if (sourceCard && _cardData) _cardData->MasteryLevel = sourceCard->Mastery();
    // Without a widget or a card, the rest is skipped: labels, tabs and positions keep what they
    // had before.
    if (!_card || !_cardData) return;
    // Initialize comes before the source widget's skills and statuses are copied, so that the
    // copied values are the last ones applied. An empty skill list on the source leaves the
    // widget's own skills alone.
    _card->Initialize(_cardData, CardView::CardStatus::offScreen, 0, true, 0, false, _queryOwnMasteryIfMissing);
    // In battle the source widget carries the skills and statuses in force.
    if (sourceCard && !sourceCard->Skills().empty()) _card->Skills(sourceCard->Skills());
    _card->TouchEnabled(false);
    _card->unhighlightAllCardFields();
    if (sourceCard) _card->SetCombatStatus(sourceCard->GetCombatStatusList());
    if (_card->LevelText) _card->LevelText->gameObject().SetActive(ShowLevel);
    SetShown(DetailsContainer, ShowDetails);

    const bool upgradeShown = ShowUpgrade && !IsUpgradeBoost();
    PlaceUpgradeButtons();
    RefreshUpgradeDisplay();
    // With no widget to fly from, the card goes straight to its resting place and the popup uses
    // the standard pop.
    if (!sourceCard) {
        PopAnimation = TPopAnimation::PopSettle;
        _card->gameObject().SetActive(true);
        _card->transform().SetLocalPosition(GetCardDestPosition());
        SetShown(UpgradeContainer, upgradeShown);
        if (DetailsContainer) DetailsContainer->transform().SetLocalPosition({0, -0.3f, 0});
    } else {
        // The custom animation starts from this state: card and upgrade section hidden, details
        // moved to x = -8, and the popup itself at full scale.
        PopAnimation = TPopAnimation::Custom;
        ShowSound = kSwipeSound;
        HideSound = kSwipeSound;
        _card->gameObject().SetActive(false);
        SetShown(UpgradeContainer, false);
        if (DetailsContainer) DetailsContainer->transform().SetLocalPosition({-8, -0.3f, 0});
        transform().SetLocalScale({1, 1, 1});
    }
    if (_debugIDText) _debugIDText->gameObject().SetActive(false);
    // These two wait for ShowPoppedInParts, so they don't appear while the popup is still
    // animating.
    SetShown(EffectsContainer, false);
    SetShown(ComboMessageContainer, false);
    if (ComboMessageText) ComboMessageText->SetText(_comboMessage);
    if (ComboMessageBannerImage && _comboMessageBanner) ComboMessageBannerImage->SetSpriteName(*_comboMessageBanner);

    // Four kinds of card get no combos tab: foils (through ShowCombos), upgrade boosts, defense
    // cards and power cards.
    const bool combosTab = ShowCombos && !IsUpgradeBoost() && !_cardData->IsDefenseCard() && !IsPowerCard();
    SetShown(CombosTabButton, combosTab);
    if (combosTab && CombosTabButton) {
        const std::string caption = Quobbly::Utils::LocalizationUtil::LocalizeUI(IsComboCard() ? "Recipes" : "Combos");
        // Passing true takes in inactive labels too, so a toggle's hidden state carries the same
        // caption.
        for (engine::Label* label : CombosTabButton->GetComponentsInChildren<engine::Label>(true))
            label->SetText(caption);
        SetShown(_filterButton, !IsComboCard());
    }
    if (Tabs) Tabs->Select(combosTab ? DefaultSelectedTabIndex : 0, false);
    RefreshInfo();
    SetShown(FragmentInfoButton, _cardData->WhereToFind.has_value() && !_cardData->WhereToFind->empty());
    // Called directly so the page contents match the selected tab whether or not Select notifies
    // its listeners. Without a tab group the info page is shown.
    OnTabChange(Tabs ? Tabs->selectedIndex() : 0);
}

bool CardInfoPopup::IsUpgradeBoost() const {
    return _cardData && _cardData->IsUpgradeBoost();
}

// Reads the looked-up model, while IsUpgradeBoost reads the card record; either one answers false
// when its pointer is null.
bool CardInfoPopup::IsPowerCard() const {
    return _model && _model->CardType() == ::CardType::Power;
}

bool CardInfoPopup::IsComboCard() const {
    return _model && _model->CardType() == ::CardType::Combo;
}

// Index 1 opens the combos; any other value shows the info page and scrolls its skills back to the
// start.
void CardInfoPopup::OnTabChange(int index) {
    if (index == 1) {
        ShowCombosTab();
        return;
    }
    SetShown(InfoTabContents, true);
    SetShown(CombosTabContents, false);
    if (SkillsScroller) SkillsScroller->ScrollToStart(false);
}

// Does nothing if there is no widget or no icon at that index. Repeated calls reuse the collider
// that the first one added.
void CardInfoPopup::SetCardSkillHighlightableForTutorial(int skillIndex) {
    engine::GameObject* icon = _card ? _card->GetSkillIcon(skillIndex) : nullptr;
    if (!icon) return;
    icon->SetTag(kTutorialHighlightTag);
    icon->SetName("TutorialSkillIcon");
    icon->GetOrAddComponent<engine::BoxCollider>().SetEnabled(true);
}

void CardInfoPopup::ShowSwipeControls(bool shown) {
    for (const auto& object : _cardListOnlyObjects) SetShown(object, shown);
}

// Sets visibility from the current state, so running it more than once does no harm. A one-card
// list hides the swipe controls, since NextCard would only compute (0 + 1 + 1) % 1 = 0 and load
// the same card.
void CardInfoPopup::ShowPoppedInParts() {
    ShowSwipeControls(_cardList.size() > 1);
    SetShown(EffectsContainer, true);
    SetShown(ComboMessageContainer, !_comboMessage.empty());
    SetShown(UpgradeContainer, ShowUpgrade && !IsUpgradeBoost());
}

// Applies the display flags on top of what InitInternal prepared. A foil swaps its level and skill
// list for the foil text, and the logo needs both the flag and a unit with a non-empty logo name.
void CardInfoPopup::OnShow() {
    Popup::OnShow();
    const bool foil = _cardData && _cardData->IsFoil;
    const bool boost = IsUpgradeBoost();
    const CardManager* cards = Managers::Card();
    const Quobbly::Data::UnitIP* ip = cards && _model ? cards->GetUnitIPByID(_model->IP) : nullptr;
    if (Logo) Logo->gameObject().SetActive(ShowLogo && ip && ip->Logo && !ip->Logo->empty());
    if (Description) Description->gameObject().SetActive(ShowDescription);
    if (Rarity) Rarity->gameObject().SetActive(ShowRarity);
    if (RarityIcon) RarityIcon->gameObject().SetActive(ShowRarity);
    SetShown(DetailsContainer, ShowDetails);
    SetShown(Level, ShowLevel && !boost && !foil);
    if (_foilUpgradeText) _foilUpgradeText->gameObject().SetActive(foil);
    if (SkillsList) SkillsList->gameObject().SetActive(!foil);
    // Rows are only ever hidden here. When a flag is on they are left alone, because showing them
    // all would bring up rows that have nothing to display.
    if (!ShowTraits || boost)
        for (const auto& row : Traits) SetShown(row, false);
    if (!ShowSkills)
        for (const auto& row : Skills) SetShown(row, false);
    if (!ShowStatusEffects)
        for (const auto& slot : Effects) SetShown(slot, false);
    if (Tabs) Tabs->Select(DefaultSelectedTabIndex, false);
    OnTabChange(Tabs ? Tabs->selectedIndex() : 0);
    SetUpSkillsScroller();
}

void CardInfoPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Also what the pop-in brings in, for the base animation that has none.
    ShowPoppedInParts();
    // Loading waits until the popup is fully shown, and is skipped when the player is on the info
    // page.
    if (Tabs && Tabs->selectedIndex() == 1) LoadCombos();
}

void CardInfoPopup::OnBeforeHide() {
    ShowSwipeControls(false);
    Popup::OnBeforeHide();
}

void CardInfoPopup::OnHide() {
    // The next opening starts unfiltered. The filter popup outlives the hide, so its buttons are
    // switched off too, or they would still show the old choice. InitInternal sets FilterShows
    // again for the next card.
    _cardFilter = CardFilter();
    if (_filterPopup) _filterPopup->TurnOffFilterButtons();
    Popup::OnHide();
}

void CardInfoPopup::OnDisable() {
    // Cancels the source behind the combo loading's token, so a load doesn't carry on for a
    // disabled popup. The pointer is null until a source has been made.
    if (_cancellation) _cancellation->Cancel();
    Popup::OnDisable();
}

// Returns the kept popup, or loads it and remembers it. A failed load is not stored, so the next
// call tries again. DontDestroyOnHide lets the instance survive being hidden, which is why
// OnDestroy has to destroy it.
template <class P>
static P* LoadKept(engine::Handle<P>& kept, const std::string& name) {
    if (kept) return kept.get();
    PopupManager* popups = Managers::Popup();
    if (!popups || name.empty()) return nullptr;
    P* popup = popups->Load<P>(name);
    if (!popup) return nullptr;
    popup->DontDestroyOnHide = true;
    kept = popup;
    return popup;
}

// Inside the class the plain name means this method, so the header writes ::CraftCardPopup for the
// type. Here the return type comes before the class qualifier and is looked up outside the class.
// The next two methods work the same way.
CraftCardPopup* CardInfoPopup::CraftCardPopup() {
    return LoadKept(_craftCardPopup, CraftCardPopupPrefab);
}

UpgradeCardPopup* CardInfoPopup::UpgradeCardPopup() {
    return LoadKept(_upgradeCardPopup, UpgradeCardPopupPrefab);
}

ComboRecipePopup* CardInfoPopup::ComboRecipePopup() {
    return LoadKept(_comboRecipePopup, ComboRecipePopupPrefab);
}

CardFilterPopup* CardInfoPopup::FilterPopup() {
    // Returning early means the action is attached once, on the first load.
    if (_filterPopup) return _filterPopup.get();
    CardFilterPopup* popup = LoadKept(_filterPopup, FilterPopupPrefab);
    if (!popup) return nullptr;
    popup->Stackable = true;
    // The callback holds a raw this, so it checks the watch first and does nothing once this popup
    // is gone.
    const engine::LifetimeWatch self = Watch();
    popup->SetOnAction([this, self](const CardFilter& filter) {
        if (self.Alive()) ApplyFilter(filter);
    });
    return popup;
}

// Goes through the handles rather than the accessor methods, which would load a popup just to
// destroy it. Popups that were never opened have empty handles and are skipped.
void CardInfoPopup::OnDestroy() {
    if (_upgradeCardPopup) engine::Destroy(&_upgradeCardPopup->gameObject());
    if (_comboRecipePopup) engine::Destroy(&_comboRecipePopup->gameObject());
    if (_filterPopup) engine::Destroy(&_filterPopup->gameObject());
    if (_craftCardPopup) engine::Destroy(&_craftCardPopup->gameObject());
    if (_fragmentCallToActionPopup) engine::Destroy(&_fragmentCallToActionPopup->gameObject());
    Popup::OnDestroy();
}
