#pragma once
// The bug-report service of this machine: no reporting backend, so a sent report is kept in memory
// (Sent()) and its upload advances a quarter at each Update. The thumbnail is the smallest
// screenshot; the device metadata names the platform and the application's version.
#include <memory>
#include <string>
#include <vector>

#include "platform/BugReportService.h"

namespace platform {

class LocalBugReportService : public BugReportService {
  public:
    static constexpr const char* kProjectIdentifier = "quobbly-local";
    static constexpr const char* kAsyncPlatform = "AsyncBugReportPlatform";

    bool ConfigureWithPlatform(const std::string& platformTypeName, const BugReportConfiguration& config) override;
    void ConfigureDefault(const BugReportConfiguration& config) override;
    BugReportClient& CurrentClient() override { return client_; }
    void TakeScreenshot(int maxWidth, int maxHeight, std::function<void()> done) override;
    void CreateUserReport(std::function<void(std::shared_ptr<BugReport>)> done) override;
    void SendUserReport(std::shared_ptr<BugReport> report, std::function<void(float)> progress,
                        std::function<void(bool)> done) override;
    void ClearScreenshots() override { screenshots_.clear(); }
    std::string PingUrl() const override;
    void Post(const std::string& url, const std::string& contentType, const std::string& body) override;
    void Update() override;

    // The next upload fails once it has gone half way.
    void FailNextUpload() { failNext_ = true; }
    // Reports created without a project identifier.
    void SetProjectIdentifier(std::string identifier) { project_ = std::move(identifier); }
    const std::vector<std::shared_ptr<BugReport>>& Sent() const { return sent_; }
    const std::vector<BugReportScreenshot>& Screenshots() const { return screenshots_; }
    struct PostRecord {
        std::string url;
        std::string contentType;
        std::string body;
    };
    const std::vector<PostRecord>& Posts() const { return posts_; }
    const std::string& ConfiguredPlatform() const { return platform_; }
    bool Uploading() const { return static_cast<bool>(upload_); }

  private:
    struct Upload {
        std::shared_ptr<BugReport> report;
        std::function<void(float)> progress;
        std::function<void(bool)> done;
        float done_ = 0;
        bool fails = false;
    };

    BugReportClient client_;
    std::string project_ = kProjectIdentifier;
    std::string platform_;
    BugReportConfiguration config_;
    std::vector<BugReportScreenshot> screenshots_;
    std::vector<std::shared_ptr<BugReport>> sent_;
    std::vector<PostRecord> posts_;
    std::unique_ptr<Upload> upload_;
    bool failNext_ = false;
    int nextReport_ = 1;
};

}  // namespace platform
