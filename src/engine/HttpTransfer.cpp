/*
 * Carries one HTTP exchange through libcurl, from request fields to a finished outcome. Prepare
 * builds an easy handle whose callbacks feed this object: body bytes go to memory or, for a
 * download, to a temporary file, and header lines go to a list. Complete then takes the result
 * code, reads the status and moves a successful download into place. Errors end in Fail, which
 * removes the temporary file and marks the transfer done. libcurl holds raw pointers to this
 * object, so it must stay alive while the handle runs.
 */
#include "engine/HttpTransfer.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

// The result is a view into the caller's buffer, so it must be copied before that buffer goes
// away. The cast matters because std::isspace is undefined for negative char values, which bytes
// above 127 can be.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

}  // namespace

HttpTransfer::~HttpTransfer() {
    DiscardTempFile();
}

bool HttpTransfer::Prepare(std::shared_ptr<CurlLibrary> library) {
    library_ = std::move(library);
    easy_.reset(curl_easy_init());
    if (!easy_) {
        Fail("Cannot create a transfer");
        return false;
    }
    if (kind == Kind::Download && !OpenTempFile()) return false;

    CURL* e = easy_.get();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 8L);
    // Redirects are held to the same two schemes, so an answer pointing at a file: address ends as
    // an error.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeoutMs);

    std::vector<std::string> lines;
    // "Name;" is libcurl's form for a header sent with an empty value ("Name:" would remove it).
    for (const auto& [name, value] : requestHeaders)
        lines.push_back(value.empty() ? name + ";" : name + ": " + value);
    switch (kind) {
        case Kind::Get:
        case Kind::Download:
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            break;
        case Kind::Head:
            curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
            break;
        case Kind::Post:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            // libcurl does not copy these bytes, so the body has to stay unchanged until the
            // transfer ends. The explicit size lets it contain zero bytes.
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body.data());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
            lines.push_back("Content-Type: application/x-www-form-urlencoded");
            // No "Expect: 100-continue" round trip before larger bodies.
            lines.push_back("Expect:");
            break;
    }
    for (const auto& line : lines) {
        curl_slist* head = curl_slist_append(headerList_.get(), line.c_str());
        if (!head) {
            Fail("Cannot build the request headers");
            return false;
        }
        // Appending to a non-empty list returns the same head; resetting to it again would free
        // the list while it is in use.
        if (!headerList_) headerList_.reset(head);
    }
    if (headerList_) curl_easy_setopt(e, CURLOPT_HTTPHEADER, headerList_.get());
    return true;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    std::size_t bytes = size * count;
    if (t->out_) {
        if (std::fwrite(data, 1, bytes, t->out_.get()) != bytes) return 0;  // ends as a write error
    } else {
        t->response.append(data, bytes);
    }
    t->received += bytes;
    return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<HttpTransfer*>(self);
    std::size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new response (after a redirect or an interim answer) replaces the earlier headers.
        t->responseHeaders.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Split at the first colon and trimmed: "X-Time: 10:30\r\n" is stored as "X-Time" and
        // "10:30". The blank line that ends the headers has no colon and is skipped.
        t->responseHeaders.emplace_back(std::string(Trim(line.substr(0, colon))),
                                        std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
}

void HttpTransfer::Complete(CURLcode code) {
    if (code != CURLE_OK) {
        // The buffer holds the more specific text, but libcurl may leave it empty.
        Fail(errorBuffer_[0] != '\0' ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
        return;
    }
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    // Needs the status read just above. If the file cannot be finished, Fail has already put the
    // status back to 0.
    if (kind == Kind::Download) FinishDownload();
    done = true;
}

void HttpTransfer::Fail(std::string text) {
    DiscardTempFile();
    networkError = true;
    error = std::move(text);
    status = 0;
    done = true;
}

bool HttpTransfer::OpenTempFile() {
    // Same folder as the final file, so the rename into place cannot cross file systems.
    std::string name(".");
    name.append(file.filename().string())
        .append(".")
        .append(std::to_string(::getpid()))
        .append("-")
        .append(std::to_string(reinterpret_cast<std::uintptr_t>(this)))
        .append(".part");
    // For a.zip in /data, process 42 and object address 4096, this gives
    // /data/.a.zip.42-4096.part. The process id and the address keep transfers running at the same
    // time apart.
    tempFile_ = file.parent_path() / name;
    out_.reset(std::fopen(tempFile_.c_str(), "wb"));
    if (!out_) {
        std::string text = "Cannot write " + tempFile_.string();
        // Cleared before Fail, which would otherwise try to remove a file this transfer never
        // opened.
        tempFile_.clear();
        Fail(std::move(text));
        return false;
    }
    return true;
}

void HttpTransfer::FinishDownload() {
    bool flushed = std::fflush(out_.get()) == 0;
    // Buffered bytes may reach the disk only at this point, so a full disk can first show here.
    // release() keeps the deleter from closing the file a second time.
    bool closed = std::fclose(out_.release()) == 0;
    if (!flushed || !closed) {
        Fail("Cannot write " + tempFile_.string());
        return;
    }
    // An error page is not the file: only a success goes under the final name.
    if (status < 200 || status >= 300) {
        // A 404 thus ends as done with its status kept and no network error, but without a file.
        DiscardTempFile();
        return;
    }
    std::error_code ec;
    std::filesystem::rename(tempFile_, file, ec);
    if (ec) {
        Fail("Cannot move the download to " + file.string() + ": " + ec.message());
        return;
    }
    // With the name forgotten, the destructor has nothing left to remove.
    tempFile_.clear();
}

void HttpTransfer::DiscardTempFile() {
    out_.reset();
    if (tempFile_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(tempFile_, ec);
    tempFile_.clear();
}

}  // namespace engine
