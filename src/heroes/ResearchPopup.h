/*
 * Each of the two slots is described by a parallel set of members: collider, animator, proxy
 * object, card view, and a second proxy and view for a replaced card. The owner stores one
 * callback for an ordinary start and one for an instant start, and both take the two card ids and
 * the slot index. Card moves and the tutorial's selections are declared as routines, while the
 * display, the tabs and the filter are reached through plain calls.
 */
#pragma once
// Picks the two cards of a new research: the card library with its tabs, the two tubes the cards
// are dropped into, the pair's research time and instant price, and the start and instant
// buttons. An ordinary start is handed to the research screen; a pod that only a rewarded video
// opens is claimed first. Also performs the card steps of the research tutorial.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "heroes/LibraryFilter.h"
#include "records/InventoryCard.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
// A forward declaration is enough here because the action is only taken by reference; code that
// reads its members needs the full type.
class TutorialAction;
}

class ResearchPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ResearchPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";
    static constexpr const char* kStartSound = "Research/quobbly_start_research";
    using ResearchHandler = std::function<void(int card1, int card2, int slotIndex)>;

    // Gives the tab numbers by name. The selected tab starts at 0, which is the deck. Being a
    // const member, the map also rules out assigning one popup to another.
    const std::map<std::string, int> PopupTabs{{"deck", 0}, {"inventory", 1}, {"allcards", 2}};
    engine::Handle<engine::GameObject> TopPanel;
    engine::Handle<engine::GameObject> BottomPanel;
    engine::Handle<engine::ToggleGroup> Tabs;
    std::vector<engine::Handle<engine::GameObject>> ResearchButtons;
    std::vector<engine::Handle<engine::GameObject>> DisabledResearchButtons;
    engine::Handle<CardScrollerViewNew> LibraryNew;
    engine::Handle<engine::BoxCollider> CardSlot1;
    engine::Handle<engine::Animator> CardSlotAnimator1;
    engine::Handle<engine::GameObject> Card1Proxy;
    engine::Handle<CardView> Card1;
    engine::Handle<engine::GameObject> ReplacedCard1Proxy;
    engine::Handle<CardView> ReplacedCard1;
    std::vector<engine::Handle<engine::SpriteView>> TubeLiquid1;
    engine::Handle<engine::BoxCollider> CardSlot2;
    engine::Handle<engine::Animator> CardSlotAnimator2;
    engine::Handle<engine::GameObject> Card2Proxy;
    engine::Handle<CardView> Card2;
    engine::Handle<engine::GameObject> ReplacedCard2Proxy;
    engine::Handle<CardView> ReplacedCard2;
    std::vector<engine::Handle<engine::SpriteView>> TubeLiquid2;
    std::vector<engine::Handle<engine::Label>> ResearchTimeTexts;
    std::vector<engine::Handle<engine::GameObject>> TextGlows;
    engine::Handle<engine::GameObject> InstantResearchButton;
    std::vector<engine::Handle<engine::Label>> InstantResearchCostTexts;
    std::vector<engine::Handle<engine::GameObject>> InstantResearchCostIcons;
    engine::Handle<engine::GameObject> ButtonPanel;
    engine::Handle<engine::GameObject> AdLockedButtonPanel;
    engine::Handle<engine::GameObject> _skipAdsButton;

    int Index() const { return _index; }
    // Only stores the number. Nothing on screen is refreshed by this call.
    void Index(int index) { _index = index; }
    int instantResearchCost() const { return _instantResearchCost; }
    bool isAdLocked() const { return _isAdLocked; }
    bool gemsConfirmed() const { return _gemsConfirmed; }
    // Returns a reference into the popup, so it must not be kept longer than the popup. An absent
    // list and a present but empty one are different states, so test the optional before reading
    // the indices.
    const std::optional<std::vector<UnitIndex>>& tutorialResearchCardUnitIndices() const {
        return _tutorialResearchCardUnitIndices;
    }
    CardView* cardInSlot1() const;
    CardView* cardInSlot2() const;

    using Popup::Init;
    // The using declaration above keeps the base's other Init overloads callable, which this
    // override would otherwise hide. The narrower return type lets a caller go on with this
    // class's own setters without a cast.
    ResearchPopup& Init() override;
    // Holds a single handler, so a later call replaces the earlier one. The handler is empty until
    // set, and calling an empty std::function throws, so it has to be tested first.
    void SetOnStartResearch(ResearchHandler callback) { _OnStartResearch = std::move(callback); }
    void SetOnInstantResearch(ResearchHandler callback) { _OnInstantResearch = std::move(callback); }
    void StartResearch();
    void InstantResearch();
    // The filter button: the library's filter over the archive's groups.
    void ShowFilterPopup();
    // The pointer is borrowed from the filter member, so ownership does not pass to the caller.
    CardFilterPopup* filterPopup() const { return _filter.popup(); }
    void OnTabChange();
    bool OnDeckDragEnd(CardScrollerViewNew& scroller, int cardIndex, CardView& draggedCard);
    void OnSlotCardDown(CardView& card);
    void OnSlotCardRelease(CardView& card);
    void UpdateDisplay();
    void SelectTab(int tab);

    void Awake() override;
    void OnShow() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;


  private:
    // The start of a card's flight, held apart from the view it came from: the record to show plus
    // the position and scale to begin with.
    struct Source {
        CardView::RecordPtr data;
        engine::Vector3 position;
        engine::Vector3 scale;
    };
    // Takes the source by value, so the move has its own copy and does not depend on the caller's
    // variables.
    engine::Routine MoveCardToSlot(Source source, int slot, bool replace);
    // The handle is passed by value, so the routine keeps its own way to test whether the card
    // still exists.
    engine::Routine MoveCardToLibrary(engine::Handle<CardView> card);
    engine::Routine SelectTutorialCard(int slot);
    void ClearPair();
    void DoInstantResearch();
    void PlayAdToUnlock(bool instant);
    void Started(bool instant);
    void OnTutorialAction(const Quobbly::Data::TutorialAction& action);
    void EndTutorial();
    bool OverSlot(const engine::Handle<engine::BoxCollider>& slot, const engine::Vector3& at) const;
    void Message(const char* key);
    int SelectedTab() const;

    std::optional<std::vector<UnitIndex>> _tutorialResearchCardUnitIndices;
    int _instantResearchCost = 0;
    ResearchHandler _OnStartResearch;
    ResearchHandler _OnInstantResearch;
    // Used as the slot number until the owner sets another.
    int _index = 1;
    bool _gemsConfirmed = false;
    bool _isAdLocked = false;
    int _tab = 0;
    // A handle, not an owner: it can be tested for a loading popup that has already gone.
    engine::Handle<Popup> _loading;
    LibraryFilter _filter;
};
