#pragma once
// The notice of a client too old for the server: its button leads to the client update.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class NewUpdatePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/NewUpdatePopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Message;

    NewUpdatePopup& Init() override;
    // The update button: the store page of the client update.
    void GetUpdate();

    // Registers the template (title, text, update button) unless one is registered already.
    static void RegisterTemplate();
};
