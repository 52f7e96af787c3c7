#pragma once
// The player's mail: the list of the latest reply that carried "user_mail", read while mail is
// enabled, and whether any of it is newer than the player's last look at the mailbox
// ("mailbox_time").
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/ServiceMailData.h"
#include "ui/home/HomeNeighbours.h"

class MailboxManager : public GameManager, public IHomeMailbox {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IHomeMailbox.
    bool IsMailEnabled() const override;
    bool HasNewMail() const override;
    engine::UiEvent<>& Updated() override { return updated_; }

  private:
    void Unregister();

    std::vector<std::shared_ptr<ServiceMailData>> mail_;
    bool hasList_ = false;
    engine::UiEvent<> updated_;
};
