// The quests popup after a real start-up against the fixture server: the tab chosen on opening,
// each tab's rows, badges and empty texts, the daily lock, multi-quest parts, the highlight, a
// quest's tap that leads through its "start" dialog to the map, and quest navigation by type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "campaign/AchievementManager.h"
#include "campaign/MegaQuestRewardsContainer.h"
#include "campaign/MissionManager.h"
#include "campaign/QuestMarkers.h"
#include "campaign/QuestView.h"
#include "campaign/QuestsPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggleGroup.h"
#include "fixture/BaseUrl.h"
#include "net/JSONObject.h"
#include "records/ServiceAchievementData.h"
#include "rewards/MegaQuestMilestone.h"
#include "services/AnalyticsManager.h"
#include "store/ShopPopup.h"
#include "support/TempDir.h"
#include "ui/CharacterSpeechPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using Tab = QuestsPopup::QuestTab;

// Builds one entry for the init reply's user_achievements list: unfinished, at 1 of 3, with gold
// and xp rewards. Callers change what they need on the returned object, as Boot does with a part's
// status and the multi-quest's sub_quests.
nlohmann::ordered_json Quest(int id, int type, int megaType, int duration, int order = 0) {
    nlohmann::ordered_json quest = {{"id", id},
                                    {"type", type},
                                    {"status", 0},
                                    {"name", "Quest " + std::to_string(id)},
                                    {"order", order},
                                    {"progress", 1},
                                    {"max_progress", 3},
                                    {"locked", 0},
                                    {"rewards", {{"gold", 10}, {"xp", 5}}}};
    // Without a positive duration both time fields are left out altogether. Quest(1301, 3, 0, 1)
    // carries them; the multi-quest 1302 and its parts, built with 0, do not.
    if (duration > 0) {
        quest["end_time"] = 1893456000;
        quest["duration"] = duration;
    }
    if (megaType > 0) quest["mega_quest_type"] = megaType;
    return quest;
}

// Drives the real popup through the managers. Boot comes first, since Open needs the managers it
// brings up; each Open is then paired with a Close, because the popup is a single instance that is
// shown again and not rebuilt. The static helpers turn its lists, rows and badges into plain
// vectors that a failed expectation can print.
class QuestsPopupClient : public ClientFixture {
  protected:
    // The fixture's quests, none finished, plus a daily quest and a multi-quest with three parts.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        // The reply is edited here in full before the server gets it. BootHome reads it during
        // start-up, so a change made to this object afterwards would not reach the program.
        nlohmann::ordered_json init = MergedInitJson();
        // A reference into init, so assigning to it or appending below changes the reply itself.
        auto& quests = init["user_achievements"];
        // The first four of the fixture's quests; the tests add the rest they need.
        nlohmann::ordered_json first = nlohmann::ordered_json::array();
        // Copies the wanted quests into a separate array first, as the list can't be replaced
        // while it is being walked.
        for (auto& quest : quests)
            if (quest["id"] >= 1201 && quest["id"] <= 1204) first.push_back(quest);
        quests = first;
        // Overrides whatever status the fixture holds: 1203 becomes 2, which the popup treats as
        // claimed, and the other three 0. Quests appended below are not touched by this loop and
        // keep the status they were built with.
        for (auto& quest : quests) quest["status"] = quest["id"] == 1203 ? 2 : 0;
        quests.push_back(Quest(1301, 3, 0, 1));
        nlohmann::ordered_json multi = Quest(1302, 13, 0, 0, 1);
        multi["sub_quests"] = nlohmann::ordered_json::array();
        // The statuses run 2, 0, 1 on purpose out of sequence. Sorted by status the parts read
        // 13022, 13023, 13021, so a popup that merely kept the server's order would fail the
        // multi-quest test.
        for (const auto& [id, status] :
             std::vector<std::pair<int, int>>{{13021, 2}, {13022, 0}, {13023, 1}}) {
            nlohmann::ordered_json part = Quest(id, 1, 0, 0);
            part["status"] = status;
            multi["sub_quests"].push_back(part);
        }
        quests.push_back(multi);
        // Runs last, so a test's change sees the finished list, 1301 and 1302 included, and can
        // override or drop any of it. The check is needed because calling an empty std::function
        // throws.
        if (change) change(init);
        server_->SetReply("init",
                          fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        BootHome();
        // Drops the requests of the start-up, so that what the server records from here on comes
        // from the test.
        server_->ClearRequests();
    }

    // A quest id wins over a tab. Open(1203) goes through ShowQuestsPopup(1203), Open() through
    // ShowQuestsPopup(-1), which leaves the choice of tab to the popup, and Open(-1, Tab::Daily)
    // through ShowQuestsPopupOnTab. Returns once the popup is fully visible.
    QuestsPopup& Open(int questID = -1, Tab tab = Tab::Unset) {
        if (questID >= 0 || tab == Tab::Unset)
            Managers::Achievement()->ShowQuestsPopup(questID);
        else
            Managers::Achievement()->ShowQuestsPopupOnTab(static_cast<int>(tab));
        QuestsPopup* popup = nullptr;
        // The lambda looks the popup up afresh on each poll and leaves the pointer in the local.
        // The state has to be checked as well, since a hidden popup from an earlier opening still
        // exists. EXPECT is used because gtest's ASSERT macros need a function returning void.
        EXPECT_TRUE(RunUntil([&popup] {
            popup = engine::GameObject::FindObjectOfType<QuestsPopup>();
            return popup && popup->State == Popup::TState::Visible;
        }));
        return *popup;
    }

    // Waits until hiding has finished, so that the next Open, which gets the same instance, starts
    // from a hidden popup and can't mistake the old display for the new one.
    void Close(QuestsPopup& popup) {
        popup.Hide();
        ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
    }

    // Keeps the order of the list, so comparing the result checks the popup's sorting as well as
    // its contents.
    static std::vector<int> Ids(const std::vector<QuestsPopup::QuestPtr>& quests) {
        std::vector<int> ids;
        for (const auto& quest : quests) ids.push_back(quest->ID);
        return ids;
    }
    // The rows shown, top to bottom.
    static std::vector<int> ShownRows(const QuestsPopup& popup) {
        std::vector<int> ids;
        // Rows() holds a row for every quest whatever the tab, and the rows that don't belong to
        // the tab are inactive. Filtering on activeSelf gives what the player sees.
        for (QuestView* row : popup.Rows())
            if (row->gameObject().activeSelf()) ids.push_back(row->questID);
        return ids;
    }
    // One entry per tab, in tab order. A tab without a badge object counts as off and is not
    // skipped, so the positions keep matching the tabs.
    static std::vector<bool> Badges(const QuestsPopup& popup) {
        std::vector<bool> on;
        for (const auto& badge : popup._tabNotificationBadges) on.push_back(badge && badge->activeSelf());
        return on;
    }
    // Asks for activeInHierarchy, so a label that is itself active under an inactive parent counts
    // as not shown. An empty handle gives false too.
    static bool Shown(const engine::Handle<engine::Label>& label) {
        return label && label->gameObject().activeInHierarchy();
    }

    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        // The picture goes to a temporary directory; setting this variable to a directory also
        // keeps a copy there. Files of the same name are overwritten, so the tests can be run
        // repeatedly with the same directory.
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    testsupport::TempDir pictures_;
    engine::Lifetime owner_;
};

TEST_F(QuestsPopupClient, Lists_TabChosenOnOpening_RowsPerTab_Pictures) {
    Boot();
    QuestsPopup& popup = Open();
    // Compared in exact order, which is not the order of the ids: the popup sorts its lists
    // itself.
    EXPECT_EQ(Ids(popup.MegaQuests()), (std::vector<int>{1202, 1201, 1204}));
    EXPECT_EQ(Ids(popup.DailyQuests()), (std::vector<int>{1301}));
    EXPECT_EQ(Ids(popup.GameplayQuests()), (std::vector<int>{1203, 1302}));
    EXPECT_EQ(popup.Tab(), Tab::MegaQuests) << "mega quest mode with mega quest tasks";
    // Six of each: three mega quests, one daily and two gameplay quests. The three parts of 1302
    // are not rows of their own until it is expanded.
    EXPECT_EQ(popup.Rows().size(), popup.AllQuests().size());
    EXPECT_TRUE(popup._milestoneTracker->gameObject().activeInHierarchy());
    Picture("QuestsPopup-MegaQuests.png");

    struct Case {
        Tab tab;
        std::vector<int> rows;
        // Whether the milestone tracker is visible on the tab.
        bool bar;
        const char* picture;
    };
    for (const Case& c :
         {Case{Tab::Daily, {1301}, false, "QuestsPopup-Daily.png"},
          Case{Tab::Gameplay, {1203, 1302}, false, "QuestsPopup-Gameplay.png"},
          Case{Tab::All, {1202, 1203, 1201, 1204, 1301, 1302}, true, "QuestsPopup-All.png"}}) {
        SCOPED_TRACE(QuestsPopup::TabName(c.tab));
        ASSERT_TRUE(engine::Ui::Tap(std::string("/V2Container/QuestsPopup/Tabs/") +
                                    QuestsPopup::TabMemberName(c.tab) + "Tab"));
        // The condition is never true, so this simply lets the program run up to the limit before
        // the state is read. The false result is expected and ignored.
        RunUntil([] { return false; }, 3);
        EXPECT_EQ(popup.Tab(), c.tab);
        std::vector<int> shown = ShownRows(popup);
        std::vector<int> expected = c.rows;
        // Both sides are sorted, so this compares which rows a tab shows and not their order. The
        // expected lists above need not follow the screen.
        std::sort(shown.begin(), shown.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(popup._milestoneTracker->gameObject().activeInHierarchy(), c.bar);
        EXPECT_FALSE(Shown(popup.NoQuestsMessage));
        EXPECT_EQ(engine::Ui::LabelText("/V2Container/QuestsPopup/Tab"), QuestsPopup::TabName(c.tab));
        Picture(c.picture);
    }
    // The tab buttons report where the player went.
    EXPECT_EQ(std::get<std::string>(popup.TabAnalytics(Tab::Daily).at("sub_nav_element_name")), "Daily");
    EXPECT_EQ(std::get<std::string>(popup.TabAnalytics(Tab::MegaQuests).at("sub_nav_element_name")),
              "MegaQuests");
    EXPECT_EQ(std::get<std::string>(popup.TabAnalytics(Tab::All).at("nav_element_name")), "quests_popup");
    EXPECT_EQ(std::get<std::string>(popup.TabAnalytics(Tab::All).at("result")), "Navigate");

    // The rewards tab hosts the mega quest track in place of the list.
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/QuestsPopup/Tabs/RewardsTab"));
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(popup.Tab(), Tab::Rewards);
    // The two views take turns: exactly one of the rewards view and the quests view is active in
    // the hierarchy here.
    EXPECT_TRUE(popup._rewardsView->gameObject().activeInHierarchy());
    EXPECT_FALSE(popup._questsView->gameObject().activeInHierarchy());
    Picture("QuestsPopup-Rewards.png");

    // Every tab tap reached the analytics manager as "nav_actions", in the order tapped.
    std::vector<std::string> navTabs;
    for (const auto& event : Managers::Analytics()->SentBasicEvents()) {
        // The name is tested first because other events need not carry nav_element_name, and at()
        // would throw on them. Navigation reported by other parts of the program is skipped as
        // well.
        if (event.name != "nav_actions" ||
            std::get<std::string>(event.args.at("nav_element_name")) != "quests_popup")
            continue;
        EXPECT_EQ(std::get<std::string>(event.args.at("result")), "Navigate");
        navTabs.push_back(std::get<std::string>(event.args.at("sub_nav_element_name")));
    }
    // MegaQuests is absent although the popup opened on it: that tab was chosen by the popup and
    // not tapped. The TabAnalytics calls above add nothing either, as they only build the
    // arguments.
    EXPECT_EQ(navTabs, (std::vector<std::string>{"Daily", "Gameplay", "All", "Rewards"}));
    Close(popup);

    // Highlighted quests choose their tab; a quest in no list (a part) opens All.
    struct Opening {
        // The quest to highlight, or -1 to open on the given tab with no highlight.
        int quest;
        Tab given, expected;
    };
    for (const Opening& o :
         {Opening{1203, Tab::Unset, Tab::Gameplay}, Opening{1301, Tab::Unset, Tab::Daily},
          Opening{1204, Tab::Unset, Tab::MegaQuests}, Opening{13022, Tab::Unset, Tab::All},
          Opening{-1, Tab::Gameplay, Tab::Gameplay}, Opening{-1, Tab::Rewards, Tab::Rewards}}) {
        SCOPED_TRACE(o.quest);
        QuestsPopup& again = Open(o.quest, o.given);
        EXPECT_EQ(&again, &popup) << "one instance, kept while hidden";
        EXPECT_EQ(again.Tab(), o.expected);
        // A part has no row in the lists, so asking for 13022 leaves the highlight at -1, the same
        // value as an opening without a quest.
        EXPECT_EQ(again.HighlightShown(), o.quest == 13022 ? -1 : o.quest);
        if (o.quest > 0 && o.quest != 13022) {
            // Kept in one local so that begin, end and the iterator dereferenced below all belong
            // to the same container.
            const auto rows = again.Rows();
            const auto row =
                std::find_if(rows.begin(), rows.end(), [&o](QuestView* r) { return r->questID == o.quest; });
            ASSERT_NE(row, rows.end());
            EXPECT_EQ((*row)->Frame->spriteName(), "btn_yellow");
        }
        Close(again);
    }
}

// Each row's reward tiles carry their amounts, though the rows are built before they show.
TEST_F(QuestsPopupClient, RewardTiles_ShowTheirAmounts) {
    // Gives 1203 three kinds of reward, written as gold, xp, hc, so that the order of its tiles
    // can be told apart from the order in the reply.
    Boot([](nlohmann::ordered_json& init) {
        for (auto& quest : init["user_achievements"])
            if (quest["id"] == 1203) quest["rewards"] = {{"gold", 100}, {"xp", 30}, {"hc", 2}};
    });
    QuestsPopup& popup = Open(-1, Tab::All);
    std::map<int, std::vector<std::string>> amounts;
    for (QuestView* row : popup.Rows())
        for (const auto& tile : row->Rewards())
            if (const auto* label = tile ? tile->GetComponentInChildren<engine::Label>(true) : nullptr)
                amounts[row->questID].push_back(label->text());
    // For 1203 the tiles read xp, gold, hc, though the reply lists gold first: the order comes
    // from the row and not from the JSON. Quests 1301 and 1302 are left out of the comparison.
    const std::map<int, std::vector<std::string>> expected = {
        {1201, {"+500"}}, {1202, {"+10"}}, {1203, {"+30", "+100", "+2"}}, {1204, {"+5"}}};
    for (const auto& [quest, texts] : expected) {
        SCOPED_TRACE(quest);
        // operator[] yields an empty vector for a quest whose tiles had no label, so that case
        // fails as a mismatch with the expected texts.
        EXPECT_EQ(amounts[quest], texts);
    }
}

// Each case is a complete run of the program with its own init reply, from Boot to EndProcess.
// Only quest 1203 is left in it, so the gameplay tab is the one tab with something to open on.
TEST_F(QuestsPopupClient, EmptyLists_ChooseTheFirstFilledTab_DailyLockAndEmptyTexts) {
    struct Case {
        const char* name;
        bool megaQuestOn;
        bool daily;
        // 0 leaves the fixture's feature locks as they are; a positive value replaces them with a
        // single lock on daily quests.
        int lockLevel;
        // Sent as current_gameplay_quests. It decides the empty text: with 3 the tab says that no
        // quests are available, with 0 that all gameplay quests are complete.
        std::optional<int> remaining;
        Tab opened;
        // Shown on the daily tab (empty): the locked text, else the empty text.
        bool locked;
        std::string text;
    };
    for (const Case& c : {
             Case{"no mega quest, gameplay only", false, false, 0, 3, Tab::Gameplay, false,
                  "NoQuestsAvailable"},
             Case{"daily lock above the level", false, false, 50, 3, Tab::Gameplay, true,
                  "Reach Level 50 to Unlock More Quests"},
             Case{"all gameplay quests done", false, false, 0, 0, Tab::Gameplay, false,
                  "AllGameplayQuestsComplete"},
         }) {
        SCOPED_TRACE(c.name);
        // Boot calls this after its own additions, so the filter also removes the daily quest 1301
        // and the multi-quest 1302 it has just appended.
        Boot([&c](nlohmann::ordered_json& init) {
            auto& quests = init["user_achievements"];
            nlohmann::ordered_json kept = nlohmann::ordered_json::array();
            for (auto& quest : quests)
                if (quest["id"] == 1203) kept.push_back(quest);
            quests = kept;
            if (!c.megaQuestOn) init["user_mega_quest"] = nlohmann::ordered_json::array();
            if (c.remaining) init["current_gameplay_quests"] = *c.remaining;
            if (c.lockLevel > 0) {
                auto& config = init["config_data"];
                // The explicit array() makes this a list that holds one object, as in [{"feature":
                // "daily_quests", "level": 50}]. With bare braces the library would have to guess
                // between an object and an array.
                config["feature_lock"] =
                    nlohmann::ordered_json::array({{{"feature", "daily_quests"}, {"level", c.lockLevel}}});
            }
        });
        QuestsPopup& popup = Open();
        EXPECT_EQ(popup.Tab(), c.opened);
        EXPECT_FALSE(popup._tabs->At(0)->gameObject().activeSelf()) << "no mega quest: no rewards tab";
        EXPECT_FALSE(popup._infoButton->activeSelf());
        popup.SelectTab(Tab::Daily);
        // The two messages exclude each other: with the lock at level 50 the locked text shows and
        // the empty text is hidden, and without it the reverse.
        EXPECT_EQ(Shown(popup.DailyQuestsLockedMessage), c.locked);
        EXPECT_EQ(Shown(popup.NoQuestsMessage), !c.locked);
        const auto& label = c.locked ? popup.DailyQuestsLockedMessage : popup.NoQuestsMessage;
        EXPECT_EQ(label->text(), c.text);
        Close(popup);
        // The order matters: the program is stopped before its data directory is emptied, and the
        // next case then boots without anything this one saved, such as quests marked as seen.
        EndProcess();
        ClearDataDir();
    }
}

TEST_F(QuestsPopupClient, Badges_NeedEveryQuestOfTheListUnseen_RowsShowNewOnTheFirstVisitOnly) {
    Boot();
    QuestsPopup& popup = Open(-1, Tab::All);
    // Every quest is unseen at first; opening All marks them all seen.
    ASSERT_EQ(popup.Tab(), Tab::All);
    const auto rows = popup.Rows();
    // Counted on the first visit. Of the six rows, 1203 has status 2 and shows no badge, which
    // leaves five.
    const int newRows = static_cast<int>(std::count_if(rows.begin(), rows.end(), [](QuestView* r) {
        return r->NotificationBadge && r->NotificationBadge->activeSelf();
    }));
    EXPECT_EQ(newRows, 5) << "every quest but the claimed one shows new on the first visit";
    EXPECT_EQ(Badges(popup), (std::vector<bool>{true, false, false, false, false}));
    Close(popup);
    QuestsPopup& again = Open(-1, Tab::All);
    for (QuestView* row : again.Rows()) EXPECT_FALSE(row->NotificationBadge->activeSelf()) << row->questID;
    Close(again);

    // One unseen quest among seen ones leaves its tab's badge off.
    engine::PlayerPrefs::SetInt("ach_1201", 0);
    // Opened on the rewards tab because opening a quest list marks its quests as seen, which would
    // undo the value just set. One unseen mega quest beside two seen ones is not enough for a
    // badge.
    QuestsPopup& third = Open(-1, Tab::Rewards);
    EXPECT_EQ(Badges(third), (std::vector<bool>{false, false, false, false, false}));
    // Written after the badges of this opening were read; they count from the next one. Together
    // with 1201 the whole mega quest list is then unseen again.
    for (int id : {1202, 1204}) engine::PlayerPrefs::SetInt("ach_" + std::to_string(id), 0);
    Close(third);
    QuestsPopup& fourth = Open(-1, Tab::Rewards);
    EXPECT_EQ(Badges(fourth), (std::vector<bool>{false, true, false, false, true}));
    Close(fourth);
}

TEST_F(QuestsPopupClient, MultiQuest_PartsByStatusAfterItsRow_CollapsedBySecondTapOrTabChange) {
    Boot();
    QuestsPopup& popup = Open(-1, Tab::Gameplay);
    // Called directly with the id, which takes the same path as a tap on the row: for a
    // multi-quest it expands or collapses the parts and navigates nowhere.
    popup.HandleQuestAction(1302);
    ASSERT_EQ(popup.ExpandedQuest(), 1302);
    std::vector<int> parts;
    for (QuestView* part : popup.PartRows()) parts.push_back(part->questID);
    EXPECT_EQ(parts, (std::vector<int>{13022, 13023, 13021})) << "open, ready, complete";
    std::vector<int> order;
    // Reads the laid-out container and not Rows(), so it shows where the parts were inserted:
    // directly after 1302, the row they belong to.
    for (const auto& item : popup._listContainer->items())
        order.push_back(item.object->GetComponent<QuestView>()->questID);
    EXPECT_EQ(order, (std::vector<int>{1203, 1302, 13022, 13023, 13021}));
    const QuestView* row = popup.Rows()[1];
    // Parts are indented by 0.3 against a list row. Only x is compared, and with a tolerance,
    // since the positions are floating-point results.
    EXPECT_NEAR(popup.PartRows()[0]->transform().localPosition().x - row->transform().localPosition().x, 0.3f,
                1e-4);
    EXPECT_TRUE(popup.PartRows()[0]->SubQuestIndicator->activeSelf());
    // A part not held does nothing.
    popup.PartRows()[0]->ShowInfo();
    EXPECT_EQ(popup.State, Popup::TState::Visible);

    popup.HandleQuestAction(1302);
    // Collapsing by a second tap resets the expanded quest at once, but the part rows are checked
    // after a short run. After a change of tab, below, they have to be gone without any wait.
    EXPECT_EQ(popup.ExpandedQuest(), -1);
    RunUntil([] { return false; }, 2);
    EXPECT_TRUE(popup.PartRows().empty());
    popup.HandleQuestAction(1302);
    popup.SelectTab(Tab::All);
    EXPECT_EQ(popup.ExpandedQuest(), -1);
    EXPECT_TRUE(popup.PartRows().empty());

    // A quest no longer held: nothing happens.
    popup.HandleQuestAction(4242);
    EXPECT_EQ(popup.State, Popup::TState::Visible);
    Close(popup);
}

TEST_F(QuestsPopupClient, MissionQuest_StartDialogOnce_ThenTheMapOnItsCampaign_ScrollsInPlaceOnTheMap) {
    Boot();
    QuestsPopup& popup = Open(-1, Tab::MegaQuests);
    // Taps the row itself, so the whole chain is exercised: the row's tap, the popup's action, the
    // hiding of the popup and the speech dialog.
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/QuestsPopup/QuestsView/ListArea/Scroll/List/Quest1201"));
    ASSERT_TRUE(RunUntil([] {
        auto* speech = engine::GameObject::FindObjectOfType<CharacterSpeechPopup>();
        return speech && speech->State == Popup::TState::Visible;
    }));
    EXPECT_EQ(popup.State, Popup::TState::Hidden);
    // The navigation waits for this dialog. Closing it is what sends the player on to the map.
    engine::GameObject::FindObjectOfType<CharacterSpeechPopup>()->Hide();
    // Both conditions are needed: the parameters and the map's own popups are examined next, so
    // the screen must be the map and its loading must be over.
    ASSERT_TRUE(RunUntil([] {
        return Managers::Screen()->CurrentScreen() == TScreen::Map && !Managers::Screen()->IsLoading();
    }));
    const auto& params = *Managers::Screen()->ScreenParams();
    EXPECT_EQ(params.at("PARAM_CAMPAIGN_ID"), "2");
    EXPECT_EQ(params.at("PARAM_MISSION_ID"), "21");
    // The default of 1 makes the check strict: a missing preference would read as 1 and fail, so a
    // 0 must really have been stored.
    EXPECT_FALSE(engine::PlayerPrefs::GetInt("showFirstQuestPrompt", 1));

    // On the map itself: the dialog was shown, so the map scrolls and opens the mission at once.
    std::vector<std::string> heard;
    // Registered only after the map has loaded, so the list records what happens on the map and
    // none of the journey there.
    Messenger::AddListener<int, std::string>(
        "MAP_SCROLL_TO_CAMPAIGN", owner_.Watch(), [&heard](int id, std::string track) {
            heard.push_back("scroll " + std::to_string(id) + " [" + track + "]");
        });
    Messenger::AddListener<int>("MAP_SHOW_MISSION", owner_.Watch(),
                                [&heard](int id) { heard.push_back("mission " + std::to_string(id)); });
    // The map opens the quest's mission.
    ASSERT_TRUE(RunUntil([] { return Managers::Popup()->popupIsOpen(); }));
    // Clears away the mission popup, then waits until touch is enabled again, so the second
    // opening starts from an idle map.
    Managers::Popup()->HideAllPopups(true);
    ASSERT_TRUE(
        RunUntil([] { return Managers::Screen()->TouchEnabled() && !Managers::Popup()->popupIsOpen(); }));
    QuestsPopup& onMap = Open(-1, Tab::MegaQuests);
    onMap.HandleQuestAction(1201);
    ASSERT_TRUE(RunUntil([&heard] { return !heard.empty(); }));
    // The track is taken from the mission data and not written into the test. A campaign without
    // one is expected to send an empty text between the brackets.
    const auto campaign = Managers::Mission()->GetCampaign(2);
    const std::string track = campaign && campaign->Track ? *campaign->Track : "";
    // Compares the order too: the map scrolls to campaign 2 before mission 21 is opened on it.
    EXPECT_EQ(heard, (std::vector<std::string>{"scroll 2 [" + track + "]", "mission 21"}));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Map);
    EXPECT_FALSE(Managers::Screen()->IsLoading()) << "no reload";
}

TEST_F(QuestsPopupClient, GoToQuest_OnTheHomeScreen_ByType) {
    Boot();
    AchievementManager& quests = *Managers::Achievement();
    std::vector<std::string> heard;
    // event is captured by value because the loop variable changes with each turn, while heard is
    // captured by reference so that all listeners write to the one list.
    for (const char* event : {"DISPLAY_QORV_PANEL", "SHOW_GUILD_POPUP", "SHOW_INVENTORY_POPUP"})
        Messenger::AddListener<>(event, owner_.Watch(), [&heard, event] { heard.push_back(event); });
    Messenger::AddListener<int>("SHOW_CHALLENGES", owner_.Watch(), [&heard](int id) {
        heard.push_back("SHOW_CHALLENGES " + std::to_string(id));
    });
    Messenger::AddListener<int>("DISPLAY_MULTI_QUEST", owner_.Watch(), [&heard](int id) {
        heard.push_back("DISPLAY_MULTI_QUEST " + std::to_string(id));
    });
    // An empty events list means that the type must send none of the messages listened for here.
    struct Case {
        ServiceDeepLinkData::QuestType type;
        std::vector<std::string> events;
    };
    using T = ServiceDeepLinkData::QuestType;
    // The number tells which value is passed on: a multi-quest sends the quest's own id, 77, while
    // a challenge quest sends 0 although its id is 77 as well.
    for (const Case& c :
         {Case{T::Qorv, {"DISPLAY_QORV_PANEL"}}, Case{T::Guild, {"SHOW_GUILD_POPUP"}},
          Case{T::Inventory, {"SHOW_INVENTORY_POPUP"}}, Case{T::Challenge, {"SHOW_CHALLENGES 0"}},
          Case{T::MultiQuest, {"DISPLAY_MULTI_QUEST 77"}}, Case{T::PlayerLevel, {}}, Case{T::Misc, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        heard.clear();
        // Set again before each call, so the 0 read afterwards is the work of this call and not
        // left over from the case before.
        engine::PlayerPrefs::SetInt("showFirstQuestPrompt", 1);
        ServiceAchievementData quest;
        quest.ID = 77;
        quest.Type = static_cast<int>(c.type);
        quests.GoToQuest(quest, {"quests_popup", "", -1});
        EXPECT_EQ(heard, c.events);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("showFirstQuestPrompt", 1), 0) << "every call clears the arrow";
        EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
        EXPECT_FALSE(Managers::Screen()->IsLoading());
        // Some types may have opened a popup in answer. It is closed before the next case, so that
        // each starts from a bare home screen.
        Managers::Popup()->HideAllPopups(true);
        RunUntil([] { return !Managers::Popup()->popupIsOpen(); });
    }

    // The ad-boost quests' popup, from the quests popup's context.
    ServiceAchievementData ads;
    ads.Type = static_cast<int>(T::AdBoost);
    quests.GoToQuest(ads, {"quests_popup", "", -1});
    ASSERT_TRUE(RunUntil([] {
        auto* popup = engine::GameObject::FindObjectOfType<WatchAdsPopup>();
        return popup && popup->State == Popup::TState::Visible;
    }));
    // The context given as "quests_popup" reaches the popup in its display form, "Quests Popup".
    EXPECT_EQ(engine::GameObject::FindObjectOfType<WatchAdsPopup>()->TrackingContext(), "Quests Popup");
    Managers::Popup()->HideAllPopups(true);
    RunUntil([] { return !Managers::Popup()->popupIsOpen(); });

    // A store quest on the home screen opens the shop in place.
    ServiceAchievementData store;
    store.Type = static_cast<int>(T::Store);
    quests.GoToQuest(store, {"quests_popup", "", -1});
    ASSERT_TRUE(RunUntil([] {
        auto* shop = engine::GameObject::FindObjectOfType<ShopPopup>();
        return shop && shop->State == Popup::TState::Visible;
    }));
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);

    // The arena quests all lead to the arena screen.
    Managers::Popup()->HideAllPopups(true);
    RunUntil([] { return !Managers::Popup()->popupIsOpen(); });
    ServiceAchievementData combat;
    combat.Type = static_cast<int>(T::Combat);
    quests.GoToQuest(combat, {"quests_popup", "", -1});
    // Checked straight after the call, without running the program, so the navigation has begun
    // but not ended. That is why the target is read from NextScreen and not from CurrentScreen.
    EXPECT_TRUE(Managers::Screen()->IsLoading());
    EXPECT_EQ(Managers::Screen()->NextScreen(), TScreen::PvP);
}

}  // namespace

namespace {

// Tests a single row outside the popup. It takes Boot from the base, which must run before View,
// and adds a way to make a row from any quest JSON.
class QuestViewClient : public QuestsPopupClient {
  protected:
    QuestView& View(const std::string& json) {
        // Has to come before Instantiate, which looks the template up. It runs again on every call
        // of View, so registering repeatedly must do no harm.
        QuestView::RegisterTemplates();
        engine::GameObject* row = engine::Templates::Instantiate(QuestView::kTemplate);
        EXPECT_NE(row, nullptr);
        auto& view = *row->GetComponent<QuestView>();
        view.initialize(std::make_shared<ServiceAchievementData>(VyxCore::Data::JSONObject::FromText(json)),
                        false);
        return view;
    }
};

TEST_F(QuestViewClient, Countdown_ColourByHoursOfTheDay_ExpiredInRed) {
    Boot();
    QuestView& view = View(
        R"({"id":5001,"type":1,"name":"Timed","progress":0,"max_progress":1,"end_time":1,"duration":1})");
    EXPECT_FALSE(view._progressBarFrame->activeSelf()) << "a goal of one has no bar";
    struct Case {
        float seconds;
        std::string text;
        engine::Color colour;
    };
    // All three colours have a red component of 1, so the comparison below looks at green and blue
    // alone: 0 and 0 for red, about 0.92 and 0.02 for yellow, 1 and 1 for white.
    const engine::Color red{1, 0, 0, 1}, yellow{1, 235.0f / 255, 4.0f / 255, 1},
        white = engine::Color::white();
    // The text counts whole hours, so 25 hours read "25:00:00", but the colour goes by the hours
    // past full days: 25 leaves 1 and is red like the last hour. Fractions are cut and not
    // rounded, so 3599.5 seconds give "00:59:59".
    for (const Case& c :
         {Case{25 * 3600.0f, "25:00:00", red}, Case{13 * 3600.0f, "13:00:00", white},
          Case{3 * 3600.0f, "03:00:00", yellow}, Case{3599.5f, "00:59:59", red}, Case{0, "Expired", red}}) {
        SCOPED_TRACE(c.text);
        // The remaining time is set by hand and the display refreshed directly. No frame runs in
        // between, so the clock can't shift the expected text.
        view.questTimeRemaining = c.seconds;
        view.RefreshCountdownDisplay();
        EXPECT_TRUE(view.TimerFrame->activeSelf());
        EXPECT_EQ(view.TimerText->text(), c.text);
        EXPECT_FLOAT_EQ(view.TimerText->color().g, c.colour.g);
        EXPECT_FLOAT_EQ(view.TimerText->color().b, c.colour.b);
    }
    // Tapped once expired: the expired message, not the row's action.
    int actions = 0;
    // The last case above left 0 seconds, so the row is expired when it is tapped. With 60 seconds
    // put back, the same row calls its action again.
    view.SetOnShowInfo([&actions](int) { ++actions; });
    view.ShowInfo();
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(RunUntil([] { return Managers::Popup()->popupIsOpen(); }));
    view.questTimeRemaining = 60;
    view.ShowInfo();
    EXPECT_EQ(actions, 1);
}

TEST_F(QuestViewClient, RewardTiles_InOrder_OneStays_SeveralTakeTurns_CardsGeneric) {
    Boot();
    struct Case {
        const char* name;
        std::string rewards;
        std::vector<std::string> texts;
    };
    // Each kind of reward gets a tile of its own with a "+" amount, but cards are gathered into
    // one: two cards become a single tile reading "x2".
    for (const Case& c : {
             Case{"one tile", R"({"gold":50})", {"+50"}},
             Case{"three tiles", R"({"xp":5,"gold":50,"hc":3})", {"+5", "+50", "+3"}},
             Case{"two cards", R"({"card":[{"id":101},{"id":102}]})", {"x2"}},
         }) {
        SCOPED_TRACE(c.name);
        QuestView& view =
            View(R"({"id":5002,"type":1,"name":"Rewards","progress":1,"max_progress":4,"rewards":)" +
                 c.rewards + "}");
        EXPECT_TRUE(view._progressBarFrame->activeSelf());
        EXPECT_EQ(view._progressText->text(), "1/4");
        // An ASSERT, because the loop below indexes Rewards() by the expected count.
        ASSERT_EQ(view.Rewards().size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i)
            EXPECT_EQ(view.Rewards()[i]->GetComponentInChildren<engine::Label>(true)->text(), c.texts[i]);
        RunUntil([] { return false; }, 2);
        const auto shown = [&view] {
            std::vector<int> on;
            for (std::size_t i = 0; i < view.Rewards().size(); ++i)
                if (view.Rewards()[i]->activeSelf()) on.push_back(static_cast<int>(i));
            return on;
        };
        EXPECT_EQ(shown(), std::vector<int>{0});
        // Over two cycle times the tiles take turns; a single tile stays.
        RunUntil([&view, &shown] { return view.Rewards().size() > 1 && shown() == std::vector<int>{1}; },
                 200);
        // With one tile the wait above can't end early, so this shows the tile still on after the
        // full 200. With three it ended as soon as the second tile alone was active.
        EXPECT_EQ(shown(), view.Rewards().size() > 1 ? std::vector<int>{1} : std::vector<int>{0});
        // The row belongs to the engine and not to the test, so it is removed by hand before the
        // next case makes its own.
        engine::Destroy(&view.gameObject());
    }
}

}  // namespace

namespace {

TEST_F(QuestsPopupClient, HomeQuestButton_Markers_BadgeCounterAndFirstQuestArrow) {
    // Set before Boot, so the preference is already there when the home screen is built.
    engine::PlayerPrefs::SetInt(FirstQuestPrompt::SHOW_FIRST_QUEST_PROMPT, 1);
    Boot();
    engine::GameObject* button = engine::GameObject::FindByPath("/UIContainer/QuestsButton");
    ASSERT_NE(button, nullptr);
    QuestButton* badge = button->GetComponent<QuestButton>();
    ASSERT_NE(badge, nullptr) << "the home screen's quest button carries the markers";
    AchievementManager& quests = *Managers::Achievement();
    // Taken from the manager and not fixed here, so the label is checked against the live count.
    // The assertion that it is above zero keeps the checks on the visible markers meaningful.
    const int unseen = quests.UnseenAchievementCount();
    ASSERT_GT(unseen, 0);
    EXPECT_TRUE(badge->_claimable->activeSelf());
    EXPECT_TRUE(badge->_notification->activeSelf());
    EXPECT_EQ(engine::Ui::LabelText("/UIContainer/QuestsButton/QuestMarkers/NewQuests/Text"),
              std::to_string(unseen));
    auto* prompt = button->GetComponentInChildren<FirstQuestPrompt>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->Arrow->activeSelf());

    // Navigation to a quest takes the arrow away.
    ServiceAchievementData level;
    level.Type = static_cast<int>(ServiceDeepLinkData::QuestType::PlayerLevel);
    quests.GoToQuest(level, {"quests_popup", "", -1});
    EXPECT_FALSE(prompt->Arrow->activeSelf());

    // Every quest seen and nothing claimable: the badge and the counter go.
    quests.MarkSeenAchievements(quests.GetAllAchievements());
    Messenger::Broadcast("ACHIEVEMENTS_UPDATED");
    // Called directly after the broadcast, so the checks below don't depend on when the button
    // would next update itself.
    badge->Refresh();
    // Marking quests as seen doesn't affect a milestone reward waiting to be claimed. If there is
    // one, both markers stay on and the counter reads "0"; if not, both go.
    const bool claimable = quests.MegaQuestMilestoneClaimable();
    EXPECT_EQ(badge->_claimable->activeSelf(), claimable);
    EXPECT_EQ(badge->_notification->activeSelf(), claimable);
    if (claimable) {
        EXPECT_EQ(engine::Ui::LabelText("/UIContainer/QuestsButton/QuestMarkers/NewQuests/Text"), "0");
    }
}

}  // namespace
