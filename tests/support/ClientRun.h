#pragma once
// One run of the client in this process, as the executable runs it (the composition root installs
// everything, the boot scene loads, the publisher SDK arrives a few frames after launch), stepped
// as fast as the sockets allow: while a request is in flight a frame waits on the socket, never on
// a timer. The persistent data folder and the server are the caller's to set.
#include <functional>
#include <memory>
#include <string>

#include "engine/Lifetime.h"

namespace engine {
class Engine;
}

namespace testsupport {

class ClientRun {
  public:
    ClientRun();
    // Ends the run as the executable ends it, when it is still going.
    ~ClientRun();
    ClientRun(const ClientRun&) = delete;
    ClientRun& operator=(const ClientRun&) = delete;

    // A fresh engine with what the executable installs; the boot scene starts loading.
    void Start();
    // Steps frames until done() or maxFrames; whether done() holds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 5000);
    bool RunToFirstScreen(int maxFrames = 5000);
    // Quit broadcast, preferences saved and closed, the engine gone.
    void End();

    bool Running() const { return engine_ != nullptr; }
    engine::Engine& Engine() { return *engine_; }
    // The first screen scene loaded ("HomeScreen", "IntroScreen" or "CombatScreen"), empty before.
    const std::string& FirstScreen() const { return firstScreen_; }
    int ReadyCount() const { return readyCount_; }

  private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Lifetime> owner_;
    std::string firstScreen_;
    int readyCount_ = 0;
};

}  // namespace testsupport
