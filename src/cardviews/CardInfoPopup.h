#pragma once
// The card details popup: one card in detail, opened on a single card or on a list that the player
// swipes through. It draws the card with its own card widget, takes the owned look (mastery, the
// battle's skills and statuses) from the widget it was opened from, and flies the card out of that
// widget and back. Two tabs: the info page (logo, rarity, type, level and power, traits, skills,
// statuses; level browsing) and the card's combos, a list of at most three recycled rows. The
// upgrade, recipe and filter popups are loaded on first use, kept while hidden and destroyed with
// this popup. A card list that owns one sets itself as CardScrollerView and redraws when the card has
// flown back ("REFRESH_CARD_SCROLLER_DISPLAY").
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardFilter.h"
#include "cardviews/CardView.h"
#include "cardviews/UpgradeCardPopup.h"
#include "engine/CancellationToken.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "records/Combo.h"
#include "ui/Popup.h"
#include "ui/UIProgressBar.h"

class CardFilterPopup;
class CardFragment;
class CardScrollerViewNew;
class ComboRecipePopup;
class CraftCardPopup;

class CardInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardInfoPopup";
    static constexpr const char* kComboRowTemplate = "Prefabs/CardInfoComboRow";
    static constexpr const char* kRecipeRowTemplate = "Prefabs/CardInfoRecipeRow";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr int kComboRows = 3;
    using RecordPtr = CardView::RecordPtr;
    using ComboPtr = std::shared_ptr<Combo>;

    // The tag by which a tutorial finds what it may highlight.
    static constexpr const char* kTutorialHighlightTag = "TutorialHighlightable";

    // Display flags, read by the next Init and show. ShowCombos is set by every Init (not foil).
    bool ShowLogo = true;
    bool ShowDescription = true;
    bool ShowCombos = true;
    // Also picks the stored skills over the source widget's battle skills.
    bool ShowLevel = true;
    bool ShowTraits = true;
    bool ShowSkills = true;
    bool ShowStatusEffects = true;
    bool ShowRarity = true;
    bool ShowDetails = true;
    bool ShowUpgrade = false;
    bool IsRewardCard = false;
    bool IsOpponentCard = false;
    // 0 info, 1 combos.
    int DefaultSelectedTabIndex = 0;

    engine::Handle<engine::GameObject> CardContainer;
    engine::Handle<engine::GameObject> DetailsContainer;
    engine::Handle<engine::GameObject> InfoTabContents, CombosTabContents;
    engine::Handle<engine::ToggleGroup> Tabs;
    // The tab group's combos button, whose labels read "Combos" or "Recipes".
    engine::Handle<engine::GameObject> CombosTabButton;
    engine::Handle<engine::ScrollArea> SkillsScroller;
    engine::Handle<engine::LayoutContainer> SkillsList, TraitsList;
    engine::Handle<engine::SpriteView> Logo, RarityIcon;
    engine::Handle<engine::Label> Description, Rarity, _typeText, LevelText, PowerText, _foilUpgradeText,
        _debugIDText;
    // Character, object, power.
    std::vector<engine::Handle<engine::GameObject>> _typeIcons;
    engine::Handle<engine::GameObject> Level;
    // Rows with "Icon" and "Text"; skill rows with "Icon", "Modifier", "IPModifier", "TitleText",
    // "BodyText"; status slots with "Text" and "Icon".
    std::vector<engine::Handle<engine::GameObject>> Traits, Skills, Effects;
    engine::Handle<engine::GameObject> RecycleMessage, NoSkillsMessage, EffectsContainer, Lock;
    // Shown once the popup has popped in, when a combo message was given.
    engine::Handle<engine::GameObject> ComboMessageContainer;
    engine::Handle<engine::Label> ComboMessageText;
    engine::Handle<engine::SpriteView> ComboMessageBannerImage;
    engine::Handle<engine::GameObject> PreviousLevelButton, PreviousLevelButtonOff, NextLevelButton,
        NextLevelButtonOff;
    engine::Handle<engine::GameObject> UpgradeContainer, FragmentInfoButton;
    std::vector<engine::Handle<engine::GameObject>> _cardListOnlyObjects;
    // The combos tab.
    engine::Handle<engine::ScrollArea> CombosScroller;
    engine::Handle<engine::GameObject> CombosContainer, CombosLoading, _filterButton;
    engine::Handle<engine::Label> CombosText, FinalFormMessageText;
    std::string ComboDisplayPrefab = kComboRowTemplate;
    std::string RecipeDisplayPrefab = kRecipeRowTemplate;
    std::string UpgradeCardPopupPrefab = ::UpgradeCardPopup::kTemplate;
    std::string ComboRecipePopupPrefab = "Prefabs/Popups/ComboRecipePopup";
    std::string FilterPopupPrefab = "Prefabs/Popups/CardFilterPopup";
    // Layout heights of the two row templates; the rows are laid out 1.08 of that apart.
    float ComboRowHeight = 1;
    float RecipeRowHeight = 1;
    // The strip that owns this popup, if any.
    engine::Handle<CardScrollerViewNew> CardScrollerView;

    using Popup::Init;
    // The card at `selectedIndex` of the list, with swiping to its neighbours. The source widget,
    // the combo message and its banner may be empty.
    CardInfoPopup& Init(std::vector<RecordPtr> cardList, int selectedIndex, CardView* SourceCard,
                        std::optional<std::string> ComboMessageText,
                        std::optional<std::string> ComboMessageBannerImageName,
                        bool queryOwnMasteryIfMissing);
    // One card alone.
    CardInfoPopup& Init(RecordPtr cardData, CardView* SourceCard, std::optional<std::string> ComboMessageText,
                        std::optional<std::string> ComboMessageBannerImageName,
                        bool queryOwnMasteryIfMissing);

    // Swiping, wrapping at both ends; nothing without a list.
    void NextCard();
    void PrevCard();
    // Level browsing; a level outside 1..maximum is ignored.
    void NextLevel();
    void PreviousLevel();
    void MaxLevel();
    void MinLevel();
    void ChangeCardLevel(int level);
    void OnTabChange(int index);

    // The combos tab.
    void ShowCombosTab();
    void LoadCombos();
    void ShowFilter();
    void ApplyFilter(const CardFilter& filter);
    void OnComboScroll(float value);
    void SortCombos();
    int GetDiscoveredCombosCount() const;
    bool CombosLoaded() const { return _combosLoaded; }
    const std::vector<ComboPtr>& AllCombos() const { return _allCombos; }
    const std::vector<ComboPtr>& SortedCombos() const { return _sortedCombos; }
    const std::vector<engine::Handle<engine::GameObject>>& ComboElements() const { return _elements; }
    float ComboElementHeight() const { return _elementHeight; }
    int FirstComboIndex() const { return _firstComboIndex; }
    int FirstElementIndex() const { return _firstElementIndex; }
    int LastElementIndex() const { return _lastElementIndex; }
    const CardFilter& ComboFilter() const { return _cardFilter; }

    // The popup's own card widget, made on the first Init.
    CardView* Card() const { return _card.get(); }
    const std::vector<RecordPtr>& CardList() const { return _cardList; }
    int SelectedIndex() const { return _selectedIndex; }
    // The card as shown, as owned, and the level compared against for raised marks.
    const RecordPtr& CardData() const { return _cardData; }
    const RecordPtr& InitialCardData() const { return _initialCardData; }
    const RecordPtr& PrevLevelCardData() const { return _prevLevelCardData; }
    CardView* SourceCard() const { return _sourceCard.get(); }
    const std::string& ComboMessage() const { return _comboMessage; }
    const std::optional<std::string>& ComboMessageBanner() const { return _comboMessageBanner; }

    // The upgrade section: buttons, costs and the fragment bar under the card.
    engine::Handle<engine::GameObject> UpgradeButton, MaxUpgradeButton, _foilFusionButton;
    std::vector<engine::Handle<engine::Label>> UpgradeButtonTexts, UpgradeCostTexts, MaxUpgradeButtonTexts,
        MaxUpgradeCostTexts;
    // Each has the children "SalvagePointsIcon" and "SoftCurrencyIcon".
    std::vector<engine::Handle<engine::GameObject>> UpgradeButtonIcons, MaxUpgradeButtonIcons;
    std::vector<engine::Handle<engine::SpriteView>> _foilFusionIconCards;
    engine::Handle<engine::GameObject> _singleButtonPosition, _doubleButtonUpgradePosition, _doubleButtonFoilPosition;
    engine::Handle<UIProgressBar> FragmentsProgress;
    engine::Handle<CardFragment> FragmentIcon;
    std::string CraftCardPopupPrefab = "Prefabs/Popups/CraftCardPopup";
    std::string FragmentCallToActionPopupPrefab = "Prefabs/Popups/FragmentCallToActionPopup";
    static constexpr engine::Color kAffordableColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kUnaffordableColor{1, 0, 0, 1};

    // The section's buttons.
    void ShowUpgradePopup();
    void ShowMaxUpgradePopup();
    void ShowFoilFusionPopup();
    void ShowFragmentInfo();
    void RefreshUpgradeDisplay();
    // Where the card widget rests inside CardContainer.
    engine::Vector3 GetCardDestPosition() const;
    bool ShowFragments() const;
    int UpgradeCost() const { return _upgradeCost; }
    int MaxUpgradeCost() const { return _maxUpgradeCost; }
    int NumFragmentsToUpgrade() const { return _numFragmentsToUpgrade; }
    bool ShowingFoilFusion() const { return _showingFoilFusion; }
    bool ShowingMaxUpgrade() const { return _showingMaxUpgrade; }
    bool hasEnoughToUpgrade(bool max) const;
    bool hasEnoughFragmentsToUpgrade() const;

    // Loaded on first use, kept while hidden, destroyed with this popup; null without a template.
    ::CraftCardPopup* CraftCardPopup();
    ::UpgradeCardPopup* UpgradeCardPopup();
    ::ComboRecipePopup* ComboRecipePopup();
    CardFilterPopup* FilterPopup();

    // The skill icon at the index is tagged for tutorial highlighting, named "TutorialSkillIcon"
    // and takes touches on its collider.
    void SetCardSkillHighlightableForTutorial(int skillIndex);

    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;
    // Binds the tab group and the combos scroll area; run by the template once its parts are set.
    void BindControls();
    // The upgrade section's layout under the card; run by the template.
    void BuildUpgradeSection(engine::GameObject& root);
    void OnShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    void OnHide() override;
    void OnDisable() override;
    void OnDestroy() override;

    // This popup's template, its rows' and its sub-popups', unless registered.
    static void RegisterTemplate();

  private:
    void InitInternal(RecordPtr cardData, CardView* sourceCard);
    void PlaceUpgradeButtons();
    void updateUpgradeCost();
    void OnShowUpgradePopup(bool max);
    void ShowCraftCardPopup();
    void HideForSubPopup();
    void ShowAgainAfterSubPopup();
    void TakeChangedCard(const ServiceCardData& data);
    void AfterUpgradeChanges(const ServiceCardData& data, bool scrollerUpdate, bool mythicsList);
    bool SourceShowsFragments() const;
    int MaxOutTarget() const;

    void RefreshInfo();
    bool RefreshSkills(const Quobbly::Data::Card* model);
    void RefreshStatusEffects();
    void RefreshLevelArrows();
    void SetUpSkillsScroller();
    void ShowSwipeControls(bool shown);
    void ShowPoppedInParts();
    bool IsUpgradeBoost() const;
    bool IsPowerCard() const;
    bool IsComboCard() const;
    int ShownLevel() const;
    int CardMaxLevel() const;

    engine::Routine LoadCombosRoutine(engine::CancellationToken token);
    void ResetComboRows();
    void InitScroller();
    void RefreshComboRow(engine::GameObject& row, int index);
    void ShowRecipe(const Combo& combo);
    const std::string& RowTemplate() const;

    engine::Handle<CardView> _card;
    std::vector<RecordPtr> _cardList;
    int _selectedIndex = 0;
    RecordPtr _initialCardData;
    RecordPtr _cardData;
    RecordPtr _prevLevelCardData;
    std::shared_ptr<const Quobbly::Data::Card> _model;
    engine::Handle<CardView> _sourceCard;
    std::string _comboMessage;
    std::optional<std::string> _comboMessageBanner;
    bool _queryOwnMasteryIfMissing = false;
    engine::Handle<::UpgradeCardPopup> _upgradeCardPopup;
    engine::Handle<::ComboRecipePopup> _comboRecipePopup;
    engine::Handle<CardFilterPopup> _filterPopup;
    engine::Handle<::CraftCardPopup> _craftCardPopup;
    engine::Handle<Popup> _fragmentCallToActionPopup;
    int _upgradeCost = 0, _maxUpgradeCost = 0, _numFragmentsToUpgrade = 0;
    bool _showingFoilFusion = false, _showingMaxUpgrade = false;

    std::vector<ComboPtr> _allCombos, _sortedCombos;
    std::vector<engine::Handle<engine::GameObject>> _elements;
    float _elementHeight = 0;
    int _firstComboIndex = -1, _previousFirstComboIndex = -1;
    int _firstElementIndex = 0, _lastElementIndex = 0;
    CardFilter _cardFilter;
    bool _combosLoaded = false;
    std::unique_ptr<engine::CancellationTokenSource> _cancellation;
};
