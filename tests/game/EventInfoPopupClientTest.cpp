// The event details popup over a real start-up: what it shows by event kind, the challenge's fight
// checks and start, the level stepper, the ranking lists, the reward placement and bad input.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "arena/LeaderboardEntryView.h"
#include "collection/DeckSelectPopup.h"
#include "core/Managers.h"
#include "services/DebugController.h"
#include "records/PvpRankData.h"
#include "engine/PlayerPrefs.h"
#include "events/EventInfoPopup.h"
#include "events/ChallengeBars.h"
#include "events/EventRankViews.h"
#include "events/EventRequirementPopup.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"
#include "records/ServiceGuildWarData.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "records/ServiceConfigData.h"

namespace {

using Tabs = EventInfoPopup::PopupTabs;
using EventPtr = std::shared_ptr<ServiceEventData>;

// Fixture for the event popup tests. A test takes an event from the booted client, bends it to the
// case at hand, opens it with Open and then polls with RunUntil. The managers and the player
// preferences are shared by everything inside one test, so popups left open and stored levels
// carry over to the next case unless they are hidden or set again.
class EventInfoPopupClient : public ClientFixture {
  protected:
    // Goes through the event manager, so the popup is initialised for the event as part of
    // loading. Show has been called on return, but the popup may still be in transition; a test
    // that needs it fully open waits for IsVisible first.
    EventInfoPopup& Open(EventPtr event) {
        auto* popup = static_cast<EventInfoPopup*>(Managers::Events()->LoadEventInfoPopup(std::move(event)));
        EXPECT_NE(popup, nullptr);
        popup->Show();
        return *popup;
    }
    // Clones the manager's record so that a case can edit it without changing what later cases
    // read. Copying the record alone would share ChallengeData through its pointer, hence the
    // second clone. GuildWarData gets no such clone, so tests assign a new object there instead of
    // editing the old one.
    static EventPtr Copy(int eventID) {
        const auto found = Managers::Events()->GetEvent(eventID);
        EXPECT_TRUE(found) << eventID;
        auto copy = std::make_shared<ServiceEventData>(*found);
        if (found->ChallengeData) copy->ChallengeData = std::make_shared<ServiceChallengeData>(*found->ChallengeData);
        return copy;
    }
    // A running non-economy challenge with energy to fight.
    static EventPtr Challenge() {
        // Event 20 has to carry challenge data, which is written here without a check. With level
        // 3 unlocked there is room to step both ways, and energy 4 against a cost of 1 lets a
        // fight pass the energy check.
        auto event = Copy(20);
        event->ChallengeData->Type = static_cast<int>(LTEManager::ChallengeType::Pve);
        event->ChallengeData->Level = 3;
        event->ChallengeData->Energy = 4;
        event->ChallengeData->BattleEnergyCost = 1;
        return event;
    }
    // An unset handle or one whose object is gone counts as not shown. The object's own active
    // flag is read, not that of its parents.
    static bool Shows(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }
    template <class T>
    static T* Shown() {
        // A popup of the right type that is still moving in or out is skipped, because callers go
        // on to read or act on one that has settled in the Visible state.
        for (Popup* shown : Managers::Popup()->visiblePopups())
            if (auto* found = dynamic_cast<T*>(shown); found && found->State == Popup::TState::Visible) return found;
        return nullptr;
    }
    template <class T>
    T* WaitFor() {
        // The result of the wait is dropped on purpose: on a timeout the second lookup returns
        // null, and the caller asserts on that with its own context.
        RunUntil([] { return Shown<T>() != nullptr; }, 600);
        return Shown<T>();
    }
    // The text of the message that shows next; empty when none does.
    std::string LastMessage() {
        MessagePopup* message = WaitFor<MessagePopup>();
        return message && message->Message ? message->Message->text() : std::string();
    }
    void HideAll() {
        // Used between cases. A popup left over from one case could otherwise be found by WaitFor
        // in the next and satisfy its check with the wrong text. The wait covers popups that need
        // some steps to close.
        Managers::Popup()->HideAllPopups(true);
        RunUntil([] { return !Managers::Popup()->popupIsOpen(); });
    }
    // The game's clock, in seconds. Start, end and claim times in these tests are built from it so
    // that they agree with the time the client compares them to.
    static std::int64_t Now() { return Managers::GameTime()->seconds(); }
};

// Table-driven: each row builds its event through a factory, opens it and compares the visible
// tabs and buttons. Because the factories run inside the loop, each row starts from a fresh copy,
// and a row can be built again later.
TEST_F(EventInfoPopupClient, WhatEachKindShows) {
    BootHome();
    struct Case {
        const char* name;
        std::function<EventPtr()> make;
        std::string tabs;  // O R G W X, '-' when hidden
        bool fight, squadFight, score, siegeClose, energy;
    };
    const std::vector<Case> cases = {
        {"challenge", [] { return Challenge(); }, "OR---", true, false, false, false, true},
        {"brawl with rewards", [] { return Copy(26); }, "OR--X", true, false, false, false, false},
        {"economy", [] { return Copy(18); }, "O----", false, false, true, false, false},
        {"hero-squad challenge",
         [] {
             // The type is the one difference from the plain challenge. It replaces the normal
             // fight button with the squad one and leaves the tabs and energy bar as they were.
             auto e = Challenge();
             e->ChallengeData->Type = static_cast<int>(LTEManager::ChallengeType::HeroSquad);
             return e;
         },
         "OR---", false, true, false, false, true},
        {"guild challenge",
         [] {
             auto e = Challenge();
             e->ChallengeData->IsGuildChallenge = true;
             return e;
         },
         "ORG--", true, false, false, false, true},
        {"rumble",
         [] {
             // With HasRankings false the rankings tab is hidden here. The next row differs by
             // VictoryPointFormat 1 alone, and that brings the tab back despite the same flag.
             auto e = Copy(25);
             e->GuildWarData = std::make_shared<ServiceGuildWarData>();
             e->HasRankings = false;
             return e;
         },
         "O-GWX", true, false, false, false, false},
        {"rumble, format 1",
         [] {
             auto e = Copy(25);
             e->GuildWarData = std::make_shared<ServiceGuildWarData>();
             e->GuildWarData->VictoryPointFormat = 1;
             e->HasRankings = false;
             return e;
         },
         "ORGWX", true, false, false, false, false},
        {"siege",
         [] {
             // Starts from the same event as the brawl row, so the change of type is what takes
             // the fight button away and puts the close button in its place.
             auto e = Copy(26);
             e->Type = ServiceEventData::EVENT_TYPE_GUILD_SIEGE;
             // An hour between the end and the claim end lets the countdown check further down
             // tell which of the two times the popup uses.
             e->ClaimEndTime = e->EndTime + 3600;
             return e;
         },
         "OR--X", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventInfoPopup& popup = Open(c.make());
        std::string tabs;
        // The letters follow the order of TabButtons. "OR--X" therefore means that buttons 0, 1
        // and 4 are active while 2 and 3 are hidden.
        const char letters[] = "ORGWX";
        for (int i = 0; i < 5; ++i) tabs += Shows(popup.TabButtons[static_cast<std::size_t>(i)]) ? letters[i] : '-';
        EXPECT_EQ(tabs, c.tabs);
        EXPECT_EQ(Shows(popup.FightButtonGroup), c.fight);
        EXPECT_EQ(Shows(popup.HeroSquadFightButtonGroup), c.squadFight);
        EXPECT_EQ(Shows(popup.EconomyScoreButton), c.score);
        EXPECT_EQ(Shows(popup.GuildSiegeCloseButton), c.siegeClose);
        EXPECT_EQ(popup.EnergyBar->gameObject().activeSelf(), c.energy);
        // The level stepper (its text, arrows and "?") belongs to challenges alone.
        const bool challenge = popup.Event()->Type == ServiceEventData::EVENT_TYPE_CHALLENGE;
        EXPECT_EQ(Shows(popup.LevelStepper), challenge);
        // The debug switch appends the ids.
        const std::string ids = " - " + std::to_string(popup.Event()->EventID) +
                                (popup.Event()->ChallengeData ? "-" + std::to_string(popup.Event()->ChallengeData->ChallengeID)
                                                              : std::string());
        // The expectation follows the debug switch, so the test holds with it on or off. For event
        // 20 with challenge 72 the suffix is " - 20-72"; an event without challenge data gets its
        // event id alone.
        EXPECT_EQ(popup.TitleTextCenter->text(), popup.Event()->Name() + (DebugController::ShowIDs() ? ids : ""));
        HideAll();
    }

    // The rumble of format 1 with rankings opens its rankings on MATCHING with both sub-tabs; without
    // rankings the group hides on POINTS. A siege counts down to its claim end.
    auto rumble = Copy(25);
    rumble->GuildWarData = std::make_shared<ServiceGuildWarData>();
    rumble->GuildWarData->VictoryPointFormat = 1;
    rumble->HasRankings = true;
    EventInfoPopup& both = Open(rumble);
    EXPECT_TRUE(both.RankingsSubTabGroup->gameObject().activeSelf());
    EXPECT_EQ(both.CurrentRankingsSubTab(), EventInfoPopup::RankingsSubTabs::MATCHING);
    HideAll();
    // The same record is changed after its popup has been hidden and is then opened again, so the
    // difference between the two openings comes from this flag alone.
    rumble->HasRankings = false;
    EventInfoPopup& pointsOnly = Open(rumble);
    EXPECT_FALSE(pointsOnly.RankingsSubTabGroup->gameObject().activeSelf());
    EXPECT_EQ(pointsOnly.CurrentRankingsSubTab(), EventInfoPopup::RankingsSubTabs::POINTS);
    HideAll();
    // Relies on the siege being the last row of the table; a row added after it would change which
    // event is tested here.
    auto siege = cases.back().make();
    EventInfoPopup& siegePopup = Open(siege);
    // The countdown may not be filled in when the popup opens, so a positive value is awaited
    // first. The tolerance of two seconds below absorbs the time that passes between the popup's
    // reading of the clock and this one.
    ASSERT_TRUE(RunUntil([&] { return siegePopup.timeLeft() > 0; }, 10));
    EXPECT_NEAR(siegePopup.timeLeft(), static_cast<float>(siege->ClaimEndTime - Now()), 2.0f);
    HideAll();
    // A permanent event's countdown is never written.
    auto permanent = Copy(26);
    permanent->Permanent = true;
    EventInfoPopup& forever = Open(permanent);
    // A predicate that is never true makes RunUntil a plain delay: it runs to its limit, giving
    // the countdown a chance to write its text if it were going to.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(forever.TimeText->text(), "");
}

// Each row breaks one condition of the fight and names the popup that must answer. The last part
// lets every condition hold and follows the start through to the combat screen.
TEST_F(EventInfoPopupClient, TheChallengeFlowChecksInOrder) {
    BootHome();
    const auto leader = Managers::Deck()->CurrentDeckCommander();
    ASSERT_TRUE(leader);
    const auto card = leader->BaseCard();
    // The accessor hands out a const card, so the cast is needed to write to it. The value must be
    // set before the rows run, because they derive a matching requirement from IP and a failing
    // one from IP + 1.
    ASSERT_TRUE(card);
    // The fixture's leader belongs to no show; give it one for the show requirement.
    const_cast<Quobbly::Data::Card&>(*card).IP = 3;
    struct Case {
        const char* name;
        std::function<void(ServiceEventData&)> set;
        std::string message;  // the message shown, or "requirement"/"recharge" for those popups
        bool ipRestriction;
    };
    const std::vector<Case> cases = {
        {"not started", [](ServiceEventData& e) { e.StartTime = Now() + 100; }, "Challenge starts soon!", false},
        {"ended", [](ServiceEventData& e) { e.EndTime = Now() - 1; }, "Challenge has ended.", false},
        {"hero met, show failed",
         [&](ServiceEventData& e) {
             // The hero matches and the show is off by one. Meeting either requirement is enough,
             // so this row and its mirror below must get past the requirement popup.
             e.HeroRequirement = leader->CardID;
             e.HeroIPRequirement = card->IP + 1;
         },
         "", false},
        {"show met, hero failed",
         [&](ServiceEventData& e) {
             e.HeroRequirement = leader->CardID + 1;
             e.HeroIPRequirement = card->IP;
         },
         "", false},
        {"both failed: the hero message",
         [&](ServiceEventData& e) {
             // When neither side is met the hero text wins, which is why ipRestriction is false
             // here. The next row sets the show requirement alone and expects the show text.
             e.HeroRequirement = leader->CardID + 1;
             e.HeroIPRequirement = card->IP + 1;
         },
         "requirement", false},
        {"only the show, failed",
         [&](ServiceEventData& e) { e.HeroIPRequirement = card->IP + 1; },
         "requirement", true},
        {"no energy, free refill: wait",
         [](ServiceEventData& e) {
             // A refill cost of 0 means there is nothing to buy, so the player is told to wait.
             // The next row has the same empty energy with a cost of 5 and gets the recharge popup
             // instead.
             e.ChallengeData->Energy = 0;
             e.ChallengeData->EnergyRefillCost = 0;
         },
         "Wait for Fog Tokens to refill!", false},
        {"no energy, refill for 5",
         [](ServiceEventData& e) {
             e.ChallengeData->Energy = 0;
             e.ChallengeData->EnergyRefillCost = 5;
         },
         "recharge", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto event = Challenge();
        c.set(*event);
        // The requirement met on one side is enough: those cases go on to the (blocked) start.
        event->EndTime = c.message == "Challenge has ended." ? event->EndTime : Now() + 3600;
        // Matches on the row's name: "hero met, show failed" and "show met, hero failed" both
        // contain "met,". Renaming them would change the setup. Taking their energy away makes the
        // energy message appear, which proves that the requirements were passed without starting a
        // fight.
        if (std::string(c.name).find("met,") != std::string::npos) event->ChallengeData->Energy = 0;
        if (std::string(c.name).find("met,") != std::string::npos) event->ChallengeData->EnergyRefillCost = 0;
        EventInfoPopup& popup = Open(event);
        popup.OnFight();
        if (c.message == "requirement") {
            EventRequirementPopup* requirement = WaitFor<EventRequirementPopup>();
            ASSERT_NE(requirement, nullptr);
            const std::string text = requirement->Message->text();
            EXPECT_NE(text.find(c.ipRestriction ? "You must use a" : "You must set your hero to"), std::string::npos)
                << text;
        } else if (c.message == "recharge") {
            RechargePopup* recharge = WaitFor<RechargePopup>();
            ASSERT_NE(recharge, nullptr);
            EXPECT_EQ(recharge->Cost, 5);
            EXPECT_EQ(recharge->Navigation.NavElement(), "event_info_popup");
        } else if (c.message.empty()) {
            // Past the requirements: the energy check speaks.
            EXPECT_EQ(LastMessage(), "Wait for Fog Tokens to refill!");
        } else {
            EXPECT_EQ(LastMessage(), c.message);
        }
        // The emptiness test comes first because back() on an empty vector is undefined.
        EXPECT_TRUE(Messages().empty() || Messages().back() != "startChallenge");
        HideAll();
    }

    // Everything holds: "startChallenge" with the chosen level; on success every popup hides and
    // the combat screen loads.
    engine::PlayerPrefs::SetInt("ChallengeLevel_20", 2);
    auto event = Challenge();
    event->EndTime = Now() + 3600;
    EventInfoPopup& popup = Open(event);
    ASSERT_TRUE(RunUntil([&] { return popup.IsVisible(); }));
    popup.OnFight();
    // Touch is already off before the reply arrives, so a second tap cannot send another start.
    EXPECT_FALSE(popup.IsTouchEnabled());
    ASSERT_TRUE(RunUntil([&] { return !server_->RequestsFor("startChallenge").empty(); }));
    const auto sent = server_->RequestsFor("startChallenge").back();
    // Turned into a map for lookup by name. A field that was not sent reads as an empty string and
    // fails its comparison. The id sent is that of the challenge, 72, not that of the event, 20.
    std::map<std::string, std::string> form(sent.form.begin(), sent.form.end());
    EXPECT_EQ(form["challenge_id"], "72");
    EXPECT_EQ(form["level"], "2");
    ASSERT_TRUE(RunUntil([] { return Managers::Screen()->CurrentScreen() == TScreen::Combat; }));
    EXPECT_EQ(Managers::Popup()->openPopupCount(), 0);
    EXPECT_TRUE(Managers::Screen()->TouchEnabled());
}

TEST_F(EventInfoPopupClient, TheRefusedStartLeavesThePopupUsable) {
    BootHome();
    server_->SetReply("startChallenge", fixture::FixtureReply::Text(nlohmann::ordered_json::parse(ReplyFile("startChallenge-refused.json")).dump()));
    auto event = Challenge();
    event->EndTime = Now() + 3600;
    // Held through a handle because the popup is followed across many steps while another popup
    // may cover it. The wait below tests the handle before each use.
    engine::Handle<EventInfoPopup> popup(&Open(event));
    popup->OnFight();
    // The transport's message may cover the popup for a while; then it is back, usable.
    ASSERT_TRUE(RunUntil([&] {
        // Both the popup's own touch and the screen's have to come back; with either still off the
        // player would be stuck even though the popup is visible.
        return popup && popup->IsTouchEnabled() && Managers::Screen()->TouchEnabled() &&
               popup->State == Popup::TState::Visible;
    }));
    // One request in total: the refused start is not repeated on its own.
    EXPECT_EQ(server_->RequestsFor("startChallenge").size(), 1u);
    EXPECT_NE(Managers::Screen()->CurrentScreen(), TScreen::Combat);
}

TEST_F(EventInfoPopupClient, LevelSteppingAndTheIntroduction) {
    BootHome();
    // Clears the mark first so that the check after opening sees it being set. This key uses the
    // challenge id, 72, whereas the stored level uses the event id, 20.
    engine::PlayerPrefs::SetInt("challengeDialog.72", 0);
    // The views read the manager's record: change that one.
    auto event = Managers::Events()->GetEvent(20);
    event->ChallengeData->Type = static_cast<int>(LTEManager::ChallengeType::Pve);
    event->ChallengeData->Level = 3;
    event->PointsRewardAsset = ServiceAssetPrefabData{};
    EventInfoPopup& popup = Open(event);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("challengeDialog.72", 0), 1) << "the introduction is marked displayed";
    // No stored level: the highest unlocked.
    EXPECT_EQ(popup.CurrentChallengeLevel(), 3);
    EXPECT_TRUE(popup.IsLevelMaxed());
    EXPECT_TRUE(Shows(popup.PreviousLevelButton));
    EXPECT_FALSE(Shows(popup.NextLevelButton));
    EXPECT_EQ(popup.LevelText->text(), "Level: 3");
    popup.PreviousChallengeLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeLevel_20", -1), 2) << "stepping down stores the level";
    EXPECT_TRUE(Shows(popup.NextLevelButton));
    // The reward display hides the points below the highest level.
    EXPECT_FALSE(popup.BattleRewards->PointsDisplay->activeSelf());
    popup.PreviousChallengeLevel();
    EXPECT_FALSE(Shows(popup.PreviousLevelButton)) << "no previous arrow at level 1";
    // Two steps up from level 1 pass 2 and reach 3, the highest unlocked. There 0 is stored in
    // place of 3, standing for "the highest".
    popup.NextChallengeLevel();
    popup.NextChallengeLevel();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ChallengeLevel_20", -1), 0) << "next to the highest stores 0";
    EXPECT_TRUE(popup.BattleRewards->PointsDisplay->activeSelf());
    // A raised unlock level is followed without the player's action.
    event->ChallengeData->Level = 4;
    // OnShow is called directly to make the open popup read the record again. With 0 stored the
    // level moves from 3 to the newly unlocked 4.
    popup.OnShow();
    EXPECT_EQ(popup.CurrentChallengeLevel(), 4);
    HideAll();
    // Showdown challenges show no arrows.
    auto showdown = Challenge();
    showdown->ChallengeData->Type = static_cast<int>(LTEManager::ChallengeType::ShowdownNonSFC);
    // Level 2 of 3 lies between the two ends, where an ordinary challenge would have a level to go
    // to on either side. Hidden arrows therefore come from the challenge type and not from a
    // limit.
    engine::PlayerPrefs::SetInt("ChallengeLevel_20", 2);
    EventInfoPopup& shown = Open(showdown);
    EXPECT_FALSE(Shows(shown.PreviousLevelButton));
    EXPECT_FALSE(Shows(shown.NextLevelButton));
}

TEST_F(EventInfoPopupClient, RankingsAreAskedOncePerListAndAgainAfterARefusal) {
    BootHome();
    auto brawl = Copy(17);
    brawl->HasRankings = true;
    // The scripted replies are used in order: the first request is refused and the second gets the
    // full list.
    server_->ScriptReplies("getRankings",
                           {fixture::FixtureReply::Text(R"({"result":false,"message":"getRankings"})"),
                            fixture::FixtureReply::Text(nlohmann::json::parse(ReplyFile("getRankings-event-68.json")).dump())});
    EventInfoPopup& popup = Open(brawl);
    popup.SelectTab(Tabs::Rankings);
    ASSERT_TRUE(RunUntil([&] { return server_->RequestsFor("getRankings").size() == 1; }));
    // The refusal leaves the indicator: the next visit asks again, and then never more.
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(popup.Matching.Loading->activeSelf());
    // Leaving the tab and coming back is what triggers the second request. The loading indicator
    // goes away once the list has arrived.
    popup.SelectTab(Tabs::Overview);
    popup.SelectTab(Tabs::Rankings);
    ASSERT_TRUE(RunUntil([&] { return !popup.Matching.Loading->activeSelf(); }));
    popup.SelectTab(Tabs::Overview);
    popup.SelectTab(Tabs::Rankings);
    // The third visit must not ask again. These extra steps give an unwanted request time to show
    // up before the count of two, one refused and one answered, is checked.
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(server_->RequestsFor("getRankings").size(), 2u);
    // The rows of the reply, the player's by user id, and the reply's note.
    const auto rows = popup.Matching.Container->gameObject().Children();
    ASSERT_EQ(rows.size(), 3u);
    std::vector<int> marked;
    for (engine::GameObject* row : rows)
        if (auto* view = row->GetComponent<LeaderboardEntryView>(); view && view->IsPlayer())
            marked.push_back(view->Rank()->Rank);
    EXPECT_EQ(marked, (std::vector<int>{44}));
    EXPECT_NE(popup.Matching.MessageText->text().find("Rankings update every"), std::string::npos);
    EXPECT_TRUE(popup.Matching.OwnRowParent->activeSelf());
    EXPECT_FALSE(popup.Matching.EmptyText->gameObject().activeSelf());
}

// Builds a reward tier reached by rank or by points; callers pass 0 for the measure they don't
// use. MinRank is the worst place that still earns the tier, so it is the larger number of a range
// such as "#11-50". The coins grow with the tier, 200 for tier 2.
std::shared_ptr<ServiceEventRewardData> Tier(int eventID, int tier, int minRank, int minPoints) {
    auto reward = std::make_shared<ServiceEventRewardData>();
    reward->EventID = eventID;
    reward->Tier = tier;
    reward->MinRank = minRank;
    reward->MinPoints = minPoints;
    reward->SoftCurrency = 100 * tier;
    reward->Ordered = std::vector<ServiceEventRewardData::RewardOrder>{{EventRewardType::Coins, 0, 1}};
    return reward;
}

// Returns the tier numbers in the order of the views, so a comparison checks both which are
// highlighted and their order.
std::vector<int> Highlighted(const std::vector<EventRewardTier*>& views) {
    std::vector<int> tiers;
    for (EventRewardTier* view : views)
        if (view->IsHighlighted()) tiers.push_back(view->model()->Tier);
    return tiers;
}

TEST_F(EventInfoPopupClient, TierAndMilestonePlacement) {
    BootHome();
    struct Case {
        int rank;
        int current, next;  // 0: none
        const char* title;
        const char* rankText;
        int selected;
        std::vector<int> highlighted;
    };
    // Rank 7 falls in places 2 to 10, giving tier 2 with tier 1 next. Rank 1 holds the best tier,
    // which is then its own next and changes the title to "Current". Rank 0 means unranked: there
    // is no current tier, and the lowest one, places 11 to 50, is the next goal.
    for (const Case& c : std::vector<Case>{{7, 2, 1, "Next Tier Rewards", "#1", 2, {2}},
                                           {1, 1, 1, "Current Tier Rewards", "#1", 1, {1}},
                                           {0, 0, 3, "Next Tier Rewards", "#11-50", 3, {}}}) {
        SCOPED_TRACE(c.rank);
        auto event = Copy(26);
        event->Rank = c.rank;
        event->Points = 0;
        event->EventRewards = {Tier(26, 1, 1, 0), Tier(26, 2, 10, 0), Tier(26, 3, 50, 0)};
        event->EventRewards[1]->MaxRank = 2;
        event->EventRewards[2]->MaxRank = 11;
        event->MilestoneRewards.clear();
        EventInfoPopup& popup = Open(event);
        // Tiers are numbered from 1, so 0 is free to stand for a null tier.
        EXPECT_EQ(popup.currentTier() ? popup.currentTier()->Tier : 0, c.current);
        EXPECT_EQ(popup.nextTier() ? popup.nextTier()->Tier : 0, c.next);
        EXPECT_EQ(popup.SummaryTitle->text(), c.title);
        EXPECT_EQ(popup.SummaryRequirement.RankText->text(), c.rankText);
        // The expected index equals the tier's number rather than its zero-based place in the
        // list: tier 2 sits at position 1 and gives 2.
        EXPECT_EQ(popup.selectedTierIndex(), c.selected);
        EXPECT_EQ(Highlighted(popup.TierViews()), c.highlighted) << "only the best earned tier";
        popup.SelectTab(Tabs::Rewards);
        ASSERT_NE(popup.selectedTier(), nullptr);
        EXPECT_EQ(popup.selectedTier()->model()->Tier, c.selected);
        EXPECT_TRUE(popup.RewardDetails->activeSelf());
        // With nothing earned there is nothing to claim, so the selected tier's details show no
        // message.
        EXPECT_EQ(popup.RewardDetailsMessage->text(), c.highlighted.empty() ? "" : "Claim Rewards When the Event Ends!");
        // Selecting the selected tier changes nothing; another moves the selection.
        EventRewardTier* first = popup.selectedTier();
        popup.SelectTier(first);
        EXPECT_EQ(popup.selectedTier(), first);
        // Picks a view that differs from the selected one: the second when tier 1 is selected,
        // otherwise the first.
        EventRewardTier* other = popup.TierViews()[c.selected == 1 ? 1 : 0];
        popup.SelectTier(other);
        EXPECT_EQ(popup.selectedTier(), other);
        EXPECT_FALSE(first->IsSelected());
        EXPECT_TRUE(other->IsSelected());
        HideAll();
    }

    // Milestones at 100, 500 and 1000 with 600 points.
    auto event = Copy(26);
    event->Points = 600;
    event->EventRewards.clear();
    // 600 points pass the marks at 100 and 500, so milestone 2 is current and 3 is next. The
    // summary measures progress against the next one, "600/1000".
    event->MilestoneRewards = {Tier(26, 1, 0, 100), Tier(26, 2, 0, 500), Tier(26, 3, 0, 1000)};
    EventInfoPopup& popup = Open(event);
    EXPECT_EQ(popup.currentMilestone()->Tier, 2);
    EXPECT_EQ(popup.nextMilestone()->Tier, 3);
    EXPECT_EQ(popup.SummaryTitle->text(), "Next Milestone");
    EXPECT_EQ(popup.SummaryRequirement.PointsText->text(), "600/1000");
    EXPECT_EQ(popup.selectedMilestoneIndex(), 2);
    // Unlike rank tiers, where the best earned one alone is lit, every milestone passed stays
    // highlighted.
    EXPECT_EQ(Highlighted(popup.MilestoneViews()), (std::vector<int>{1, 2}));
    EXPECT_EQ(popup.CurrentRewardsSubTab(), EventInfoPopup::RewardsSubTabs::MILESTONES);
    popup.SelectTab(Tabs::Rewards);
    EXPECT_EQ(popup.selectedTier()->model()->Tier, 2);
    EXPECT_EQ(popup.RewardDetailsMessage->text(), "Milestone Rewards Claimed!");
    popup.OnInfoTap();
    EXPECT_EQ(LastMessage(), "Use your event currency to trade for great prizes and special packs!");
}

TEST_F(EventInfoPopupClient, BadInputOpensWithDefaults) {
    BootHome();
    // Rewards-only form for an event without rewards: it still opens.
    auto bare = Copy(23);
    bare->EventRewards.clear();
    bare->MilestoneRewards.clear();
    PopupManager& popups = *Managers::Popup();
    // Loaded from the popup manager directly, because the event manager's loader would set up the
    // full form instead of the one that shows rewards alone.
    auto* rewardsOnly = popups.Load<EventInfoPopup>();
    ASSERT_NE(rewardsOnly, nullptr);
    rewardsOnly->InitRewardTiersOnly(bare).Show();
    ASSERT_TRUE(RunUntil([&] { return rewardsOnly->IsVisible(); }));
    EXPECT_FALSE(rewardsOnly->TabButtons[0]->activeSelf());
    HideAll();

    // A siege with no earned tier summarises nothing yet under its heading.
    auto siege = Copy(26);
    siege->Type = ServiceEventData::EVENT_TYPE_GUILD_SIEGE;
    siege->EventRewards = {Tier(26, 1, 1, 0)};
    siege->MilestoneRewards.clear();
    EventInfoPopup& siegePopup = Open(siege);
    EXPECT_NE(siegePopup.SummaryTitle->text().find("Siege Victory Rewards"), std::string::npos);
    EXPECT_NE(siegePopup.SummaryTitle->text().find("No rewards yet"), std::string::npos);
    HideAll();

    // A rankings reply without its keys: no rows, the empty text and the update frequency.
    server_->ScriptReplies("getRankings", {fixture::FixtureReply::Text(R"({"result":true,"message":"getRankings"})")});
    auto brawl = Copy(17);
    brawl->HasRankings = true;
    EventInfoPopup& popup = Open(brawl);
    popup.SelectTab(Tabs::Rankings);
    // A reply that succeeds ends the loading even with no lists in it, whereas a refusal leaves
    // the indicator on.
    ASSERT_TRUE(RunUntil([&] { return !popup.Matching.Loading->activeSelf(); }));
    EXPECT_TRUE(popup.Matching.Container->gameObject().Children().empty());
    EXPECT_TRUE(popup.Matching.EmptyText->gameObject().activeSelf());
    const auto config = Managers::Player()->ConfigData();
    // Computed the way the popup is expected to fall back: without configuration data the
    // frequency reads as 0 minutes.
    EXPECT_EQ(popup.Matching.MessageText->text(),
              "Rankings update every " + std::to_string(config ? config->GuildUpdateMinutes : 0) + " minutes.");
    HideAll();

    // An unknown defense deck: the chooser still opens.
    auto defended = Challenge();
    defended->DefenseDeckAvailable = true;
    EventInfoPopup& deckPopup = Open(defended);
    EXPECT_TRUE(deckPopup.DefenseDeckButton->activeSelf());
    EXPECT_TRUE(deckPopup.DefenseDeckNotificationBadge->activeSelf()) << "no defense deck for the event yet";
    deckPopup.ShowSelectDeckPopup();
    RunUntil([] { return false; }, 5);
    EXPECT_GE(popups.openPopupCount(), 1);
}

TEST_F(EventInfoPopupClient, TheDefenseDeckIsSentOnlyWhenChanged) {
    BootHome();
    auto event = Managers::Events()->GetEvent(20);
    event->DefenseDeckAvailable = true;
    engine::Handle<EventInfoPopup> popup(&Open(event));
    EXPECT_TRUE(popup->DefenseDeckNotificationBadge->activeSelf()) << "no defense deck for the event yet";
    // Both passes expect a total of one request, not one each. The first choice is sent; the
    // second picks the same deck and must add nothing.
    for (std::size_t expected : {1u, 1u}) {
        SCOPED_TRACE(expected);
        popup->ShowSelectDeckPopup();
        DeckSelectPopup* chooser = WaitFor<DeckSelectPopup>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_NE(chooser->TitleText->text().find("Fog Trial Defense Deck Selection"), std::string::npos);
        // Hiding the chooser is what commits the choice; no separate confirmation is made here.
        chooser->Hide();
        ASSERT_TRUE(RunUntil([&] { return server_->RequestsFor("setDefenseDeck").size() == expected; }));
        // Back once the reply is handled, with the deck recorded for the event.
        ASSERT_TRUE(RunUntil([&] {
            // Waits until the chooser is gone and the deck is stored under event 20. The second
            // pass has to begin with that record in place, as it is what makes the same choice
            // count as unchanged.
            return popup && popup->State == Popup::TState::Visible && Managers::Popup()->openPopupCount() == 1 &&
                   Managers::Deck()->UserDefenseDeckTypes() &&
                   Managers::Deck()->UserDefenseDeckTypes()->DeckTypeDict.count(20) > 0;
        }));
    }
    // The same deck chosen again sent nothing more.
    RunUntil([] { return false; }, 20);
    // In the second pass the count was already one when the wait began, so a late request would
    // have slipped by there. The steps just before this line give it time to appear.
    EXPECT_EQ(server_->RequestsFor("setDefenseDeck").size(), 1u);
    EXPECT_FALSE(popup->DefenseDeckNotificationBadge->activeSelf());
}

}  // namespace
