/*
 * Reads combat replies into turn, action, status, card map, previous card, battleground effect and
 * animation records and checks the resulting fields. Whole lists come from battle_turns.json by
 * key, while tables of inline JSON build one record per row to pin a single reading rule. Records
 * log their complaints while they are being built, so a LogCapture has to exist before the record
 * it watches. The battleground test also changes the process-wide LocalizationPackage and takes
 * its source out again once the translated records have been checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/LocalizationPackage.h"
#include "engine/Log.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/CardRecordsFixture.h"
#include "records/ServiceCombatAnimationData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatTurnData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {
// T appears in no parameter, so callers must name it. The elements are shared pointers, which is
// why the tests check the size with ASSERT_EQ before they dereference one by index.
template <class T>
std::vector<std::shared_ptr<T>> ReadList(const VyxCore::Data::JSONObjectPtr& root, const char* key) {
    return JSONObjectExtension_ServiceData::ToJSONList<T>(root, key);
}
}  // namespace

using BattleTurnsTest = CardRecordsTest;

// Turn 2 comes before turn 1 in the result, so the list follows the reply and is not sorted by
// turn number. Code that wants chronological turns must look at the Turn field, not the index.
TEST_F(BattleTurnsTest, Turns_ReadInReplyOrderWithEveryPart) {
    auto turns = ReadList<ServiceCombatTurnData>(Fixture("battle_turns.json"), "turn");
    ASSERT_EQ(turns.size(), 2u);
    const ServiceCombatTurnData& turn = *turns[0];
    EXPECT_EQ(turn.Turn, 2) << "the member key, in the reply's order";
    EXPECT_EQ(turns[1]->Turn, 1);

    // ASSERT_EQ ends the test on a wrong size; EXPECT_EQ would carry on and index past the end of
    // the vector on the next line.
    ASSERT_EQ(turn.BeginData.size(), 1u);
    EXPECT_EQ(turn.BeginData[0].StatusFlag, "wait");
    EXPECT_FALSE(turn.HasUpkeepData());
    ASSERT_EQ(turn.Draws.size(), 2u);
    EXPECT_EQ(turn.Draws[1].CardUID, 6) << "a uid sent as text";
    ASSERT_EQ(turn.Plays.size(), 2u);
    EXPECT_EQ(turn.Plays[0].Cooldown, 2);
    EXPECT_EQ(turn.Plays[0].FieldOrder, 0);
    EXPECT_TRUE(turn.Plays[0].HasStatus("wait"));
    EXPECT_EQ(turn.Plays[0].GetStatusValue("wait"), 3);
    // The second argument comes back because this play carries no health status. Passing 9 keeps
    // that fallback apart from a stored value of 0.
    EXPECT_EQ(turn.Plays[0].GetStatusValue("health", 9), 9);
    EXPECT_EQ(turn.Plays[1].Card2UID, 6);
    // The second play holds -1 here and in Cooldown, while 0 is the FieldOrder of the first play,
    // so 0 must not be taken to mean "no position".
    EXPECT_EQ(turn.Plays[1].FieldOrder, -1);
    EXPECT_EQ(turn.Plays[1].Cooldown, -1);
    EXPECT_FALSE(turn.Plays[1].HasStatus("wait"));
    EXPECT_EQ(turn.Plays[1].GetStatusValue("wait", 9), 9);

    ASSERT_EQ(turn.Actions.size(), 3u);
    const ServiceCombatActionData& attack = turn.Actions[0];
    EXPECT_EQ(attack.SkillID, "0");
    EXPECT_EQ(attack.Targets, std::vector<int>{-2});
    EXPECT_TRUE(attack.Instant);
    EXPECT_EQ(attack.Trample, 2);
    // Statuses are found by target uid and then by flag. Card -2 has a health status but no wait
    // status, so HasCardStatus being true does not promise that CardStatus finds a given flag; its
    // result needs a null check.
    EXPECT_TRUE(attack.HasCardStatus(-2));
    ASSERT_NE(attack.CardStatus(-2, "health"), nullptr);
    EXPECT_EQ(attack.CardStatus(-2, "health")->StatusValue, 26);
    EXPECT_EQ(attack.CardStatus(-2, "wait"), nullptr);
    EXPECT_TRUE(attack.HasCardBlock(-2));
    // The lookup runs once through the constant and once through the literal, so changing the text
    // behind SKILL_ARMORED shows up here.
    ASSERT_NE(attack.CardBlock(-2, ServiceCombatBlockData::SKILL_ARMORED), nullptr);
    EXPECT_EQ(attack.CardBlock(-2, "armored")->Value, 1);
    EXPECT_FALSE(attack.Message.has_value());
    EXPECT_EQ(turn.Actions[1].Message, "Hold the line!") << "the text is the fallback of its key";
    // A quest action is told apart by its SkillID of "quest", and its target is a user id instead
    // of a card uid; the rules behind this are traced in Action_ReadingRules.
    const ServiceCombatActionData& quest = turn.Actions[2];
    EXPECT_EQ(quest.SkillID, "quest");
    EXPECT_EQ(quest.Value, 3);
    EXPECT_EQ(quest.Targets, std::vector<int>{1234});

    ASSERT_EQ(turn.EndData.size(), 1u);
    EXPECT_EQ(turn.EndData[0].StatusString, "strike");
    EXPECT_EQ(turn.AttackRemovals, std::vector<int>{6});
    EXPECT_TRUE(turn.DefendRemovals.empty());
    EXPECT_FALSE(turn.HasOutcome());

    ASSERT_TRUE(turns[1]->HasUpkeepData());
    EXPECT_EQ(turns[1]->UpkeepData[0].SkillID, "heal");
    EXPECT_FALSE(turns[1]->HasDraws());
}

TEST_F(BattleTurnsTest, Action_ReadingRules) {
    struct Case {
        const char* json;
        std::string skill;
        int value;
        std::vector<int> targets;
        // Rows with card_uid 100 and 99 mark the boundary: 100 gives -1, while 99 and the smaller
        // ids in the table give -2.
        int trampleUID;
    };
    // A quest_id of 5 or 1 turns the action into a quest, which takes Value from progress and its
    // single target from user_id. The fourth row also sends value 8 and targets [9], yet reads as
    // 3 and {1234}. Without progress and user_id both are 0, so the target list is {0} and not
    // empty. A quest_id of -1 leaves an ordinary action that keeps its skill_id.
    const Case cases[] = {
        {R"({"card_uid":100})", "0", 0, {}, -1},
        {R"({"card_uid":99,"skill_id":"slow","value":2,"targets":[1,2]})", "slow", 2, {1, 2}, -2},
        {R"({"card_uid":-1})", "0", 0, {}, -2},
        {R"({"card_uid":-2,"quest_id":5,"progress":3,"user_id":1234,"value":8,"targets":[9]})",
         "quest",
         3,
         {1234},
         -2},
        {R"({"card_uid":5,"quest_id":1})", "quest", 0, {0}, -2},
        {R"({"card_uid":5,"quest_id":-1,"skill_id":"x"})", "x", 0, {}, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceCombatActionData action(Node(c.json));
        EXPECT_EQ(action.SkillID, c.skill);
        EXPECT_EQ(action.Value, c.value);
        EXPECT_EQ(action.Targets, c.targets);
        EXPECT_EQ(action.TrampleCardUID, c.trampleUID);
    }
    ServiceCombatActionData action(
        Node(R"({"card_uid":3,"targets":[12,34],"value":5,"block":[{"card_uid":12,)"
             R"("skill":"armored","value":2}],"status":[{"card_uid":12,"status_flag":)"
             R"("health","value":4}]})"));
    // Target ids are joined without a separator, so 12 and 34 give the same text as the single
    // target 1234. The text suits display and logs, but the ids can't be recovered from it.
    EXPECT_EQ(action.TargetText(), "1234");
    EXPECT_EQ(action.ToString(),
              "[ServiceCombatActionData: CardUID=3, SkillID=0, Targets=1234, Value=5, "
              "Block=[ServiceCombatBlockData: "
              "CardUID=12, SkillID=armored, Value=2], Status=[ServiceCombatStatusData: CardUID=12, "
              "StatusFlag=health, StatusValue=4, StatusString=]]");
}

// StatusString depends on the value as well as on its own member. A numeric value without a string
// gives an empty string, whereas a missing or mistyped value gives no string at all, even when
// status_string was sent, as the row with "s" shows. A missing flag reads as "ERROR".
TEST_F(BattleTurnsTest, Status_ValueMustBeANumber) {
    struct Case {
        const char* json;
        std::string flag;
        int value;
        std::optional<std::string> string;
        bool reported;
    };
    // The text "7" is not converted: the value stays 0 and the problem is logged. A missing value
    // also gives 0 but logs nothing, so the log is what tells the two apart.
    const Case cases[] = {
        {R"({"card_uid":1,"status_flag":"health","value":7})", "health", 7, "", false},
        {R"({"card_uid":1,"status_flag":"skill_boost","value":2,"status_string":"slow"})", "skill_boost", 2,
         "slow", false},
        {R"({"card_uid":1,"status_flag":"health"})", "health", 0, std::nullopt, false},
        {R"({"card_uid":1})", "ERROR", 0, std::nullopt, false},
        {R"({"card_uid":1,"status_flag":"health","value":"7","status_string":"s"})", "health", 0,
         std::nullopt, true},
        {R"({"card_uid":1,"status_flag":"wait","value":{"a":1}})", "wait", 0, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Created inside the loop and before the record, because the message is written while the
        // constructor runs and must be judged for this row alone.
        engine::LogCapture log;
        ServiceCombatStatusData status(Node(c.json));
        EXPECT_EQ(status.StatusFlag, c.flag);
        EXPECT_EQ(status.StatusValue, c.value);
        EXPECT_EQ(status.StatusString, c.string);
        // The result is compared with the flag instead of just expected, so rows with good input
        // also prove that nothing is reported. The searched text contains card_uid 1, which a new
        // row must therefore use too.
        EXPECT_EQ(log.Contains(
                      "The \"value\" field of a combat status wasn't a number, card_uid: 1, status_flag: " +
                      c.flag),
                  c.reported);
    }
}

TEST_F(BattleTurnsTest, CardMap_EntryStatsComeFromTheEntryItself) {
    LoadCatalogue();
    auto root = Fixture("battle_turns.json");
    auto entries = ReadList<ServiceCombatCardMapData>(root, "card_map");
    ASSERT_EQ(entries.size(), 2u);
    ServiceCombatCardMapData& ada = *entries[0];
    EXPECT_EQ(ada.CardUID, 5);
    EXPECT_EQ(ada.Stats().Health, 30) << "a nested stats object does not survive";
    EXPECT_EQ(ada.Stats().Attack, 4);
    EXPECT_EQ(ada.MasteryLevel, 2) << "only the nested mastery level is taken over";
    EXPECT_EQ(ada.Name(), "Ada Sprocket");
    // Until SetBaseStats is called, BaseStats() refers to the very object that Stats() returns, so
    // writing through one changes the other.
    EXPECT_EQ(&ada.BaseStats(), &ada.Stats());
    EXPECT_EQ(entries[1]->Name(), "Captain Loam");

    ServiceCombatCardMapData leader(-1, 1005, 1, 50, std::string("Player"));
    EXPECT_EQ(leader.Name(), "Player");
    EXPECT_EQ(leader.Stats().Health, 50);
    EXPECT_EQ(leader.ToString(), "[ServiceCombatCardMapData: CardUID=-1, CardID=1005]");

    // A null list is accepted and leaves the status map empty.
    ada.SetStatus(nullptr);
    EXPECT_TRUE(ada.Status().empty());
    // Statuses are stored by flag, so these three entries end up as two: health 20 is replaced by
    // health 18, and wait stays.
    const std::vector<ServiceCombatStatusData> statuses = {
        {5, "health", 20}, {5, "wait", 1}, {5, "health", 18}};
    ada.SetStatus(&statuses);
    ASSERT_EQ(ada.Status().size(), 2u);
    EXPECT_EQ(ada.Status().at("health").StatusValue, 18) << "a later status of the same flag wins";
    // Gives the base stats an object of their own, filled from the current stats, so the copy
    // check below exercises a base that is separate from Stats().
    ada.SetBaseStats(std::make_shared<ServiceCardStatsData>(ada.Stats()));

    ServiceCombatCardMapData copy(ada);
    EXPECT_EQ(copy.CardUID, 5);
    // Changing the copy's status and base stats must leave the original at 18 and 30, which holds
    // only if copying duplicates the pointed-to stats instead of sharing them.
    copy.Status().at("health").StatusValue = 1;
    copy.BaseStats().Health = 1;
    EXPECT_EQ(ada.Status().at("health").StatusValue, 18);
    EXPECT_EQ(ada.BaseStats().Health, 30);
}

TEST_F(BattleTurnsTest, PreviousCard_CompactStateAndMerge) {
    auto root = Fixture("battle_turns.json");
    // Must precede ReadList, since the skill_boost omission is logged during reading.
    engine::LogCapture log;
    auto states = ReadList<ServiceCombatPreviousCardData>(root, "state_data");
    ASSERT_EQ(states.size(), 2u);
    const ServiceCombatPreviousCardData& first = *states[0];
    EXPECT_EQ(first.CardUID, 100);
    EXPECT_EQ(first.BaseAttack, 3);
    EXPECT_EQ(first.BaseDefense, 13);
    EXPECT_EQ(first.BaseRarity, 2);
    ASSERT_EQ(first.Status.size(), 3u);
    EXPECT_EQ(first.Status[0].ToString(),
              "[ServiceCombatStatusData: CardUID=100, StatusFlag=wait, StatusValue=2, StatusString=]");
    EXPECT_EQ(first.Status[1].StatusFlag, "health");
    EXPECT_EQ(first.Status[1].StatusValue, 13);
    EXPECT_EQ(first.Status[2].StatusFlag, "marked");
    // Text that is no number goes into StatusString and leaves StatusValue at 0.
    EXPECT_EQ(first.Status[2].StatusValue, 0);
    EXPECT_EQ(first.Status[2].StatusString, "by_loam");
    EXPECT_FALSE(first.RawData().has_value());

    const ServiceCombatPreviousCardData& boosted = *states[1];
    EXPECT_EQ(boosted.CardUID, 5);
    ASSERT_EQ(boosted.Status.size(), 1u) << "only the complete status objects of skill_boost";
    EXPECT_EQ(boosted.Status[0].StatusString, "strike");
    EXPECT_TRUE(log.Contains("Omitting object: skill_boost in dictionary conversion"));

    // The type of a compact status decides where it lands: 2.5 and true become the texts "2.5" and
    // "True", while the text "-4" is a whole number and becomes StatusValue -4.
    ServiceCombatPreviousCardData scalars(Node(R"({"st":{"x":2.5,"y":true,"z":"-4"}})"));
    ASSERT_EQ(scalars.Status.size(), 3u);
    EXPECT_EQ(scalars.Status[0].StatusString, "2.5");
    EXPECT_EQ(scalars.Status[1].StatusString, "True");
    EXPECT_EQ(scalars.Status[2].StatusValue, -4);
    EXPECT_EQ(scalars.CardUID, -1) << "no key reads as 0, minus 1";

    ServiceCombatCardMapData entry(100, 101, 1);
    // The entry gets a stats object before the merge, because MergeInto writes health, attack and
    // rarity into the entry's stats and the statuses into its map.
    entry.SetStats(std::make_shared<ServiceCardStatsData>());
    first.MergeInto(entry);
    EXPECT_EQ(entry.Stats().Health, 13);
    EXPECT_EQ(entry.Stats().Attack, 3);
    EXPECT_EQ(entry.Stats()._rarity, 2);
    EXPECT_EQ(entry.Status().at("wait").StatusValue, 2);
}

TEST_F(BattleTurnsTest, BattlegroundEffect_DefaultsAndEffectLists) {
    auto source = LanguageSource::Parse(
        R"({"name":"English","code":"en","terms":{"Strings/battleground_effect_12_name":"Dense Fog"}})",
        "test");
    ASSERT_TRUE(source.has_value());
    // The same pointer is kept for RemoveSource at the end; the package outlives this test, so a
    // source left in it could translate texts in later ones.
    auto shared = std::make_shared<const LanguageSource>(*source);
    LocalizationPackage::Instance().AddSource(shared);
    LocalizationPackage::Instance().SetCurrentLanguage("English");

    auto effects =
        ReadList<ServiceCombatBattlegroundEffectData>(Fixture("battle_turns.json"), "battleground_effects");
    ASSERT_EQ(effects.size(), 3u);
    const auto& fog = *effects[0];
    EXPECT_EQ(fog.EffectID, 12);
    EXPECT_EQ(fog.Name, "Dense Fog") << "looked up under the bg_effect id";
    // The source holds a term for the name but none for the description, so this text is the one
    // from the reply.
    EXPECT_EQ(fog.Description, "Thick fog");
    EXPECT_EQ(fog.Icon, "fog_pic");
    ASSERT_TRUE(fog.Asset.has_value());
    EXPECT_EQ(fog.Asset->assetName, "FogFx");
    EXPECT_EQ(fog.BGEBackground, SpriteData(std::string("BGE_HUD_x1"), 0));
    EXPECT_TRUE(fog.Effects.empty()) << "an empty skill list wins over add_skill";
    EXPECT_EQ(fog.AffectedCards, (std::vector<int>{101, 1005}));
    EXPECT_EQ(fog.ToString(), "");
    EXPECT_TRUE(effects[1]->Effects.empty());
    // An empty list and no list are different results: here the optional holds an empty vector,
    // while the third effect's optional holds nothing. Comparing with an empty vector checks both
    // presence and content.
    EXPECT_EQ(effects[1]->AffectedCards, std::vector<int>{});
    EXPECT_TRUE(effects[2]->Effects.empty());
    EXPECT_FALSE(effects[2]->AffectedCards.has_value());
    EXPECT_EQ(effects[2]->BGEBackground, SpriteData(std::string("BGE_Night"), 6));
    EXPECT_FALSE(effects[2]->Asset.has_value());
    LocalizationPackage::Instance().RemoveSource(shared);

    struct Case {
        const char* effect;
        std::vector<std::string> skills;
    };
    // The order is skill, then add_skill, then evolve_skill, and the first member present decides
    // even when it is empty. With add_skill [] and evolve_skill "c" the result is therefore empty,
    // not "c".
    const Case cases[] = {
        {R"({"skill":[{"id":"a"}],"add_skill":[{"id":"b"}]})", {"a"}},
        {R"({"add_skill":[{"id":"b"}],"evolve_skill":[{"id":"c"}]})", {"b"}},
        {R"({"evolve_skill":[{"id":"c"}]})", {"c"}},
        {R"({"add_skill":[],"evolve_skill":[{"id":"c"}]})", {}},
        {R"({})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // The row's text is spliced in as the value of "effect", so each row must be a complete
        // JSON object.
        ServiceCombatBattlegroundEffectData effect(
            Node(std::string(R"({"id":3,"effect":)") + c.effect + "}"));
        std::vector<std::string> ids;
        for (const auto& skill : effect.Effects) ids.push_back(skill.SkillID.value_or(""));
        EXPECT_EQ(ids, c.skills);
        EXPECT_EQ(effect.AffectedCards, std::vector<int>{});
    }
}

TEST_F(BattleTurnsTest, Animation_ReadEffectsAndClientDefaults) {
    auto root = Fixture("battle_turns.json");
    // DeserializeList returns the records by value, unlike ReadList, so the element is used
    // without dereferencing a pointer.
    auto animations = JSONObjectExtension_ServiceData::DeserializeList<ServiceCombatAnimationData>(
        root, "skill_animation_data");
    ASSERT_EQ(animations.size(), 1u);
    const ServiceCombatAnimationData& lunge = animations[0];
    EXPECT_EQ(lunge.Skills, (std::vector<std::string>{"0", "strike"}));
    ASSERT_TRUE(lunge.HasActorEffect());
    EXPECT_EQ(lunge.ActorEffect->Bundle, 2);
    EXPECT_FLOAT_EQ(lunge.ActorEffect->Duration, 0.5f);
    EXPECT_TRUE(lunge.ActorEffect->WaitForAnimation);
    EXPECT_FALSE(lunge.ActorEffect->EndSound.has_value());
    ASSERT_TRUE(lunge.HasTargetEffect());
    EXPECT_EQ(lunge.TargetEffect->Bundle, 0);
    EXPECT_FALSE(lunge.TargetEffect->WaitForAnimation);
    EXPECT_FLOAT_EQ(lunge.TargetEffect->Delay, 0.0f);
    EXPECT_FALSE(lunge.HasProjectileEffect());
    EXPECT_FALSE(lunge.HasTargetBarrierEffect());
    EXPECT_TRUE(lunge.RotateProjectile);
    EXPECT_FALSE(lunge.PulseActor);
    EXPECT_FLOAT_EQ(lunge.StatusChangeDelay, 0.25f);

    // An effect built in code from a name starts with bundle 1, waiting on, and a delay of 0.2.
    // The target effect read from the fixture has bundle 0, no waiting and no delay, so the two
    // ways of making one are not interchangeable.
    const ServiceCombatEffectData own("Spark");
    EXPECT_EQ(own.Bundle, 1);
    EXPECT_TRUE(own.WaitForAnimation);
    EXPECT_FLOAT_EQ(own.Duration, 0.6f);
    EXPECT_FLOAT_EQ(own.Delay, 0.2f);
}

TEST_F(BattleTurnsTest, BadInput_WrongTypesGiveDefaultsNeverACrash) {
    engine::LogCapture log;
    // Wrong types for begin and draws give empty lists, and the bad card_uid and cooldown give 0
    // without dropping the play. The actions come as an object keyed by "1" and still read as a
    // list of one.
    ServiceCombatTurnData turn(Node(R"({"begin":5,"draws":"x","plays":[{"card_uid":"a","cooldown":true}],)"
                                    R"("actions":{"1":{"targets":"7","instant":true,"value":[1]}},"end":[3],)"
                                    R"("attack_kill":{"a":"2"}})"));
    EXPECT_TRUE(turn.BeginData.empty());
    EXPECT_TRUE(turn.Draws.empty());
    ASSERT_EQ(turn.Plays.size(), 1u);
    EXPECT_EQ(turn.Plays[0].CardUID, 0);
    EXPECT_EQ(turn.Plays[0].Cooldown, 0);
    ASSERT_EQ(turn.Actions.size(), 1u);
    EXPECT_TRUE(turn.Actions[0].Targets.empty());
    EXPECT_FALSE(turn.Actions[0].Instant);
    EXPECT_EQ(turn.Actions[0].Value, 0);
    // The number 3 is no status object, yet it keeps its place in the list as a status with
    // default fields.
    ASSERT_EQ(turn.EndData.size(), 1u);
    EXPECT_EQ(turn.EndData[0].StatusFlag, "ERROR");
    // The removals are an object here: its values are taken, its keys ignored, and the text "2"
    // becomes the number 2.
    EXPECT_EQ(turn.AttackRemovals, std::vector<int>{2});
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);

    // An "effect" sent as a list instead of an object gives no effects, and an unusable background
    // falls back to the same default sprite that the fog effect has.
    ServiceCombatBattlegroundEffectData effect(
        Node(R"({"id":"abc","prefab":5,"bge_background":"x","effect":[]})"));
    EXPECT_EQ(effect.EffectID, 0);
    EXPECT_FALSE(effect.Asset.has_value());
    EXPECT_EQ(effect.BGEBackground, SpriteData(std::string("BGE_HUD_x1"), 0));
    EXPECT_TRUE(effect.Effects.empty());

    ServiceCombatPreviousCardData state(Node(R"({"a":"x","st":[1,2]})"));
    EXPECT_EQ(state.BaseAttack, 0);
    EXPECT_TRUE(state.Status.empty());
}
