#pragma once
// How far one tutorial has come: the number of steps already shown, which is also the index of
// the step waiting for its trigger.
#include <cstdint>

#include "records/Tutorial.h"

class TutorialState {
  public:
    // A new state starts at the first step and saves nothing.
    explicit TutorialState(Quobbly::Data::Tutorial data) : Data(std::move(data)) {}

    Quobbly::Data::Tutorial Data;

    std::int32_t Progress() const { return _progress; }
    // Every complete value saves "TutorialComplete_<id>" = 1, locally and on the server, so a
    // restart while the last step shows already counts the tutorial as complete.
    void SetProgress(std::int32_t progress);
    bool Complete() const { return _progress >= static_cast<std::int32_t>(Data.Steps.size()); }
    // The step waiting for its trigger; none (reported as a failure) when complete or negative.
    const Quobbly::Data::TutorialStep* CurrentStep() const;
    // "TutorialComplete_<id>" = 1 through the player's manager (locally and on the server).
    static void SaveComplete(int tutorialID);

  private:
    std::int32_t _progress = 0;
};
