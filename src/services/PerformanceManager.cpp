/*
 * Segments live in one vector: marks from screens and popups create them or change their state,
 * Update adds frame samples to the active ones, and a flush turns the dormant ones into reports in
 * a second list. SendPerformanceData then empties that list, either straight to the server or, on
 * pause and quit, into the queue of delayed calls. A flush therefore has to come before a send, or
 * the segments just finished wait for the next one. Server settings decide which ids are measured
 * and how often Update sends.
 */
#include "services/PerformanceManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/DeviceStatus.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "platform/PerformanceUtility.h"
#include "responses/AccountMessages.h"
#include "responses/ServerCall.h"
#include "services/AnalyticsManager.h"
#include "ui/PopupManager.h"

namespace {

double Now() {
    return engine::Time::realtimeSinceStartup();
}

bool OnAndroid() {
    return engine::Application::platform() == engine::RuntimePlatform::Android;
}

// The headless display names no graphics API, as the client's device record says.
constexpr const char* kGraphicsDeviceType = "Null";
constexpr const char* kGraphicsDeviceVersion = "NULL 1.0 [headless]";

HookSlot<PerformanceManager::DelayedCall> delayedCallHook("PerformanceManager::SetDelayedCall");

}  // namespace

HookSlot<PerformanceManager::DelayedCall>& PerformanceManager::DelayedCallHook() {
    return delayedCallHook;
}

// Dropping old listeners first lets a repeated Startup leave one set of listeners instead of two.
void PerformanceManager::Startup() {
    StopListening();
    // Adapts a mark method to the popup events, which carry a popup's name and not a segment id.
    // The name is resolved when the event fires, so it follows the settings held at that moment.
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
    // The slot is cleared only while it still holds this manager, so a successor that has already
    // registered stays in place.
    if (IScreenSegments::Current() == this) IScreenSegments::SetCurrent(nullptr, {});
    StopListening();
}

void PerformanceManager::OnDestroy() {
    StopListening();
    if (lowMemoryId_) engine::DeviceStatus::RemoveLowMemoryHandler(lowMemoryId_);
    lowMemoryId_ = 0;
}

// An id of 0 means not listening. Resetting all three makes the call harmless when repeated, as
// happens when OnDestroy follows Shutdown.
void PerformanceManager::StopListening() {
    if (beginLoadId_) PopupManager::PerformanceTrackingOnBeginLoad().RemoveListener(beginLoadId_);
    if (endLoadId_) PopupManager::PerformanceTrackingOnEndLoad().RemoveListener(endLoadId_);
    if (closeId_) PopupManager::PerformanceTrackingOnClose().RemoveListener(closeId_);
    beginLoadId_ = endLoadId_ = closeId_ = 0;
}

void PerformanceManager::Start() {
    // Until this runs the last send time is infinite, so the interval test in Update cannot pass
    // and nothing is sent on the timer.
    lastSendTime_ = Now();
    MarkSegmentLoading("startup");
    MarkSegmentLoading("full_session");
    if (OnAndroid()) {
        const engine::LifetimeWatch owner = Watch();
        platform::PerformanceUtility::BeginMemoryMonitoring(
            1000, [this](const std::string& text) { AndroidMemoryCallback(text); }, owner);
    }
    const std::string& revision = AppInfo::instance()._BuildManifest.Revision;
    int parsed = 0;
    const auto [end, error] = std::from_chars(revision.data(), revision.data() + revision.size(), parsed);
    // Only a revision that is a whole decimal int is kept: "1234" gives 1234, while "1234a", an
    // empty text or a number too large for int leaves the revision unset in the reports.
    if (!revision.empty() && error == std::errc() && end == revision.data() + revision.size()) buildRevision_ = parsed;
    // The handler outlives Shutdown and is removed in OnDestroy, so a second Start must not add
    // another one.
    if (!lowMemoryId_) {
        lowMemoryId_ = engine::DeviceStatus::AddLowMemoryHandler(
            [] {
                if (AnalyticsManager* analytics = Managers::Analytics())
                    analytics->SetExceptionReportCustomKey("low_memory", "true");
            },
            Watch());
    }
}

void PerformanceManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    // A response without the field leaves the current settings alone. A field that yields a null
    // node replaces them with disabled ones.
    if (!response.TryGetField("client_performance", node)) return;
    settings_ = node ? ServicePerformanceSettings::FromJson(*node) : ServicePerformanceSettings{false, 0, {}};
    SetEnabled(settings_.enabled);
}

void PerformanceManager::Update() {
    const double scale = engine::Time::timeScale();
    // Dividing by the time scale gives back real milliseconds: a delta of 0.01 s at scale 0.5 is a
    // 20 ms frame. At scale 0 the division is impossible, so the unscaled delta is used.
    const double ms = scale > 0 ? engine::Time::deltaTime() / scale * 1000.0 : engine::Time::unscaledDeltaTime() * 1000.0;
    frameTimes_[static_cast<std::size_t>(frameIndex_)] = ms;
    frameIndex_ = (frameIndex_ + 1) % kFrameRingSize;
    if (UpdatePerformanceDisplay)
        UpdatePerformanceDisplay(FPS(), static_cast<double>(GetRealMemoryUsageBytes()) / BYTES_PER_MB, 0);
    const double seconds = engine::Time::unscaledDeltaTime();
    for (SegmentData& segment : segments_)
        if (segment.state == SegmentState::Active) SampleFrame(segment, seconds);
    // Active and loading segments stay in the vector through this timed flush and go on
    // collecting; only dormant ones are reported.
    if (Now() - lastSendTime_ > settings_.sendInterval) {
        FlushData(false);
        SendPerformanceData(false);
    }
}

// The running mean already includes the frame being judged, so a segment's first frame can never
// be a spike. After nine frames of 0.02 s, one of 0.04 s makes the mean 0.022 s; it exceeds both
// 0.0275 and 0.033 and counts in both spike totals.
void PerformanceManager::SampleFrame(SegmentData& segment, double seconds) {
    ++segment.frameCount;
    segment.frameTime += seconds;
    segment.minFrameTime = std::min(segment.minFrameTime, seconds);
    segment.maxFrameTime = std::max(segment.maxFrameTime, seconds);
    const double mean = segment.frameTime / segment.frameCount;
    if (seconds > 1.5 * mean) ++segment.fpsSpike50Count;
    if (seconds > 1.25 * mean) ++segment.fpsSpike25Count;
}

double PerformanceManager::FrameTime() const {
    double sum = 0;
    for (double ms : frameTimes_) sum += ms;
    return sum / kFrameRingSize;
}

// A mean of 20 ms gives 50 frames per second; a mean of 0, as before the first frame, gives 0
// instead of a division by zero.
double PerformanceManager::FPS() const {
    const double ms = FrameTime();
    return ms > 0 ? 1000.0 / ms : 0;
}

float PerformanceManager::BatteryLevel() {
    return engine::DeviceStatus::batteryStatus() == engine::BatteryStatus::Discharging
               ? engine::DeviceStatus::batteryLevel()
               : -1.0f;
}

void PerformanceManager::AndroidMemoryCallback(const std::string& text) {
    std::int64_t bytes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
    // Text with trailing characters or a value out of range is refused whole. The previous reading
    // and its time stay, so the age that SampleMemory records keeps growing until a good report
    // arrives.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        SLog::Manager::Warn("PerformanceManager: memory report \"{0}\" is not a whole number of bytes; ignored", text);
        return;
    }
    lastUtilityBytes_ = bytes;
    lastUtilityTime_ = Now();
}

// The value is fixed at the first call in a frame, so all segments sampled in that frame see the
// same figure even if a new report arrives in between.
std::int64_t PerformanceManager::GetRealMemoryUsageBytes() {
    const std::int64_t frame = engine::Time::frameCount();
    if (frameMemoryFrame_ == frame) return frameMemory_;
    // Off Android the reading is minus one megabyte. It never exceeds a segment's initial maximum
    // of 0, so such reports carry no maximum memory.
    frameMemory_ = OnAndroid() ? lastUtilityBytes_ : -BYTES_PER_MB;
    frameMemoryFrame_ = frame;
    return frameMemory_;
}

// The first reading of a segment becomes its baseline and adds no delta. Later readings add one
// only when the segment goes dormant, and always against that first baseline, even if the segment
// was shown several times before being flushed.
void PerformanceManager::SampleMemory(SegmentData& segment, bool withDelta) {
    const std::int64_t reading = GetRealMemoryUsageBytes();
    const double age = Now() - lastUtilityTime_;
    segment.lastMemoryReadingAge = age;
    segment.maxMemoryReadingAge = std::max(segment.maxMemoryReadingAge, age);
    segment.accumulatedMemoryReadingAge += age;
    ++segment.memoryReadingsCount;
    segment.avgMemoryReadingAge = segment.accumulatedMemoryReadingAge / segment.memoryReadingsCount;
    segment.maxMemoryBytes = std::max(segment.maxMemoryBytes, reading);
    if (!segment.startMemoryBytes) {
        segment.startMemoryBytes = reading;
    } else if (withDelta) {
        segment.deltaMemoryBytes += reading - *segment.startMemoryBytes;
        ++segment.deltaMemoryCount;
    }
}

// "Shop Popup(Clone)" becomes "Shop_Popup". The search runs on a lowered copy of equal length, so
// its positions fit the original text, whose letter case is kept.
std::string PerformanceManager::GetPopupSegmentName(const std::string& popupName) const {
    std::string id = popupName;
    std::replace(id.begin(), id.end(), ' ', '_');
    // The engine's clone suffix, in whichever letter case it comes.
    static constexpr std::string_view kClone = "(clone)";
    const auto lowered = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    };
    for (auto at = lowered(id).find(kClone); at != std::string::npos; at = lowered(id).find(kClone, at))
        id.erase(at, kClone.size());
    return ShouldMeasureSegment(id) ? id : std::string("popup");
}

const PerformanceManager::SegmentData* PerformanceManager::FindSegment(const std::string& id) const {
    const auto it =
        std::find_if(segments_.begin(), segments_.end(), [&id](const SegmentData& s) { return s.id == id; });
    return it == segments_.end() ? nullptr : &*it;
}

PerformanceManager::SegmentData* PerformanceManager::Find(const std::string& id) {
    return const_cast<SegmentData*>(std::as_const(*this).FindSegment(id));
}

// The reference points into the vector, so it holds only until a segment is added or erased.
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
    segment.batteryLevelBegin = BatteryLevel();
    SampleMemory(segment, false);
}

// Coming from loading, the time since the loading mark is added as one load; coming from dormant,
// a new period begins with no load. A segment already active only has its event counted.
void PerformanceManager::MarkSegmentActive(const std::string& id) {
    if (!ShouldMeasureSegment(id)) return;
    SegmentData& segment = FindOrCreate(id);
    ++segment.eventCount;
    const double now = Now();
    if (segment.state == SegmentState::Dormant) {
        segment.beginFrame = engine::Time::frameCount();
        segment.beginTime = now;
        segment.batteryLevelBegin = BatteryLevel();
        SampleMemory(segment, false);
    } else if (segment.state == SegmentState::Loading) {
        const double load = now - segment.loadTimeBegin;
        segment.loadTimeMax = std::max(segment.loadTimeMax, load);
        ++segment.loadTimeCount;
        segment.loadTimeSum += load;
        // The begin time set at loading is kept, so the duration covers the load as well: loading
        // at 10 s, active at 12 s and dormant at 20 s give a load of 2 s and a duration of 10 s.
        segment.loadTimeBegin = -1;
        SampleMemory(segment, false);
    }
    segment.state = SegmentState::Active;
}

// Whether the id is measured is not asked here, so a segment begun under earlier settings can
// still be closed and reported. Unknown or already dormant ids are ignored, which keeps a period
// from being added twice.
void PerformanceManager::MarkSegmentDormant(const std::string& id) {
    SegmentData* segment = Find(id);
    if (!segment || segment->state == SegmentState::Dormant) return;
    segment->state = SegmentState::Dormant;
    segment->duration += Now() - segment->beginTime;
    // The drain is a fall between two readings taken while discharging.
    const float level = BatteryLevel();
    if (segment->batteryLevelBegin >= 0 && level >= 0 && level < segment->batteryLevelBegin)
        segment->totalBatteryDrain += segment->batteryLevelBegin - level;
    SampleMemory(*segment, true);
}

void PerformanceManager::FlushData(bool includeActive) {
    // Reporting erases the segment at i and moves the next one into its place, so the index
    // advances only when nothing was removed. Loading segments are left alone even when active
    // ones are included.
    for (std::size_t i = 0; i < segments_.size();) {
        if (includeActive && segments_[i].state == SegmentState::Active) MarkSegmentDormant(segments_[i].id);
        if (segments_[i].state == SegmentState::Dormant) {
            EndSegmentReporting(i);
        } else {
            ++i;
        }
    }
}

void PerformanceManager::EndSegmentReporting(std::size_t index) {
    // A copy is needed because the erase below would invalidate a reference into the vector.
    const SegmentData segment = segments_[index];
    segments_.erase(segments_.begin() + static_cast<std::ptrdiff_t>(index));
    using R = PerformanceData;
    PerformanceData report;
    report.playerID = AccountPrefs::UserID();
    report.deviceType = engine::Application::deviceModel();
    report.clientVersion = AppInfo::CLIENT_VERSION();
    report.graphicsDeviceType = kGraphicsDeviceType;
    report.graphicsDeviceVersion = kGraphicsDeviceVersion;
    report.buildRevision = buildRevision_;
    report.eventName = segment.id;
    report.eventCount = segment.eventCount;
    // Each group of figures is filled in only if it was sampled, which also keeps the divisions
    // away from zero. 120 frames in 2.4 s give an average of 50.
    if (segment.frameTime > 0) {
        report.avgFPS = R::Round2(segment.frameCount / segment.frameTime);
        report.fpsSpike25 = segment.fpsSpike25Count;
        report.fpsSpike50 = segment.fpsSpike50Count;
    }
    if (segment.loadTimeCount > 0) {
        report.loadTimeAvg = R::Round2(segment.loadTimeSum / segment.loadTimeCount);
        report.loadTimeMax = R::Round2(segment.loadTimeMax);
    }
    report.duration = R::Round2(segment.duration);
    report.sessionDuration = R::Round2(Now());
    if (segment.memoryReadingsCount > 0) {
        report.memoryReadingsCount = segment.memoryReadingsCount;
        report.memoryAvgReadingAge = R::Round2(segment.avgMemoryReadingAge);
        report.memoryLastReadingAge = R::Round2(segment.lastMemoryReadingAge);
        report.memoryMaxReadingAge = R::Round2(segment.maxMemoryReadingAge);
    }
    // The average change in megabytes: two deltas totalling 6291456 bytes give 3.
    if (segment.deltaMemoryCount > 0)
        report.avgDeltaMemory = R::Round2(static_cast<double>(segment.deltaMemoryBytes) / segment.deltaMemoryCount /
                                          static_cast<double>(BYTES_PER_MB));
    if (segment.maxMemoryBytes > 0)
        report.maxMemory = R::Round2(static_cast<double>(segment.maxMemoryBytes) / static_cast<double>(BYTES_PER_MB));
    // The drain is summed as a fraction of the battery level and reported in whole percent: a fall
    // from 0.80 to 0.77 is reported as 3.
    if (segment.totalBatteryDrain > 0) report.batteryDrain = R::RoundEven(segment.totalBatteryDrain * 100.0);
    waiting_.push_back(std::move(report));
}

void PerformanceManager::SendPerformanceData(bool delayed) {
    // Set before the empty check, so the interval starts again even when there was nothing to
    // send.
    lastSendTime_ = Now();
    if (waiting_.empty()) return;
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const PerformanceData& report : waiting_) list.push_back(report.ToJson());
    const std::string text = list.dump();
    if (!engine::Application::isEditor()) {
        if (delayed) {
            if (const auto& hook = delayedCallHook.Get()) {
                hook("recordPerformanceData", "performance_data", text);
            } else {
                SLog::Manager::Warn("PerformanceManager: no queue of delayed calls; {0} reports lost", waiting_.size());
            }
        } else {
            if (Server) {
                AccountMessages::RecordPerformanceData(text).Send(*Server);
            } else {
                SLog::Manager::Error("recordPerformanceData not sent: no transport");
            }
        }
    }
    // The list is emptied on every path, including the editor's, where nothing is sent; no report
    // is kept for another try.
    waiting_.clear();
}

void PerformanceManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Active segments are closed first so that their figures up to the pause are in the batch
        // handed to the queue.
        FlushData(true);
        SendPerformanceData(true);
    } else {
        // Flushing an active session removed its segment, so this mark creates a new one under the
        // same id.
        MarkSegmentActive("full_session");
    }
}

void PerformanceManager::OnApplicationQuit() {
    FlushData(true);
    SendPerformanceData(true);
}
