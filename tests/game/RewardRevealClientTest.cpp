// The reward reveal in the running client: after a real start-up, using the stones reveals their
// tiles frame by frame as the timings and the rarity table say, and a second run shows the same
// frames.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Time.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using ::testing::ElementsAre;

struct Watched {
    // Every change of the popup's state, by frame from the start of the reveal.
    std::vector<std::string> frames;
    // The frame each tile dropped in.
    std::vector<std::int64_t> drops;
    // The drop sounds and the opening's sound, with the animation each container played.
    std::vector<std::string> sounds, animations;
    std::int64_t end = -1;
    float speed = 1;
};

class RewardRevealClient : public ClientFixture {
  protected:
    Watched UseStonesAndWatch() {
        Watched seen;
        engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
        StartProcess();
        EXPECT_TRUE(BootToFirstScreen());
        CloseHomeStartupPopups();
        EXPECT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        Managers::Items()->UseItem(30010, 1);
        RewardPopup* popup = nullptr;
        EXPECT_TRUE(RunUntil([&popup] {
            popup = engine::GameObject::FindObjectOfType<RewardPopup>();
            return popup && popup->Revealing();
        }));
        if (!popup) return seen;
        const std::int64_t start = engine::Time::frameCount();
        seen.speed = Managers::Player()->RewardPopupSpeed();
        seen.drops.assign(popup->Items().size(), -1);
        std::string last;
        const auto look = [&] {
            const std::int64_t frame = engine::Time::frameCount() - start;
            int dropped = 0;
            for (std::size_t i = 0; i < popup->Items().size(); ++i) {
                if (!popup->Items()[i]->activeSelf()) continue;
                ++dropped;
                if (seen.drops[i] < 0) seen.drops[i] = frame;
            }
            char line[160];
            std::snprintf(line, sizeof line, "drops %d skip %d touch %d value %.3f title %s", dropped,
                          popup->_skipButton->activeSelf() ? 1 : 0, popup->IsTouchEnabled() ? 1 : 0,
                          popup->_scrollArea->value(), popup->_title->text().c_str());
            if (line != last) seen.frames.push_back(std::to_string(frame) + ": " + line);
            last = line;
            if (seen.end < 0 && !popup->Revealing()) seen.end = frame;
            return seen.end >= 0;
        };
        EXPECT_TRUE(RunUntil(look, 6000));
        for (const engine::AudioEvent& e : engine::AudioRecord::Events()) {
            const bool ours = e.clip.rfind("quobbly_pack_open_", 0) == 0 ||
                              e.clip == "quobbly_reveal_reward" || e.clip == "stones_open";
            if (e.frame >= start && ours)
                seen.sounds.push_back(std::to_string(e.frame - start) + " " + e.clip);
        }
        for (const auto& item : popup->Items()) {
            auto* skeleton = item->GetComponentInChildren<engine::SkeletonAnimation>(true);
            seen.animations.push_back(skeleton ? skeleton->AnimationName() : "none");
        }
        return seen;
    }
};

TEST_F(RewardRevealClient, UsingAnItem_RevealsItsTilesFrameByFrame_TheSameInTwoRuns) {
    const Watched first = UseStonesAndWatch();
    EndProcess();
    ClearDataDir();
    const Watched second = UseStonesAndWatch();
    EXPECT_EQ(first.frames, second.frames);

    EXPECT_EQ(first.sounds, second.sounds);
    ASSERT_EQ(first.drops.size(), 14u);

    // The player's level brings the fixture's reward speed of 1.5: the stones' animator-driven
    // effect opens in 1.5 s / 1.5 at 60 frames a second, then the first tile drops; a tile without
    // bars holds its drop of 1.4 s / 1.5, then the carousel slides for 0.3 s, which is not scaled.
    EXPECT_FLOAT_EQ(first.speed, 1.5f);
    const auto frames = [&first](double seconds) { return std::lround(seconds / first.speed * 60); };
    EXPECT_EQ(first.drops[0], frames(RewardPopup::kAnimatorEffectLength));
    EXPECT_EQ(first.drops[2] - first.drops[1], frames(RewardPopup::kDropLength) + 18) << "energy has no bar";
    for (std::size_t i = 1; i < first.drops.size(); ++i) EXPECT_GT(first.drops[i], first.drops[i - 1]);
    EXPECT_GT(first.end, first.drops.back());
    ASSERT_FALSE(first.sounds.empty());
    // The opening's sound, once its clip has loaded.
    EXPECT_THAT(first.sounds.front(), ::testing::EndsWith(" stones_open"));
    EXPECT_LT(std::stoll(first.sounds.front()), first.drops[0]);
    std::vector<std::string> dropSounds;
    for (std::size_t i = 1; i < first.sounds.size(); ++i)
        dropSounds.push_back(first.sounds[i].substr(first.sounds[i].find(' ') + 1));
    // By the table: no card view, then the fragments as mythic, the token, and the cards of
    // rarities 2, 1 and 3 (the foil first), then an item.
    const std::string reveal = "quobbly_reveal_reward";
    EXPECT_THAT(dropSounds, ElementsAre(reveal, reveal, reveal, reveal, reveal, reveal, reveal, reveal,
                                        "quobbly_pack_open_legendary", reveal, "quobbly_pack_open_rare",
                                        "quobbly_pack_open_common", "quobbly_pack_open_epic", reveal));
    ASSERT_GE(first.sounds.size(), 2u);
    EXPECT_EQ(first.sounds[1], std::to_string(first.drops[0]) + " " + reveal)
        << "the sound comes with the drop";
    EXPECT_EQ(first.animations[8], "Card-Reward Animation Yellow") << "fragments as mythic";
    EXPECT_EQ(first.animations[10], "Card-Reward Animation Green");
    EXPECT_EQ(first.animations[11], "Card-Reward Animation Light Blue");
    EXPECT_EQ(first.animations[12], "Card-Reward Animation Blue");
    // The skip control comes up with the first drop and goes with the end, when touch returns.
    EXPECT_THAT(first.frames.front(), ::testing::StartsWith("0: drops 0 skip 0 touch 0"));
    EXPECT_THAT(first.frames.back(), ::testing::HasSubstr("skip 0 touch 1"));
}

}  // namespace
