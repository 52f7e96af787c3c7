/*
 * Runs the sprite helpers on a small collection decoded from JSON: switching to another sprite
 * with fallbacks, and scaling a sprite to a wanted size. A separate test follows the stopwatch
 * while real time is moved on by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SpriteUtils.h"
#include "core/Stopwatch.h"
#include "engine/AssetCodec.h"
#include "engine/GameObject.h"
#include "engine/UiSpriteView.h"
#include "support/EngineTest.h"

namespace {

using Quobbly::Utils::SpriteUtils;

class SpriteHelpersTest : public testsupport::EngineTest {
  protected:
    // Gives a view on a new object, already showing the named sprite. The scaling test depends on
    // the sizes: "rare" is wider than high, "rare_large" higher than wide, and "common" states
    // none.
    engine::SpriteView& Shown(const std::string& name) {
        std::string error;
        auto collection = std::dynamic_pointer_cast<engine::SpriteCollection>(engine::DecodeAsset(
            engine::AssetType::SpriteCollection, "Icons",
            R"({"sprites": [{"name": "rare", "width": 40, "height": 20}, {"name": "rare_large", "width": 10, "height": 50},
                {"name": "common"}]})",
            error));
        auto& sprite = engine::GameObject::Create("Icon").AddComponent<engine::SpriteView>();
        EXPECT_TRUE(sprite.SetSprite(collection, name));
        return sprite;
    }
};

TEST_F(SpriteHelpersTest, Stopwatch_MeasuresRealTimeSinceStartAndMark) {
    engine().SetTimeScale(0);
    MeridaneUtils::Stopwatch watch;
    AdvanceSeconds(1.5);
    EXPECT_NEAR(watch.Elapsed(), 1.5, 0.02) << "a stopped game clock does not stop it";
    // Mark returns the time since the last mark, or since the start if there was none, and sets a
    // new one: 1.5, then 2, while Elapsed runs on to 3.5.
    EXPECT_NEAR(watch.Mark(), 1.5, 0.02);
    engine().AdvanceRealtime(2);
    EXPECT_NEAR(watch.ElapsedSinceMark(), 2, 0.02);
    EXPECT_NEAR(watch.Mark(), 2, 0.02);
    EXPECT_NEAR(watch.ElapsedSinceMark(), 0, 1e-4);
    EXPECT_NEAR(watch.Elapsed(), 3.5, 0.03);
}

TEST_F(SpriteHelpersTest, SetSprite_FallsBackWithinTheOwnCollection) {
    // If neither name exists, the view keeps what it showed: "epic" and "gone" are both missing,
    // so "common" stays.
    const struct {
        const char* name;
        const char* fallback;
        const char* shown;
    } cases[] = {
        {"rare_large", "rare", "rare_large"}, {"epic_large", "rare", "rare"}, {"epic", "gone", "common"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SpriteView& sprite = Shown("common");
        SpriteUtils::SetSprite(sprite, c.name, c.fallback);
        EXPECT_EQ(sprite.spriteName(), c.shown);
    }
    engine::SpriteView& listed = Shown("common");
    // The first name that exists wins, so "rare" is shown although "rare_large" is there too.
    SpriteUtils::SetSprite(listed, std::vector<std::string>{"none", "rare", "rare_large"});
    EXPECT_EQ(listed.spriteName(), "rare");
    SpriteUtils::SetSprite(listed, std::vector<std::string>{"none"});
    EXPECT_EQ(listed.spriteName(), "rare");
}

TEST_F(SpriteHelpersTest, AdjustSpriteToTargetSize_ScalesTheLargerSide) {
    engine::SpriteView& wide = Shown("rare");
    wide.transform().SetLocalScale({3, 3, 3});
    // The scale comes out as target * 100 / larger side: 2 * 100 / 40 = 5 here, 1 * 100 / 50 = 2
    // for the tall one. It replaces the old 3 and does not multiply it.
    SpriteUtils::AdjustSpriteToTargetSize(wide, 2);
    EXPECT_NEAR(wide.transform().localScale().x, 5, 1e-4);
    EXPECT_NEAR(wide.transform().localScale().y, 5, 1e-4);
    EXPECT_EQ(wide.transform().localScale().z, 1);
    engine::SpriteView& tall = Shown("rare_large");
    SpriteUtils::AdjustSpriteToTargetSize(tall, 1);
    EXPECT_NEAR(tall.transform().localScale().x, 2, 1e-4);
    EXPECT_NEAR(tall.transform().localScale().y, 2, 1e-4);
    engine::SpriteView& empty = Shown("common");
    SpriteUtils::AdjustSpriteToTargetSize(empty, 1);
    EXPECT_EQ(empty.transform().localScale(), engine::Vector3::one());
}

}  // namespace
