#pragma once
// The end of a run on the home screen: once the home scene has broadcast "SCENE_READY", or its
// start-up queue waits on a popup that the player would have to close, the run is over; the
// home screen's object tree is written once then.
#include <functional>
#include <string>

#include "engine/Lifetime.h"

class HomeRun {
  public:
    using Writer = std::function<void(const std::string&)>;

    explicit HomeRun(Writer writer);
    ~HomeRun();
    HomeRun(const HomeRun&) = delete;
    HomeRun& operator=(const HomeRun&) = delete;

    // Run once per frame after the first screen has loaded.
    void Poll();
    bool Done() const { return done_; }
    // Whether the popup on top, if any, takes touches: one still playing its opening (a reward
    // reveal) does not yet, and waits on no one.
    static bool TakesTouches();

  private:
    void Finish(const std::string& why);

    Writer writer_;
    engine::Lifetime owner_;
    bool ready_ = false;
    bool done_ = false;
};
