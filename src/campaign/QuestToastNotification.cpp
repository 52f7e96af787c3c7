/*
 * Collects quest IDs from progress broadcasts and shows them one after another by sliding a single
 * quest row in and out. OnProgressUpdated fills queue_, StartRun launches ToastRoutine, and
 * isActive_ keeps a second routine from starting while one drains the queue. A run ends when the
 * queue is empty or the screen is a quiet one; IDs still waiting then stay queued until a later
 * progress update or scene load calls StartRun again.
 */
#include "campaign/QuestToastNotification.h"

#include <algorithm>
#include <string>

#include "assets/AudioManager.h"
#include "campaign/AchievementManager.h"
#include "campaign/QuestView.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

bool QuietScreen() {
    const ScreenManager* screens = Managers::Screen();
    const TScreen screen = screens ? screens->CurrentScreen() : TScreen::None;
    return screen == TScreen::Combat || screen == TScreen::Start || screen == TScreen::Intro;
}

bool AnyPopupOpen() {
    const PopupManager* popups = Managers::Popup();
    return popups && popups->popupIsOpen();
}

}  // namespace

void QuestToastNotification::Start() {
    if (started_) return;
    started_ = true;
    isActive_ = false;
    HideView();
    if (questView)
        questView->SetOnShowInfo(
            [](int questID) { Messenger::Broadcast<int>("DISPLAY_ACHIEVEMENTS_POPUP", questID); });
    if (sceneLoadedId_ == 0) {
        // The scene callback captures a plain this, so it asks the watch whether the component
        // still lives before touching it.
        const engine::LifetimeWatch alive = Watch();
        sceneLoadedId_ =
            engine::SceneManager::AddSceneLoaded([this, alive](engine::Scene&, engine::LoadSceneMode) {
                if (alive.Alive()) OnSceneLoaded();
            });
    }
    StartRun();
}

void QuestToastNotification::OnEnable() {
    if (listening_) return;
    listening_ = true;
    listenerId_ = Messenger::AddListener<int>("ACHIEVEMENT_PROGRESS_UPDATED", Watch(),
                                              [this](int questID) { OnProgressUpdated(questID); });
}

void QuestToastNotification::OnDisable() {
    if (!listening_) return;
    listening_ = false;
    Messenger::RemoveListener("ACHIEVEMENT_PROGRESS_UPDATED", listenerId_);
}

void QuestToastNotification::OnDestroy() {
    if (sceneLoadedId_ != 0) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = 0;
}

void QuestToastNotification::OnProgressUpdated(int questID) {
    const AchievementManager* quests = Managers::Achievement();
    // An ID already waiting is not added twice: with 7 in the queue, another update for 7 leaves
    // one entry. StartRun is called either way, so even such an update can resume a queue left
    // over from a quiet screen.
    const bool queued = std::find(queue_.begin(), queue_.end(), questID) != queue_.end();
    if (!queued && quests && quests->IsNewAchievement(questID)) queue_.push_back(questID);
    StartRun();
}

void QuestToastNotification::OnSceneLoaded() {
    HideView();
    // A run in progress is not interrupted, since isActive_ makes this call do nothing; it serves
    // the IDs left behind by a run that has ended.
    StartRun();
}

void QuestToastNotification::HideView() {
    if (!questView) return;
    // Stopped first, or a slide under way would move the row off the hidden place again. It finds
    // the slides by the target that SlideIn and SlideOut set.
    engine::Tween::StopAll(questView->gameObject());
    questView->transform().SetLocalPosition(hiddenTransform);
    questView->gameObject().SetActive(false);
}

void QuestToastNotification::StartRun() {
    if (isActive_ || queue_.empty() || !gameObject().activeInHierarchy()) return;
    isActive_ = true;
    StartCoroutine(ToastRoutine());
}

engine::Routine QuestToastNotification::ToastRoutine() {
    co_yield engine::WaitForSeconds(0.5);
    while (true) {
        // Tested before the pop, so a quiet screen ends the run without losing an ID.
        if (queue_.empty() || QuietScreen()) break;
        // The ID stays queued while a popup is open; each retry goes through the screen test
        // again.
        if (AnyPopupOpen()) {
            co_yield engine::WaitForSeconds(1.0);
            continue;
        }
        const int questID = queue_.front();
        queue_.pop_front();
        AchievementManager* quests = Managers::Achievement();
        auto quest = quests ? quests->GetAchievement(questID) : nullptr;
        if (!quest || !questView) continue;
        // Active before SlideIn, because AnimateProgress runs the bar's fill only on an active
        // bar.
        questView->gameObject().SetActive(true);
        questView->initialize(quest, true);
        SlideIn();
        quests->MarkOldAchievement(questID);
        // With the default times this waits 4.25 seconds, slide included, and the slide out adds
        // 0.25.
        co_yield engine::WaitForSeconds(animationDuration + displayDuration);
        SlideOut();
        co_yield engine::WaitForSeconds(animationDuration);
        if (questView) questView->gameObject().SetActive(false);
    }
    isActive_ = false;
}

void QuestToastNotification::SlideIn() {
    questView->transform().SetLocalPosition(hiddenTransform);
    auto tween = engine::TweenTo::LocalPosition(questView->transform(), activeTransform, animationDuration,
                                                engine::Ease::OutQuad);
    tween->SetTarget(questView->gameObject());
    tween->Play();
    questView->AnimateProgress();
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound("UI/quobbly_quest_progress");
}

void QuestToastNotification::SlideOut() {
    // Checked here because the row may have gone during the wait; SlideIn relies on the routine's
    // own check just before it.
    if (!questView) return;
    auto tween = engine::TweenTo::LocalPosition(questView->transform(), hiddenTransform, animationDuration,
                                                engine::Ease::InQuad);
    tween->SetTarget(questView->gameObject());
    tween->Play();
}

void QuestToastNotification::RegisterTemplate() {
    QuestView::RegisterTemplates();
    if (engine::Templates::IsRegistered(AchievementManager::kQuestToastTemplate)) return;
    engine::Templates::Register(AchievementManager::kQuestToastTemplate, [](engine::GameObject& root) {
        auto& toast = root.AddComponent<QuestToastNotification>();
        engine::GameObject* row = engine::Templates::Instantiate(QuestViewMini::kTemplate, &root);
        // Without a row questView stays empty, and the routine then drops the IDs it takes.
        if (!row) return;
        row->SetName("QuestView");
        row->transform().SetLocalPosition(toast.hiddenTransform);
        toast.questView = row->GetComponent<QuestView>();
    });
}
