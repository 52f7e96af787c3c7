#pragma once
// The deck editor in full: the current deck's leader and cards above, the collection below, cards
// moved by drag and drop on the deck manager's model only. The deck goes to the server in one
// "setDeckUnits" when the player leaves, switches decks or the collection changed, and only when
// something changed. It is registered under EditDeckPopup's template, so every caller that loads
// the editor as a popup gets this form; the deck screen places one directly in its scene.
#include <functional>
#include <string>
#include <vector>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "records/InventoryCard.h"
#include "ui/EditDeckPopup.h"
#include "ui/LeaderCardSmall.h"

class DeckSelectPopup;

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
    // Part of the tutorials; nothing to prepare while none runs in the editor.
    void PrepareMythicsTutorialSequence() {}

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
    // DraggedCard from the world point to the target; the destination takes the card on arrival.
    void Fly(UnitIndex unit, engine::Vector3 from, float fromScale, bool toDeck);
    void Arrive(UnitIndex unit, bool toDeck);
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
    int _numUnresearchedCombos = 0;
    std::vector<UnitIndex> tutorialFreeUpgradeCardUnitIndices;
    bool _setUp = false;
    bool _leaving = false;
    int _flying = 0;
};
