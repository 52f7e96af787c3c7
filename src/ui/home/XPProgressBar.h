#pragma once
// The player's XP within the shown level: a progress bar over the level's XP range and the level
// number beside it. ValueTo fills the bar across level-ups, one full bar and pulse per level.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/UIProgressBar.h"

class XPProgressBar : public engine::Component {
  public:
    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::Label> LevelText;

    // The shown level, read from the level text (0 when it holds no number).
    int Level() const;
    // Shows the level and sets the bar's range to that level's XP span.
    void Level(int level);
    // Places the bar at the XP within the shown level.
    void XP(int xp);

    engine::Routine ValueTo(int level, int xp);

  private:
    static int BaseXP(int level);
};
