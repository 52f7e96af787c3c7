/*
 * Uses a short-lived libcurl URL handle per call: the text is set on it and read back in curl's
 * form. A Uri is built only from text that curl accepted, and each failure on the way returns no
 * value.
 */
#include "engine/Uri.h"

#include <curl/curl.h>

#include <memory>

namespace engine {
namespace {

// Lets unique_ptr free the handle on each of the early returns.
struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlCleanup>;

// curl takes C strings: an embedded NUL would cut the text short.
bool Acceptable(std::string_view text) {
    return !text.empty() && text.find('\0') == std::string_view::npos;
}

std::optional<std::string> Text(CURLU* url) {
    char* out = nullptr;
    if (curl_url_get(url, CURLUPART_URL, &out, 0) != CURLUE_OK || !out) return std::nullopt;
    // curl allocates the text, so it is copied and then released with curl_free.
    std::string text(out);
    curl_free(out);
    return text;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    if (!Acceptable(text)) return std::nullopt;
    UrlHandle url(curl_url());
    if (!url) return std::nullopt;
    // The view need not end in NUL, so a temporary string supplies one; it lives until the call
    // returns, and curl keeps its own copy.
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    auto normalised = Text(url.get());
    if (!normalised) return std::nullopt;
    return Uri(std::move(*normalised));
}

std::optional<Uri> Uri::Resolve(const Uri& base, std::string_view reference) {
    if (reference.find('\0') != std::string_view::npos) return std::nullopt;
    UrlHandle url(curl_url());
    if (!url) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, base.text_.c_str(), 0) != CURLUE_OK) return std::nullopt;
    if (!reference.empty() &&
        curl_url_set(url.get(), CURLUPART_URL, std::string(reference).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto resolved = Text(url.get());
    if (!resolved) return std::nullopt;
    return Uri(std::move(*resolved));
}

}  // namespace engine
