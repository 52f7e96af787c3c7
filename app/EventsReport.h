#pragma once
// The running events as the events manager holds them after start-up, one line each: id, name,
// kind, where going to it leads, and the battleground effects it brings as resolved.
#include <string>
#include <vector>

class EventsReport {
  public:
    static std::vector<std::string> Lines();
};
