/*
 * Gives the rumble screen's sources access to the managers and short ways to start tweens. A
 * lookup whose manager is absent answers with 0, null or false, and a sound is skipped. The
 * vertical moves share one relative tween builder, so their distances add to wherever the object
 * stands, while the horizontal move goes to a fixed place. The wait polls a shared flag that a
 * callback sets.
 */
#include "guild/war/GuildWarSceneParts.h"

#include "assets/AudioManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "guild/GuildWarManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "tutorial/TutorialManager.h"
#include "ui/ScreenManager.h"

namespace guildwarscene {

namespace {

std::shared_ptr<engine::Tween> MoveY(engine::GameObject& object, float by, double seconds, engine::Ease ease) {
    auto tween = engine::TweenTo::LocalPosition(object.transform(), engine::Axis::Y, by, seconds, ease);
    tween->SetRelative(true);
    return tween;
}

bool IsSet(const std::shared_ptr<bool>& flag) {
    return *flag;
}

}  // namespace

// Without a clock the time is 0, so a match with a positive start time counts as not started.
std::int64_t Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

std::shared_ptr<const ServiceEventData> CurrentWar() {
    const GuildWarManager* war = Managers::GuildWar();
    return war ? war->CurrentGuildWar() : nullptr;
}

// Both bounds are strict: with a start of 100 and an end of 200, the match is in progress from 101
// to 199.
bool MatchInProgress(const ServiceEventData* event, std::int64_t now) {
    return event && event->GuildWarData && now < event->EndTime && event->GuildWarData->MatchStartTime < now;
}

bool TutorialComplete(int id) {
    const TutorialManager* tutorials = Managers::Tutorial();
    return tutorials && tutorials->IsTutorialComplete(id);
}

bool TutorialActive() {
    const TutorialManager* tutorials = Managers::Tutorial();
    return tutorials && tutorials->IsActive();
}

bool IsUltraWide() {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->IsUltraWide();
}

void PlaySound(const char* name) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(name);
}

void PlayMoveY(engine::GameObject* object, float by, double seconds, engine::Ease ease) {
    if (object) MoveY(*object, by, seconds, ease)->Play();
}

void PlayChainY(engine::GameObject* object, float first, double firstSeconds, engine::Ease firstEase, float second,
                double secondSeconds, engine::Ease secondEase) {
    if (!object) return;
    auto chain = engine::TweenChain::Create();
    chain->Append(MoveY(*object, first, firstSeconds, firstEase)).Append(MoveY(*object, second, secondSeconds, secondEase));
    chain->SetTarget(*object);
    chain->Play();
}

// The target is absolute, so repeating the move with the same value causes no drift.
void MoveX(engine::GameObject* object, float to, double seconds) {
    if (object)
        engine::TweenTo::LocalPosition(object->transform(), engine::Axis::X, to, seconds, engine::Ease::InQuad)->Play();
}

// The bound call keeps its own share of the flag, so the flag outlives whichever of the waiter and
// the setter goes first.
engine::WaitUntil UntilSet(std::shared_ptr<bool> flag) {
    return engine::WaitUntil(std::bind(&IsSet, std::move(flag)));
}

}  // namespace guildwarscene
