#pragma once
// The player's unlocked decks, one row each, to pick one, add the next deck slot or rename a deck.
// Editable (the deck editor's switch): closing on another deck makes it the active deck. Choose-only
// (the defense-deck pickers): the popup only reports the chosen deck to the caller as it hides.
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"
#include "ui/Popup.h"

class DeckEntry;

class DeckSelectPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DeckSelectPopup";
    static constexpr const char* kAddDeckButtonName = "AddDeckButton";
    static constexpr float kRowHeight = 1.3f;
    static void RegisterTemplate();

    // The defense-deck pickers' one call: a choose-only popup with the deck pre-selected (0 = the
    // current deck) and the title; onChosen gets the chosen deck id as the popup hides. False when
    // the popup could not be shown.
    static bool ShowChooseOnly(int currentDeckID, const std::string& title, bool allowIncompleteDecks,
                               std::function<void(int)> onChosen);

    engine::Handle<engine::GameObject> DeckListContainer;
    engine::Handle<engine::Label> TitleText;

    using Popup::Init;
    // Editable, for the current deck; an empty title means the default one.
    DeckSelectPopup& Init(const std::string& title, bool allowIncompleteDecks);
    // Choose-only with the deck pre-selected (0 = the current deck).
    DeckSelectPopup& Init(int currentDeckID, const std::string& title, bool allowIncompleteDecks);

    void SelectDeck(int deckID, bool closePopup);
    void OnAddDeck();
    void UpdateDecks();
    void OnHide() override;
    void Awake() override;

    int OriginalSelectedDeckID() const { return _originalSelectedDeckID; }
    int SelectedDeckID() const { return _selectedDeckID; }
    bool IsEditable() const { return _isEditable; }
    std::vector<DeckEntry*> Rows() const;
    engine::GameObject* AddDeckButton() const;

  private:
    void Setup(int deckID, const std::string& title, bool editable, bool allowIncompleteDecks);
    void InitializeDeckList(bool resetScroller);
    void RenameDeck(int deckID);

    int _originalSelectedDeckID = 0;
    int _selectedDeckID = 0;
    bool _isEditable = false;
    bool _allowIncompleteDecks = false;
};

// Renames one deck after checking the typed name.
class DeckRenamePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/DeckRenamePopup";
    static void RegisterTemplate();

    engine::Handle<engine::TextInput> TextInput;
    // What the field holds, as typed.
    engine::Handle<engine::Label> ShownText;

    using Popup::Init;
    DeckRenamePopup& Init(int deckID);
    // The confirm button.
    void OnRename();
    int DeckID() const { return _deckID; }

  private:
    int _deckID = 0;
};
