// What the upgrade and fusion sequences move and sound: the result card's bounce, the copy's pop-in,
// the effects' skeletal animations (played on the popup, so that they stop with it) and the sounds.
#include "assets/AudioManager.h"
#include "cardviews/PopMotion.h"
#include "cardviews/UpgradeCardPopup.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace {

using engine::Ease;
using PopMotion::ScaleAndMove;
using PopMotion::Uniform;

}  // namespace

// Plays the four steps of kResultBounce in turn on the result card. They last 0.1 + 0.2 + 0.15 +
// 0.1 = 0.55 seconds, so a delay of 0.1 ends the bounce at 0.65, the wait UpgradeCard makes after
// calling this.
void UpgradeCardPopup::BounceResultCard(double delay) {
    if (!UpgradeResultCard) return;
    engine::Transform& t = UpgradeResultCard->transform();
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    if (delay > 0) chain->AppendInterval(delay);
    // Paired by index with kResultBounce, so both arrays must keep the same length.
    const Ease eases[] = {Ease::InQuad, Ease::OutQuad, Ease::InQuad, Ease::OutQuad};
    for (std::size_t i = 0; i < kResultBounce.size(); ++i)
        chain->Append(
            ScaleAndMove(t, Uniform(kResultBounce[i].first), {}, kResultBounce[i].second, eases[i]));
    chain->Play();
}

void UpgradeCardPopup::PopInCard2() {
    if (!Card2) return;
    // A tween still running on this object would fight the new chain over the scale.
    engine::Tween::StopAll(Card2->gameObject());
    engine::Transform& t = Card2->transform();
    t.SetLocalScale(Uniform(0.5f));
    auto chain = engine::TweenChain::Create();
    chain->SetAutoRemove(true);
    chain->Append(ScaleAndMove(t, Uniform(1.1f), {}, 0.15, Ease::InQuad))
        .Append(ScaleAndMove(t, Uniform(1.0f), {}, 0.1, Ease::OutQuad));
    // The callback runs later, when the view may be gone, so it holds a handle and looks the view
    // up again.
    const engine::Handle<CardView> shown = Card2;
    chain->OnBegin([shown] {
        if (CardView* view = shown.get()) view->gameObject().SetActive(true);
    });
    chain->Play();
}

void UpgradeCardPopup::PlayAnimation(const engine::Handle<engine::GameObject>& holder,
                                     const std::string& name, int track) {
    // Recorded before the skeleton is looked up, so the list names the chosen animation even when
    // the holder or its skeleton is absent.
    _lastUpgradeAnimations.push_back(name);
    engine::GameObject* object = holder.get();
    auto* skeleton = object ? object->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton) return;
    StartCoroutine(Quobbly::Utils::ScreenUtil::Play(skeleton, name, track));
}

void UpgradeCardPopup::PlaySound(const char* name) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(name);
}
