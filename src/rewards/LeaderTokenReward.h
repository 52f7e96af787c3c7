#pragma once
// A reward tile of leader tokens: the leader's token art, "+" and the tokens (no text for 1), the
// leader's token bar climbing from the state before the reward to the state after it, and a lock
// while the player does not have the leader. A leader the player does not own is shown at level 1.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "portraits/HeroXPProgressBar.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"

class LeaderTokenReward : public engine::Component {
  public:
    engine::Handle<engine::Label> Text;
    engine::Handle<engine::Label> NameText;
    engine::Handle<HeroXPProgressBar> Progress;
    engine::Handle<engine::SpriteView> LeaderPicture;
    engine::Handle<engine::SpriteView> LeaderIcon;
    engine::Handle<engine::GameObject> Lock;
    engine::Handle<engine::Label> LockMessageText;

    // A leader the player does not own: level 1 holding the tokens.
    void init(const Quobbly::Data::Card& card, int tokens);
    // The player's record after the reward.
    void init(const ServiceDeckCommanderData& leader, int tokens);
    // The bar's climb to the level and tokens after the reward.
    engine::Routine AnimateRoutine();

    void Start() override;

    const std::shared_ptr<ServiceDeckCommanderData>& LeaderData() const { return _leaderData; }
    int tokens() const { return _tokens; }
    bool isLocked = false;
    int oldLevel() const { return _oldLevel; }
    int oldXP() const { return _oldXP; }

  private:
    void Show();
    void ApplyLock();

    std::shared_ptr<ServiceDeckCommanderData> _leaderData;
    int _tokens = 0;
    int _oldLevel = 1;
    int _oldXP = 0;
    int _newLevel = 1;
    int _newXP = 0;
};
