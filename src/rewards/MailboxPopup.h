#pragma once
// The mailbox: the mail newest first on the left, the selected mail's text, web link, reward cells
// and one action (claim the rewards, follow the in-game link, delete) on the right. Showing a mail
// marks it read; the popup having shown marks all mail as seen. Every change is the server's and
// comes back as a new list (MailboxManager::Updated), which redraws the popup with the selection
// kept by mail id and type.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceMailData.h"
#include "rewards/MailboxItemView.h"
#include "ui/Popup.h"

class MailboxPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/MailboxPopup";
    static constexpr const char* kRewardCellTemplate = "Prefabs/Mailbox/MailboxReward";
    static constexpr const char* kItemTemplate = "Prefabs/Mailbox/MailboxItem";

    using MailPtr = std::shared_ptr<ServiceMailData>;

    engine::Handle<engine::GameObject> NoItemsMessage;
    engine::Handle<engine::ScrollArea> ItemsScroller;
    engine::Handle<MailList> _items;
    engine::Handle<engine::LayoutContainer> _messageContents;
    engine::Handle<engine::ScrollArea> MessageScroller;
    engine::Handle<engine::Label> _messageText;
    engine::Handle<engine::GameObject> _urlDisplayRoot;
    engine::Handle<engine::Label> _urlText;
    engine::Handle<engine::ScrollArea> RewardsScroller;
    engine::Handle<engine::LayoutContainer> RewardsContainer;
    std::string RewardPrefab = kRewardCellTemplate;
    engine::Handle<engine::GameObject> _claimButton;
    engine::Handle<engine::GameObject> _linkButton;
    engine::Handle<engine::GameObject> _deleteButton;

    using Popup::Init;
    // Base initialisation, Refresh, then a fresh list asked of the server; show it after.
    MailboxPopup& Init() override;

    void Refresh();
    void ShowDetails(MailPtr mail);
    void ClaimRewards();
    void DeleteMessage();
    void GoToLink();
    void OnUrlClick();

    const MailPtr& SelectedMail() const { return _selectedMail; }

    // Wires the entries' taps, the buttons and the mailbox's Updated; the template calls it once
    // its parts are set (a loaded popup is filled before its object first wakes).
    void OnCreated();
    void OnAfterShow() override;

    static void RegisterTemplate();

  private:
    void ShowRewards(const ServiceMailData& mail);
    void EndRequest(engine::Handle<Popup> loading);

    MailPtr _selectedMail;
};
