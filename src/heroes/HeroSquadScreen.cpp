#include "heroes/HeroSquadScreen.h"

#include <memory>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/HeroTrainingTemplates.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "net/GameServiceResponse.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceUserTaskData.h"
#include "ui/PopupManager.h"

namespace {

constexpr float kSlotSpacing = 4.6f;

bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

// A copy that keeps what training reads beyond the card record (the record's own copy drops it).
std::shared_ptr<ServiceDeckCommanderData> CopyHero(const ServiceDeckCommanderData& hero) {
    auto copy = std::make_shared<ServiceDeckCommanderData>(hero);
    copy->TrainingLevel = hero.TrainingLevel;
    copy->SquadID = hero.SquadID;
    copy->UserID = hero.UserID;
    return copy;
}

}  // namespace

void HeroSquadSceneController::Awake() {
    Messenger::AddListener<>(TrainingStatus::kUpdated, Watch(), [this] { RedrawTraining(); });
}

void HeroSquadSceneController::Start() {
    if (PopupManager* popups = Managers::Popup()) {
        _leaderTrainingPopup = popups->Load<LeaderTrainingPopup>();
        _leaderTrainingCompletePopup = popups->Load<LeaderTrainingCompletePopup>();
        if (_leaderTrainingPopup) {
            _leaderTrainingPopup->DontDestroyOnHide = true;
            engine::Handle<HeroSquadSceneController> self(this);
            _leaderTrainingPopup->setOnCompleteTraining([self] {
                if (self) self->CompleteTraining();
            });
            _leaderTrainingPopup->setOnInstantTrain([self](int cardID) {
                if (self) self->InstantTrain(cardID);
            });
            _leaderTrainingPopup->setOnGetMore([self] {
                if (self && self->_leaderTrainingPopup) self->_leaderTrainingPopup->Hide();
            });
        }
        if (_leaderTrainingCompletePopup) _leaderTrainingCompletePopup->DontDestroyOnHide = true;
    }
    ShowSquad();
    RedrawTraining();
    Messenger::Broadcast("SCENE_READY");
}

void HeroSquadSceneController::ShowSquad() {
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    if (!heroes || !HeroesContainer) return;
    const auto squad = heroes->GetCommanders();
    const float first = -kSlotSpacing * (static_cast<float>(squad.size()) - 1) / 2;
    for (std::size_t i = 0; i < squad.size(); ++i) {
        const std::string name = "Slot" + std::to_string(i);
        HeroSquadSlot& slot = herotemplates::Slot(*HeroesContainer, name.c_str(),
                                                  {first + kSlotSpacing * static_cast<float>(i), 1.2f, 0});
        slot.Init(*squad[i], static_cast<int>(i % 3) + 1);
        engine::Handle<HeroSquadSceneController> self(this);
        engine::Handle<HeroSquadSlot> tapped(&slot);
        slot.SetOnClick([self, tapped] {
            if (self && tapped) self->ShowTrainingPopup(*tapped);
        });
        _heroes.emplace_back(&slot);
    }
}

void HeroSquadSceneController::RedrawTraining() {
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto tasks = heroes ? heroes->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    const bool running = !tasks.empty();
    if (StartTrainingMessage) StartTrainingMessage->SetActive(!running);
    if (TrainingProgressDisplay) {
        TrainingProgressDisplay->gameObject().SetActive(running);
        if (running) {
            const ServiceDeckCommanderData* hero = heroes->GetCommander(tasks.front()->TaskID1);
            const auto cost = hero ? heroes->GetTrainingReqForLevel(hero->TrainingLevel + 1) : nullptr;
            TrainingProgressDisplay->Init(tasks.front(), cost ? static_cast<float>(cost->TimeRequired) : 0.0f);
        }
    }
    for (const auto& slot : _heroes) {
        if (!slot || !slot->model()) continue;
        const ServiceDeckCommanderData* hero = heroes ? heroes->GetCommander(slot->model()->CardID) : nullptr;
        if (hero && hero->TrainingLevel != slot->model()->TrainingLevel)
            slot->Init(*hero, slot->Leader ? slot->Leader->island() : 0);
        const bool inTraining = running && tasks.front()->TaskID1 == slot->model()->CardID;
        slot->InTraining(inTraining);
        slot->ShowTrainingInProgress(inTraining);
    }
}

void HeroSquadSceneController::ShowTrainingPopup(HeroSquadSlot& slot) {
    if (!_leaderTrainingPopup || !slot.model()) return;
    _leaderTrainingPopup->Init(*slot.model(), &slot);
    _leaderTrainingPopup->Show();
}

void HeroSquadSceneController::CompleteTraining() {
    HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto tasks = heroes ? heroes->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    if (tasks.empty()) return;
    const ServiceDeckCommanderData* hero = heroes->GetCommander(tasks.front()->TaskID1);
    if (!hero) return;
    // The fanfare starts from the level before the step.
    auto before = CopyHero(*hero);
    engine::Handle<HeroSquadSceneController> self(this);
    heroes->CompleteHeroTraining(tasks.front()->Index, [self, before](GameServiceResponse& reply) {
        if (!self || !Succeeded(reply)) return;
        self->ShowComplete(*before);
    });
}

void HeroSquadSceneController::InstantTrain(int cardID) {
    HeroTrainingManager* heroes = Managers::HeroTraining();
    const ServiceDeckCommanderData* hero = heroes ? heroes->GetCommander(cardID) : nullptr;
    if (!hero) return;
    auto before = CopyHero(*hero);
    engine::Handle<HeroSquadSceneController> self(this);
    heroes->InstantHeroTraining(cardID, [self, before](GameServiceResponse& reply) {
        if (!self || !Succeeded(reply)) return;
        self->ShowComplete(*before);
    });
}

void HeroSquadSceneController::ShowComplete(const ServiceDeckCommanderData& before) {
    if (_leaderTrainingPopup) _leaderTrainingPopup->Hide();
    Messenger::Broadcast<>(TrainingStatus::kUpdated);
    if (!_leaderTrainingCompletePopup) return;
    _leaderTrainingCompletePopup->Init(before);
    _leaderTrainingCompletePopup->ShowOrQueue();
}

void HeroSquadSceneController::RegisterScene() {
    herotemplates::RegisterPopups();
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& root = engine::GameObject::Create("HeroSquadSceneController");
        engine::GameObject& sky = engine::GameObject::Create("Background", &root);
        sky.transform().SetLocalPosition({0, 0, 5});
        sky.AddComponent<engine::SpriteView>("hero_squad_background").SetSize({19.2f, 10.8f});
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 4.6f, 0});
        auto& caption = title.AddComponent<engine::Label>(Quobbly::Utils::LocalizationUtil::LocalizeUI("Hero Squad"));
        caption.SetSize({8, 0.8f});
        auto& controller = root.AddComponent<HeroSquadSceneController>();
        controller.HeroesContainer = &engine::GameObject::Create("Heroes", &root);
        controller.TrainingProgressDisplay = &herotemplates::Status(root, "TrainingStatus", {0, -3.9f, 0});
        engine::Handle<HeroSquadSceneController> self(&controller);
        controller.TrainingProgressDisplay->SetOnClick([self](TrainingStatus&) {
            if (!self) return;
            // The running training's hero opens on its training popup.
            const auto& task = self->TrainingProgressDisplay->task();
            for (const auto& slot : self->_heroes)
                if (slot && slot->model() && task && slot->model()->CardID == task->TaskID1)
                    self->ShowTrainingPopup(*slot);
        });
        engine::GameObject& invite = engine::GameObject::Create("StartTrainingMessage", &root);
        invite.transform().SetLocalPosition({0, -3.9f, 0});
        invite.AddComponent<engine::Label>(Quobbly::Utils::LocalizationUtil::LocalizeUI("Tap a hero to train!"))
            .SetSize({8, 0.8f});
        controller.StartTrainingMessage = &invite;
    });
}
