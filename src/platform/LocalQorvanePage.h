#pragma once
// The portal page of this machine, standing in for the portal's login and item store: it answers
// the bridge's script functions by operation name on the next frame, as the page does. The
// catalogue and the owned items are set by whoever runs it; a purchase adds one owned item per
// code with a fresh id, unless the player is scripted to close the purchase dialog.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/QorvaneWeb.h"

namespace platform {

class LocalQorvanePage : public QorvanePage {
  public:
    LocalQorvanePage();
    ~LocalQorvanePage() override;

    void SetCatalogue(std::vector<QorvaneStoreItem> items) { catalogue_ = std::move(items); }
    void SetOwned(std::vector<QorvaneUserItem> items) { owned_ = std::move(items); }
    const std::vector<QorvaneUserItem>& Owned() const { return owned_; }
    void SetUser(int id, std::string name, bool guest) {
        userId_ = id;
        username_ = std::move(name);
        guest_ = guest;
    }
    void SetGameAuthToken(std::string token) { token_ = std::move(token); }
    // The next purchase dialog is closed without buying.
    void CloseNextPurchaseDialog() { closeNext_ = true; }
    // The page's script fails to load: the bridge is told the API is unavailable.
    void FailInit() { failInit_ = true; }

    // Script calls, each as "function(args)".
    const std::vector<std::string>& Calls() const { return calls_; }
    // Runs the answers due now (the frame service does it each frame).
    void DeliverAnswers();

    void Call(const std::string& function, const std::vector<std::string>& args) override;
    bool IsGuest() override { return guest_; }
    int GetUserId() override { return userId_; }
    std::optional<std::string> GetUsername() override { return username_; }
    std::optional<std::string> GetGameAuthToken() override { return token_; }

  private:
    void Answer(std::string operation, std::string argument);
    std::string CatalogueJson() const;
    std::string OwnedJson() const;

    std::vector<QorvaneStoreItem> catalogue_;
    std::vector<QorvaneUserItem> owned_;
    int userId_ = 0;
    std::string username_;
    bool guest_ = true;
    std::optional<std::string> token_;
    bool closeNext_ = false;
    bool failInit_ = false;
    int nextItemId_ = 1000;
    std::vector<std::string> calls_;
    std::deque<std::pair<std::string, std::string>> due_;
    std::shared_ptr<char> serviceToken_;
    int serviceId_ = 0;
};

}  // namespace platform
