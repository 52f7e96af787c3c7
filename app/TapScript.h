#pragma once
// The taps a run makes for the player, in the order given: each waits until its object is shown
// and can take the click, then clicks it and says so. A run can so answer what the start-up asks
// (the resume question of an interrupted battle, a download prompt).
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class TapScript {
  public:
    using Writer = std::function<void(const std::string&)>;

    // Stands in a tap list for the device's back key.
    static constexpr const char* kBackKey = "@back";
    // "@shot NAME": a picture named NAME of what shows once the taps before it have settled.
    static constexpr const char* kShotPrefix = "@shot ";
    using Shooter = std::function<void(const std::string&)>;
    void SetShooter(Shooter shooter) { shooter_ = std::move(shooter); }
    // "@go:" and a screen's name ("@go:Shop") navigates to that screen, as no button does, once
    // the start-up has entered its first screen.
    static constexpr const char* kNavigatePrefix = "@go:";
    // "@wait N": N frames pass before the next tap, for what builds over frames (a strip loading
    // its art) to show in the next picture.
    static constexpr const char* kWaitPrefix = "@wait ";
    // "@type TEXT": TEXT typed into the text field that has the focus (a tap on the field gives
    // it), once one has it, as the on-screen keyboard would.
    static constexpr const char* kTypePrefix = "@type ";

    TapScript(std::vector<std::string> paths, Writer writer);

    // Run once per frame, before the frame.
    void Poll();
    bool Done() const { return next_ >= paths_.size(); }
    // Whether the next tap's object is shown, so that the tap comes in the next frame.
    bool NextShown() const;

  private:
    std::vector<std::string> paths_;
    Shooter shooter_;

    Writer writer_;
    std::size_t next_ = 0;
    int waited_ = 0;
};
