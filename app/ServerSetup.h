#pragma once
// Which game server the executable talks to: the one given with --server, or the fixture server
// started in-process on a free loopback port. Either way the server must answer the reachability
// probe before the game boots, so an unreachable server ends the run with one clear line.
#include <memory>
#include <string>

namespace fixture {
class FixtureServer;
}

class ServerSetup {
  public:
    ServerSetup();
    ~ServerSetup();

    // Starts the in-process server when `url` is empty, answering from `repliesDir` when one is
    // given. False, with `error()`, when it cannot start.
    bool Prepare(const std::string& url, const std::string& repliesDir = {});
    // GETs the base URL, stepping the running engine until it answers; false, with `error()`, when the
    // server cannot be reached.
    bool Probe();

    const std::string& baseUrl() const { return baseUrl_; }
    const std::string& error() const { return error_; }
    bool inProcess() const { return fixture_ != nullptr; }
    // The in-process server; null with --server.
    fixture::FixtureServer* fixture() const { return fixture_.get(); }

  private:
    std::unique_ptr<fixture::FixtureServer> fixture_;
    std::string baseUrl_;
    std::string error_;
};
