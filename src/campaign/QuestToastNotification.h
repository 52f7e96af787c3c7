#pragma once
// The toast that slides in from the top with a quest's new progress, one quest at a time, while no
// popup is open and never on the battle, start or intro screens. A tap opens the quests popup at
// that quest. It lives on the quest manager's toast object, whose template is "Prefabs/QuestToast".
#include <deque>

#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

class QuestView;

class QuestToastNotification : public engine::Component {
  public:
    engine::Handle<QuestView> questView;
    // The two places of the slide, in the toast object's space.
    engine::Vector3 hiddenTransform{0, 6.6f, 0};
    // Wholly under the screens' top bar, whose lowest texts (the energy timer) it would cover.
    engine::Vector3 activeTransform{0, 2.75f, 0};
    float displayDuration = 4.0f;
    float animationDuration = 0.25f;

    const std::deque<int>& achievementsToDisplay() const { return queue_; }
    bool isActive() const { return isActive_; }

    // Queues a quest whose toast was never shown, then starts a run.
    void OnProgressUpdated(int questID);
    // A scene load hides a toast on screen at once; a run goes on with the next quest.
    void OnSceneLoaded();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The toast object's template, its view a mini quest row.
    static void RegisterTemplate();

  private:
    void StartRun();
    engine::Routine ToastRoutine();
    void SlideIn();
    void SlideOut();
    void HideView();

    std::deque<int> queue_;
    bool isActive_ = false;
    bool started_ = false;
    bool listening_ = false;
    int sceneLoadedId_ = 0;
    ListenerId listenerId_{};
};
