/*
 * Builds, fills and plays the popup that celebrates a newly unlocked leader. RegisterTemplate
 * stores a builder that creates the object tree and sets the handles the other methods use. Init
 * puts the popup in its locked state and subscribes to the skeleton's events, so it has to run
 * before the popup is shown. OnShow then starts Celebrate, and the animation played there reports
 * back through OnAnimationEvent, which removes the lock and frees the island. Outside the builder
 * each handle is tested before use, so a template may lack parts.
 */
#include "portraits/LeaderUnlockPopup.h"

#include <memory>

#include "assets/AudioManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/StringFormat.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"
#include "state/CardManager.h"

LeaderUnlockPopup& LeaderUnlockPopup::Init(const Quobbly::Data::Card& card, int level) {
    Popup::Init();
    ShowSound.clear();
    HideSound.clear();
    cardID_ = card.ID;
    level_ = level;
    std::string title = Quobbly::Utils::LocalizationUtil::LocalizeMessage(kTitleText, kTitleKey);
    // The name goes in after localisation, so a translation can put {x} anywhere; a card named Ada
    // gives "You Unlocked Ada!".
    StringFormat::ReplaceAll(title, "{x}", card.Name());
    if (Title) Title->SetText(std::move(title));
    if (Lock) Lock->SetActive(true);
    if (Island) {
        const CardManager* cards = Managers::Card();
        // Prefers the card manager's shared card. Without a manager or a match the island gets its
        // own copy, so it doesn't depend on the lifetime of the caller's reference.
        auto model = cards ? cards->GetCardByID(card.ID) : nullptr;
        Island->Init(model ? model : std::make_shared<Quobbly::Data::Card>(card), level, 0);
        Island->SetLocked(true);
    }
    // The id starts at -1 and is kept after the first subscription, so a repeated Init doesn't add
    // a second listener that would handle each event twice.
    if (UnlockAnimation && eventListener_ < 0)
        eventListener_ = UnlockAnimation->state().Event.AddListener(
            *this,
            [this](engine::TrackEntry&, const engine::SkeletonEvent& event) { OnAnimationEvent(event); });
    return *this;
}

void LeaderUnlockPopup::OnAnimationEvent(const engine::SkeletonEvent& event) {
    // With the template's times the lock vanishes at 0.9 s, and the island stays locked until the
    // beam at 1.3 s. Events with other names are ignored.
    if (event.name == kLockExplosion) {
        if (Lock) Lock->SetActive(false);
    } else if (event.name == kLightningBeam) {
        if (Island) {
            Island->SetLocked(false);
            Island->ShowExpression(LeaderIsland::Expression::Victory, kVictorySeconds);
        }
    }
}

void LeaderUnlockPopup::OnShow() {
    Popup::OnShow();
    if (ContinueButton) ContinueButton->SetActive(false);
    StartCoroutine(Celebrate());
}

engine::Routine LeaderUnlockPopup::PlaySoundLater() {
    co_yield engine::WaitForSeconds(kSoundDelaySeconds);
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(kSound);
}

engine::Routine LeaderUnlockPopup::Celebrate() {
    // Runs beside this routine, so the 0.52 s sound delay doesn't hold up the animation.
    StartCoroutine(PlaySoundLater());
    if (UnlockAnimation) {
        engine::TrackEntryPtr entry = UnlockAnimation->state().SetAnimation(0, kAnimation, false);
        // With the template's 2.4 s animation the button appears at about 2.4 s and the popup
        // hides at about 4.4 s. A null entry skips this wait.
        if (entry) co_yield engine::WaitForTrackEntry(entry);
    } else {
        // Without the fanfare the lock simply breaks.
        if (Lock) Lock->SetActive(false);
        if (Island) Island->SetLocked(false);
        co_yield nullptr;
    }
    if (ContinueButton) ContinueButton->SetActive(true);
    co_yield engine::WaitForSeconds(kCloseDelaySeconds);
    Hide();
}

void LeaderUnlockPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        LeaderUnlockPopup& popup = root.AddComponent<LeaderUnlockPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 3.2f, 0});
        popup.Title = &title.AddComponent<engine::Label>();
        engine::GameObject& islandObject = engine::GameObject::Create("Island", &root);
        LeaderIsland& island = islandObject.AddComponent<LeaderIsland>();
        engine::GameObject& ground = engine::GameObject::Create("Ground", &islandObject);
        ground.transform().SetLocalPosition({0, -1.4f, 0.1f});
        island.Island = &ground.AddComponent<engine::SpriteView>();
        island.Island->SetSize({4.0f, 2.0f});
        engine::GameObject& portrait = engine::GameObject::Create("Portrait", &islandObject);
        island.Portrait = &portrait.AddComponent<engine::SpriteView>();
        engine::GameObject& name = engine::GameObject::Create("Name", &islandObject);
        name.transform().SetLocalPosition({0, -2.3f, 0});
        island.NameText = &name.AddComponent<engine::Label>();
        engine::GameObject& level = engine::GameObject::Create("Level", &islandObject);
        level.transform().SetLocalPosition({0, -2.8f, 0});
        island.LevelText = &level.AddComponent<engine::Label>();
        popup.Island = &island;
        engine::GameObject& lock = engine::GameObject::Create("Lock", &root);
        lock.transform().SetLocalPosition({0, -0.6f, -0.1f});
        lock.AddComponent<engine::SpriteView>("icon_lock").SetSize({1.2f, 1.2f});
        popup.Lock = &lock;
        engine::GameObject& button = engine::GameObject::Create("ContinueButton", &root);
        button.transform().SetLocalPosition({0, -3.6f, 0});
        button.AddComponent<engine::Label>().SetText(
            Quobbly::Utils::LocalizationUtil::LocalizeUI("Continue"));
        popup.ContinueButton = &button;
        auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
        auto data = std::make_shared<engine::SkeletonData>();
        // The event names are the ones OnAnimationEvent compares, and both times lie inside the
        // 2.4 s length; an event that never fired would leave the lock or the island closed.
        data->AddAnimation(kAnimation, kAnimationSeconds,
                           {engine::SkeletonEvent(kLockExplosion, kLockExplosionAt),
                            engine::SkeletonEvent(kLightningBeam, kLightningBeamAt)});
        skeleton.SetSkeletonData(std::move(data));
        popup.UnlockAnimation = &skeleton;
    });
}
