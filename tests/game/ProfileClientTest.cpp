// The player profile after a real start-up against the fixture server: the own profile from the
// managers with no request, another player's through "getUserProfile" for a guild mate and a
// stranger, the replies that lack parts of the profile, the tabs and the deck drop-down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "WidgetRects.h"
#include "core/Managers.h"
#include "core/PlayerText.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/TextMeasure.h"
#include "engine/UiButton.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "game/PlayerProfilePopupSources.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "records/ServiceUserData.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "ui/LeaderboardEventRankingView.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PopupManager.h"
#include "ui/home/PlayerHUD.h"

namespace {

using engine::GameObject;
using Json = nlohmann::ordered_json;

// Common ground for the profile tests. Each starts on the home screen with an empty request log.
// `Load` opens a popup without running a frame, and `Other` also feeds it a reply and waits for
// the result to settle. Tests that call `Load` directly run their own frames before they check
// anything the popup fills in later.
class Profile : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        BootHome();
        // Cleared after the boot, so that a request found later was caused by the test itself and
        // not by start-up.
        server_->ClearRequests();
    }
    // An id of 0 opens the player's own profile; 4242 stands for somebody else. `Init` comes
    // before `Show`, so the popup knows whose profile it is when it appears.
    PlayerProfilePopup& Load(int userId) {
        PlayerProfilePopup* popup = Managers::Popup()->Load<PlayerProfilePopup>();
        popup->Init(userId);
        popup->Show();
        return *popup;
    }
    // Another player's profile from the reply given; waits for the request's answer.
    PlayerProfilePopup& Other(const Json& reply) {
        // The reply and the empty log have to be in place before the popup loads. In a loop over
        // several replies, a request left from the previous round would otherwise end the wait
        // below at once.
        server_->SetReply("getUserProfile", fixture::FixtureReply::Text(reply.dump()));
        server_->ClearRequests();
        PlayerProfilePopup& popup = Load(4242);
        // This ends as soon as the server has the request, which is before the client has dealt
        // with the answer; the extra run below, whose condition is never true, gives it that time.
        // `EXPECT_TRUE` is used because a fatal gtest assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(RunUntil([this] { return !server_->RequestsFor("getUserProfile").empty(); }));
        RunUntil([] { return false; }, 20);
        return popup;
    }
    // Parsed anew on each call, so a test may edit its copy without changing what the next case
    // starts from.
    static Json Reply() { return Json::parse(ReplyFile("getUserProfile.json")); }
    // Joins rank, event name and points with single spaces, as in "#12 Harvest Rush 3400"; the "#"
    // belongs to the rank label. A row without the view is left out, so it shows up as a list that
    // is too short.
    static std::vector<std::string> RankingTexts(const PlayerProfilePopup& popup) {
        std::vector<std::string> texts;
        for (GameObject* row : popup.RankingRows())
            if (const auto* view = row->GetComponent<LeaderboardEventRankingView>())
                texts.push_back(view->RankText->text() + " " + view->EventNameText->text() + " " + view->PointsText->text());
        return texts;
    }
};

TEST_F(Profile, Own_FromTheHudWithNoRequest_StatsCountersAndTabs) {
    PlayerHUD* hud = GameObject::FindObjectOfType<PlayerHUD>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->gameObject().GetComponent<engine::Button>()->Click());
    PlayerProfilePopup* popup = nullptr;
    // The condition also stores what it finds: the popup need not exist right after the click, so
    // each poll looks again and `popup` is set once the wait succeeds.
    ASSERT_TRUE(RunUntil([&popup] { return (popup = GameObject::FindObjectOfType<PlayerProfilePopup>()) != nullptr; }));
    RunUntil([] { return false; }, 20);
    // Checked after the settling frames, so that a request sent a little late would be caught too.
    EXPECT_TRUE(server_->RequestsFor("getUserProfile").empty());
    EXPECT_TRUE(popup->IsPlayer);
    EXPECT_TRUE(popup->Content->activeSelf());
    EXPECT_FALSE(popup->Loading->activeSelf());
    const auto user = Managers::Player()->UserData();
    EXPECT_EQ(popup->PlayerName->text(), user->Name);
    const CardManager* cards = Managers::Card();
    // Discovered over total, with both numbers taken from the managers, so the expectation follows
    // the fixture's data.
    EXPECT_EQ(popup->CardsCollectedText->text(),
              std::to_string(user->DiscoveredCards) + "/" + std::to_string(cards->RegularCardCount));
    EXPECT_EQ(popup->CombosDiscoveredText->text(),
              std::to_string(user->DiscoveredCombos) + "/" + std::to_string(cards->ComboCardCount));
    // The counters have a different x on the own profile, where the archive button is shown, than
    // on another player's, where it is hidden.
    EXPECT_FLOAT_EQ(popup->CardsCollectedText->transform().localPosition().x, PlayerProfilePopup::kOwnCounterX);
    EXPECT_TRUE(popup->_cardArchiveButton->activeSelf());
    EXPECT_EQ(popup->PlayerIdText->text(), "Player ID: " + std::to_string(user->UserID));
    // The counts per rarity as the fixture's user record has them, rarity 1 first.
    std::vector<std::string> rarities;
    for (const auto& text : popup->RarityCountTexts) rarities.push_back(text->text());
    EXPECT_EQ(rarities, (std::vector<std::string>{"3", "2", "2", "0", "0"}));
    // The level and arena bars are drawn with their frames and fills, and the archive buttons
    // with their shapes.
    ASSERT_FALSE(engine::Display::CapturePng(1920, 1080).png.empty());
    // The capture above comes first because the loop reads the sprites of the last drawing. Frame
    // and fill are separate entries: a path ending in "/Progress/Fill/Sprite" does not end in
    // "/LevelProgressBar/Progress", so a drawn fill cannot stand in for a missing frame.
    for (const char* part : {"/LevelProgressBar/Progress", "/LevelProgressBar/Progress/Fill/Sprite",
                             "/PvPXPProgressBar/Points", "/PvPXPProgressBar/Points/Fill/Sprite",
                             "/PvPXPProgressBar/TrophyIcon", "/CardArchiveButton", "/ComboArchiveButton"}) {
        SCOPED_TRACE(part);
        bool drawn = false;
        // The popup's name must be in the path as well, so a sprite elsewhere with the same ending
        // does not count. Nor does one that is a single pixel wide or high.
        for (const auto& sprite : engine::Display::LastDrawnSprites())
            if (sprite.path.find("PlayerProfilePopup") != std::string::npos && sprite.path.ends_with(part) &&
                sprite.pixels.width > 1 && sprite.pixels.height > 1)
                drawn = true;
        EXPECT_TRUE(drawn);
    }
    EXPECT_TRUE(popup->GuildInfo->activeSelf()) << "the player's guild";
    EXPECT_TRUE(popup->TabShown(PlayerProfileTab::Deck)) << "the own decks";
    EXPECT_EQ(popup->DeckOptions(), (std::vector<std::string>{"Main", "Second"}));
    EXPECT_TRUE(popup->TabShown(PlayerProfileTab::Rankings));
    // The tabs switch their elements.
    popup->SelectTab(PlayerProfileTab::Rankings);
    EXPECT_TRUE(popup->RankingsElements[0]->activeSelf());
    EXPECT_FALSE(popup->ProfileElements[0]->activeSelf());
    // Rankings is selected at this point, so its elements must still be active after the unknown
    // index.
    popup->SelectTab(7);
    EXPECT_TRUE(popup->RankingsElements[0]->activeSelf()) << "an unknown tab changes nothing";
    popup->SelectTab(PlayerProfileTab::Profile);
    EXPECT_TRUE(popup->ProfileElements[0]->activeSelf());
    EXPECT_FALSE(popup->DeckElements[0]->activeSelf());
}

TEST_F(Profile, Other_GuildMateStrangerAndRepliesMissingParts) {
    struct Case {
        const char* name;
        // Edits the full fixture reply in place before it is served, so each case states just its
        // difference from a complete profile.
        std::function<void(Json&)> change;
        // When `content` is false the other expectations are not checked, and their values in the
        // table have no effect.
        bool content, guild, deckTab, noEntries;
        std::size_t rankingRows;
    };
    const Case cases[] = {
        {"a guild mate: decks, guild and rankings", [](Json&) {}, true, true, true, false, 2},
        {"a stranger: no decks, no guild", [](Json& r) {
             r["user_profile_info"].erase("decks_data");
             // The guild record stays, under a different id, so the plate is still expected; the
             // deck tab goes because `decks_data` was erased.
             r["user_profile_info"]["guild"]["faction_id"] = 77;
         }, true, true, false, false, 2},
        {"no guild, no decks, no rankings", [](Json& r) {
             // With no rankings in the reply the tab itself remains and shows the no-entries
             // message over zero rows.
             for (const char* key : {"guild", "decks_data", "event_rankings"}) r["user_profile_info"].erase(key);
         }, true, false, false, true, 0},
        {"no user record: the loading state stays", [](Json& r) { r.erase("user_profile_info"); }, false, false, false,
         false, 0},
        {"a refusal: the loading state stays", [](Json& r) {
             r = Json::parse(R"({"result":false,"message":"getUserProfile","result_message":["No such user"]})");
         }, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json reply = Reply();
        c.change(reply);
        PlayerProfilePopup& popup = Other(reply);
        EXPECT_EQ(server_->RequestsFor("getUserProfile")[0].FormValue("target_user_id").value_or(""), "4242");
        EXPECT_FALSE(popup.IsPlayer);
        EXPECT_EQ(popup.Content->activeSelf(), c.content);
        // Content and loading state exclude each other: exactly one of them is active, whatever
        // the reply held.
        EXPECT_EQ(popup.Loading->activeSelf(), !c.content);
        EXPECT_FALSE(popup._cardArchiveButton->activeSelf());
        EXPECT_FLOAT_EQ(popup.CardsCollectedText->transform().localPosition().x, PlayerProfilePopup::kOtherCounterX);
        if (c.content) {
            EXPECT_EQ(popup.PlayerName->text(), PlayerText::Neutralise("<b>Rival</b>4242")) << "another player's name is neutralised";
            EXPECT_EQ(popup.GuildInfo->activeSelf(), c.guild);
            EXPECT_EQ(popup.TabShown(PlayerProfileTab::Deck), c.deckTab);
            EXPECT_TRUE(popup.TabShown(PlayerProfileTab::Rankings));
            // The shown tab buttons stand side by side: without the deck tab, rankings takes its place.
            const float first = popup.TabButtons[0]->transform().localPosition().x;
            // Index 2 is the rankings button whether or not the deck button is shown; just its
            // position changes, from two spacings after the first button to one.
            EXPECT_FLOAT_EQ(popup.TabButtons[2]->transform().localPosition().x,
                            first + PlayerProfilePopup::kTabSpacing * (c.deckTab ? 2 : 1));
            EXPECT_EQ(popup.NoEntriesMessage->activeSelf(), c.noEntries);
            EXPECT_EQ(popup.RankingRows().size(), c.rankingRows);
        }
        // Closed and given frames to go away, so the next case does not start with this popup
        // still up.
        popup.Hide();
        RunUntil([] { return false; }, 20);
    }
}

TEST_F(Profile, Other_ViewsRankingsAndTheDeckDropDown) {
    PlayerProfilePopup& popup = Other(Reply());
    ASSERT_TRUE(popup.Content->activeSelf());
    EXPECT_EQ(popup.PvPWinsText->text(), "88");
    // Two top skills fill two of three slots.
    std::vector<bool> slots;
    // A slot is the parent of its skill object, and an unused slot is switched off as a whole, so
    // the parent's state is what tells.
    for (const auto& slot : popup.TopSkills) slots.push_back(slot->gameObject().parent()->activeSelf());
    EXPECT_EQ(slots, (std::vector<bool>{true, true, false}));
    std::vector<std::string> rarities;
    for (const auto& text : popup.RarityCountTexts) rarities.push_back(text->text());
    EXPECT_EQ(rarities, (std::vector<std::string>{"5", "3", "0", "1", "0"})) << "a missing rarity shows 0";
    EXPECT_EQ(popup.GuildInfo->Find("Text")->GetComponent<engine::Label>()->text(), PlayerText::Neutralise("Night <i>Owls</i>"));
    // The guild's badge and its name, as typed, stand apart inside their plate, the name on one line.
    {
        const engine::GameObject& guild = *popup.GuildInfo;
        const engine::Rect plate = widgetrects::World(*guild.GetComponent<engine::SpriteView>());
        const engine::Rect badge =
            widgetrects::World(*guild.Find("Badge")->GetComponent<engine::SpriteView>());
        const engine::Label& name = *guild.Find("Text")->GetComponent<engine::Label>();
        const engine::Rect text = widgetrects::Text(name);
        EXPECT_GT(badge.width, 0.0f);
        EXPECT_TRUE(widgetrects::Inside(badge, plate));
        EXPECT_TRUE(widgetrects::Inside(text, plate));
        EXPECT_FALSE(widgetrects::Overlap(badge, text));
        // One width per laid-out line: a single entry means the name did not wrap, and the
        // comparison below means that the line fits the width of its text area.
        const std::vector<float> lines = engine::LineWidths(name);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_LE(lines[0], text.width);
    }
    EXPECT_EQ(RankingTexts(popup), (std::vector<std::string>{"#12 Harvest Rush 3400", "N/A Ember Trial 0"}));
    EXPECT_EQ(popup.RankingName->text(), PlayerText::Neutralise("<b>Rival</b>4242"));
    // The text is a template, and a leftover "{x}" would mean its value was never filled in.
    EXPECT_EQ(popup.RankingUpdateFrequency->text().find("{x}"), std::string::npos);
    // The drop-down: the active deck first shown, then a change, the same deck again, and a choice
    // past the list.
    EXPECT_EQ(popup.DeckOptions(), (std::vector<std::string>{"Rush", "Wall"}));
    // The value is a position in the list while the shown deck is an id: position 1 is "Wall",
    // whose id is 2. `LastDeck` is 0 until a choice is made.
    EXPECT_EQ(popup.DeckDropdownValue(), 1);
    EXPECT_EQ(popup.ShownDeckID(), 2);
    EXPECT_EQ(popup.LastDeck(), 0);
    struct Step {
        int index;
        int shown, last;
    };
    // Traced through: position 0 gives id 1 for both the shown and the last deck, and repeating it
    // changes nothing. Position 1 gives id 2, and 5 and -1, outside the two options, leave both at
    // 2.
    for (const Step& step : {Step{0, 1, 1}, Step{0, 1, 1}, Step{1, 2, 2}, Step{5, 2, 2}, Step{-1, 2, 2}}) {
        SCOPED_TRACE(step.index);
        popup.ChangeDeck(step.index);
        EXPECT_EQ(popup.ShownDeckID(), step.shown);
        EXPECT_EQ(popup.LastDeck(), step.last);
    }
}

// However many events the player ranks in, the rows scroll inside the tab and the footer stays below
// them, inside the popup.
TEST_F(Profile, Own_RankingsScrollAboveTheFooterInsideThePopup) {
    PlayerProfilePopup& popup = Load(0);
    RunUntil([] { return false; }, 60);
    popup.SelectTab(PlayerProfileTab::Rankings);
    const std::size_t rows = popup.RankingRows().size();
    // A precondition of the test: with few rows nothing would need to scroll, and the checks below
    // would say little.
    ASSERT_GT(rows, 5u) << "the fixture's player ranks in more events than show at once";
    ASSERT_TRUE(popup.RankingsScroller);
    const engine::ScrollArea& scroller = *popup.RankingsScroller;
    EXPECT_TRUE(scroller.clipsContent());
    // The length covers the full number of rows, not just those in view, so the last row can be
    // reached.
    EXPECT_FLOAT_EQ(scroller.contentLength(), PlayerProfilePopup::kRankingRowHeight * static_cast<float>(rows));
    EXPECT_GT(scroller.scrollableLength(), 0.0f);
    EXPECT_EQ(popup.RankingsContainerSizer->transform().parent(), &scroller.transform());
    // The scroller's position is its middle and y grows upwards, so half the visible length below
    // it is the list's lower edge.
    const float listBottom = scroller.transform().position().y - scroller.visibleLength() / 2;
    const float footer = popup.RankingUpdateFrequency->transform().position().y;
    const float popupBottom = popup.transform().position().y - 3.7f;
    EXPECT_LT(footer, listBottom - 0.2f) << "the footer is below the last shown row";
    EXPECT_GT(footer, popupBottom) << "the footer is inside the frame";
}

// The guild plate opens the guild's details on that guild, the own and another player's; the archive
// buttons ask the composition root's opener for the cards and the combos tab.
TEST_F(Profile, GuildPlateOpensItsDetails_ArchiveButtonsOpenTheirTabs) {
    const auto ownGuild = Managers::Guild() ? Managers::Guild()->Guild : nullptr;
    ASSERT_NE(ownGuild, nullptr);
    struct Case {
        const char* name;
        int userId;
        int guildId;
    };
    // The own guild's id comes from the manager, whereas 41 has to match the guild in the
    // fixture's profile reply.
    for (const Case& c : {Case{"own profile", 0, ownGuild->GuildID}, Case{"another player", 4242, 41}}) {
        SCOPED_TRACE(c.name);
        PlayerProfilePopup& popup = c.userId == 0 ? Load(0) : Other(Reply());
        RunUntil([] { return false; }, 20);
        // Cleared once the profile has settled, so the first `getGuildInfo` below belongs to the
        // click on the plate.
        server_->ClearRequests();
        ASSERT_TRUE(popup.GuildInfo->activeSelf());
        ASSERT_TRUE(popup.GuildInfo->GetComponent<engine::Button>()->Click());
        GuildDetailsPopup* details = nullptr;
        ASSERT_TRUE(RunUntil([&details] {
            details = GameObject::FindObjectOfType<GuildDetailsPopup>();
            // Finding the popup is not enough: it must also be active in the hierarchy before it
            // counts as opened.
            return details && details->gameObject().activeInHierarchy();
        }));
        ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("getGuildInfo").empty(); }));
        EXPECT_EQ(server_->RequestsFor("getGuildInfo")[0].FormValue("faction_id").value_or(""), std::to_string(c.guildId));
        // Both popups are closed before the next round, since the search by type could otherwise
        // return this round's details.
        details->Hide();
        popup.Hide();
        RunUntil([] { return false; }, 20);
    }

    std::vector<int> opened;
    PlayerProfilePopupSources::SetArchiveOpener([&opened](int tab) { opened.push_back(tab); });
    PlayerProfilePopup& popup = Load(0);
    RunUntil([] { return false; }, 20);
    ASSERT_TRUE(popup._cardArchiveButton->GetComponent<engine::Button>()->Click());
    ASSERT_TRUE(popup._comboArchiveButton->GetComponent<engine::Button>()->Click());
    // The opener holds a reference to the local `opened` and is set on the class, not on the
    // popup, so it is taken out before the vector goes out of scope.
    PlayerProfilePopupSources::SetArchiveOpener({});
    // The values follow the order of the clicks: 0 for the cards tab, then 1 for the combos tab.
    EXPECT_EQ(opened, (std::vector<int>{0, 1}));
}

// The own leader portrait opens the leader select popup, also when tapped before the profile has
// finished showing; the popup goes by its own name.
TEST_F(Profile, OwnLeaderPortrait_TappedAtOnceOpensTheLeaderSelectPopup) {
    PlayerProfilePopup& popup = Load(0);
    engine::Button* portrait = popup.PlayerLeader->GetComponent<engine::Button>();
    ASSERT_NE(portrait, nullptr);
    // No frame runs between loading and this click, which is the early tap being tested; waiting
    // first would miss the case.
    ASSERT_TRUE(portrait->Click());
    ASSERT_TRUE(RunUntil([] {
        // Looked up by path, not by type, so the popup's name and its place under the container
        // are checked along with its presence.
        const GameObject* shown = GameObject::FindByPath("/V2Container/LeaderSelectPopup");
        return shown && shown->activeInHierarchy();
    }));
    popup.Hide();
    RunUntil([] { return false; }, 20);
    // The test hides just the profile; the leader popup has to disappear as a consequence.
    EXPECT_EQ(GameObject::FindByPath("/V2Container/LeaderSelectPopup", true), nullptr) << "destroyed with the profile";
}

}  // namespace
