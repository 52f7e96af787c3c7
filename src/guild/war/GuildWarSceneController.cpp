/*
 * Runs the rumble screen: it sets the parts in their opening positions, answers the transition,
 * loading, tutorial and back messages, and fetches the war status before animating an update.
 * Awake subscribes and Start places the parts; SCREEN_INITIALIZED then starts StartRoutine, which
 * waits for the status and plays AnimateGuildWarUpdate. A later UPDATE_GUILD_WAR_STATUS also
 * fetches first, but is put off while the rankings or info popup is visible. Touch is a single
 * switch on the screen manager, turned off by transitions and refreshes and back on at the end of
 * StartRoutine. The cliff explosions loop in a coroutine of their own and hold back while
 * _isAnimating is set.
 */
#include "guild/war/GuildWarSceneController.h"
#include "guild/war/GuildWarSceneParts.h"

#include <string>

#include "assets/AssetPrefab.h"
#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "collection/IncompleteDeckPopup.h"
#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "events/EventInfoPopup.h"
#include "events/LTEManager.h"
#include "guild/GuildWarManager.h"
#include "guild/war/GuildMatchRankingsPopup.h"
#include "guild/war/GuildWarEnergyBar.h"
#include "guild/war/GuildWarMatchDisplay.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"
#include "responses/HeaderResponses.h"
#include "state/DeckManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/EditDeckPopup.h"
#include "ui/Fader.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Moves relative to the present position, so a second call would add up. A null object is skipped.
void ShiftY(engine::GameObject* object, float by) {
    if (!object) return;
    engine::Vector3 at = object->transform().localPosition();
    at.y += by;
    object->transform().SetLocalPosition(at);
}

// Sets x outright, so repeating it changes nothing, unlike ShiftY.
void PlaceX(engine::GameObject* object, float x) {
    if (!object) return;
    engine::Vector3 at = object->transform().localPosition();
    at.x = x;
    object->transform().SetLocalPosition(at);
}

}  // namespace

using namespace guildwarscene;

// Without a screen manager touch counts as enabled, and the setter below does nothing.
bool GuildWarSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens ? screens->TouchEnabled() : true;
}

void GuildWarSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

Popup* GuildWarSceneController::infoPopup() const {
    return _infoPopup.get();
}

void GuildWarSceneController::Awake() {
    AddListeners();
}

void GuildWarSceneController::OnDestroy() {
    RemoveListeners();
}

void GuildWarSceneController::AddListeners() {
    Messenger::AddListener("SCREEN_TRANSITION_IN", this, &GuildWarSceneController::ScreenTransitionIn);
    Messenger::AddListener("SCREEN_TRANSITION_OUT", this, &GuildWarSceneController::ScreenTransitionOut);
    Messenger::AddListener("SCREEN_INITIALIZED", this, &GuildWarSceneController::OnScreenInitialized);
    Messenger::AddListener("SCREEN_LOADED", this, &GuildWarSceneController::OnScreenLoaded);
    // Without a rumble record at creation the screen never refreshes by itself.
    listensForRefresh_ = CurrentWar() != nullptr;
    // The answer is kept in a field because RemoveListeners needs to know later whether this
    // listener was added.
    if (listensForRefresh_)
        Messenger::AddListener("UPDATE_GUILD_WAR_STATUS", this, &GuildWarSceneController::OnUpdateGuildWarStatus);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &GuildWarSceneController::EndTutorial);
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &GuildWarSceneController::GoBack);
}

void GuildWarSceneController::RemoveListeners() {
    Messenger::RemoveListener("SCREEN_TRANSITION_IN", this, &GuildWarSceneController::ScreenTransitionIn);
    Messenger::RemoveListener("SCREEN_TRANSITION_OUT", this, &GuildWarSceneController::ScreenTransitionOut);
    Messenger::RemoveListener("SCREEN_INITIALIZED", this, &GuildWarSceneController::OnScreenInitialized);
    Messenger::RemoveListener("SCREEN_LOADED", this, &GuildWarSceneController::OnScreenLoaded);
    // Tests the stored flag and not CurrentWar(), whose answer may have changed since, so that
    // what is removed matches what was added.
    if (listensForRefresh_)
        Messenger::RemoveListener("UPDATE_GUILD_WAR_STATUS", this, &GuildWarSceneController::OnUpdateGuildWarStatus);
    Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &GuildWarSceneController::EndTutorial);
    Messenger::RemoveListener("BACK_BUTTON_PRESSED", this, &GuildWarSceneController::GoBack);
}

void GuildWarSceneController::Start() {
    // The shifts in InitialPlacement are relative, so a second run would push the parts further
    // out.
    if (placed_) return;
    placed_ = true;
    InitialPlacement();
}

// Puts the screen in its state before the entrance: the bottom parts 5 lower, the top bar 2 higher
// (from y 4.4 to 6.4), the backdrop at 0.8 and the red tint invisible.
void GuildWarSceneController::InitialPlacement() {
    if (EnergyBar) EnergyBar->gameObject().SetActive(false);
    ShiftY(FightButtonGroup.get(), -5.0f);
    ShiftY(WaitingText.get(), -5.0f);
    ShiftY(TopCenterUI.get(), 2.0f);
    PlaceX(PlayerRankingsTab.get(), -1.14f);
    PlaceX(OpponentRankingsTab.get(), 1.14f);
    if (Background) Background->transform().SetLocalScale({0.8f, 0.8f, 1});
    if (SkyRedTintFader) {
        SkyRedTintFader->SetAlpha(0);
        if (IsUltraWide()) {
            engine::Vector3 at = SkyRedTintFader->transform().localPosition();
            at.x += 0.64f;
            SkyRedTintFader->transform().SetLocalPosition(at);
        }
    }
    // Everything is hidden first and a projectile is shown again when it gets a slot, so any
    // surplus stays hidden.
    for (const auto& projectile : Projectiles)
        if (projectile) projectile->SetActive(false);
    std::vector<engine::GameObject*> left;
    for (const auto& projectile : Projectiles)
        if (projectile) left.push_back(projectile.get());
    for (const auto& slot : ProjectileSlots) {
        if (!slot || left.empty()) continue;
        // Draws without repeats: the pick is an index into left and must stay below its size, and
        // the drawn entry is erased. With three left it is 0 to 2, next time 0 or 1.
        const int pick = random_.Range(0, static_cast<int>(left.size()));
        engine::GameObject* projectile = left[static_cast<std::size_t>(pick)];
        left.erase(left.begin() + pick);
        projectile->SetParent(slot.get(), false);
        // Clearing position and rotation after the change of parent puts the projectile exactly on
        // its slot.
        projectile->transform().SetLocalPosition({});
        projectile->transform().SetLocalEulerAngles({});
        projectile->SetActive(true);
        if (auto* particles = projectile->GetComponent<engine::ParticleSystem>()) _particleSystems.emplace_back(particles);
    }
    if (const auto event = CurrentWar())
        if (GuildWarManager* war = Managers::GuildWar()) war->MarkGuildWarAsSeen(event->EventID);
}

void GuildWarSceneController::ScreenTransitionIn() {
    // Touch stays off after the zoom; StartRoutine turns it on when its steps are done.
    touchEnabled(false);
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {1, 1, 1}, 0.6, engine::Ease::InOutQuad)->Play();
}

void GuildWarSceneController::ScreenTransitionOut() {
    touchEnabled(false);
    if (Background)
        engine::TweenTo::LocalScale(Background->transform(), {0.8f, 0.8f, 1}, 0.6, engine::Ease::InOutQuad)->Play();
    // Takes 0.25 s, so the bar is gone before the 0.6 s zoom ends.
    PlayMoveY(TopCenterUI.get(), 2.5f, 0.25, engine::Ease::InQuad);
}

void GuildWarSceneController::OnScreenInitialized() {
    StartCoroutine(StartRoutine());
}

void GuildWarSceneController::OnScreenLoaded() {
    // StartRoutine shows completed achievements itself at a fixed point, so the automatic display
    // is turned off.
    if (AchievementManager* achievements = Managers::Achievement()) achievements->SetAutoShowCompleted(false);
}

void GuildWarSceneController::Message(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, kMessageSeconds, 0.0f, 600.0f, 208.0f);
}

// The opening sequence, each step waiting for the one before: leader unlock, status request, then
// achievements and milestone rewards, and last the war update. During a tutorial the achievements
// and rewards are skipped.
engine::Routine GuildWarSceneController::StartRoutine() {
    touchEnabled(false);
    if (DeckManager* decks = Managers::Deck()) {
        engine::Routine unlock = decks->ShowLeaderUnlock({});
        co_yield std::move(unlock);
    }
    // Shared between this routine and the reply callback, so the flag stays valid for whichever of
    // them lasts longer.
    auto answered = std::make_shared<bool>(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {}, {}, false, false) : nullptr);
    if (GuildWarManager* war = Managers::GuildWar()) {
        war->GetGuildWarStatus([answered, loading](GetGuildWarStatusResponse&) {
            if (loading) loading->Hide();
            *answered = true;
        });
        engine::WaitUntil reply = UntilSet(answered);
        co_yield reply;
    } else if (loading) {
        // With no war manager there is no reply to wait for, so the loading popup goes at once.
        loading->Hide();
    }
    if (TutorialActive()) {
        engine::Routine update = AnimateGuildWarUpdate();
        co_yield std::move(update);
    } else {
        if (AchievementManager* achievements = Managers::Achievement()) {
            engine::Routine quests = achievements->ShowCompletedAchievements();
            co_yield std::move(quests);
        }
        if (LTEManager* events = Managers::Events()) {
            engine::Routine milestones = events->ShowCompleteMilestoneRewards(8, false);
            co_yield std::move(milestones);
        }
        engine::Routine update = AnimateGuildWarUpdate();
        co_yield std::move(update);
    }
    touchEnabled(true);
    // Sent after touch is back on, so listeners find the screen ready for input.
    Messenger::Broadcast("SCENE_READY");
}

// Sends the refresh message again when the popup hides, which leads back to
// OnUpdateGuildWarStatus. If the other popup is visible by then, the refresh is put off once more.
void GuildWarSceneController::DeferRefresh(Popup& popup) {
    popup.setOnHide([](Popup&) { Messenger::Broadcast("UPDATE_GUILD_WAR_STATUS"); });
}

void GuildWarSceneController::OnUpdateGuildWarStatus() {
    if (_rankingsPopup && _rankingsPopup->IsVisible()) {
        DeferRefresh(*_rankingsPopup);
        return;
    }
    if (_infoPopup && _infoPopup->IsVisible()) {
        DeferRefresh(*_infoPopup);
        return;
    }
    touchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Updating...", "Updating..."), {}, {}, false, false) : nullptr);
    GuildWarManager* war = Managers::GuildWar();
    if (!war) return;
    // The reply can arrive after the screen is gone. The watch is therefore checked before this is
    // used, while the loading popup is hidden in either case.
    const engine::LifetimeWatch alive = Watch();
    war->GetGuildWarStatus([this, alive, loading](GetGuildWarStatusResponse&) {
        if (loading) loading->Hide();
        if (alive.Alive()) StartCoroutine(AnimateGuildWarUpdate());
    });
}

void GuildWarSceneController::EndTutorial() {
    const auto event = CurrentWar();
    // Goes on only during a running match and while the second rumble tutorial is unfinished. The
    // first is then completed before the event for the match is sent.
    if (!MatchInProgress(event.get(), Now()) || TutorialComplete(RUMBLE_TUTORIAL_2_ID)) return;
    if (TutorialManager* tutorials = Managers::Tutorial()) {
        tutorials->AutoCompleteTutorial(RUMBLE_TUTORIAL_1_ID);
        tutorials->EventTriggered("guildWarMatchInProgress");
    }
}

void GuildWarSceneController::GoBack() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

void GuildWarSceneController::MoveCliffs(const char* state) {
    PlaySound("GuildWar/SFX_island_move");
    if (LeftCliffAnimator) LeftCliffAnimator->Play(state);
    if (RightCliffAnimator) RightCliffAnimator->Play(state);
}

void GuildWarSceneController::FadeSky(float alpha) {
    if (SkyRedTintFader) engine::TweenTo::Property(*SkyRedTintFader, "alpha", alpha, 1.0)->Play();
}

void GuildWarSceneController::StopExplosions() {
    // The handle is cleared as well, so a later call finds nothing running.
    if (explosionChain_.IsRunning()) StopCoroutine(explosionChain_);
    explosionChain_ = {};
}

// Stops the old chain first, so two never run side by side.
void GuildWarSceneController::StartExplosions(float delay) {
    StopExplosions();
    explosionChain_ = StartCoroutine(ShowExplosion(delay));
}

// Loops until StopExplosions ends it. A positive delay sets the first wait; zero or less gives a
// random 3 to 5 s. With the 1 s showing time added, later blasts come 4 to 6 s apart.
engine::Routine GuildWarSceneController::ShowExplosion(float delay) {
    float wait = delay > 0 ? delay : random_.Range(3.0f, 5.0f);
    while (true) {
        co_yield engine::WaitForSeconds(wait);
        // Checked after the wait, so it reflects the present state. If it fails, this round passes
        // without a blast and the loop goes on.
        if (MatchInProgress(CurrentWar().get(), Now()) && !_isAnimating) {
            const bool right = random_.Range(0, 2) == 1;
            PlaySound(right ? "GuildWar/SFX_explosion2" : "GuildWar/SFX_explosion1");
            if (auto& explosion = right ? RightExplosion : LeftExplosion) {
                // The object is built inactive and switched off after each round, so it must be
                // activated before it plays.
                explosion->gameObject().SetActive(true);
                explosion->Play();
            }
            if (auto& cliff = right ? RightCliffAnimator : LeftCliffAnimator) cliff->Play("shake");
            explosions_.push_back(right ? 1 : 0);
        }
        co_yield engine::WaitForSeconds(1.0);
        // Both sides are switched off, whichever one played.
        for (const auto& explosion : {LeftExplosion, RightExplosion})
            if (explosion) explosion->gameObject().SetActive(false);
        wait = random_.Range(3.0f, 5.0f);
    }
}
