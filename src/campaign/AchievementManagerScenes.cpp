// What scene changes do to the quest manager: the automatic display of completed quests by
// screen, the quest toast that lives on the popup layer, and the events that start a display.
#include "campaign/AchievementManager.h"
#include "campaign/QuestToastNotification.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// The screens without quest display: no toast, no automatic showing.
bool QuietScreen(TScreen screen) {
    return screen == TScreen::Start || screen == TScreen::Intro || screen == TScreen::Combat;
}

}  // namespace

void AchievementManager::AutoShow() {
    if (_autoShowCompleted) StartCoroutine(ShowCompletedAchievements());
}

void AchievementManager::OnTutorialDeactivated() {
    _paused = false;
    AutoShow();
}

void AchievementManager::OnSceneReady() {
    AutoShow();
}

void AchievementManager::OnSceneLoaded() {
    // The running display stops at its next step; a new one may start at once.
    ++_runGeneration;
    _paused = false;
    _showing = false;
    const ScreenManager* screens = Managers::Screen();
    const TScreen screen = screens ? screens->CurrentScreen() : TScreen::None;
    _autoShowCompleted = !QuietScreen(screen);
    if (!_autoShowCompleted || _questToast) return;
    PopupManager* popups = Managers::Popup();
    engine::GameObject* layer = popups ? popups->V2Container() : nullptr;
    if (!layer || !engine::Templates::IsRegistered(kQuestToastTemplate)) return;
    engine::GameObject* toast = engine::Templates::Instantiate(kQuestToastTemplate, layer);
    if (!toast) return;
    toast->SetName("QuestToast");
    toast->transform().SetLocalPosition({0, 0, -20});
    _questToast = toast;
}

void AchievementManager::OnNavigatingAway() {
    const ScreenManager* screens = Managers::Screen();
    if (!screens || !QuietScreen(screens->NextScreen()) || !_questToast) return;
    engine::Destroy(_questToast.get());
    _questToast = nullptr;
}

void AchievementManager::RegisterQuestToastTemplate() {
    QuestToastNotification::RegisterTemplate();
}
