// The guild popups after a real start-up against the fixture server: the guild popup's lists from
// the start-up guild and the feed reply, a promotion, the join popup's recruiting list for a
// guildless player, a guild's details, the settings forms' layout, and the guild events list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "DrawnArt.h"
#include "WidgetRects.h"
#include "core/Managers.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildManager.h"
#include "guild/GuildPopups.h"
#include "guild/GuildRows.h"
#include "net/JSONObject.h"
#include "ui/PVPTierBar.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class GuildPopupsClient : public ClientFixture {
  protected:
    template <class T>
    static T* Visible() {
        for (Popup* popup : Managers::Popup()->visiblePopups())
            if (auto* typed = dynamic_cast<T*>(popup)) return typed;
        return nullptr;
    }
};

TEST_F(GuildPopupsClient, GuildPopupFillsItsListsAndAPromotionIsSent) {
    BootHome();
    GuildManager& guilds = *Managers::Guild();
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<GuildPopup>() != nullptr; }));
    GuildPopup& popup = *Visible<GuildPopup>();
    // The open asks for a fresh guild and the feed; the feed's six entries come newest first.
    ASSERT_TRUE(RunUntil([&popup] { return popup.listsFilled() >= 3 && popup.Feed.ActiveCount() == 6; }));
    EXPECT_FALSE(server_->RequestsFor("updateGuild").empty());
    EXPECT_EQ(popup.Members.ActiveCount(), 3u);
    EXPECT_EQ(popup.Perks.ActiveCount(), 4u);
    EXPECT_EQ(popup.Feed.rows[0]->ActivityText->text(), "Rex was kicked from the guild by Player100001");
    EXPECT_TRUE(popup.Feed.rows[0]->greyed());
    EXPECT_EQ(popup.Feed.rows[0]->TimeText->text(), "2 minutes ago");
    // Each member's plate names its arena level, one the level catalogue holds.
    for (std::size_t i = 0; i < popup.Members.ActiveCount(); ++i) {
        const GuildMemberEntry& row = *popup.Members.rows[i];
        SCOPED_TRACE(row.model().Name.value_or(""));
        ASSERT_TRUE(row.RankPanel && row.RankPanel->TierText);
        EXPECT_GE(row.model().PVPRank, 1);
        EXPECT_EQ(row.RankPanel->TierText->text(), std::to_string(row.model().PVPRank));
        EXPECT_TRUE(row.RankPanel->FrontPlate->gameObject().activeInHierarchy());
        // The plates keep clear of the row's buttons.
        std::vector<const engine::Button*> buttons;
        for (const engine::Button* tap : row.gameObject().GetComponentsInChildren<engine::Button>(false))
            if (tap->gameObject().activeInHierarchy() && &tap->gameObject() != &row.gameObject())
                buttons.push_back(tap);
        for (const auto& [name, rect] : widgetrects::Shown(row.RankPanel->gameObject()))
            for (const engine::Button* tap : buttons)
                EXPECT_FALSE(widgetrects::Overlap(rect, widgetrects::World(*tap)))
                    << name << " and " << tap->gameObject().name();
    }
    // The leader promotes the plain member at once.
    popup.Members.rows[2]->OnPromote();
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("promoteMember").empty(); }));
    EXPECT_EQ(server_->RequestsFor("promoteMember")[0].FormValue("target_user_id"), std::optional<std::string>("100003"));
    ASSERT_TRUE(RunUntil([&popup] { return popup.IsTouchEnabled(); }));
}

TEST_F(GuildPopupsClient, GuildlessPlayerSeesTheRecruitingGuildsAndAGuildsDetails) {
    BootHome();
    GuildManager& guilds = *Managers::Guild();
    guilds.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"faction":{"faction_id":0}})", false));
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<JoinGuildPopup>() != nullptr; }));
    JoinGuildPopup& join = *Visible<JoinGuildPopup>();
    // The invitation, the founding button, then the four recruiting guilds.
    ASSERT_TRUE(RunUntil([&join] { return join.listRows().size() == 6u; }));
    const auto rows = join.listRows();
    EXPECT_EQ(static_cast<GuildInvite*>(rows[0])->model->GuildName, "Foxes");
    EXPECT_EQ(rows[1], nullptr);
    // The invite-only guild of the invitation may be joined; the closed one may not.
    EXPECT_TRUE(static_cast<GuildEntry*>(rows[2])->JoinButton->activeSelf());
    EXPECT_TRUE(static_cast<GuildEntry*>(rows[3])->JoinButton->activeSelf());
    EXPECT_FALSE(static_cast<GuildEntry*>(rows[4])->JoinButton->activeSelf());
    GuildDetailsPopup* details = join.ShowGuildDetailsPopup(44);
    ASSERT_NE(details, nullptr);
    const engine::Handle<GuildDetailsPopup> handle(details);
    ASSERT_TRUE(RunUntil([&handle] { return handle && handle->Members.ActiveCount() == 3u; }));
    EXPECT_EQ(server_->RequestsFor("getGuildInfo")[0].FormValue("faction_id"), std::optional<std::string>("44"));
    EXPECT_TRUE(handle->JoinButton->activeSelf());
}

// A settings form as drawn: every badge of the grid and the form's button inside the popup's frame,
// and no control of the minimum-rank row (either stepper button, shown or not, and the rank plates)
// meets a badge or the button.
void ExpectFormLaidOut(const Popup& popup, const GuildSettingsForm& form, const engine::GameObject& button) {
    const auto* frame = popup.gameObject().GetComponent<engine::SpriteView>();
    ASSERT_NE(frame, nullptr);
    const engine::Rect inside = widgetrects::World(*frame);
    ASSERT_TRUE(form.BadgeContent && form.MinRankLeftButton);
    std::vector<std::pair<std::string, engine::Rect>> blocks;
    for (const engine::GameObject* badge : form.BadgeContent->Children())
        if (const auto* toggle = badge->GetComponent<engine::Toggle>(); toggle && badge->activeSelf())
            blocks.emplace_back(badge->name(), widgetrects::World(*toggle));
    EXPECT_EQ(blocks.size(), 9u) << "the catalogue's badges";
    for (const auto& [name, rect] : widgetrects::Shown(button)) blocks.emplace_back(name, rect);
    for (const auto& [name, rect] : blocks) EXPECT_TRUE(widgetrects::Inside(rect, inside)) << name;
    const engine::GameObject& row = *form.MinRankLeftButton->parent();
    for (const engine::Widget* control : row.GetComponentsInChildren<engine::Widget>(true)) {
        if (control->rect().width <= 0 || control->rect().height <= 0) continue;
        const engine::Rect at = widgetrects::World(*control);
        for (const auto& [name, rect] : blocks)
            EXPECT_FALSE(widgetrects::Overlap(at, rect)) << control->gameObject().name() << " and " << name;
    }
}

TEST_F(GuildPopupsClient, SettingsForms_TheRankRowClearsTheBadgesInsideTheFrame_AndTheGuildIsNamedOnce) {
    BootHome();
    GuildManager& guilds = *Managers::Guild();
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] {
        const GuildPopup* shown = Visible<GuildPopup>();
        return shown && shown->State == Popup::TState::Visible && shown->listsFilled() >= 3;
    }));
    GuildPopup& popup = *Visible<GuildPopup>();
    // The guild's name stands once over the lists: in the title.
    int named = 0;
    for (const engine::GameObject* child : popup.gameObject().Children())
        if (const auto* label = child->GetComponent<engine::Label>(); label && child->activeSelf())
            named += label->text() == "Night Owls" ? 1 : 0;
    EXPECT_EQ(named, 1);
    popup.Tabs->Select(4);
    ASSERT_TRUE(RunUntil([&popup] { return popup.SettingsPanel->activeInHierarchy(); }));
    {
        // The minimum-rank plate shows the guild's minimum level: its plate, number and trophy.
        SCOPED_TRACE("the minimum rank");
        const PVPTierBar& plate = *popup.Form.MinRankPanel;
        EXPECT_EQ(popup.Form.minRank, 2);
        EXPECT_TRUE(plate.FrontPlate->gameObject().activeInHierarchy());
        EXPECT_EQ(plate.FrontPlate->spriteName(), "icon_tierPlate_tier_bronze");
        EXPECT_TRUE(plate.TierText->gameObject().activeInHierarchy());
        EXPECT_EQ(plate.TierText->text(), "2");
        EXPECT_TRUE(RunUntil([&plate] { return plate.TrophyIcon->spriteName() == "icon_tier_tier_bronze"; }));
    }
    {
        SCOPED_TRACE("the guild popup's settings");
        ExpectFormLaidOut(popup, popup.Form, *popup.SettingsPanel->Find("SaveButton"));
    }
    popup.Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));

    guilds.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(R"({"faction":{"faction_id":0}})", false));
    guilds.ShowGuildPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<JoinGuildPopup>() != nullptr; }));
    JoinGuildPopup& join = *Visible<JoinGuildPopup>();
    ASSERT_TRUE(RunUntil([&join] { return join.listRows().size() == 6u; }));
    {
        // The invitation's texts and rank plates keep clear of its answer buttons, the plates of the texts.
        SCOPED_TRACE("the invitation");
        const auto& invite = *static_cast<GuildInvite*>(join.listRows()[0]);
        const auto plates = widgetrects::Shown(invite.RankPanel->gameObject());
        ASSERT_FALSE(plates.empty());
        for (const char* answer : {"AcceptButton", "RejectButton"}) {
            const auto* tap = invite.gameObject().Find(answer)->GetComponent<engine::Button>();
            ASSERT_NE(tap, nullptr);
            for (const engine::Label* text :
                 {invite.GuildNameText.get(), invite.MembersText.get(), invite.InviteText.get()})
                EXPECT_FALSE(widgetrects::Overlap(widgetrects::World(*text), widgetrects::World(*tap)))
                    << text->gameObject().name() << " and " << answer;
            for (const auto& [name, rect] : plates)
                EXPECT_FALSE(widgetrects::Overlap(rect, widgetrects::World(*tap))) << name << " and " << answer;
        }
        for (const auto& [name, rect] : plates)
            EXPECT_FALSE(widgetrects::Overlap(rect, widgetrects::World(*invite.InviteText))) << name;
    }
    const engine::Handle<CreateGuildPopup> create(join.ShowCreateGuildPopup());
    ASSERT_TRUE(create);
    ASSERT_TRUE(RunUntil([&create] { return create && create->State == Popup::TState::Visible; }));
    SCOPED_TRACE("the founding form");
    ExpectFormLaidOut(*create, create->Form, *create->gameObject().Find("CreateButton"));
    // The founding price stands on its button.
    const auto* createTap = create->gameObject().Find("CreateButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(createTap && !create->CostTexts.empty() && create->CostTexts[0]);
    EXPECT_TRUE(widgetrects::Inside(widgetrects::World(*create->CostTexts[0]), widgetrects::World(*createTap)));
}

TEST_F(GuildPopupsClient, GuildEventsListHasItsThreeEntries) {
    BootHome();
    Managers::Guild()->ShowGuildEventsPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<GuildEventsPopup>() != nullptr; }));
    GuildEventsPopup& popup = *Visible<GuildEventsPopup>();
    ASSERT_TRUE(RunUntil([&popup] { return popup.entriesPlaced(); }));
    ASSERT_EQ(popup.entries().size(), 3u);
    // Active entries lead; the guild entry is always active.
    bool inactiveSeen = false;
    bool guildSeen = false;
    for (const GuildEventEntry* entry : popup.entries()) {
        EXPECT_FALSE(inactiveSeen && entry->IsActive()) << entry->gameObject().name();
        inactiveSeen = inactiveSeen || !entry->IsActive();
        guildSeen = guildSeen || entry->gameObject().name() == "Guild Entry";
    }
    EXPECT_TRUE(guildSeen);
}

// A running rumble and siege each show their own ribbon over their card, drawn with its art.
TEST_F(GuildPopupsClient, RunningRumbleAndSiegeShowTheirRibbons) {
    UseVariant("replies-siege");
    BootHome();
    Managers::Guild()->ShowGuildEventsPopup();
    ASSERT_TRUE(RunUntil([] { return Visible<GuildEventsPopup>() != nullptr; }));
    GuildEventsPopup& popup = *Visible<GuildEventsPopup>();
    ASSERT_TRUE(RunUntil([&popup] { return popup.entriesPlaced(); }));
    const std::map<std::string, std::string> ribbons{{"Rumble Entry", "banner_store_purple"},
                                                     {"Siege Entry", "banner_store_yellow"}};
    for (const GuildEventEntry* entry : popup.entries()) {
        const auto wanted = ribbons.find(entry->gameObject().name());
        if (wanted == ribbons.end()) continue;
        SCOPED_TRACE(wanted->first);
        const auto* island = dynamic_cast<const GuildEventEntryIsland*>(entry);
        ASSERT_NE(island, nullptr);
        EXPECT_TRUE(island->RibbonShown());
        const engine::GameObject& holder = island->_ribbonAsset->gameObject();
        EXPECT_TRUE(RunUntil([&holder, &wanted] {
            for (const engine::SpriteView* art : holder.GetComponentsInChildren<engine::SpriteView>(false))
                if (art->spriteName() == wanted->second && drawnart::Of(*art)) return true;
            return false;
        }));
    }
}

}  // namespace
