/*
 * Decides whether an announcement may show, by joining the watched list, the time window and the
 * first-time experience limit, and puts a list of them in display order. The watched state is not
 * kept in the record: both the check and the marking go through the events manager. That manager
 * can be absent, so each use tests the pointer first.
 */
#include "records/ServiceAnnouncementData.h"

#include <algorithm>

#include "core/SLog.h"
#include "records/ILimitedTimeEvents.h"
#include "records/IPlayerState.h"

bool ServiceAnnouncementData::AlreadySeen() const {
    const ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    if (events == nullptr) return false;
    const std::vector<int> watched = events->WatchedAnnouncements();
    return std::find(watched.begin(), watched.end(), ID) != watched.end();
}

bool ServiceAnnouncementData::MatchesRequiredFTUETime() const {
    // A limit of 0 or less lets everyone through; with a limit of 100, a completion time of 100
    // passes and 101 does not.
    return MaxFTUECompletionTime <= 0 || MaxFTUECompletionTime >= PlayerState::FTUECompletionTime();
}

bool ServiceAnnouncementData::ReadyToDisplay(std::int64_t now) const {
    return !AlreadySeen() && now >= StartTime && now < EndTime && MatchesRequiredFTUETime();
}

void ServiceAnnouncementData::MarkAsWatched() const {
    ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    if (events == nullptr) {
        _Log<SLog::Data>::Warn("Announcement {0} cannot be marked watched before the events manager starts",
                               ID);
        return;
    }
    events->MarkAnnouncementWatched(ID);
}

void ServiceAnnouncementData::SortByPriority(std::vector<ServiceAnnouncementData>& announcements) {
    std::stable_sort(announcements.begin(), announcements.end(),
                     [](const ServiceAnnouncementData& a, const ServiceAnnouncementData& b) {
                         return a.Priority < b.Priority;
                     });
}
