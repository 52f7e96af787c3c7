// The popups around the leader choice in the running client after a real start-up: the event
// requirement popup, where a mythic card's fragments are found, and the rumble's result and info
// popups.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "cardviews/CardInfoPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/UiLabel.h"
#include "events/EventRequirementPopup.h"
#include "events/FragmentCallToActionPopup.h"
#include "game/Screenshots.h"
#include "guild/war/GuildWarInfoPopup.h"
#include "guild/war/GuildWarMatchResultPopup.h"
#include "heroes/LeaderSelectPopup.h"
#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "records/ServiceItemData.h"
#include "state/ItemManager.h"
#include "store/ShopPopup.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// Finds a popup by its type among those the manager counts as visible, and gives the first match
// or null. It looks afresh each time, so a caller need not keep a pointer to a popup that may have
// gone.
template <class T>
T* Visible() {
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* found = dynamic_cast<T*>(popup)) return found;
    return nullptr;
}

// Needs a child named "Text" with a label on it. Neither is checked, so it is meant for buttons
// known to have one.
std::string ButtonText(engine::GameObject& button) {
    return button.Find("Text")->GetComponent<engine::Label>()->text();
}

// Fills in both the type and the id. The case with missing keys builds its record directly
// instead, to leave them unset.
std::shared_ptr<ServiceCallToActionData> Source(const char* type, int id) {
    auto source = std::make_shared<ServiceCallToActionData>();
    source->ActionType = type;
    source->ActionId = id;
    return source;
}

// Card 10501 shares its id with the fragment item, which lets the tests feed it either hand-made
// sources or the item's own.
ServiceCardData Mythic(std::vector<std::shared_ptr<ServiceCallToActionData>> sources) {
    ServiceCardData card(10501, 1);
    card.WhereToFind = std::move(sources);
    return card;
}

// Every test starts at home with the client running. The usual order is Load, then the popup's
// Init, then Shown, which runs frames until the popup is fully up.
class LeaderPopupsClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        BootHome();
    }
    template <class T>
    T* Load() {
        T* popup = Managers::Popup()->Load<T>();
        // Only an expectation, as a function that returns a value cannot hold a fatal assertion.
        // Callers assert on the pointer themselves.
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    bool Shown(Popup& popup) {
        popup.Show();
        // Show only starts the opening; the state turns Visible after some frames. False means
        // that it did not get there in time.
        return RunUntil([&popup] { return popup.State == Popup::TState::Visible; });
    }
};

TEST_F(LeaderPopupsClient, Requirement_ShowsTheLeaderOrTheShowLogo) {
    // The restriction is read in two ways: as a leader's id when show is false, and as a show's id
    // when it is true.
    struct Case {
        const char* name;
        int restriction;
        bool show;
        bool leaderShown;
        bool logoShown;
        int warnings;
    };
    // In the last case 999 matches no leader, so neither picture is shown and one warning is
    // logged, while the message and the button text are still filled in.
    const Case cases[] = {{"leader", 1006, false, true, false, 0},
                          {"show", 2, true, false, true, 0},
                          {"leader the catalogue lacks", 999, false, false, false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventRequirementPopup* popup = Load<EventRequirementPopup>();
        ASSERT_NE(popup, nullptr);
        // Made before Init so that it catches the warnings logged during it. A new one for each
        // case keeps the counts apart.
        engine::LogCapture log;
        popup->Init("Fog Trial wants another leader.", c.restriction, c.show);
        EXPECT_EQ(popup->LeaderImage->gameObject().activeSelf(), c.leaderShown);
        EXPECT_EQ(popup->IPImage->gameObject().activeSelf(), c.logoShown);
        EXPECT_EQ(log.CountContaining("EventRequirementPopup:"), static_cast<std::size_t>(c.warnings));
        EXPECT_EQ(popup->Message->text(), "Fog Trial wants another leader.");
        EXPECT_EQ(popup->ButtonTexts[0]->text(), "Select Hero");
        if (c.leaderShown) {
            EXPECT_EQ(popup->LeaderImage->model()->ID, c.restriction);
            EXPECT_EQ(popup->LeaderImage->level(), 1);
        }
        // The popup was never shown, so nothing would hide it; it is removed by hand and the next
        // case loads its own.
        engine::Destroy(&popup->gameObject());
    }
}

TEST_F(LeaderPopupsClient, Requirement_ButtonHidesFirstThenOpensTheLeaderChoiceOnce) {
    EventRequirementPopup* popup = Load<EventRequirementPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("Needs Captain Fen.", 1006, false);
    ASSERT_TRUE(Shown(*popup));
    // The popup may be destroyed once it has hidden. The handle then tests as false, where the
    // plain pointer would still look usable.
    const engine::Handle<EventRequirementPopup> watched(popup);
    popup->OnEditDeckClick();
    // Each frame: the leader choice is not shown while the requirement popup is still up.
    bool overlapped = false;
    const bool opened = RunUntil([&] {
        // Any state but Hidden counts as still up, so an opening that begins during the hiding
        // animation is caught too. The flag is set as a side effect of the wait, because the
        // overlap could last for one frame only.
        if (watched && watched->State != Popup::TState::Hidden && Visible<LeaderSelectPopup>())
            overlapped = true;
        return Visible<LeaderSelectPopup>() != nullptr &&
               Visible<LeaderSelectPopup>()->State == Popup::TState::Visible;
    });
    ASSERT_TRUE(opened);
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(Visible<EventRequirementPopup>(), nullptr);
    // Visible would return the first match and hide a second one, so the popups are counted.
    int choices = 0;
    for (Popup* shown : Managers::Popup()->visiblePopups())
        choices += dynamic_cast<LeaderSelectPopup*>(shown) ? 1 : 0;
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(Visible<LeaderSelectPopup>()->Leaders->Leaders().size(), 4u);
}

TEST_F(LeaderPopupsClient, Fragments_ButtonsFollowTheHandledSourcesInOrder) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<ServiceCallToActionData>> sources;
        bool empty;
        // Per button: its text, or "hidden", or "as set up" for a button left alone.
        std::vector<std::string> buttons;
        int warnings;
    };
    // A source of an unknown kind takes no button: with a raffle before a store, the store gets
    // button 0. A store source shows its item's name, as 2201 does, or "Shop" when there is none,
    // as for 303. Event sources show the name of their event, so 18 and 25 give different texts.
    const Case cases[] = {
        {"no sources", {}, true, {"hidden", "hidden", "hidden", "hidden"}, 0},
        {"unhandled then store",
         {Source("raffle", 4), Source("store", 2201)},
         false,
         {"Harbour Chest", "hidden", "as set up", "as set up"},
         1},
        {"store without a name", {Source("store", 303)}, false, {"Shop", "hidden", "hidden", "hidden"}, 0},
        {"every kind",
         {Source("event", 18), Source("event", 25), Source("mystery_box", 0), Source("store", 2201)},
         false,
         {"Gear Gauntlet", "Rumble", "Mystery Box", "Harbour Chest"},
         0},
        {"missing keys",
         {std::make_shared<ServiceCallToActionData>()},
         false,
         {"", "hidden", "hidden", "hidden"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FragmentCallToActionPopup* popup = Load<FragmentCallToActionPopup>();
        ASSERT_NE(popup, nullptr);
        // Each case lists four buttons and the loop below indexes the popup's by the same number,
        // so the size is asserted first.
        ASSERT_EQ(popup->ActionButtons.size(), 4u);
        engine::LogCapture log;
        // The last argument decides on the cancel button: true shows it here, and false hides it
        // in the test that follows.
        popup->Init(Mythic(c.sources), false, true);
        EXPECT_EQ(popup->EmptyMessage->activeSelf(), c.empty);
        EXPECT_TRUE(popup->CancelButton->activeSelf());
        EXPECT_EQ(popup->Fragment->model()->ID, 10501);
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            SCOPED_TRACE(i);
            engine::GameObject& button = *popup->ActionButtons[i];
            if (c.buttons[i] == "hidden") {
                EXPECT_FALSE(button.activeSelf());
            } else if (c.buttons[i] == "as set up") {
                // Untouched: hidden as laid out, with no source.
                EXPECT_FALSE(button.activeSelf());
                // Being hidden does not tell this case from "hidden", so the empty text and the
                // source of -1 are checked as well: no source was ever put on this button.
                EXPECT_EQ(ButtonText(button), "");
                EXPECT_EQ(popup->ButtonSources()[i], -1);
            } else {
                EXPECT_TRUE(button.activeSelf());
                EXPECT_EQ(ButtonText(button), c.buttons[i]);
            }
        }
        EXPECT_EQ(log.CountContaining("FragmentCallToActionPopup:"), static_cast<std::size_t>(c.warnings));
        // The case with missing keys also logs one warning, so the wording is checked only for the
        // unhandled kind.
        if (c.warnings && std::string(c.name) == "unhandled then store") {
            EXPECT_TRUE(log.Contains(FragmentCallToActionPopup::kUnhandledWarning));
        }
        engine::Destroy(&popup->gameObject());
    }
}

TEST_F(LeaderPopupsClient, Fragments_StoreOpensTheShopAndHides_ChallengeGoesHomeAndStaysOpen) {
    // Shared by both popups below, so it stands at 1 after the first action and at 2 after the
    // second.
    int actions = 0;
    FragmentCallToActionPopup* store = Load<FragmentCallToActionPopup>();
    ASSERT_NE(store, nullptr);
    store->setOnAction([&actions] { ++actions; });
    store->Init(Mythic({Source("event", 18), Source("store", 2201)}), false, false);
    EXPECT_FALSE(store->CancelButton->activeSelf());
    ASSERT_TRUE(Shown(*store));
    const engine::Handle<FragmentCallToActionPopup> watched(store);
    // The argument is the button's index. The event was given first and the store second, so 1 is
    // the store.
    store->OnAction(1);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(RunUntil([&watched] { return !watched || watched->State == Popup::TState::Hidden; }));
    ShopPopup* shop = Visible<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    // Closed before the second half, so the challenge popup is not opened on top of the shop.
    shop->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() == nullptr; }));

    FragmentCallToActionPopup* challenge = Load<FragmentCallToActionPopup>();
    ASSERT_NE(challenge, nullptr);
    // Keeps the object alive even if the popup were to hide, so the check at the end would fail
    // cleanly instead of reading a destroyed popup.
    challenge->DontDestroyOnHide = true;
    challenge->setOnAction([&actions] { ++actions; });
    // Declared before the lifetime that guards the listener, because the listener writes into it
    // by reference and has to stop first.
    std::vector<int> challenges;
    engine::Lifetime listening;
    Messenger::AddListener<int>("SHOW_CHALLENGES", listening.Watch(),
                                [&challenges](int id) { challenges.push_back(id); });
    challenge->Init(Mythic({Source("event", 18)}), false, false);
    ASSERT_TRUE(Shown(*challenge));
    challenge->OnAction(0);
    EXPECT_EQ(actions, 2);
    // Already at home: the home screen hears of it at once.
    EXPECT_EQ(challenges, std::vector<int>{18});
    EXPECT_EQ(challenge->State, Popup::TState::Visible) << "the popup stays open";
}

TEST_F(LeaderPopupsClient, Fragments_TheCardDetailsOpenItWithTheItemsSources) {
    const ItemManager* items = Managers::Items();
    ASSERT_NE(items, nullptr);
    const auto fragments = items->GetItem(10501);
    // Both are asserted because the list is dereferenced when it is copied below.
    ASSERT_TRUE(fragments && fragments->WhereToFind);
    // The record as the mythics list makes it: the sources copied from the fragment item.
    auto card = std::make_shared<ServiceCardData>(10501, 1);
    card->WhereToFind = *fragments->WhereToFind;
    card->IsUncrafted = true;
    CardInfoPopup* details = Load<CardInfoPopup>();
    ASSERT_NE(details, nullptr);
    details->Init(card, nullptr, std::nullopt, std::nullopt, false);
    ASSERT_TRUE(Shown(*details));
    // Takes the way a player would, through the card's details, so the sources have to pass from
    // the card to the popup instead of being handed to it by the test.
    details->ShowFragmentInfo();
    ASSERT_TRUE(RunUntil([] {
        auto* shown = Visible<FragmentCallToActionPopup>();
        return shown && shown->State == Popup::TState::Visible;
    }));
    FragmentCallToActionPopup* popup = Visible<FragmentCallToActionPopup>();
    // The unknown "raffle" source is skipped; the event, the store item and the mystery box follow.
    EXPECT_EQ(ButtonText(*popup->ActionButtons[0]), "Gear Gauntlet");
    EXPECT_EQ(ButtonText(*popup->ActionButtons[1]), "Shop");
    EXPECT_EQ(ButtonText(*popup->ActionButtons[2]), "Mystery Box");
    // Three handled sources leave the fourth button without one.
    EXPECT_FALSE(popup->ActionButtons[3]->activeSelf());
    EXPECT_TRUE(popup->CancelButton->activeSelf());
}

TEST_F(LeaderPopupsClient, MatchResult_MissedMatchWinnersInSlotsAndTheTimings) {
    // Every member gets leader 1005, which is the id looked for in the first slot further down. An
    // empty stat stands for a member without points.
    const auto member = [](const char* name, const char* stat) {
        ServiceRankLeaderboardData data;
        data.Name = name;
        data.Stat = stat;
        data.Commander = CardId(1005, 1, 0, false);
        return data;
    };
    struct Case {
        const char* name;
        int result;
        std::vector<ServiceRankLeaderboardData> members;
        bool resultShown;
        int membersShown;
    };
    // The result is 0 for a missed match, 1 for a win and 2 for a loss. Only the missed match
    // shows the message in place of the result.
    const Case cases[] = {
        {"missed match", 0, {member("Ann", "12")}, false, 0},
        {"won with three members", 1, {member("Ann", "40"), member("Bea", ""), member("Cal", "7")}, true, 3},
        {"lost without members", 2, {}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto match = std::make_shared<ServiceGuildWarMatchData>();
        match->Result = c.result;
        match->PlayerLeaders = c.members;
        auto* popup = Managers::Popup()->Load<GuildWarMatchResultPopup>(GuildWarMatchResultPopup::kTemplate);
        ASSERT_NE(popup, nullptr);
        // The portraits are noted before Init, so that the end of the loop can show a missed match
        // left them as they were.
        std::vector<std::string> portraits;
        for (const auto& slot : popup->PlayerLeaders) portraits.push_back(slot->Portrait->spriteName());
        popup->Init(match, nullptr);
        EXPECT_EQ(popup->ResultDisplay->activeSelf(), c.resultShown);
        EXPECT_EQ(popup->MessageText->activeSelf(), !c.resultShown);
        if (c.resultShown) {
            EXPECT_EQ(popup->VictoryDisplay->activeSelf(), c.result == 1);
            EXPECT_EQ(popup->DefeatDisplay->activeSelf(), c.result == 2);
            ASSERT_EQ(popup->PlayerInfos.size(), 5u);
            for (int i = 0; i < 5; ++i) {
                SCOPED_TRACE(i);
                // Members fill the slots from the front: with three, slots 0 to 2 are on and 3 and
                // 4 are off; with none, all five are off.
                EXPECT_EQ(popup->PlayerInfos[i]->activeSelf(), i < c.membersShown);
                EXPECT_EQ(popup->PlayerLeaders[i]->gameObject().activeSelf(), i < c.membersShown);
            }
            if (c.membersShown == 3) {
                EXPECT_EQ(popup->PlayerNameTexts[1]->text(), "Bea");
                // Bea's stat is empty, and the points show 0 in place of a blank.
                EXPECT_EQ(popup->PlayerPointsTexts[1]->text(), "0") << "no stat shows 0";
                EXPECT_EQ(popup->PlayerPointsTexts[2]->text(), "7");
                EXPECT_EQ(popup->PlayerLeaders[0]->model()->ID, 1005);
            }
        }
        popup->Show();
        ASSERT_TRUE(RunUntil([popup] { return popup->State == Popup::TState::Visible; }));
        // Both timings below count from the frame on which the popup became fully visible, not
        // from the call to Show.
        const double shownAt = engine::Time::time();
        EXPECT_FALSE(popup->ContinueButton->activeSelf());
        // Stays at -1 if the button never appears, which puts the difference below far from 0.5
        // and fails that check.
        double continueAt = -1;
        bool hidden = false;
        const engine::Handle<Popup> watched(popup);
        RunUntil(
            [&] {
                // Only the first sighting is recorded. The handle is tested before the popup is
                // read, as it closes by itself and may be destroyed while frames still run.
                if (continueAt < 0 && watched && popup->ContinueButton->activeSelf())
                    continueAt = engine::Time::time();
                // Any state but Visible ends the wait, so the time taken is that of the start of
                // the hiding, not the end of its animation.
                hidden = !watched || popup->State != Popup::TState::Visible;
                return hidden;
            },
            400);
        ASSERT_TRUE(hidden);
        const double hiddenAt = engine::Time::time();
        // The button comes half a second after the popup is up. Nobody presses it, so the popup
        // closes by itself 2.5 seconds after it was up, two seconds after the button came; each
        // may be off by 0.05.
        EXPECT_NEAR(continueAt - shownAt, 0.5, 0.05);
        EXPECT_NEAR(hiddenAt - shownAt, 2.5, 0.05);
        // Read only while the popup still exists, since hiding may have destroyed it.
        if (!c.resultShown && watched) {
            for (std::size_t i = 0; i < portraits.size(); ++i)
                EXPECT_EQ(popup->PlayerLeaders[i]->Portrait->spriteName(), portraits[i]) << "no expression";
        }
    }
}

TEST_F(LeaderPopupsClient, Info_OpensOnlyHttpLinksAndLogsTheForumLine) {
    platform::WebBrowser::SetSystem(std::make_unique<platform::RecordingWebBrowser>());
    // Refers to the recorder now owned by WebBrowser, so it must not be used after SetSystem is
    // called again at the end of the test.
    auto& browser = static_cast<platform::RecordingWebBrowser&>(platform::WebBrowser::System());
    struct Case {
        const char* url;
        bool opened;
        std::size_t warnings;
    };
    // An empty link is passed over silently, whereas one with a scheme other than http or https is
    // refused with a warning. Neither reaches the browser.
    const Case cases[] = {{"https://forum.quobbly.test/rumble-points", true, 0},
                          {"", false, 0},
                          {"file:///etc/passwd", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        GuildWarInfoPopup* popup = Load<GuildWarInfoPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init("Points come from fights.", "Read more", c.url);
        EXPECT_EQ(popup->Background.a, 0.0f);
        EXPECT_TRUE(popup->ShowSound.empty());
        EXPECT_EQ(popup->Message->text(), "Points come from fights.");
        EXPECT_EQ(popup->LinkText->text(), "Read more");
        // The recorder keeps its links from one case to the next, so each case compares against
        // the count before its own tap.
        const std::size_t before = browser.OpenedLinks().size();
        engine::LogCapture log;
        popup->GoToForumPost();
        // The line is expected exactly once in every case, including those where no link is
        // opened.
        EXPECT_EQ(log.CountContaining(std::string("Go to forum post: ") + c.url), 1u);
        EXPECT_EQ(log.CountContaining("refused a link"), c.warnings);
        EXPECT_EQ(browser.OpenedLinks().size(), before + (c.opened ? 1 : 0));
        if (c.opened) {
            EXPECT_EQ(browser.OpenedLinks().back(), c.url);
        }
        engine::Destroy(&popup->gameObject());
    }
    // Takes the recorder away again, so that tests running later in this process do not open their
    // links into it.
    platform::WebBrowser::SetSystem(nullptr);
}

// The pictures of the popups as opened: the leader choice (with a leader owned at level 2 and
// browsed one level up), the fragment sources of the mythic card, the requirement and the info popup.
TEST_F(LeaderPopupsClient, Pictures_OfThePopupsAsOpened) {
    testsupport::TempDir pictures;
    // Declared after the temporary folder it writes to, so it is destroyed first, while that
    // folder is still there.
    Screenshots shots(Engine(), pictures.path() / "shots");
    ASSERT_TRUE(shots.ok());
    // Waits for the pictures under way to be finished. It is called before each popup is hidden,
    // since hiding earlier could lose its picture. A failed assertion in here leaves only the
    // lambda.
    const auto settle = [&] { ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }, 600)); };
    auto* choice = Load<LeaderSelectPopup>();
    ASSERT_NE(choice, nullptr);
    choice->Init();
    ASSERT_TRUE(Shown(*choice));
    choice->NextLevel();
    settle();
    choice->Hide();
    // Each popup has to be gone before the next is loaded, so that no picture shows two of them at
    // once.
    ASSERT_TRUE(RunUntil([] { return Visible<LeaderSelectPopup>() == nullptr; }));
    auto* fragments = Load<FragmentCallToActionPopup>();
    ASSERT_NE(fragments, nullptr);
    // The item's own sources are used here, so the picture shows the buttons a player would get
    // for this card.
    fragments->Init(Mythic(*Managers::Items()->GetItem(10501)->WhereToFind), false, true);
    ASSERT_TRUE(Shown(*fragments));
    settle();
    fragments->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<FragmentCallToActionPopup>() == nullptr; }));
    auto* requirement = Load<EventRequirementPopup>();
    ASSERT_NE(requirement, nullptr);
    requirement->Init("Fog Trial wants Captain Fen.", 1006, false);
    ASSERT_TRUE(Shown(*requirement));
    settle();
    requirement->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<EventRequirementPopup>() == nullptr; }));
    auto* info = Load<GuildWarInfoPopup>();
    ASSERT_NE(info, nullptr);
    info->Init("Each win in the rumble scores points for your guild.", "Rumble points explained",
               "https://forum.quobbly.test/rumble-points");
    ASSERT_TRUE(Shown(*info));
    settle();
    std::vector<std::string> drawn;
    for (const auto& file : shots.written()) drawn.push_back(file.filename().string());
    // Matches a part of the file name, so whatever else the name carries does not matter.
    const auto has = [&drawn](const std::string& name) {
        for (const auto& file : drawn)
            if (file.find(name) != std::string::npos) return true;
        return false;
    };
    for (const char* name :
         {"LeaderSelectPopup", "FragmentCallToActionPopup", "EventRequirementPopup", "GuildWarInfoPopup"})
        EXPECT_TRUE(has(name)) << name;
    // Optional: with the variable set, the pictures are copied out before the temporary folder
    // goes out of scope. Overwriting is allowed because std::filesystem::copy would otherwise
    // report an error on a file left from an earlier run.
    if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
        std::filesystem::copy(
            pictures.path() / "shots", keep,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
