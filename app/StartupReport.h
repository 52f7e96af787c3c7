#pragma once
// What the client prints of its start-up, one line each, in the order it happens: every request
// sent, the start-up progress, "MANAGERS_BECAME_READY", every scene loaded, the popups the caller
// reports and the first screen, then a short summary of the player's state. It also says when the
// start-up is over, for good or because the connection was lost.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

class StartupReport {
  public:
    using Writer = std::function<void(const std::string&)>;
    // The names of the messages sent since the last call, oldest first.
    using RequestSource = std::function<std::vector<std::string>()>;

    explicit StartupReport(Writer writer);
    ~StartupReport();
    StartupReport(const StartupReport&) = delete;
    StartupReport& operator=(const StartupReport&) = delete;

    // Listens to the running engine's scene loads and to the event bus from now on.
    void Attach();
    void SetRequestSource(RequestSource source) { requests_ = std::move(source); }
    // Writes the requests sent since the last call; run once per frame.
    void Poll();
    // Writes a line of the caller's, after the requests sent so far.
    void Line(const std::string& line) { Write(line); }

    bool Ready() const { return ready_; }
    // The first screen after the registry became ready has loaded; the summary is written.
    bool ReachedFirstScreen() const { return !firstScreen_.empty(); }
    const std::string& FirstScreen() const { return firstScreen_; }
    bool ConnectionLost() const { return connectionLost_; }

    // The player's state as the managers hold it, a few lines.
    static std::vector<std::string> PlayerSummary();

  private:
    void Write(const std::string& line);
    void OnSceneLoaded(const std::string& name);

    Writer writer_;
    RequestSource requests_;
    engine::Lifetime owner_;
    int sceneLoadedId_ = 0;
    int lastProgress_ = -1;
    bool ready_ = false;
    bool connectionLost_ = false;
    std::string firstScreen_;
};
