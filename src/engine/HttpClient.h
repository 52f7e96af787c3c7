#pragma once
// The engine's HTTP client: libcurl's multi interface, advanced by Poll() on the main thread. It
// has no thread of its own and Poll never blocks, so it can run once per frame; requests
// (engine/HttpRequest.h) are polled for their outcome by their owners. Sending a request while an
// engine runs (Engine::HasCurrent) makes the client's Poll a frame service of that engine, so
// transfers advance once per frame; the service goes with the engine or with the client.
#include <chrono>
#include <cstddef>
#include <memory>

namespace engine {

class HttpRequest;

class HttpClient {
  public:
    HttpClient();
    // Whatever is still in flight ends as a failure without an HTTP answer.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client that HttpRequest::Send() without an argument uses. Like libcurl's own global
    // state it is process-wide; created on first use.
    static HttpClient& Shared();

    // Advances every transfer as far as it can go without waiting and finishes those that ended.
    void Poll();
    // Waits at most `timeout` for network activity (curl_multi_poll). For tests and tools that
    // loop on Poll themselves; never call it inside a frame.
    void WaitForActivity(std::chrono::milliseconds timeout);
    // The pause between two frames: waits until `deadline`, taking in whatever arrives on the
    // network meanwhile (Poll), so that the next frame sees a reply that came during the pause.
    void IdleUntil(std::chrono::steady_clock::time_point deadline);
    // Transfers sent and not yet finished.
    std::size_t ActiveCount() const;

    struct Impl;

  private:
    friend class HttpRequest;
    std::shared_ptr<Impl> impl_;
};

}  // namespace engine
