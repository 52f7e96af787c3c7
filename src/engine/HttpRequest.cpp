/*
 * Gives callers a request object over a shared HttpTransfer, which holds both the settings and the
 * outcome. The factories fill in the transfer, Send hands it to a client once, and the getters
 * then read what the transfer has recorded. The request holds its client weakly, so either may be
 * destroyed first.
 */
#include "engine/HttpRequest.h"

#include <algorithm>
#include <cctype>

#include "engine/HttpTransfer.h"
#include "engine/Log.h"

namespace engine {
namespace {

// The four-iterator form of std::equal makes names of different lengths unequal. The casts matter
// because std::tolower is undefined for negative char values.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer) : transfer_(std::move(transfer)) {}

std::unique_ptr<HttpRequest> HttpRequest::Get(std::string url) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::make_shared<HttpTransfer>(HttpTransfer::Kind::Get, std::move(url))));
}

std::unique_ptr<HttpRequest> HttpRequest::Head(std::string url) {
    return std::unique_ptr<HttpRequest>(
        new HttpRequest(std::make_shared<HttpTransfer>(HttpTransfer::Kind::Head, std::move(url))));
}

std::unique_ptr<HttpRequest> HttpRequest::Post(std::string url, const HttpForm& form) {
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer::Kind::Post, std::move(url));
    // The form is encoded here, so later changes to it do not affect the request.
    transfer->body = form.Encode();
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(transfer)));
}

std::unique_ptr<HttpRequest> HttpRequest::Download(std::string url, std::filesystem::path file) {
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer::Kind::Download, std::move(url));
    transfer->file = std::move(file);
    return std::unique_ptr<HttpRequest>(new HttpRequest(std::move(transfer)));
}

// Dropping a request cancels it if it is still in flight. An unsent request has no client to lock,
// and Cancel ignores a finished transfer.
HttpRequest::~HttpRequest() {
    if (auto client = client_.lock()) client->Cancel(*transfer_, "Request aborted");
}

void HttpRequest::SetRequestHeader(std::string name, std::string value) {
    if (transfer_->sent) {
        Log::Warning("HTTP request header set after sending: " + name);
        return;
    }
    // A line break would start a header of its own (values can echo what a server sent).
    if (name.empty() || name.find_first_of(":\r\n") != std::string::npos ||
        value.find_first_of("\r\n") != std::string::npos) {
        Log::Warning("HTTP request header refused: " + name);
        return;
    }
    transfer_->requestHeaders.emplace_back(std::move(name), std::move(value));
}

void HttpRequest::SetTimeout(std::chrono::milliseconds timeout) {
    // Negative timeouts become 0.
    transfer_->timeoutMs = std::max<long>(0, static_cast<long>(timeout.count()));
}

void HttpRequest::Send() {
    Send(HttpClient::Shared());
}

void HttpRequest::Send(HttpClient& client) {
    if (transfer_->sent) {
        Log::Warning("HTTP request sent twice: " + transfer_->url);
        return;
    }
    // Set before the transfer starts, so a request that fails at once still counts as sent and
    // cannot be sent again.
    transfer_->sent = true;
    client_ = client.impl_;
    // Done on each send, so a client that outlives one engine is polled by the engine current at
    // the next send.
    client.impl_->AttachToCurrentEngine();
    client.impl_->Start(transfer_);
}

void HttpRequest::Abort() {
    if (!transfer_->sent || transfer_->done) return;
    if (auto client = client_.lock()) client->Cancel(*transfer_, "Request aborted");
}

const std::string& HttpRequest::url() const {
    return transfer_->url;
}
bool HttpRequest::isSent() const {
    return transfer_->sent;
}
bool HttpRequest::isDone() const {
    return transfer_->done;
}
bool HttpRequest::isNetworkError() const {
    return transfer_->done && transfer_->networkError;
}
// A status of 404 counts and 302 does not. A failure that left no status is reported by
// isNetworkError instead.
bool HttpRequest::isHttpError() const {
    return transfer_->done && transfer_->status >= 400;
}
const std::string& HttpRequest::error() const {
    return transfer_->error;
}
long HttpRequest::responseCode() const {
    return transfer_->status;
}
const std::string& HttpRequest::text() const {
    return transfer_->response;
}

// A view into the stored response, not a copy: it must not be used after the transfer is gone or
// its response changes.
std::span<const std::byte> HttpRequest::data() const {
    return std::as_bytes(std::span<const char>(transfer_->response.data(), transfer_->response.size()));
}

// When a header occurs more than once, the first one stored is returned, as a copy.
std::optional<std::string> HttpRequest::GetResponseHeader(std::string_view name) const {
    for (const auto& [key, value] : transfer_->responseHeaders) {
        if (SameNameIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

std::uint64_t HttpRequest::downloadedBytes() const {
    return transfer_->received;
}

}  // namespace engine
