#pragma once
// The arena rating tile of a battle's result: the rating points won or lost over the arena level
// bar, which init places at the standing before the battle and AnimateRoutine moves to the one
// after it, across a level boundary when the battle climbed or dropped a level.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/PvPXPProgressBar.h"

class PlayerPvpData;

class RatingReward : public engine::Component {
  public:
    engine::Handle<engine::Label> Text;
    engine::Handle<PvPXPProgressBar> Progress;

    // Points: the rating change; the record: the player's arena standing after the battle.
    void init(int Points, const PlayerPvpData& playerPvPData);
    engine::Routine AnimateRoutine();

    int points() const { return _points; }
    int oldLevel() const { return _oldLevel; }
    int oldPoints() const { return _oldPoints; }
    int newLevel() const { return _newLevel; }
    int newPoints() const { return _newPoints; }

  private:
    int _points = 0;
    int _oldLevel = 0;
    int _oldPoints = 0;
    int _newLevel = 0;
    int _newPoints = 0;
};
