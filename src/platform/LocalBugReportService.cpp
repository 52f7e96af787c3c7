/*
 * Holds the process's current bug-report service, converts bytes to and from Base64, and
 * implements the in-memory service. Screenshots gather in a bounded list, a new report takes a
 * copy of that list, and sending places the report in a single upload slot. The upload moves only
 * when Update is called, and its progress and completion callbacks run inside that call.
 */
#include "platform/LocalBugReportService.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Log.h"
#include "engine/PlatformNames.h"

namespace platform {
namespace {

// A character's position is its 6-bit value, so the order is part of the encoding; both directions
// use this one table.
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The first match wins among duplicate names. An absent name gives nullopt, which a caller can
// tell from a value that is present but empty.
std::optional<std::string> Find(const std::vector<BugReportNamedValue>& values, const std::string& name) {
    for (const auto& value : values)
        if (value.Name == name) return value.Value;
    return std::nullopt;
}

std::unique_ptr<BugReportService>& Slot() {
    static std::unique_ptr<BugReportService> service;
    return service;
}

}  // namespace

std::optional<std::string> BugReport::Metadata(const std::string& name) const { return Find(DeviceMetadata, name); }
std::optional<std::string> BugReport::Field(const std::string& name) const { return Find(Fields, name); }
std::optional<std::string> BugReport::Dimension(const std::string& name) const { return Find(Dimensions, name); }

// Creates the local service on first use, and again after SetCurrent was given null. The reference
// lasts only until the next SetCurrent, which destroys the service it names.
BugReportService& BugReportService::Current() {
    if (!Slot()) Slot() = std::make_unique<LocalBugReportService>();
    return *Slot();
}

void BugReportService::SetCurrent(std::unique_ptr<BugReportService> service) {
    Slot() = std::move(service);
}

std::string Base64Encode(const std::string& bytes) {
    std::string out;
    // Each started group of three bytes becomes four characters: 4 bytes reserve (4 + 2) / 3 * 4 =
    // 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the unsigned char casts, a byte such as 0xFF would widen to a negative number
        // where char is signed and overwrite its neighbours' bits.
        const unsigned n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                           static_cast<unsigned char>(bytes[i + 2]);
        for (int shift : {18, 12, 6, 0}) out += kAlphabet[(n >> shift) & 63];
    }
    // One or two bytes remain. "M" (77) gives 77 >> 2 = 19, 'T', then (77 & 3) << 4 = 16, 'Q',
    // then "==". A second byte would fill the third character instead of the first '='.
    if (i < bytes.size()) {
        unsigned n = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Gives nullopt for a length that is no multiple of four, a character outside the alphabet or a
// misplaced '='. Empty text decodes to an empty string.
std::optional<std::string> Base64Decode(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        unsigned n = 0;
        int pad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            unsigned value = 0;
            // Padding counts only in the last two places of the final group. Elsewhere '=' reaches
            // the alphabet search and fails there, and after one '=' only another may follow:
            // "TQ=A" is refused.
            if (c == '=' && i + 4 == text.size() && j >= 2) {
                ++pad;
            } else if (pad) {
                return std::nullopt;
            } else {
                // The explicit length of 64 keeps the table's terminating zero out of the search,
                // so a zero byte in the text is rejected.
                const char* at = std::char_traits<char>::find(kAlphabet, 64, c);
                if (!at) return std::nullopt;
                value = static_cast<unsigned>(at - kAlphabet);
            }
            n = (n << 6) | value;
        }
        out += static_cast<char>((n >> 16) & 255);
        if (pad < 2) out += static_cast<char>((n >> 8) & 255);
        if (pad < 1) out += static_cast<char>(n & 255);
    }
    return out;
}

bool LocalBugReportService::ConfigureWithPlatform(const std::string& platformTypeName,
                                                  const BugReportConfiguration& config) {
    // Refused before anything is stored, so an earlier configuration stays in force.
    if (platformTypeName != kAsyncPlatform) return false;
    platform_ = platformTypeName;
    config_ = config;
    return true;
}

void LocalBugReportService::ConfigureDefault(const BugReportConfiguration& config) {
    platform_ = "Default";
    config_ = config;
}

void LocalBugReportService::TakeScreenshot(int maxWidth, int maxHeight, std::function<void()> done) {
    engine::Display::Picture picture = engine::Display::CapturePng(maxWidth, maxHeight);
    if (picture.png.empty()) {
        engine::Log::Warning("Bug report: the screenshot could not be taken");
    } else {
        // A configured maximum below one counts as one. With a maximum of 3 and 3 kept, the oldest
        // goes first, so the new one makes 3 again.
        if (static_cast<int>(screenshots_.size()) >= std::max(1, config_.MaximumScreenshots))
            screenshots_.erase(screenshots_.begin());
        screenshots_.push_back({picture.width, picture.height, std::move(picture.png)});
    }
    // Runs after a failed capture too, without saying which it was, so a caller waiting on it is
    // not left hanging.
    if (done) done();
}

void LocalBugReportService::CreateUserReport(std::function<void(std::shared_ptr<BugReport>)> done) {
    auto report = std::make_shared<BugReport>();
    report->Identifier = "local-" + std::to_string(nextReport_++);
    report->ProjectIdentifier = project_;
    report->DeviceMetadata = {{"Platform", std::string(engine::PlatformName(engine::Application::platform()))},
                              {"Version", engine::Application::version()}};
    report->Screenshots = screenshots_;
    // Size here is pixel area, not PNG bytes, and the first of equals wins. An empty list yields
    // end(), and no thumbnail is set.
    const auto smallest = std::min_element(screenshots_.begin(), screenshots_.end(), [](const auto& a, const auto& b) {
        return a.Width * a.Height < b.Width * b.Height;
    });
    if (smallest != screenshots_.end()) report->ThumbnailBase64 = Base64Encode(smallest->Png);
    if (done) done(report);
}

void LocalBugReportService::SendUserReport(std::shared_ptr<BugReport> report, std::function<void(float)> progress,
                                           std::function<void(bool)> done) {
    if (upload_) {
        engine::Log::Warning("Bug report: an upload is already under way");
        if (done) done(false);
        return;
    }
    upload_ = std::make_unique<Upload>(Upload{std::move(report), std::move(progress), std::move(done), 0, failNext_});
    // Cleared only when an upload is accepted; a send refused above leaves the requested failure
    // for the next one.
    failNext_ = false;
}

void LocalBugReportService::Update() {
    if (!upload_) return;
    // Quarters are exact in binary floating point, so the fourth call reaches exactly 1.0 and the
    // comparisons below need no tolerance.
    upload_->done_ = std::min(1.0f, upload_->done_ + 0.25f);
    if (upload_->progress) upload_->progress(upload_->done_);
    // A failing upload reports 0.25, then 0.5, and ends in that second call.
    if (upload_->fails && upload_->done_ >= 0.5f) {
        std::unique_ptr<Upload> failed = std::move(upload_);
        engine::Log::Warning("Bug report: the upload failed");
        if (failed->done) failed->done(false);
        return;
    }
    if (upload_->done_ < 1.0f) return;
    // Emptying the slot before the callback lets done start another upload at once. The report
    // joins sent_ first, so done already finds it in Sent().
    std::unique_ptr<Upload> finished = std::move(upload_);
    sent_.push_back(finished->report);
    if (finished->done) finished->done(true);
}

std::string LocalBugReportService::PingUrl() const {
    return "local://bug-reports/projects/" + project_ + "/ping";
}

void LocalBugReportService::Post(const std::string& url, const std::string& contentType, const std::string& body) {
    posts_.push_back({url, contentType, body});
}

}  // namespace platform
