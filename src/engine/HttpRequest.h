#pragma once
// One HTTP request, shaped like a game engine's web request:
//
//   auto req = engine::HttpRequest::Post(url, form);
//   req->SetRequestHeader("X-Node-Type", node);
//   req->Send();                       // on HttpClient::Shared(), or Send(client)
//   ... once per frame: if (req->isDone()) { req->isNetworkError(), req->responseCode(), req->text() }
//
// The caller owns the request; destroying it (or Abort) stops the transfer and frees its handle.
// Nothing calls back: the owner reads the outcome when isDone() says so. No time-out applies
// unless SetTimeout is given one. Everything runs on the main thread.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/HttpClient.h"
#include "engine/HttpForm.h"

namespace engine {

class HttpTransfer;

class HttpRequest {
  public:
    static std::unique_ptr<HttpRequest> Get(std::string url);
    static std::unique_ptr<HttpRequest> Head(std::string url);
    // The form goes out application/x-www-form-urlencoded, fields in their order.
    static std::unique_ptr<HttpRequest> Post(std::string url, const HttpForm& form);
    // GET into `file`: written under a temporary name in the same folder and renamed into place
    // once complete with a 2xx status. On any failure nothing new is left under `file` (an earlier
    // file there stays as it was); the body is not kept in memory.
    static std::unique_ptr<HttpRequest> Download(std::string url, std::filesystem::path file);

    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Before Send. A name or value with a line break (or a name with ":") is refused with a warning.
    void SetRequestHeader(std::string name, std::string value);
    // Whole-transfer limit; zero (the default) means none.
    void SetTimeout(std::chrono::milliseconds timeout);

    // Starts the transfer; a request is sent once (later calls are ignored with a warning).
    void Send();
    void Send(HttpClient& client);
    // Stops a transfer in flight; it then reads as done and failed with "Request aborted".
    void Abort();

    const std::string& url() const;
    bool isSent() const;
    bool isDone() const;
    // Done without an HTTP answer (no connection, refused, dropped, timed out, aborted); error()
    // then holds libcurl's text.
    bool isNetworkError() const;
    // Done with a status of 400 or above.
    bool isHttpError() const;
    const std::string& error() const;
    // The HTTP status; 0 without an answer.
    long responseCode() const;
    // The body as UTF-8 text, and the same bytes raw. Empty for HEAD and downloads.
    const std::string& text() const;
    std::span<const std::byte> data() const;
    // A response header by name, case-insensitive; the first one when it came more than once.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // Body bytes received so far.
    std::uint64_t downloadedBytes() const;

  private:
    explicit HttpRequest(std::shared_ptr<HttpTransfer> transfer);

    std::shared_ptr<HttpTransfer> transfer_;
    std::weak_ptr<HttpClient::Impl> client_;
};

}  // namespace engine
