#pragma once
// The taps a run makes for the player, in the order given: each waits until its object is shown
// and can take the click, then clicks it and says so. A run can so answer what the start-up asks
// (the resume question of an interrupted battle, a download prompt).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Vector.h"

class TapScript {
  public:
    using Writer = std::function<void(const std::string&)>;

    // Stands in a tap list for the device's back key.
    static constexpr const char* kBackKey = "@back";
    // "@drag FROM>TO": a finger pressed on the object FROM, moved over a few frames onto the object
    // TO and lifted there (a card dragged out of a strip onto another).
    static constexpr const char* kDragPrefix = "@drag ";
    static constexpr int kDragFrames = 8;

    TapScript(std::vector<std::string> paths, Writer writer);

    // Run once per frame, before the frame.
    void Poll();
    bool Done() const { return next_ >= paths_.size(); }
    // Whether the next tap's object is shown, so that the tap comes in the next frame.
    bool NextShown() const;

  private:
    // One frame of the drag in progress; true once the finger is lifted.
    bool PollDrag(const std::string& from, const std::string& to);

    std::vector<std::string> paths_;
    int dragFrame_ = 0;
    engine::Vector2 dragFrom_;
    Writer writer_;
    std::size_t next_ = 0;
};
