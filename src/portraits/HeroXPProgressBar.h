#pragma once
// A leader's token bar: the level number and the tokens toward the next level, with a climb that
// fills the bar once per level passed, pulses and starts the next level empty.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "ui/UIProgressBar.h"

class HeroXPProgressBar : public engine::Component {
  public:
    static constexpr const char* kMaxedText = "Maxed!";
    static constexpr double kPulseSeconds = 0.2;

    engine::Handle<UIProgressBar> Progress;
    engine::Handle<engine::Label> LevelText;

    // Takes the bar's progress text over, then shows the level and tokens.
    void Init(int level, int tokens, int maxLevel);
    int Level() const { return _level; }
    void Level(int level);
    void XP(int tokens);
    int MaxLevel = 1;
    // Fills, pulses and levels up once per level passed; ends on the tokens or on "Maxed!".
    engine::Routine ValueTo(int newLevel, int newTokens);

  private:
    void WriteProgress();
    static int LevelMaxXP(int level);

    int _level = 1;
    engine::Handle<engine::Label> _progressText;
};
