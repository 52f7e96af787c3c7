#pragma once
// The warning every battle start gives first: a current deck short of the minimum may not fight.
// It tells how many cards are missing and offers the deck editor.
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class IncompleteDeckPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/IncompleteDeckPopup";
    static void RegisterTemplate();

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Message;

    // False, and nothing shown, when the current deck is complete; otherwise the warning is shown
    // with the shortfall and the caller stops its battle start.
    static bool ShowIfDeckIsIncomplete();
    // The shortfall's message.
    static std::string ShortfallMessage(int missing);

    using Popup::Init;
    IncompleteDeckPopup& Init(const std::string& title, const std::string& message);
    // The edit button: the warning hides and the deck editor opens.
    void OnEditDeck();
};
