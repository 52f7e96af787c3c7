#include "app/HomeRun.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/UiTree.h"
#include "ui/home/HomeSceneController.h"

HomeRun::HomeRun(Writer writer) : writer_(std::move(writer)) {
    Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [this]() { ready_ = true; });
}

HomeRun::~HomeRun() {
    owner_.End();
}

void HomeRun::Poll() {
    if (done_) return;
    const auto* home = engine::GameObject::FindObjectOfType<HomeSceneController>();
    if (!home) return;
    if (ready_) {
        Finish("home screen: ready");
    } else if (const std::string popup = home->StartupWaitingPopup(); !popup.empty()) {
        Finish("home screen: start-up waits on " + popup);
    }
}

void HomeRun::Finish(const std::string& why) {
    done_ = true;
    writer_(why);
    writer_(engine::UiTree::Print(false));
}
