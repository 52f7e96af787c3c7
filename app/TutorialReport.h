#pragma once
// Tells what the tutorials did: every event offered to them and every step started, one line
// each, read from the tutorial manager's own log lines, and each tutorial whose display opens.
#include <functional>
#include <string>

#include "engine/Lifetime.h"

class TutorialReport {
  public:
    using LineSink = std::function<void(const std::string&)>;

    explicit TutorialReport(LineSink line);
    ~TutorialReport();
    TutorialReport(const TutorialReport&) = delete;
    TutorialReport& operator=(const TutorialReport&) = delete;

    // Listens to the log from now on, while this report lives.
    void Attach();

  private:
    LineSink line_;
    engine::Lifetime owner_;
    int sinkId_ = 0;
};
