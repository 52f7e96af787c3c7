#pragma once
// Performance segments: the start-up, the whole session, each screen and each popup is a segment
// that is loading, active or dormant, with its load times and active duration. Screens mark theirs
// through the navigation; popups through the popup manager's three hooks, which this manager
// listens to from Startup to Shutdown. (Frame sampling and the reports come with the reporting.)
#include <cstdint>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "ui/ScreenNeighbours.h"

class PerformanceManager : public GameManager, public IScreenSegments {
  public:
    enum class SegmentState { Loading = 0, Active = 1, Dormant = 2 };

    struct SegmentData {
        SegmentState state = SegmentState::Loading;
        std::string id;
        int eventCount = 0;  // times marked active
        std::int64_t beginFrame = -1;
        double beginTime = 0;
        double duration = 0;  // seconds while active
        // A segment never marked loading loads from the start of the application.
        double loadTimeBegin = 0;
        int loadTimeCount = 0;
        double loadTimeSum = 0;
        double loadTimeMax = 0;
    };

    void Startup() override;
    void Shutdown() override;
    // On its first frame: the start-up and the whole session begin loading.
    void Start() override;
    void OnDestroy() override;

    void MarkSegmentLoading(const std::string& id) override;
    void MarkSegmentActive(const std::string& id) override;
    void MarkSegmentDormant(const std::string& id) override;
    // The popup object's name with spaces as "_" and without "(clone)".
    static std::string GetPopupSegmentName(const std::string& popupName);
    // Every segment may be measured until the server's settings say otherwise.
    bool ShouldMeasureSegment(const std::string& id) const;

    const std::vector<SegmentData>& Segments() const { return segments_; }
    const SegmentData* FindSegment(const std::string& id) const;

  private:
    SegmentData* Find(const std::string& id);
    SegmentData& FindOrCreate(const std::string& id);
    void StopListening();

    std::vector<SegmentData> segments_;
    int beginLoadId_ = 0;
    int endLoadId_ = 0;
    int closeId_ = 0;
};
