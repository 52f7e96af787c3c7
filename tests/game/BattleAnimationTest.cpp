// The fixture battle in the running client, played by the autopilot: every action shows its
// effects, the main camera can shake, and at combat speed 2 every combat tween ends in half the
// game time it takes at speed 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/CombatAnimator.h"
#include "campaign/MissionManager.h"
#include "engine/Camera.h"
#include "engine/Tween.h"
#include "state/PlayerManager.h"
#include "support/AudioHeard.h"
#include "ui/CameraShake.h"

namespace {

class BattleAnimation : public BattleFixture {
  protected:
    struct Seen {
        std::shared_ptr<engine::Tween> tween;
        double since;
    };

    // Plays the mission battle on the autopilot at the speed to its end, noting every object shown
    // on the board and every combat tween with the game time it ran.
    void Play(int speed) {
        Boot();
        Managers::Player()->SetAutoPilotSetting(true);
        Managers::Player()->SetCombatSpeedSetting(speed);
        Managers::Mission()->StartMission(1);
        ASSERT_TRUE(RunUntil(
            [this] {
                Note();
                return LeftTheBattleFor("MapScreen");
            },
            30000));
    }

    void Note() {
        const double now = engine::Engine::Current().time();
        for (Seen& seen : tweens) {
            if (seen.since < 0 || seen.tween->state() != engine::TweenState::Complete) continue;
            lifetimes[seen.tween->duration()].push_back(now - seen.since);
            seen.since = -1;
        }
        for (const auto& tween : engine::Tween::FindById(CombatAnimator::BATTLE_SPEED_CONTROLLED_TWEEN_ID)) {
            if (known.insert(tween.get()).second) tweens.push_back({tween, now});
        }
        if (const BoardView* board = View()) NoteNames(board->gameObject());
    }
    void NoteNames(const engine::GameObject& object) {
        shown.insert(object.name());
        for (std::size_t i = 0; i < object.childCount(); ++i) NoteNames(*object.GetChild(i));
    }

    // Each combat tween of d seconds ran d / speed of game time, in whole frames of 1/60 s.
    void ExpectLifetimes(int speed) const {
        std::size_t count = 0;
        for (const auto& [duration, times] : lifetimes) {
            SCOPED_TRACE(duration);
            for (const double time : times) {
                EXPECT_GE(time, duration / speed - 1e-6);
                EXPECT_LE(time, duration / speed + 1.0 / 60 + 1e-6);
            }
            count += times.size();
        }
        EXPECT_GE(count, 10u);
    }

    std::set<std::string> shown;
    std::vector<Seen> tweens;
    std::set<const engine::Tween*> known;
    // By the tween's duration, the game time each one ran.
    std::map<double, std::vector<double>> lifetimes;
};

TEST_F(BattleAnimation, FixtureBattle_ShowsTheEffectsOfEveryAction) {
    Play(1);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->gameObject().GetComponent<CameraShake>(), nullptr) << "the leader's hits shake it";
    for (const char* name : {"CardHit", "Shield_Blocking", "Sturdy_Blocking", "SkillGlow",
                             "Projectile Card 1 -> Card 101", "BoltHit", "Shimmer", "ShimmerGold",
                             "Debuff_HP", "StatusDisplay (Card 1) health -3", "CardDeath"}) {
        EXPECT_TRUE(shown.contains(name)) << name;
    }
    ExpectLifetimes(1);
    const std::vector<std::string> heard = testsupport::ClipsHeard("");
    // The clips by their names, without their folder "Combat/".
    for (const char* sound : {"quobbly_card_take_damage", "quobbly_leader_take_damage", "sfx_shield_card_hit",
                              "sfx_vexmoor_sturdy_appear", "sfx_vexmoor_destroy-card", "quobbly_skill"})
        EXPECT_THAT(heard, testing::Contains(sound)) << sound;
    EXPECT_FALSE(log.Contains("Missing sound: Combat/")) << "every combat sound is built in";
    for (const char* report : {"Could not find asset for card effect", "Failed to load projectile asset",
                               "Unable to find", "No block found", "status changes will not animate"})
        EXPECT_FALSE(log.Contains(report)) << report;
}

TEST_F(BattleAnimation, SpeedTwo_EveryCombatTweenEndsInHalfTheGameTime) {
    Play(2);
    ExpectLifetimes(2);
}

}  // namespace
