/*
 * Ends a run once on the home screen: the broadcast only sets a flag, and the per-frame poll acts
 * on it, writing the reason and then the object tree.
 */
#include "app/HomeRun.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/UiTree.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeSceneController.h"

HomeRun::HomeRun(Writer writer) : writer_(std::move(writer)) {
    Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [this]() { ready_ = true; });
}

HomeRun::~HomeRun() {
    // The listener captures this object, so its lifetime is ended before the members go.
    owner_.End();
}

void HomeRun::Poll() {
    if (done_) return;
    const auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
    if (!home) return;
    // Readiness is looked at first, so a waiting popup counts only while the broadcast has not
    // come.
    if (ready_) {
        Finish("home screen: ready");
    } else if (const std::string popup = home->StartupWaitingPopup(); !popup.empty() && TakesTouches()) {
        Finish("home screen: start-up waits on " + popup);
    }
}

// A popup still playing its opening (a reward reveal) takes no touches yet: it waits on no one.
bool HomeRun::TakesTouches() {
    const PopupManager* popups = Managers::Popup();
    if (!popups) return true;
    const std::vector<Popup*> visible = popups->visiblePopups();
    return visible.empty() || visible.back()->IsTouchEnabled();
}

void HomeRun::Finish(const std::string& why) {
    done_ = true;
    writer_(why);
    writer_(engine::UiTree::Print(false));
}
