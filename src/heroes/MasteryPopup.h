#pragma once
// Chooses and starts a combo mastery: the library of owned combo cards with its three tabs, the
// slot a combo is dropped into, the next level's cost in tokens or stones, its time and boost,
// and the stats of the combo at that level beside its own. Opened with the combo being mastered
// it is read-only; below the feature's level it is locked. The start is reported to the host.
#include <functional>
#include <string>
#include <vector>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "heroes/LibraryFilter.h"
#include "ui/Popup.h"

class MasteryPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MasteryPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr const char* kStartSound = "Research/quobbly_start_research";
    static constexpr const char* kInfoPopup = "Prefabs/Popups/GuildWarInfoPopup";
    static constexpr int ALL_COMBOS_TAB = 2;
    using StartHandler = std::function<void(int cardID, bool useMasteryStones)>;
    // Opens the info popup with the message, the link's caption and its address; set by the
    // composition root. Unset, the info button logs and does nothing.
    using InfoOpener = std::function<void(const std::string& message, const std::string& linkText,
                                          const std::string& url)>;
    static void SetInfoOpener(InfoOpener opener);

    float BlinkItemFrameTimer = 1;
    engine::Handle<engine::GameObject> TopPanel;
    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<engine::ToggleGroup> Tabs;
    std::vector<engine::Handle<ComboMasteryToken>> MasteryTokens;
    std::vector<engine::Handle<engine::Label>> MasteryTokenQuantityTexts;
    engine::Handle<engine::GameObject> MasteryTokenQuantityFrame;
    engine::Handle<engine::SpriteView> MasteryTokenIcon;
    engine::Handle<engine::GameObject> MasteryStonesQuantityFrame;
    engine::Handle<engine::Label> MasteryStonesQuantityText;
    engine::Handle<engine::GameObject> MasteryButton;
    engine::Handle<engine::GameObject> DisabledMasteryButton;
    engine::Handle<engine::Button> DisabledMasteryButtonTap;
    engine::Handle<engine::GameObject> MasteryButtonDesaturated;
    engine::Handle<engine::GameObject> LockContainer;
    engine::Handle<CardScrollerViewNew> LibraryNew;
    engine::Handle<engine::BoxCollider> CardSlot;
    engine::Handle<engine::GameObject> CardProxy;
    engine::Handle<engine::GameObject> ReplacedCardProxy;
    engine::Handle<engine::GameObject> ResultCardProxy;
    engine::Handle<engine::GameObject> ResultCardGlow;
    engine::Handle<engine::GameObject> ResultCardParticleSystem;
    engine::Handle<engine::Label> MasteryTimeText;
    engine::Handle<engine::GameObject> MasteryTimeTextGlow;
    engine::Handle<engine::Label> BonusText;
    engine::Handle<engine::GameObject> BonusTextGlow;
    engine::Handle<engine::Label> OriginalBonusText;
    engine::Handle<engine::GameObject> OriginalBonusTextGlow;

    engine::Handle<CardView> Card;
    engine::Handle<CardView> ReplacedCard;
    engine::Handle<CardView> ResultCard;

    // The filter button: the library's filter over the combos' groups.
    void ShowFilterPopup();
    CardFilterPopup* filterPopup() const { return _filter.popup(); }

    CardView* cardInSlot() const;
    bool locked() const { return _locked; }
    bool researchInProgress() const { return _researchInProgress; }
    bool blinking() const { return _lastRoutine.IsRunning(); }
    const CardScrollerViewNew::CardList& combosInDeck() const { return _combosInDeck; }
    const CardScrollerViewNew::CardList& combosInInventory() const { return _combosInInventory; }
    const CardScrollerViewNew::CardList& allCombos() const { return _allCombos; }

    using Popup::Init;
    MasteryPopup& Init(CardView* card, int tab);
    const StartHandler& OnStartMastery() const { return _OnStartMastery; }
    void SetOnStartMastery(StartHandler callback) { _OnStartMastery = std::move(callback); }

    void StartMastery();
    void ShowInfo();
    void OnTabChange(int tab);
    void ShowLockedMessage();
    void ShowResearchInProgressMessage();
    void SetCard(CardView& card);
    void UpdateDisplay();
    bool OnDeckDragEnd(CardScrollerViewNew& scroller, int cardIndex, CardView& draggedCard);
    void OnSlotCardDown(CardView& card);
    void OnSlotCardRelease(CardView& card);

    void Awake() override;
    void OnShow() override;
    void OnRegainFocus() override;
    void OnLostFocus() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

  private:
    void MakeCardViews();
    void InitCardScroller();
    void ClearDetails();
    void OnResearch(bool useStones);
    engine::Routine BlinkItemFrames();
    engine::Routine MoveCardToSlot(CardView::RecordPtr data, engine::Vector3 position, engine::Vector3 scale,
                                   bool replace);
    engine::Routine MoveCardToLibrary();

    CardScrollerViewNew::CardList _combosInDeck;
    CardScrollerViewNew::CardList _combosInInventory;
    CardScrollerViewNew::CardList _allCombos;
    bool _listsBuilt = false;
    StartHandler _OnStartMastery;
    bool _locked = false;
    bool _researchInProgress = false;
    int _tab = 0;
    int _disabledTapListener = 0;
    engine::RoutineHandle _lastRoutine;
    LibraryFilter _filter;
};
