#include "services/PerformanceManager.h"

#include <algorithm>

#include "engine/Time.h"
#include "ui/PopupManager.h"

namespace {

double Now() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

void PerformanceManager::Startup() {
    StopListening();
    const auto popupSegment = [this](void (PerformanceManager::*mark)(const std::string&)) {
        return [this, mark](const std::string& popupName) { (this->*mark)(GetPopupSegmentName(popupName)); };
    };
    beginLoadId_ = PopupManager::PerformanceTrackingOnBeginLoad().AddListener(
        *this, popupSegment(&PerformanceManager::MarkSegmentLoading));
    endLoadId_ = PopupManager::PerformanceTrackingOnEndLoad().AddListener(
        *this, popupSegment(&PerformanceManager::MarkSegmentActive));
    closeId_ = PopupManager::PerformanceTrackingOnClose().AddListener(
        *this, popupSegment(&PerformanceManager::MarkSegmentDormant));
    IScreenSegments::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void PerformanceManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
    if (IScreenSegments::Current() == this) IScreenSegments::SetCurrent(nullptr, {});
    StopListening();
}

void PerformanceManager::OnDestroy() {
    StopListening();
}

void PerformanceManager::StopListening() {
    if (beginLoadId_) PopupManager::PerformanceTrackingOnBeginLoad().RemoveListener(beginLoadId_);
    if (endLoadId_) PopupManager::PerformanceTrackingOnEndLoad().RemoveListener(endLoadId_);
    if (closeId_) PopupManager::PerformanceTrackingOnClose().RemoveListener(closeId_);
    beginLoadId_ = endLoadId_ = closeId_ = 0;
}

void PerformanceManager::Start() {
    MarkSegmentLoading("startup");
    MarkSegmentLoading("full_session");
}

bool PerformanceManager::ShouldMeasureSegment(const std::string&) const {
    return true;
}

std::string PerformanceManager::GetPopupSegmentName(const std::string& popupName) {
    std::string id = popupName;
    std::replace(id.begin(), id.end(), ' ', '_');
    static constexpr std::string_view kClone = "(clone)";
    for (auto at = id.find(kClone); at != std::string::npos; at = id.find(kClone, at))
        id.erase(at, kClone.size());
    return id;
}

const PerformanceManager::SegmentData* PerformanceManager::FindSegment(const std::string& id) const {
    const auto it =
        std::find_if(segments_.begin(), segments_.end(), [&id](const SegmentData& s) { return s.id == id; });
    return it == segments_.end() ? nullptr : &*it;
}

PerformanceManager::SegmentData* PerformanceManager::Find(const std::string& id) {
    return const_cast<SegmentData*>(std::as_const(*this).FindSegment(id));
}

PerformanceManager::SegmentData& PerformanceManager::FindOrCreate(const std::string& id) {
    if (SegmentData* found = Find(id)) return *found;
    SegmentData segment;
    segment.id = id;
    segments_.push_back(segment);
    return segments_.back();
}

void PerformanceManager::MarkSegmentLoading(const std::string& id) {
    if (!ShouldMeasureSegment(id)) return;
    SegmentData& segment = FindOrCreate(id);
    const std::int64_t frame = engine::Time::frameCount();
    // Marked in this frame already: the first begin time stays.
    if (segment.beginFrame >= frame) return;
    segment.state = SegmentState::Loading;
    segment.beginFrame = frame;
    segment.beginTime = segment.loadTimeBegin = Now();
}

void PerformanceManager::MarkSegmentActive(const std::string& id) {
    if (!ShouldMeasureSegment(id)) return;
    SegmentData& segment = FindOrCreate(id);
    ++segment.eventCount;
    const double now = Now();
    if (segment.state == SegmentState::Dormant) {
        segment.beginFrame = engine::Time::frameCount();
        segment.beginTime = now;
    } else if (segment.state == SegmentState::Loading) {
        const double load = now - segment.loadTimeBegin;
        segment.loadTimeMax = std::max(segment.loadTimeMax, load);
        ++segment.loadTimeCount;
        segment.loadTimeSum += load;
        segment.loadTimeBegin = -1;
    }
    segment.state = SegmentState::Active;
}

void PerformanceManager::MarkSegmentDormant(const std::string& id) {
    SegmentData* segment = Find(id);
    if (!segment || segment->state == SegmentState::Dormant) return;
    segment->state = SegmentState::Dormant;
    segment->duration += Now() - segment->beginTime;
}
