/*
 * Draws the mailbox from the manager's list and turns taps into requests. Refresh rebuilds the
 * entries and settles the selection, then ShowDetails draws the selected mail and marks it read.
 * OnCreated must run before the first Refresh, because it attaches the listeners that give new
 * entries their taps. Claiming and deleting block touches until the reply arrives; the changed
 * list then comes back through the manager's update event and runs Refresh again.
 */
#include "rewards/MailboxPopup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/PlatformUtil.h"
#include "core/StringFormat.h"
#include "engine/Templates.h"
#include "rewards/EventReward.h"
#include "rewards/MailboxManager.h"
#include "rewards/RewardPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;

void MailboxPopup::OnCreated() {
    if (_items) {
        // Entries get their tap as they are made, so any made before this listener exists would
        // not react.
        _items->onElementAdded.AddListener(*this, [this](engine::GameObject& element) {
            if (auto* view = element.GetComponent<MailboxItemView>())
                view->Tapped.AddListener(*this, [this](const MailPtr& mail) { ShowDetails(mail); });
        });
    }
    const auto bind = [this](const engine::Handle<engine::GameObject>& object,
                             void (MailboxPopup::*action)()) {
        // A part that is unset or has no Button is skipped, so a template may leave out an action.
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        if (button)
            button->onClick.AddListener(*this, [this, action](engine::Vector2) { (this->*action)(); });
    };
    bind(_linkButton, &MailboxPopup::GoToLink);
    bind(_deleteButton, &MailboxPopup::DeleteMessage);
    bind(_claimButton, &MailboxPopup::ClaimRewards);
    if (_urlText)
        if (auto* tap = _urlText->gameObject().GetComponent<engine::Button>())
            tap->onClick.AddListener(*this, [this](engine::Vector2) { OnUrlClick(); });
    // Owned by the popup: the listener goes with it.
    if (MailboxManager* mailbox = Managers::Mailbox())
        mailbox->Updated().AddListener(*this, [this] { Refresh(); });
}

MailboxPopup& MailboxPopup::Init() {
    Popup::Init();
    // The list already held is drawn at once; the reply to the request below redraws it through
    // Updated.
    Refresh();
    if (MailboxManager* mailbox = Managers::Mailbox()) mailbox->GetMailMessages();
    return *this;
}

void MailboxPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // The current server time becomes the last look at the mailbox.
    if (MailboxManager* mailbox = Managers::Mailbox()) mailbox->HasNewMail(false);
    // Drawing the selection again sends no second read request for a mail that ShowDetails has
    // already set to read.
    ShowDetails(_selectedMail);
}

void MailboxPopup::Refresh() {
    const MailboxManager* mailbox = Managers::Mailbox();
    std::vector<MailPtr> mails = mailbox ? mailbox->GetAllMail() : std::vector<MailPtr>{};
    // This sorts a copy, so the manager keeps the server's order. Mails with equal times stay in
    // that order too, which keeps entries from swapping places between refreshes.
    std::stable_sort(mails.begin(), mails.end(),
                     [](const MailPtr& a, const MailPtr& b) { return a->Time > b->Time; });
    if (NoItemsMessage) NoItemsMessage->SetActive(mails.empty());
    // The entries must hold their mails before ShowDetails runs, since it picks the selected frame
    // by comparing each entry's mail.
    if (_items) _items->Populate(mails);
    if (_selectedMail) {
        // The old pointer may belong to a list that has been replaced, so the current record is
        // looked up by id and type. If the mail is gone this gives null, and the code below falls
        // back to the newest mail.
        _selectedMail = mailbox ? mailbox->GetMail(_selectedMail->MailID, _selectedMail->Type) : nullptr;
        if (_selectedMail) {
            ShowDetails(_selectedMail);
            return;
        }
    }
    if (!mails.empty()) {
        _selectedMail = mails.front();
        // The newest mail is the first entry, so the list goes back to its start. A selection that
        // was kept returns earlier and leaves the scroll position alone.
        if (ItemsScroller) ItemsScroller->ScrollToStart();
    }
    ShowDetails(_selectedMail);
}

void MailboxPopup::ShowDetails(MailPtr mail) {
    // The parameter is a copy, so callers can pass _selectedMail itself: the record stays alive
    // while the member is overwritten.
    _selectedMail = std::move(mail);
    if (!_selectedMail) {
        if (_messageContents) _messageContents->gameObject().SetActive(false);
        return;
    }
    const ServiceMailData& m = *_selectedMail;
    if (_messageContents) _messageContents->gameObject().SetActive(true);
    if (_messageText) {
        _messageText->SetText(m.Message);
        // The length is measured after SetText, because it depends on the new message's height.
        if (MessageScroller) MessageScroller->SetContentLength(_messageText->preferredHeight());
    }
    if (_urlDisplayRoot) _urlDisplayRoot->SetActive(m.TextLink.has_value());
    if (m.TextLink && _urlText) _urlText->SetText(LocalizationUtil::LocalizeUI(m.TextLink->Display()));

    const bool claimable = m.IsClaimable();
    // Claiming comes first: a mail that is both claimable and linked shows the claim button alone.
    // Once it is no longer claimable, the link and delete buttons appear together.
    const bool linkShows = !claimable && m.IsLinked();
    if (_claimButton) _claimButton->SetActive(claimable);
    if (_deleteButton) _deleteButton->SetActive(!claimable);
    if (_linkButton) {
        _linkButton->SetActive(linkShows);
        // The key is built from the mail's link: one that formats as "shop" gives
        // "message_link_shop_button".
        const std::string label = LocalizationUtil::LocalizeString(
            "GO", StringFormat::Format("message_link_{0}_button", m.DeepLink));
        for (engine::Label* text : _linkButton->GetComponentsInChildren<engine::Label>(true))
            text->SetText(label);
    }
    if (_messageContents) _messageContents->Refresh();
    if (_items)
        for (engine::GameObject* element : _items->elements())
            if (auto* view = element->GetComponent<MailboxItemView>())
                view->IsSelected(view->model() && view->model()->MailID == m.MailID &&
                                 view->model()->Type == m.Type);

    if (m.Status == ServiceMailData::STATUS_UNREAD) {
        if (MailboxManager* mailbox = Managers::Mailbox()) mailbox->MarkMessageRead(m.MailID, m.Type);
        // The status is changed here without waiting for the reply, so another ShowDetails of this
        // record does not send the request again. The record is shared with the manager, whose
        // HasUnreadMail sees the change as well.
        _selectedMail->Status = ServiceMailData::STATUS_READ;
    }
    // Reward cells give way to the link button. A mail with a reward and no link keeps its cells
    // even when there is nothing left to claim.
    if (m.HasReward() && !linkShows) {
        ShowRewards(m);
    } else if (RewardsScroller) {
        RewardsScroller->gameObject().SetActive(false);
    }
}

void MailboxPopup::ShowRewards(const ServiceMailData& mail) {
    if (RewardsScroller) RewardsScroller->gameObject().SetActive(true);
    if (!RewardsContainer) return;
    // The container's items are the record of the old cells, so the objects are destroyed before
    // Clear drops that record.
    for (const auto& item : RewardsContainer->items())
        if (item.object) engine::DestroyImmediate(item.object.get());
    RewardsContainer->Clear();
    for (const auto& entry : *mail.Reward->Ordered) {
        engine::GameObject* cell =
            engine::Templates::Instantiate(RewardPrefab, &RewardsContainer->gameObject());
        if (!cell) continue;
        // Made after the popup took its layer: drawn with it, not under its dimmer.
        cell->SetLayerRecursively(RewardsContainer->gameObject().layer());
        // The cell receives the whole reward and finds its own part of it by type and index.
        if (auto* reward = cell->GetComponent<EventReward>())
            reward->init(mail.Reward, entry.Type, entry.Index);
        const engine::Widget* size = cell->GetComponent<engine::Widget>();
        // A cell without a Widget is added with zero size, so it takes no room of its own in the
        // row.
        RewardsContainer->AddFixedSize(*cell, size ? size->size() : engine::Vector2{});
    }
    RewardsContainer->Refresh();
    if (RewardsScroller) {
        // The inner width is in the container's own units and the scale converts it: a width of 5
        // at scale 0.5 gives a content length of 2.5.
        RewardsScroller->SetContentLength(RewardsContainer->innerWidth() *
                                          RewardsContainer->transform().localScale().x);
        RewardsScroller->ScrollToStart();
    }
}

void MailboxPopup::EndRequest(engine::Handle<Popup> loading) {
    if (loading) loading->Hide();
    IsTouchEnabled(true);
}

void MailboxPopup::ClaimRewards() {
    MailboxManager* mailbox = Managers::Mailbox();
    PopupManager* popups = Managers::Popup();
    if (!mailbox || !_selectedMail) return;
    // Touches go off before the request is sent, so a second tap cannot claim again while the
    // first is pending. EndRequest turns them back on in the reply.
    IsTouchEnabled(false);
    engine::Handle<Popup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, false) : nullptr;
    // The reply may come after the popup has been destroyed. The callback therefore holds a handle
    // it can test, not the bare this pointer.
    engine::Handle<MailboxPopup> self = this;
    mailbox->ClaimMessageRewards(
        _selectedMail->MailID, _selectedMail->Type, [self, loading](MailboxRewardsResponse& response) {
            // A failed or empty claim shows no reward popup and just ends the wait. This part does
            // not depend on self, so the rewards appear even if the mailbox has gone by then.
            if (response.Response && response.Response->Result && response.Rewards &&
                !response.Rewards->IsEmpty()) {
                PopupManager* popups = Managers::Popup();
                RewardPopup* reward = popups ? popups->Load<RewardPopup>() : nullptr;
                if (reward) {
                    reward->Init(response.Rewards, nullptr, true, "", "", true, true);
                    reward->ShowNext();
                }
            }
            // Without the popup there are no touches to restore, but the loading popup still has
            // to be hidden.
            if (self) {
                self->EndRequest(loading);
            } else if (loading) {
                loading->Hide();
            }
        });
}

void MailboxPopup::DeleteMessage() {
    MailboxManager* mailbox = Managers::Mailbox();
    PopupManager* popups = Managers::Popup();
    if (!mailbox || !_selectedMail) return;
    IsTouchEnabled(false);
    engine::Handle<Popup> loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading..."), {}, {}, true) : nullptr;
    engine::Handle<MailboxPopup> self = this;
    // The reply's content is not read here. The entry disappears when Updated brings the new list,
    // and Refresh then selects the newest mail that remains.
    mailbox->DeleteMessage(_selectedMail->MailID, _selectedMail->Type, [self, loading](MailboxResponse&) {
        if (self) {
            self->EndRequest(loading);
        } else if (loading) {
            loading->Hide();
        }
    });
}

void MailboxPopup::GoToLink() {
    if (!_selectedMail) return;
    const StoreNavigationData navigation{"mailbox_popup", "", -1};
    if (ScreenManager* screens = Managers::Screen())
        screens->GoToLink(navigation, _selectedMail->DeepLink, -1, -1);
    // The mailbox closes even when there is no screen manager to follow the link.
    Hide();
}

void MailboxPopup::OnUrlClick() {
    // The browser helper opens http and https only; any other scheme is refused with its name logged.
    if (_selectedMail && _selectedMail->TextLink && _selectedMail->TextLink->Url)
        PlatformUtil::OpenWebLinkInBrowser(*_selectedMail->TextLink->Url);
}
