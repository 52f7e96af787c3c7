/*
 * Builds the lost-connection screen and runs its controller. On waking, the controller records
 * whether the game had been ready, stops the tweens and starts the managers' shutdown; Start then
 * picks the wording from that record. The MANAGERS_SHUTDOWN message reveals the retry button, a
 * tap runs the connect routine, and a good probe restarts the game while a failed one brings the
 * button back.
 */
#include "core/LostConnectionScene.h"

#include <functional>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/LocalizationUtil.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

using Quobbly::Utils::LocalizationUtil;

void ConnectionLostSceneController::Wire(engine::Label& message, engine::Label& retry,
                                         engine::GameObject& button,
                                         std::vector<engine::Label*> buttonTexts) {
    MessageText = &message;
    RetryText = &retry;
    RetryButton = &button;
    // Clearing first makes a second call replace the button texts instead of adding to them.
    RetryButtonTexts.clear();
    for (engine::Label* text : buttonTexts) RetryButtonTexts.emplace_back(text);
}

void ConnectionLostSceneController::Awake() {
    // The button stays hidden until MANAGERS_SHUTDOWN arrives, so a tap cannot start a restart
    // before that.
    if (RetryButton) RetryButton->SetActive(false);
    if (RetryText) RetryText->gameObject().SetActive(false);
    // The listener is in place before the shutdown starts below, so the message is caught even if
    // it is sent at once.
    Messenger::AddListener("MANAGERS_SHUTDOWN", this, &ConnectionLostSceneController::ShowRetryButton);
    // Read before anything is torn down: it tells a lost game from a failed start-up.
    wasReady_ = VyxCore::AbstractManagers::IsReady();
    engine::Tween::KillAll();
    engine::GameObject* managers = engine::GameObject::FindWithTag("Managers");
    VyxCore::AbstractManagers* registry =
        managers ? managers->GetComponent<VyxCore::AbstractManagers>() : nullptr;
    // Covers a tagged object that does not carry the registry itself. With no tagged object this
    // search is skipped and the error below is logged.
    if (!registry && managers) registry = engine::GameObject::FindObjectOfType<VyxCore::AbstractManagers>();
    if (!registry) {
        SLog::Default::Error("Managers object not found");
    } else {
        StartCoroutine(registry->DestroyAllManagers());
    }
    // Runs whether or not a registry was found, because the retry button needs input even if it
    // was switched off earlier.
    engine::Input::SetUIInputEnabled(true);
}

void ConnectionLostSceneController::Start() {
    std::string message, retry, button;
    // The second argument is the key and the first the fallback: "Reconnecting..." is looked up as
    // "UI Text/Reconnecting" and shown with its dots when there is no translation.
    if (wasReady_) {
        message =
            LocalizationUtil::LocalizeMessage("Oops... Server Connection Lost", "Server Connection Lost");
        retry = LocalizationUtil::LocalizeUI("Reconnecting...", "Reconnecting");
        button = LocalizationUtil::LocalizeUI("Reconnect");
    } else {
        message = LocalizationUtil::LocalizeMessage("Oops... No Server Connection", "No Server Connection");
        retry = LocalizationUtil::LocalizeUI("Connecting...", "Connecting");
        button = LocalizationUtil::LocalizeUI("Connect");
    }
    if (MessageText) MessageText->SetText(message);
    if (RetryText) RetryText->SetText(retry);
    for (const auto& text : RetryButtonTexts) {
        if (text) text->SetText(button);
    }
}

void ConnectionLostSceneController::OnDestroy() {
    // Undoes the registration made in Awake; name, object and method have to match it.
    Messenger::RemoveListener("MANAGERS_SHUTDOWN", this, &ConnectionLostSceneController::ShowRetryButton);
}

void ConnectionLostSceneController::ShowRetryButton() {
    if (RetryButton) RetryButton->SetActive(true);
}

void ConnectionLostSceneController::OnRetry() {
    StartCoroutine(ConnectRoutine());
}

engine::Routine ConnectionLostSceneController::ConnectRoutine() {
    // Hiding the button also keeps a second tap from starting another routine, which would replace
    // probe_ while this one waits on it.
    if (RetryButton) RetryButton->SetActive(false);
    if (RetryText) RetryText->gameObject().SetActive(true);
    co_yield nullptr;
    probe_ = engine::HttpRequest::Get(AppInfo::MeridaneServerUrl());
    probe_->Send();
    // The predicate holds a raw pointer to the request, so probe_ must not be reset until the wait
    // has ended.
    engine::WaitUntil ended(std::bind(&engine::HttpRequest::isDone, probe_.get()));
    co_yield ended;
    const bool reachable =
        engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    // An answer alone is not enough: the network has to be reachable, both error checks clear and
    // at least one byte received. An error-free reply with an empty body counts as a failure.
    const bool success =
        reachable && !probe_->isNetworkError() && !probe_->isHttpError() && probe_->downloadedBytes() > 0;
    if (!success) {
        SLog::Network::Warn("Server probe failed: " + (probe_->isNetworkError()
                                                           ? probe_->error()
                                                           : std::to_string(probe_->responseCode())));
    }
    // Released only here because the log above still reads the probe.
    probe_.reset();
    if (success) {
        if (RetryText) RetryText->SetText(LocalizationUtil::LocalizeUI("Connected") + "!");
        Restart::RestartGame();
    } else {
        // Swaps button and label back to how they were before the tap, so the next tap starts a
        // fresh probe.
        if (RetryButton) RetryButton->SetActive(true);
        if (RetryText) RetryText->gameObject().SetActive(false);
    }
}

void LostConnectionScene::Build(engine::Scene&) {
    engine::GameObject& root = engine::GameObject::Create("LostConnection");
    engine::Label& message = engine::GameObject::Create("MessageText", &root).AddComponent<engine::Label>();
    engine::Label& retry = engine::GameObject::Create("RetryText", &root).AddComponent<engine::Label>();
    engine::GameObject& button = engine::GameObject::Create("RetryButton", &root);
    engine::Button& tap = button.AddComponent<engine::Button>();
    tap.SetSize({4, 1});
    engine::Label& label = engine::GameObject::Create("Label", &button).AddComponent<engine::Label>();
    // The controller wakes on adding, so its references are wired on an inactive root first.
    root.SetActive(false);
    ConnectionLostSceneController& controller = root.AddComponent<ConnectionLostSceneController>();
    controller.Wire(message, retry, button, {&label});
    // The callback keeps a handle and tests it, so a tap that arrives after the controller is gone
    // does nothing.
    tap.onClick.AddListener(controller,
                            [c = engine::Handle<ConnectionLostSceneController>(&controller)](auto) {
                                if (c) c->OnRetry();
                            });
    root.SetActive(true);
}
