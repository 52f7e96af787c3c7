#pragma once
// The player's mail as the server last sent it: the list of the latest reply that carried
// "user_mail", read while mail is enabled and dropped once the configuration disables it; whether
// any of it is newer than the player's last look at the mailbox ("mailbox_time") or still unread;
// and the four mail requests. The server owns the mail: changes come back as a new list.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/ServiceMailData.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/ServerCall.h"
#include "ui/home/HomeNeighbours.h"

class MailboxManager : public GameManager, public IHomeMailbox {
  public:
    using MailPtr = std::shared_ptr<ServiceMailData>;
    static constexpr const char* kLastLookKey = "mailbox_time";

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // IHomeMailbox.
    bool IsMailEnabled() const override;
    // Some held mail is strictly later than the last look.
    bool HasNewMail() const override;
    engine::UiEvent<>& Updated() override { return updated_; }

    // True stores 0 (every mail counts as new again); false stores the game clock's seconds as the
    // last look, clamped to the preference's 32 bits.
    void HasNewMail(bool value);
    bool HasUnreadMail() const;
    // The held mails in the server's order; empty when none is held.
    std::vector<MailPtr> GetAllMail() const;
    // The first held mail with that id and type; none when there is none.
    MailPtr GetMail(int mailID, int mailType) const;

    // The list comes back as "user_mail" through OnAPIResponse; callbacks may be empty.
    void GetMailMessages(ServerCall<MailboxResponse>::Callback callback = {});
    void MarkMessageRead(int mailID, int mailType, ServerCall<MailboxResponse>::Callback callback = {});
    void DeleteMessage(int mailID, int mailType, ServerCall<MailboxResponse>::Callback callback = {});
    void ClaimMessageRewards(int mailID, int mailType,
                             ServerCall<MailboxRewardsResponse>::Callback callback = {});

  private:
    void Unregister();

    std::vector<MailPtr> mail_;
    bool hasList_ = false;
    engine::UiEvent<> updated_;
};
