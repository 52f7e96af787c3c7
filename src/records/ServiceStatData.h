/*
 * Holds display data that callers build in code through one of two constructors; parsing does not
 * fill the fields, as Map is not overridden.
 */
#pragma once
// A label and value pair with colours and an icon, for stat lists. Keeps only its raw text.
#include <optional>
#include <string>

#include "net/ServiceData.h"

class ServiceStatData : public VyxCore::Data::ServiceData {
  public:
    struct Color {
        float r = 0, g = 0, b = 0, a = 0;
    };
    static constexpr Color kWhite{1, 1, 1, 1};

    std::optional<std::string> name;
    std::optional<std::string> val;
    std::optional<std::string> nextVal;
    std::optional<std::string> icon;
    // Stays at zero in all four channels, alpha included, until a caller sets it; the constructors
    // turn only valueColor white.
    Color color;
    Color valueColor;
    std::optional<std::string> skill_id;
    bool isLocked = false;
    std::optional<std::string> desc;

    ServiceStatData(std::string name_, std::string val_)
        : name(std::move(name_)), val(std::move(val_)), valueColor(kWhite) {}
    // Also sets nextVal and icon, so they are present even when the text passed is empty.
    ServiceStatData(std::string name_, std::string val_, std::string nextVal_, std::string icon_)
        : name(std::move(name_)),
          val(std::move(val_)),
          nextVal(std::move(nextVal_)),
          icon(std::move(icon_)),
          valueColor(kWhite) {}
};
