#pragma once
// A player's profile. In its least form it shows whose profile it is: the player's own (user id 0)
// from the player manager, anyone else's by id; the arena grows the profile into it.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class PlayerProfilePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PlayerProfilePopup";

    engine::Handle<engine::Label> NameText;
    engine::Handle<engine::Label> LevelText;

    int UserID = 0;

    using Popup::Init;
    PlayerProfilePopup& Init(int userId);

    static void RegisterTemplate();
};
