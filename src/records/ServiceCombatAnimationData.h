#pragma once
// How skills are animated in battle, and one visual effect of such an animation. Read by the
// general JSON serializer.
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"

struct ServiceCombatEffectData {
    // The effect's object template.
    std::optional<std::string> Asset;
    int Bundle = 0;
    std::optional<std::string> Sound;
    std::optional<std::string> EndSound;
    float Duration = 0.0f;
    float Delay = 0.0f;
    bool WaitForAnimation = false;

    ServiceCombatEffectData() = default;
    // The client's own effects play from bundle 1 and are waited for.
    explicit ServiceCombatEffectData(std::string asset)
        : Asset(std::move(asset)), Bundle(1), Duration(0.6f), Delay(0.2f), WaitForAnimation(true) {}

    QUOBBLY_JSON_FIELDS(ServiceCombatEffectData, (Asset, "asset"), (Bundle, "bundle"), (Sound, "sound"),
                        (EndSound, "end_sound"), (Duration, "duration"), (Delay, "delay"),
                        (WaitForAnimation, "wait_for_animation"))
};

struct ServiceCombatAnimationData {
    std::vector<std::string> Skills;
    std::optional<ServiceCombatEffectData> ActorEffect;
    std::optional<ServiceCombatEffectData> ProjectileEffect;
    std::optional<ServiceCombatEffectData> TargetEffect;
    // Replaces the target effect on a target of the player's own side.
    std::optional<ServiceCombatEffectData> TargetPlayerEffect;
    // Replaces either of them on a target with a barrier.
    std::optional<ServiceCombatEffectData> TargetBarrierEffect;
    bool RotateProjectile = false;
    bool PulseActor = false;
    bool PulseTarget = false;
    float StatusChangeDelay = 0.0f;

    bool HasActorEffect() const { return ActorEffect.has_value(); }
    bool HasProjectileEffect() const { return ProjectileEffect.has_value(); }
    bool HasTargetEffect() const { return TargetEffect.has_value(); }
    bool HasTargetPlayerEffect() const { return TargetPlayerEffect.has_value(); }
    bool HasTargetBarrierEffect() const { return TargetBarrierEffect.has_value(); }

    QUOBBLY_JSON_FIELDS(ServiceCombatAnimationData, (Skills, "skill_id"), (ActorEffect, "actor_effect"),
                        (ProjectileEffect, "projectile_effect"), (TargetEffect, "target_effect"),
                        (TargetPlayerEffect, "target_player_effect"),
                        (TargetBarrierEffect, "target_barrier_effect"),
                        (RotateProjectile, "rotate_projectile"), (PulseActor, "pulse_actor"),
                        (PulseTarget, "pulse_target"), (StatusChangeDelay, "status_change_delay"))
};
