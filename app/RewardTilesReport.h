#pragma once
// Tells, for each reward popup once its show has ended, the tiles it presents in reveal order.
#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"

class RewardTilesReport {
  public:
    using LineSink = std::function<void(const std::string&)>;

    explicit RewardTilesReport(LineSink line);
    // Listens to the popups' shows while this report lives.
    void Attach();
    // Prints the tiles of every visible reward popup not printed yet.
    void Poll();

  private:
    LineSink line_;
    engine::Lifetime owner_;
    std::vector<engine::LifetimeWatch> printed_;
};
