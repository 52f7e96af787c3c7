#pragma once
// The deck editor in full: the current deck's leader and cards above, the collection below, cards
// moved by drag and drop on the deck manager's model only. The deck goes to the server in one
// "setDeckUnits" when the player leaves, switches decks or the collection changed, and only when
// something changed. It is registered under EditDeckPopup's template, so every caller that loads
// the editor as a popup gets this form; the deck screen places one directly in its scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/Routine.h"
#include "records/InventoryCard.h"
#include "ui/EditDeckPopup.h"
#include "ui/LeaderCardSmall.h"

class DeckSelectPopup;
class ServiceRewardData;
class SalvagePointsBar;
class Counter;
class CardFilterPopup;
class CardArchivePopup;
class NewInventoryNotification;

class DeckEditorPopup : public EditDeckPopup {
  public:
    static constexpr const char* PARAM_POPUP = "Popup";
    static constexpr const char* PARAM_LEADER_SELECT_POPUP = "LeaderSelectPopup";
    static constexpr const char* kLeaderPopupTemplate = "Prefabs/Popups/LeaderSelectPopup";
    static constexpr int UPGRADE_TUTORIAL_1_ID = 500;
    static constexpr int UPGRADE_TUTORIAL_2_ID = 501;
    static constexpr int RECYCLE_TUTORIAL_ID = 550;
    static constexpr int FUSION_TUTORIAL_ID = 600;
    static constexpr int MYTHICS_TAB_TUTORIAL_ID = 640;
    static constexpr int MYTHICS_TUTORIAL_ID = 650;
    static constexpr int MULTIPLE_DECKS_TUTORIAL_ID = 660;
    // The recycle tab's recycle-all buttons: caption and count side by side.
    static constexpr float kRecycleAllWidth = 1.6f;
    static constexpr float kRecycleAllCaptionX = -0.2f;
    static constexpr float kRecycleAllCountX = 0.58f;
    static constexpr float kRecycleAllFontSize = 2.2f;
    static constexpr float kFlightSeconds = 0.125f;
    static constexpr engine::Color InvalidDeckColor{1, 0, 0, 1};
    static constexpr engine::Color ValidDeckColor{1, 1, 1, 1};

    // The editor's template; the deck screen builds the same one without the close button.
    static void RegisterTemplate();
    static DeckEditorPopup& Build(engine::GameObject& root, bool onDeckScreen);

    // The leader popup lives in a higher folder: the composition root prepares it (saving on hide
    // switched off) each time the editor opens it.
    static std::function<void(Popup&)>& PrepareLeaderPopup();

    engine::Handle<engine::GameObject> DeckPanel, LibraryPanel;
    engine::Handle<LeaderCardSmall> Leader;
    engine::Handle<CardScrollerViewNew> DeckScroller, LibraryScroller;
    std::vector<engine::Handle<engine::Label>> DeckNameTexts;
    engine::Handle<engine::Label> StorageCountText, DeckCardCountText, LibraryCardCountText;
    engine::Handle<engine::Label> ResearchedComboText, TotalComboText;
    engine::Handle<engine::Toggle> AutoDeckButton;
    engine::Handle<engine::Label> AutoDeckText;
    engine::Handle<engine::GameObject> SwapDeckButton, ClearDeckButton, CloseButton;
    engine::Handle<CardView> DraggedCard;
    engine::Handle<engine::SpriteView> CountBackground;

    // The upper tabs: the deck (0) and the recycle bin (1).
    static constexpr int DECK_TAB = 0;
    static constexpr int RECYCLE_TAB = 1;
    engine::Handle<engine::GameObject> DeckTab, RecycleTab;
    // Shown on the deck tab only.
    std::vector<engine::Handle<engine::GameObject>> DeckContents;
    engine::Handle<engine::GameObject> RecycleContents, RecycleButton, BuyBackTab, EmptyRecycleBinMessage;
    engine::Handle<CardScrollerViewNew> RecycleScroller;
    engine::Handle<engine::Label> RecycleCardCountText;
    engine::Handle<Counter> RecyclePointsCounter;
    engine::Handle<SalvagePointsBar> SalvagePointsCounter;
    std::vector<engine::Handle<engine::GameObject>> RecycleAllByRarityButtons;
    std::vector<engine::Handle<engine::Label>> CommonSalvageTexts, RareSalvageTexts, EpicSalvageTexts,
        LegendarySalvageTexts;

    // The lower tabs: the collection (0), the mythics (1) and the foils (2).
    static constexpr int INVENTORY_TAB = 0;
    static constexpr int MYTHICS_TAB = 1;
    static constexpr int FOILS_TAB = 2;
    std::vector<engine::Handle<engine::GameObject>> LowerTabs;
    std::vector<engine::Handle<engine::GameObject>> InventoryTabContents;
    engine::Handle<engine::GameObject> MythicsTabContents, _foilsTabContents, _foilTabEmptyMessage;
    engine::Handle<CardScrollerViewNew> MythicsScroller, _foilsScroller;
    engine::Handle<engine::Label> MythicCardCountText, _foilCardCountText;
    engine::Handle<NewInventoryNotification> FragmentsNotification, _foilsNotification;
    engine::Handle<engine::GameObject> FilterButton, CardArchiveButton, DeckComboArchiveButton;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Hiding runs the leave sequence first.
    void Hide() override;

    // Touch of the whole screen; switched back on only once the upgrade tutorial's second part is
    // complete (its steps own the input until then).
    bool TouchEnabled() const;
    void TouchEnabled(bool enabled);
    static bool AllTutorialsCompleted();

    void InitializeScrollers(bool reset);
    void UpdateLibraryScroller(bool reset);

    // The drag handlers: the drop test at the destination's bounds, then the move.
    bool OnDeckDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    bool OnLibraryDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    // The same moves without a drag: the card flies from its list's place.
    bool MoveToDeck(UnitIndex unit);
    bool MoveToLibrary(UnitIndex unit);
    // True when the world point lies within the strip's rectangle.
    static bool IsOver(const CardScrollerViewNew& strip, engine::Vector3 world);
    bool CardInFlight() const { return _flying > 0; }

    // The recycle bin.
    void OnUpperTabChange(int tab);
    int UpperTab() const { return _upperTab; }
    void ShowDeckTab();
    void ShowRecycleTab();
    void UpdateLibraryScrollerForRecycle();
    bool OnRecycleDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    bool CheckRecycleEligibility(const CardView& card);
    bool CheckRecycleEligibilityForData(const InventoryCard& card, bool showMessage, bool maxDustCheck);
    // Into the bin without a drag (the used-in-decks question first); false when refused or asked.
    bool MoveToBin(UnitIndex unit);
    // Out of the bin back to the collection without a drag.
    bool MoveFromBin(UnitIndex unit);
    void RecycleAllCommonCards() { RecycleAllCardsByRarity(1); }
    void RecycleAllRareCards() { RecycleAllCardsByRarity(2); }
    void RecycleAllEpicCards();
    void RecycleAllLegendaryCards();
    void RecycleAllCardsByRarity(int rarity);
    void ConsumeCards();
    void EmptyRecycleBin(bool consume);
    void RefreshRecycleBinStatus();
    int CalculateRecycleValue() const;
    const std::vector<UnitIndex>& RecycleBin() const { return _RecycleCardData; }
    int TotalSalvagePoints() const { return _totalSalvagePoints; }
    bool Consuming() const { return _consuming; }
    // The pulses the salvage bar plays for a credited value.
    static int PulseCount(int credited);

    // The lower tabs and the lists they hold.
    void OnLowerTabChange(int tab);
    int LowerTab() const { return _lowerTab; }
    void ShowInventoryTab();
    void ShowMythicsTab();
    void ShowFoilsTab();
    void UpdateMythicsScroller(bool reset);
    void UpdateFoilsScroller(bool reset);
    bool OnMythicsDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    void ShowCardFilterPopup();
    CardFilterPopup* FilterPopup() const { return _filterPopup.get(); }
    // The archive on its card (0), deck combos (2) or buy-back (4) tab.
    void ShowCardArchive();
    void ShowDeckComboArchive();
    void ShowBuyBack();
    CardArchivePopup* CardArchive() const { return _cardArchivePopup.get(); }

    void OnAutoOptimizeToggle(bool on);
    void ClearDeck();
    void EmptyCurrentDeck();
    void SwapDeck();
    void ShowLeaderSelectPopup();
    void ShowCombosResearchedMessage();
    Popup* LeaderPopup() const { return _leaderPopup.get(); }
    DeckSelectPopup* DeckSelect() const { return _deckSelectPopup.get(); }

    void SaveDeck(bool initializeScrollers, bool resetScrollers, std::function<void()> continuation);
    // The leave sequence: duplicate report, oversize refusal, incomplete question, then the save
    // (only when changed) and the continuation once the reply has been handled.
    void GoBack(std::function<void()> continuation);
    void ShowConfirmIncompleteDeck(int shortfall, std::function<void()> continuation);
    // The tutorials' side of the editor: the mythics and multiple-decks checks on opening, the
    // mythics tab's check, and the actions a tutorial step asks for.
    static constexpr int FREE_UPGRADE_CARD_ID = 100000;
    static constexpr int SECOND_DECK_ID = 2;
    void PrepareMythicsTutorialSequence();
    void PrepareMythicsTabTutorial();
    void StartTutorial();
    void EndTutorial();
    void OnTutorialAction(const std::string& name);
    void TutorialGiveFreeUpgradeCard();
    void TutorialShowFreeUpgradeCard();
    const std::vector<UnitIndex>& TutorialFreeUpgradeCardUnitIndices() const {
        return tutorialFreeUpgradeCardUnitIndices;
    }
    Popup* TutorialFreeUpgradeCardReceivedPopup() const { return tutorialFreeUpgradeCardReceivedPopup.get(); }

    bool HasUnsavedDeckChanges() const { return _hasUnsavedDeckChanges; }
    bool IsNewDeck() const { return _isNewDeck; }
    int NumUnresearchedCombos() const { return _numUnresearchedCombos; }
    bool SetUp() const { return _setUp; }

  protected:
    void RefreshCard(const ServiceCardData& card, const std::function<void()>& done) override;

  private:
    void updateLeaderCard();
    void updateCurrentDeck();
    void OnDeckUpdate();
    void RefreshCountColor();
    void RecalculateCombos();
    void UpdateStorageCount();
    void OnGoBack(std::function<void()> continuation);
    bool AddToDeck(UnitIndex unit);
    bool RemoveFromDeck(UnitIndex unit);
    enum class FlyTo { Deck, Library, Bin };
    // DraggedCard from the world point to the target; the destination takes the card on arrival.
    void Fly(UnitIndex unit, engine::Vector3 from, float fromScale, FlyTo to);
    void Arrive(UnitIndex unit, FlyTo to);
    void PutInBin(UnitIndex unit, engine::Vector3 from, float fromScale);
    void AskUsedInDecks(UnitIndex unit, int decks, std::function<void()> onYes);
    void ConfirmRecycleAll(int rarity);
    // `credited`: the reply's salvage; `shown`: the reward popup's contents, none for no popup.
    engine::Routine ConsumeAnimation(int credited, std::shared_ptr<ServiceRewardData> shown);
    static void BuildRecycleTab(DeckEditorPopup& editor, engine::GameObject& deck);
    static void BuildLowerTabs(DeckEditorPopup& editor, engine::GameObject& root, engine::GameObject& library);
    void ListenToCardEvents();
    void ListenToTutorialEvents();
    void SelectCardToUpgrade();
    engine::Routine StartUpgradeTutorialPart2();
    // True when a held mythic fragment started the mythics tutorial.
    bool TriggerMythicsTutorialOnFragments();
    void HookDetailPopup(CardInfoPopup& details);
    void ShowArchiveOn(int tab);
    void SortLibrary();
    int CurrentDeckSize() const;
    bool CurrentDeckIsAuto() const;
    void ShowClearButton();

    engine::Handle<Popup> _leaderPopup;
    engine::Handle<DeckSelectPopup> _deckSelectPopup;
    std::vector<UnitIndex> _RecycleCardData;
    int _totalSalvagePoints = 0;
    bool _hasUnsavedDeckChanges = false;
    bool _isNewDeck = false;
    bool _afterRecycle = false;
    int _upperTab = DECK_TAB;
    int _lowerTab = INVENTORY_TAB;
    engine::Handle<CardFilterPopup> _filterPopup;
    engine::Handle<CardArchivePopup> _cardArchivePopup;
    bool _consuming = false;
    int _numUnresearchedCombos = 0;
    std::vector<UnitIndex> tutorialFreeUpgradeCardUnitIndices;
    engine::Handle<Popup> tutorialFreeUpgradeCardReceivedPopup;
    bool _setUp = false;
    bool _leaving = false;
    int _flying = 0;
};
