/*
 * Checks how card, skill, trait, set and sprite records are read from JSON and what they work out
 * from the values read. Most tests pass a short inline text through the converters and compare
 * fields; the catalogue test reads every table of a fixture, and the level test takes its card
 * from the fake catalogue. The tests run on CardRecordsTest, whose SetUp registers the converters
 * and puts the fake catalogue and configuration in place, so a test steers results by changing its
 * config member. A log capture has to exist before the call whose messages it checks.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/LocalizationPackage.h"
#include "engine/Log.h"
#include "net/JsonConverter.h"
#include "records/Card.h"
#include "records/CardRecordsFixture.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/SkillType.h"
#include "records/SpriteData.h"

using Quobbly::Data::Card;
using Quobbly::Data::CardLevel;
using Quobbly::Data::CardLevelStats;
using Quobbly::Data::CardSet;
using Quobbly::Data::RecycledCardData;
using Quobbly::Data::SkillType;
using Quobbly::Data::UnitIP;
using Quobbly::Data::UnitTrait;

namespace {
// A failed read is recorded with EXPECT because ASSERT needs a function that returns void. The
// test therefore goes on with whatever the card holds, and the failure message shows the text that
// was read.
Card ReadCard(const std::string& text) {
    Card card;
    EXPECT_TRUE(JsonConvert::DeserializeObject(text, card)) << text;
    return card;
}

// Returns a pointer into the given vector, or null if no skill has the id; with duplicates the
// first one wins. The pointer lives only as long as the vector, so callers keep the stats in a
// local variable while they use it.
const ServiceSkillData* FindSkill(const std::vector<ServiceSkillData>& skills, const std::string& id) {
    for (const ServiceSkillData& skill : skills) {
        if (skill.SkillID == id) return &skill;
    }
    return nullptr;
}
}  // namespace

using CardDefinitionsTest = CardRecordsTest;

TEST_F(CardDefinitionsTest, Catalogue_ReadsEveryDefinitionOfTheFixture) {
    // Parsed here and not through LoadCatalogue, so that each table can be read into its own typed
    // map.
    auto root = nlohmann::json::parse(FixtureText("catalogue.json"));
    std::map<int, Card> cards;
    // LoadCatalogue reads this same node into a map with string keys; here the keys must come out
    // as ints.
    ASSERT_TRUE(JsonConvert::FromJson(root["card_data"], cards));
    // Stops the test if cards are missing, since the at() calls below would throw on an absent
    // key.
    ASSERT_EQ(cards.size(), 3u);

    const Card& ada = cards.at(101);
    EXPECT_EQ(ada.UnlocalizedName(), "Ada Sprocket");
    EXPECT_EQ(ada.CardType(), CardType::Character);
    EXPECT_EQ(ada.Rarity, 3);
    EXPECT_EQ(ada.IP, 2);
    EXPECT_EQ(ada.Traits, std::vector<std::string>{"sharp shooter"});
    EXPECT_FLOAT_EQ(ada.ComboAttackMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(ada.ComboHealthMultiplier, 1.0f);
    EXPECT_EQ(ada.ReleaseTime, 1700000000);
    EXPECT_EQ(ada.Picture(), SpriteData(std::string("AdaSprocket"), 4));
    // The maximum agrees with the number of steps and not with the highest step level: the steps
    // are at 1, 2, 3 and 5, which makes four.
    EXPECT_EQ(ada.MaxLevel(), 4);
    std::vector<int> levels;
    for (const auto& step : ada.Upgrades) levels.push_back(step.Level);
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 5}));
    // Health 10 plus three times attack 2 gives 16, worked out from the card's base values.
    EXPECT_EQ(ada.Upgrades.front().Power, 10 + 3 * 2);

    const Card& loam = cards.at(1005);
    EXPECT_EQ(loam.CardType(), CardType::Commander);
    EXPECT_EQ(loam.DefenseCardID, 4005);
    // Asserted because the next line dereferences the optional.
    ASSERT_TRUE(loam.FightPoseAsset.has_value());
    EXPECT_FLOAT_EQ(loam.FightPoseAsset->assetScale, 0.5f);
    // An absent flipped pose stays empty; it is not filled in from the normal pose read above.
    EXPECT_FALSE(loam.FightPoseAssetFlipped.has_value());
    EXPECT_EQ(loam.LeaderPictureBust(), SpriteData(std::string("captainLoam_bust"), 9));
    EXPECT_EQ(loam.LeaderPictureHUD(), SpriteData(std::string("captainLoam_hud"), 2));
    EXPECT_EQ(loam.LeaderGreetingSound, "loam_hi");
    EXPECT_FALSE(loam.LeaderSadSound.has_value());

    // Looks at the type as it was read. CardType() would first apply its rules on set and
    // character, which can override this field.
    EXPECT_EQ(cards.at(3001)._cardType, CardType::Power);

    std::map<std::string, SkillType> skills;
    ASSERT_TRUE(JsonConvert::FromJson(root["skill_data"], skills));
    EXPECT_EQ(skills.at("armored").IconInfo(), SpriteData(std::string("armor_icon"), 0));
    EXPECT_EQ(skills.at("armored").Power, 3);
    ASSERT_TRUE(skills.at("armored").Asset.has_value());
    EXPECT_EQ(skills.at("armored").Asset->Sprite(), SpriteData(std::string("ArmorFx"), 3));
    EXPECT_TRUE(skills.at("strike").Hidden());
    EXPECT_FALSE(skills.at("armored").Hidden());

    std::map<int, CardSet> sets;
    ASSERT_TRUE(JsonConvert::FromJson(root["card_set_data"], sets));
    EXPECT_TRUE(sets.at(1).Visible());
    std::map<std::string, UnitTrait> traits;
    ASSERT_TRUE(JsonConvert::FromJson(root["card_trait_data"], traits));
    EXPECT_EQ(traits.at("sharp shooter").Icon(), SpriteData(std::string("trait_ss"), 1));
    EXPECT_FALSE(traits.at("sharp shooter").Hidden);
    std::map<int, UnitIP> shows;
    ASSERT_TRUE(JsonConvert::FromJson(root["card_type_data"], shows));
    EXPECT_EQ(shows.at(2).LogoSprite(), SpriteData(std::string("cb_logo"), 5));
    EXPECT_EQ(shows.at(2).CardBackSprite(), SpriteData(std::string("cb_back"), 5));
    std::map<int, Quobbly::Data::ServiceFoilDefinitionData> foils;
    ASSERT_TRUE(JsonConvert::FromJson(root["data_foils"], foils));
    EXPECT_EQ(foils.at(1).AssetName, "FoilGold");
    // Both nesting levels have int keys, so the conversion from JSON keys has to work inside a
    // nested map too.
    std::map<int, std::map<int, CardLevel>> levelTable;
    ASSERT_TRUE(JsonConvert::FromJson(root["card_level_data"], levelTable));
    EXPECT_EQ(levelTable.at(3).at(2).SPCost, 20);
    EXPECT_EQ(levelTable.at(3).at(2).FusionLevel, 1);
    std::vector<RecycledCardData> buyback;
    ASSERT_TRUE(JsonConvert::FromJson(root["buyback_list"], buyback));
    ASSERT_EQ(buyback.size(), 1u);
    EXPECT_EQ(buyback[0].SingleCost, 50);
}

// Card 101 has steps at levels 1, 2, 3 and 5. Asking for level 3 folds the first three: step 2
// raises health from 10 to 12 and adds strike, step 3 raises attack from 2 to 4, and whatever a
// step leaves alone carries over from the one before.
TEST_F(CardDefinitionsTest, GetLevel_FoldsStepsByLevelNotPosition) {
    LoadCatalogue();
    const Card& ada = *catalog.cards.at(101);
    struct Case {
        int level;
        int health, attack;
        // No value means that the strike skill must be missing from the stats, not that its X is
        // 0.
        std::optional<int> strike;
    };
    // Requests are clamped at both ends. Level 0 gives the same stats as level 1, and level 4,
    // which has no step of its own, repeats level 3.
    const Case cases[] = {
        {0, 10, 2, std::nullopt},
        {1, 10, 2, std::nullopt},
        {2, 12, 2, 2},
        {3, 12, 4, 2},
        {4, 12, 4, 2},
        {9, 12, 4, 2},  // lowered to 4: level 5 stays out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const CardLevelStats stats = ada.getLevel(c.level);
        EXPECT_EQ(stats.Health(), c.health);
        EXPECT_EQ(stats.Attack, c.attack);
        // The reported level stays that of the first step, whichever level was asked for.
        EXPECT_EQ(stats.Level, 1);
        const ServiceSkillData* strike = FindSkill(stats.Skills, "strike");
        // Comparing optionals covers both outcomes at once: a skill not found has to match an
        // empty expectation, and a found one has to carry the right X.
        EXPECT_EQ(strike ? std::optional<int>(strike->X) : std::nullopt, c.strike);
        ASSERT_NE(FindSkill(stats.Skills, "armored"), nullptr);
        // Sorted by the catalogue's skill order: strike (1) before armored (2).
        if (strike) {
            EXPECT_EQ(stats.Skills.front().SkillID, "strike");
        }
    }
}

// A step replaces only the values it really brings. Health 0 and attack -1 count as not given, so
// the base values 10 and 2 remain, while power 5 is taken over.
TEST_F(CardDefinitionsTest, GetLevel_StepWithoutValuesKeepsThePreviousOnes) {
    Card card = ReadCard(
        R"({"id":1,"health":10,"attack":2,"upgrade":[{"level":2,"health":0,"attack":-1,"power":5}]})");
    const CardLevelStats stats = card.getLevel(2);
    EXPECT_EQ(stats.Health(), 10);
    EXPECT_EQ(stats.Attack, 2);
    EXPECT_EQ(stats.Power, 5);
}

// The stats start from the lowest step, here level 0, and report that level. Health still ends at
// the card's base 10 and not at the step's 3.
TEST_F(CardDefinitionsTest, GetLevel_FirstStepBelowLevelOneIsLoggedAndUsed) {
    Card card = ReadCard(R"({"id":1,"health":10,"upgrade":[{"level":0,"health":3}]})");
    // Stands after the read and before getLevel, which is the call that has to log.
    engine::LogCapture log;
    const CardLevelStats stats = card.getLevel(1);
    EXPECT_EQ(stats.Level, 0);
    EXPECT_EQ(stats.Health(), 10);
    EXPECT_TRUE(log.Contains("Initializing a CardLevelStats from a CardUpgrade at level 0"));
}

// 1.5 x 5 = 7.5 is shown as 8 and 1.5 x 3 = 4.5 as 4, in both cases the even neighbour. Rounding
// halves away from zero would turn 4.5 into 5 and -2.5 into -3, so those rows tell the two rules
// apart.
TEST_F(CardDefinitionsTest, ScaledHealth_RoundsHalvesToEven) {
    struct Case {
        float mod;
        int unscaled, shown;
    };
    const Case cases[] = {{1.5f, 5, 8}, {1.5f, 3, 4},   {1.0f, 7, 7},
                          {0.5f, 5, 2}, {0.5f, -5, -2}, {0.5f, 7, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mod) + " x " + std::to_string(c.unscaled));
        // The fixture registered a pointer to this object, so the new modifier takes effect
        // without registering it again.
        config.healthMod = c.mod;
        CardLevelStats stats;
        // Takes the unscaled number; the modifier shows only in what Health() returns.
        stats.SetHealth(c.unscaled);
        EXPECT_EQ(stats.Health(), c.shown);
    }
    IPlayerConfig::SetCurrent(nullptr);
    CardLevelStats stats;
    stats.SetHealth(5);
    EXPECT_EQ(stats.Health(), 5) << "no configuration counts as a modifier of 1";
}

// The rows go from the strongest rule to the weakest. Sets 6000 and 9000 decide the type even when
// a character is given, a character beats the commander flag, sets 1002 and 77 override the type
// name, and only then does card_type count. Reordering the rules in CardType() breaks the rows
// that satisfy more than one of them.
TEST_F(CardDefinitionsTest, CardType_FirstMatchingRuleWins) {
    // Makes 77 a final-form set for this test only, since each test gets a new fixture object. Set
    // 78 stays an ordinary one and shows what the same JSON gives without the rule.
    config.finalFormSets = {77};
    struct Case {
        const char* json;
        CardType expected;
    };
    const Case cases[] = {
        {R"({"set":6000,"character":"x","commander":1})", CardType::Defense},
        {R"({"set":9000,"character":"x"})", CardType::UpgradeBoost},
        {R"({"set":1001,"character":"x","commander":1})", CardType::Character},
        {R"({"set":1001,"character":"","commander":1})", CardType::Commander},
        {R"({"set":1002,"card_type":"object"})", CardType::Combo},
        {R"({"set":77,"card_type":"object"})", CardType::Power},
        {R"({"set":78,"card_type":"object"})", CardType::Object},
        {R"({"set":78,"card_type":"upgrade"})", CardType::UpgradeBoost},
        {R"({"set":78})", CardType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ReadCard(c.json).CardType(), c.expected);
    }
    // The same JSON that gave Power above now falls through to its card_type, because the
    // final-form rule needs a configuration to ask.
    IPlayerConfig::SetCurrent(nullptr);
    EXPECT_EQ(ReadCard(R"({"set":77,"card_type":"object"})").CardType(), CardType::Object)
        << "without a configuration no set is a final-form set";
}

// An unknown type name costs only that one field. The read still succeeds, and health, which
// follows it in the text, is kept.
TEST_F(CardDefinitionsTest, CardType_UnknownNameReadsAsNoneWithAWarning) {
    engine::LogCapture log;
    const Card card = ReadCard(R"({"id":5,"card_type":"wizard","health":4})");
    EXPECT_EQ(card.CardType(), CardType::None);
    EXPECT_EQ(card._baseHealth, 4);
    EXPECT_TRUE(log.Contains("Failure deserializing unknown CardType."));
}

// The field y can hold a number or a trait name, both as text. The texts "0" and "null" count as
// no modifier, another number is an IP modifier, and other text is a trait modifier; a value is
// not both at once.
TEST_F(CardDefinitionsTest, SkillModifier_FormsOfY) {
    struct Case {
        const char* json;
        bool modifier, ip, trait;
    };
    const Case cases[] = {
        {R"({"id":"a"})", false, false, false},
        {R"({"id":"a","y":""})", false, false, false},
        {R"({"id":"a","y":"0"})", false, false, false},
        {R"({"id":"a","y":"null"})", false, false, false},
        {R"({"id":"a","y":"3"})", true, true, false},
        {R"({"id":"a","y":"sharp shooter"})", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceSkillData skill;
        ASSERT_TRUE(JsonConvert::DeserializeObject(c.json, skill));
        EXPECT_EQ(skill.HasModifier(), c.modifier);
        EXPECT_EQ(skill.HasIPModifier(), c.ip);
        EXPECT_EQ(skill.HasTraitModifier(), c.trait);
    }
    ServiceSkillData full;
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"id":"a","x":2,"s":"t","y":"3","p":4,"v":5})", full));
    EXPECT_EQ(full.ToString(), "ServiceSkillData { SkillID=a, X=2, S=t, Y=3, P=4, V=5 }");
    // The copy takes over id, x, s and y, but p and v start again at 0.
    const ServiceSkillData copy = ServiceSkillData::CopyOf(full);
    EXPECT_EQ(copy.ToString(), "ServiceSkillData { SkillID=a, X=2, S=t, Y=3, P=0, V=0 }");
}

TEST_F(CardDefinitionsTest, RarityDescription_NamesAndUnknowns) {
    // The named range is 1 to 5; the rows for 0 and 6 check the values just outside it.
    const std::pair<int, const char*> cases[] = {{0, "???"},       {1, "common"}, {2, "rare"}, {3, "epic"},
                                                 {4, "legendary"}, {5, "mythic"}, {6, "???"}};
    for (const auto& [rarity, name] : cases) {
        SCOPED_TRACE(rarity);
        EXPECT_EQ(Card::GetRarityDescription(rarity), name);
    }
    EXPECT_EQ(Card::GetRarityDescriptionCamelCase(4), "Legendary");
    // Attack is the first argument: 10 + 3 * 3 = 19. With the arguments swapped the result would
    // be 33.
    EXPECT_EQ(Card::GetCardPower(3, 10), 19);
}

// Two sprites are equal when name and bundle both match. Names are compared with regard to case,
// and two sprites without a name are equal if their bundles are.
TEST_F(CardDefinitionsTest, SpriteData_EqualityHashAndText) {
    struct Case {
        SpriteData a, b;
        bool equal;
    };
    const Case cases[] = {
        {SpriteData(std::string("hud"), 0), SpriteData(std::string("hud"), 0), true},
        {SpriteData(std::string("hud"), 0), SpriteData(std::string("hud"), 1), false},
        {SpriteData(std::string("hud"), 0), SpriteData(std::string("HUD"), 0), false},
        {SpriteData(std::nullopt, 2), SpriteData(std::nullopt, 2), true},
        {SpriteData(std::nullopt, 2), SpriteData(std::string(""), 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.ToString() + " / " + c.b.ToString());
        EXPECT_EQ(c.a == c.b, c.equal);
        EXPECT_EQ(c.a != c.b, !c.equal);
        // Only equal pairs are compared by hash, because unequal values are allowed to share one.
        if (c.equal) {
            EXPECT_EQ(c.a.GetHashCode(), c.b.GetHashCode());
        }
    }
    EXPECT_EQ(SpriteData(std::string("BGE_HUD_x1"), 3).ToString(),
              "SpriteData { Name = BGE_HUD_x1, BundleId = 3 }");
}

// Leaves out scale, level and offset to check what a reader gets without them: scale 1, shown
// level 1 and offset 0.
TEST_F(CardDefinitionsTest, AssetPrefab_DefaultsWhenRead) {
    ServiceAssetPrefabData prefab;
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"asset":"Chest","bundle_id":7,"card_id":1234})", prefab));
    EXPECT_FLOAT_EQ(prefab.assetScale, 1.0f);
    EXPECT_EQ(prefab.ShownCardLevel(), 1);
    EXPECT_EQ(prefab.Sprite(), SpriteData(std::string("Chest"), 7));
    EXPECT_FLOAT_EQ(prefab.Offset().x, 0.0f);
    TrophyData trophy;
    ASSERT_TRUE(JsonConvert::DeserializeObject(
        R"({"asset_prefab":{"asset":"Badge","offset_y":2.5},"label":"1st"})", trophy));
    ASSERT_TRUE(trophy.Prefab.has_value());
    EXPECT_FLOAT_EQ(trophy.Prefab->Offset().y, 2.5f);
    EXPECT_EQ(trophy.Label, "1st");
}

// The translation is looked up under a key built from the record, and the record's own text is
// used when the language has no such term.
TEST_F(CardDefinitionsTest, LocalisedTexts_KeysAndFallbacks) {
    auto source = LanguageSource::Parse(
        R"({"name":"English","code":"en","terms":{"Strings/unit_101_name":"Ada the Bold",)"
        R"("Strings/trait_sharp shooter_name":"Sure Shot","Strings/skill_strike_desc":"Hits hard"}})",
        "test");
    ASSERT_TRUE(source.has_value());
    auto shared = std::make_shared<const LanguageSource>(*source);
    // The package is one instance shared by all tests in the process. The pointer is kept so that
    // exactly this source can be removed at the end.
    LocalizationPackage::Instance().AddSource(shared);
    LocalizationPackage::Instance().SetCurrentLanguage("English");

    EXPECT_EQ(ReadCard(R"({"id":101,"name":"Ada"})").Name(), "Ada the Bold");
    // There is no term for unit 102, so the name from the JSON is shown.
    EXPECT_EQ(ReadCard(R"({"id":102,"name":"Bo"})").Name(), "Bo");
    UnitTrait trait;
    ASSERT_TRUE(JsonConvert::DeserializeObject(R"({"id":"ss","name":"Sharp Shooter","hidden":2})", trait));
    // The key uses the trait's name in lower case, "sharp shooter", and not its id "ss".
    EXPECT_EQ(trait.Name(), "Sure Shot");
    // Any doubt about number flags is settled here: 2 reads as true, not only 1.
    EXPECT_TRUE(trait.Hidden);
    SkillType skill;
    ASSERT_TRUE(JsonConvert::DeserializeObject(
        R"({"id":"strike","name":"Strike","desc":"d","short_desc":"s"})", skill));
    // Each text falls back on its own: the description has a term, while name and short
    // description come from the JSON.
    EXPECT_EQ(skill.Desc(), "Hits hard");
    EXPECT_EQ(skill.Name(), "Strike");
    EXPECT_EQ(skill.ShortDesc(), "s");
    LocalizationPackage::Instance().RemoveSource(shared);
}

// One field of the wrong type must not spoil the others. Each bad value leaves its member at the
// default, and the well-formed attack of 2 between them is still read.
TEST_F(CardDefinitionsTest, BadInput_WrongTypesKeepDefaultsAndAreLogged) {
    engine::LogCapture log;
    const Card card = ReadCard(
        R"({"id":"seven","health":"lots","attack":2,"skill":5,"upgrade":{"level":"x"},"trait":"one",)"
        R"("attack_multiplier":true,"fight_pose_asset":[1],"picture":12})");
    EXPECT_EQ(card.ID, 0);
    EXPECT_EQ(card._baseHealth, 0);
    EXPECT_EQ(card._baseAttack, 2);
    EXPECT_TRUE(card._baseSkills.empty());
    EXPECT_TRUE(card.Traits.empty());
    // The default multiplier is 1 and not 0, and true is not converted to a number.
    EXPECT_FLOAT_EQ(card.ComboAttackMultiplier, 1.0f);
    // The number 12 is not turned into the text "12".
    EXPECT_FALSE(card._picture.has_value());
    EXPECT_EQ(card.MaxLevel(), 1) << "the level-1 step is still made";
    // A lower bound, so that an additional message for the same input does not break the test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 5u);

    CardSet set;
    // The read reports success although one field has the wrong type; the id after it is still
    // taken.
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"visible":"yes","id":3})", set));
    EXPECT_FALSE(set.Visible());
    EXPECT_EQ(set.ID, 3);
}
