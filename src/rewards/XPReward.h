#pragma once
// A reward tile of player XP: "+" and the gain over the level bar, set at the state before the gain
// and filled to the player's current level and XP by AnimateRoutine (one level-up at most is assumed).
#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/ServiceUserData.h"
#include "ui/home/XPProgressBar.h"

class XPReward : public engine::Component {
  public:
    engine::Handle<engine::Label> Text;
    engine::Handle<XPProgressBar> Progress;

    void init(int XP, std::shared_ptr<const ServiceUserData> userData);
    engine::Routine AnimateRoutine();

    int xp() const { return _xp; }
    int oldLevel() const { return _oldLevel; }
    int oldXP() const { return _oldXP; }
    int newLevel() const { return _newLevel; }
    int newXP() const { return _newXP; }

  private:
    int _xp = 0;
    int _oldLevel = 1;
    int _oldXP = 0;
    int _newLevel = 1;
    int _newXP = 0;
    std::shared_ptr<const ServiceUserData> _userData;
};
