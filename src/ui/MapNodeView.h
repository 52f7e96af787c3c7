#pragma once
// One mission node of a campaign island: the mission leader's portrait in a frame, the mastery
// star and three-step bar, and a dark overlay with a padlock while the mission is locked. The
// auto-battle row shows one, unlocked, as its boss badge.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"

class MapNodeView : public engine::Component {
  public:
    static constexpr std::string_view kPlaceholderPicture = "placeholder_node";

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::SpriteView> BossProgressionBar;
    engine::Handle<engine::SpriteView> BossMasteryIcon;
    engine::Handle<engine::SpriteView> NodeOverlay;
    engine::Handle<engine::GameObject> Lock;

    const std::string& Picture() const { return picture_; }
    // The portrait's sprite of that name, or the placeholder when the collection lacks it.
    void SetPicture(std::string name);
    int Mastery() const { return mastery_; }
    // Frame, star and bar for the mastery (0 to 12 in use); onyx mastery is read at every call.
    void SetMastery(int mastery);
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked);

    // Takes unset parts from the children of the same names.
    void Awake() override;

  private:
    std::string picture_;
    int mastery_ = 0;
    bool locked_ = false;
};
