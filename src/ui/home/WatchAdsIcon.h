#pragma once
// The animated watch-ads icon: lit with the boost level's number while a boost runs, dark and
// glowing to draw the eye at level 0; a template may force it on or off.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace engine {
class Animator;
class SpriteView;
}  // namespace engine

class WatchAdsIcon : public engine::Component {
  public:
    engine::Handle<engine::GameObject> ScreenOn;
    engine::Handle<engine::GameObject> ScreenOff;
    engine::Handle<engine::SpriteView> NumberOnScreen;
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::GameObject> _pattern;
    bool _forcedOn = false;
    bool _forcedOff = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void ShowScreen();

    // The animator's "glow" flag as last set.
    bool Glow() const { return glow_; }
    // "icon_ad_1" to "icon_ad_4", "icon_ad_5" for any other level.
    static std::string NumberSprite(int level);

  private:
    void FindAnimator();
    void SetGlow(bool glow);

    bool glow_ = false;
};
