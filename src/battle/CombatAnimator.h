#pragma once
// Turns one action of the battle record into motion on the board: an attacking card's lunge, a
// skill's effects on its actor and targets, projectiles, hits, blocks, pulses, and the status
// changes and card deaths these lead to. It also owns combat time: with the combat speed s, a
// combat wait of d seconds lasts d / s seconds of game time and a combat tween carries the time
// scale s and the id 8888, so that a change of speed re-times the tweens still running. Effect
// animators and particle systems play at s. In turbo, routines do not wait for effects,
// projectiles and blocks: they go on after one frame.
// The effects, projectiles and blocks run as routines of their own on the animator (begun, they
// run alongside the routine that began them; it waits on their handles).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/TweenFlow.h"
#include "records/ServiceCombatAnimationData.h"

namespace engine {
class Animator;
struct TemplateAsset;
}  // namespace engine
class BoardView;
class ServiceCombatActionData;

// A combat tween: a group whose own time scale is the combat speed when it is made, with the id
// 8888; only the group's scale counts, not its members'.
class CombatGoTween : public engine::TweenFlow {
  public:
    static std::shared_ptr<CombatGoTween> Create();
    CombatGoTween();
};

// The effects a status change plays on a card, by the sign of the change.
struct StatusChangeEffect {
    ServiceCombatEffectData PositiveEffect;
    ServiceCombatEffectData NegativeEffect;
};

class CombatAnimator : public engine::Component {
  public:
    using ActionPtr = std::shared_ptr<const ServiceCombatActionData>;
    using ConfigPtr = std::shared_ptr<const ServiceCombatAnimationData>;
    using ObjectHandle = engine::Handle<engine::GameObject>;

    // Smaller z is drawn in front of the cards, which lie at z 0.
    static constexpr float CARD_EFFECT_Z = -2.0f;
    static constexpr float CARD_EFFECT_PROJECTILE_Z = -2.5f;
    static constexpr float CARD_EFFECT_STATUS_Z = -2.5f;
    static constexpr float CARD_ATTACK_Z = -3.0f;
    static constexpr int BATTLE_SPEED_CONTROLLED_TWEEN_ID = 8888;
    // The built-in templates of the status pop-ups and the card death.
    static constexpr const char* kHealthStatusDisplay = "Prefabs/HealthStatusDisplay";
    static constexpr const char* kAttackStatusDisplay = "Prefabs/AttackStatusDisplay";
    static constexpr const char* kCardDeath = "Prefabs/CardDeath";
    static constexpr const char* kCardHitAsset = "CardHit";

    static const std::map<std::string, StatusChangeEffect, std::less<>> STATUS_CHANGE_EFFECTS;

    engine::Handle<BoardView> Board;
    // A projectile's parent until it starts to fly.
    ObjectHandle CardsContainer;
    std::string HealthStatusDisplayPrefab = kHealthStatusDisplay;
    std::string AttackStatusDisplayPrefab = kAttackStatusDisplay;
    std::string CardDeathPrefab = kCardDeath;

    // Registers the built-in pop-up and death templates (once per engine) and the component types
    // that effect templates of bundles name.
    static void RegisterTemplates();

    void Awake() override;

    // Combat time.
    static int Speed();
    static bool Turbo();
    static engine::WaitForSeconds CombatWait(double seconds);
    static double CombatTime(double seconds);
    static int CombatTimeInMiliSeconds(double seconds);
    static std::shared_ptr<engine::Tween> UpdateTween(std::shared_ptr<engine::Tween> tween);
    static void ApplySpeed(engine::GameObject& object);
    static void OnCombatSpeedUpdated();

    engine::Routine CardAttackTween(ActionPtr action);
    engine::Routine PlaySkillEffect(ActionPtr action);
    engine::Routine PlaySkillEffectForTarget(ActionPtr action, ObjectHandle actor, ConfigPtr config,
                                             int targetUID);
    engine::Routine CardHitTween(ActionPtr action, int uid);
    engine::Routine PulseCard(ObjectHandle object);
    // Begun at once; the handle ends with the flight.
    engine::RoutineHandle ProjectileTween(ActionPtr action, ObjectHandle source, ObjectHandle target,
                                          ServiceCombatEffectData effect, bool rotate);
    engine::RoutineHandle CardEffect(ActionPtr action, ObjectHandle object, ServiceCombatEffectData effect);
    engine::RoutineHandle CardBlockTween(ActionPtr action, int uid);
    // Waiting on a begun effect: to its end, or one frame in turbo.
    static engine::Routine WaitOn(engine::RoutineHandle task);

    static engine::Routine StartEffectAnimation(engine::Handle<engine::Animator> animator, std::string state);
    static engine::Routine LoopEffectAnimation(engine::Handle<engine::Animator> animator, std::string state,
                                               double delay, double duration);
    static engine::Routine EndEffectAnimation(engine::Handle<engine::Animator> animator, std::string state);
    // The current clip's length, in combat time.
    static double CurrentAnimationDuration(const engine::Animator& animator);
    void ApplySkillIcon(const ServiceCombatActionData& action, engine::GameObject& effect);

    engine::Routine StatusChange(ActionPtr action, int uid);
    engine::Routine CardFadeDeath(ObjectHandle card);

    // The hit template once its background load has ended; none while loading or when it failed.
    const std::shared_ptr<engine::TemplateAsset>& cardHitPrefab() const { return _cardHitPrefab; }
    const std::map<std::string, std::string, std::less<>>& statusDisplayPrefabs() const {
        return _statusDisplayPrefabs;
    }

    // A template of a bundle through the asset bundle manager; none without one or on failure.
    virtual engine::Task<std::shared_ptr<engine::TemplateAsset>> LoadTemplate(std::string asset, int bundle);

    // The path of a projectile from its source to its target (world points) and its flight time
    // in combat seconds.
    struct ProjectilePath {
        engine::Vector3 start, control, end;
        double flight = 0;
    };
    static ProjectilePath ProjectilePathFor(engine::Vector3 source, engine::Vector3 target,
                                            bool sourceIsOpponent);

  private:
    engine::GameObject* ObjectOf(int uid) const;
    engine::Task<void> PreloadCardHitPrefab();
    engine::Routine Projectile(ActionPtr action, ObjectHandle source, ObjectHandle target,
                               ServiceCombatEffectData effect, bool rotate);
    engine::Routine Effect(ActionPtr action, ObjectHandle object, ServiceCombatEffectData effect);
    engine::Routine Block(ActionPtr action, int uid);
    // Renames the controller's object (so that a loop knows when the end has begun), plays the
    // state when there is one and waits for its clip.
    static engine::Routine PlayEffectState(engine::Handle<engine::Animator> animator, std::string name,
                                           std::string state);
    // Shakes the leader's portrait and the camera; returns the chain (not played).
    std::shared_ptr<engine::Tween> LeaderHit(const ServiceCombatActionData& action, int uid,
                                             engine::GameObject& object);

    std::map<std::string, std::string, std::less<>> _statusDisplayPrefabs;
    std::shared_ptr<engine::TemplateAsset> _cardHitPrefab;
};
