#pragma once
// The deck screen: the current deck's cards in the upper panel, the rest of the collection in the
// lower one. A card dragged from one strip and dropped on the other moves between the deck and the
// collection on the deck manager's model only; the deck goes to the server in one "setDeckUnits"
// when the player leaves, and only when something changed. The panels slide in from off screen
// and touch stays off until they have settled.
#include <functional>
#include <string>

#include "cardviews/CardScrollerViewNew.h"
#include "cardviews/CardView.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/InventoryCard.h"

class EditDeckSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "EditDeckScreen";
    static constexpr float kPanelOffset = 4.0f;
    static constexpr float kPanelTravel = 4.5f;
    static constexpr float kOvershoot = 0.5f;

    engine::Handle<engine::GameObject> DeckPanel;
    engine::Handle<engine::GameObject> LibraryPanel;
    engine::Handle<CardScrollerViewNew> DeckScroller;
    engine::Handle<CardScrollerViewNew> LibraryScroller;
    engine::Handle<engine::Label> DeckName;
    engine::Handle<engine::Label> DeckCardCountText;
    engine::Handle<engine::Label> LibraryCardCountText;

    void Start() override;

    // Both lists from the deck manager's current deck.
    void InitializeScrollers(bool reset);
    // The moves between the lists; false (after the refusal's message) leaves both lists as they
    // were.
    bool MoveToDeck(UnitIndex unit);
    bool MoveToLibrary(UnitIndex unit);
    // The scroller handlers: the drop test at the destination's bounds, then the move.
    bool OnLibraryDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    bool OnDeckDragEnd(CardScrollerViewNew& strip, int index, CardView& card);
    // True when the world point lies within the strip's rectangle.
    static bool IsOver(const CardScrollerViewNew& strip, engine::Vector3 world);

    // The leave sequence: duplicate report, oversize refusal, incomplete question, then the save
    // (only when changed) and the continuation once the reply has been handled.
    void GoBack(std::function<void()> continuation);
    bool HasUnsavedDeckChanges() const { return _hasUnsavedDeckChanges; }
    bool TouchEnabled() const { return _touchEnabled; }
    void TouchEnabled(bool enabled);
    bool OpeningDone() const { return _openingDone; }

    static void RegisterScene();

  private:
    // The model and the destination list only: a dragged card leaves its own list by the strip.
    bool AddToDeck(UnitIndex unit);
    bool RemoveFromDeck(UnitIndex unit);
    engine::Routine StartRoutine();
    void OnGoBack(std::function<void()> continuation);
    void UpdateCounts();
    int CurrentDeckSize() const;
    static void Refuse(const std::string& text, const std::string& key);

    int _deckID = 0;
    bool _hasUnsavedDeckChanges = false;
    bool _touchEnabled = false;
    bool _openingDone = false;
    bool _leaving = false;
};
