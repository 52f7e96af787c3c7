// The mega quest outside the quests popup after a real start-up: the home pass button's dot by
// time left and local day, both home buttons by pass and claimable milestone, the reminders once
// per mega quest, and the token-boost badge with and without the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "WidgetRects.h"
#include "assets/AssetPrefab.h"
#include "campaign/AchievementManager.h"
#include "campaign/MegaQuestAnnouncements.h"
#include "campaign/MegaQuestChaseRewardsView.h"
#include "campaign/MegaquestAnnouncementPopup.h"
#include "campaign/MissionManager.h"
#include "campaign/QuestsPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "fixture/BaseUrl.h"
#include "records/ServiceCardData.h"
#include "records/ServiceMegaQuestData.h"
#include "records/ServiceStoreItemData.h"
#include "rewards/ItemView.h"
#include "store/SaleBundleListPopup.h"
#include "store/SaleDoubleBundleListPopup.h"
#include "support/TempDir.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {

using engine::GameObject;

// The start-up reply's clock.
constexpr long long kInitTime = 1767225601;
constexpr long long kDay = 86400;

// Each test boots its own season through Boot and then checks the home buttons, popups and saved
// preferences. Tests that loop over cases finish a case with EndProcess and ClearDataDir, because
// the popups and buttons under test save to PlayerPrefs and the next case expects to start from
// none.
class MegaQuestAnnouncementsClient : public ClientFixture {
  protected:
    // The fixture's first mega quest ending `daysLeft` days (and ten minutes) after the start-up,
    // with the pass in the store (linked to bundle 302 when asked).
    void Boot(double daysLeft, bool passActive = false, bool linked = false) {
        nlohmann::ordered_json init = MergedInitJson();
        auto& quest = init["user_mega_quest"][0];
        // With daysLeft 2 the end is 1767225601 + 172800 + 600 = 1767399001. The spare ten minutes
        // cover the time the start-up itself takes, so the whole-day count does not slip below
        // daysLeft before a test reads it.
        quest["end_time"] = kInitTime + static_cast<long long>(daysLeft * kDay) + 600;
        // The season's event ends with it: the days-left reminder counts the event's time.
        auto& season = init["active_events"][0];
        // The event is tied to the quest by id as well as by end time, so both must be copied from
        // the same quest record.
        season["mega_quest_id"] = quest["id"];
        season["end_time"] = quest["end_time"];
        quest["premium_pass_active"] = passActive;
        nlohmann::ordered_json pass = {{"id", 390}, {"item_type", 2}, {"name", "Season Pass"}, {"hc", 500},
                                       {"premium_pass", true}};
        // This key decides which offer the pass button opens: without it the tests wait for
        // SaleBundleListPopup, with it for SaleDoubleBundleListPopup.
        if (linked) pass["linked_bundle_id"] = 302;
        // In place of the fixture's own pass.
        auto& items = init["store_items"];
        // erase returns the iterator after the removed item, so the loop steps forward itself only
        // when it keeps one. Items lacking the premium_pass key count as false and stay.
        for (auto it = items.begin(); it != items.end();)
            it = it->value("premium_pass", false) ? items.erase(it) : it + 1;
        // Added after the sweep above, which would otherwise remove it too, since it also carries
        // premium_pass.
        items.push_back(pass);
        // The edited reply has to be in place before BootHome, which runs the start-up that asks
        // for it.
        server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        BootHome();
    }
    // A test may have installed a clock that captures this fixture. The setter is static, so the
    // clock is cleared here before the fixture goes away and leaves it with a dangling pointer.
    void TearDown() override {
        HomeMegaQuestButton::SetLocalDayOfYear({});
        ClientFixture::TearDown();
    }

    // Builds a stand-alone button apart from the home screen's own. The root stays inactive while
    // the fields are filled in, so the work done on activation finds them set. Callers read the
    // dot straight after this returns, without calling Refresh.
    HomeMegaQuestButton& PassButton() {
        GameObject& root = GameObject::Create("HomeMegaQuestButton");
        root.SetActive(false);
        auto& button = root.AddComponent<HomeMegaQuestButton>();
        button._megaQuestButton = &GameObject::Create("Button", &root);
        button._megaQuestNotification = &GameObject::Create("Dot", &root);
        button._megaQuestIcons.emplace_back(&button._megaQuestButton->AddComponent<AssetPrefab>());
        root.SetActive(true);
        return button;
    }
    // Same order as PassButton: inactive, fields filled, then activated, so the button and its
    // icon already have their state when the caller gets the reference.
    HomeMegaQuestRewardsButton& RewardsButton() {
        GameObject& root = GameObject::Create("HomeMegaQuestRewardsButton");
        root.SetActive(false);
        auto& button = root.AddComponent<HomeMegaQuestRewardsButton>();
        button._megaQuestButton = &GameObject::Create("Button", &root);
        button._notificationIcon = &GameObject::Create("Dot", &root);
        root.SetActive(true);
        return button;
    }
    // Finds an open popup by its type, and returns null while it is still on its way in or out,
    // since its State must be Visible. That makes it usable as a RunUntil condition: once it
    // holds, the popup can be read or tapped.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup); found && found->State == Popup::TState::Visible) return found;
        return nullptr;
    }
    // Waits until no popup is open, so a later Visible call cannot pick up one left from the
    // previous step.
    void HideAll() {
        Managers::Popup()->HideAllPopups(true);
        RunUntil([] { return !Managers::Popup()->popupIsOpen(); });
    }

    // The day that the clock installed by the dot test returns. The clock reads it through the
    // fixture at call time, so assigning a new value moves the day without installing another
    // clock.
    int today_ = 100;
    testsupport::TempDir pictures_;
};

// The dot depends on two things: the time left, which varies by case, and whether the button was
// already tapped on this local day.
TEST_F(MegaQuestAnnouncementsClient, PassButtonDot_ByTimeLeftAndLocalDay) {
    struct Case {
        double daysLeft;
        bool dot;
    };
    // The dot is expected with much time left (40 days) and with little (2 days), but not in
    // between (20 days).
    for (const Case& c : {Case{40, true}, Case{20, false}, Case{2, true}}) {
        SCOPED_TRACE(c.daysLeft);
        Boot(c.daysLeft);
        // The clock and the day are set before PassButton, because the new button settles its dot
        // as it is activated.
        HomeMegaQuestButton::SetLocalDayOfYear([this] { return today_; });
        today_ = 100;
        HomeMegaQuestButton& button = PassButton();
        EXPECT_TRUE(button._megaQuestButton->activeSelf());
        EXPECT_EQ(button._megaQuestNotification->activeSelf(), c.dot);
        button.OnButtonClick();
        ASSERT_TRUE(RunUntil([] { return Visible<SaleBundleListPopup>() != nullptr; }));
        EXPECT_EQ(Visible<SaleBundleListPopup>()->Navigation().NavElement(), "mega_quest_home");
        HideAll();
        EXPECT_FALSE(button._megaQuestNotification->activeSelf());
        // The tap saves the day only if there was a dot to dismiss: 100 for the 40 and 2 day
        // cases, while the 20 day case still reads the default 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(HomeMegaQuestButton::LAST_DAY_NOTIFIED_PLAYER_PREFS_KEY, 0),
                  c.dot ? 100 : 0);
        // The same local day keeps it hidden; the next day brings it back; only the day of the year
        // counts, so the same date a year on reads as notified.
        for (const auto& [day, dot] : std::vector<std::pair<int, bool>>{{100, false}, {101, c.dot}, {100, false}}) {
            // These steps refresh without tapping, so the tap on day 100 is the only one in play.
            // With 2 days left the dot goes hidden, shown, hidden; with 20 days left it stays
            // hidden throughout.
            today_ = day;
            button.Refresh();
            EXPECT_EQ(button._megaQuestNotification->activeSelf(), dot) << "day " << day;
        }
        // The first case leaves day 100 saved. Without a fresh process and data directory the 20
        // day case would read that 100 where it expects 0.
        EndProcess();
        ClearDataDir();
    }
}

TEST_F(MegaQuestAnnouncementsClient, HomeButtons_ByPassAndClaimableMilestone_RewardsButtonOpensTheRewardsTab) {
    struct Case {
        bool passActive;
        bool passButton;
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.passActive);
        // Twenty days is the span with no dot, so the pass button's notification must be off
        // whether or not the pass is owned.
        Boot(20, c.passActive);
        HomeMegaQuestButton& pass = PassButton();
        HomeMegaQuestRewardsButton& rewards = RewardsButton();
        EXPECT_EQ(pass._megaQuestButton->activeSelf(), c.passButton);
        EXPECT_FALSE(pass._megaQuestNotification->activeSelf());
        EXPECT_TRUE(rewards._megaQuestButton->activeSelf()) << "the rewards button shows with the pass too";
        // The expected value is asked of the achievement manager instead of being fixed, so the
        // check follows whatever milestones the fixture's replies make claimable.
        EXPECT_EQ(rewards._notificationIcon->activeSelf(), Managers::Achievement()->MegaQuestMilestoneClaimable());
        rewards.OnButtonClick();
        ASSERT_TRUE(RunUntil([] { return Visible<QuestsPopup>() != nullptr; }));
        EXPECT_EQ(Visible<QuestsPopup>()->Tab(), QuestsPopup::QuestTab::Rewards);
        HideAll();
        EndProcess();
        ClearDataDir();
    }
}

// Unlike the tests built on PassButton and RewardsButton, this one looks up the buttons that the
// home screen itself created, and so also covers how they are wired there.
TEST_F(MegaQuestAnnouncementsClient, HomeScreenCarriesBothButtons_ThePassOneHiddenOnceThePassIsOwned) {
    for (const bool passActive : {false, true}) {
        SCOPED_TRACE(passActive);
        Boot(20, passActive);
        GameObject* passHolder = GameObject::FindByPath("/UIContainer/MegaQuestButton");
        GameObject* rewardsHolder = GameObject::FindByPath("/UIContainer/MegaQuestRewardsButton");
        ASSERT_NE(passHolder, nullptr);
        ASSERT_NE(rewardsHolder, nullptr);
        auto* passButton = passHolder->GetComponent<HomeMegaQuestButton>();
        auto* rewardsButton = rewardsHolder->GetComponent<HomeMegaQuestRewardsButton>();
        // Both the component and its button field must exist, because they are dereferenced just
        // below. ASSERT ends the test here instead of letting it crash.
        ASSERT_TRUE(passButton && passButton->_megaQuestButton);
        ASSERT_TRUE(rewardsButton && rewardsButton->_megaQuestButton);
        GameObject* pass = passButton->_megaQuestButton.get();
        GameObject* rewards = rewardsButton->_megaQuestButton.get();
        // activeInHierarchy also takes the parents into account, so a button that is switched on
        // under a hidden holder would not count as shown.
        EXPECT_EQ(pass->activeInHierarchy(), !passActive);
        EXPECT_TRUE(rewards->activeInHierarchy());
        // The screen's own button opens the pass offer.
        if (!passActive) {
            // The click goes through the engine's Button component, not OnButtonClick directly, so
            // it also proves that the click is connected to the handler.
            pass->GetComponent<engine::Button>()->Click();
            ASSERT_TRUE(RunUntil([] { return Visible<SaleBundleListPopup>() != nullptr; }));
            HideAll();
        }
        rewards->GetComponent<engine::Button>()->Click();
        ASSERT_TRUE(RunUntil([] { return Visible<QuestsPopup>() != nullptr; }));
        EXPECT_EQ(Visible<QuestsPopup>()->Tab(), QuestsPopup::QuestTab::Rewards);
        HideAll();
        EndProcess();
        ClearDataDir();
    }
}

TEST_F(MegaQuestAnnouncementsClient, PassButton_OffersThePassWithItsLinkedBundleInTheDoubleOffer) {
    Boot(20, false, true);
    HomeMegaQuestButton& button = PassButton();
    button.OnButtonClick();
    ASSERT_TRUE(RunUntil([] { return Visible<SaleDoubleBundleListPopup>() != nullptr; }));
    // The double offer replaces the single one; the two must not be open together.
    EXPECT_EQ(Visible<SaleBundleListPopup>(), nullptr);
    HideAll();
}

// Each offer of the double popup shows its picture above its contents: no content tile over it.
TEST_F(MegaQuestAnnouncementsClient, DoubleOffer_EachOffersContentsStandClearOfItsPicture) {
    Boot(20, false, true);
    PassButton().OnButtonClick();
    ASSERT_TRUE(RunUntil([] {
        const auto* popup = Visible<SaleDoubleBundleListPopup>();
        return popup && popup->State == Popup::TState::Visible;
    }));
    // The condition is never true, so this simply runs until its limit of 60 is used up, giving
    // the popup's contents time to settle before they are drawn.
    RunUntil([] { return false; }, 60);
    engine::CairoPainter painter(engine::Screen::width(), engine::Screen::height());
    // LastDrawnSprites reports on the latest drawing, so this Draw has to come before the loop
    // that reads it.
    engine::Display::Draw(painter);
    const std::string root = "/V2Container/SaleDoubleBundleListPopup/BundleListContainer/";
    for (const char* view : {"BundleListView1", "BundleListView2"}) {
        SCOPED_TRACE(view);
        const std::string at = root + view + "/";
        std::vector<engine::Display::DrawnSprite> pictures, contents;
        for (const engine::Display::DrawnSprite& s : engine::Display::LastDrawnSprites()) {
            // A sprite is sorted by the start of its path. The slash at the end of the prefix
            // keeps the match inside this one view.
            if (s.path.starts_with(at + "ItemImage") || s.path.starts_with(at + "Prefab"))
                pictures.push_back(s);
            if (s.path.starts_with(at + "Contents/")) contents.push_back(s);
        }
        // With either list empty the nested loops below would compare nothing and the test would
        // pass without having checked anything.
        ASSERT_FALSE(pictures.empty());
        ASSERT_FALSE(contents.empty());
        for (const auto& tile : contents)
            for (const auto& picture : pictures)
                EXPECT_FALSE(widgetrects::Overlap(tile.pixels, picture.pixels))
                    << tile.path << " over " << picture.path;
    }
    HideAll();
}

// The reminder needs both little time left and no pass: 2 days without the pass shows it, 2 days
// with the pass does not, and neither does 20 days.
TEST_F(MegaQuestAnnouncementsClient, ShopPopupShowsTheDaysLeftReminderOnceWhenDue) {
    struct Case {
        double daysLeft;
        bool passActive;
        bool reminder;
    };
    for (const Case& c : {Case{2, false, true}, Case{2, true, false}, Case{20, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.daysLeft << " days, pass " << c.passActive);
        Boot(c.daysLeft, c.passActive);
        // The shop is opened twice in the same process. The second round must stay without a
        // reminder even in the case where the first one showed it.
        for (const bool again : {false, true}) {
            Popup* shop = Managers::Popup()->Shop({"test", "", -1}, ShopTab::Featured, false, nullptr, false);
            ASSERT_NE(shop, nullptr);
            bool opened = false;
            // Set before Show so the event cannot be missed. The callback holds a reference to the
            // local flag, which outlives the wait below.
            shop->setOnAfterShow([&opened](Popup&) { opened = true; });
            shop->Show();
            ASSERT_TRUE(RunUntil([&opened] { return opened; }));
            // The result is ignored on purpose, since in most rounds no reminder is expected and
            // the wait just runs out. The next line judges the outcome.
            RunUntil([] { return Visible<MegaQuestReminderPopup>() != nullptr; }, 60);
            EXPECT_EQ(Visible<MegaQuestReminderPopup>() != nullptr, c.reminder && !again) << "again " << again;
            HideAll();
        }
        EndProcess();
        ClearDataDir();
    }
}

TEST_F(MegaQuestAnnouncementsClient, Reminders_OncePerMegaQuest_BuyPassOffersThePass_TokenBadge) {
    Boot(2);
    const ServiceMegaQuestData& quest = *Managers::Achievement()->MegaQuest();
    MegaQuestReminderPopup* reminder = MegaQuestReminderPopup::ShowProgressComplete(quest);
    ASSERT_NE(reminder, nullptr);
    ASSERT_TRUE(RunUntil([] { return Visible<MegaQuestReminderPopup>() != nullptr; }));
    EXPECT_NE(reminder->_message->text().find("Mega Quest Season Pass now"), std::string::npos);
    // What is saved is the quest's id, not a plain yes, so a later mega quest with another id is
    // still due its own reminder.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MegaQuestReminderPopup::PROGRESS_REMINDED_PLAYER_PREFS_KEY, 0), quest.Id);
    EXPECT_FALSE(quest.ShouldRemindProgressComplete()) << "shown once per mega quest";
    reminder->BuyPass();
    ASSERT_TRUE(RunUntil([] { return Visible<SaleBundleListPopup>() != nullptr; }));
    EXPECT_EQ(Visible<SaleBundleListPopup>()->Navigation().NavElement(), "mega_quest_reminder_popup");
    HideAll();

    MegaQuestReminderPopup::RegisterTemplate();
    auto* daysLeft = Managers::Popup()->Load<MegaQuestReminderPopup>();
    ASSERT_NE(daysLeft, nullptr);
    // This popup is loaded but never shown. Preparing the reminder is enough to save the quest's
    // id, as the checks below confirm.
    daysLeft->InitDaysLeftReminder(quest);
    // The season was booted with 2 days and ten minutes left, and the text says 3: a day that has
    // begun counts as a whole one.
    EXPECT_NE(daysLeft->_message->text().find("over in 3 days"), std::string::npos);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MegaQuestReminderPopup::DAYS_LEFT_REMINDED_PLAYER_PREFS_KEY, 0), quest.Id);
    EXPECT_FALSE(quest.ShouldRemindDaysLeft());
    // Since it was never shown, HideAll has nothing to close here, so the object is destroyed
    // directly.
    engine::Destroy(&daysLeft->gameObject());

    // The token badge is greyed without the pass; its tap suggests the pass.
    GameObject& root = GameObject::Create("TokenBonus");
    root.SetActive(false);
    auto& badge = root.AddComponent<TokenBonus>();
    badge._sprite = &root.AddComponent<engine::SpriteView>();
    root.SetActive(true);
    EXPECT_FLOAT_EQ(badge._sprite->color().r, badge._deactivatedColor.r);
    badge.OnTap();
    // Accepts any open popup; the check is that the tap leads to one, not which one.
    ASSERT_TRUE(RunUntil([] { return Managers::Popup()->popupIsOpen(); }));
    HideAll();
}

TEST_F(MegaQuestAnnouncementsClient, Announcement_ChaseSlotsByCardsAndItems_DrawnThroughTheDisplay) {
    Boot(30);
    const ServiceMegaQuestData& quest = *Managers::Achievement()->MegaQuest();
    MegaquestAnnouncementPopup::RegisterTemplate();
    auto* popup = Managers::Popup()->Load<MegaquestAnnouncementPopup>();
    ASSERT_NE(popup, nullptr);
    // The pass is built by hand with just the fields this test relies on; the price of 500 set
    // here is what the cost display must read later.
    auto pass = std::make_shared<ServiceStoreItemData>();
    pass->Name = "Season Pass";
    pass->PremiumCost = 500;
    pass->ChaseMilestones = {0, 1};
    popup->Init(pass, {"announcement_popup", "", -1}, quest).Show();
    ASSERT_TRUE(RunUntil([] { return Visible<MegaquestAnnouncementPopup>() != nullptr; }));
    MegaquestAnnouncementView& view = *popup->_megaquestAnnouncementView;
    MegaQuestChaseRewardsView& strip = *view._topRewardsView;
    // Returns how many card slots and item slots are switched on, in that order. Empty slot
    // pointers count as off. It reads the strip anew at each call, so it can be reused after every
    // Init.
    const auto slotsOn = [&strip] {
        std::pair<int, int> on{0, 0};
        for (const auto& card : strip._chaseCards) on.first += card && card->gameObject().activeSelf();
        for (const auto& item : strip._chaseRewards) on.second += item && item->gameObject().activeSelf();
        return on;
    };
    // The premium lane holds cards 201 and 103; premium milestone 1 is a card, 2 none in the catalogue.
    EXPECT_EQ(slotsOn().first, static_cast<int>(quest.GetChaseCards().size()));
    EXPECT_EQ(view._costDisplays[0]->text(), "500");
    // Thirty days and ten minutes were booted, less the time spent so far. Without the spare
    // minutes this would already read 29 days and 23 hours.
    EXPECT_EQ(view._ticker->text(), "30d 0h");
    {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / "MegaquestAnnouncementPopup.png"));
        // The picture goes to the fixture's temporary directory. Setting this variable to a
        // directory also copies it there, replacing one from an earlier run.
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / "MegaquestAnnouncementPopup.png",
                                       std::filesystem::path(keep) / "MegaquestAnnouncementPopup.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // Fewer and more cards than slots; items by count; an unknown card or item hides its slot.
    const auto card = [](int id) { return std::make_shared<ServiceCardData>(id, 1, 0, 0, false); };
    ServiceMegaQuestMilestoneData energy;
    energy.ItemId = 1001;
    energy.RewardQuantity = 3;
    ServiceMegaQuestMilestoneData unknown;
    unknown.ItemId = 987654;
    struct Case {
        const char* name;
        std::map<int, std::shared_ptr<ServiceCardData>> cards;
        std::vector<ServiceMegaQuestMilestoneData> items;
        std::pair<int, int> on;
    };
    // The slot counts are read from the loaded view, so the full case below follows the template.
    // It needs no more than four card slots and three item slots, as that is what it supplies.
    const int cardSlots = static_cast<int>(strip._chaseCards.size());
    // In the last case one of two cards and one of two items is known, giving {1, 1}. The map
    // sorts by id, so card 101 comes before 424242 despite the order written, while the item list
    // keeps its unknown entry first.
    for (const Case& c : {Case{"none", {}, {}, {0, 0}}, Case{"one card, one item", {{101, card(101)}}, {energy}, {1, 1}},
                          Case{"more cards than slots", {{101, card(101)}, {102, card(102)}, {103, card(103)}, {201, card(201)}},
                               {energy, energy, energy}, {cardSlots, static_cast<int>(strip._chaseRewards.size())}},
                          Case{"unknown card and item", {{424242, card(424242)}, {101, card(101)}}, {unknown, energy}, {1, 1}}}) {
        SCOPED_TRACE(c.name);
        // The same strip is filled again for each case, so Init must also switch off slots left on
        // before. The last case follows the full one and would count too many otherwise.
        strip.Init(c.cards, c.items);
        EXPECT_EQ(slotsOn(), c.on);
    }
    // The energy item was given a quantity of 3, and its slot must show that number as text.
    strip.Init({}, {energy});
    EXPECT_EQ(strip._chaseRewards[0]->QuantityText->text(), "3");
}

}  // namespace

namespace {

// The fixture variant with the announcement switched on: the home start shows the season's
// announcement once, and the limited track (its chapter select shown) is the one the server offers.
TEST_F(MegaQuestAnnouncementsClient, SeasonAnnouncement_ShownOnceAtTheHomeStartWhenTheServerSwitchesItOn) {
    // The variant and the preference are both set before StartProcess, so the start-up runs with
    // them in place.
    UseVariant("replies-megaquest");
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    std::vector<std::string> closed;
    // Closes the popups that the home start brings up and collects their names, which is how the
    // test learns that the announcement was among them.
    CloseHomeStartupPopups(closed);
    EXPECT_NE(std::find(closed.begin(), closed.end(), "MegaquestAnnouncementPopup"), closed.end());
    const ServiceMegaQuestData* quest = Managers::Achievement()->MegaQuest();
    ASSERT_NE(quest, nullptr);
    // The announced quest's id is saved, and comparing it with the current quest shows that the
    // record belongs to this season.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("last_megaquest_id", 0), quest->Id);
    EXPECT_EQ(Managers::Mission()->LimitedAdventureTrackID(), "winter");
    EXPECT_TRUE(Managers::Mission()->LimitedAdventureTrackShowChapterSelect());
}

}  // namespace
