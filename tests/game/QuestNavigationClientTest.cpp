// Quest navigation in the running client against the fixture's own quests: a walk from screen to
// screen where each quest type is sent from its target screen or from another, a multi-quest's part
// that leads to the arena, and the tutorial mission started straight from a campaign quest.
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
#include "campaign/QuestView.h"
#include "campaign/QuestsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Ui.h"
#include "fixture/BaseUrl.h"
#include "records/ServiceAchievementData.h"
#include "store/ShopPopup.h"
#include "support/TempDir.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using Tab = QuestsPopup::QuestTab;
using QuestType = ServiceDeepLinkData::QuestType;

// Sends quests on their way, either through a row of the quests popup or directly through the
// achievement manager, and checks where the player ends up. Boot sets up the server's start-up
// reply, brings the client to the home screen and forgets the requests made so far. From there a
// test opens the popup or calls GoToQuest, reads the pending navigation at once, and then steps
// until the target screen takes touches. Popups left over are closed before the next step of a
// walk, and a test that boots several times ends the process and clears its data in between.
class QuestNavigationClient : public ClientFixture {
  protected:
    // The optional change edits the merged start-up reply before the client asks for it; without
    // one the fixture's reply stands as it is.
    void Boot(const std::function<void(nlohmann::ordered_json&)>& change = {}) {
        if (change) {
            nlohmann::ordered_json init = MergedInitJson();
            change(init);
            server_->SetReply(
                "init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
        }
        BootHome();
        // Drops the start-up's requests, so that a later index 0 is the first request the test
        // itself caused.
        server_->ClearRequests();
    }

    // A quest id wins over a tab. Open() passes -1 and Unset and takes the first branch; Open(-1,
    // Tab::Gameplay) takes the second. Returns once the popup has reached its visible state, not
    // as soon as it exists.
    QuestsPopup& Open(int questID = -1, Tab tab = Tab::Unset) {
        if (questID >= 0 || tab == Tab::Unset)
            Managers::Achievement()->ShowQuestsPopup(questID);
        else
            Managers::Achievement()->ShowQuestsPopupOnTab(static_cast<int>(tab));
        QuestsPopup* popup = nullptr;
        EXPECT_TRUE(RunUntil([&popup] {
            popup = engine::GameObject::FindObjectOfType<QuestsPopup>();
            return popup && popup->State == Popup::TState::Visible;
        }));
        return *popup;
    }

    // The first popup of type T, or a type derived from it, whose state is Visible. One that is
    // listed but in another state does not count, and null means none was found.
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(popup); found && found->State == Popup::TState::Visible)
                return found;
        return nullptr;
    }

    // Popups a screen opens a little after it arrives are closed too.
    void HideAll() {
        // Five rounds run without an early exit, each waiting up to 300 frames. The result of a
        // single wait is ignored, as only the state after the last round matters.
        for (int i = 0; i < 5; ++i) {
            Managers::Popup()->HideAllPopups(true);
            RunUntil([] { return !Managers::Popup()->popupIsOpen(); }, 300);
        }
        EXPECT_FALSE(Managers::Popup()->popupIsOpen()) << OpenPopups();
    }
    // Text for failure messages: the object names of the popups still listed.
    static std::string OpenPopups() {
        std::string names;
        for (Popup* popup : Managers::Popup()->visiblePopups()) names += popup->gameObject().name() + " ";
        return names;
    }

    // The current screen alone is not enough: loading must be over and touches accepted too, so
    // that the next step can act at once. False when the frames run out first.
    bool Arrived(TScreen screen) {
        return RunUntil([screen] {
            const ScreenManager* screens = Managers::Screen();
            return screens->CurrentScreen() == screen && !screens->IsLoading() && screens->TouchEnabled();
        });
    }

    static std::vector<int> Ids(const std::vector<QuestsPopup::QuestPtr>& quests) {
        std::vector<int> ids;
        for (const auto& quest : quests) ids.push_back(quest->ID);
        return ids;
    }

    // Captures the screen into the test's temporary folder. With QUOBBLY_KEEP_SHOTS set, the
    // picture is also copied to the folder it names, which is created if need be, and an older
    // picture of the same name is replaced.
    void Picture(const std::string& name) {
        EXPECT_TRUE(engine::Display::Capture(pictures_.path() / name));
        if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
            std::filesystem::create_directories(keep);
            std::filesystem::copy_file(pictures_.path() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    testsupport::TempDir pictures_;
    engine::Lifetime owner_;
};

// The three lists are compared with their order. The popup opened without an id or tab starts on
// the mega quests.
TEST_F(QuestNavigationClient, FixtureQuests_FillEveryTab_LockedAndExpiredRows) {
    Boot();
    QuestsPopup& popup = Open();
    EXPECT_EQ(Ids(popup.MegaQuests()), (std::vector<int>{1202, 1201, 1204, 1024, 1025, 1026}));
    EXPECT_EQ(Ids(popup.DailyQuests()), (std::vector<int>{1020, 1021, 1022, 1032}));
    EXPECT_EQ(Ids(popup.GameplayQuests()), (std::vector<int>{1203, 1002, 1023, 1027, 1031, 1033, 1034}));
    EXPECT_EQ(popup.Tab(), Tab::MegaQuests);

    // Searches the popup's rows anew on each call, so it can be used again after a change of tab;
    // null when no row has the id.
    const auto row = [&popup](int id) -> QuestView* {
        for (QuestView* view : popup.Rows())
            if (view->questID == id) return view;
        return nullptr;
    };
    ASSERT_NE(row(1031), nullptr);
    EXPECT_TRUE(row(1031)->Lock->activeSelf()) << "the locked quest";
    EXPECT_FALSE(row(1020)->Lock->activeSelf());
    // The expired one shows so and answers a tap with the expired message.
    popup.SelectTab(Tab::Daily);
    QuestView* expired = row(1032);
    ASSERT_NE(expired, nullptr);
    // Its countdown draws once the row runs.
    RunUntil([] { return false; }, 3);
    EXPECT_TRUE(expired->TimerFrame->activeSelf());
    EXPECT_EQ(expired->TimerText->text(), "Expired");
    expired->ShowInfo();
    EXPECT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }));
    // Gives a navigation a few frames to begin, so that the checks below would notice one.
    RunUntil([] { return false; }, 5);
    EXPECT_FALSE(Managers::Screen()->IsLoading()) << "an expired quest goes nowhere";
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
    Picture("QuestsPopup-Fixture-Daily.png");
}

TEST_F(QuestNavigationClient, MultiQuestPart_HeldAtTopLevel_LeadsToTheArena) {
    Boot();
    QuestsPopup& popup = Open(-1, Tab::Gameplay);
    ASSERT_TRUE(engine::Ui::Tap("/V2Container/QuestsPopup/QuestsView/ListArea/Scroll/List/Quest1027"));
    // The part rows are read only once the tapped quest is reported as expanded.
    ASSERT_TRUE(RunUntil([&popup] { return popup.ExpandedQuest() == 1027; }));
    std::vector<int> parts;
    for (QuestView* part : popup.PartRows()) parts.push_back(part->questID);
    EXPECT_EQ(parts, (std::vector<int>{1028, 1020, 1029, 1030})) << "open, open, ready, complete";
    Picture("QuestsPopup-Fixture-MultiQuest.png");

    // 1028 is no quest of the manager's own: nothing happens.
    popup.PartRows()[0]->ShowInfo();
    // Three frames in which a wrong navigation would have closed the popup.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(popup.State, Popup::TState::Visible);
    // 1020, an arena quest of its own, closes the popup and goes to the arena.
    popup.PartRows()[1]->ShowInfo();
    // First the popup closes, then the arena is waited for.
    ASSERT_TRUE(RunUntil([&popup] { return popup.State == Popup::TState::Hidden; }));
    ASSERT_TRUE(Arrived(TScreen::PvP));
}

// One walk from screen to screen: every step sends a quest of one type from where the last step
// ended.
TEST_F(QuestNavigationClient, Walk_EachTypeFromItsTargetScreenOrAnother) {
    Boot();
    AchievementManager& quests = *Managers::Achievement();
    std::vector<std::string> heard;
    // The three listeners write into one list, so a step can check which messages were sent and in
    // which order. On the map, quest 1201 gives "scroll 2" and then "mission 21".
    Messenger::AddListener<int, std::string>(
        "MAP_SCROLL_TO_CAMPAIGN", owner_.Watch(),
        [&heard](int id, std::string) { heard.push_back("scroll " + std::to_string(id)); });
    Messenger::AddListener<int>("MAP_SHOW_MISSION", owner_.Watch(),
                                [&heard](int id) { heard.push_back("mission " + std::to_string(id)); });
    Messenger::AddListener<int>("SHOW_CHALLENGES", owner_.Watch(), [&heard](int value) {
        heard.push_back("challenges " + std::to_string(value));
    });
    // One leg of the walk. The params are compared only when the screen changes, and the events
    // must match exactly, so an empty list means that none of the three messages may be heard.
    struct Step {
        const char* name;
        int quest;  // a fixture quest, or 0 for a bare one of `type`
        QuestType type;
        TScreen from, to;
        std::map<std::string, std::string> params;  // of a navigation
        bool shop;
        std::vector<std::string> events;
    };
    using P = std::map<std::string, std::string>;
    // The steps form a chain: each one starts on the screen where the one before it ended. The
    // challenge quest sent from the map ends at home, for example, and the next step begins there.
    // A step added or removed in the middle has to keep this chain whole.
    const std::vector<Step> steps = {
        {"mission quest from home",
         1002,
         QuestType::Mission,
         TScreen::Home,
         TScreen::Map,
         P{{"PARAM_CAMPAIGN_ID", "1"}, {"PARAM_MISSION_ID", "12"}},
         false,
         {}},
        {"mission quest on the map",
         1201,
         QuestType::Mission,
         TScreen::Map,
         TScreen::Map,
         {},
         false,
         {"scroll 2", "mission 21"}},
        {"combo quest on the map", 1034, QuestType::Combo, TScreen::Map, TScreen::Map, {}, false, {}},
        {"store quest on the map", 1021, QuestType::Store, TScreen::Map, TScreen::Map, {}, true, {}},
        {"challenge quest from the map",
         1026,
         QuestType::Challenge,
         TScreen::Map,
         TScreen::Home,
         P{{"SHOW_CHALLENGES", ""}},
         false,
         {}},
        {"challenge quest at home",
         1026,
         QuestType::Challenge,
         TScreen::Home,
         TScreen::Home,
         {},
         false,
         {"challenges 0"}},
        {"upgrade quest from home",
         1022,
         QuestType::Upgrade,
         TScreen::Home,
         TScreen::EditDeck,
         {},
         false,
         {}},
        {"store quest from the deck editor",
         1021,
         QuestType::Store,
         TScreen::EditDeck,
         TScreen::Home,
         P{{"shop", ""}},
         false,
         {}},
        {"arena quest from home", 1020, QuestType::Pvp, TScreen::Home, TScreen::PvP, {}, false, {}},
        {"arena quest in the arena", 1020, QuestType::Pvp, TScreen::PvP, TScreen::PvP, {}, false, {}},
        {"hero upgrade quest from the arena",
         0,
         QuestType::UpgradeHero,
         TScreen::PvP,
         TScreen::PvP,
         {},
         false,
         {}},
        {"store quest in the arena", 1021, QuestType::Store, TScreen::PvP, TScreen::PvP, {}, true, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // Stops the walk when the previous step ended elsewhere, since the later steps would then
        // start from the wrong screen.
        ASSERT_EQ(Managers::Screen()->CurrentScreen(), step.from);
        heard.clear();
        ServiceAchievementData bare;
        // Used when the step names no fixture quest: it carries a type and nothing else set here,
        // as for the hero upgrade.
        bare.Type = static_cast<int>(step.type);
        const auto held = step.quest ? quests.GetAchievement(step.quest) : nullptr;
        if (step.quest) {
            ASSERT_NE(held, nullptr);
            // Ties the table to the fixture: a quest whose type changed there would otherwise test
            // another route than the step's name says.
            ASSERT_EQ(held->Type, static_cast<int>(step.type));
        }
        // The cast gives both branches the common base type, so the held quest or the bare one can
        // be passed by one call.
        quests.GoToQuest(held ? static_cast<const ServiceDeepLinkData&>(*held) : bare,
                         {"quests_popup", "", -1});
        if (step.to != step.from) {
            // The next screen and its params are read before any frame is stepped, while the
            // navigation is still pending.
            EXPECT_EQ(Managers::Screen()->NextScreen(), step.to);
            std::map<std::string, std::string> params;
            // Copied into an ordered map so that the comparison with the step's params does not
            // depend on the order of the entries.
            for (const auto& [key, value] : *Managers::Screen()->ScreenParams()) params[key] = value;
            EXPECT_EQ(params, step.params);
            ASSERT_TRUE(Arrived(step.to));
        } else {
            EXPECT_FALSE(Managers::Screen()->IsLoading()) << "no reload";
        }
        if (step.shop) {
            // Opening the shop can take several frames, so it is waited for; the other steps get
            // three frames for their messages.
            EXPECT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; })) << OpenPopups();
        } else {
            RunUntil([] { return false; }, 3);
        }
        EXPECT_EQ(heard, step.events);
        EXPECT_EQ(Managers::Screen()->CurrentScreen(), step.to);
        // Closes the shop or whatever the new screen opened, so that the next quest is sent with
        // nothing in front.
        HideAll();
    }
}

// Each case is a client process of its own. The last tutorial mission is set to 22, which is also
// the current mission, so the quest starts that mission directly instead of opening the map.
TEST_F(QuestNavigationClient, TutorialMission_CampaignQuestsStartIt_SuccessFightsRefusalStays) {
    struct Case {
        const char* name;
        QuestType type;
        bool refused;
    };
    for (const Case& c : {Case{"mission quest, started", QuestType::Mission, false},
                          Case{"combo quest, started", QuestType::Combo, false},
                          Case{"mission quest, refused", QuestType::Mission, true}}) {
        SCOPED_TRACE(c.name);
        // Mission 21 has its completion entry: 22 is the first tutorial mission not yet won.
        Boot([](nlohmann::ordered_json& init) { init["config_data"]["last_tutorial_mission_id"] = 22; });
        // Scripted after Boot and before the quest is sent, so that the refusal answers the
        // mission start made here.
        if (c.refused)
            server_->ScriptReplies(
                "startMission", {fixture::FixtureReply::Text(
                                    R"({"result":false,"time":1767225601,"version":"412",)"
                                    R"("result_message":["Not enough energy."],"message":"startMission"})")});
        // Built by hand, so that the same id can be sent with either type. In the walk, quest 1002
        // leads to mission 12 on the map; here the request must carry 22.
        ServiceAchievementData quest;
        quest.ID = 1002;
        quest.Type = static_cast<int>(c.type);
        Managers::Achievement()->GoToQuest(quest, {"quests_popup", "", -1});
        // Both checks run before any frame is stepped: touches are off from the call itself, not
        // from the request's reply.
        EXPECT_FALSE(Managers::Screen()->TouchEnabled()) << "no taps while the mission starts";
        EXPECT_FALSE(Managers::Screen()->IsLoading()) << "no map in between";
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("startMission").empty(); }));
        EXPECT_EQ(server_->RequestsFor("startMission")[0].FormValue("mission_id").value_or(""), "22");
        if (c.refused) {
            // The refusal's text reaches the player in a message popup, touches come back, and the
            // client stays at home without loading anything.
            ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }));
            EXPECT_EQ(Visible<MessagePopup>()->Message->text(), "Not enough energy.");
            EXPECT_TRUE(Managers::Screen()->TouchEnabled());
            EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Home);
            EXPECT_FALSE(Managers::Screen()->IsLoading());
        } else {
            // Accepts a load in progress as well as a combat screen already reached, so the test
            // does not depend on the frame at which it looks.
            ASSERT_TRUE(RunUntil([] {
                return Managers::Screen()->IsLoading() ||
                       Managers::Screen()->CurrentScreen() == TScreen::Combat;
            }));
            EXPECT_TRUE(Managers::Screen()->NextScreen() == TScreen::Combat ||
                        Managers::Screen()->CurrentScreen() == TScreen::Combat);
        }
        // The process ends before its data folder is cleared, and both happen before the next
        // Boot, so no case starts with what an earlier one saved.
        EndProcess();
        ClearDataDir();
    }
}

}  // namespace
