/*
 * Checks how server events become ServiceEventData together with the rewards, challenge, speech
 * and guild war nested in them. The fixture tests read a whole reply and look at the links between
 * records, while the tables feed small JSON snippets to fix one rule at a time: schedules, text
 * lookup, switches and defaults. Translations are set before an event is read, because some
 * translated texts are stored in plain fields during the read. The last tests cover malformed
 * input and compare the war inside an event with the same war read alone.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ServiceEventData.h"
#include "records/SocialRecordsFixture.h"

namespace {

using Kind = EventRewardType;

class EventRecordsTest : public SocialRecordsTest {
  protected:
    static ServiceEventData Event(const std::string& text) { return Read<ServiceEventData>(text); }

    // A plain mirror of an ordered reward entry, so that whole lists can be compared with one
    // EXPECT_EQ. Index is the position within the list of that kind, so {Pack, 1} means Packs[1],
    // and order is the display position.
    struct Entry {
        Kind type;
        int index;
        int order;
        bool operator==(const Entry&) const = default;
    };
    // A reward without an ordered list gives an empty result here, the same as one whose list has
    // no entries.
    static std::vector<Entry> Entries(const ServiceEventRewardData& reward) {
        std::vector<Entry> entries;
        if (reward.Ordered) {
            for (const auto& e : *reward.Ordered) entries.push_back({e.Type, e.Index, e.Order});
        }
        return entries;
    }
};

TEST_F(EventRecordsTest, Fixture_ReadsEventsWithTiersChallengeAndGuildWar) {
    // The first term is keyed by event id and the second by config id; between them the two events
    // of the fixture use both kinds of key.
    Translate({{"Strings/event_17_name", "Brawl of Spring"}, {"Strings/event_config_3_desc", "Shared desc"}});
    const auto events = ListOf<ServiceEventData>(Fixture("events.json"), "active_events");
    ASSERT_EQ(events.size(), 2u);

    const ServiceEventData& brawl = *events[0];
    EXPECT_EQ(brawl.EventID, 17);
    EXPECT_EQ(brawl.Name(), "Brawl of Spring");
    EXPECT_EQ(brawl.Desc(), "Brawl away");
    EXPECT_EQ(brawl.Desc2, "More");
    EXPECT_EQ(brawl.PointsDesc, "Points!");
    EXPECT_EQ(brawl.Trait, "fast");
    EXPECT_EQ(brawl.Campaigns, (std::vector<int>{3, 4}));
    EXPECT_EQ(brawl.StartTime, 100);
    EXPECT_EQ(brawl.EndTime, 1000);
    EXPECT_EQ(brawl.ClaimStartTime, 1060);
    EXPECT_EQ(brawl.ClaimEndTime, 1000);
    EXPECT_EQ(brawl.Type, ServiceEventData::EVENT_TYPE_BRAWL);
    EXPECT_EQ(brawl.MegaQuestID, 8);
    EXPECT_EQ(brawl.Points, 120);
    EXPECT_EQ(brawl.GuildPoints, 7);
    EXPECT_EQ(brawl.GuildMatchRank, 3);
    EXPECT_EQ(brawl.Rank, 4);
    ASSERT_TRUE(brawl.PointsAsset.has_value());
    EXPECT_EQ(brawl.PointsAsset->assetName, "PtsIcon");
    EXPECT_FALSE(brawl.RankAsset.has_value());
    EXPECT_EQ(brawl.Priority, 2);
    EXPECT_EQ(brawl.FullWebPicture, "wf");
    EXPECT_EQ(brawl.StoreItem, 9);
    EXPECT_EQ(brawl.Action, ServiceEventData::EVENT_ACTION_PVP);
    ASSERT_TRUE(brawl.ImagePrefab.has_value());
    EXPECT_EQ(brawl.HeroRequirement, 2);
    EXPECT_EQ(brawl.HeroIPRequirement, 1);
    EXPECT_TRUE(brawl.HasRankings);
    ASSERT_TRUE(brawl.BGE);
    EXPECT_EQ(brawl.BGE->EffectID, 12);
    EXPECT_FALSE(brawl.ChallengeData);
    // The event object doubles as its own war object, so the war has the event's id, 17. A current
    // match is present even when the list of matches is not, and its start time is then 0.
    ASSERT_TRUE(brawl.GuildWarData);
    EXPECT_EQ(brawl.GuildWarData->GuildWarID, 17);
    EXPECT_FALSE(brawl.GuildWarData->Matches.has_value());
    ASSERT_TRUE(brawl.GuildWarData->CurrentMatch);
    EXPECT_EQ(brawl.GuildWarData->CurrentMatch->StartTime, 0);
    EXPECT_TRUE(brawl.IsCycling);
    EXPECT_EQ(brawl.CycleID, 3);
    // The previous cycle is a complete event record with its own times and its own war, not just
    // an id.
    ASSERT_TRUE(brawl.PreviousCycle);
    EXPECT_EQ(brawl.PreviousCycle->EventID, 16);
    EXPECT_EQ(brawl.PreviousCycle->EndTime, 40);
    EXPECT_EQ(brawl.PreviousCycle->ClaimEndTime, 50);
    ASSERT_TRUE(brawl.PreviousCycle->GuildWarData);
    EXPECT_FALSE(brawl.DisplayPopup);  // 2 is not 1
    EXPECT_EQ(brawl.DisplayPopupFrequencyHours, 6);
    EXPECT_EQ(brawl.DisplayPopupType, ServiceEventData::DisplayPopupTypes::Event);
    EXPECT_EQ(brawl.DisplayPopupSession, 2);
    ASSERT_TRUE(brawl.PopupPrefab.has_value());
    ASSERT_TRUE(brawl.CharacterAsset.has_value());
    EXPECT_FALSE(brawl.DividerAsset.has_value());
    EXPECT_EQ(brawl.BGEDescription, "Foggy");
    EXPECT_TRUE(brawl.ExcludedFromEventIsland);
    EXPECT_TRUE(brawl.DefenseDeckAvailable);

    // Rank bands walk the tiers in order; the stored order stays the server's.
    std::vector<int> tiers, maxRanks, eventIDs;
    for (const auto& reward : brawl.EventRewards) {
        tiers.push_back(reward->Tier);
        maxRanks.push_back(reward->MaxRank);
        eventIDs.push_back(reward->EventID);
    }
    // MaxRank is the better end of a band, so it is the smaller number: tier 3 covers ranks 6 to
    // 10, with the 10 checked as MinRank in the reward test. The rewards stay in the order 3, 1, 2
    // although the bands are worked out by tier, and each reward carries the id of its event.
    EXPECT_EQ(tiers, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(maxRanks, (std::vector<int>{6, 1, 2}));
    EXPECT_EQ(eventIDs, (std::vector<int>{17, 17, 17}));
    // Milestones walk the tiers from the highest down.
    maxRanks.clear();
    for (const auto& reward : brawl.MilestoneRewards) maxRanks.push_back(reward->MaxRank);
    EXPECT_EQ(maxRanks, (std::vector<int>{1, 4, 1}));

    const ServiceEventData& challenge = *events[1];
    EXPECT_EQ(challenge.ConfigID, 3);
    EXPECT_EQ(challenge.Name(), "Gear Gauntlet");
    EXPECT_EQ(challenge.Desc(), "Shared desc");  // the challenge's description is empty
    EXPECT_EQ(challenge.EventDesc(), "Shared desc");
    EXPECT_EQ(challenge.EndTime, 1500);
    EXPECT_EQ(challenge.ClaimStartTime, 1500);
    EXPECT_EQ(challenge.ClaimEndTime, 2000);
    EXPECT_EQ(challenge.StoreItem, 7);
    EXPECT_FALSE(challenge.HasRankings);
    EXPECT_TRUE(challenge.DisplayPopup);
    EXPECT_TRUE(challenge.EventRewards.empty());
    EXPECT_FALSE(challenge.BGE);
    ASSERT_TRUE(challenge.ChallengeData);
}

// Scoring ends at tracking_end_time when it is given, else at end_time. Claims open at that end
// plus claim_delay, and claims close at end_time itself. So with end_time 1000, tracking end 900
// and delay 30, the result is 900, 930 and 1000.
TEST_F(EventRecordsTest, Schedule_ScoringEndClaimWindowAndStoreItem) {
    struct Case {
        const char* json;
        std::int64_t end, claimStart, claimEnd;
        int storeItem;
    };
    // The last three rows fix which store field wins: step_box 9 and store_item 6 each beat
    // event_box 5, and bundle_package 7 is used when it stands alone.
    const Case cases[] = {
        {R"({"end_time":1000,"claim_delay":60})", 1000, 1060, 1000, 0},
        {R"({"end_time":1000,"tracking_end_time":900,"claim_delay":30})", 900, 930, 1000, 0},
        {R"({"tracking_end_time":900})", 900, 900, 0, 0},
        {R"({})", 0, 0, 0, 0},
        {R"({"event_box":5,"step_box":9})", 0, 0, 0, 9},
        {R"({"bundle_package":7})", 0, 0, 0, 7},
        {R"({"event_box":5,"store_item":6})", 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceEventData event = Event(c.json);
        EXPECT_EQ(event.EndTime, c.end);
        EXPECT_EQ(event.ClaimStartTime, c.claimStart);
        EXPECT_EQ(event.ClaimEndTime, c.claimEnd);
        EXPECT_EQ(event.StoreItem, c.storeItem);
    }
}

// The event name is looked up by config id when that is not 0, else by event id. Desc2 goes by
// event id even so: the second row has config 3 and server text "d", yet gets the term of event
// 17.
TEST_F(EventRecordsTest, Texts_KeysByConfigIdWithServerFallback) {
    Translate({{"Strings/event_17_name", "Seventeen"},
               {"Strings/event_config_3_name", "Config three"},
               {"Strings/event_17_desc2", "Desc two"},
               {"Strings/challenge_5_name", "Challenge five"}});
    struct Case {
        const char* json;
        const char* name;
        const char* desc2;
    };
    // Row four has config id 17 on event 18 and gets the server name, so the config id never
    // reaches the term of event 17. In row five the challenge's name beats the event's own
    // "Seventeen"; in row six the challenge has no name to give, and the event's "Server" is used.
    const Case cases[] = {
        {R"({"id":17,"config_id":0,"name":"Server"})", "Seventeen", "Desc two"},
        {R"({"id":17,"config_id":3,"name":"Server","desc2":"d"})", "Config three", "Desc two"},
        {R"({"id":18,"config_id":0,"name":"Server"})", "Server", ""},
        {R"({"id":18,"config_id":17,"name":"Server"})", "Server", ""},
        {R"({"id":17,"challenge_data":{"id":5}})", "Challenge five", "Desc two"},
        {R"({"id":18,"name":"Server","challenge_data":{"id":6,"name":""}})", "Server", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const ServiceEventData event = Event(c.json);
        EXPECT_EQ(event.Name(), c.name);
        EXPECT_EQ(event.Desc2, c.desc2);
    }
}

TEST_F(EventRecordsTest, Switches_RankingsAndPopup) {
    // The two switches accept different values. "no_ranks" takes true or a number other than 0 as
    // shown by 1, but not the text "true", and turns rankings off. "display_popup" takes the
    // number 1 or the text "1", but neither 2 nor true. With both missing, rankings are on and the
    // popup is off.
    const std::tuple<const char*, bool, bool> cases[] = {
        {R"({})", true, false},
        {R"({"no_ranks":true,"display_popup":1})", false, true},
        {R"({"no_ranks":1,"display_popup":"1"})", false, true},
        {R"({"no_ranks":0,"display_popup":2})", true, false},
        {R"({"no_ranks":"true","display_popup":true})", true, false},
    };
    for (const auto& [json, rankings, popup] : cases) {
        SCOPED_TRACE(json);
        const ServiceEventData event = Event(json);
        EXPECT_EQ(event.HasRankings, rankings);
        EXPECT_EQ(event.DisplayPopup, popup);
    }
}

TEST_F(EventRecordsTest, RewardTiers_DisplayOrderAndAmounts) {
    const auto events = ListOf<ServiceEventData>(Fixture("events.json"), "active_events");
    const auto& rewards = events[0]->EventRewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0]->MinRank, 10);
    EXPECT_EQ(rewards[0]->HardCurrency, 50);
    // A reward without an order of its own gets 999, which sorts it behind those that have one.
    EXPECT_EQ(Entries(*rewards[0]), (std::vector<Entry>{{Kind::Gems, 0, 999}}));
    EXPECT_EQ(rewards[0]->ItemCount, 1);
    EXPECT_FALSE(rewards[0]->IsEmpty());
    EXPECT_EQ(rewards[1]->SoftCurrency, 500);
    ASSERT_EQ(rewards[1]->Packs.size(), 1u);
    EXPECT_EQ(rewards[1]->Packs[0].ItemID, 9);
    EXPECT_EQ(rewards[1]->Packs[0].Number, 1);
    EXPECT_FALSE(rewards[1]->Packs[0].IsChanceItem);
    // Coins with order 1 come before the pack, which has the default 999.
    EXPECT_EQ(Entries(*rewards[1]), (std::vector<Entry>{{Kind::Coins, 0, 1}, {Kind::Pack, 0, 999}}));
    EXPECT_EQ(rewards[2]->MinPoints, 100);
    EXPECT_EQ(rewards[2]->SalvagePoints, 5);
    // Salvage given with "give_sp" takes the gems' order and follows them.
    EXPECT_EQ(Entries(*rewards[2]), (std::vector<Entry>{{Kind::Gems, 0, 2}, {Kind::Salvage, 0, 2}}));

    const auto& milestones = events[0]->MilestoneRewards;
    EXPECT_EQ(milestones[0]->SoftCurrency, 0);  // "gold" wins when present, even as 0
    // An amount of 0 adds no entry, so a reward holding nothing else counts as empty even though
    // its field was present.
    EXPECT_TRUE(milestones[0]->IsEmpty());
    EXPECT_TRUE(milestones[0]->IsClaimed);
    EXPECT_TRUE(milestones[1]->Cards.empty());
    ASSERT_EQ(milestones[1]->Foils.size(), 1u);
    // The foil card is kept in Foils and not in Cards, so its index counts within Foils.
    EXPECT_EQ(Entries(*milestones[1]), (std::vector<Entry>{{Kind::Foil, 0, 999}}));
    EXPECT_EQ(milestones[2]->MythicFragmentID, 3001);
    EXPECT_EQ(milestones[2]->MythicFragmentQuantity, 0);
    // Naming a fragment is enough for an entry: this one is listed although its quantity is 0.
    EXPECT_EQ(Entries(*milestones[2]), (std::vector<Entry>{{Kind::MythicFragment, 0, 999}}));

    // Entries are sorted by order across kinds. The foil has order 1 and so precedes the card with
    // 3, although it is second in the JSON. Pack 8 has no order and gets 999, as does the second
    // hero XP unit.
    const auto mixed = Read<ServiceEventRewardData>(
        R"({"card":[{"unit_id":1,"order":3},{"unit_id":2,"is_foil":1,"order":1}],"item":[{"id":5,"order":2}],)"
        R"("hero_xp":[{"hero_id":7,"xp":10,"order":0},{"id":"random","xp":3}],)"
        R"("give_many_packs":[{"id":4,"quantity":2,"order":5}],"pack":8,"jackpot":1})");
    EXPECT_EQ(Entries(mixed), (std::vector<Entry>{{Kind::LeaderToken, 0, 0},
                                                  {Kind::Foil, 0, 1},
                                                  {Kind::Item, 0, 2},
                                                  {Kind::Card, 0, 3},
                                                  {Kind::Pack, 0, 5},
                                                  {Kind::Pack, 1, 999},
                                                  {Kind::LeaderToken, 0, 999}}));
    // The count is of entries, not of pieces: the pack with quantity 2 adds one.
    EXPECT_EQ(mixed.ItemCount, 7);
    // Both hero XP units have an entry, yet there is a single leader token slot, which explains
    // index 0 on each. The "random" unit comes last, so its id, -1, and its 3 XP replace hero 7
    // and 10 XP.
    EXPECT_EQ(mixed.LeaderTokenID, -1);  // the last unit wins
    EXPECT_EQ(mixed.LeaderXP, 3);
    EXPECT_EQ(mixed.Packs[1].ItemID, 8);
    EXPECT_TRUE(mixed.IsJackpot);

    EXPECT_TRUE(ServiceEventRewardData().IsEmpty());
    // A null value counts as absent, so it leaves neither a pack nor an entry, and a tier number
    // alone does not make a reward non-empty.
    const auto none = Read<ServiceEventRewardData>(R"({"tier":4,"give_pack":null,"hc":null})");
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(none.ItemCount, 0);
    EXPECT_TRUE(none.Packs.empty());
}

TEST_F(EventRecordsTest, Challenge_DefaultsEnergyRewardsAndSpeechKeys) {
    // Speech terms are numbered from 1, so speech_2 translates Lines[1]. The other lines have no
    // term and keep the server's text.
    Translate(
        {{"Strings/challenge_71_speech_2", "Not a chance."}, {"Strings/challenge_71_energy", "Sparks"}});
    const auto events = ListOf<ServiceEventData>(Fixture("events.json"), "active_events");
    const ServiceChallengeData& challenge = *events[1]->ChallengeData;
    EXPECT_EQ(challenge.ChallengeID, 71);
    EXPECT_EQ(challenge.Level, 2);
    EXPECT_EQ(challenge.Type, 8);
    EXPECT_FALSE(challenge.IsGuildChallenge);  // 2 is not 1
    EXPECT_EQ(challenge.BattlegroundEffectID, 12);
    EXPECT_EQ(challenge.EnergyName, "Sparks");
    EXPECT_EQ(challenge.MaxEnergy, 10);
    EXPECT_EQ(challenge.Energy, 4);
    EXPECT_EQ(challenge.EnergyRechargeTime, 600);
    EXPECT_EQ(challenge.EnergyUpdateTime, 1000);
    EXPECT_EQ(challenge.EnergyRefillCost, 20);
    EXPECT_EQ(challenge.BattleEnergyCost, 1);
    ASSERT_TRUE(challenge.EnergyAsset.has_value());
    EXPECT_EQ(challenge.BattleRewardPoints, 3);
    EXPECT_EQ(challenge.BattleRewardMaxBonusPoints, 2);
    ASSERT_EQ(challenge.BattleRewardLevels.size(), 1u);
    EXPECT_EQ(challenge.BattleRewardLevels[0]->ItemID, 7);
    EXPECT_EQ(challenge.BattleRewardLevels[0]->ItemQuantity, 2);
    EXPECT_EQ(challenge.BattleRewardLevels[0]->WinPoints, 10);
    ASSERT_EQ(challenge.BattleRewardsItems.size(), 1u);
    EXPECT_EQ(challenge.BattleRewardsItems[0].ItemID, 55);
    EXPECT_EQ(challenge.BattleRewardsItems[0].Number, 1);
    // Battle reward items take the same default order, 999, as event rewards.
    EXPECT_EQ(challenge.BattleRewardsItems[0].Order, 999);
    EXPECT_EQ(challenge.BattlegroundIDs, (std::vector<int>{1, 2}));
    EXPECT_EQ(challenge.DefenderBattlegroundIDs, (std::vector<int>{3}));
    EXPECT_TRUE(challenge.AttackerBattlegroundIDs.empty());
    EXPECT_TRUE(challenge.Locked);
    EXPECT_EQ(challenge.LockMessage, "Later");
    ASSERT_TRUE(challenge.EconomyScoringActions().has_value());
    EXPECT_EQ(challenge.EconomyScoringActions()->at(0).Points, 5);
    EXPECT_FALSE(challenge.PromptText.has_value());

    ASSERT_TRUE(challenge.Speech().has_value());
    const ServiceSpeechData& speech = *challenge.Speech();
    EXPECT_EQ(speech.Trigger(), "start");
    EXPECT_EQ(speech.DisplayQuest, 1);
    ASSERT_EQ(speech.Lines.size(), 3u);
    EXPECT_EQ(speech.Lines[0].Text, "Ready?");
    EXPECT_EQ(speech.Lines[1].Text, "Not a chance.");
    EXPECT_EQ(speech.Lines[2].Text, "Go!");
    EXPECT_FALSE(speech.Lines[0].IsEnemy());
    EXPECT_TRUE(speech.Lines[1].IsEnemy());
    // The sprite name is built from the commander's name plus "_dialog", and the flipped variant
    // appends "_flipped". The second value picks the image within it.
    EXPECT_EQ(speech.Lines[0].Sprite(), SpriteData("ada_dialog", 4));
    EXPECT_EQ(speech.Lines[1].SpriteFlipped(), SpriteData("loam_dialog_flipped", 2));

    struct Case {
        const char* json;
        int energyCost, points, bonus;
        std::vector<int> packIDs;
        bool guild;
    };
    // A missing or null "energy" costs 0, while an empty object already costs 1. Points default to
    // 1 and the bonus to 0, with or without a "battle_reward" object. A list in "reward_items"
    // wins over "reward_item_id"; without a list, one item is made from that id, so the first row
    // holds one item with id 0 and not an empty list. The guild flag takes the number 1, not true.
    const Case cases[] = {
        {R"({})", 0, 1, 0, {0}, false},
        {R"({"energy":{}})", 1, 1, 0, {0}, false},
        {R"({"energy":null,"battle_reward":{}})", 0, 1, 0, {0}, false},
        {R"({"reward_item_id":55,"guild_event":1})", 0, 1, 0, {55}, true},
        {R"({"reward_items":[{"id":4},{"id":5}],"reward_item_id":55})", 0, 1, 0, {4, 5}, false},
        {R"({"reward_items":null,"reward_item_id":56,"guild_event":true})", 0, 1, 0, {56}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = Read<ServiceChallengeData>(c.json);
        EXPECT_EQ(read.BattleEnergyCost, c.energyCost);
        EXPECT_EQ(read.BattleRewardPoints, c.points);
        EXPECT_EQ(read.BattleRewardMaxBonusPoints, c.bonus);
        std::vector<int> ids;
        for (const auto& pack : read.BattleRewardsItems) ids.push_back(pack.ItemID);
        EXPECT_EQ(ids, c.packIDs);
        EXPECT_EQ(read.IsGuildChallenge, c.guild);
    }
}

TEST_F(EventRecordsTest, Speech_WithoutTriggerOrEnemy) {
    ServiceSpeechData speech;
    // The empty second line is kept with default values instead of being dropped, which keeps line
    // positions in step with the JSON.
    ASSERT_TRUE(
        JsonConvert::DeserializeObject(R"({"line":[{"commander":"ada","text":"Hi","enemy":0},{}]})", speech));
    EXPECT_FALSE(speech.Trigger().has_value());
    EXPECT_EQ(speech.DisplayQuest, 0);
    ASSERT_EQ(speech.Lines.size(), 2u);
    EXPECT_FALSE(speech.Lines[0].IsEnemy());
    EXPECT_FALSE(speech.Lines[1].IsEnemy());
    // The line gives no sprite number, so the second value is 0.
    EXPECT_EQ(speech.Lines[0].Sprite(), SpriteData("ada_dialog", 0));
}

TEST_F(EventRecordsTest, BadInput_DefaultsAndLogLines) {
    // The capture has to exist before the event is read, since the messages are written during the
    // read.
    engine::LogCapture log;
    const ServiceEventData event = Event(
        R"({"id":"seventeen","end_time":"soon","event_reward":5,"milestone_reward":[3,"x"],"challenge_data":7,)"
        R"("effect":"fog","previous_event":null,"points_prefab":"P","campaign":{"a":"b"},"type":"brawl"})");
    // A field that cannot be converted falls back to 0 and the rest of the event is still read. A
    // reward field that is no list gives no rewards, but unusable elements inside a list still
    // produce one default reward each, which keeps the count at 2.
    EXPECT_EQ(event.EventID, 0);
    EXPECT_EQ(event.ClaimEndTime, 0);
    EXPECT_TRUE(event.EventRewards.empty());
    ASSERT_EQ(event.MilestoneRewards.size(), 2u);
    EXPECT_TRUE(event.MilestoneRewards[0]->IsEmpty());
    // A challenge value of the wrong type still creates a challenge record with defaults, so a
    // non-null pointer does not prove that the server sent usable challenge data.
    ASSERT_TRUE(event.ChallengeData);
    EXPECT_EQ(event.ChallengeData->ChallengeID, 0);
    EXPECT_FALSE(event.PointsAsset.has_value());
    ASSERT_TRUE(event.GuildWarData);
    EXPECT_TRUE(log.Contains("'seventeen' is not a valid int"));
    EXPECT_TRUE(log.Contains("'soon' is not a valid long"));
    EXPECT_TRUE(log.Contains("'brawl' is not a valid int"));
    // A lower bound and not an exact count, so the test does not depend on how many of the other
    // bad fields are logged.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 4u);

    // Bare numbers for "req" and "give_hc" are not taken as amounts: both stay 0, and the item
    // with the unreadable id adds no entry.
    const auto reward =
        Read<ServiceEventRewardData>(R"({"tier":"one","req":5,"item":{"id":"x"},"give_hc":7})");
    EXPECT_EQ(reward.Tier, 0);
    EXPECT_EQ(reward.MinRank, 0);
    EXPECT_EQ(reward.HardCurrency, 0);
    EXPECT_TRUE(reward.IsEmpty());

    // A null node is accepted and gives a default event. Its rankings are on, because only a
    // "no_ranks" value can turn them off.
    const ServiceEventData none(nullptr);
    EXPECT_EQ(none.EventID, 0);
    EXPECT_TRUE(none.HasRankings);
}

// The war an event holds, read with the event's own names, is the war read from the same object
// alone: every member, the matches and the current match, and the raw text.
TEST_F(EventRecordsTest, GuildWar_ReadThroughTheEventIsTheWarReadAlone) {
    // The term for war 0 is what a war without an id picks up; the check at the end of the test
    // relies on it.
    Translate({{"Strings/guild_war_61_name", "The Great Rumble"},
               {"Strings/guild_war_61_energy", "Flames"},
               {"Strings/guild_war_0_desc", "No war"}});
    const VyxCore::Data::JSONObjectPtr guilds = records_test::TextFixture("social", "guilds.json");
    // The war object is printed back to text so that the same text can be read once as an event
    // and once as a war.
    const std::string fixtureWar = guilds->GetField("guild_war_event_data")->print();
    // After the fixture's war, the texts cover top-level match fields without a match object,
    // explicit nulls, matches given as an object keyed by id instead of a list, values of the
    // wrong type, and an empty object.
    const std::string texts[] = {
        fixtureWar,
        R"({"id":5,"type":8,"guild_rank":3,"match_start_time":70})",
        R"({"id":6,"energy":null,"guild_war_matches":null,"guild_war_current_match":null})",
        R"({"id":7,"energy":{"max_value":"x"},"guild_war_matches":{"8":{"id":8},"9":{"id":9}},"name":"War"})",
        R"({"id":"x","match_duration":"long","min_members":2.5,"energy_prefab":"E"})",
        R"({})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const ServiceEventData event = Event(text);
        // Parsed from its own node, so the two records share no input object and equal results
        // come from equal reading.
        const ServiceGuildWarData alone(Node(text));
        ASSERT_TRUE(event.GuildWarData);
        const ServiceGuildWarData& war = *event.GuildWarData;
        EXPECT_EQ(war.RawData(), alone.RawData());
        EXPECT_EQ(war.GuildWarID, alone.GuildWarID);
        EXPECT_EQ(war.Name, alone.Name);
        EXPECT_EQ(war.Description, alone.Description);
        EXPECT_EQ(war.GuildRank, alone.GuildRank);
        EXPECT_EQ(war.GuildMatchRank, alone.GuildMatchRank);
        EXPECT_EQ(war.GuildPoints, alone.GuildPoints);
        EXPECT_EQ(war.PersonalPoints, alone.PersonalPoints);
        EXPECT_EQ(war.EnergyAsset.has_value(), alone.EnergyAsset.has_value());
        // The check above already reports a mismatch without ending the test, so the names are
        // compared only when both sides have an asset.
        if (war.EnergyAsset && alone.EnergyAsset) {
            EXPECT_EQ(war.EnergyAsset->assetName, alone.EnergyAsset->assetName);
        }
        EXPECT_EQ(war.EnergyName, alone.EnergyName);
        EXPECT_EQ(war.MaxEnergy, alone.MaxEnergy);
        EXPECT_EQ(war.Energy, alone.Energy);
        EXPECT_EQ(war.MatchStartTime, alone.MatchStartTime);
        EXPECT_EQ(war.MatchDuration, alone.MatchDuration);
        EXPECT_EQ(war.MinimumGuildSizeReq, alone.MinimumGuildSizeReq);
        EXPECT_EQ(war.VictoryPointFormat, alone.VictoryPointFormat);
        // ASSERT is needed here and for the sizes, because the loop indexes both lists with one
        // counter and would otherwise read an absent or shorter list.
        ASSERT_EQ(war.Matches.has_value(), alone.Matches.has_value());
        if (war.Matches) {
            ASSERT_EQ(war.Matches->size(), alone.Matches->size());
            for (std::size_t i = 0; i < war.Matches->size(); ++i) {
                EXPECT_EQ((*war.Matches)[i]->RawData(), (*alone.Matches)[i]->RawData());
                EXPECT_EQ((*war.Matches)[i]->PlayerGuildRank, (*alone.Matches)[i]->PlayerGuildRank);
            }
        }
        // The current match is expected for each text, even the empty object and the explicit
        // null, so it can be used below without further checks.
        ASSERT_TRUE(war.CurrentMatch);
        EXPECT_EQ(war.CurrentMatch->RawData(), alone.CurrentMatch->RawData());
        EXPECT_EQ(war.CurrentMatch->MatchID, alone.CurrentMatch->MatchID);
        EXPECT_EQ(war.CurrentMatch->StartTime, alone.CurrentMatch->StartTime);
        EXPECT_EQ(war.CurrentMatch->EndTime, alone.CurrentMatch->EndTime);
        EXPECT_EQ(war.CurrentMatch->PlayerGuildRank, alone.CurrentMatch->PlayerGuildRank);
    }
    // The fixture's war through an event, by value.
    const ServiceEventData event = Event(fixtureWar);
    // Equality alone would also hold if both ways of reading went wrong in the same manner, so a
    // few values are checked outright.
    EXPECT_EQ(event.GuildWarData->Name, "The Great Rumble");
    EXPECT_EQ(event.GuildWarData->EnergyName, "Flames");
    EXPECT_EQ(event.GuildWarData->CurrentMatch->StartTime, 800);
    // An event without any fields still owns a war. Its id is 0, so its description comes from the
    // term guild_war_0_desc.
    EXPECT_EQ(Event("{}").GuildWarData->Description, "No war");
}

}  // namespace
