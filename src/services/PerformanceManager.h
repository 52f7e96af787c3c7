#pragma once
// Performance segments: the start-up, the whole session, each screen and each popup is a segment
// that is loading, active or dormant. Screens mark theirs through the navigation; popups through
// the popup manager's three hooks, which this manager listens to from Startup to Shutdown. While
// active a segment samples every frame (spikes over its running mean), memory and the battery; at
// the server's interval, and on pause and quit, finished segments become "recordPerformanceData"
// reports.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/InterfaceSlots.h"
#include "services/PerformanceManagerData.h"
#include "ui/ScreenNeighbours.h"

class PerformanceManager : public GameManager, public IScreenSegments {
  public:
    enum class SegmentState { Loading = 0, Active = 1, Dormant = 2 };

    struct SegmentData {
        SegmentState state = SegmentState::Loading;
        std::string id;
        int eventCount = 0;  // times marked active
        int frameCount = 0;
        double frameTime = 0;  // seconds summed
        int fpsSpike25Count = 0;
        int fpsSpike50Count = 0;
        double minFrameTime = std::numeric_limits<double>::infinity();
        double maxFrameTime = 0;
        std::int64_t maxMemoryBytes = 0;
        std::optional<std::int64_t> startMemoryBytes;
        int deltaMemoryCount = 0;
        std::int64_t deltaMemoryBytes = 0;
        double maxMemoryReadingAge = 0;
        double lastMemoryReadingAge = 0;
        double accumulatedMemoryReadingAge = 0;
        double avgMemoryReadingAge = 0;
        int memoryReadingsCount = 0;
        std::int64_t beginFrame = -1;
        double beginTime = 0;
        double duration = 0;  // seconds while active
        // A segment never marked loading loads from the start of the application.
        double loadTimeBegin = 0;
        int loadTimeCount = 0;
        double loadTimeSum = 0;
        double loadTimeMax = 0;
        float batteryLevelBegin = -1;
        float totalBatteryDrain = 0;
    };

    static constexpr std::int64_t BYTES_PER_MB = 1048576;
    static constexpr int kFrameRingSize = 25;
    // Registers a call in the persisted queue of delayed calls (filled by the composition root).
    using DelayedCall = void(const std::string& message, const std::string& field, const std::string& value);
    static HookSlot<DelayedCall>& DelayedCallHook();

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    // On its first frame: the start-up and the whole session begin loading, memory monitoring
    // begins on Android and the low-memory crash key is armed.
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void MarkSegmentLoading(const std::string& id) override;
    void MarkSegmentActive(const std::string& id) override;
    void MarkSegmentDormant(const std::string& id) override;
    // The popup object's name with spaces as "_" and without the clone suffix; "popup" for a popup
    // whose id is not measured.
    std::string GetPopupSegmentName(const std::string& popupName) const;
    bool ShouldMeasureSegment(const std::string& id) const { return settings_.ShouldMeasureSegment(id); }

    // Mean of the last 25 frames in ms, and its rate.
    double FrameTime() const;
    double FPS() const;
    // The level while the device is discharging, else -1.
    static float BatteryLevel();
    // A report of the memory utility: bytes in use as decimal text.
    void AndroidMemoryCallback(const std::string& text);
    // Called each frame while set: frames per second, memory in MB and a battery figure (0).
    std::function<void(double fps, double memoryMB, double battery)> UpdatePerformanceDisplay;

    void FlushData(bool includeActive);
    void SendPerformanceData(bool delayed);

    const ServicePerformanceSettings& Settings() const { return settings_; }
    const std::vector<SegmentData>& Segments() const { return segments_; }
    const SegmentData* FindSegment(const std::string& id) const;
    const std::vector<PerformanceData>& WaitingReports() const { return waiting_; }
    std::int64_t GetRealMemoryUsageBytes();

  private:
    SegmentData* Find(const std::string& id);
    SegmentData& FindOrCreate(const std::string& id);
    void StopListening();
    void SampleFrame(SegmentData& segment, double seconds);
    void SampleMemory(SegmentData& segment, bool withDelta);
    void EndSegmentReporting(std::size_t index);

    std::vector<SegmentData> segments_;
    std::optional<int> buildRevision_;
    std::array<double, kFrameRingSize> frameTimes_{};
    int frameIndex_ = 0;
    ServicePerformanceSettings settings_;
    double lastSendTime_ = std::numeric_limits<double>::infinity();
    std::vector<PerformanceData> waiting_;
    // The utility's last report and when it came; the memory of the current frame.
    std::int64_t lastUtilityBytes_ = 0;
    double lastUtilityTime_ = 0;
    std::int64_t frameMemory_ = 0;
    std::int64_t frameMemoryFrame_ = -1;
    int beginLoadId_ = 0;
    int endLoadId_ = 0;
    int closeId_ = 0;
    int lowMemoryId_ = 0;
};
