/*
 * Checks which battleground effects apply to an event and which cards those effects touch. Each
 * test builds an event in memory, registers effects and cards in the content doubles, and compares
 * the results of EventEffectCards by id or by card pointer. The effects have to be registered
 * before the call, because the event holds mostly ids that are resolved through the effect
 * catalog.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ContentRecordsFixture.h"
#include "records/EventEffectCards.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"

namespace {

using content_test::MakeCard;

class EventEffectCardsTest : public ContentRecordsTest {
  protected:
    void SetUp() override {
        ContentRecordsTest::SetUp();
        // Effects 4 to 8 exist in each test with neither affected cards nor skills, so by
        // themselves they yield no cards. Id 99 is left out and serves as the unknown id.
        for (int id : {4, 5, 6, 7, 8}) AddEffect(id, {}, {});
    }
    // Writes by id, so a test can replace one of the bare effects from SetUp. An absent affected
    // list is kept distinct from an empty one.
    void AddEffect(int id, std::optional<std::vector<int>> affected, std::vector<std::string> skills) {
        auto effect = std::make_shared<ServiceCombatBattlegroundEffectData>();
        effect->EffectID = id;
        effect->AffectedCards = std::move(affected);
        for (auto& skill : skills) {
            ServiceSkillData granted;
            granted.SkillID = skill;
            effect->Effects.push_back(granted);
        }
        effects.byID[id] = effect;
    }
    // The three id lists go in the order battleground, defender, attacker. With effectID left at 0
    // the challenge names no registered effect.
    static ServiceEventData Event(std::vector<int> battleground, std::vector<int> defender,
                                  std::vector<int> attacker, bool defenseDeck, int effectID = 0) {
        ServiceEventData event;
        event.ChallengeData = std::make_shared<ServiceChallengeData>();
        event.ChallengeData->BattlegroundIDs = std::move(battleground);
        event.ChallengeData->DefenderBattlegroundIDs = std::move(defender);
        event.ChallengeData->AttackerBattlegroundIDs = std::move(attacker);
        event.ChallengeData->BattlegroundEffectID = effectID;
        event.DefenseDeckAvailable = defenseDeck;
        return event;
    }
    static std::vector<int> Ids(const std::vector<EventEffectCards::Effect>& list) {
        std::vector<int> ids;
        for (const auto& effect : list) ids.push_back(effect->EffectID);
        return ids;
    }
};

TEST_F(EventEffectCardsTest, Effects_PlayerAndDefenderLists) {
    struct Case {
        bool defenseDeck;
        std::vector<int> player;
    };
    // The defender's effect 5 reaches the player only when a defense deck is available: {4, 6}
    // without it, {4, 5, 6} with it. BattlegroundEffects ignores that flag, and the unknown 99
    // drops out of both results.
    for (const Case& c : {Case{false, {4, 6}}, Case{true, {4, 5, 6}}}) {
        SCOPED_TRACE(c.defenseDeck);
        const ServiceEventData event = Event({4}, {5}, {6, 99}, c.defenseDeck);
        EXPECT_EQ(Ids(EventEffectCards::BGEsThatAffectThePlayer(event)), c.player);
        EXPECT_EQ(Ids(EventEffectCards::BattlegroundEffects(*event.ChallengeData)),
                  (std::vector<int>{4, 5, 6}));
    }
    EXPECT_TRUE(EventEffectCards::BGEsThatAffectThePlayer(ServiceEventData()).empty());
}

TEST_F(EventEffectCardsTest, AffectedCards_EffectListFallsBackToTheChallengeEffectThenAddsTheEvents) {
    struct Case {
        ServiceEventData event;
        bool ownEffect;
        std::vector<int> considered;
    };
    // The challenge's effect 7 is used when the lists give nothing, and is passed over once
    // battleground 4 is present. The event's own effect 8 is added after it, giving {7, 8}. In the
    // last case defender effect 5 does not count, as there is no defense deck.
    std::vector<Case> cases;
    cases.push_back({ServiceEventData(), false, {}});
    cases.push_back({Event({}, {}, {}, false, 7), false, {7}});
    cases.push_back({Event({}, {}, {}, false, 7), true, {7, 8}});
    cases.push_back({Event({4}, {}, {}, false, 7), false, {4}});
    cases.push_back({Event({}, {5}, {}, false, 0), false, {}});
    for (Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.considered));
        if (c.ownEffect) {
            c.event.BGE = std::make_shared<ServiceCombatBattlegroundEffectData>();
            c.event.BGE->EffectID = 8;
        }
        // The effects carry no cards, so the returned list is empty in each case and the optional
        // output list is what shows which effects were considered.
        std::vector<EventEffectCards::Effect> considered;
        EXPECT_TRUE(EventEffectCards::GetBGEAffectedCards(c.event, &considered).empty());
        EXPECT_EQ(Ids(considered), c.considered);
    }
}

TEST_F(EventEffectCardsTest, AffectedCards_BestComboCardsAndSkillCardsOnce) {
    cards.byID[10] = MakeCard(R"({"id":10,"character":"hero"})");
    cards.byID[20] = MakeCard(R"({"id":20,"set":1001})");
    cards.byID[30] = MakeCard(R"({"id":30,"set":1001})");
    // A separate object with the same id as the stored card 20, so the pointer comparison below
    // proves that the combo catalog's card was returned.
    const auto best20 = MakeCard(R"({"id":20,"set":1001,"rarity":3})");
    combos.best[20] = best20;
    const auto skilled = MakeCard(R"({"id":40})");
    const auto other = MakeCard(R"({"id":41})");
    cards.bySkill["armor"] = {skilled};
    cards.bySkill["rally"] = {other, skilled};
    // Effect 4 yields best20 for card 20 and then 40 for "armor"; 10 and the unknown 99 add
    // nothing. Effect 6 meets 20 again, finds no combo card for 30, and adds 41 from "rally",
    // where 40 is already known. That leaves three cards in order of first appearance.
    AddEffect(4, std::vector<int>{10, 20, 99}, {"armor"});
    AddEffect(6, std::vector<int>{20, 30}, {"rally"});

    engine::LogCapture log;
    const auto found = EventEffectCards::GetBGEAffectedCards(Event({4}, {}, {6}, false));
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], best20);
    EXPECT_EQ(found[1], skilled);
    EXPECT_EQ(found[2], other);
    // The combo card 30 has no best combo card: reported, skipped.
    EXPECT_TRUE(log.Contains("No combo card found for card ID 30"));
}

}  // namespace
