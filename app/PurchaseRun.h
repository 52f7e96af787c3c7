#pragma once
// A purchase made for the player once the home screen is ready: the catalogue item of that id is
// bought as from the shop, and the run is over once its reply has been handled and the reward
// popup, if one opened, has finished its reveal.
#include <functional>
#include <string>

class PurchaseRun {
  public:
    using Writer = std::function<void(const std::string&)>;

    PurchaseRun(int storeItemID, Writer writer);
    // Run once per frame after the home screen is ready.
    void Poll();
    bool Done() const { return done_; }
    bool Failed() const { return failed_; }

  private:
    int itemID_;
    Writer writer_;
    bool started_ = false;
    bool answered_ = false;
    bool done_ = false;
    bool failed_ = false;
};
