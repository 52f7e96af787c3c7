#pragma once
// One show's title logo, optionally over its island art: it pops in with a sound, stays, pops out
// and lets the tutorial go on ("IPIntroShown").
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiSpriteView.h"

class IPIntroView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Tutorial/IPIntro";
    static constexpr const char* kSound = "Tutorial/quobbly_reveal_enemy_appear";

    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::SpriteView> Island;
    engine::Handle<engine::GameObject> _centerAnchor;

    void SetIP(const std::string& ip, bool showIsland);
    void Show(float duration);
    void Close();

  private:
    engine::Routine CloseAfter(float seconds);
};
