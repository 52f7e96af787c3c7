#pragma once
// A reward tile of leader tokens: the leader's name, "+" and the tokens (no text under 2), the
// leader's XP bar and a lock while the leader is not unlocked. A leader the player does not own
// is shown at level 1.
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/Card.h"
#include "records/ServiceDeckCommanderData.h"
#include "ui/UIProgressBar.h"

class LeaderTokenReward : public engine::Component {
  public:
    engine::Handle<engine::Label> Text;
    engine::Handle<engine::Label> NameText;
    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::GameObject> Lock;

    // A leader the player does not own.
    void init(const Quobbly::Data::Card& card, int tokens);
    // An owned leader.
    void init(const ServiceDeckCommanderData& leader, int tokens);
    // Fills the bar from before the tokens to the leader's XP within its level.
    engine::Routine AnimateRoutine();

    const std::shared_ptr<ServiceDeckCommanderData>& LeaderData() const { return _leaderData; }
    int tokens() const { return _tokens; }

  private:
    void Show();
    int WithinLevel() const;

    std::shared_ptr<ServiceDeckCommanderData> _leaderData;
    int _tokens = 0;
};
