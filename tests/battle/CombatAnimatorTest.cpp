// The combat animator on a board of its own: combat time at the speeds the player can choose, the
// attack's phases, the starts of a skill's target routines, pulses, projectile paths, re-timing
// mid-animation, turbo, hits, blocks, status changes and the reports of bad input. Effect
// templates come from the fixture's bundle 1 source, served without the bundle manager.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BoardLoopFixture.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "cardviews/ICombatEntity.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateDocument.h"
#include "engine/Tween.h"
#include "engine/UiLabel.h"
#include "records/ServiceCombatAnimationData.h"
#include "ui/CameraShake.h"
#include "ui/Fader.h"
#include "ui/home/HomeTemplates.h"

namespace boardtest {
namespace {

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

std::map<std::string, std::shared_ptr<engine::TemplateAsset>>& Shelf() {
    static std::map<std::string, std::shared_ptr<engine::TemplateAsset>> shelf;
    return shelf;
}

class ShelfAnimator : public CombatAnimator {
  public:
    std::vector<std::string> loads;
    engine::Task<std::shared_ptr<engine::TemplateAsset>> LoadTemplate(std::string asset, int) override {
        loads.push_back(asset);
        const auto found = Shelf().find(asset);
        co_return found == Shelf().end() ? nullptr : found->second;
    }
};

// A combat entity that remembers what was set on it and when.
class EntityDouble : public engine::Component, public ICombatEntity {
  public:
    std::map<std::string, int> values;
    std::vector<std::pair<std::int64_t, std::string>> sets;

    void SetCombatStatus(const std::optional<std::vector<ServiceCombatStatusData>>&) override {}
    void SetCombatStatus(const std::string& flag, int value, const std::string& text) override {
        values[flag + text] = value;
        sets.emplace_back(engine::Engine::Current().frameCount(), flag + "=" + std::to_string(value));
    }
    std::vector<ServiceCombatStatusData> GetCombatStatusList() const override { return {}; }
    int GetCombatStatus(const std::string& flag, const std::string& text) const override {
        const auto found = values.find(flag + text);
        return found == values.end() ? 0 : found->second;
    }
};

class TutorialDouble : public ICombatTutorial {
  public:
    std::vector<std::string> events;
    bool IsActive() const override { return true; }
    bool EventTriggered(std::string_view name, std::optional<std::string>) override {
        events.emplace_back(name);
        return false;
    }
    void SetFirstCombatTutorialComplete() override { events.emplace_back("first combat complete"); }
};

class CombatAnimatorTest : public BoardLoopTest {
  protected:
    void SetUp() override {
        BoardLoopTest::SetUp();
        // The component types of effect templates, as the client root registers them.
        HomeTemplates::Register();
        CombatAnimator::RegisterTemplates();
        FillShelf();
        view = &GameObject::Create("board").AddComponent<BoardView>();
        BoardView::Build(*view);
        animator = &view->gameObject().AddComponent<ShelfAnimator>();
        animator->Board = view;
        animator->CardsContainer = view->CardsOnBoardContainer;
        view->combatAnimator = animator;
        view->allCards[-1] = view->PlayerPortrait;
        view->allCards[-2] = view->OpponentPortrait;
    }

    static void FillShelf() {
        if (!Shelf().empty()) return;
        std::ifstream in(std::string(QUOBBLY_REPLIES_DIR) + "/../content/core.json");
        const json source = json::parse(in);
        for (const json& asset : source["assets"]) {
            if (asset["type"] != "Template") continue;
            std::string error;
            auto document = engine::TemplateDocument::FromJson(asset["data"], error);
            ASSERT_TRUE(document) << error;
            auto shelved = std::make_shared<engine::TemplateAsset>();
            shelved->document = *document;
            Shelf()[asset["name"]] = shelved;
        }
    }

    GameObject& Card(int uid, bool opponent, int slot) {
        GameObject& card =
            GameObject::Create("Card " + std::to_string(uid), view->CardsOnBoardContainer.get());
        card.transform().SetLocalPosition(BoardView::CardOnBoardPosition(slot, opponent));
        card.AddComponent<EntityDouble>();
        (opponent ? view->oppBoard : view->playerBoard)[slot] = &card;
        view->allCards[uid] = &card;
        return card;
    }
    static EntityDouble& Entity(GameObject& object) { return *object.GetComponent<EntityDouble>(); }

    static CombatAnimator::ActionPtr Action(const json& action) {
        return std::make_shared<ServiceCombatActionData>(VyxCore::Data::JSONObject::FromText(action.dump()));
    }
    void Config(const json& config) {
        auto read = std::make_shared<ServiceCombatAnimationData>(config.get<ServiceCombatAnimationData>());
        for (const std::string& skill : read->Skills) combat->AnimationConfigs[skill] = read;
    }
    void Speed(int speed) { player->SetCombatSpeedSetting(speed); }

    // Steps until the routine has ended; the frames it took.
    int Run(engine::Routine routine, int maxFrames = 900) {
        const engine::RoutineHandle running = animator->StartCoroutine(std::move(routine));
        int frames = 0;
        while (running.IsRunning() && frames < maxFrames) {
            Step();
            ++frames;
        }
        EXPECT_FALSE(running.IsRunning());
        return frames;
    }

    BoardView* view = nullptr;
    ShelfAnimator* animator = nullptr;
};

Vector3 Unit(Vector3 v) {
    return v * (1.0f / v.magnitude());
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(CombatAnimatorTest, CombatTime_DividesBySpeedAndMarksCombatTweensAndAnimators) {
    const struct {
        int speed;
        int milliseconds;
    } speeds[] = {{1, 250}, {2, 125}, {4, 62}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        EXPECT_EQ(CombatAnimator::Speed(), s.speed);
        EXPECT_DOUBLE_EQ(CombatAnimator::CombatTime(0.3), 0.3 / s.speed);
        EXPECT_DOUBLE_EQ(CombatAnimator::CombatWait(0.2).seconds, 0.2 / s.speed);
        EXPECT_EQ(CombatAnimator::CombatTimeInMiliSeconds(0.25), s.milliseconds) << "truncated";
        const auto tween = CombatAnimator::UpdateTween(engine::Tween::Create(1, {}));
        EXPECT_EQ(tween->id(), 8888);
        EXPECT_DOUBLE_EQ(tween->timeScale(), s.speed);
        const auto group = CombatGoTween::Create();
        EXPECT_EQ(group->id(), 8888);
        EXPECT_DOUBLE_EQ(group->timeScale(), s.speed);
        GameObject& effect = GameObject::Create("effect");
        GameObject& art = GameObject::Create("Art", &effect);
        art.SetActive(false);
        auto& clip = art.AddComponent<engine::Animator>();
        CombatAnimator::ApplySpeed(effect);
        EXPECT_FLOAT_EQ(clip.speed(), static_cast<float>(s.speed)) << "inactive children too";
    }
    player->SkipCombatActions = true;
    EXPECT_EQ(CombatAnimator::Speed(), 4) << "skipping plays at 4";
}

// Each combat tween of the routine as it ends: how many frames it ran and where the actor stood.
struct Phase {
    double duration;
    double scale;
    std::int64_t frames;
    Vector3 at;
    float angle;
};

// Steps a routine to its end and notes every combat tween it plays, as each ends.
std::vector<Phase> TrackPhases(engine::Engine& engine, engine::RoutineHandle running,
                               const GameObject& actor) {
    struct Tracked {
        std::shared_ptr<engine::Tween> tween;
        std::int64_t born;
        bool ended = false;
    };
    std::vector<Tracked> tracked;
    std::vector<Phase> phases;
    for (int frame = 0; frame < 600 && running.IsRunning(); ++frame) {
        for (const auto& tween : engine::Tween::FindById(8888)) {
            const bool known = std::any_of(tracked.begin(), tracked.end(),
                                           [&tween](const Tracked& t) { return t.tween == tween; });
            if (!known) tracked.push_back({tween, engine.frameCount()});
        }
        engine.Step();
        for (Tracked& t : tracked) {
            if (t.ended || t.tween->state() != engine::TweenState::Complete) continue;
            t.ended = true;
            phases.push_back({t.tween->duration(), t.tween->timeScale(), engine.frameCount() - t.born,
                              actor.transform().position(), actor.transform().localEulerAngles().z});
        }
    }
    return phases;
}

TEST_F(CombatAnimatorTest, Attack_WindUpLungeTrampleAndReturnInCombatTimeAtEachSpeed) {
    const struct {
        int speed;
        std::vector<std::int64_t> frames;
    } speeds[] = {{1, {12, 12, 18, 18}}, {2, {6, 6, 9, 9}}, {4, {3, 3, 5, 5}}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        GameObject& actor = Card(1, false, 0);
        GameObject& target = Card(101, true, 1);
        const auto action = Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {101}}, {"trample", 2}});
        const Vector3 rest = actor.transform().localPosition();
        const Vector3 start = actor.transform().position() + Vector3{0, 0, CombatAnimator::CARD_ATTACK_Z};
        const engine::RoutineHandle running = animator->StartCoroutine(animator->CardAttackTween(action));
        const std::vector<Phase> phases = TrackPhases(engine(), running, actor);
        EXPECT_FALSE(running.IsRunning());

        ASSERT_EQ(phases.size(), 4u);
        const double durations[] = {0.2, 0.2, 0.3, 0.3};
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_DOUBLE_EQ(phases[i].duration, durations[i]);
            EXPECT_DOUBLE_EQ(phases[i].scale, s.speed);
            EXPECT_EQ(phases[i].frames, s.frames[i]);
        }
        // The wind-up backs off half a unit from the target, the lunge stops half a unit short of
        // it, the trample half a unit short of the opponent's leader; the turns add up to 0.
        const Vector3 to = target.transform().position();
        const Vector3 back = Unit(to - start);
        const Vector3 windUp{start.x - 0.5f * back.x, start.y - 0.5f * back.y, start.z};
        ExpectNear(phases[0].at, windUp);
        EXPECT_NEAR(phases[0].angle, 30, 1e-3);
        const Vector3 dir = Unit(to - windUp);
        const Vector3 lunge{to.x - 0.5f * dir.x, to.y - 0.5f * dir.y, start.z};
        ExpectNear(phases[1].at, lunge);
        EXPECT_NEAR(phases[1].angle, -40, 1e-3);
        const Vector3 leader = view->OpponentPortrait->transform().position();
        ExpectNear(phases[2].at, leader - Unit(leader - lunge) * 0.5f);
        // The return ends at the attack start, and the actor is put back at rest at once.
        EXPECT_NEAR(phases[3].angle, 0, 1e-3);
        ExpectNear(actor.transform().localPosition(), rest);

        engine::DestroyImmediate(&actor);
        engine::DestroyImmediate(&target);
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
}

TEST_F(CombatAnimatorTest, Skill_TargetRoutinesStartEightTenthsOfACombatSecondApart) {
    Config({{"skill_id", {"zap"}}});
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE(speed);
        Speed(speed);
        GameObject& actor = Card(1, false, 0);
        std::vector<GameObject*> targets = {&Card(101, true, 0), &Card(102, true, 1), &Card(103, true, 2)};
        const auto action = Action({{"card_uid", 1},
                                    {"skill_id", "zap"},
                                    {"targets", {101, 102, 103}},
                                    {"value", 1},
                                    {"status",
                                     {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 102}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 103}, {"status_flag", "wait"}, {"value", 2}},
                                      {{"card_uid", 1}, {"status_flag", "wait"}, {"value", 1}}}}});
        const std::int64_t started = engine().frameCount();
        Run(animator->PlaySkillEffect(action));
        std::vector<std::int64_t> at;
        for (GameObject* target : targets) {
            ASSERT_EQ(Entity(*target).sets.size(), 1u);
            at.push_back(Entity(*target).sets[0].first - started);
        }
        // 0.8 combat seconds: 48 frames at speed 1.
        EXPECT_EQ(at[1] - at[0], 48 / speed);
        EXPECT_EQ(at[2] - at[1], 48 / speed);
        ASSERT_EQ(Entity(actor).sets.size(), 1u);
        EXPECT_GE(Entity(actor).sets[0].first - started, at[2]) << "the actor's own entries come last";
        for (GameObject* object : {&actor, targets[0], targets[1], targets[2]})
            engine::DestroyImmediate(object);
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
}

TEST_F(CombatAnimatorTest, NegativeValue_AppliesEachTargetsEntriesInTurnWithoutEffects) {
    Config({{"skill_id", {"weaken"}},
            {"actor_effect", {{"asset", "SkillGlow"}, {"bundle", 1}}},
            {"pulse_actor", true}});
    GameObject& actor = Card(1, false, 0);
    GameObject& first = Card(101, true, 0);
    GameObject& second = Card(102, true, 1);
    Entity(first).values["wait"] = 1;
    Entity(second).values["wait"] = 1;
    const auto action = Action({{"card_uid", 1},
                                {"skill_id", "weaken"},
                                {"targets", {101, 102}},
                                {"value", -1},
                                {"status",
                                 {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 3}},
                                  {{"card_uid", 102}, {"status_flag", "wait"}, {"value", 3}},
                                  {{"card_uid", 1}, {"status_flag", "wait"}, {"value", 2}}}}});
    Run(animator->PlaySkillEffect(action));
    EXPECT_EQ(Entity(first).values["wait"], 3);
    EXPECT_EQ(Entity(second).values["wait"], 3);
    EXPECT_LE(Entity(first).sets[0].first, Entity(second).sets[0].first);
    EXPECT_TRUE(Entity(actor).sets.empty()) << "the actor's own entries are not applied";
    EXPECT_TRUE(animator->loads == std::vector<std::string>{"CardHit"}) << "no effect loaded";
    EXPECT_FLOAT_EQ(actor.transform().localScale().x, 1) << "no pulse";
}

TEST_F(CombatAnimatorTest, Pulse_GrowsByThreeTenthsAndBackInCombatTime) {
    const struct {
        int speed;
        int frames;
    } speeds[] = {{1, 25}, {2, 13}, {4, 7}};
    for (const auto& s : speeds) {
        SCOPED_TRACE(s.speed);
        Speed(s.speed);
        GameObject& object = GameObject::Create("pulsed");
        float largest = 0;
        const engine::RoutineHandle running = animator->StartCoroutine(animator->PulseCard(&object));
        int frames = 0;
        while (running.IsRunning() && frames < 100) {
            Step();
            ++frames;
            largest = std::max(largest, object.transform().localScale().x);
        }
        EXPECT_NEAR(frames, s.frames, 1);
        EXPECT_NEAR(largest, 1.3f, 1e-3f);
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 1);
    }
}

TEST_F(CombatAnimatorTest, ProjectilePath_FlightFromTheDistanceAndAControlPointThatBowsAwayFromTheRow) {
    const struct {
        const char* name;
        Vector3 source, target;
        bool opponent;
        double flight;
        Vector3 control;
    } paths[] = {
        {"same height, from the opponent", {0, 1, 0}, {4.3f, 1, 0}, true, 0.86, {2.15f, 3.15f, -2.5f}},
        {"same height, from the player", {0, 1, 0}, {4.3f, 1, 0}, false, 0.86, {2.15f, -1.15f, -2.5f}},
        {"straight up", {1, 0, 0}, {1, 3, 0}, false, 0.6, {-0.5f, 1.5f, -2.5f}},
        {"short", {0, 0, 0}, {0.6f, 1.2f * 0.8660254f, 0}, false, 0.5, {-0.6f, 0.5196f, -2.5f}},
        {"long, leftwards", {9, 0, 0}, {0, -0.001f, 0}, false, 1.0, {13.5f, -0.0005f, -2.5f}},
    };
    for (const auto& p : paths) {
        SCOPED_TRACE(p.name);
        const auto path = CombatAnimator::ProjectilePathFor(p.source, p.target, p.opponent);
        EXPECT_NEAR(path.flight, p.flight, 1e-4);
        ExpectNear(path.control, p.control);
        ExpectNear(path.start, {p.source.x, p.source.y, -2.5f});
        ExpectNear(path.end, {p.target.x, p.target.y, -2.5f});
    }
}

TEST_F(CombatAnimatorTest, SpeedChange_RetimesRunningAndPausedCombatTweensButNotAWaitBegun) {
    Speed(1);
    GameObject& actor = Card(1, false, 0);
    Card(101, true, 1);
    auto paused = CombatGoTween::Create();
    paused->Insert(0, engine::Tween::Create(1, {}));
    paused->Play();
    paused->Pause();
    auto plain = engine::Tween::Create(5, {});
    plain->Play();
    const auto action = Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {101}}});
    const engine::RoutineHandle running = animator->StartCoroutine(animator->CardAttackTween(action));
    const auto windUp = engine::Tween::FindById(8888);
    StepFrames(6);
    Speed(2);
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
    for (const auto& tween : engine::Tween::FindById(8888)) EXPECT_DOUBLE_EQ(tween->timeScale(), 2);
    EXPECT_DOUBLE_EQ(paused->timeScale(), 2);
    EXPECT_DOUBLE_EQ(plain->timeScale(), 1);
    // Half the wind-up was run at speed 1; the other half takes 3 frames at speed 2, while the
    // wait begun at speed 1 still lasts its 12 frames: the lunge starts then.
    std::shared_ptr<engine::Tween> first;
    for (const auto& tween : windUp)
        if (tween != paused) first = tween;
    ASSERT_TRUE(first);
    StepFrames(3);
    EXPECT_EQ(first->state(), engine::TweenState::Complete);
    StepFrames(2);
    EXPECT_EQ(engine::Tween::FindById(8888).size(), 1u) << "only the paused group: the lunge has not begun";
    StepFrames(2);
    EXPECT_EQ(engine::Tween::FindById(8888).size(), 2u) << "the lunge";
    StepUntil([&running] { return !running.IsRunning(); });
    (void)actor;
}

TEST_F(CombatAnimatorTest, Turbo_AnActorEffectWaitedForHoldsTheSkillOneFrame) {
    Config({{"skill_id", {"zap"}},
            {"actor_effect",
             {{"asset", "SkillGlow"}, {"bundle", 1}, {"duration", 0.8}, {"wait_for_animation", true}}}});
    const auto action = Action({{"card_uid", 1},
                                {"skill_id", "zap"},
                                {"targets", {101}},
                                {"value", 1},
                                {"status", {{{"card_uid", 101}, {"status_flag", "wait"}, {"value", 2}}}}});
    std::vector<std::int64_t> reached;
    for (const bool turbo : {false, true}) {
        SCOPED_TRACE(turbo);
        player->SetTurboBattleSetting(turbo);
        Card(1, false, 0);
        GameObject& target = Card(101, true, 0);
        const std::int64_t started = engine().frameCount();
        Run(animator->PlaySkillEffect(action));
        ASSERT_EQ(Entity(target).sets.size(), 1u);
        reached.push_back(Entity(target).sets[0].first - started);
        StepFrames(300);
        for (const auto& [uid, object] : view->allCards)
            if (uid > 0 && object) engine::DestroyImmediate(object.get());
        view->playerBoard.clear();
        view->oppBoard.clear();
    }
    // Normal play: the effect's start and the loop that fills its 0.8 seconds (48 frames), and a
    // frame for each wait of 0 on the way.
    EXPECT_GE(reached[0], 48);
    EXPECT_LE(reached[0], 54);
    EXPECT_LE(reached[1], 3);
}

TEST_F(CombatAnimatorTest, Hit_ShakesByTheHealthEntryOrTheValueAndFiresTheTutorialsEvent) {
    TutorialDouble tutorial;
    engine::Lifetime alive;
    ICombatTutorial::SetCurrent(&tutorial, alive.Watch());
    const struct {
        const char* name;
        json action;
        bool shakes;
    } hits[] = {
        {"no health entry, a value", {{"card_uid", 2}, {"targets", {101}}, {"value", 3}}, true},
        {"no health entry, no value", {{"card_uid", 2}, {"targets", {101}}, {"value", 0}}, false},
        {"a health entry of the shown value (the double is no card face)",
         {{"card_uid", 2},
          {"targets", {101}},
          {"value", 0},
          {"status", {{{"card_uid", 101}, {"status_flag", "health"}, {"value", 4}}}}},
         false},
        {"a health entry of 0: the death is the status change's",
         {{"card_uid", 2},
          {"targets", {101}},
          {"value", 5},
          {"status", {{{"card_uid", 101}, {"status_flag", "health"}, {"value", 0}}}}},
         false},
    };
    for (const auto& h : hits) {
        SCOPED_TRACE(h.name);
        tutorial.events.clear();
        GameObject& card = Card(101, true, 0);
        const Vector3 rest = card.transform().localPosition();
        const engine::RoutineHandle running =
            animator->StartCoroutine(animator->CardHitTween(Action(h.action), 101));
        Step();
        Step();
        EXPECT_EQ(card.transform().localPosition().y != rest.y, h.shakes);
        StepUntil([&running] { return !running.IsRunning(); });
        EXPECT_FLOAT_EQ(card.transform().localPosition().y, rest.y);
        EXPECT_EQ(tutorial.events, h.shakes || std::string(h.name).find("of 0") != std::string::npos
                                       ? std::vector<std::string>{"cardHit"}
                                       : std::vector<std::string>{});
        engine::DestroyImmediate(&card);
    }
    ICombatTutorial::SetCurrent(nullptr, {});
}

TEST_F(CombatAnimatorTest, LeaderHit_ShakesTheCameraByTheHealthLostAndShowsNoLessThanZero) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    cameraObject.AddComponent<engine::Camera>();
    CameraShake& shake = cameraObject.AddComponent<CameraShake>();
    auto* portrait = view->OpponentPortrait->GetComponent<LeaderPortrait>();
    TutorialDouble tutorial;
    engine::Lifetime alive;
    ICombatTutorial::SetCurrent(&tutorial, alive.Watch());
    const struct {
        int shown, next;
        float duration, amount;
        int health;
    } hits[] = {{4, -3, 0.6f, 0.6f, 0},
                {10, 6, 0.3f, 0.4f, 6},
                {10, 5, 0.3f, 0.4f, 5},
                {10, 9, 0.1f, 0.2f, 9},
                {10, 4, 0.6f, 0.6f, 4}};
    for (const auto& h : hits) {
        SCOPED_TRACE(std::to_string(h.shown) + " to " + std::to_string(h.next));
        portrait->health(h.shown);
        const auto action =
            Action({{"card_uid", 1},
                    {"targets", {-2}},
                    {"value", h.shown - h.next},
                    {"status", {{{"card_uid", -2}, {"status_flag", "health"}, {"value", h.next}}}}});
        shake.Shake(0, 0);
        const engine::RoutineHandle running = animator->StartCoroutine(animator->CardHitTween(action, -2));
        Step();
        EXPECT_FLOAT_EQ(shake.shakeAmount, h.amount);
        EXPECT_NEAR(shake.shakeDuration, h.duration, 0.02f);
        EXPECT_EQ(portrait->health(), h.health);
        StepUntil([&running] { return !running.IsRunning(); });
        const std::vector<std::string> events =
            h.next <= 0 ? std::vector<std::string>{"heroHit", "first combat complete"}
                        : std::vector<std::string>{"heroHit"};
        EXPECT_EQ(tutorial.events, events);
        tutorial.events.clear();
    }
    ICombatTutorial::SetCurrent(nullptr, {});
}

TEST_F(CombatAnimatorTest, Block_ArmoredBeforeBarrierBeforeBodyguardAndGoneAfterTwoCombatSeconds) {
    const struct {
        std::vector<std::string> blocks;
        const char* shown;
    } cases[] = {{{"barrier", "armored"}, "Sturdy_Blocking"},
                 {{"bodyguard", "barrier"}, "Shield_Blocking"},
                 {{"bodyguard"}, "Bodyguard_Blocking"}};
    Speed(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        animator->loads.clear();
        GameObject& card = Card(101, true, 0);
        json blocks = json::array();
        for (const std::string& skill : c.blocks)
            blocks.push_back({{"card_uid", 101}, {"skill", skill}, {"value", 1}});
        const engine::RoutineHandle block =
            animator->CardBlockTween(Action({{"card_uid", 1}, {"targets", {101}}, {"block", blocks}}), 101);
        EXPECT_EQ(animator->loads, std::vector<std::string>{c.shown});
        GameObject* shown = card.parent()->Find(c.shown);
        ASSERT_TRUE(shown);
        EXPECT_NEAR(shown->transform().position().z, card.transform().position().z - 2, 1e-4f);
        StepFrames(59);
        EXPECT_TRUE(block.IsRunning()) << "2 combat seconds at speed 2: 60 frames";
        StepFrames(2);
        EXPECT_FALSE(block.IsRunning());
        EXPECT_FALSE(card.parent()->Find(c.shown));
        engine::DestroyImmediate(&card);
    }
    animator->CardBlockTween(Action({{"card_uid", 1}, {"targets", {101}}}), 101);
    EXPECT_TRUE(log.Contains("No block found in action"));
}

// The shown children of an object whose names begin with the text.
std::vector<GameObject*> ChildrenNamed(const GameObject& parent, const std::string& prefix) {
    std::vector<GameObject*> found;
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        GameObject* child = parent.GetChild(i);
        if (child && !child->IsDestroying() && child->activeSelf() && child->name().starts_with(prefix))
            found.push_back(child);
    }
    return found;
}

json Entry(int uid, const char* flag, int value, const char* text = "") {
    json entry = {{"card_uid", uid}, {"status_flag", flag}, {"value", value}};
    if (*text) entry["status_string"] = text;
    return entry;
}

struct ShownPopUp {
    std::string name;
    std::string text;
    engine::Color colour;
    Vector3 start;
};

TEST_F(CombatAnimatorTest, StatusChange_EffectsByFlagAndSignOnCardsThenPopUpsSideBySide) {
    const struct {
        const char* name;
        int uid;
        bool opponent;
        std::map<std::string, int> before;
        json entries;
        std::vector<std::string> effects;
        std::vector<std::string> texts;
        std::map<std::string, int> after;
    } cases[] = {
        {"the player's card loses health",
         1,
         false,
         {{"health", 5}},
         {Entry(1, "health", 2)},
         {"Debuff_HP"},
         {"-3"},
         {{"health", 2}}},
        {"the opponent's card gains attack and loses health",
         101,
         true,
         {{"health", 5}, {"attack", 1}},
         {Entry(101, "attack", 3), Entry(101, "health", 4)},
         {"Buff_Attack", "Debuff_HP"},
         {"+2", "-1"},
         {{"health", 4}, {"attack", 3}}},
        {"a value that stands shows nothing",
         101,
         true,
         {{"attack", 3}},
         {Entry(101, "attack", 3)},
         {},
         {},
         {{"attack", 3}}},
        {"flags shown their own way",
         101,
         true,
         {{"wait", 1}},
         {Entry(101, "barrier", 2), Entry(101, "wait", 0), Entry(101, "skill_boost", 1, "strike"),
          Entry(101, "base_health", 9)},
         {},
         {},
         {{"barrier", 2}, {"wait", 0}, {"skill_booststrike", 1}, {"base_health", 9}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        animator->loads.clear();
        GameObject& card = Card(c.uid, c.opponent, 0);
        Entity(card).values = c.before;
        const auto action = Action({{"card_uid", 7}, {"targets", {c.uid}}, {"status", c.entries}});
        const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, c.uid));
        std::vector<ShownPopUp> shown;
        std::int64_t popUpFrames = 0;
        while (running.IsRunning() && popUpFrames < 400) {
            Step();
            const auto popUps = ChildrenNamed(*card.parent(), "StatusDisplay (");
            if (popUps.empty()) continue;
            if (shown.empty())
                for (GameObject* popUp : popUps) {
                    const auto* label = popUp->Find("Text")->GetComponent<engine::Label>();
                    shown.push_back(
                        {popUp->name(), label->text(), label->color(), popUp->transform().position()});
                }
            ++popUpFrames;
        }
        EXPECT_EQ(animator->loads, c.effects);
        for (const auto& [flag, value] : c.after) EXPECT_EQ(Entity(card).values[flag], value) << flag;
        ASSERT_EQ(shown.size(), c.texts.size());
        const Vector3 at = card.transform().position();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shown[i].text, c.texts[i]);
            const bool gain = c.texts[i][0] == '+';
            EXPECT_EQ(shown[i].colour, gain ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
            EXPECT_THAT(shown[i].name,
                        testing::StartsWith("StatusDisplay (Card " + std::to_string(c.uid) + ") "));
            EXPECT_THAT(shown[i].name, testing::EndsWith(" " + c.texts[i]));
            const float offset = (static_cast<float>(i) - (static_cast<float>(shown.size()) - 1) / 2) * 0.8f;
            ExpectNear(shown[i].start, {at.x + offset, at.y, at.z - 2.5f});
        }
        if (!shown.empty()) {
            // Up 0.8 for the opponent's cards, down for the player's, then a hold and a fade: 1.4
            // seconds at speed 1.
            EXPECT_NEAR(popUpFrames, 84, 2);
        }
        EXPECT_TRUE(ChildrenNamed(*card.parent(), "StatusDisplay (").empty()) << "the pop-ups go";
        engine::DestroyImmediate(&card);
    }
}

TEST_F(CombatAnimatorTest, StatusChange_PopUpsRiseForTheOpponentAndDropForThePlayer) {
    for (const bool opponent : {true, false}) {
        SCOPED_TRACE(opponent);
        GameObject& leader = opponent ? *view->OpponentPortrait : *view->PlayerPortrait;
        const int uid = opponent ? -2 : -1;
        leader.GetComponent<LeaderPortrait>()->SetCombatStatus("health", 20, "");
        animator->loads.clear();
        const auto action =
            Action({{"card_uid", 7}, {"targets", {uid}}, {"status", {Entry(uid, "health", 17)}}});
        const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, uid));
        const auto popUps = ChildrenNamed(*leader.parent(), "StatusDisplay (");
        ASSERT_EQ(popUps.size(), 1u);
        const float start = popUps[0]->transform().position().y;
        StepFrames(24);
        EXPECT_NEAR(popUps[0]->transform().position().y - start, opponent ? 0.8f : -0.8f, 1e-3f);
        StepUntil([&running] { return !running.IsRunning(); });
        EXPECT_TRUE(animator->loads.empty()) << "no buff or debuff on a leader";
        EXPECT_EQ(leader.GetComponent<LeaderPortrait>()->GetCombatStatus("health", ""), 17);
    }
}

TEST_F(CombatAnimatorTest, StatusChange_HealthOfZeroEndsTheWalkAndTheCardFadesOut) {
    GameObject& card = Card(101, true, 0);
    Entity(card).values = {{"health", 5}, {"attack", 3}};
    animator->loads.clear();
    const auto action =
        Action({{"card_uid", 7},
                {"targets", {101}},
                {"status", {Entry(101, "attack", 2), Entry(101, "health", 0), Entry(101, "wait", 4)}}});
    const engine::RoutineHandle running = animator->StartCoroutine(animator->StatusChange(action, 101));
    bool popUpSeen = false;
    bool deathSeen = false;
    for (int i = 0; i < 300 && running.IsRunning(); ++i) {
        Step();
        popUpSeen = popUpSeen || !ChildrenNamed(*card.parent(), "StatusDisplay (").empty();
        deathSeen = deathSeen || !ChildrenNamed(*card.parent(), "CardDeath").empty();
    }
    EXPECT_FALSE(running.IsRunning());
    EXPECT_EQ(animator->loads, std::vector<std::string>{"Debuff_Attack"});
    EXPECT_FALSE(popUpSeen);
    EXPECT_TRUE(deathSeen);
    EXPECT_EQ(Entity(card).values["attack"], 2);
    EXPECT_EQ(Entity(card).values["health"], 5) << "the face's health is not changed";
    EXPECT_FALSE(Entity(card).values.contains("wait")) << "later entries are not applied";
}

TEST_F(CombatAnimatorTest, BadInput_IsReportedAndTheRoutineEnds) {
    Config({{"skill_id", {"zap"}}, {"target_effect", {{"asset", "NoSuchEffect"}, {"bundle", 1}}}});
    Card(1, false, 0);
    GameObject& bare = GameObject::Create("Bare", view->CardsOnBoardContainer.get());
    view->allCards[55] = &bare;
    const struct {
        const char* name;
        engine::Routine routine;
        const char* report;
    } cases[] = {
        {"attack without actor",
         animator->CardAttackTween(Action({{"card_uid", 9}, {"skill_id", "0"}, {"targets", {101}}})),
         "Unable to find attack animation actor with UID 9"},
        {"attack without target",
         animator->CardAttackTween(Action({{"card_uid", 1}, {"skill_id", "0"}, {"targets", {404}}})),
         "Unable to find target for attack animation 404"},
        {"attack of a skill",
         animator->CardAttackTween(Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {404}}})),
         "Cannot animate card attack for action with skill ID zap"},
        {"skill without actor",
         animator->PlaySkillEffect(Action({{"card_uid", 9}, {"skill_id", "zap"}, {"targets", {1}}})),
         "Unable to find combat animation actor with UID 9"},
        {"skill without targets",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "nothing"}})),
         "Cannot animate combat action, action has no targets"},
        {"skill without config",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "nothing"}, {"targets", {1}}})),
         "Unable to find skill animation for skill ID: nothing, changing status without animation"},
        {"target without object",
         animator->PlaySkillEffect(Action({{"card_uid", 1},
                                           {"skill_id", "zap"},
                                           {"targets", {404}},
                                           {"status", {Entry(404, "health", 3)}}})),
         "Unable to find target object 404 for status change of action zap"},
        {"target without combat entity",
         animator->StatusChange(
             Action({{"card_uid", 1}, {"skill_id", "zap"}, {"status", {Entry(55, "health", 3)}}}), 55),
         "Unable to find target combat entity 55 on object Bare for status change of action zap"},
        {"effect without template",
         animator->PlaySkillEffect(Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}})),
         "Could not find asset for card effect: zap"},
        {"entries of other cards",
         animator->PlaySkillEffect(Action(
             {{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}, {"status", {Entry(77, "wait", 1)}}})),
         "specifies status changes that target invalid cards, status changes will not animate"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        EXPECT_LT(Run(std::move(c.routine)), 200);
        EXPECT_TRUE(log.Contains(c.report));
    }
}

// The names the routines of one object's animator were asked to play, in order.
std::vector<std::string> Plays(const engine::Animator& animator) {
    std::vector<std::string> plays;
    for (const std::string& request : animator.requests())
        if (request.starts_with("play ")) plays.push_back(request.substr(5));
    return plays;
}

TEST_F(CombatAnimatorTest, CardEffect_WaitsItsDelayPlaysStartAndLoopForItsDurationAndGoesAfterItsEnd) {
    Speed(2);
    GameObject& card = Card(1, false, 0);
    const auto action = Action({{"card_uid", 1}, {"skill_id", "zap"}, {"targets", {1}}});
    const engine::RoutineHandle effect =
        animator->CardEffect(action, &card, ServiceCombatEffectData("Debuff_HP"));
    StepFrames(5);
    EXPECT_TRUE(ChildrenNamed(*card.parent(), "Debuff_HP").empty())
        << "0.2 combat seconds of delay: 6 frames";
    int frames = 5;
    while (effect.IsRunning() && frames < 100) {
        Step();
        ++frames;
    }
    // Delay 0.2, start 0.2, loop 0.4 (filling the duration of 0.6): 0.8 combat seconds, 24 frames,
    // a frame for the loop's wait of 0, and one for each of the config's single-precision seconds
    // that lands just past a frame.
    EXPECT_GE(frames, 24);
    EXPECT_LE(frames, 27);
    const auto shown = ChildrenNamed(*card.parent(), "Debuff_HP");
    ASSERT_EQ(shown.size(), 1u);
    ExpectNear(shown[0]->transform().position(), card.transform().position() + Vector3{0, 0, -2});
    const auto* clip = shown[0]->GetComponentInChildren<engine::Animator>(true);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(Plays(*clip), (std::vector<std::string>{"start", "loop", "end"}));
    EXPECT_EQ(clip->gameObject().name(), "EndEffect");
    EXPECT_FLOAT_EQ(clip->speed(), 2);
    StepFrames(15);
    EXPECT_FLOAT_EQ(shown[0]->GetComponent<Fader>()->alpha(), 0) << "faded out in 0.2 seconds";
    StepFrames(240);
    EXPECT_TRUE(ChildrenNamed(*card.parent(), "Debuff_HP").empty()) << "destroyed 4 seconds after its end";
}

TEST_F(CombatAnimatorTest, CardEffect_ParticleSystemsSimulateAtTheSpeedAndStopAtTheEnd) {
    Speed(4);
    GameObject& card = Card(1, false, 0);
    ServiceCombatEffectData spark("BoltHit");
    spark.Delay = 0;
    const engine::RoutineHandle effect =
        animator->CardEffect(Action({{"card_uid", 1}, {"skill_id", "zap"}}), &card, spark);
    Step();
    const auto shown = ChildrenNamed(*card.parent(), "BoltHit");
    ASSERT_EQ(shown.size(), 1u);
    const auto systems = shown[0]->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_FALSE(systems.empty());
    EXPECT_FLOAT_EQ(systems[0]->simulationSpeed(), 4);
    StepUntil([&effect] { return !effect.IsRunning(); });
    const auto& events = systems[0]->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, engine::ParticleEvent::Kind::Stop);
}

TEST_F(CombatAnimatorTest, Projectile_FliesFromTheSourceToTheTargetAndLeavesNoCarrier) {
    Speed(1);
    GameObject& source = Card(1, false, 0);
    GameObject& target = Card(101, true, 0);
    const auto action = Action({{"card_uid", 1}, {"skill_id", "strike"}, {"targets", {101}}});
    ServiceCombatEffectData bolt("Bolt");
    const engine::RoutineHandle flight = animator->ProjectileTween(action, &source, &target, bolt, true);
    GameObject* carrier = view->CardsOnBoardContainer->Find("Projectile Card 1 -> Card 101");
    ASSERT_NE(carrier, nullptr);
    EXPECT_FALSE(carrier->activeSelf()) << "hidden until it flies";
    GameObject* shown = carrier->Find("Bolt");
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(shown->transform().localEulerAngles().y, -90);
    Step();
    EXPECT_TRUE(carrier->activeSelf());
    EXPECT_LT(shown->GetComponent<Fader>()->alpha(), 1) << "fading in";
    int frames = 1;
    while (flight.IsRunning() && frames < 100) {
        Step();
        ++frames;
    }
    // Straight up from the player's row to the opponent's: D = 3, a flight of 0.6 s.
    EXPECT_EQ(frames, 36);
    ExpectNear(carrier->transform().position(),
               {target.transform().position().x, target.transform().position().y, -2.5f});
    const auto* clip = shown->GetComponentInChildren<engine::Animator>(true);
    EXPECT_EQ(Plays(*clip), (std::vector<std::string>{"start", "loop", "end"}));
    const engine::Handle<GameObject> left = carrier;
    StepFrames(241);
    EXPECT_FALSE(left) << "destroyed 4 seconds after the flight";
}

TEST_F(CombatAnimatorTest, SkillIcon_TheFirstEntrysSkillOrThePlaceholderWithItsReport) {
    const auto document = [](bool icon, bool sprite) {
        json root = {{"name", "Orb"}, {"components", {{{"type", "SkillDisplayMarker"}}}}};
        if (icon) {
            json child = {{"name", "Skill Icon"}};
            if (sprite)
                child["components"] = {
                    {{"type", "SpriteView"}, {"fields", {{"sprite", "skill_icon_frame"}}}}};
            root["children"] = {child};
        }
        std::string error;
        return *engine::TemplateDocument::FromJson(root, error);
    };
    const struct {
        const char* name;
        bool icon, sprite;
        json status;
        const char* report;
    } cases[] = {
        {"no entries", true, true, json::array(),
         "Projectile effect had SkillDisplayMarker, but combat action did not have a status specifying which "
         "skill"},
        {"no icon child",
         false,
         false,
         {Entry(101, "skill_boost", 1, "strike")},
         "didn't have a child object named \"Skill Icon\""},
        {"no sprite", true, false, {Entry(101, "skill_boost", 1, "strike")}, "has no SpriteView"},
        {"an unknown skill",
         true,
         true,
         {Entry(101, "skill_boost", 1, "nothing")},
         "Using the placeholder skill icon to display the skill"},
        {"the second entry's skill",
         true,
         true,
         {Entry(101, "health", 3), Entry(101, "skill_boost", 1, "strike")},
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        GameObject* orb = document(c.icon, c.sprite).Instantiate();
        animator->ApplySkillIcon(*Action({{"card_uid", 1}, {"targets", {101}}, {"status", c.status}}), *orb);
        if (c.report) {
            EXPECT_TRUE(log.Contains(c.report));
        } else {
            EXPECT_FALSE(log.Contains("placeholder")) << "the skill of the second entry is found";
        }
        engine::DestroyImmediate(orb);
    }
}

TEST_F(CombatAnimatorTest, CardFace_HitOfTheShownHealthDoesNotShakeAndADeathFadesTheFace) {
    Step();
    auto data = std::make_shared<ServiceCombatCardMapData>(101, 101, 1);
    GameObject& card = *view->CreateCard(data);
    card.SetParent(view->CardsOnBoardContainer.get(), false);
    card.transform().SetLocalPosition(BoardView::CardOnBoardPosition(0, true));
    view->oppBoard[0] = &card;
    view->allCards[101] = &card;
    CardView& face = *card.GetComponent<CardView>();
    face.Health(4);
    const Vector3 rest = card.transform().localPosition();
    const auto hit = Action({{"card_uid", 1},
                             {"targets", {101}},
                             {"value", 2},
                             {"status", {Entry(101, "health", 4)}},
                             {"block", {{{"card_uid", 101}, {"skill", "barrier"}, {"value", 2}}}}});
    const engine::RoutineHandle hitting = animator->StartCoroutine(animator->CardHitTween(hit, 101));
    EXPECT_FALSE(ChildrenNamed(*card.parent(), "CardHit").empty()) << "the hit effect shows";
    EXPECT_FALSE(ChildrenNamed(*card.parent(), "Shield_Blocking").empty()) << "and the block";
    StepFrames(3);
    EXPECT_FALSE(hitting.IsRunning());
    EXPECT_EQ(card.transform().localPosition().y, rest.y) << "no shake";

    const auto death = Action({{"card_uid", 1}, {"targets", {101}}, {"status", {Entry(101, "health", 0)}}});
    Run(animator->StatusChange(death, 101));
    EXPECT_EQ(face.Status(), CardView::CardStatus::dead);
    EXPECT_FLOAT_EQ(card.GetComponent<Fader>()->alpha(), 0);
    EXPECT_FLOAT_EQ(face.Color().a, 0);
    const auto left = ChildrenNamed(*card.parent(), "CardDeath");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NEAR(left[0]->transform().localPosition().z, rest.z - 0.1f, 1e-4f);
    EXPECT_EQ(view->GetObjectByUID(101), &card) << "the faded card stays until the end of the turn";
}

}  // namespace
}  // namespace boardtest
