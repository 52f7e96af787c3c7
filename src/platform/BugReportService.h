#pragma once
// The platform's bug-report service as the in-game reporter uses it: screenshots of the current
// frame, a report with the project identifier, summary, named fields and dimensions, device
// metadata and a PNG thumbnail in Base64, an upload with progress, and a reachability ping. The
// process has one current service; on this machine it is a LocalBugReportService, which keeps
// every report in memory and sends nothing off the machine.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct BugReportNamedValue {
    std::string Name;
    std::string Value;
};

struct BugReportScreenshot {
    int Width = 0;
    int Height = 0;
    std::string Png;
};

struct BugReport {
    std::string Identifier;
    std::string ProjectIdentifier;
    std::string Summary;
    std::vector<BugReportNamedValue> Fields;
    std::vector<BugReportNamedValue> Dimensions;
    std::vector<BugReportNamedValue> DeviceMetadata;
    std::vector<BugReportScreenshot> Screenshots;
    // A PNG picture in Base64.
    std::string ThumbnailBase64;

    void AddField(std::string name, std::string value) { Fields.push_back({std::move(name), std::move(value)}); }
    void AddDimension(std::string name, std::string value) {
        Dimensions.push_back({std::move(name), std::move(value)});
    }
    std::optional<std::string> Metadata(const std::string& name) const;
    std::optional<std::string> Field(const std::string& name) const;
    std::optional<std::string> Dimension(const std::string& name) const;
};

enum class BugReportPlatformType { Default = 0, Async = 1 };

struct BugReportConfiguration {
    int MaximumScreenshots = 10;
    int FramesPerMeasure = 60;
};

// The flags the reporter hands to the service every frame.
struct BugReportClient {
    bool IsSelfReporting = false;
    bool SendEventsToAnalytics = false;
};

class BugReportService {
  public:
    virtual ~BugReportService() = default;

    // The platform variant by its type name; false when the service has none of that name.
    virtual bool ConfigureWithPlatform(const std::string& platformTypeName, const BugReportConfiguration& config) = 0;
    virtual void ConfigureDefault(const BugReportConfiguration& config) = 0;
    virtual BugReportClient& CurrentClient() = 0;
    // A picture of the current frame fitted within the bounds, kept for the next report.
    virtual void TakeScreenshot(int maxWidth, int maxHeight, std::function<void()> done) = 0;
    virtual void CreateUserReport(std::function<void(std::shared_ptr<BugReport>)> done) = 0;
    // Progress from 0 to 1, then the outcome.
    virtual void SendUserReport(std::shared_ptr<BugReport> report, std::function<void(float)> progress,
                                std::function<void(bool success)> done) = 0;
    virtual void ClearScreenshots() = 0;
    virtual std::string PingUrl() const = 0;
    virtual void Post(const std::string& url, const std::string& contentType, const std::string& body) = 0;
    // The service's per-frame work (uploads advance here).
    virtual void Update() = 0;

    static BugReportService& Current();
    // Replaces the current service; null restores a fresh LocalBugReportService.
    static void SetCurrent(std::unique_ptr<BugReportService> service);
};

std::string Base64Encode(const std::string& bytes);
// None when the text is not Base64.
std::optional<std::string> Base64Decode(const std::string& text);

}  // namespace platform
