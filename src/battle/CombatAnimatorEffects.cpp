// Skill effects: the actor's effect, projectiles, the targets' effects, their animation steps and
// the skill icon a projectile may carry.
#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/AudioManager.h"
#include "assets/SpriteManager.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatManager.h"
#include "cardviews/ICombatEntity.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "core/WaitForTween.h"
#include "engine/Animator.h"
#include "engine/ParticleSystem.h"
#include "engine/TemplateDocument.h"
#include "engine/TweenTo.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCombatTurnData.h"
#include "records/SkillType.h"
#include "state/CardManager.h"
#include "ui/Fader.h"
#include "ui/WidgetMarkers.h"

using engine::Ease;
using engine::Vector3;

namespace {

// An effect without a sound, or a game without an audio manager, plays nothing, so callers pass
// optional sounds straight through.
void PlaySound(const std::optional<std::string>& sound) {
    if (!sound || sound->empty()) return;
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(*sound);
}

void FadeTo(Fader& fader, float alpha, double seconds) {
    engine::TweenTo::Property(fader, "alpha", alpha, seconds)->Play();
}

// A null animator counts as one without the state, so callers can pass a handle's get() unchecked
// and fall through to their next way of showing the effect.
bool HasState(const engine::Animator* animator, std::string_view state) {
    return animator && animator->HasState(state);
}

// A status entry belongs to the action only if its card is the actor or one of the targets. With
// actor 5 and targets 7 and 8, an entry for card 9 is rejected.
bool Touches(const ServiceCombatActionData& action, int uid) {
    return uid == action.CardUID ||
           std::find(action.Targets.begin(), action.Targets.end(), uid) != action.Targets.end();
}

}  // namespace

// Runs the whole action in order: actor effect, projectile delay, one routine per target, then the
// actor's own status change. Each target routine ends with the status change of its target, so
// numbers move only after the effect that explains them.
engine::Routine CombatAnimator::PlaySkillEffect(ActionPtr action) {
    VyxDebug::Assert(!action->Targets.empty(), "Cannot animate combat action, action has no targets");
    // An action with a negative value shows no effects: its targets' status changes play one after
    // another. This comes before the actor lookup, so it works even when the actor has no object
    // on the board.
    if (action->Value < 0) {
        for (const int target : action->Targets) co_yield StatusChange(action, target);
        co_return;
    }
    const ObjectHandle actor = ObjectOf(action->CardUID);
    if (!actor) {
        VyxDebug::Fail("Unable to find combat animation actor with UID {0}", action->CardUID);
        co_return;
    }
    const CombatManager* combat = Managers::Combat();
    ConfigPtr config;
    if (combat) {
        const auto found = combat->AnimationConfigs.find(action->SkillID);
        if (found != combat->AnimationConfigs.end()) config = found->second;
    }
    if (!config) {
        SLog::Combat::Warn("Unable to find skill animation for skill ID: " + action->SkillID +
                           ", changing status without animation");
        // The targets' values change too, so that what the board shows keeps up with the record.
        for (const int target : action->Targets)
            if (target != action->CardUID) StartCoroutine(StatusChange(action, target));
        // The loop above skips the actor, so its change plays once even when it is also among the
        // targets. These changes are begun and not waited on, so the action ends at once.
        StartCoroutine(StatusChange(action, action->CardUID));
        co_return;
    }
    if (config->PulseActor) StartCoroutine(PulseCard(actor));
    if (config->ActorEffect) {
        // The effect is begun either way; WaitForAnimation only decides whether the targets wait
        // for it.
        const engine::RoutineHandle effect = CardEffect(action, actor, *config->ActorEffect);
        if (config->ActorEffect->WaitForAnimation) co_yield WaitOn(effect);
    }
    // The projectile's delay is waited once here for the whole action. Projectile itself does not
    // look at Delay, unlike Effect, which waits for its own.
    if (config->ProjectileEffect) co_yield CombatWait(config->ProjectileEffect->Delay);
    engine::RoutineHandle last;
    for (std::size_t i = 0; i < action->Targets.size(); ++i) {
        // Targets start 0.8 combat seconds apart: three of them begin at 0, 0.8 and 1.6, or at 0,
        // 0.4 and 0.8 seconds of game time at speed 2. Their routines overlap, and only the last
        // one started is waited on below.
        if (i > 0) co_yield CombatWait(0.8);
        last = StartCoroutine(PlaySkillEffectForTarget(action, actor, config, action->Targets[i]));
    }
    if (action->Targets.empty()) {
        co_yield nullptr;
    } else {
        co_yield last;
    }
    co_yield StatusChange(action, action->CardUID);
    // This check only reports, after everything has played. An action with an empty Status passes,
    // since all_of is true for an empty range.
    const bool valid =
        std::all_of(action->Status.begin(), action->Status.end(),
                    [&action](const ServiceCombatStatusData& s) { return Touches(*action, s.CardUID); });
    VyxDebug::Assert(
        valid,
        "Action {0} specifies status changes that target invalid cards, status changes will not animate",
        action->ToString());
}

// Plays flight, effect, StatusChangeDelay and status change for one target. When the actor or
// target has no object, the visual steps that need it are skipped, but the delay and StatusChange
// still run.
engine::Routine CombatAnimator::PlaySkillEffectForTarget(ActionPtr action, ObjectHandle actor,
                                                         ConfigPtr config, int targetUID) {
    const ObjectHandle target = ObjectOf(targetUID);
    if (config->ProjectileEffect && actor && target) {
        const engine::RoutineHandle flight =
            ProjectileTween(action, actor, target, *config->ProjectileEffect, config->RotateProjectile);
        co_yield WaitOn(flight);
    }
    if (config->PulseTarget && target) StartCoroutine(PulseCard(target));
    if (!config->TargetEffect || !target) {
        co_yield CombatWait(config->StatusChangeDelay);
        co_yield StatusChange(action, targetUID);
        co_return;
    }
    // The later choice wins: the barrier effect replaces the player effect, which replaces the
    // plain one. A player's card with a barrier, where the config has all three, shows the barrier
    // effect. The barrier is looked up after the wait for the flight and before this routine's own
    // StatusChange.
    ServiceCombatEffectData effect = *config->TargetEffect;
    if (config->TargetPlayerEffect && Board && !Board->IsOpponent(*target))
        effect = *config->TargetPlayerEffect;
    if (config->TargetBarrierEffect) {
        const ICombatEntity* entity = target->GetComponent<ICombatEntity>();
        if (entity && entity->GetCombatStatus(std::string(ServiceCombatStatusData::STATUS_BARRIER), "") > 0)
            effect = *config->TargetBarrierEffect;
    }
    const engine::RoutineHandle shown = CardEffect(action, target, effect);
    co_yield WaitOn(shown);
    co_yield CombatWait(config->StatusChangeDelay);
    co_yield StatusChange(action, targetUID);
}

engine::RoutineHandle CombatAnimator::ProjectileTween(ActionPtr action, ObjectHandle source,
                                                      ObjectHandle target, ServiceCombatEffectData effect,
                                                      bool rotate) {
    // The arguments are moved into the routine, which keeps its own copies because it runs on
    // after this call has returned.
    return StartCoroutine(
        Projectile(std::move(action), std::move(source), std::move(target), std::move(effect), rotate));
}

engine::Routine CombatAnimator::Projectile(ActionPtr action, ObjectHandle source, ObjectHandle target,
                                           ServiceCombatEffectData effect, bool rotate) {
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
        LoadTemplate(effect.Asset.value_or(""), effect.Bundle);
    co_yield loading;
    const std::shared_ptr<engine::TemplateAsset> prefab = loading.IsCompleted() ? loading.Result() : nullptr;
    // Without a template the flight just ends. The waiting target routine then goes on, so the
    // target's effect and status change are still played.
    if (!prefab) {
        SLog::Combat::Warn("Failed to load projectile asset");
        co_return;
    }
    // Loading may take several frames, in which either card can disappear, so both handles are
    // tested again before they are used.
    if (!source || !target) co_return;
    // The carrier is what moves along the path. The template's instance sits inside it, so its own
    // turn and animation stay separate from the flight.
    const ObjectHandle carrier =
        &engine::GameObject::Create("Projectile " + source->name() + " -> " + target->name());
    const ObjectHandle shown = prefab->document.Instantiate(carrier.get());
    if (!shown) {
        engine::Destroy(carrier.get());
        co_return;
    }
    shown->transform().SetLocalPosition(Vector3::zero());
    ApplySpeed(*shown);
    if (shown->GetComponent<SkillDisplayMarker>()) ApplySkillIcon(*action, *shown);
    if (rotate) {
        Vector3 angles = shown->transform().localEulerAngles();
        angles.y -= 90;
        shown->transform().SetLocalEulerAngles(angles);
    }
    carrier->SetActive(false);
    carrier->SetParent(CardsContainer.get(), true);
    const engine::Handle<Fader> fader = shown->GetComponent<Fader>();
    const engine::Handle<engine::Animator> animator = shown->GetComponentInChildren<engine::Animator>(true);

    const ProjectilePath flightPath = ProjectilePathFor(
        source->transform().position(), target->transform().position(), Board && Board->IsOpponent(*source));
    const Vector3 S = flightPath.start;
    const double flight = flightPath.flight;
    // A flight to a leader runs in world space, any other in local space with its points converted
    // through CardsContainer. OnBegin then puts the carrier under the target's parent, so a local
    // path lands on the card only if that parent shares the container's space.
    const bool world = Board && Board->IsLeader(*target);
    engine::PathThrough3 path{S, flightPath.control, flightPath.end};
    if (!world && CardsContainer) {
        const engine::Transform& space = CardsContainer->transform();
        path = {space.InverseTransformPoint(path.start), space.InverseTransformPoint(path.middle),
                space.InverseTransformPoint(path.end)};
    }
    auto group = CombatGoTween::Create();
    group->Insert(0, engine::TweenTo::Path(carrier->transform(), path,
                                           world ? engine::PathSpace::World : engine::PathSpace::Local,
                                           flight, Ease::InQuad, rotate));
    // The callbacks hold handles, not raw pointers, because the cards, the carrier or the animator
    // may be destroyed before the tween begins or completes. Each handle is tested before use.
    const engine::Handle<CombatAnimator> self = this;
    const engine::Handle<engine::GameObject> targetParent = target->parent();
    group->OnBegin([self, carrier, shown, fader, animator, targetParent, effect, S, flight] {
        if (!carrier || !shown) return;
        PlaySound(effect.Sound);
        engine::ParticleSystem::SetSimulationSpeedUnder(*shown, static_cast<float>(Speed()));
        carrier->SetActive(true);
        carrier->SetParent(targetParent.get(), true);
        // The world position is set after the change of parent, so the flight starts at S whatever
        // the new parent's transform is.
        carrier->transform().SetPosition(S);
        if (fader) {
            fader->SetAlpha(0);
            FadeTo(*fader, 1, 0.2);
        }
        if (HasState(animator.get(), "start") && self) {
            // The clip length read next must be that of "start", so this relies on StartCoroutine
            // running the routine up to its first wait, by which time the state is playing.
            self->StartCoroutine(StartEffectAnimation(animator, "start"));
            const double clip = animator->currentStateLength();
            // The loop is needed only when the start clip ends before the flight. With a flight of
            // 0.8, a clip of 0.3 loops from 0.3 on, while a clip of 1.0 gets no loop. The duration
            // 0 lets the loop routine end at once while the state plays on.
            if (clip < flight) self->StartCoroutine(LoopEffectAnimation(animator, "loop", clip, 0));
        } else if (!fader) {
            // With neither a start state nor a fader, the projectile grows from 0.4 to full size
            // over the first half of the flight. This tween is outside the group and so needs
            // CombatTime: a flight of 1 at speed 2 gives 0.25 seconds.
            carrier->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
            engine::TweenTo::LocalScale(carrier->transform(), Vector3::one(), CombatTime(flight) / 2,
                                        Ease::InQuad)
                ->Play();
        }
    });
    group->OnComplete([self, carrier, shown, fader, animator, effect] {
        PlaySound(effect.EndSound);
        if (shown) engine::ParticleSystem::StopUnder(*shown, false);
        // Only one ending is used, in this order: the end clip, a fade, or hiding at once.
        // Destruction waits 4 seconds so that a clip or fade can finish.
        if (HasState(animator.get(), "end") && self) {
            self->StartCoroutine(EndEffectAnimation(animator, "end"));
        } else if (fader) {
            FadeTo(*fader, 0, 0.2);
        } else if (carrier) {
            carrier->SetActive(false);
        }
        if (carrier) engine::Destroy(carrier.get(), 4.0);
    });
    co_yield WaitForTween(group);
    // A flight cut short still leaves no carrier behind.
    if (carrier && group->state() != engine::TweenState::Complete) engine::Destroy(carrier.get(), 4.0);
}

CombatAnimator::ProjectilePath CombatAnimator::ProjectilePathFor(Vector3 source, Vector3 target,
                                                                 bool sourceIsOpponent) {
    ProjectilePath path;
    path.start = {source.x, source.y, CARD_EFFECT_PROJECTILE_Z};
    path.end = {target.x, target.y, CARD_EFFECT_PROJECTILE_Z};
    const Vector3 S = path.start;
    const Vector3 E = path.end;
    const float D = (E - S).magnitude();
    // The flight takes a fifth of a second per unit of distance, held between 0.5 and 1. A
    // distance of 2 gives 0.5, 4 gives 0.8 and 10 gives 1.
    path.flight = std::clamp(D / 5.0, 0.5, 1.0);
    // The path bows away from the row it leaves.
    const float bow = std::max(D / 2, 0.5f);
    path.control.z = CARD_EFFECT_PROJECTILE_Z;
    // Within a row the middle point lies halfway along x and is pushed off in y, up for the
    // opponent and down otherwise. From (0, -1) to (4, -1) the bow is 2, so a player's shot passes
    // (2, -3) and an opponent's (2, 1).
    if (std::abs(S.y - E.y) < 1e-5f) {
        path.control.x = S.x + (E.x - S.x) / 2;
        path.control.y = S.y + (sourceIsOpponent ? bow : -bow);
    } else {
        // Between rows the middle point lies halfway in y and is pushed sideways from the source,
        // away from the target. From (0, 0) to (3, 4) the distance is 5 and the bow 2.5, giving
        // (-2.5, 2). With equal x it goes left.
        path.control.x = S.x + (S.x > E.x ? bow : -bow);
        path.control.y = S.y + (E.y - S.y) / 2;
    }
    return path;
}

engine::RoutineHandle CombatAnimator::CardEffect(ActionPtr action, ObjectHandle object,
                                                 ServiceCombatEffectData effect) {
    return StartCoroutine(Effect(std::move(action), std::move(object), std::move(effect)));
}

engine::Routine CombatAnimator::Effect(ActionPtr action, ObjectHandle object,
                                       ServiceCombatEffectData effect) {
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
        LoadTemplate(effect.Asset.value_or(""), effect.Bundle);
    co_yield loading;
    const std::shared_ptr<engine::TemplateAsset> prefab = loading.IsCompleted() ? loading.Result() : nullptr;
    if (!prefab) {
        SLog::Combat::Warn("Could not find asset for card effect: " + action->SkillID);
        co_return;
    }
    // The delay starts only after the template has loaded, so loading time adds to it. The card
    // may be gone by the end, hence the test below.
    co_yield CombatWait(effect.Delay);
    if (!object) co_return;
    const ObjectHandle shown = prefab->document.Instantiate();
    if (!shown) co_return;
    ApplySpeed(*shown);
    // The effect becomes a sibling of the card, not its child, and takes the card's position once.
    // It therefore neither follows the card's later motion nor goes away with it.
    shown->SetParent(object->parent(), false);
    shown->transform().SetPosition(object->transform().position() + Vector3{0, 0, CARD_EFFECT_Z});
    engine::ParticleSystem::SetSimulationSpeedUnder(*shown, static_cast<float>(Speed()));
    PlaySound(effect.Sound);
    shown->SetActive(true);
    const engine::Handle<engine::Animator> animator = shown->GetComponentInChildren<engine::Animator>(true);
    if (animator) {
        co_yield StartEffectAnimation(animator, "start");
        // The loop fills what the start leaves of the effect's length.
        const double left = animator ? effect.Duration - animator->currentStateLength() : 0;
        // A Duration of 1.5 after a start clip of 0.5 leaves 1.0 to wait. When nothing is left, as
        // with 0.3 after 0.5, the loop state is still played but not waited on.
        co_yield LoopEffectAnimation(animator, "loop", 0, left);
    }
    if (!shown) co_return;
    const bool particles = !shown->GetComponentsInChildren<engine::ParticleSystem>(true).empty();
    engine::ParticleSystem::StopUnder(*shown, false);
    PlaySound(effect.EndSound);
    // The delay grows to cover whatever is still to be seen: 4 seconds for particles or an end
    // clip, at least 0.2 for a fade, and 0 when there is none of these.
    double delay = particles ? 4 : 0;
    Fader* fader = shown->GetComponent<Fader>();
    if (fader) {
        FadeTo(*fader, 0, 0.2);
        delay = std::max(delay, 0.2);
    }
    if (HasState(animator.get(), "end")) {
        // The end clip is begun, not waited on, so the handle of this effect ends here and whoever
        // waits on it can go on while the clip plays.
        StartCoroutine(EndEffectAnimation(animator, "end"));
        delay = 4;
    } else if (!fader) {
        shown->SetActive(false);
    }
    engine::Destroy(shown.get(), delay);
}

double CombatAnimator::CurrentAnimationDuration(const engine::Animator& animator) {
    return CombatTime(animator.currentStateLength());
}

engine::Routine CombatAnimator::StartEffectAnimation(engine::Handle<engine::Animator> animator,
                                                     std::string state) {
    return PlayEffectState(std::move(animator), "StartEffect", std::move(state));
}

engine::Routine CombatAnimator::PlayEffectState(engine::Handle<engine::Animator> animator, std::string name,
                                                std::string state) {
    if (!animator) co_return;
    // The name goes on the animator's own object, which is where LoopEffectAnimation looks for
    // "EndEffect", and it is set even if the state turns out to be missing.
    animator->gameObject().SetName(name);
    if (!animator->HasState(state)) co_return;
    animator->Play(state);
    // CurrentAnimationDuration has already divided by the combat speed, so this is a plain wait;
    // CombatWait would divide a second time. The length must be read after Play to be that of the
    // new state.
    co_yield engine::WaitForSeconds(CurrentAnimationDuration(*animator));
}

engine::Routine CombatAnimator::LoopEffectAnimation(engine::Handle<engine::Animator> animator,
                                                    std::string state, double delay, double duration) {
    co_yield CombatWait(delay);
    // The end may have begun during the delay. Without this test a late loop would replace the end
    // clip.
    if (!animator || animator->gameObject().name() == "EndEffect") co_return;
    animator->gameObject().SetName("LoopEffect");
    if (!animator->HasState(state)) co_return;
    animator->Play(state);
    if (duration > 0) co_yield CombatWait(duration);
}

engine::Routine CombatAnimator::EndEffectAnimation(engine::Handle<engine::Animator> animator,
                                                   std::string state) {
    return PlayEffectState(std::move(animator), "EndEffect", std::move(state));
}

// Each early return leaves the projectile as the template made it, and the flight goes on
// regardless.
void CombatAnimator::ApplySkillIcon(const ServiceCombatActionData& action, engine::GameObject& effect) {
    if (action.Status.empty()) {
        VyxDebug::Fail(
            "Projectile effect had SkillDisplayMarker, but combat action did not have a status specifying "
            "which "
            "skill to display: {0}",
            action.ToString());
        return;
    }
    engine::GameObject* icon = effect.Find("Skill Icon");
    if (!icon) {
        SLog::Combat::Warn(
            "Combat animation effect with SkillDisplayMarker didn't have a child object named \"Skill "
            "Icon\"");
        return;
    }
    auto* sprite = icon->GetComponentInChildren<engine::SpriteView>(true);
    if (!sprite) {
        SLog::Combat::Warn("Combat animation effect's \"Skill Icon\" has no SpriteView to show the skill on");
        return;
    }
    const CardManager* cards = Managers::Card();
    const auto skillOf = [cards](const ServiceCombatStatusData& status) {
        return cards ? cards->GetSkillTypeByID(status.StatusString.value_or("")) : nullptr;
    };
    const Quobbly::Data::SkillType* skill = skillOf(action.Status[0]);
    // The skill may be named by the first or the second status entry; the second is tried only
    // when the first gives no known skill, and later entries are not looked at.
    if (!skill && action.Status.size() > 1) skill = skillOf(action.Status[1]);
    SpriteManager* sprites = Managers::Sprite();
    if (skill) {
        if (sprites) sprites->LoadSprite(sprite, std::optional<SpriteData>(skill->IconInfo()));
        return;
    }
    // Reached when neither entry gave a skill, or when there is no card manager. The placeholder
    // is loaded before the failure is reported.
    if (sprites) sprites->LoadSprite(sprite, std::optional<SpriteData>(SpriteManager::PlaceholderSprite));
    VyxDebug::Fail(
        "Using the placeholder skill icon to display the skill, because for some reason StatusString was "
        "invalid or "
        "had missing data.");
}
