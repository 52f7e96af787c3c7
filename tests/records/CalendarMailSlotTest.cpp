/*
 * Reads login bonus calendars, mail and slot machine records from fixtures and inline JSON, then
 * checks the values they derive from the reply. A calendar builds its days, a day gathers packs,
 * units, items and hero experience, and ToRewardData turns a day into a general reward that shares
 * its card units. Translations take effect for records built after Translate, so the slot machine
 * test reads the same node before and after. Malformed input is expected to give defaults plus
 * logged errors.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ContentRecordsFixture.h"
#include "records/ServiceLoginBonusData.h"
#include "records/ServiceMailData.h"
#include "records/ServiceSlotMachineData.h"
#include "records/ServiceStoreItemData.h"

namespace {

// Gives these tests a suite name of their own while the helpers come from the base fixture; the
// unnamed namespace keeps the type local to this file.
class CalendarMailSlotTest : public ContentRecordsTest {};

TEST_F(CalendarMailSlotTest, LoginBonus_FixtureReadsCalendarDaysInDayOrder) {
    const auto reply = Fixture("login_bonus.json");
    const ServiceLoginBonusData calendar(reply->GetField("monthly_daily_bonus_data"));
    EXPECT_EQ(calendar.CalendarID, 12);
    EXPECT_EQ(calendar.Name, "Winter Calendar");
    EXPECT_EQ(calendar.Type, ServiceLoginBonusData::CALENDAR_TYPE_MONTHLY);
    EXPECT_EQ(calendar.CycleID, 7);
    // With an IndexDay of 2, days 1 and 2 read as claimed below and day 3 does not.
    EXPECT_EQ(calendar.IndexDay, 2);
    EXPECT_EQ(calendar.HiddenRewardSlots, (std::vector<int>{2, 5}));
    EXPECT_EQ(calendar.MissedUnlockCost(), 20);
    EXPECT_TRUE(calendar.IsCostPremium());
    EXPECT_FALSE(calendar.Interactable());
    ASSERT_TRUE(calendar.CustomTimeFrame().has_value());
    EXPECT_EQ(calendar.CustomTimeFrame()->assetName, "Frame");
    ASSERT_TRUE(calendar.TimeFrameTextColor().has_value());
    EXPECT_FLOAT_EQ(calendar.TimeFrameTextColor()->Green, 0.5f);
    EXPECT_EQ(calendar.PanelBackground(), SpriteData("bg_winter", 4));
    // A calendar without a tab background returns a default SpriteData, whereas a missing colour
    // is an empty optional, so callers test the two differently.
    EXPECT_EQ(calendar.TabBackground(), SpriteData());
    EXPECT_FALSE(calendar.PanelColor().has_value());
    // The final reward is held apart from the daily list: its Day is 30, while Bonuses has three
    // entries. The pointer can be null, as in the calendar that has just an id, so it is checked
    // first.
    ASSERT_TRUE(calendar.FinalBonus);
    EXPECT_EQ(calendar.FinalBonus->Day, 30);
    EXPECT_EQ(calendar.FinalBonus->HardCurrency, 100);

    ASSERT_EQ(calendar.Bonuses.size(), 3u);
    const ServiceLoginBonusRewardData& day1 = *calendar.Bonuses[0];
    const ServiceLoginBonusRewardData& day2 = *calendar.Bonuses[1];
    const ServiceLoginBonusRewardData& day3 = *calendar.Bonuses[2];
    EXPECT_EQ(day1.Day, 1);
    EXPECT_EQ(day2.Day, 2);
    EXPECT_EQ(day3.Day, 3);
    // Claims by count when the days are not tapped, whatever "acquired" says.
    EXPECT_TRUE(day1.IsClaimed);
    EXPECT_TRUE(day2.IsClaimed);
    EXPECT_FALSE(day3.IsClaimed);
    // Day 3 is still unclaimed here. The calendar without days further down answers true.
    EXPECT_FALSE(calendar.CanPurchaseFinalReward());

    // Many packs, then "give_pack" wins over "pack".
    ASSERT_EQ(day1.Packs.size(), 3u);
    EXPECT_EQ(day1.Packs[0].ItemID, 7);
    EXPECT_EQ(day1.Packs[0].Number, 2);
    EXPECT_EQ(day1.Packs[2].ItemID, 9);
    EXPECT_EQ(day1.Packs[2].Number, 1);
    EXPECT_EQ(day1.Packs[2].Order, 999);
    EXPECT_EQ(day1.PurchaseCost, 5);
    ASSERT_EQ(day1.Cards.size(), 1u);
    EXPECT_EQ(day1.Cards[0]->ID, 501);
    ASSERT_EQ(day1.Foils.size(), 1u);
    EXPECT_EQ(day1.Foils[0]->ID, 502);
    ASSERT_TRUE(day1.Item.has_value());
    EXPECT_EQ(day1.Item->ItemID, 212);

    // One unit for a "card" object, whatever its amount.
    ASSERT_EQ(day2.Cards.size(), 1u);
    EXPECT_EQ(day2.Cards[0]->ID, 503);
    EXPECT_TRUE(day2.HideCard);
    ASSERT_EQ(day2.Packs.size(), 1u);
    EXPECT_EQ(day2.Packs[0].ItemID, 11);
    EXPECT_EQ(day2.SalvagePoints, 40);

    // The same -1 comes from an id of "random" in the table test below, so it must not be used to
    // look up a hero.
    EXPECT_EQ(day3.LeaderTokenID, -1);
    EXPECT_EQ(day3.LeaderXP, 100);
    EXPECT_EQ(day3.SoftCurrency, 300);
}

// The days stay in the order 2, 1 as sent. Day 2 is claimed while day 1 is not, which counting
// from the first day could not produce, so the claim here belongs to the day itself.
TEST_F(CalendarMailSlotTest, LoginBonus_TappedCalendarKeepsServerOrderAndClaims) {
    const ServiceLoginBonusData weekly(Fixture("login_bonus.json")->GetField("weekly_daily_bonus_data"));
    EXPECT_EQ(weekly.Name, "Event");
    EXPECT_EQ(weekly.CycleID, 1001);
    EXPECT_TRUE(weekly.Interactable());
    ASSERT_EQ(weekly.Bonuses.size(), 2u);
    EXPECT_EQ(weekly.Bonuses[0]->Day, 2);
    EXPECT_TRUE(weekly.Bonuses[0]->IsClaimed);
    EXPECT_EQ(weekly.Bonuses[1]->Day, 1);
    EXPECT_FALSE(weekly.Bonuses[1]->IsClaimed);
}

TEST_F(CalendarMailSlotTest, LoginBonus_CalendarWithoutFeeOrDaysFallsBack) {
    // Set up before the calendar is built, so that the missing fee is caught wherever it gets
    // logged.
    engine::LogCapture log;
    const ServiceLoginBonusData calendar(Node(R"({"id":5})"));
    EXPECT_TRUE(calendar.CanPurchaseFinalReward());
    EXPECT_EQ(calendar.MissedUnlockCost(), 0);
    EXPECT_FALSE(calendar.IsCostPremium());
    EXPECT_TRUE(log.Contains("Login bonus calendar 5 has no fee_cost"));
    EXPECT_FALSE(calendar.FinalBonus);
}

TEST_F(CalendarMailSlotTest, LoginBonus_ToRewardDataCarriesTheDay) {
    const ServiceLoginBonusData calendar(Fixture("login_bonus.json")->GetField("monthly_daily_bonus_data"));
    const auto day1 = calendar.Bonuses[0]->ToRewardData();
    // The reward has room for one pack id and takes the first of the day's three packs.
    EXPECT_EQ(day1->Pack, 7);
    ASSERT_EQ(day1->Items.size(), 1u);
    EXPECT_EQ(day1->Items[0].ItemID, 212);
    ASSERT_EQ(day1->Cards.size(), 1u);
    EXPECT_EQ(day1->Cards[0], calendar.Bonuses[0]->Cards[0]);  // the same unit
    // The day does hold foil 502, but ToRewardData leaves it out; a caller that shows foils must
    // read them from the day.
    EXPECT_TRUE(day1->Foils.empty());
    EXPECT_TRUE(day1->LeaderTokens.empty());

    const auto day3 = calendar.Bonuses[2]->ToRewardData();
    EXPECT_TRUE(day3->Items.empty());
    // A day without packs gives the id 0, and its missing item gives an empty list instead of an
    // entry with id 0.
    EXPECT_EQ(day3->Pack, 0);
    EXPECT_EQ(day3->SoftCurrency, 300);
    ASSERT_EQ(day3->LeaderTokens.size(), 1u);
    EXPECT_EQ(day3->LeaderTokens[0]->ID, -1);
    // The experience points travel as the token's Number, so 100 means 100 points and not 100
    // tokens.
    EXPECT_EQ(day3->LeaderTokens[0]->Number, 100);
}

// The day has room for one hero, so a later entry replaces an earlier one: 11 with 5 points gives
// way to 12 with 7. The amount is accepted under "xp" or "points".
TEST_F(CalendarMailSlotTest, LoginBonus_HeroXPListLastWins) {
    const ServiceLoginBonusRewardData day(Node(R"({"hero_xp":[{"id":11,"xp":5},{"id":12,"points":7}]})"));
    EXPECT_EQ(day.LeaderTokenID, 12);
    EXPECT_EQ(day.LeaderXP, 7);
}

// Every member of a calendar day from a table of texts: absent, mistyped, null and repeated members
// read as the plain read of the day's node reads them.
TEST_F(CalendarMailSlotTest, LoginBonus_DayMembersFromATableOfTexts) {
    // Rows are filled by position, so a new member has to be added at the same place in each row
    // that sets the members after it.
    struct Case {
        const char* text;
        // An absent day or month reads as 1. Halves round to the even neighbour: a month of 2.5
        // gives 2, and give_gold of 7.5 gives 8.
        int day, month, cost;
        bool claimed, hideCard;
        // Two packs make six numbers: {2, 4, 0, 5, 1, 999} is pack 2 with quantity 4 and order 0,
        // then pack 5 sent as a bare id, which gets number 1 and order 999.
        std::vector<int> packs;  // item id, number, order for each
        // A unit with is_foil 1 goes to the foils and not to the cards, so card 8 and foil 9 from
        // one list end up apart.
        std::vector<int> cards, foils;
        int item, leader, leaderXP, hc, sp, gold;
    };
    // Null is not the same as absent. A null day gives 0 instead of 1, a null give_pack still wins
    // over pack 5 and yields a pack with id 0, and a null card yields a unit with id 0. Of a
    // repeated member the first counts, so "day":3,"day":9 reads as 3. Flags accept the text "1"
    // and the number 2 as true, but not "yes".
    const Case cases[] = {
        {R"({})", 1, 1, 0, false, false, {}, {}, {}, 0, 0, 0, 0, 0, 0},
        {R"([1,2])", 1, 1, 0, false, false, {}, {}, {}, 0, 0, 0, 0, 0, 0},
        {R"({"day":"4","month":2.5,"hc_cost":"x","acquired":"1","hide_card":1,"give_hc":3,"give_sp":"9",)"
         R"("give_gold":7.5})",
         4,
         2,
         0,
         true,
         true,
         {},
         {},
         {},
         0,
         0,
         0,
         3,
         9,
         8},
        {R"({"day":null,"acquired":2,"hide_card":"yes","give_pack":null,"pack":5,"card":null})",
         0,
         1,
         0,
         true,
         false,
         {0, 1, 999},
         {0},
         {},
         0,
         0,
         0,
         0,
         0,
         0},
        {R"({"day":3,"day":9,"pack":5,"give_many_packs":[{"id":2,"quantity":4}],)"
         R"("card":[{"unit_id":8},{"card_id":9,"is_foil":1}],"item":{"id":31},"hero_xp":{"id":"random","xp":6}})",
         3,
         1,
         0,
         false,
         false,
         {2, 4, 0, 5, 1, 999},
         {8},
         {9},
         31,
         -1,
         6,
         0,
         0,
         0},
        {R"({"give_pack":{"id":6,"quantity":2,"order":1},"pack":5,"card":{"unit_id":4,"num":3},"item":null,)"
         R"("hero_xp":[{"hero_id":3,"xp":2}],"acquired":false})",
         1,
         1,
         0,
         false,
         false,
         {6, 2, 1},
         {4},
         {},
         0,
         3,
         2,
         0,
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ServiceLoginBonusRewardData day(Node(c.text));
        EXPECT_EQ(day.Day, c.day);
        EXPECT_EQ(day.Month, c.month);
        EXPECT_EQ(day.PurchaseCost, c.cost);
        EXPECT_EQ(day.IsClaimed, c.claimed);
        EXPECT_EQ(day.HideCard, c.hideCard);
        std::vector<int> packs;
        // Flattens the packs into triples, so one vector comparison covers their count, their
        // order and their three fields.
        for (const ServiceRewardPackData& pack : day.Packs)
            packs.insert(packs.end(), {pack.ItemID, pack.Number, pack.Order});
        EXPECT_EQ(packs, c.packs);
        std::vector<int> cards, foils;
        for (const auto& unit : day.Cards) cards.push_back(unit->ID);
        for (const auto& unit : day.Foils) foils.push_back(unit->ID);
        EXPECT_EQ(cards, c.cards);
        EXPECT_EQ(foils, c.foils);
        // No item and an item with id 0 both compare as 0 here, so the table does not tell them
        // apart.
        EXPECT_EQ(day.Item ? day.Item->ItemID : 0, c.item);
        EXPECT_EQ(day.LeaderTokenID, c.leader);
        EXPECT_EQ(day.LeaderXP, c.leaderXP);
        EXPECT_EQ(day.HardCurrency, c.hc);
        EXPECT_EQ(day.SalvagePoints, c.sp);
        EXPECT_EQ(day.SoftCurrency, c.gold);
    }
}

TEST_F(CalendarMailSlotTest, Mail_FixtureIconsLinksAndClaimability) {
    const auto mail = ListOf<ServiceMailData>(Fixture("mail.json"), "user_mail");
    ASSERT_EQ(mail.size(), 3u);
    const ServiceMailData& welcome = *mail[0];
    EXPECT_EQ(welcome.MailID, 41);
    EXPECT_EQ(welcome.Type, 2);
    EXPECT_EQ(welcome.UserID, 77);
    EXPECT_EQ(welcome.Time, 1700000000);
    EXPECT_EQ(welcome.Subject, "Welcome");
    EXPECT_EQ(welcome.Message, "Here is a gift");
    EXPECT_TRUE(welcome.IsLinked());
    ASSERT_TRUE(welcome.IconAsset.has_value());
    EXPECT_EQ(welcome.IconAsset->assetName, "MailboxIcon3");
    EXPECT_EQ(welcome.IconAsset->assetBundleID, 0);
    ASSERT_TRUE(welcome.TextLink.has_value());
    EXPECT_EQ(welcome.TextLink->Display(), "Read more");

    struct Case {
        int index;
        bool hasReward;
        bool claimable;
        const char* icon;
    };
    // The second mail shows that a reward alone does not make a mail claimable; a screen that
    // offers a claim button must ask IsClaimable, not HasReward. Its icon also differs from the
    // numbered mailbox icons of the other two.
    for (const Case& c : {Case{0, true, true, "MailboxIcon3"}, Case{1, true, false, "GiftIcon"},
                          Case{2, false, false, "MailboxIcon0"}}) {
        SCOPED_TRACE(c.index);
        const ServiceMailData& message = *mail[c.index];
        EXPECT_EQ(message.HasReward(), c.hasReward);
        EXPECT_EQ(message.IsClaimable(), c.claimable);
        EXPECT_EQ(message.IconAsset->assetName, c.icon);
    }
    EXPECT_FALSE(mail[1]->IsLinked());
    EXPECT_FALSE(mail[1]->TextLink.has_value());
}

TEST_F(CalendarMailSlotTest, SlotMachine_FixtureAndLocalisedTexts) {
    const auto node = Fixture("slot_machine.json")->GetField("slot_machine_data");
    // Built before any translation is set, which shows the reply's own texts as the fallback.
    const ServiceSlotMachineData raw(node);
    EXPECT_EQ(raw.Name, "Lucky Reels");
    EXPECT_EQ(raw.Desc, "Pull to win");
    EXPECT_EQ(raw.NextPullCost, 25);
    EXPECT_EQ(raw.PullsToday, 3);
    EXPECT_EQ(raw.StampsCollected, 2);
    EXPECT_EQ(raw.NextResetTime, 1700086400);
    EXPECT_EQ(raw.NextJackpotResetTime, 1700600000);
    EXPECT_EQ(raw.SlotPrizePool.size(), 2u);
    ASSERT_TRUE(raw.OpenEffect);
    EXPECT_EQ(raw.DropRateData, "1% mythic");
    EXPECT_EQ(raw.AdPullState, SlotMachineAdPullState::Bonus);

    // The raw text is a fallback, never a key of its own.
    Translate({{"Strings/slotmachine_name", "Reels of Fortune"},
               {"Pull to win", "Not used"},
               {"Strings/vip_slots_desc", "VIP pull"}});
    // Name finds its term under slotmachine_name. Desc has no such term and keeps the raw text,
    // even though a translation exists whose key equals that text.
    const ServiceSlotMachineData translated(node);
    EXPECT_EQ(translated.Name, "Reels of Fortune");
    EXPECT_EQ(translated.Desc, "Pull to win");
    // The localization_key replaces the default prefix for both texts: the description is found
    // under vip_slots_desc, while the name stays "N" and does not fall back to the
    // slotmachine_name term.
    const ServiceSlotMachineData keyed(Node(R"({"localization_key":"vip_slots","name":"N","desc":"D"})"));
    EXPECT_EQ(keyed.Name, "N");
    EXPECT_EQ(keyed.Desc, "VIP pull");
}

TEST_F(CalendarMailSlotTest, BadInput_GivesDefaultsNotACrash) {
    engine::LogCapture log;
    const ServiceMailData mail(
        Node(R"({"mail_id":"abc","status":[1],"icon":"oops","text_link":5,"reward":null})"));
    EXPECT_EQ(mail.MailID, 0);
    EXPECT_FALSE(mail.HasReward());
    EXPECT_FALSE(mail.TextLink.has_value());
    const ServiceSlotMachineData slots(Node(R"({"rewards":7,"cost":"x","ad_pull_available":true})"));
    EXPECT_TRUE(slots.SlotPrizePool.empty());
    EXPECT_EQ(slots.NextPullCost, 0);
    // A boolean is not accepted as a state, so true reads as Unavailable and not as an available
    // pull.
    EXPECT_EQ(slots.AdPullState, SlotMachineAdPullState::Unavailable);
    const ServiceLoginBonusData calendar(
        Node(R"({"bonus":"none","hidden_reward_slots":3,"event_tab_color":"blue"})"));
    EXPECT_TRUE(calendar.Bonuses.empty());
    EXPECT_TRUE(calendar.HiddenRewardSlots.empty());
    EXPECT_FALSE(calendar.TabColor().has_value());
    // One capture spans the three records, so this shows that something was reported, not which
    // record did it.
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
