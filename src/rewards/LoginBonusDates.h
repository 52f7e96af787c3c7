#pragma once
// The calendar date the login bonus shows: the game clock (not the device clock, which the player
// may have set wrong) read in the device's time zone.
#include <string>

namespace loginbonusdates {

struct Date {
    int year = 1970;
    int month = 1;
    int day = 1;
};

// Before the first reply with a time the device clock stands in.
Date Today();
int DaysInMonth(int year, int month);
// "MMM %d" in the client's fixed culture: "Jan 5". A month outside 1..12 gives the day alone.
std::string ShortDate(int month, int day);

}  // namespace loginbonusdates
