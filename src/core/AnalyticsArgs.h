#pragma once
// Arguments of an analytics event: text keys to values.
#include <map>
#include <string>
#include <variant>

using AnalyticsValue = std::variant<int, long long, double, bool, std::string>;
using AnalyticsArgs = std::map<std::string, AnalyticsValue>;
