/*
 * Turns the server's account reply into a record and works out energy and stamina from it on
 * request. Map fills the members, passes the "flags" and "level_rewards" nodes to their own
 * records and builds maps from tables whose keys are texts. The energy and stamina queries share
 * two helpers that need only the stored value, its time stamp, the recharge period, the cap and
 * the caller's clock, so a query changes nothing. ParseInstallDate accepts several text forms and
 * falls back to the start of the current day.
 */
#include "records/ServiceUserData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/SLog.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

namespace {

// Accepts a text only if the whole of it is a decimal int. from_chars takes no leading space or
// plus sign and reports overflow, and the ptr check refuses a tail: "12" gives 12 and "-3" gives
// -3, while "12a", " 12" and "+12" give nullopt.
std::optional<int> ParseIntKey(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Seconds since `since`; a time ahead of the clock counts as none, as the player manager counts it.
std::int64_t Elapsed(int since, std::int64_t now) {
    return std::max<std::int64_t>(0, now - since);
}

// Current(value, since, period, cap) as the player manager computes energy and stamina.
int CurrentPoints(int value, int since, int period, int cap, std::int64_t now) {
    if (value > cap) return value;
    // The period test also guards the division. With value 3, cap 10, period 60 and 150 seconds
    // gone, 150 / 60 gains 2 points and the result is 5; after 600 seconds 3 + 10 is cut to 10.
    std::int64_t gained = period > 0 ? Elapsed(since, now) / period : 0;
    // The sum is 64-bit, so a long absence cannot overflow it, and the cap brings it back into int
    // range before the cast.
    return static_cast<int>(std::min<std::int64_t>(value + gained, cap));
}

int SecondsToNextPoint(int value, int since, int period, int cap, std::int64_t now) {
    if (period <= 0) return 0;
    // Compares the regained points, not the stored value, which stays below the cap even after the
    // time to fill up has passed.
    if (CurrentPoints(value, since, period, cap, now) >= cap) return 0;
    // With period 60 and 150 seconds gone, 150 % 60 is 30, so 30 seconds remain. Exactly on a
    // point, at 120 seconds, the answer is the full 60, so below the cap the result runs from 1 to
    // the period.
    return static_cast<int>(period - Elapsed(since, now) % period);
}

// Whether the clock holds that day with a day to spare either side (the time of day is added to it).
bool ClockHolds(std::chrono::sys_days day) {
    using namespace std::chrono;
    using Clock = system_clock;
    // The limits are brought down to whole days and compared there, because converting a far-off
    // day to the clock's finer ticks could overflow before any comparison.
    constexpr auto first = floor<days>(time_point_cast<seconds>(Clock::time_point::min())) + days{1};
    constexpr auto last = floor<days>(time_point_cast<seconds>(Clock::time_point::max())) - days{1};
    return day >= first && day <= last;
}

std::chrono::system_clock::time_point LocalToday() {
    using namespace std::chrono;
    // Without a current engine there is no game clock to ask, so the day is then taken from the
    // system clock, which counts in UTC.
    system_clock::time_point now =
        engine::Engine::HasCurrent() ? engine::Time::NowLocal() : system_clock::now();
    return floor<days>(now);
}

}  // namespace

// The defaults given here repeat the member initialisers in the header, so an empty record and one
// read from a node without these keys agree. Change both together.
void ServiceUserFlagData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    MusicOn = JSONUtils::ToJSONBool(json, "music", true);
    SoundOn = JSONUtils::ToJSONBool(json, "sound", true);
    Tutorial = JSONUtils::ToJSONInt(json, "tutorial", 0);
    AutoPilotOn = JSONUtils::ToJSONBool(json, "autopilot", false);
    Speed = JSONUtils::ToJSONInt(json, "speed", 0);
    AutoComboOn = JSONUtils::ToJSONBool(json, "autocombo", false);
    AutoDeckOn = JSONUtils::ToJSONBool(json, "autodeck", false);
    NumDecksEnabled = JSONUtils::ToJSONInt(json, "decks_enabled", 3);
    TurboBattle = JSONUtils::ToJSONBool(json, "turbo_battle", false);
    TimeOffset = JSONUtils::ToJSONFloat(json, "dev_event_time_offset", 0);
}

void ServiceLevelRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // Here "max_energy" is the amount added by the level-up; the same key in the user data is the
    // cap itself.
    EnergyIncrease = JSONUtils::ToJSONInt(json, "max_energy", 0);
    EnergyRefill = JSONUtils::ToJSONBool(json, "energy_refill", false);
}

ServiceUserData::ServiceUserData() = default;

// A null node leaves every member at its initialiser, since Map returns at once.
ServiceUserData::ServiceUserData(const JSONObjectPtr& json) {
    Map(json);
}

void ServiceUserData::Map(const JSONObjectPtr& json) {
    if (!json) return;
    ServiceData::Map(json);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
    // The default is a time without a date, so a missing key gives midnight of the current day and
    // logs no error.
    InstallDate = ParseInstallDate(JSONUtils::ToJSONString(json, "install_date", "00:00:00"));
    LocationID = JSONUtils::ToJSONInt(json, "location_id", 0);
    LastUpdateTime = JSONUtils::ToJSONInt(json, "last_update_time", 0);
    HardCurrency = JSONUtils::ToJSONInt(json, "tokens", 0);
    SoftCurrency = JSONUtils::ToJSONInt(json, "money", 0);
    MaxSoftCurrency = JSONUtils::ToJSONInt(json, "money_cap", 0);
    Energy = JSONUtils::ToJSONInt(json, "energy", 0);
    Stamina = JSONUtils::ToJSONInt(json, "stamina", 0);
    MaxStamina = JSONUtils::ToJSONInt(json, "max_stamina", 0);
    MaxEnergy = JSONUtils::ToJSONInt(json, "max_energy", 0);
    EnergyRechargeTime = JSONUtils::ToJSONInt(json, "energy_recharge_time", 60);
    EnergyUpdateTime = JSONUtils::ToJSONInt(json, "last_energy_update_time", 0);
    StaminaRechargeTime = JSONUtils::ToJSONInt(json, "stamina_recharge_time", 300);
    LastStaminaTime = JSONUtils::ToJSONInt(json, "last_stam_update_time", 0);
    SalvagePoints = JSONUtils::ToJSONInt(json, "salvage", 0);
    ActiveDeckID = JSONUtils::ToJSONInt(json, "active_deck", 0);
    BaseXP = JSONUtils::ToJSONInt(json, "base_xp", 0);
    NextXP = JSONUtils::ToJSONInt(json, "next_xp", 0);
    XP = JSONUtils::ToJSONInt(json, "xp", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
    JSONObjectPtr caps;
    // Without "caps" both limits keep what they held before this call.
    if (json->TryGetField("caps", caps)) {
        MaxSalvage = JSONUtils::ToJSONInt(caps, "max_salvage", 150);
        MaxCards = JSONUtils::ToJSONInt(caps, "max_cards", 50);
    }
    MaxResearchSlots = JSONUtils::ToJSONInt(json, "max_research_slots", 0);
    ArenaRating = JSONUtils::ToJSONInt(json, "pvp_rating", 0);
    ArenaWins = JSONUtils::ToJSONInt(json, "pvp_wins", 0);
    PvEWins = JSONUtils::ToJSONInt(json, "num_missions_won", 0);
    DiscoveredCards = JSONUtils::ToJSONInt(json, "discovered_cards", 0);
    DiscoveredCombos = JSONUtils::ToJSONInt(json, "discovered_combos", 0);
    // Sent as a number; anything above 0 switches it on.
    UsingBattlefieldCombos = JSONUtils::ToJSONInt(json, "battlefield_combos", 0) > 0;
    BoostLevel = JSONUtils::ToJSONInt(json, "boost_level", 0);
    BoostEndTime = JSONUtils::ToJSONInt(json, "boost_end_time", 0);
    LootBoostActive = JSONUtils::ToJSONBool(json, "loot_booster_active", false);
    LootBoostEndTime = JSONUtils::ToJSONInt(json, "loot_booster_end_time", 0);
    DailyAdViewed = JSONUtils::ToJSONBool(json, "daily_ad_viewed", false);

    JSONObjectPtr table;
    if (json->TryGetField("top_deck_skills", table)) {
        const auto& keys = table->keys();
        const VyxCore::Data::JSONObject::List values = table->list();
        // Keys and values are paired by position, and the loop stops at the shorter of the two
        // lists.
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            TopDeckSkills[std::string(keys[i])] = JSONUtils::OwnToJSONInt(values[i], 0);
        }
    }
    if (json->TryGetField("cards_by_rarity", table)) {
        const auto& keys = table->keys();
        const VyxCore::Data::JSONObject::List values = table->list();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            // An entry whose key is not a whole number is skipped and the rest are still read.
            // Keys such as "1" and "01" name the same rarity, and the later one wins.
            if (auto rarity = ParseIntKey(keys[i])) {
                CardsByRarity[*rarity] = JSONUtils::OwnToJSONInt(values[i], 0);
            }
        }
    }

    PromoIAPPurchased = JSONUtils::ToJSONInt(json, "promo_iap_purchased", 0);
    ClientLogoutTime = JSONUtils::ToJSONInt(json, "client_logout_time", 0);
    // Sent as a 32-bit value and widened.
    ComboPassExpirationTime = JSONUtils::ToJSONInt(json, "all_combos_expiration_time", 0);
    FtueProgressSyncEnable = JSONUtils::ToJSONBool(json, "ftue_progress_sync_enable", false);
    HasQorvID = json->HasField("has_qorv_id");

    JSONObjectPtr node;
    // Settings and level reward are replaced only when their node is present; otherwise the
    // earlier ones stay.
    if (json->TryGetField("flags", node)) Flags.Map(node);
    if (json->TryGetField("level_rewards", node)) LevelReward.Map(node);
    if (json->TryGetField("auto_battle_settings", table)) {
        // Cleared only once the table is found, so a type missing from the new table goes, while a
        // reply without the table keeps the old settings.
        AutoBattleSettings.clear();
        const auto& keys = table->keys();
        const VyxCore::Data::JSONObject::List values = table->list();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            if (auto type = ParseIntKey(keys[i])) {
                // Numbers without a named enumerator are kept too: key "7" is stored under the
                // enum value 7.
                AutoBattleSettings[static_cast<AutoBattleSettingType>(*type)] =
                    JSONUtils::OwnToJSONInt(values[i], 0);
            }
        }
    }
}

// Use the same `now` here and in SecondsToNextEnergy, or the count and the countdown can fall on
// different sides of a new point.
int ServiceUserData::GetCurrentEnergy(std::int64_t now) const {
    return CurrentPoints(Energy, EnergyUpdateTime, EnergyRechargeTime, MaxEnergy, now);
}

int ServiceUserData::SecondsToNextEnergy(std::int64_t now) const {
    return SecondsToNextPoint(Energy, EnergyUpdateTime, EnergyRechargeTime, MaxEnergy, now);
}

int ServiceUserData::GetCurrentStamina(std::int64_t now) const {
    return CurrentPoints(Stamina, LastStaminaTime, StaminaRechargeTime, MaxStamina, now);
}

int ServiceUserData::SecondsToNextStamina(std::int64_t now) const {
    return SecondsToNextPoint(Stamina, LastStaminaTime, StaminaRechargeTime, MaxStamina, now);
}

ServiceUserData::DateTime ServiceUserData::ParseInstallDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep = 0;
    int used = 0;
    bool hasDate = false;
    bool ok = false;
    const char* t = text.c_str();
    // %n stores how many characters the date took and does not count towards the 3 conversions. A
    // failed try may leave numbers behind, as "10/11/2012" puts 10 in y, but the next form
    // overwrites them or, without a date, they go unused.
    if (std::sscanf(t, "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3) {
        hasDate = true;
        const char* rest = t + used;
        // After the date comes either the end or a full time behind one space or 'T', as in
        // "2012-10-11T08:30:00". Text after the seconds is not looked at.
        ok = *rest == '\0' ||
             (std::sscanf(rest, "%c%2d:%2d:%2d", &sep, &h, &mi, &s) == 4 && (sep == ' ' || sep == 'T'));
    } else if (std::sscanf(t, "%2d/%2d/%4d%n", &mo, &d, &y, &used) == 3) {
        // The month comes first: "10/11/2012" is 11 October.
        hasDate = true;
        const char* rest = t + used;
        ok = *rest == '\0' || (std::sscanf(rest, " %2d:%2d:%2d", &h, &mi, &s) == 3);
    } else {
        ok = std::sscanf(t, "%2d:%2d:%2d", &h, &mi, &s) == 3 || std::sscanf(t, "%2d:%2d", &h, &mi) == 2;
    }
    // Needed because %2d lets through values such as 24, 75 or -1.
    ok = ok && h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
    // Stays the current day for a text with only a time; a valid date replaces it below.
    system_clock::time_point day = LocalToday();
    if (ok && hasDate) {
        year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                           std::chrono::day{static_cast<unsigned>(d)}};
        // A year the clock cannot hold (it spans some 584 years around 1970) is no date here.
        ok = ymd.ok() && ClockHolds(sys_days{ymd});
        // Converted to clock ticks only after ymd.ok() has refused days such as 30 February and
        // ClockHolds has ruled out overflow.
        if (ok) day = sys_days{ymd};
    }
    if (!ok) {
        _Log<SLog::Data>::Error("ServiceUserData: install date '{0}' is not a date", text);
        // Nothing of a bad text is kept: "25:10:00" gives midnight, not ten past.
        return LocalToday();
    }
    return day + hours{h} + minutes{mi} + seconds{s};
}
