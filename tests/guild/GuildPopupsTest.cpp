// The guild forms and popups without a server: validation order, the badge grid and the stepper,
// the join list's order and search, the guild popup's tabs, leave rules, invites and scroll back.
#include <gtest/gtest.h>

#include "GuildPopupFixture.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "guild/GuildBattles.h"
#include "records/ServiceGuildInviteData.h"

namespace guildtest {
namespace {

using GuildFormsTest = GuildPopupTest;

// Runs Init right after the load, so the badge toggles and form fields are already built when a
// test reads them. Badges have to be sent before this call, because the grid is filled from them.
// The null check is an EXPECT because ASSERT macros cannot be used in a function that returns a
// value.
CreateGuildPopup& Create(PopupManager& popups) {
    auto* popup = popups.Load<CreateGuildPopup>();
    EXPECT_NE(popup, nullptr);
    popup->Init();
    return *popup;
}

// The cases pin the order name, coins, greeting by leaving later inputs wrong as well: a row that
// breaks several rules must report only the first of them.
TEST_F(GuildFormsTest, FoundingChecksInOrderAndSendsNothingOnFailure) {
    Badges();
    NoGuild();
    struct Case {
        std::string name;
        std::string greeting;
        int coins;
        std::string problem;
    };
    // In the second row the coins and the greeting are wrong too, yet the name is reported. The
    // third has a good name and 10 coins, so the coins win over the quoted greeting. Only with
    // 5000 coins does the greeting get its turn, once for the quotes and once for an emoji.
    const std::vector<Case> cases = {
        {"   ", "\"quoted\"", 0, ""},  // the empty-name message (its text comes from the tables)
        {"Bad<Name>", "\"quoted\"", 0, "Name contains invalid characters"},
        {"Good", "\"quoted\"", 10, "You need more coins to found a guild."},
        {"Good", "\"quoted\"", 5000, "Greeting contains invalid characters"},
        {"Good", "smile \xF0\x9F\x98\x80", 5000, "Greeting contains invalid characters"},
    };
    // One popup serves all the cases, so each row also shows that the refusal before it left the
    // form usable.
    CreateGuildPopup& popup = Create(*popups);
    popup.Show();
    StepFrames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " / " + c.greeting);
        // The level stays at 12 and only the coins change, so a refusal in this loop comes from
        // the name, the coins or the greeting.
        Player(12, c.coins, "{}");
        popup.Form.GuildNameInputField->SetText(c.name);
        popup.Form.GreetingInputField->SetText(c.greeting);
        popup.StartCreate();
        EXPECT_EQ(popup.lastProblem(), c.problem);
        // After a refusal the player has to be able to correct the form, so a popup that is still
        // visible must take touches. A hidden one is exempt.
        EXPECT_TRUE(popup.IsTouchEnabled() || !popup.IsVisible());
    }
    // Both pass: no problem (the request has no server here and ends at once).
    popup.Form.GuildNameInputField->SetText(" Guild ");
    // An empty greeting is allowed, and so are the blanks around the name. The player still holds
    // the 5000 coins of the last case, so only the two texts differ from a refused attempt.
    popup.Form.GreetingInputField->SetText("");
    popup.StartCreate();
    EXPECT_EQ(popup.lastProblem(), "");
    // The founding left the player guildless: the popup stays, touch back on.
    EXPECT_TRUE(popup.IsTouchEnabled());
}

// Checks the layout arithmetic on its own first, then the same numbers through a popup filled with
// nine badges.
TEST_F(GuildFormsTest, BadgeGridPlacesSevenPerRow) {
    // Each row adds 0.9 to the length: six badges give 1.2 for one row. Seven already get the
    // two-row length of 2.1, the same as nine.
    EXPECT_NEAR(guildform::BadgeContentLength(9), 2.1f, 1e-5);
    EXPECT_NEAR(guildform::BadgeContentLength(7), 2.1f, 1e-5);
    EXPECT_NEAR(guildform::BadgeContentLength(6), 1.2f, 1e-5);
    // Places count from zero, so 7 is the eighth badge and opens the second row at x -2.7. Place 8
    // sits one 0.9 step to its right at -1.8, with the same y.
    const engine::Vector3 eighth = guildform::BadgePlace(7);
    EXPECT_NEAR(eighth.x, -2.7f, 1e-5);
    EXPECT_NEAR(eighth.y, -1.5f, 1e-5);
    const engine::Vector3 ninth = guildform::BadgePlace(8);
    EXPECT_NEAR(ninth.x, -1.8f, 1e-5);
    EXPECT_NEAR(ninth.y, -1.5f, 1e-5);
    Badges(9);
    CreateGuildPopup& popup = Create(*popups);
    // An ASSERT, because the selection of index 8 below needs nine toggles to exist.
    ASSERT_EQ(popup.Form.BadgeToggleGroup->count(), 9);
    EXPECT_NEAR(popup.Form.BadgeScrollArea->contentLength(), 2.1f, 1e-5);
    // Toggle indexes start at 0 and icon ids at 1, so index 8 selects badge9 with id 9.
    popup.Form.BadgeToggleGroup->Select(8);
    EXPECT_EQ(popup.Form.SelectedBadge->spriteName(), "badge9");
    EXPECT_EQ(popup.Form.SelectedIconId(), 9);
    // A new Init starts again from the first badge.
    popup.Init();
    EXPECT_EQ(popup.Form.SelectedIconId(), 1);
}

// The stepper walks two values as one ladder: minRank first, and minSfcRankIndex only once minRank
// is at its top and the league switch is on. RightShown turns false when no step up is left.
TEST_F(GuildFormsTest, StepperStaysWithinTheLadderAndTheLeague) {
    GuildSettingsForm form;
    Arena(3, 0);
    // At 0 a step down changes nothing, so the rank never goes negative.
    form.DecrementMinRank();
    EXPECT_EQ(form.minRank, 0);
    // Six steps against a ceiling of 3: the first three climb, the rest are absorbed.
    for (int i = 0; i < 6; ++i) form.IncrementMinRank();
    EXPECT_EQ(form.minRank, 3);
    EXPECT_FALSE(form.RightShown());
    // A top-league player with the league switch on climbs the league ranks after the levels.
    Player(12, 0, R"({"vx_leagues_guild_min_ranking":true})");
    Arena(10, 2);
    // Set directly to one below the top. The next step reaches level 10, and the right arrow stays
    // because the league ranks are still ahead.
    form.minRank = 9;
    form.IncrementMinRank();
    EXPECT_EQ(form.minRank, 10);
    EXPECT_TRUE(form.RightShown());
    // From index 0 the first two steps reach 2, the player's own league rank as set by Arena, and
    // the third is absorbed there.
    form.IncrementMinRank();
    form.IncrementMinRank();
    form.IncrementMinRank();
    EXPECT_EQ(form.minSfcRankIndex, 2);
    EXPECT_FALSE(form.RightShown());
    // Going down spends the league ranks before the level.
    form.DecrementMinRank();
    EXPECT_EQ(form.minSfcRankIndex, 1);
    EXPECT_EQ(form.minRank, 10);
    // The first step takes the index from 1 to 0. Only the second touches the level and lowers it
    // from 10 to 9.
    form.DecrementMinRank();
    form.DecrementMinRank();
    EXPECT_EQ(form.minSfcRankIndex, 0);
    EXPECT_EQ(form.minRank, 9);
    // The switch off: the level is the ceiling.
    Player(12, 0, "{}");
    // The arena is still the top one with league rank 2, so the missing switch alone keeps the
    // index at 0.
    form.minRank = 10;
    form.IncrementMinRank();
    EXPECT_EQ(form.minSfcRankIndex, 0);
}

// The optional separates two results that look alike: nullopt means no problem, while an engaged
// empty string is the refusal of a blank name. A caller must test has_value, not whether the text
// is empty.
TEST_F(GuildFormsTest, SettingsNameIsCheckedAsTyped) {
    EXPECT_EQ(guildform::NameProblem("   "), std::optional<std::string>(""));
    // A leading blank is no problem for the check, which judges the text as typed. Trimming is a
    // separate step, tested below.
    EXPECT_EQ(guildform::NameProblem(" Guild"), std::nullopt);
    EXPECT_EQ(guildform::GreetingProblem(""), std::nullopt);
    EXPECT_EQ(guildform::Trim(" Guild "), "Guild");
    EXPECT_EQ(guildform::RecruitmentFor(1), 1);
    EXPECT_EQ(guildform::RecruitmentFor(2), 2);
    // A negative index falls back to 0, while the indexes 1 and 2 come back unchanged.
    EXPECT_EQ(guildform::RecruitmentFor(-1), 0);
}

using JoinGuildPopupTest = GuildPopupTest;

// Returns the popup initialised but not shown, so a test can feed displayGuilds or press buttons
// without the opening steps running in between.
JoinGuildPopup& Join(PopupManager& popups) {
    auto* popup = popups.Load<JoinGuildPopup>();
    EXPECT_NE(popup, nullptr);
    popup->Init("Join a Guild");
    return *popup;
}

// Sets just the id and the name. The other fields keep their defaults, which is enough for the
// order checks.
std::shared_ptr<ServiceGuildData> GuildRecord(int id, const std::string& name) {
    auto guild = std::make_shared<ServiceGuildData>();
    guild->GuildID = id;
    guild->Name = name;
    return guild;
}

std::shared_ptr<const ServiceGuildInviteData> Invite(int id, const std::string& name) {
    auto invite = std::make_shared<ServiceGuildInviteData>();
    invite->GuildID = id;
    invite->GuildName = name;
    return invite;
}

// Rows come in a fixed order: invitations from last to first, a null entry for the create button,
// then the guilds as given. The last argument of displayGuilds is true for the normal list and
// false for a search result.
TEST_F(JoinGuildPopupTest, InvitationsNewestFirstThenCreateThenGuilds) {
    NoGuild();
    JoinGuildPopup& popup = Join(*popups);
    popup.displayGuilds({GuildRecord(1, "One"), GuildRecord(2, "Two")}, {Invite(10, "A"), Invite(11, "B")}, true);
    // Two invitations, the create button and two guilds make five. The casts below are unchecked,
    // so they hold only while this order does.
    const auto rows = popup.listRows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(static_cast<GuildInvite*>(rows[0])->model->GuildName, "B");
    EXPECT_EQ(static_cast<GuildInvite*>(rows[1])->model->GuildName, "A");
    EXPECT_EQ(rows[2], nullptr);
    EXPECT_EQ(static_cast<GuildEntry*>(rows[3])->model()->Name, "One");
    EXPECT_EQ(static_cast<GuildEntry*>(rows[4])->model()->Name, "Two");
    EXPECT_FALSE(Shown(popup.NoMatchText));
    EXPECT_FALSE(Shown(popup.Loading));
    // A search result: no invitations, no create button; an empty one shows the no-match text.
    popup.displayGuilds({}, {}, false);
    EXPECT_TRUE(popup.listRows().empty());
    EXPECT_TRUE(Shown(popup.NoMatchText));
    // Invitations alone still show the no-match text.
    popup.displayGuilds({}, {Invite(10, "A")}, true);
    // The invitation and the create button. Neither counts as a guild, which is why the no-match
    // text stays.
    EXPECT_EQ(popup.listRows().size(), 2u);
    EXPECT_TRUE(Shown(popup.NoMatchText));
    // A rejected invitation hides at once.
    auto* invite = static_cast<GuildInvite*>(popup.listRows()[0]);
    invite->OnReject();
    // Only the create button is left. No frame is stepped in between, so the row must drop out
    // within OnReject itself and not after an answer.
    EXPECT_EQ(popup.listRows().size(), 1u);
}

// Follows the clear button through three states: a blank search, a real one, and the clearing of
// it.
TEST_F(JoinGuildPopupTest, BlankSearchReloadsAndHidesClear) {
    NoGuild();
    JoinGuildPopup& popup = Join(*popups);
    // Switched on by hand, so that the blank search has something to hide.
    popup.ClearButton->SetActive(true);
    popup.SearchInput->SetText("   ");
    // Text made only of blanks counts as no search: the full list is asked for again, which shows
    // the loading sign.
    popup.OnSearchClick();
    EXPECT_FALSE(Shown(popup.ClearButton));
    EXPECT_TRUE(Shown(popup.Loading));
    // Blanks around a real word do not make the search blank, so the clear button comes up.
    popup.SearchInput->SetText(" Owl ");
    popup.OnSearchClick();
    EXPECT_TRUE(Shown(popup.ClearButton));
    popup.OnClearClick();
    EXPECT_EQ(popup.SearchInput->text(), "");
    EXPECT_FALSE(Shown(popup.ClearButton));
}

TEST_F(JoinGuildPopupTest, ClosesForAGuildMemberAndGatesTheFounding) {
    // Sent before the popup is loaded, because its perk rows are built from these records: two
    // bonuses give two rows, named from index 0.
    Send(R"({"guild_bonus":[{"gold_bonus":0.1,"active_members":5},{"gold_bonus":0.2,"active_members":10}]})");
    NoGuild();
    JoinGuildPopup& popup = Join(*popups);
    EXPECT_EQ(popup.Perks.ActiveCount(), 2u);
    EXPECT_EQ(popup.Perks.rows[1]->gameObject().name(), "GuildPerk1");
    // Below the required level the founding popup stays shut.
    Player(3, 5000, "{}");
    // The coins are the same 5000 as in the call that succeeds below, so the level alone decides.
    // The refusal names the required level, 10.
    EXPECT_EQ(popup.ShowCreateGuildPopup(), nullptr);
    EXPECT_NE(LastMessage().find("10"), std::string::npos);
    Player(12, 5000, "{}");
    EXPECT_NE(popup.ShowCreateGuildPopup(), nullptr);
    // Showing with a guild closes the popup and runs the join action.
    int joined = 0;
    popup.setOnJoinAction([&joined] { ++joined; });
    // The founding popup opened above has to be gone first, so that the join popup's next Show
    // starts from an empty screen.
    popups->HideAllPopups(true);
    ASSERT_TRUE(StepUntil([&] { return popups->openPopupCount() == 0; }));
    // Membership is set before Show, which is the moment the popup looks at it. The counter then
    // proves the action ran exactly once.
    Guild(0);
    popup.Show();
    StepFrames(2);
    EXPECT_EQ(joined, 1);
    EXPECT_FALSE(popup.IsVisible());
}

// The events tab only advertises to a player without a guild: its button gives a message and leads
// back to the guild list.
TEST_F(JoinGuildPopupTest, TeasersTellTheGuildlessToJoinAndGoBackToTheList) {
    NoGuild();
    JoinGuildPopup& popup = Join(*popups);
    popup.SelectTab(1);
    EXPECT_TRUE(Shown(popup.EventsPanel));
    EXPECT_FALSE(Shown(popup.GuildsPanel));
    popup.GoToGuildWar();
    EXPECT_EQ(LastMessage(), "Join a Guild to participate in Rumbles!");
    // The message is closed first, then the return to tab 0 is awaited over several frames instead
    // of being expected at once.
    for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(false)) message->Hide();
    ASSERT_TRUE(StepUntil([&] { return popup.SelectedTab() == 0; }));
    EXPECT_TRUE(Shown(popup.GuildsPanel));
}

using GuildPopupsTest = GuildPopupTest;

// Keeps the popup alive across Hide, because tests hide and show it again through the same
// reference. Init also asks for a guild refresh, which a test answers by calling Guild again.
GuildPopup& Open(PopupManager& popups) {
    auto* popup = popups.Load<GuildPopup>();
    EXPECT_NE(popup, nullptr);
    popup->DontDestroyOnHide = true;
    popup->Init("Guild");
    return *popup;
}

// Each row ends either in the confirm popup or in one refusal message. The leader rule is checked
// before the rumble rule.
TEST_F(GuildPopupsTest, LeaveRules) {
    struct Case {
        int role;
        int members;
        bool rumble;
        bool allowed;
        std::string message;
    };
    const std::string promote = "You must promote another leader before leaving this guild.";
    const std::string rumble = "You cannot leave during a Guild Rumble.";
    // A leader alone may leave, but with a second member must hand over first, rumble or not. A
    // plain member is held back only by a rumble, and the switch lifts that. An officer outside a
    // rumble is free to go.
    const std::vector<Case> cases = {
        {10, 1, false, false, "<confirm>"},
        {10, 2, false, false, promote},
        {10, 2, true, false, promote},
        {0, 2, true, false, rumble},
        {0, 2, true, true, "<confirm>"},
        {5, 3, false, false, "<confirm>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + " of " + std::to_string(c.members) + (c.rumble ? " rumble" : ""));
        Player(12, 0, c.allowed ? R"({"guild_leave_during_rumble":true})" : "{}");
        // The member count is sent apart from the list: the row with 3 members names only Ada
        // besides the player.
        Guild(c.role, c.members > 1 ? R"({"user_id":8,"name":"Ada"})" : "", c.members);
        // Sent for false as well, because the flag of the previous row would otherwise still be in
        // force.
        Send(std::string(R"({"guild_war_active":)") + (c.rumble ? "true" : "false") + "}");
        GuildPopup& popup = Open(*popups);
        ClearMessages();
        // A confirm popup left by an earlier row would be found again below and taken for this
        // row's result. The frame after the loop lets the removal take effect.
        for (CallToActionPopup* confirm : engine::GameObject::FindObjectsOfType<CallToActionPopup>(true))
            engine::Destroy(&confirm->gameObject());
        StepFrames(1);
        popup.OnLeaveGuild();
        // The marker "<confirm>" stands for a visible confirm popup, so one comparison covers both
        // outcomes and a failure prints the message that came instead.
        bool confirmed = false;
        for (CallToActionPopup* confirm : engine::GameObject::FindObjectsOfType<CallToActionPopup>(false))
            confirmed = confirmed || confirm->IsVisible();
        EXPECT_EQ(confirmed ? std::string("<confirm>") : LastMessage(), c.message);
    }
}

// The whole text has to be a number: "12a" is refused like "abc", although it starts with digits.
TEST_F(GuildPopupsTest, InviteRefusesANonNumber) {
    Guild(10);
    auto* invite = popups->Load<InviteToGuildPopup>();
    ASSERT_NE(invite, nullptr);
    invite->Init();
    invite->PlayerIdInputField->SetText("abc");
    invite->OnInvite();
    EXPECT_EQ(LastMessage(), "Invalid player ID");
    EXPECT_TRUE(invite->IsTouchEnabled() || !invite->IsVisible());
    // Without this the message of the first attempt would satisfy the second check.
    ClearMessages();
    invite->PlayerIdInputField->SetText("12a");
    invite->OnInvite();
    EXPECT_EQ(LastMessage(), "Invalid player ID");
}

TEST_F(GuildPopupsTest, TabsMembersAndScrollBackAfterAGuildBattle) {
    Badges();
    Player(12, 0, R"({"guild_island_enabled":false})");
    std::string others;
    // Builds members 100 to 111, named M0 to M11. Only the first is an officer, and the comma goes
    // before each entry but the first.
    for (int i = 0; i < 12; ++i)
        others += (i ? "," : "") + std::string(R"({"user_id":)") + std::to_string(100 + i) + R"(,"name":"M)" +
                  std::to_string(i) + R"(","member_role":)" + (i == 0 ? "5" : "0") + "}";
    Guild(10, others, 13);
    GuildPopup& popup = Open(*popups);
    // With the island switch off the popup opens on the overview and the events tab is absent.
    EXPECT_EQ(popup.SelectedTab(), GuildPopup::Overview);
    EXPECT_FALSE(popup.TabButtons[0]->activeSelf());
    popup.Show();
    StepFrames(2);
    // The first show waits for the update the Init asked for.
    Guild(10, others, 13);
    // Three filled lists are the sign that the whole popup is ready. The thirteen rows are the
    // twelve members above and the player.
    ASSERT_TRUE(StepUntil([&] { return popup.listsFilled() >= 3; }));
    EXPECT_EQ(popup.Members.ActiveCount(), 13u);
    EXPECT_TRUE(Shown(popup.OverviewPanel));
    EXPECT_TRUE(Shown(popup.SettingsTab));
    EXPECT_TRUE(Shown(popup.InviteButton));
    EXPECT_EQ(popup.Form.GuildNameInputField->text(), "Night Owls");
    // The filled fields show what they hold, not only keep it.
    for (engine::TextInput* field : {popup.Form.GuildNameInputField.get(), popup.Form.GreetingInputField.get()}) {
        const engine::GameObject* shown = field->gameObject().Find("Text");
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetComponent<engine::Label>()->text(), field->text());
    }
    // The leader promoting the officer asks for the handover first; the kick button opens the choice.
    popup.Members.rows[1]->OnPromote();
    bool handover = false;
    for (CallToActionPopup* confirm : engine::GameObject::FindObjectsOfType<CallToActionPopup>(false))
        handover = handover || confirm->IsVisible();
    EXPECT_TRUE(handover);
    // Row 5 is a plain member. With no lower role to fall to, OnDemote opens the kick or ban
    // choice instead.
    popup.Members.rows[5]->OnDemote();
    bool choice = false;
    for (KickBanGuildPopup* kick : engine::GameObject::FindObjectsOfType<KickBanGuildPopup>(false))
        choice = choice || kick->IsVisible();
    EXPECT_TRUE(choice);
    // After a guild battle against the eleventh member the list scrolls back to it.
    popups->HideAllPopups(true);
    ASSERT_TRUE(StepUntil([&] { return popups->openPopupCount() == 0; }));
    // Id 110 is M10, far enough down the thirteen rows that focusing it has to move the scroller
    // off 0.
    GuildBattles::LastGuildBattleUser() = 110;
    popup.Show();
    ASSERT_TRUE(StepUntil([&] { return popup.elementFocused(); }));
    // Both remembered ids are used up by the scroll, so a later show does not jump back to the
    // same member.
    EXPECT_FALSE(popup.lastSelectedPlayerId());
    EXPECT_GT(popup.Members.Scroller->value(), 0.0f);
    EXPECT_FALSE(GuildBattles::LastGuildBattleUser());
}

// Covers the other order of events: the answer is already in when Show runs, so the lists must
// fill without waiting for a further update.
TEST_F(GuildPopupsTest, AnUpdateBeforeTheFirstShowStillFillsTheLists) {
    Guild(10);
    GuildPopup& popup = Open(*popups);
    // The refresh Init asked for is answered before the popup has shown.
    Guild(10);
    popup.Show();
    ASSERT_TRUE(StepUntil([&] { return popup.listsFilled() >= 3; }));
    EXPECT_EQ(popup.Members.ActiveCount(), 2u);
    // The island switch is not set here, so either panel may be the opening one. It only matters
    // that one is visible.
    EXPECT_TRUE(Shown(popup.OverviewPanel) || Shown(popup.EventsPanel));
}

// Hides the popup in the middle of filling, shows it again, then takes the guild away while it is
// open.
TEST_F(GuildPopupsTest, HidingWhileFillingKeepsTheRoutinesAndLosingTheGuildCloses) {
    Guild(0);
    GuildPopup& popup = Open(*popups);
    popup.Show();
    // A single frame lets the show begin without finishing the lists, so the Hide below falls in
    // the middle of the work.
    StepFrames(1);
    Guild(0);
    popup.Hide();
    // Both must hold together: the lists are completed and the popup is nevertheless hidden.
    ASSERT_TRUE(StepUntil([&] { return popup.listsFilled() >= 3 && !popup.IsVisible(); }));
    popup.Show();
    // A show after an interrupted fill must give touch back too, or the player would face a popup
    // that ignores input.
    ASSERT_TRUE(StepUntil([&] { return popup.IsVisible() && popup.IsTouchEnabled(); }));
    ClearMessages();
    NoGuild();
    EXPECT_TRUE(StepUntil([&] { return LastMessage() == "You are no longer a member of this guild."; }));
    EXPECT_TRUE(StepUntil([&] { return !popup.IsVisible(); }));
}

}  // namespace
}  // namespace guildtest
