#pragma once
// The client after a real start-up against the fixture server (in this process, on a data folder
// of its own, removed at exit), made once for a fuzz target's whole run and never torn down. A
// reply may send the client into a restart or onto the lost-connection screen; Settle brings it
// back to a started registry.
#include <filesystem>
#include <memory>

#include "fixture/FixtureServer.h"
#include "support/ClientRun.h"

namespace fuzzsupport {

class StartedClient {
  public:
    // Started on first use; aborts when the start-up cannot be made (nothing to fuzz then).
    static StartedClient& Get();

    testsupport::ClientRun& Run() { return run_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    // Steps a few frames (what a reply started runs on), then starts the client again when its
    // registry is not ready any more.
    void Settle();

  private:
    StartedClient();
    void StartUp();

    std::filesystem::path dataDir_;
    std::unique_ptr<fixture::FixtureServer> server_;
    testsupport::ClientRun run_;
};

// Engine log lines are not echoed (a fuzz run writes millions of them).
void QuietLogs();

}  // namespace fuzzsupport
