#pragma once
// Profiling hooks around the reading of JSON; they measure nothing in this build.
#include <string_view>

namespace VyxCore {

class Profiler {
  public:
    Profiler() = delete;
    static void JsonBeginSample(std::string_view) {}
    static void JsonEndSample() {}
};

}  // namespace VyxCore
