#pragma once
// The home menu's mailbox button: a badge while there is new mail, full art while some mail is
// unread (empty art otherwise), and a tap that opens the mailbox. It follows the mailbox manager's
// Updated for as long as it lives. The button's up and down state objects are swapped by the art:
// the up object shows while the button is not pressed, the down object while it is.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class MailboxPopup;

class MailboxButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MailboxButton";

    engine::Handle<engine::GameObject> NewItemsNotification;
    engine::Handle<engine::GameObject> EmptyUp;
    engine::Handle<engine::GameObject> EmptyDown;
    engine::Handle<engine::GameObject> FullUp;
    engine::Handle<engine::GameObject> FullDown;

    void OnMailboxUpdated();
    // Null without a popup manager or the popup's template.
    MailboxPopup* ShowMailboxPopup();

    engine::GameObject* UpState() const { return upState_.get(); }
    engine::GameObject* DownState() const { return downState_.get(); }

    // Takes unset parts from the children of the same names and listens on the object's button.
    void Awake() override;
    void Start() override;

    // Lets templates that name "MailboxButton" (the home menu's) carry one.
    static void RegisterComponentType();

  private:
    void Pressed(bool down);

    engine::Handle<engine::GameObject> upState_;
    engine::Handle<engine::GameObject> downState_;
};
