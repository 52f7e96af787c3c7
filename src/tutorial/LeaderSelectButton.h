#pragma once
// One starter leader in the selection row: portrait, show logo, frame and title. Its art loads on
// its own; a loading indicator stands in until both sprites are in.
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"

class ServiceStarterPackData;

class LeaderSelectButton : public engine::Component {
  public:
    using Callback = std::function<void(LeaderSelectButton&)>;

    int Id = -1;
    int SiblingIndex = -1;
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> _loading;

    // Builds a button's parts under a fresh object.
    static LeaderSelectButton& Create(engine::GameObject& parent);

    void Init(int siblingIndex, const ServiceStarterPackData& pack,
              std::shared_ptr<const Quobbly::Data::Card> leaderCard, Callback callback);
    void IsReady(bool ready);
    bool Ready() const { return ready_; }
    void ChangeLogoVisibility(bool visible);

  private:
    engine::Routine LoadPortaitAndLogo(std::shared_ptr<const Quobbly::Data::Card> card);

    Callback callback_;
    int clickListener_ = 0;
    bool ready_ = false;
};
