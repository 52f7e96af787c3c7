#include "heroes/ResearchScreen.h"

#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/UiLabel.h"
#include "heroes/ResearchTemplates.h"
#include "records/Combo.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "state/ComboManager.h"
#include "ui/PopupManager.h"

namespace {

constexpr float kPodSpacing = 4.2f;

bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

}  // namespace

void ResearchSceneController::Start() {
    researchtemplates::RegisterPopups();
    if (PopupManager* popups = Managers::Popup()) {
        _researchPopup = popups->Load<ResearchPopup>();
        _progressPopup = popups->Load<ResearchProgressPopup>();
    }
    engine::Handle<ResearchSceneController> self(this);
    if (_researchPopup) {
        _researchPopup->DontDestroyOnHide = true;
        _researchPopup->SetOnStartResearch([self](int card1, int card2, int slot) {
            ComboManager* combos = Managers::Combo();
            if (!self || !combos) return;
            combos->StartResearch(card1, card2, slot, [self, slot](ResearchComboResponse& reply) {
                if (self && Succeeded(reply)) self->Started(slot);
            });
        });
        _researchPopup->SetOnInstantResearch([self](int card1, int card2, int slot) {
            ComboManager* combos = Managers::Combo();
            if (!self || !combos || !self->_researchPopup) return;
            const auto recipe = combos->GetComboResult(card1, card2);
            combos->InstantResearch(card1, card2, slot, self->_researchPopup->instantResearchCost(),
                                    [self, slot, recipe](CompleteResearchResponse& reply) {
                                        if (!self || !Succeeded(reply) || !recipe) return;
                                        self->RefreshPods();
                                        if (PopupManager* popups = Managers::Popup())
                                            if (auto* reveal = popups->Load<ResearchCompletePopup>()) {
                                                reveal->Init(ServiceComboCardData(*recipe), slot);
                                                reveal->Show();
                                            }
                                    });
        });
    }
    if (_progressPopup) {
        _progressPopup->DontDestroyOnHide = true;
        _progressPopup->setOnFinishNow([self](int slot) {
            ComboManager* combos = Managers::Combo();
            if (!self || !combos) return;
            combos->RushResearch(slot, [self](RushComboResearchResponse&) {
                if (self) self->RefreshPods();
            });
            if (self->_progressPopup) self->_progressPopup->Hide();
        });
        _progressPopup->AddWatchedAdListener([self] {
            if (self) self->RefreshPods();
        });
    }
    for (const auto& pod : Pods) {
        if (!pod) continue;
        pod->OnClick = [self](ResearchSlot& tapped) {
            if (self) self->OnPodClicked(tapped);
        };
    }
    Messenger::Broadcast("SCENE_READY");
}

ResearchSlot* ResearchSceneController::Pod(int slot) const {
    for (const auto& pod : Pods)
        if (pod && pod->Index == slot) return pod.get();
    return nullptr;
}

void ResearchSceneController::RefreshPods() {
    for (const auto& pod : Pods)
        if (pod) pod->Refresh();
}

void ResearchSceneController::Started(int slot) {
    ResearchSlot* pod = Pod(slot);
    if (!pod) return;
    pod->Refresh();
    pod->CloseDoor([](ResearchSlot& closed) {
        if (closed.PodAnimator) closed.PodAnimator->Play("ResearchInProgress");
    });
}

void ResearchSceneController::Complete(int slot) {
    ComboManager* combos = Managers::Combo();
    if (!combos) return;
    const auto recipe = combos->GetResearchedCombo(slot);
    if (!recipe) return;
    engine::Handle<ResearchSceneController> self(this);
    combos->CompleteResearch(slot, [self, slot, recipe](CompleteResearchResponse& reply) {
        if (!self || !Succeeded(reply)) return;
        self->RefreshPods();
        PopupManager* popups = Managers::Popup();
        if (auto* reveal = popups ? popups->Load<ResearchCompletePopup>() : nullptr) {
            reveal->Init(ServiceComboCardData(*recipe), slot);
            reveal->Show();
        }
    });
}

void ResearchSceneController::OnPodClicked(ResearchSlot& pod) {
    switch (pod.Status()) {
        case ResearchSlot::ResearchStatus::Empty:
            if (_researchPopup) {
                _researchPopup->Index(pod.Index);
                _researchPopup->Init();
                _researchPopup->Show();
            }
            break;
        case ResearchSlot::ResearchStatus::InProgress:
            if (_progressPopup) {
                _progressPopup->Init(pod.Index);
                _progressPopup->Show();
            }
            break;
        case ResearchSlot::ResearchStatus::Complete:
            Complete(pod.Index);
            break;
        case ResearchSlot::ResearchStatus::Locked:
            break;
    }
}

void ResearchSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("ResearchSceneController");
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 3.4f, 0});
        title.AddComponent<engine::Label>(Quobbly::Utils::LocalizationUtil::LocalizeUI("Research"));
        auto& controller = root.AddComponent<ResearchSceneController>();
        engine::GameObject& pods = engine::GameObject::Create("Pods", &root);
        pods.transform().SetLocalPosition({0, 0.2f, 0});
        for (int slot = 1; slot <= kPods; ++slot) {
            const std::string name = "Pod" + std::to_string(slot);
            controller.Pods.emplace_back(&researchtemplates::Pod(
                pods, name.c_str(), {kPodSpacing * static_cast<float>(slot - 2), 0, 0}, slot));
        }
    });
}
