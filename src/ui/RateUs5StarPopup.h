#pragma once
// The rate prompt: a star page whose buttons lead to a feedback page or a rate page. Each opening
// is counted in "num_review_shown"; choosing to give feedback or to rate stores the configuration's
// maximum + 100 there, so that the prompt does not come back.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "ui/Popup.h"

class RateUs5StarPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RateUs5StarPopup";
    static constexpr const char* kShownPref = "num_review_shown";

    engine::Handle<engine::GameObject> starContent;
    engine::Handle<engine::GameObject> forumContent;
    engine::Handle<engine::GameObject> rateContent;

    RateUs5StarPopup& Init() override;
    // Started by the star page's buttons: a small pop, then the other page.
    engine::Routine SwitchToForum();
    engine::Routine SwitchToRate();
    void GoToForum();
    // Closes the prompt and runs the platform's review flow (falling back to the store page); the
    // task ends when the flow has.
    engine::Task<void> GoToRate();

    static void RegisterTemplate();

  private:
    engine::Routine SwitchTo(engine::Handle<engine::GameObject> page);
    void StoreChoice();
};
