/*
 * Holds one reward choice and rebuilds its view whenever that choice is replaced. Init and a
 * successful reroll both set choice_ and then call Fill. Reroll starts the AwaitReroll coroutine,
 * with rerolling_ barring a second one until the first has ended, and OnDestroy cancels the
 * request through rerollCancel_. Select leaves choice_ alone and waits for the server's reply to
 * hide the popup.
 */
#include "ui/RewardChoicePopup.h"

#include <string>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Task.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "responses/CardResponses.h"
#include "records/ServiceRewardChoiceData.h"
#include "state/ItemManager.h"

RewardChoicePopup& RewardChoicePopup::Init(std::shared_ptr<ServiceRewardChoiceData> choice) {
    Popup::Init();
    choice_ = std::move(choice);
    Fill();
    return *this;
}

void RewardChoicePopup::OnDestroy() {
    // A reroll still under way has nobody left to show its options to.
    rerollCancel_.Cancel();
}

// With LimitedRerolls off the remaining count is ignored, so 0 left still allows a reroll; with it
// on, 0 left refuses. No choice also refuses.
bool RewardChoicePopup::RerollAvailable() const {
    return choice_ && (!choice_->LimitedRerolls || choice_->RerollsRemaining > 0);
}

void RewardChoicePopup::Fill() {
    if (Options) {
        // Clears the old slots first, so that a refill after a reroll does not add to them.
        for (engine::GameObject* child : Options->Children()) engine::Destroy(child);
        if (choice_) {
            for (const auto& option : choice_->Options) {
                if (option) engine::GameObject::Create("Option " + std::to_string(option->ID), Options.get());
            }
        }
    }
    if (RerollCost) RerollCost->SetText(choice_ ? std::to_string(choice_->RerollHCCost) : std::string());
    if (RerollButton) RerollButton->SetActive(RerollAvailable());
}

void RewardChoicePopup::Select(int optionID) {
    ItemManager* items = Managers::Items();
    if (!choice_ || !items) return;
    // The reply may come after the popup is gone, so the callback holds a handle and checks it.
    engine::Handle<Popup> self(this);
    items->SelectRewardChoice(*choice_, optionID, [self](RewardChoiceResponse&) {
        if (self) self->Hide();
    });
}

void RewardChoicePopup::Reroll() {
    if (rerolling_ || !RerollAvailable()) return;
    rerolling_ = true;
    StartCoroutine(AwaitReroll());
}

engine::Routine RewardChoicePopup::AwaitReroll() {
    ItemManager* items = Managers::Items();
    if (!items) {
        rerolling_ = false;
        co_return;
    }
    engine::Task<RewardOptionsResponse> task = items->RerollRewardChoice(rerollCancel_.Token());
    co_yield task;
    // Cleared before the outcome is looked at, so a failed reroll can be tried again.
    rerolling_ = false;
    if (!task.IsCompleted()) {
        if (task.IsFaulted()) SLog::Default::Warn("The reward choice was not rerolled: " + task.ErrorText());
        co_return;
    }
    const auto& choices = task.Result().rewards;
    // An empty list or a null first entry keeps the old choice on screen.
    if (!choices.empty() && choices.front()) {
        choice_ = choices.front();
        Fill();
    }
}

void RewardChoicePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        RewardChoicePopup& popup = root.AddComponent<RewardChoicePopup>();
        popup.Options = engine::GameObject::Create("Options", &root).handle();
        engine::GameObject& reroll = engine::GameObject::Create("RerollButton", &root);
        auto& button = reroll.AddComponent<engine::Button>();
        button.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Reroll(); });
        popup.RerollButton = reroll.handle();
        engine::GameObject& cost = engine::GameObject::Create("RerollCost", &reroll);
        popup.RerollCost = &cost.AddComponent<engine::Label>();
    });
}
