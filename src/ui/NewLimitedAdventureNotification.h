#pragma once
// The marker of a new limited adventure: shown while a limited adventure runs whose track id is
// not the one last acknowledged. Tapping the button acknowledges it, so the marker returns only for
// a new limited adventure.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"

class NewLimitedAdventureNotification : public engine::Component {
  public:
    static constexpr const char* LIMITED_ADVENTURE_NOTIFICATION_KEY = "limited_adventure_notification";

    engine::Handle<engine::GameObject> _notification;
    engine::Handle<engine::Button> _button;
    // The track id seen at the last refresh.
    std::string _limitedAdventure;

    void Start() override;
    void OnDestroy() override;
    void Refresh();
    void ClearNotification();

  private:
    int buttonListener_ = 0;
};
