#pragma once
// The rumble defense deck choice: one button per deck of the player, the chosen one marked;
// a deck below the minimum size is refused when incomplete decks are not allowed.
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class GuildWarDeckPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/GuildWarDeckPopup";
    static constexpr int kDeckButtons = 4;

    engine::Handle<engine::Label> Title;
    std::vector<engine::Handle<engine::GameObject>> DeckButtons;
    std::vector<engine::Handle<engine::Label>> DeckNames;

    using Popup::Init;
    GuildWarDeckPopup& Init(int selectedDeckID, const std::string& title, bool allowIncomplete);
    int SelectedDeckID() const { return selectedDeckID_; }
    // The deck of button i; refused (false) for an incomplete deck when those are not allowed.
    bool Select(int index);

    static void RegisterTemplate();

  private:
    void Redraw();
    int selectedDeckID_ = 0;
    bool allowIncomplete_ = false;
    std::vector<int> deckIDs_;
};
