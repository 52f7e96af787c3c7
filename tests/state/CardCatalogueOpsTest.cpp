// The card manager's skill, colour, foil, leader and challenge lookups over the fixture server's
// catalogue (the "init" reply's card blocks), with the arena and events managers' answers stood in.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "game/FixtureReplies.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "state/CardManager.h"
#include "state/CardNeighbours.h"

namespace {

// The level can be changed between lookups without registering the object again, because it is
// read on each call.
class StandInArena : public IArenaStanding {
  public:
    int level = 0;
    int PlayerArenaLevel() const override { return level; }
};

// Tests assign the two lists directly. ActiveBattlegroundEffects returns a reference to the
// member, so this object must outlive any use of it.
class StandInChallenges : public IChallengeEffects {
  public:
    Effects active;
    Effects upcoming;
    Effects ActiveChallengeBGE() const override { return active; }
    Effects UpcomingChallengeBGE() const override { return upcoming; }
    const Effects& ActiveBattlegroundEffects() const override { return active; }
};

// An effect with no list of cards (nullopt) is a different case from one with a list, and the
// clash card lookup treats it as naming no cards.
std::shared_ptr<const ServiceCombatBattlegroundEffectData> Effect(std::optional<std::vector<int>> cards) {
    auto effect = std::make_shared<ServiceCombatBattlegroundEffectData>();
    effect->AffectedCards = std::move(cards);
    return effect;
}

// Feeds the card manager directly from the merged "init" reply, with no registry and no network
// involved.
class CardCatalogueOpsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The converters have to be registered before the reply is turned into records, and the
        // engine has to exist before any game object is created.
        JsonConverterSetup::RegisterCustomConverters();
        engine_ = std::make_unique<engine::Engine>();
        cards_ = &engine::GameObject::Create("Managers").AddComponent<CardManager>();
        // The catalogue is loaded before Startup, so the manager has its cards when it starts.
        cards_->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(MergedInitReply(), false));
        cards_->Startup();
    }
    void TearDown() override {
        IArenaStanding::SetCurrent(nullptr, {});
        IChallengeEffects::SetCurrent(nullptr, {});
        cards_->Shutdown();
        owner_.End();
        engine_.reset();
    }

    CardManager& cards() { return *cards_; }
    engine::Lifetime owner_;

  private:
    std::unique_ptr<engine::Engine> engine_;
    CardManager* cards_ = nullptr;
};

// Asks for the same skill by catalogue id and by owned card. A card without the skill gives an
// empty optional, while the value lookups turn that into 0.
TEST_F(CardCatalogueOpsTest, CardSkills_ByCardIdAtALevelAndByOwnedCard) {
    struct Case {
        int card;
        const char* skill;
        std::optional<int> x;  // none: the card has no such skill
    };
    for (const Case& c : {Case{101, "strike", 2}, Case{102, "evade", 1}, Case{103, "strike", 3},
                          Case{101, "evade", std::nullopt}, Case{201, "strike", std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.card) + " " + c.skill);
        const auto byId = cards().getCardSkill(c.card, c.skill, 1);
        const auto owned = cards().getCardSkill(ServiceCardData(c.card, 1), c.skill);
        // Asserted and not merely expected, because the optionals are dereferenced below whenever
        // the row has a value.
        ASSERT_EQ(byId.has_value(), c.x.has_value());
        ASSERT_EQ(owned.has_value(), c.x.has_value());
        EXPECT_EQ(cards().getCardSkillValue(c.card, 1, c.skill), c.x.value_or(0));
        EXPECT_EQ(cards().getCardSkillValue(ServiceCardData(c.card, 1), c.skill), c.x.value_or(0));
        if (c.x) {
            EXPECT_EQ(byId->X, *c.x);
            EXPECT_EQ(owned->SkillID, c.skill);
        }
    }
    // An owned card answers from its own stats, not from the catalogue's.
    ServiceCardData boosted(101, 1);
    auto stats = std::make_shared<ServiceCardStatsData>();
    ServiceSkillData strike;
    strike.SkillID = "strike";
    strike.X = 7;
    stats->Skills.push_back(strike);
    // The catalogue gives card 101 a strike of 2, so the 7 can only come from these stats.
    boosted.SetStats(stats);
    EXPECT_EQ(cards().getCardSkillValue(boosted, "strike"), 7);

    // Begun here so that the message found comes from the unknown card and not from the lookups
    // above. An unknown card is logged and then answered like a missing skill.
    engine::LogCapture log;
    EXPECT_FALSE(cards().getCardSkill(4242, "strike", 1).has_value());
    EXPECT_EQ(cards().getCardSkillValue(4242, 1, "strike"), 0);
    EXPECT_TRUE(log.Contains("No card found with ID \"4242\""));
}

// The skill types come back ordered by id. An unknown skill and a skill with no id both get the
// placeholder name and no icon.
TEST_F(CardCatalogueOpsTest, SkillTypes_NamesAndIcons) {
    std::vector<std::string> ids;
    for (const auto& [id, type] : cards().SkillTypes()) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"evade", "strike"}));

    struct Case {
        std::optional<std::string> skill;
        const char* name;
        std::optional<SpriteData> icon;
    };
    for (const Case& c : {Case{"strike", "Strike", SpriteData(std::string("skill_strike"), 3)},
                          Case{"evade", "Evade", SpriteData(std::string("skill_evade"), 3)},
                          Case{"hex", "???", std::nullopt}, Case{std::nullopt, "???", std::nullopt}}) {
        SCOPED_TRACE(c.skill.value_or("(no id)"));
        ServiceSkillData skill;
        skill.SkillID = c.skill;
        EXPECT_EQ(cards().getCardSkillName(skill), c.name);
        EXPECT_EQ(cards().GetSkillIconInfo(c.skill.value_or("")), c.icon);
    }
}

// Tiers outside 1 to 7, here 0, 8 and -3, get the colour of tier 1 and are never used as an index.
TEST_F(CardCatalogueOpsTest, RarityColors_TiersOneToSevenAndTierOneOtherwise) {
    const std::map<int, engine::Color> expected = {{1, {0.62f, 0.62f, 0.62f, 1}},
                                                   {2, {0.14f, 0.81f, 0.37f, 1}},
                                                   {3, {0.21f, 0.6f, 0.86f, 1}},
                                                   {4, {0.8f, 0.22f, 0.9f, 1}},
                                                   {5, {1, 0.87f, 0.22f, 1}},
                                                   {6, {1, 0.8f, 0, 1}},
                                                   {7, {1, 1, 0, 1}},
                                                   {0, {0.62f, 0.62f, 0.62f, 1}},
                                                   {8, {0.62f, 0.62f, 0.62f, 1}},
                                                   {-3, {0.62f, 0.62f, 0.62f, 1}}};
    for (const auto& [rarity, colour] : expected) {
        SCOPED_TRACE(rarity);
        EXPECT_EQ(cards().getRarityColor(rarity), colour);
    }
    // The tiers are settings of the component.
    cards().RarityColors[1] = engine::Color::red();
    EXPECT_EQ(cards().getRarityColor(2), engine::Color::red());
}

// A foil with a usable template gets its own; others get the default and an error. When not even
// the default is registered, the result is null.
TEST_F(CardCatalogueOpsTest, FoilEffect_TheFoilsTemplateElseTheDefaultWithAnError) {
    // Each template makes one child with a telling name, since the builders are functions and
    // cannot be compared with each other.
    const auto marker = [](const char* name) {
        return [name](engine::GameObject& root) { engine::GameObject::Create(name, &root); };
    };
    // Which template a returned builder is: the child it makes.
    const auto made = [](const std::shared_ptr<const engine::TemplateBuilder>& builder) -> std::string {
        if (!builder) return "none";
        // Builds into a throwaway root, reads the name of the first child and destroys the root at
        // once, so no probe is left for the next call.
        engine::GameObject& root = engine::GameObject::Create("Probe");
        (*builder)(root);
        const std::string name = root.childCount() > 0 ? root.GetChild(0)->name() : "";
        engine::DestroyImmediate(&root);
        return name;
    };
    // Has to come before the registrations below, while neither template exists.
    EXPECT_EQ(made(cards().GetFoilEffectPrefab(2)), "none");

    engine::Templates::Register("Prefabs/FoilGold", marker("Gold"));
    engine::Templates::Register("Prefabs/FoilEffect", marker("Default"));
    struct Case {
        int foil;
        const char* made;
        bool logged;
    };
    for (const Case& c : {Case{1, "Gold", false}, Case{2, "Default", true}, Case{99, "Default", true}}) {
        SCOPED_TRACE(c.foil);
        // A new capture for each row, so an error logged for foil 2 cannot be found when another
        // foil is checked.
        engine::LogCapture log;
        EXPECT_EQ(made(cards().GetFoilEffectPrefab(c.foil)), c.made);
        EXPECT_EQ(log.Contains("Foil " + std::to_string(c.foil) +
                               " has no valid foil asset assigned, using default"),
                  c.logged);
    }
}

// Card 1006 needs arena level 3: level 2 keeps it locked, 3 and 9 unlock it. Card 1005 is open
// from level 0 and even without an arena manager, while card 101 stays locked at level 9.
TEST_F(CardCatalogueOpsTest, LeaderUnlocked_WhenTheArenaLevelReachesTheStoreRequirement) {
    StandInArena arena;
    struct Case {
        int card;
        std::optional<int> arenaLevel;  // none: no arena manager
        bool unlocked;
    };
    for (const Case& c :
         {Case{1005, 0, true}, Case{1006, 2, false}, Case{1006, 3, true}, Case{1006, 9, true},
          Case{1006, std::nullopt, false}, Case{1005, std::nullopt, true}, Case{101, 9, false}}) {
        SCOPED_TRACE(std::to_string(c.card) + " at " +
                     (c.arenaLevel ? std::to_string(*c.arenaLevel) : "none"));
        if (c.arenaLevel) {
            arena.level = *c.arenaLevel;
            IArenaStanding::SetCurrent(&arena, owner_.Watch());
        } else {
            // Clears the arena left by an earlier row, so that "none" really means no manager.
            IArenaStanding::SetCurrent(nullptr, {});
        }
        EXPECT_EQ(cards().IsCommanderUnlocked(c.card), c.unlocked);
    }
}

// The cards of the active challenges are used when they name any; otherwise those of the upcoming
// ones. The result follows the catalogue, so each card appears once and ids it does not contain
// drop out.
TEST_F(CardCatalogueOpsTest, ClashCards_OfTheActiveChallengesElseOfTheUpcomingOnes) {
    // Before any challenge source is set the answer is an empty list, not a failure.
    EXPECT_TRUE(cards().GetClashCardsIDs().empty());
    StandInChallenges events;
    IChallengeEffects::SetCurrent(&events, owner_.Watch());
    struct Case {
        const char* name;
        IChallengeEffects::Effects active;
        IChallengeEffects::Effects upcoming;
        std::vector<int> ids;
    };
    // In the first row the active list 103, 101 comes back as 101, 103 and the upcoming 102 is
    // ignored. In the second, 102 is named by both effects but returned once. In the fourth, the
    // active effect has no list, so the upcoming 103 is used.
    const std::vector<Case> cases = {
        {"active, in catalogue order", {Effect({{103, 101}})}, {Effect({{102}})}, {101, 103}},
        {"two active effects", {Effect({{102}}), Effect({{101, 102}})}, {}, {101, 102}},
        {"none active", {}, {Effect({{102}})}, {102}},
        {"active without a list", {Effect(std::nullopt)}, {Effect({{103}})}, {103}},
        {"unknown ids", {Effect({{4242, 102}})}, {}, {102}},
        {"nothing anywhere", {}, {Effect(std::nullopt)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.active = c.active;
        events.upcoming = c.upcoming;
        EXPECT_EQ(cards().GetClashCardsIDs(), c.ids);
        std::vector<int> ids;
        // The card lookup must return the same cards in the same order as the id lookup.
        for (const auto& card : cards().GetClashCards()) ids.push_back(card->ID);
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace
