// Combat time, the attack, hits, pulses and blocks.
#include "battle/CombatAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "battle/BoardView.h"
#include "battle/CombatNeighbours.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "core/WaitForTween.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/TemplateDocument.h"
#include "engine/TweenTo.h"
#include "records/ServiceCombatTurnData.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/CameraShake.h"

using engine::Ease;
using engine::Vector3;

namespace {

Vector3 Direction(Vector3 from, Vector3 to) {
    // Points closer than 0.00001 give a zero direction instead of a division by almost nothing;
    // the half-unit offsets of the attack then vanish.
    const Vector3 d = to - from;
    const float length = d.magnitude();
    return length <= 1e-5f ? Vector3::zero() : d * (1.0f / length);
}

// A world-position tween of the object (the engine's property tweens are local).
std::shared_ptr<engine::Tween> WorldPosition(engine::GameObject& object, Vector3 to, double duration,
                                             Ease ease) {
    engine::Transform* transform = &object.transform();
    // Both lambdas hold a bare pointer to the transform, so the tween must not run after the
    // object is gone.
    auto tween = std::make_shared<engine::ValueTween<Vector3>>(
        duration, ease, [transform] { return transform->position(); },
        [transform](const Vector3& at) { transform->SetPosition(at); }, to);
    tween->SetTarget(object);
    return tween;
}

std::shared_ptr<engine::Tween> TurnBy(engine::GameObject& object, float degrees, double duration, Ease ease) {
    auto tween = engine::TweenTo::LocalRotation(object.transform(), {0, 0, degrees}, duration, ease);
    // Relative, so the degrees add to the current angle: turns of 30, -70 and 40 end where they
    // began.
    tween->SetRelative(true);
    return tween;
}

// A combat group of the members, all starting at 0.
std::shared_ptr<CombatGoTween> Together(std::initializer_list<std::shared_ptr<engine::Tween>> members) {
    // The group carries the combat speed itself, so the members are given their durations in
    // unscaled seconds.
    auto group = CombatGoTween::Create();
    for (const auto& member : members) group->Insert(0, member);
    return group;
}

void PlaySound(const std::string& sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

// Four moves of 0.1 on the local y around the rest position: up by s, down by s / 2, up by s / 2,
// back.
std::shared_ptr<engine::TweenChain> Shake(engine::GameObject& object, float s) {
    engine::Transform& transform = object.transform();
    // The rest position is read when the chain is built, not when it plays. With y at 2 and s at
    // 0.3 the stops are 2.3, 1.85, 2.15 and 2; a negative s starts downwards.
    const Vector3 rest = transform.localPosition();
    const std::array<std::pair<float, Ease>, 4> moves = {{{rest.y + s, Ease::OutQuad},
                                                          {rest.y - s / 2, Ease::InQuad},
                                                          {rest.y + s / 2, Ease::OutQuad},
                                                          {rest.y, Ease::InOutQuad}}};
    auto chain = engine::TweenChain::Create();
    for (const auto& [y, ease] : moves)
        chain->Append(engine::TweenTo::LocalPosition(transform, engine::Axis::Y, y, 0.1, ease));
    return chain;
}

struct BlockKind {
    std::string_view skill;
    const char* asset;
    const char* sound;
};
// The order is a priority: Block takes the first entry the action matches, so a card with both
// "armored" and "barrier" shows only the "armored" block.
constexpr std::array<BlockKind, 3> kBlocks = {
    {{"armored", "Sturdy_Blocking", "Combat/sfx_vexmoor_sturdy_appear"},
     {"barrier", "Shield_Blocking", "Combat/sfx_shield_card_hit"},
     {"bodyguard", "Bodyguard_Blocking", "Combat/sfx_bodyguard_impact"}}};

}  // namespace

std::shared_ptr<CombatGoTween> CombatGoTween::Create() {
    return std::make_shared<CombatGoTween>();
}

// The speed is read once, at creation. The id lets OnCombatSpeedUpdated reach the tween
// afterwards, when the setting changes while it runs.
CombatGoTween::CombatGoTween() {
    SetTimeScale(CombatAnimator::Speed());
    SetId(CombatAnimator::BATTLE_SPEED_CONTROLLED_TWEEN_ID);
}

const std::map<std::string, StatusChangeEffect, std::less<>> CombatAnimator::STATUS_CHANGE_EFFECTS = {
    {"health", {ServiceCombatEffectData("Buff_HP"), ServiceCombatEffectData("Debuff_HP")}},
    {"attack", {ServiceCombatEffectData("Buff_Attack"), ServiceCombatEffectData("Debuff_Attack")}}};

void CombatAnimator::Awake() {
    _statusDisplayPrefabs = {{"health", HealthStatusDisplayPrefab}, {"attack", AttackStatusDisplayPrefab}};
    // Not waited for; a failed load leaves hits without their effect.
    PreloadCardHitPrefab();
}

engine::Task<void> CombatAnimator::PreloadCardHitPrefab() {
    // The watch is taken before the wait, because this component may be destroyed while the
    // template loads; the member is written only if it is still alive.
    const engine::LifetimeWatch alive = Watch();
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading = LoadTemplate(kCardHitAsset, 1);
    std::shared_ptr<engine::TemplateAsset> hit = co_await loading;
    if (alive.Alive()) _cardHitPrefab = std::move(hit);
}

// The name is taken by value so the coroutine owns it across the wait. An empty name or a missing
// asset manager gives null, which callers must expect.
engine::Task<std::shared_ptr<engine::TemplateAsset>> CombatAnimator::LoadTemplate(std::string asset,
                                                                                  int bundle) {
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (!assets || asset.empty()) co_return nullptr;
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading =
        assets->LoadAsset<engine::TemplateAsset>(std::move(asset), bundle);
    std::shared_ptr<engine::TemplateAsset> loaded = co_await loading;
    co_return loaded;
}

int CombatAnimator::Speed() {
    const PlayerManager* player = Managers::Player();
    // Never below 1, since CombatTime divides by it; without a player the speed is 1.
    return player ? std::max(1, player->CombatSpeedSetting()) : 1;
}

bool CombatAnimator::Turbo() {
    const PlayerManager* player = Managers::Player();
    return player && player->TurboBattleSetting();
}

engine::WaitForSeconds CombatAnimator::CombatWait(double seconds) {
    return engine::WaitForSeconds(CombatTime(seconds));
}

double CombatAnimator::CombatTime(double seconds) {
    // At speed 2, a wait of 0.2 becomes 0.1.
    return seconds / Speed();
}

int CombatAnimator::CombatTimeInMiliSeconds(double seconds) {
    // The fraction is cut off, not rounded: 2 seconds at speed 3 give 666.
    return static_cast<int>(CombatTime(seconds) * 1000);
}

std::shared_ptr<engine::Tween> CombatAnimator::UpdateTween(std::shared_ptr<engine::Tween> tween) {
    // Gives a tween made elsewhere the same speed and id as a CombatGoTween. Its duration must be
    // in unscaled seconds, or the speed would count twice. A null tween is handed back as it came.
    if (tween) tween->SetTimeScale(Speed()).SetId(BATTLE_SPEED_CONTROLLED_TWEEN_ID);
    return tween;
}

void CombatAnimator::ApplySpeed(engine::GameObject& object) {
    // Only the one animator found is set, with the speed of this moment; OnCombatSpeedUpdated does
    // not touch animators.
    if (auto* animator = object.GetComponentInChildren<engine::Animator>(true))
        animator->SetSpeed(static_cast<float>(Speed()));
}

void CombatAnimator::OnCombatSpeedUpdated() {
    // Changes the tweens that carry the id. A CombatWait already handed out keeps the length
    // computed for the old speed.
    engine::Tween::SetTimeScaleById(BATTLE_SPEED_CONTROLLED_TWEEN_ID, Speed());
}

engine::Routine CombatAnimator::WaitOn(engine::RoutineHandle task) {
    // Turbo waits a single frame and leaves the task running, so its effects overlap with what
    // follows.
    if (Turbo()) {
        co_yield nullptr;
    } else {
        co_yield task;
    }
}

engine::GameObject* CombatAnimator::ObjectOf(int uid) const {
    return Board ? Board->GetObjectByUID(uid) : nullptr;
}

// Plays the attack in stages: draw back, strike, optionally move on to the trample target, return.
// The hit and status routines start at the moment of contact and run alongside the return; the
// attack ends only when they have. It accepts only actions whose SkillID is "0", and uses only the
// first target.
engine::Routine CombatAnimator::CardAttackTween(ActionPtr action) {
    if (action->SkillID != "0") {
        VyxDebug::Fail("Cannot animate card attack for action with skill ID {0}", action->SkillID);
        co_return;
    }
    const ObjectHandle actor = ObjectOf(action->CardUID);
    if (!actor) {
        VyxDebug::Fail("Unable to find attack animation actor with UID {0}", action->CardUID);
        co_return;
    }
    const int targetUID = action->Targets.empty() ? 0 : action->Targets.front();
    const ObjectHandle target = action->Targets.empty() ? nullptr : ObjectOf(targetUID);
    if (!target) {
        VyxDebug::Fail("Unable to find target for attack animation {0}", targetUID);
        co_return;
    }
    engine::Transform& place = actor->transform();
    const Vector3 rest = place.localPosition();
    // The card keeps this depth for the whole attack and gets its own back on the last line.
    const Vector3 attackStart{rest.x, rest.y, CARD_ATTACK_Z};
    place.SetLocalPosition(attackStart);

    Vector3 dir = Direction(place.position(), target->transform().position());
    Vector3 from = place.position();
    // Half a unit away from the target, at unchanged depth: with the target straight up, a card at
    // y -2 draws back to -2.5.
    Together(
        {WorldPosition(*actor, {from.x - 0.5f * dir.x, from.y - 0.5f * dir.y, from.z}, 0.2, Ease::OutQuad),
         TurnBy(*actor, 30, 0.2, Ease::OutQuad)})
        ->Play();
    co_yield CombatWait(0.2);
    // Checked after each wait, because objects can go away meanwhile and place refers into the
    // actor.
    if (!actor || !target) co_return;

    from = place.position();
    // Measured again, as the actor has drawn back and the target may have moved.
    dir = Direction(from, target->transform().position());
    const Vector3 at = target->transform().position();
    // Stops half a unit short of the target's centre: coming straight up at a target at y 3, the
    // card halts at 2.5.
    Together({WorldPosition(*actor, {at.x - 0.5f * dir.x, at.y - 0.5f * dir.y, from.z}, 0.2, Ease::InQuad),
              TurnBy(*actor, -70, 0.2, Ease::InQuad)})
        ->Play();
    co_yield CombatWait(0.2);
    if (!actor) co_return;

    // Started without waiting, so the damage shows while the attacker moves on.
    const engine::RoutineHandle hit = StartCoroutine(CardHitTween(action, targetUID));
    const engine::RoutineHandle status = StartCoroutine(StatusChange(action, targetUID));
    engine::RoutineHandle trampleHit;
    engine::RoutineHandle trampleStatus;
    if (action->Trample > 0) {
        if (const ObjectHandle trample = ObjectOf(action->TrampleCardUID)) {
            const Vector3 to = trample->transform().position();
            dir = Direction(place.position(), to);
            // Unlike the first strike this also moves in depth, towards the trample target, and
            // adds no turn; the return to attackStart restores the depth.
            Together({WorldPosition(*actor, to - dir * 0.5f, 0.3, Ease::InQuad)})->Play();
            co_yield CombatWait(0.3);
            if (!actor) co_return;
            trampleHit = StartCoroutine(CardHitTween(action, action->TrampleCardUID));
            trampleStatus = StartCoroutine(StatusChange(action, action->TrampleCardUID));
        } else {
            SLog::Combat::Warn("Unable to find the trample target {0} of an attack", action->TrampleCardUID);
        }
    }

    // Ends at attackStart, still at attack depth. The turn of 40 cancels the earlier 30 and -70.
    auto back = engine::TweenTo::LocalPosition(place, attackStart, 0.3, Ease::OutQuad);
    Together({back, TurnBy(*actor, 40, 0.3, Ease::OutQuad)})->Play();
    co_yield CombatWait(0.3);
    co_yield hit;
    co_yield status;
    co_yield trampleHit;
    co_yield trampleStatus;
    if (actor) place.SetLocalPosition(rest);
}

// Shows one hit on a card or leader: the hit effect, a block if the action has one, then a shake.
// The routine lasts as long as the shake and does not wait for the effect or the block.
engine::Routine CombatAnimator::CardHitTween(ActionPtr action, int uid) {
    const ObjectHandle object = ObjectOf(uid);
    if (!object) co_return;
    CardView* face = object->GetComponent<CardView>();
    if (_cardHitPrefab) {
        if (engine::GameObject* hit = _cardHitPrefab->document.Instantiate(object->parent())) {
            const Vector3 at = object->transform().position();
            hit->transform().SetPosition({at.x, at.y, CARD_EFFECT_Z});
            hit->transform().SetLocalScale(Vector3::one());
            // The effect removes itself after 2 seconds whatever the combat speed, so nothing here
            // has to keep track of it.
            engine::Destroy(hit, 2.0);
        }
    }
    // Asked first because Block reports a failure when the action holds none of the three.
    if (action->CardBlock(uid, "armored") || action->CardBlock(uid, "barrier") ||
        action->CardBlock(uid, "bodyguard"))
        CardBlockTween(action, uid);

    const ServiceCombatStatusData* health = action->CardStatus(uid, ServiceCombatStatusData::STATUS_HEALTH);
    // The health the face shows: its combat status, else its own.
    const bool shakes = health && face
                            ? face->GetCombatStatus(std::string(ServiceCombatStatusData::STATUS_HEALTH),
                                                    "") != health->StatusValue
                            : action->Value != 0;
    // With a health entry, the shake depends on the shown health differing from it: 5 shown and 5
    // reported means no shake. This works only while the face still shows the old health. Without
    // an entry or a face, a non-zero action value decides.
    if (!shakes) co_return;

    std::shared_ptr<engine::Tween> chain;
    ICombatTutorial* tutorial = ICombatTutorial::Current();
    const bool tutorialActive = tutorial && tutorial->IsActive();
    // A negative uid stands for a leader, whose portrait shakes in place of the object.
    if (uid < 0) {
        chain = LeaderHit(*action, uid, *object);
    } else {
        if (tutorialActive) tutorial->EventTriggered(TutorialEvents::CARD_HIT, std::nullopt);
        PlaySound("Combat/quobbly_card_take_damage");
        // A card left with no health skips the shake, though its sound and tutorial event have
        // already gone out.
        if (health && health->StatusValue <= 0) co_return;
        // The sign sets the first move: the opponent's cards go up first and the others down.
        // LeaderHit uses the opposite signs.
        chain = Shake(*object, Board && Board->IsOpponent(*object) ? 0.3f : -0.3f);
    }
    if (!chain) co_return;
    // The chain has no combat speed of its own; the group around it supplies that.
    auto group = CombatGoTween::Create();
    group->Insert(0, chain);
    co_yield WaitForTween(group);
}

// Builds the leader's shake and hangs the health change on its start. Only the sound plays at
// once; the rest waits until the caller plays the chain. Returns null when there is no portrait.
std::shared_ptr<engine::Tween> CombatAnimator::LeaderHit(const ServiceCombatActionData& action, int uid,
                                                         engine::GameObject& object) {
    const bool opponent = Board && Board->IsOpponent(object);
    engine::GameObject* portraitObject =
        Board ? (opponent ? Board->OpponentPortrait.get() : Board->PlayerPortrait.get()) : nullptr;
    LeaderPortrait* portrait = portraitObject ? portraitObject->GetComponent<LeaderPortrait>() : nullptr;
    if (!portrait) return nullptr;
    PlaySound("Combat/quobbly_leader_take_damage");
    const ServiceCombatStatusData* entry = action.CardStatus(uid, ServiceCombatStatusData::STATUS_HEALTH);
    // Without a "health" entry the portrait keeps the health it shows.
    const int newHealth = entry ? entry->StatusValue : portrait->health();
    auto chain = Shake(*portraitObject, opponent ? -0.3f : 0.3f);
    // The callbacks run later, so they hold a handle and test it rather than trust the pointer.
    const engine::Handle<LeaderPortrait> held = portrait;
    chain->OnBegin([held, newHealth, opponent] {
        ICombatTutorial* tutorial = ICombatTutorial::Current();
        if (tutorial && tutorial->IsActive()) {
            tutorial->EventTriggered(TutorialEvents::HERO_HIT, std::nullopt);
            // Comes before the portrait check, so a win in the tutorial is recorded even if the
            // portrait has gone.
            if (opponent && newHealth <= 0) tutorial->SetFirstCombatTutorialComplete();
        }
        if (!held) return;
        // Read before the portrait takes the new health. From 20 to 14 gives -6 and the strongest
        // camera shake, to 16 gives -4 and the middle one, to 17 gives -3 and the weakest.
        const int d = newHealth - held->health();
        const float duration = d < -5 ? 0.6f : d < -3 ? 0.3f : 0.1f;
        const float amount = d < -5 ? 0.6f : d < -3 ? 0.4f : 0.2f;
        if (const engine::Camera* camera = engine::Camera::main())
            if (auto* shake = camera->gameObject().GetComponent<CameraShake>())
                shake->Shake(duration, amount);
        held->playAnimation("hurt", 0);
        held->StartCoroutine(held->HitFlash());
        // The shown health stops at 0, while the tests around it use the unclamped value.
        held->health(std::max(newHealth, 0));
    });
    chain->OnComplete([held, newHealth] {
        // A leader at 0 or below is not put back to the "default" animation.
        if (held && newHealth > 0) held->playAnimation("default", 0);
    });
    return chain;
}

engine::Routine CombatAnimator::PulseCard(ObjectHandle object) {
    if (!object) co_return;
    const float scale = object->GetComponent<CardView>() ? BoardView::kCardOnBoardScale : 1.0f;
    const Vector3 rest{scale, scale, scale};
    engine::Transform& transform = object->transform();
    // Starts from the rest scale, so a pulse that follows an unfinished one does not grow from an
    // enlarged card.
    transform.SetLocalScale(rest);
    // These tweens carry no combat id, so the speed is divided into the duration, and a later
    // speed change does not reach them.
    engine::TweenTo::LocalScale(transform, rest * 1.3f, 0.2 / Speed(), Ease::OutQuad)->Play();
    co_yield CombatWait(0.2);
    if (!object) co_return;
    engine::TweenTo::LocalScale(transform, rest, 0.2 / Speed(), Ease::InOutQuad)->Play();
    // Slightly longer than the tween, so it can finish before the exact rest scale is set.
    co_yield CombatWait(0.21);
    if (object) transform.SetLocalScale(rest);
}

// Returns the running routine, so a caller may wait for the block; CardHitTween does not.
engine::RoutineHandle CombatAnimator::CardBlockTween(ActionPtr action, int uid) {
    return StartCoroutine(Block(std::move(action), uid));
}

engine::Routine CombatAnimator::Block(ActionPtr action, int uid) {
    const ObjectHandle card = ObjectOf(uid);
    const auto kind = std::find_if(kBlocks.begin(), kBlocks.end(), [&action, uid](const BlockKind& block) {
        return action->CardBlock(uid, block.skill) != nullptr;
    });
    if (kind == kBlocks.end()) {
        VyxDebug::Fail("No block found in action");
        co_return;
    }
    if (!card) co_return;
    PlaySound(kind->sound);
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading = LoadTemplate(kind->asset, 1);
    co_yield loading;
    const std::shared_ptr<engine::TemplateAsset> prefab = loading.IsCompleted() ? loading.Result() : nullptr;
    // The card is tested again because it may have gone while the template was loading.
    if (!prefab || !card) co_return;
    const ObjectHandle shown = prefab->document.Instantiate(card->parent());
    if (!shown) co_return;
    // Placed at the card's world position, shifted by -2 in depth.
    shown->transform().SetPosition(card->transform().position() + Vector3{0, 0, -2});
    ApplySpeed(*shown);
    // Goes through whole milliseconds: at speed 3 the block stays for 0.666 seconds.
    co_yield engine::WaitForSeconds(CombatTimeInMiliSeconds(2) / 1000.0);
    engine::Destroy(shown.get());
}
