#pragma once
// Internal to the HTTP client: one transfer's libcurl handle, request data and outcome, shared by
// the request that owns it and the client while it is in flight. Not for use outside engine/Http*.
#include <curl/curl.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/HttpClient.h"

namespace engine {

// libcurl's global state, held by the client and by every transfer so that it outlives the
// last easy handle, whichever of them ends last.
struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

class HttpTransfer {
  public:
    enum class Kind { Get, Head, Post, Download };
    using Header = std::pair<std::string, std::string>;

    HttpTransfer(Kind kind, std::string url) : kind(kind), url(std::move(url)) {}
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    // Builds the easy handle; on failure the transfer is already finished with the reason.
    bool Prepare(std::shared_ptr<CurlLibrary> library);
    // libcurl reported the transfer as ended with `code`.
    void Complete(CURLcode code);
    // Ends the transfer without an HTTP answer.
    void Fail(std::string text);

    CURL* Easy() const { return easy_.get(); }

    // Request.
    Kind kind;
    std::string url;
    std::string body;
    std::vector<Header> requestHeaders;
    std::filesystem::path file;
    long timeoutMs = 0;

    // Outcome.
    bool sent = false;
    bool done = false;
    bool networkError = false;
    std::string error;
    long status = 0;
    std::string response;
    std::vector<Header> responseHeaders;
    std::uint64_t received = 0;

  private:
    struct EasyCleanup {
        void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
    };
    struct SlistCleanup {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    bool OpenTempFile();
    void FinishDownload();
    void DiscardTempFile();

    std::shared_ptr<CurlLibrary> library_;
    std::unique_ptr<CURL, EasyCleanup> easy_;
    std::unique_ptr<curl_slist, SlistCleanup> headerList_;
    std::unique_ptr<std::FILE, FileClose> out_;
    std::filesystem::path tempFile_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

class Engine;

// The client's Poll as a frame service of one engine. The engine owns it (inside the service);
// the client only watches it, so it reads as gone once the engine has dropped the service.
struct HttpFrameService {
    Engine* engine = nullptr;
    int id = 0;
};

struct HttpClient::Impl : std::enable_shared_from_this<HttpClient::Impl> {
    Impl();
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Start(const std::shared_ptr<HttpTransfer>& transfer);
    // Takes a transfer out of the multi handle and ends it as failed with `reason`.
    void Cancel(HttpTransfer& transfer, const std::string& reason);
    void Poll();
    // Makes sure the current engine, if there is one, polls this client every frame.
    void AttachToCurrentEngine();

    std::shared_ptr<CurlLibrary> library = std::make_shared<CurlLibrary>();
    CURLM* multi = nullptr;
    std::weak_ptr<HttpFrameService> frameService;
    std::unordered_map<CURL*, std::shared_ptr<HttpTransfer>> active;
};

}  // namespace engine
