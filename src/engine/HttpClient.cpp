/*
 * Drives HTTP transfers through one libcurl multi handle, without a thread of its own. Start adds
 * a transfer to the handle and to the `active` map, keyed by its easy handle; Poll advances them
 * all and completes those that ended. A transfer leaves both the map and the multi handle on
 * completion or cancellation. An engine can run Poll through a frame service, and IdleUntil runs
 * it between frames.
 */
#include "engine/HttpClient.h"

#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/HttpTransfer.h"
#include "engine/Log.h"

namespace engine {

namespace {

// At most this many rounds of transfer steps in one Poll.
constexpr int kStepsPerPoll = 4;

}  // namespace

HttpClient::Impl::Impl() {
    multi = curl_multi_init();
    if (!multi) Log::Error("HTTP client: cannot create the transfer set");
}

HttpClient::Impl::~Impl() {
    // Holding the service means the engine that owns it is still there.
    if (auto service = frameService.lock()) service->engine->RemoveFrameService(service->id);
    // Each easy handle leaves the multi handle before curl_multi_cleanup, the order libcurl
    // requires.
    for (auto& [easy, transfer] : active) {
        if (multi) curl_multi_remove_handle(multi, easy);
        transfer->Fail("HTTP client closed");
    }
    active.clear();
    if (multi) curl_multi_cleanup(multi);
}

// Failures here end the transfer at once without entering it in `active`, so Poll never sees it.
void HttpClient::Impl::Start(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!transfer->Prepare(library)) return;
    if (!multi) {
        transfer->Fail("HTTP client unavailable");
        return;
    }
    CURLMcode code = curl_multi_add_handle(multi, transfer->Easy());
    if (code != CURLM_OK) {
        transfer->Fail(curl_multi_strerror(code));
        return;
    }
    active.emplace(transfer->Easy(), transfer);
}

// Does nothing if already attached to the current engine; otherwise the service moves from the
// previous engine, if that still exists, to this one.
void HttpClient::Impl::AttachToCurrentEngine() {
    if (!Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    auto current = frameService.lock();
    if (current && current->engine == &engine) return;
    if (current) current->engine->RemoveFrameService(current->id);
    auto service = std::make_shared<HttpFrameService>();
    service->engine = &engine;
    std::weak_ptr<Impl> client = weak_from_this();
    // The callback owns the service, while `frameService` only observes it, so the service can
    // expire with the callback. The client is captured weakly so that the callback does not keep
    // it alive.
    service->id = engine.AddFrameService([service, client] {
        if (auto alive = client.lock()) alive->Poll();
    });
    frameService = service;
}

// A transfer that is not in `active`, such as a finished one, is left untouched, so repeated calls
// are harmless.
void HttpClient::Impl::Cancel(HttpTransfer& transfer, const std::string& reason) {
    auto it = active.find(transfer.Easy());
    if (it == active.end()) return;
    // Keep the transfer alive until it is out of the multi handle.
    std::shared_ptr<HttpTransfer> keep = std::move(it->second);
    active.erase(it);
    curl_multi_remove_handle(multi, keep->Easy());
    keep->Fail(reason);
}

void HttpClient::Impl::Poll() {
    if (!multi || active.empty()) return;
    int running = 0;
    CURLMcode code = curl_multi_perform(multi, &running);
    // A transfer goes through several steps (connect, send, receive); each step whose socket is
    // ready at once is taken now rather than a frame later. Looking costs no waiting.
    for (int round = 1; code == CURLM_OK && running > 0 && round < kStepsPerPoll; ++round) {
        int ready = 0;
        if (curl_multi_poll(multi, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
        code = curl_multi_perform(multi, &running);
    }
    if (code != CURLM_OK) Log::Error(std::string("HTTP client: ") + curl_multi_strerror(code));
    int queued = 0;
    // Finished transfers are collected even after an error above.
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        // Copied now, because libcurl invalidates the message once its handle is removed.
        CURLcode result = msg->data.result;
        auto it = active.find(easy);
        if (it == active.end()) continue;
        std::shared_ptr<HttpTransfer> transfer = std::move(it->second);
        // The local pointer keeps the transfer alive after it leaves the map, until Complete
        // returns.
        active.erase(it);
        curl_multi_remove_handle(multi, easy);
        transfer->Complete(result);
    }
}

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}

HttpClient::~HttpClient() = default;

HttpClient& HttpClient::Shared() {
    static HttpClient client;
    return client;
}

void HttpClient::Poll() {
    impl_->Poll();
}

void HttpClient::WaitForActivity(std::chrono::milliseconds timeout) {
    if (!impl_->multi || impl_->active.empty()) return;
    int fds = 0;
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(timeout.count()), &fds);
}

// Network waits use whole milliseconds. With 16.7 ms left, the poll waits up to 16 ms and
// sleep_until covers the last fraction; polling with a timeout of 0 would spin instead. Once no
// transfer is active, the rest is slept through in one go.
void HttpClient::IdleUntil(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
        const auto left = deadline - std::chrono::steady_clock::now();
        const auto whole = std::chrono::duration_cast<std::chrono::milliseconds>(left);
        if (!impl_->multi || impl_->active.empty() || whole.count() <= 0) {
            std::this_thread::sleep_until(deadline);
            return;
        }
        int fds = 0;
        curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(whole.count()), &fds);
        impl_->Poll();
    }
}

std::size_t HttpClient::ActiveCount() const {
    return impl_->active.size();
}

}  // namespace engine
