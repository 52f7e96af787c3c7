// Small toolkit pieces a card face is dressed with: particle effects shown and hidden, sprite masks,
// a text's margins.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteMask.h"
#include "engine/Texture.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace {

using CardDressingTest = testsupport::EngineTest;

TEST_F(CardDressingTest, ParticleSystem_ShowPlaysAndHideClears) {
    GameObject& shimmer = GameObject::Create("Shimmer");
    auto& system = shimmer.AddComponent<engine::ParticleSystem>();
    // A looping system does not run out by itself, so after the steps below it is Hide() that ends
    // it.
    system.loop = true;
    // Show() has to work from an inactive object, not just restart one that is already active.
    shimmer.SetActive(false);
    system.Show();
    EXPECT_TRUE(system.shown());
    EXPECT_TRUE(system.isPlaying());
    EXPECT_TRUE(system.hasParticles());
    StepFrames(3);
    system.Hide();
    EXPECT_FALSE(system.shown());
    EXPECT_FALSE(system.isPlaying());
    EXPECT_FALSE(system.hasParticles());
    system.SetShown(true);
    // Show() and SetShown(true) each started it once; hiding in between does not reset the count.
    EXPECT_EQ(system.playCount(), 2);
}

TEST_F(CardDressingTest, SpriteMask_SpriteShownAndWidth) {
    GameObject& object = GameObject::Create("Mask");
    auto& mask = object.AddComponent<engine::SpriteMask>();
    EXPECT_TRUE(mask.shown());
    EXPECT_EQ(mask.Describe(), "SpriteMask none 1.00");
    // 2 by 2 texels of four bytes each make the 16 bytes, all 255: opaque white.
    auto texture = std::make_shared<engine::Texture2D>(2, 2, std::vector<std::uint8_t>(16, 255));
    auto sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f});
    sprite->SetName("edge");
    mask.SetSprite(sprite);
    // A negative width is held at 0 and not stored as given.
    mask.SetWidth(-3);
    EXPECT_FLOAT_EQ(mask.width(), 0);
    mask.SetWidth(2.5f);
    mask.SetShown(false);
    // Hiding switches off the whole game object, yet the sprite and width stay set, as the
    // description below shows.
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(mask.sprite(), sprite);
    EXPECT_EQ(mask.Describe(), "SpriteMask \"edge\" 2.50");
}

TEST_F(CardDressingTest, Label_KeepsItsMargins) {
    auto& label = GameObject::Create("Name").AddComponent<engine::Label>("Ada");
    EXPECT_EQ(label.margin(), engine::Label::Margin{});
    // The first value is the left margin and the third the right.
    label.SetMargin({0.2f, 0, 0.1f, 0});
    EXPECT_FLOAT_EQ(label.margin().left, 0.2f);
    EXPECT_FLOAT_EQ(label.margin().right, 0.1f);
}

}  // namespace
