// The mailbox in the running client: the manager's rules over the replies, the popup's list,
// selection, details and buttons, reading, claiming, deleting and links over the fixture server,
// and the home menu button's badge and art.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/LocalizationPackage.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "platform/RecordingWebBrowser.h"
#include "rewards/EventReward.h"
#include "rewards/MailboxButton.h"
#include "rewards/MailboxItemView.h"
#include "rewards/MailboxManager.h"
#include "rewards/MailboxPopup.h"
#include "rewards/RewardPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Hands a made-up reply to the managers without a request or server, so the effects can be checked
// on the very next line. The parse result is dereferenced at once, so the text has to be valid
// JSON.
void Dispatch(const std::string& json) {
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json));
}

MailboxManager& Mail() {
    return *Managers::Mailbox();
}

// Drives the real client against the fixture server and replaces the browser with a recorder, so
// links are written down instead of opened. Tests either tap buttons as a player would or feed
// lists through Dispatch and read the popup's parts directly.
class MailboxClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        platform::WebBrowser::SetSystem(std::make_unique<platform::RecordingWebBrowser>());
    }
    // The base is torn down first, so the recorder is still installed while that runs.
    void TearDown() override {
        ClientFixture::TearDown();
        platform::WebBrowser::SetSystem(nullptr);
    }

    // Started up to the home screen with its start-up popups closed.
    static MailboxButton* Button() { return engine::GameObject::FindObjectOfType<MailboxButton>(); }

    // Taps the home menu's mailbox button and waits until the popup has shown and the fresh list
    // has arrived.
    MailboxPopup* Open() {
        MailboxButton* button = Button();
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        // Counted before the click, because starting the client may already have asked for the
        // list; the wait below looks for exactly one request more.
        const std::size_t asked = server_->RequestsFor("getMailMessages").size();
        EXPECT_TRUE(button->gameObject().GetComponent<engine::Button>()->Click());
        MailboxPopup* popup = engine::GameObject::FindObjectOfType<MailboxPopup>();
        EXPECT_NE(popup, nullptr);
        if (!popup) return nullptr;
        EXPECT_TRUE(RunUntil([&] {
            return popup->State == Popup::TState::Visible &&
                   server_->RequestsFor("getMailMessages").size() == asked + 1;
        }));
        // The server counts a request when it arrives, which is before the client has read the
        // reply, so the list is not dependable until this returns.
        Settle();
        return popup;
    }
    // Until no request is in flight, and a few frames more so that the replies have been handed on.
    void Settle() {
        EXPECT_TRUE(RunUntil([] { return engine::HttpClient::Shared().ActiveCount() == 0; }));
        Frames(3);
    }
    // The predicate is true on its call number count + 1: with 3 it answers false three times and
    // true on the fourth, so RunUntil has to go round that often.
    void Frames(int count) {
        int frames = 0;
        ASSERT_TRUE(RunUntil([&frames, count] { return ++frames > count; }));
    }

    // The entries' object names in list order. A name such as "Mail 41 (type 2)" holds both the id
    // and the type, so comparing names checks order and identity together.
    static std::vector<std::string> Entries(const MailboxPopup& popup) {
        std::vector<std::string> names;
        for (engine::GameObject* element : popup._items->elements()) names.push_back(element->name());
        return names;
    }
    // Joins the names of all selected entries without a separator. Two selected at once would give
    // "Mail 41 (type 2)Mail 43 (type 1)" and fail the comparison with a single name, so each check
    // also proves that just one is selected.
    static std::string Selected(const MailboxPopup& popup) {
        std::string out;
        for (engine::GameObject* element : popup._items->elements())
            if (element->GetComponent<MailboxItemView>()->IsSelected()) out += element->name();
        return out;
    }
    // The action buttons that show, in the order claim, link, delete.
    static std::string Buttons(const MailboxPopup& popup) {
        // Each name brings its own trailing space, which the expected strings must have too, as in
        // "link delete ".
        std::string out;
        if (popup._claimButton->activeSelf()) out += "claim ";
        if (popup._linkButton->activeSelf()) out += "link ";
        if (popup._deleteButton->activeSelf()) out += "delete ";
        return out;
    }
    static std::vector<std::string> Cells(const MailboxPopup& popup) {
        std::vector<std::string> out;
        // A hidden scroller counts as no cells, whatever its container still holds, because the
        // player sees none.
        if (!popup.RewardsScroller->gameObject().activeSelf()) return out;
        for (const auto& item : popup.RewardsContainer->items())
            out.push_back(item.object->GetComponent<EventReward>()->description());
        return out;
    }
    // Goes straight to the popup's details instead of tapping a list entry. The mail has to be in
    // the manager's current list under both its id and its type.
    static void Show(MailboxPopup& popup, int id, int type) { popup.ShowDetails(Mail().GetMail(id, type)); }
    static bool Tap(const engine::Handle<engine::GameObject>& object) {
        return object->GetComponent<engine::Button>()->Click();
    }
    // The cast holds only while the recorder from SetUp is installed.
    static const std::vector<std::string>& Opened() {
        return static_cast<platform::RecordingWebBrowser&>(platform::WebBrowser::System()).OpenedLinks();
    }
};

TEST_F(MailboxClient, Manager_NewUnreadIdentityAndTheRepliesItTakes) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    MailboxManager& mail = Mail();
    ASSERT_EQ(mail.GetAllMail().size(), 6u);
    EXPECT_TRUE(mail.HasUnreadMail());

    struct Mark {
        int lastLook;
        bool isNew;
    };
    // The newest mail of "init" is at 1767222001.
    for (const Mark& m :
         {Mark{0, true}, Mark{1767222000, true}, Mark{1767222001, false}, Mark{1767300000, false}}) {
        SCOPED_TRACE(m.lastLook);
        engine::PlayerPrefs::SetInt(MailboxManager::kLastLookKey, m.lastLook);
        // The comparison is strict: a mark of 1767222000 is one second before the newest mail, so
        // that mail is new, while a mark equal to its time is not exceeded and nothing is new.
        EXPECT_EQ(mail.HasNewMail(), m.isNew);
    }
    engine::PlayerPrefs::DeleteKey(MailboxManager::kLastLookKey);
    EXPECT_TRUE(mail.HasNewMail()) << "an unset mark: every mail with a positive time is new";

    // With an argument, HasNewMail writes the mark instead of reading it: false stores the present
    // game time, true stores 0.
    mail.HasNewMail(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MailboxManager::kLastLookKey), Managers::GameTime()->seconds());
    EXPECT_FALSE(mail.HasNewMail());
    mail.HasNewMail(true);
    // The default of -1 tells a stored 0 from a missing key, which would read as -1 here.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MailboxManager::kLastLookKey, -1), 0);
    EXPECT_TRUE(mail.HasNewMail());
    // A clock past the preference's 32 bits is stored clamped, never wrapped to a negative mark.
    Managers::GameTime()->updateTime(std::int64_t{1} << 32);
    // 1 << 32 is 4294967296, whose low 32 bits are 0. Stored that way it would make every mail new
    // again; clamped to 2147483647 the mark stays later than all the mails.
    mail.HasNewMail(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MailboxManager::kLastLookKey),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_FALSE(mail.HasNewMail());

    int updates = 0;
    // Counts the notifications from here to the end of the test; the counter is set back to 0
    // before the disabled case.
    mail.Updated().AddListener(mail, [&updates] { ++updates; });
    Dispatch(R"({"result":true,"user_data":{"user_id":100001}})");
    EXPECT_EQ(updates, 0) << "a reply without the list changes nothing";
    EXPECT_EQ(mail.GetAllMail().size(), 6u);

    // Two mails share the id 7 and differ in type, so only the pair identifies a mail. The list
    // replaces the previous six, and as both have status 1 nothing unread is left.
    Dispatch(R"({"user_mail":[{"mail_id":7,"type":1,"status":1,"subject":"one"},)"
             R"({"mail_id":7,"type":2,"status":1,"subject":"two"}]})");
    EXPECT_EQ(updates, 1);
    ASSERT_NE(mail.GetMail(7, 2), nullptr);
    EXPECT_EQ(mail.GetMail(7, 2)->Subject, "two");
    EXPECT_EQ(mail.GetMail(7, 1)->Subject, "one");
    EXPECT_EQ(mail.GetMail(7, 3), nullptr);
    EXPECT_FALSE(mail.HasUnreadMail());

    // Entries with missing or mistyped keys take the record's defaults, with a log line.
    engine::LogCapture log;
    // The entry is kept although its id and time are text: both become 0, and the absent subject
    // becomes empty. Its status of 0 is well formed and still makes it unread.
    Dispatch(R"({"user_mail":[{"mail_id":"x","type":2,"timestamp":"soon","status":0}]})");
    ASSERT_EQ(mail.GetAllMail().size(), 1u);
    EXPECT_EQ(mail.GetAllMail()[0]->MailID, 0);
    EXPECT_EQ(mail.GetAllMail()[0]->Time, 0);
    EXPECT_EQ(mail.GetAllMail()[0]->Subject, "");
    EXPECT_TRUE(mail.HasUnreadMail());
    // One error for each of the two mistyped values is the least expected.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2u);

    // Disabled: the list goes once, with one Updated; later lists are not read.
    updates = 0;
    std::string disabled = nlohmann::json::parse(ReplyFile("config-mailbox-disabled.json")).dump();
    // The placeholder is 20 characters long and only its first occurrence is replaced. If the
    // fixture lost it, find would return npos and replace would throw, which ends the test here.
    disabled.replace(disabled.find("{{FIXTURE_BASE_URL}}"), 20, server_->BaseUrl());
    Dispatch(disabled);
    EXPECT_FALSE(mail.IsMailEnabled());
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(mail.GetAllMail(), IsEmpty());
    EXPECT_FALSE(mail.HasUnreadMail());
    Dispatch(R"({"user_mail":[{"mail_id":9,"timestamp":1}]})");
    Dispatch(R"({"result":true})");
    EXPECT_EQ(updates, 1);
    // The dispatched entry names no type, so the lookup uses 0, the type it would have had if the
    // list had been read.
    EXPECT_EQ(mail.GetMail(9, 0), nullptr);
}

TEST_F(MailboxClient, Popup_ListsNewestFirstAndShowsTheButtonsThatFitEachMail) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // 41 and 43 share a time and keep the server's order.
    EXPECT_THAT(Entries(*popup), ElementsAre("Mail 41 (type 2)", "Mail 43 (type 1)", "Mail 44 (type 1)",
                                             "Mail 42 (type 1)", "Mail 45 (type 3)", "Mail 46 (type 1)"));
    EXPECT_EQ(Selected(*popup), "Mail 41 (type 2)");
    EXPECT_FALSE(popup->NoItemsMessage->activeSelf());
    EXPECT_EQ(popup->_messageText->text(), "Here is a gift to start the year");

    // Fetched once and read again after two refreshes, so the checks below depend on Refresh
    // updating the entry's view in place.
    const auto* first = popup->_items->elements()[0]->GetComponent<MailboxItemView>();
    EXPECT_EQ(first->SubjectText->text(), "Welcome");
    // The mail's time, 1767222001, is 23:00:01 UTC on 31 December 2025. Five hours back is 18:00
    // on the same day; two hours forward is 01:00 in the next year, so the date has to move along
    // with the hour.
    Engine().SetUtcOffset(std::chrono::hours(-5));
    popup->Refresh();
    EXPECT_EQ(first->TimeText->text(), "12/31/2025 18:00") << "23:00:01 UTC in the device's time zone";
    Engine().SetUtcOffset(std::chrono::hours(2));
    popup->Refresh();
    EXPECT_EQ(first->TimeText->text(), "01/01/2026 01:00");
    EXPECT_EQ(first->IconAsset->assetName(), "MailboxIcon3");

    // One row per mail, with the buttons in the form that Buttons gives. In these rows claim
    // stands alone, and delete appears only where claim does not.
    struct Case {
        int id, type;
        const char* buttons;
        std::vector<std::string> cells;
        const char* url;  // null: no link line
    };
    for (const Case& c : {
             Case{41, 2, "claim ", {"Gems +50"}, nullptr},
             Case{43, 1, "claim ", {"Small Energy Refills +2\n\n", "Coins +500"}, nullptr},
             Case{44, 1, "link delete ", {}, nullptr},
             Case{42, 1, "delete ", {}, "Read more"},
             Case{45, 3, "delete ", {}, "https://status.quobbly.test/"},
             Case{46, 1, "delete ", {"Salvage +25"}, nullptr},
         }) {
        SCOPED_TRACE(c.id);
        Show(*popup, c.id, c.type);
        EXPECT_EQ(Buttons(*popup), c.buttons);
        EXPECT_EQ(Cells(*popup), c.cells);
        // The link line shows a label or the bare address: mail 42 reads "Read more", mail 45
        // shows its address itself.
        EXPECT_EQ(popup->_urlDisplayRoot->activeSelf(), c.url != nullptr);
        if (c.url) {
            EXPECT_EQ(popup->_urlText->text(), c.url);
        }
        EXPECT_EQ(Selected(*popup),
                  "Mail " + std::to_string(c.id) + " (type " + std::to_string(c.type) + ")");
    }

    // Claimed, the linked mail shows its link and delete and no reward cells; the selection stays.
    Show(*popup, 43, 1);
    // The open popup follows the dispatched list without a call to Refresh. Mail 44 with time 50
    // now comes before 43 with time 40, so 43 staying selected shows that a new list does not
    // simply select its newest mail.
    Dispatch(R"({"user_mail":[{"mail_id":44,"type":1,"timestamp":50,"status":1,"link":3},)"
             R"({"mail_id":43,"type":1,"timestamp":40,"status":2,"link":6,"reward":{"gold":500}}]})");
    EXPECT_THAT(Entries(*popup), ElementsAre("Mail 44 (type 1)", "Mail 43 (type 1)"));
    EXPECT_EQ(Selected(*popup), "Mail 43 (type 1)");
    EXPECT_EQ(Buttons(*popup), "link delete ");
    EXPECT_THAT(Cells(*popup), IsEmpty());
    // Every text under the link button: the string key of the deep link, else "GO".
    for (engine::Label* label : popup->_linkButton->GetComponentsInChildren<engine::Label>(true))
        EXPECT_EQ(label->text(), "GO");
    // The key carries the link's number, here 6. The button's text is looked up when the details
    // are shown, so the mail has to be shown again after the source is added.
    auto source = std::make_shared<LanguageSource>();
    source->AddLanguage({"English", "en", false, {{"Strings/message_link_6_button", "SHOP"}}});
    LocalizationPackage::Instance().AddSource(source);
    Show(*popup, 43, 1);
    EXPECT_EQ(popup->_linkButton->GetComponentInChildren<engine::Label>(true)->text(), "SHOP");
    // The package is a shared instance, so the source is taken out again before "SHOP" can reach
    // later checks.
    LocalizationPackage::Instance().RemoveSource(source);

    // A selected mail the new list no longer holds: the newest is selected.
    Dispatch(R"({"user_mail":[{"mail_id":5,"type":1,"timestamp":10,"status":1},)"
             R"({"mail_id":6,"type":1,"timestamp":30,"status":1}]})");
    // The server sent mail 5 first, but 6 has the later time, 30 against 10, so selection follows
    // the sorted list and not the order of arrival.
    EXPECT_EQ(Selected(*popup), "Mail 6 (type 1)");
    EXPECT_EQ(popup->SelectedMail()->MailID, 6);

    // An empty list has no mail to fall back on: the details are hidden, the selection becomes
    // null and the notice takes their place.
    Dispatch(R"({"user_mail":[]})");
    EXPECT_TRUE(popup->NoItemsMessage->activeSelf());
    EXPECT_FALSE(popup->_messageContents->gameObject().activeSelf());
    EXPECT_EQ(popup->SelectedMail(), nullptr);
    EXPECT_THAT(Entries(*popup), IsEmpty());
}

// The mails show their built-in icons, the reward cells are drawn with the popup above its dimmer,
// and the popup stands on its own panel.
TEST_F(MailboxClient, Popup_DrawsItsIconsAndRewardCellsOnItsPanel) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* panel = popup->gameObject().Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    // Without this an empty list would skip the loop and pass with nothing checked; the cells
    // below are guarded the same way.
    ASSERT_FALSE(popup->_items->elements().empty());
    for (engine::GameObject* element : popup->_items->elements()) {
        SCOPED_TRACE(element->name());
        const auto* view = element->GetComponent<MailboxItemView>();
        // The icon is put under its asset object some frames after the entry exists, so its child
        // is waited for before it is read.
        ASSERT_TRUE(RunUntil([view] { return view->IconAsset->gameObject().childCount() > 0; }));
        const engine::GameObject* icon = view->IconAsset->gameObject().GetChild(0);
        EXPECT_EQ(icon->name(), view->IconAsset->assetName()) << "the mail's own icon, not the error stand-in";
    }
    Show(*popup, 41, 2);
    ASSERT_FALSE(popup->RewardsContainer->items().empty());
    for (const auto& item : popup->RewardsContainer->items()) {
        EXPECT_EQ(item.object->layer(), popup->gameObject().layer());
        // A layer is read from each object itself, so the cell's direct children are compared as
        // well as the cell.
        for (const engine::GameObject* child : item.object->Children())
            EXPECT_EQ(child->layer(), popup->gameObject().layer()) << child->name();
    }
}

TEST_F(MailboxClient, ShowingAnUnreadMailMarksItReadOnceAndAReadMailSendsNothing) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Opening the popup selected mail 41 and thereby showed it, so one request has gone out before
    // the test shows anything itself.
    ASSERT_EQ(server_->RequestsFor("markMessageAsRead").size(), 1u) << "the newest mail, unread, showed";
    EXPECT_EQ(server_->RequestsFor("markMessageAsRead")[0].FormValue("mail_id"), "41");
    EXPECT_EQ(server_->RequestsFor("markMessageAsRead")[0].FormValue("mail_type"), "2");
    // Mails 44 and 42 are already read. A request sent late for either would still be caught
    // below, where the second request has to be for mail 45 and the total has to stay at 2.
    Show(*popup, 44, 1);
    Show(*popup, 42, 1);
    EXPECT_EQ(server_->RequestsFor("markMessageAsRead").size(), 1u);

    // The server's list after the mark shows the mail read.
    nlohmann::json marked = nlohmann::json::parse(ReplyFile("markMessageAsRead.json"));
    for (auto& mail : marked["user_mail"])
        if (mail["mail_id"] == 45) mail["status"] = 1;
    // The reply's list replaces the client's, so mail 45 has to be read in it too; an unread 45
    // would undo the mark set locally.
    server_->SetReply("markMessageAsRead", fixture::FixtureReply::Text(marked.dump()));
    Show(*popup, 45, 3);
    EXPECT_EQ(Mail().GetMail(45, 3)->Status, ServiceMailData::STATUS_READ) << "read at once";
    // Shown again before the reply has been waited for, so only the status changed on the client
    // can hold back a second request.
    Show(*popup, 45, 3);
    ASSERT_TRUE(RunUntil([&] { return server_->RequestsFor("markMessageAsRead").size() == 2; }));
    Settle();
    EXPECT_EQ(server_->RequestsFor("markMessageAsRead")[1].FormValue("mail_id"), "45");
    // Gives a repeated request time to reach the server before the final count.
    Frames(5);
    EXPECT_EQ(server_->RequestsFor("markMessageAsRead").size(), 2u);
}

TEST_F(MailboxClient, Claim_ShowsTheRewardsNextThenTouchReturns_AndDeleteRemovesTheMail) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(Buttons(*popup), "claim ");
    ASSERT_TRUE(Tap(popup->_claimButton));
    // Touch goes off in the same call as the tap, so a second tap cannot claim again while the
    // request is under way.
    EXPECT_FALSE(popup->IsTouchEnabled());
    engine::Handle<LoadingPopup> loading = engine::GameObject::FindObjectOfType<LoadingPopup>(true);
    ASSERT_TRUE(loading);
    // A loading popup that is not stackable pushes the mailbox into the queue; deleting, further
    // down, uses a stackable one that leaves it in place.
    EXPECT_FALSE(loading->Stackable);
    EXPECT_TRUE(Managers::Popup()->IsQueued(popup)) << "the loading popup takes the mailbox's place";

    RewardPopup* reward = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        // Looked up anew on every round, because the popup exists only after the claim's reply has
        // been handled.
        reward = engine::GameObject::FindObjectOfType<RewardPopup>();
        return reward && reward->IsVisible();
    }));
    EXPECT_EQ(server_->RequestsFor("claimMessageRewards")[0].FormValue("mail_id"), "41");
    ASSERT_EQ(reward->Tiles().size(), 1u);
    EXPECT_EQ(reward->Tiles()[0].kind, RewardPopup::TileKind::Gems);
    EXPECT_EQ(reward->Tiles()[0].amount, 50);
    EXPECT_TRUE(popup->IsTouchEnabled());
    EXPECT_TRUE(Managers::Popup()->IsQueued(popup)) << "the mailbox waits behind the rewards";
    // The mailbox takes the new list while it waits in the queue, so it is already right when it
    // comes back.
    EXPECT_EQ(Buttons(*popup), "delete ") << "the claim reply's list shows the mail claimed";
    EXPECT_THAT(Cells(*popup), ElementsAre("Gems +50"));

    ASSERT_TRUE(FinishRewardReveals());
    // Closing the rewards lets the queued mailbox show again, which the next wait relies on.
    Managers::Popup()->HideTopPopup();
    ASSERT_TRUE(RunUntil([&] { return popup->IsVisible(); }));
    Settle();

    ASSERT_TRUE(Tap(popup->_deleteButton));
    EXPECT_FALSE(popup->IsTouchEnabled());
    loading = nullptr;
    // The claim's loading popup may still exist beside the new one, so the search goes through all
    // of them and picks by Stackable instead of taking the first found.
    for (auto* candidate : engine::GameObject::FindObjectsOfType<LoadingPopup>(true))
        if (candidate->Stackable) loading = candidate;
    ASSERT_TRUE(loading) << "a stackable loading popup";
    EXPECT_FALSE(Managers::Popup()->IsQueued(popup)) << "shown over the mailbox";
    ASSERT_TRUE(RunUntil([&] { return Entries(*popup).size() == 5; }));
    Settle();
    EXPECT_EQ(server_->RequestsFor("deleteMessage")[0].FormValue("mail_type"), "2");
    EXPECT_EQ(Mail().GetMail(41, 2), nullptr);
    EXPECT_EQ(Selected(*popup), "Mail 43 (type 1)") << "the newest mail left";
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(popup->IsTouchEnabled());
    // The handle may be empty by now or point to a hidden popup; either means that loading is
    // over.
    EXPECT_TRUE(!loading || !loading->IsVisible());
}

TEST_F(MailboxClient, Claim_WithoutRewardsOrWithAFalseResultShowsNothingAndGivesTouchBack) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Three ways to end up with nothing to show: no rewards in the reply, an amount of 0, and a
    // real amount under a false result, where the result decides.
    for (const char* reply : {R"({"result":true,"time":1767225601,"new_units":[]})",
                              R"({"result":true,"time":1767225601,"rewards":{"gold":0}})",
                              R"({"result":false,"time":1767225601,"rewards":{"hc":5}})"}) {
        SCOPED_TRACE(reply);
        server_->SetReply("claimMessageRewards", fixture::FixtureReply::Text(reply));
        const std::size_t claims = server_->RequestsFor("claimMessageRewards").size();
        // None of the replies holds a mail list, so mail 41 stays as it was and can be claimed
        // again on each round.
        popup->ClaimRewards();
        ASSERT_TRUE(RunUntil([&] {
            // The request count rises before the reply is handled, so the popup's return, its
            // touch and its place outside the queue are awaited too.
            return server_->RequestsFor("claimMessageRewards").size() == claims + 1 && popup->IsVisible() &&
                   popup->IsTouchEnabled() && !Managers::Popup()->IsQueued(popup);
        }));
        Settle();
        EXPECT_EQ(engine::GameObject::FindObjectOfType<RewardPopup>(), nullptr);
        EXPECT_EQ(Managers::Popup()->openPopupCount(), 1) << "the loading popup has gone";
    }
}

TEST_F(MailboxClient, Links_TheDeepLinkLeavesThroughTheScreenManagerAndTheTextLinkOpensOnlyWebAddresses) {
    BootHome();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);

    Show(*popup, 42, 1);
    ASSERT_TRUE(Tap(engine::Handle<engine::GameObject>(&popup->_urlText->gameObject())));
    EXPECT_THAT(Opened(), ElementsAre("https://news.quobbly.test/412"));

    engine::LogCapture log;
    // The second literal needs the delimiter j because its text contains a closing parenthesis
    // followed by a quote, which would end a plain raw string early.
    Dispatch(R"({"user_mail":[{"mail_id":8,"type":1,"timestamp":5,"status":1,)"
             R"j("text_link":{"display":"Prize","url":"javascript:steal(document.cookie)"}}]})j");
    ASSERT_EQ(popup->SelectedMail()->MailID, 8);
    popup->OnUrlClick();
    // The one recorded link is still the address opened above.
    EXPECT_EQ(Opened().size(), 1u) << "refused";
    EXPECT_TRUE(log.Contains("scheme 'javascript'"));
    EXPECT_FALSE(log.Contains("cookie")) << "the link itself is not logged";

    Dispatch(R"({"user_mail":[{"mail_id":9,"type":1,"timestamp":5,"status":1,"link":3}]})");
    ASSERT_EQ(Buttons(*popup), "link delete ");
    ASSERT_TRUE(Tap(popup->_linkButton));
    // Read right after the tap, while the move to the map is requested but not awaited.
    EXPECT_EQ(Managers::Screen()->NextScreen(), TScreen::Map);
    EXPECT_NE(popup->State, Popup::TState::Visible) << "the mailbox hides";
}

TEST_F(MailboxClient, Button_BadgeAndArtFollowTheMailbox_AndTheBadgeGoesOutAfterThePopupShowed) {
    BootHome();
    MailboxButton* button = Button();
    ASSERT_NE(button, nullptr);
    // Badge and art answer different questions: the badge follows mail newer than the last look,
    // the full art follows unread mail. The claim below puts the badge out while the art stays
    // full.
    EXPECT_TRUE(button->NewItemsNotification->activeSelf()) << "never looked";
    EXPECT_TRUE(button->FullUp->activeSelf());
    EXPECT_FALSE(button->EmptyUp->activeSelf());
    EXPECT_EQ(button->UpState(), button->FullUp.get());
    EXPECT_EQ(button->DownState(), button->FullDown.get());
    EXPECT_FALSE(button->FullDown->activeSelf());

    // Frames run while the list is in flight, so the clock may pass a second boundary meanwhile.
    const auto before = Managers::GameTime()->seconds();
    MailboxPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The look is stamped with the game time at some moment during Open, so it is held between a
    // reading taken before and one taken after.
    EXPECT_GE(engine::PlayerPrefs::GetInt(MailboxManager::kLastLookKey), before);
    EXPECT_LE(engine::PlayerPrefs::GetInt(MailboxManager::kLastLookKey), Managers::GameTime()->seconds());
    // The badge goes out at the next list after the popup has shown: here the claim's reply.
    popup->ClaimRewards();
    ASSERT_TRUE(RunUntil([&] { return !button->NewItemsNotification->activeSelf(); }));
    EXPECT_EQ(Mail().GetMail(41, 2)->Status, ServiceMailData::STATUS_CLAIMED);
    EXPECT_TRUE(button->FullUp->activeSelf()) << "mail 45 is still unread";
    Settle();

    // Time 5 lies before the mark and status 1 is read, so both the badge and the full art go.
    Dispatch(R"({"user_mail":[{"mail_id":1,"type":1,"timestamp":5,"status":1}]})");
    EXPECT_FALSE(button->NewItemsNotification->activeSelf());
    EXPECT_TRUE(button->EmptyUp->activeSelf());
    EXPECT_FALSE(button->FullUp->activeSelf());
    EXPECT_EQ(button->UpState(), button->EmptyUp.get());

    // Time 2000000000 lies after the mark and status 0 is unread, so both come back.
    Dispatch(R"({"user_mail":[{"mail_id":2,"type":1,"timestamp":2000000000,"status":0}]})");
    EXPECT_TRUE(button->NewItemsNotification->activeSelf());
    EXPECT_TRUE(button->FullUp->activeSelf());
}

}  // namespace
