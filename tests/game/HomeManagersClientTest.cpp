// What the home views read of the managers above them, after a real start-up and on later
// replies: mail, the slot machine's jackpot, the player's guild, the running events and the
// limited adventure.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ClientFixture.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "events/LTEManager.h"
#include "guild/GuildManager.h"
#include "net/JSONObject.h"
#include "records/ServiceEventData.h"
#include "rewards/MailboxManager.h"
#include "store/SlotMachineManager.h"
#include "ui/home/HomeNeighbours.h"

namespace {

using HomeManagersClient = ClientFixture;

void Dispatch(const std::string& json) {
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(json));
}

TEST_F(HomeManagersClient, AfterStartUp_TheHomeSlotsAreFilledFromTheFixturesReplies) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_EQ(IHomeMailbox::Current(), Managers::Mailbox());
    ASSERT_EQ(IHomeSlotMachine::Current(), Managers::SlotMachine());
    ASSERT_EQ(IHomeEvents::Current(), Managers::Events());
    ASSERT_EQ(IHomeAdventures::Current(), Managers::Mission());
    ASSERT_EQ(IHomeGuild::Current(), Managers::Guild());

    MailboxManager& mail = *Managers::Mailbox();
    EXPECT_TRUE(mail.IsMailEnabled());
    EXPECT_TRUE(mail.HasNewMail()) << "never looked: the welcome mail is new";
    engine::PlayerPrefs::SetInt("mailbox_time", 1767222001);
    EXPECT_FALSE(mail.HasNewMail()) << "a mail is new only when strictly later than the last look";
    int updates = 0;
    mail.Updated().AddListener(mail, [&updates] { ++updates; });
    Dispatch(R"({"user_mail":[{"mail_id":42,"timestamp":1767222002}]})");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(mail.HasNewMail());
    Dispatch(R"({"config_data":{"mailbox_disabled":1}})");
    EXPECT_FALSE(mail.IsMailEnabled());
    EXPECT_EQ(updates, 2) << "disabled, the held list is dropped once";
    Dispatch(R"({"user_mail":[]})");
    EXPECT_EQ(updates, 2) << "disabled mail reads nothing";

    SlotMachineManager& slots = *Managers::SlotMachine();
    ASSERT_NE(slots.SlotInfo(), nullptr);
    EXPECT_EQ(slots.SlotInfo()->NextJackpotResetTime, 1767830401);
    EXPECT_FALSE(slots.HasSeenJackpot());
    engine::PlayerPrefs::SetInt("slotMachineJackpotSeen.1767830401", 1);
    EXPECT_TRUE(slots.HasSeenJackpot());
    int slotUpdates = 0;
    slots.SlotMachineDataUpdated().AddListener(slots, [&slotUpdates] { ++slotUpdates; });
    Dispatch(R"({"result":true})");
    EXPECT_EQ(slotUpdates, 0) << "a reply without the record changes nothing";
    Dispatch(R"({"slot_machine_data":{"mythic_end_time":1767900000}})");
    EXPECT_EQ(slotUpdates, 1);
    EXPECT_FALSE(slots.HasSeenJackpot()) << "a new jackpot is unseen";

    GuildManager& guild = *Managers::Guild();
    EXPECT_TRUE(guild.PlayerHasGuild());
    Dispatch(R"({"faction":{"faction_id":0}})");
    EXPECT_FALSE(guild.PlayerHasGuild());

    MissionManager& missions = *Managers::Mission();
    EXPECT_EQ(missions.LimitedAdventureTrackEndTime(), std::numeric_limits<std::int64_t>::max());
    EXPECT_FALSE(missions.LimitedAdventureIslandUnlocked());
    Dispatch(R"({"limited_adventure_island_unlock":true,"config_data":{"limited_adventure_end_time":1767900000}})");
    EXPECT_TRUE(missions.LimitedAdventureIslandUnlocked());
    EXPECT_EQ(missions.LimitedAdventureTrackEndTime(), 1767900000);

    LTEManager& events = *Managers::Events();
    // The fixture's own event-map event, until a reply replaces the list.
    ASSERT_NE(events.CurrentPVEEvent(), nullptr);
    EXPECT_EQ(events.CurrentPVEEvent()->EventID, 26);
    Dispatch(R"({"active_events":[{"id":5,"view_action":1,"end_time":1767900000},)"
             R"({"id":6,"view_action":2,"end_time":1767900000},{"id":7,"view_action":2}]})");
    ASSERT_NE(events.CurrentPVEEvent(), nullptr);
    EXPECT_EQ(events.CurrentPVEEvent()->EventID, 6);
    ASSERT_NE(events.CurrentPVPEvent(), nullptr);
    EXPECT_EQ(events.CurrentPVPEvent()->EventID, 5);
}

}  // namespace
