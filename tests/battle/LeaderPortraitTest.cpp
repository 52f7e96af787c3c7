// The leader portrait: statuses with their fallbacks, the health bar's animation, mood pictures
// with their fallbacks and returns, and the hit flash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/LeaderPortrait.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "records/Card.h"

namespace boardtest {
namespace {

using Status = ServiceCombatStatusData;

// The base fixture runs first, then the portrait is put together by hand with a sprite, a renderer
// and a bar, for card 1005 with a base health of 30. The timings and fractions in the tests below
// follow from that 30.
class LeaderPortraitTest : public BoardLoopTest {
  protected:
    void SetUp() override {
        BoardLoopTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("PlayerPortrait");
        object.AddComponent<engine::SpriteView>("hero_idle");
        object.AddComponent<engine::MeshRenderer>(engine::Material::SpritesDefault());
        view = &object.AddComponent<LeaderPortrait>();
        engine::GameObject& bar = engine::GameObject::Create("HealthBar", &object);
        // The bar is attached before initialize, so that it is there to receive the base health as
        // its maximum and its first value.
        view->healthBar = &bar.AddComponent<UIProgressBar>();
        view->initialize(std::make_shared<ServiceCombatCardMapData>(-1, 1005, 1, 30));
        // One frame passes before a test body starts, so work begun by initialize can get going.
        StepFrames(1);
    }
    float Bar() const { return view->healthBar->Value(); }

    LeaderPortrait* view = nullptr;
};

TEST_F(LeaderPortraitTest, Initialize_TheBarAndHealthStartAtTheBaseHealthAndTheDefaultPictureLoads) {
    EXPECT_EQ(view->MaxHealth(), 30);
    EXPECT_EQ(view->health(), 30);
    EXPECT_FLOAT_EQ(view->healthBar->MaxValue(), 30);
    EXPECT_FLOAT_EQ(Bar(), 30);
    const auto card = cards->GetCardByID(1005);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(view->card(), card);
    EXPECT_EQ(view->requestedPictures(), (std::vector<SpriteData>{card->LeaderPictureFull()}));
    // The picture set on the object before the portrait took over is kept as the last fallback.
    EXPECT_EQ(view->fallbackSprite(), SpriteData("hero_idle", 0));
    // Until a table is set the portrait reports none, which differs from an empty table.
    EXPECT_FALSE(view->CombatStatus().has_value());
}

TEST_F(LeaderPortraitTest, Statuses_HealthFallsBackToBaseHealthAndBaseHealthToTheMaximum) {
    const struct {
        const char* name;
        std::optional<std::vector<Status>> statuses;
        int health, maxHealth;
    } cases[] = {
        {"no entries: both read the maximum, the bar fills", std::vector<Status>{}, 30, 30},
        {"only base_health", std::vector<Status>{Status(-1, "base_health", 20)}, 20, 20},
        {"health 0 of base 30", std::vector<Status>{Status(-1, "health", 0), Status(-1, "base_health", 30)},
         0, 30},
        {"no table: the maximum again", std::nullopt, 30, 30},
    };
    // The cases share one portrait, so each also shows that a new table replaces the old one: the
    // base of 20 from the second case does not linger in the third or fourth.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetCombatStatus(c.statuses);
        EXPECT_EQ(view->health(), c.health);
        EXPECT_EQ(view->MaxHealth(), c.maxHealth);
        EXPECT_EQ(view->CombatStatus().has_value(), c.statuses.has_value());
    }
    // The last case left no table, so this single status has to start a new one, and the next adds
    // to it.
    view->SetCombatStatus("poison", 4, "x");
    view->SetCombatStatus("base_health", 28, "");
    // The text argument differs from the one stored, yet 4 comes back: the flag alone finds the
    // entry. An absent flag reads 0.
    EXPECT_EQ(view->GetCombatStatus("poison", "ignored"), 4);
    EXPECT_EQ(view->GetCombatStatus("frozen", ""), 0);
    EXPECT_EQ(view->health(), 28) << "health falls back to the new base";
    const auto list = view->GetCombatStatusList();
    ASSERT_EQ(list.size(), 2u) << "a new table after none";
    // Entries made through the single setter carry the same -1 that SetUp passed first in the card
    // map data.
    for (const Status& status : list) EXPECT_EQ(status.CardUID, -1) << status.StatusFlag;
}

// The time is the changed part of the maximum, in seconds: 30 to 0 is 30/30, so 1 s, and 0 to 3 is
// 3/30, so 0.1 s.
TEST_F(LeaderPortraitTest, HealthBar_LastsTheChangedFractionInSecondsAndAtLeastATenth) {
    view->health(0);
    AdvanceSeconds(0.5);
    EXPECT_GT(Bar(), 0);
    EXPECT_LT(Bar(), 30);
    // The two steps add up to 1.05 s, just past the end, which leaves room for whole frames.
    AdvanceSeconds(0.55);
    EXPECT_FLOAT_EQ(Bar(), 0) << "the whole bar in 1 s";

    view->health(3);
    AdvanceSeconds(0.05);
    EXPECT_LT(Bar(), 3);
    AdvanceSeconds(0.07);
    EXPECT_FLOAT_EQ(Bar(), 3) << "a tenth of the bar takes the minimum 0.1 s";
}

TEST_F(LeaderPortraitTest, Moods_PictureFallbacksAndTimedReturns) {
    const auto card = cards->GetCardByID(1005);
    const SpriteData full = card->LeaderPictureFull(), victory = card->LeaderPictureVictoryFull(),
                     defeat = card->LeaderPictureDefeatFull(), layout = view->fallbackSprite();
    const struct {
        const char* mood;
        std::vector<SpriteData> pictures;
    } moods[] = {{"happy", {victory, full, layout}},
                 {"hurt", {defeat, full, layout}},
                 {"dead", {defeat, full, layout}},
                 {"default", {full}},
                 {"wave", {full}}};
    // Each list is the order of attempts: the mood's own picture, the full one, then the sprite
    // from the layout. An unknown mood such as "wave" is treated like the default and asks for the
    // full picture alone.
    for (const auto& m : moods) {
        SCOPED_TRACE(m.mood);
        view->playAnimation(m.mood, 0);
        StepFrames(1);
        EXPECT_EQ(view->requestedPictures(), m.pictures);
    }

    // A mood with a duration, then one without: the last stays and the return is cancelled.
    view->playAnimation("happy", 2);
    AdvanceSeconds(1);
    view->playAnimation("dead", 0);
    StepFrames(1);
    const int loads = view->pictureLoads();
    // Three seconds have now passed since "happy" began with its two. Had its return survived, it
    // would have loaded a picture here and raised the count.
    AdvanceSeconds(2);
    EXPECT_EQ(view->pictureLoads(), loads);
    EXPECT_EQ(view->requestedPictures().front(), defeat);

    // Hurt for good, then the default for half a second: at once, and again after it.
    view->playAnimation("hurt", 0);
    view->playAnimation("default", 0.5f);
    StepFrames(1);
    EXPECT_EQ(view->requestedPictures(), (std::vector<SpriteData>{full}));
    // The picture before and after the return is the same, so the list cannot show it; one more
    // load can.
    const int before = view->pictureLoads();
    AdvanceSeconds(0.6);
    EXPECT_EQ(view->pictureLoads(), before + 1);
}

TEST_F(LeaderPortraitTest, HitFlash_FlashesAtSevenTenthsAndFadesAfterASecond) {
    view->StartCoroutine(view->HitFlash());
    StepFrames(1);
    engine::Renderer& renderer = *view->renderer();
    ASSERT_NE(renderer.sharedMaterial(), nullptr);
    EXPECT_EQ(renderer.sharedMaterial()->shader()->name(), engine::Shader::kSpriteHitFlash);
    EXPECT_FLOAT_EQ(renderer.material()->GetFloat("_EffectAmount"), 0.7f);
    // The renderer was given this shared material in SetUp. Writing the effect into it would make
    // other sprites that use it flash too, so the flash has to work on the portrait's own copy.
    EXPECT_FLOAT_EQ(engine::Material::SpritesDefault()->GetFloat("_EffectAmount"), 0)
        << "the shared sprite material is untouched";
    AdvanceSeconds(1.05);
    EXPECT_FLOAT_EQ(renderer.material()->GetFloat("_EffectAmount"), 0);
    EXPECT_EQ(renderer.sharedMaterial()->shader()->name(), engine::Shader::kSpriteHitFlash)
        << "the shader stays";
}

// Both a mood return and a full bar run, each 1 s long, are under way when the object goes.
// Waiting 1.2 s passes both ends, where a step on the dead portrait would log an error.
TEST_F(LeaderPortraitTest, Destroyed_TheRunningAnimationsEndWithThePortrait) {
    view->playAnimation("hurt", 1);
    view->health(0);
    StepFrames(1);
    engine::Destroy(&view->gameObject());
    AdvanceSeconds(1.2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace boardtest
