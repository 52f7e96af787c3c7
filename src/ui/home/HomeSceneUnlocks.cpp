// The home scene's feature unlocks, parallax, background, characters, overlay and slot machine
// buttons.
#include <algorithm>

#include "assets/AssetBundleManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/VyxDebug.h"
#include "engine/TemplateDocument.h"
#include "records/IAdEligibility.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceSlotMachineData.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeNeighbours.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

// Yields null both without a player manager and when the manager holds no configuration, so each
// caller tests the result before reading a field.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

}  // namespace

// Runs in a fixed order: the islands refresh their locks first, and only then are their
// ShouldUnlock flags read. This method only raises newFeaturesUnlocked; playing the unlocks is
// left to the poll in TimerLoop, which can wait for a quiet moment.
void HomeSceneController::OnPlayerUpdate() {
    for (auto& island : _islands)
        if (island) island->RefreshLockStatus();
    const auto config = Config();
    // A missing configuration counts as "guild island off", so the button is synced in that case
    // too.
    if (!(config && config->GuildIslandEnabled)) SyncGuildButtonToIsland();
    for (auto& island : _islands)
        if (island && island->ShouldUnlock) newFeaturesUnlocked = true;
}

// The early returns leave newFeaturesUnlocked as it is, so an unlock that arrives during a
// tutorial or under an open popup stays pending and is tried again at the next tick.
void HomeSceneController::checkNewFeaturesUnlocked() {
    const IHomeTutorial* tutorial = IHomeTutorial::Current();
    if (tutorial && tutorial->IsActive()) return;
    const PopupManager* popups = Managers::Popup();
    if (popups && popups->popupIsOpen()) return;
    if (!newFeaturesUnlocked) return;
    // Lowered before the coroutine starts, so that the next tick does not start another pass for
    // the same request.
    newFeaturesUnlocked = false;
    StartCoroutine(unlockFeatures());
}

// The check comes before the wait, so the first one happens as soon as the loop starts.
engine::Routine HomeSceneController::TimerLoop() {
    while (true) {
        checkNewFeaturesUnlocked();
        co_yield engine::WaitForSeconds(kUnlockCheckSeconds);
    }
}

engine::Routine HomeSceneController::unlockFeatures() {
    VyxDebug::Assert(!_areFeaturesUnlocking,
                     "Started unlockFeatures() while it was already running, that's a no-no!");
    // One loading island holds back the whole pass. Empty handles count as not loading, so a
    // destroyed island cannot keep it waiting.
    engine::WaitWhile loading([this] {
        return std::any_of(_islands.begin(), _islands.end(),
                           [](const auto& island) { return island && island->LoadingAsset; });
    });
    co_yield loading;
    touchEnabled(false);
    bool guildUnlocked = false;
    _areFeaturesUnlocking = true;
    const auto config = Config();
    // Read once, before the waits, so that the loop and the tutorial step below decide by the same
    // value even if the configuration changes meanwhile.
    const bool guildIsland = config && config->GuildIslandEnabled;
    // A copy: an island destroyed meanwhile reads as empty.
    const std::vector<engine::Handle<MainMenuIslandView>> islands = _islands;
    for (const auto& island : islands) {
        // Skipped before any wait: with five islands of which two play an unlock, the pass spends
        // two spacings, not five.
        if (!island || !island->ShouldUnlock) continue;
        const bool guilds = island->Feature == "guilds";
        if (guilds) guildUnlocked = true;
        if (island->gameObject().activeSelf()) {
            // The island may be destroyed during this wait, which is why its handle is tested
            // again before the animation.
            co_yield engine::WaitForSeconds(kUnlockSpacingSeconds);
            if (island) island->PlayUnlockAnimation();
        } else if (guilds && !guildIsland) {
            co_yield engine::WaitForSeconds(kUnlockSpacingSeconds);
            if (guildButton) guildButton->PlayUnlockAnimation();
            // The button played the hidden island's unlock: a later pass must not play it again.
            if (island) island->ShouldUnlock = false;
        }
    }
    touchEnabled(true);
    _areFeaturesUnlocking = false;
    // The guild tutorial is offered only where the guild has an island; an unlock played by the
    // guild button ends without it.
    if (guildUnlocked && guildIsland) {
        co_yield engine::WaitForSeconds(1.0);
        if (IHomeTutorial* tutorial = IHomeTutorial::Current())
            tutorial->OfferEvent(TutorialEvents::TRIGGER_GUILD_TUTORIAL, std::nullopt);
    }
    co_yield engine::NextFrame{};
}

void HomeSceneController::OnMenuScroll(const engine::ScrollArea& area) {
    const ScreenManager* screens = Managers::Screen();
    if ((screens && screens->IsUltraWide()) || !ScrollBackground || !BackgroundScroller) return;
    const engine::ScrollArea& strip = *BackgroundScroller;
    float x = 0;
    // A view longer than the strip centres it: visible 12 and strip 10 give x = 1.
    if (area.visibleLength() > strip.contentLength()) {
        x = (area.visibleLength() - strip.contentLength()) / 2;
    } else {
        const engine::GameObject* content = area.content();
        const float contentX = content ? content->transform().localPosition().x : 0.0f;
        // The sky moves a third as far as the content. With content 30, visible 12 and the content
        // at -3, x is 18 / 6 - 1 = 2 before the clamp; with the content at -9 it is 0.
        x = (area.contentLength() - area.visibleLength()) / 6 + contentX / 3;
        x = std::clamp(x, -kParallaxLimit, kParallaxLimit);
    }
    ScrollBackground->transform().SetLocalPosition({x, 0, 0});
}

// No template, no asset name or the default name keeps the background already in the scene.
// Otherwise the old one stays until the new asset has loaded, so a failed load changes nothing.
engine::Task<void> HomeSceneController::PopulateBackground(
    std::optional<ServiceAssetPrefabData> backgroundTemplate) {
    if (!backgroundTemplate || !backgroundTemplate->assetName ||
        *backgroundTemplate->assetName == DEFAULT_BACKGROUND)
        co_return;
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (!assets || !cancellation_) co_return;
    // Taken before the await because the controller can be destroyed while the asset loads; it is
    // tested before any member is touched again.
    const engine::LifetimeWatch alive = Watch();
    engine::Task<std::shared_ptr<engine::TemplateAsset>> loading = assets->LoadAsset<engine::TemplateAsset>(
        *backgroundTemplate->assetName, backgroundTemplate->assetBundleID, false, cancellation_->Token());
    std::shared_ptr<engine::TemplateAsset> loaded = co_await loading;
    if (!alive.Alive() || !loaded) co_return;
    // Parent and position are read while the old background still exists, since it is destroyed
    // before the copy is made.
    engine::GameObject* parent = _background ? _background->gameObject().parent() : nullptr;
    // The new background stands where the old one stood, behind the islands.
    const engine::Vector3 at =
        _background ? _background->gameObject().transform().localPosition() : engine::Vector3{};
    if (_background) engine::Destroy(&_background->gameObject());
    engine::GameObject* copy = loaded->document.Instantiate(parent);
    if (!copy) co_return;
    copy->transform().SetLocalPosition(at);
    _background = copy->GetComponent<HomeScreenBackground>();
    // From here OnMenuScroll moves the new sky. When the component names none yet,
    // ScrollBackground is left unchanged.
    if (_background && _background->SkyBackground()) ScrollBackground = _background->SkyBackground();
}

// Both characters are loaded together; with only one present, neither is.
void HomeSceneController::LoadCharacters() {
    if (_character1 && _character2) MainMenuCharacter::LoadCharacters(*_character1, *_character2);
}

void HomeSceneController::LoadIslandOverlays() {
    if (!ChallengeIslandOverlay) return;
    const auto config = Config();
    if (config && config->ChallengeOverlayAsset && config->ChallengeOverlayAsset->assetName) {
        ChallengeIslandOverlay->LoadAsset(config->ChallengeOverlayAsset, "Prefabs/", "Prefabs/LoadWheel");
    } else {
        ChallengeIslandOverlay->gameObject().SetActive(false);
    }
}

// Shows one of three buttons: the plain one without a pull, the free pull with a VIP pass, the ad
// pull without. A missing configuration or missing slot info counts as no pull.
void HomeSceneController::RefreshSlotMachineButton() {
    const auto config = Config();
    const IHomeSlotMachine* slots = IHomeSlotMachine::Current();
    const auto info = slots ? slots->SlotInfo() : nullptr;
    const bool pulls = config && config->MysteryBoxFreePullAvailable() && info &&
                       info->AdPullState != SlotMachineAdPullState::Unavailable;
    if (_slotMachineButton) _slotMachineButton->SetActive(!pulls);
    const bool vip = AdEligibility::HasVIPPass();
    if (_slotMachineFreePullButton) _slotMachineFreePullButton->SetActive(pulls && vip);
    if (_slotMachineAdPullButton) _slotMachineAdPullButton->SetActive(pulls && !vip);
}

// Without a screen manager touches read as off, and the setter below does nothing.
bool HomeSceneController::touchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->TouchEnabled();
}

void HomeSceneController::touchEnabled(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}
