#pragma once
// The limited adventure's button: its end time ticking down, hidden for an adventure without an
// end. The home screen reads AdventureEnded before it goes to the adventure.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/TimeTicker.h"

class LimitedAdventureButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<TimeTicker> _timeTicker;
    bool AdventureEnded = false;

    void OnEnable() override;
};
