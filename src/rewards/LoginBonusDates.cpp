#include "rewards/LoginBonusDates.h"

#include <chrono>

#include "core/AbstractManagers.h"
#include "engine/Engine.h"
#include "net/TimeManager.h"

namespace loginbonusdates {

Date Today() {
    using namespace std::chrono;
    engine::Engine& engine = engine::Engine::Current();
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    const std::int64_t gameSeconds = clock ? clock->seconds() : 0;
    const sys_seconds utc = gameSeconds > 0 ? sys_seconds(seconds(gameSeconds))
                                            : time_point_cast<seconds>(engine.NowUtc());
    const year_month_day date{floor<days>(utc + engine.UtcOffset())};
    return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day()))};
}

int DaysInMonth(int year, int month) {
    using namespace std::chrono;
    if (month < 1 || month > 12) return 0;
    const year_month_day_last last{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                   std::chrono::last};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

std::string ShortDate(int month, int day) {
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (month < 1 || month > 12) return std::to_string(day);
    return std::string(names[month - 1]) + " " + std::to_string(day);
}

}  // namespace loginbonusdates
