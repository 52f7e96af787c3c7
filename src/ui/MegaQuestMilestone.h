#pragma once
// The mega quest's current milestone under a reward carousel: the quest's name, the milestone's
// number and its reward; and the bar of the quest points towards that milestone, which can take
// added points at once or animated.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/ServiceMegaQuestData.h"
#include "ui/UIProgressBar.h"

class MegaQuestMilestone : public engine::Component {
  public:
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> MilestoneText;
    engine::Handle<engine::Label> RewardText;

    // None clears the texts.
    void Populate(const ServiceMegaQuestData* megaQuest);
    int milestoneNumber() const { return _milestoneNumber; }

  private:
    int _milestoneNumber = 0;
};

class MegaQuestMilestoneProgressBar : public engine::Component {
  public:
    engine::Handle<UIProgressBar> Progress;

    // The points held before the ones being added, and the current milestone's requirement.
    void Init(int points, int maximum);
    // Fills the points added over half a second per milestone span, at least 0.1 s.
    engine::Routine AnimateRoutine(int points);
    // Shows the points added at once.
    void SetPoints(int points);
    bool ProgressBarFull() const;
    int points() const { return _points; }
    int maximum() const { return _maximum; }

  private:
    int _points = 0;
    int _maximum = 0;
};
