// The popup's slider and texts and the batch loop the variants share.
#include "battle/MultiAutoBattlePopup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceConfigData.h"
#include "responses/BattleResponses.h"
#include "state/PlayerManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/SliderBar.h"

using Quobbly::Utils::LocalizationUtil;

MultiAutoBattlePopup& MultiAutoBattlePopup::Init(const std::string& iconSpriteName, int energyAmount,
                                                 int maximum) {
    if (Icon) {
        Icon->SetSpriteName(iconSpriteName);
        Icon->gameObject().SetActive(true);
    }
    if (IconHolder) IconHolder->gameObject().SetActive(false);
    return Init(energyAmount, maximum);
}

MultiAutoBattlePopup& MultiAutoBattlePopup::Init(const std::optional<ServiceAssetPrefabData>& icon,
                                                 int energyAmount, int maximum) {
    if (icon && IconHolder) {
        // The sprite stays until the asset is there to take its place.
        IconHolder->SetCallback([this](engine::GameObject* loaded) {
            if (!loaded) return;
            if (IconHolder) IconHolder->gameObject().SetActive(true);
            if (Icon) Icon->gameObject().SetActive(false);
        });
        IconHolder->LoadAsset(icon, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
    }
    return Init(energyAmount, maximum);
}

MultiAutoBattlePopup& MultiAutoBattlePopup::Init(int energyAmount, int maximum) {
    Popup::Init();
    confirmed_ = false;
    if (EnergyText) EnergyText->SetText(std::to_string(energyAmount));
    if (InfoText)
        InfoText->SetText(
            LocalizationUtil::LocalizeUI("Auto Battle will resolve battles immediately using Auto-Play."));
    if (BattlesText) BattlesText->SetText(LocalizationUtil::LocalizeUI("Battles:"));
    if (TitleText) TitleText->SetText(LocalizationUtil::LocalizeUI("Auto Battle"));
    for (const auto& text : ActionTexts)
        if (text) text->SetText(LocalizationUtil::LocalizeUI("Confirm"));
    maxBattles_ = maximum;
    if (Slider) {
        // Once: the caller may change the slider before the popup has ever been shown.
        if (sliderListener_ == 0)
            sliderListener_ =
                Slider->OnValueChanged.AddListener(*this, [this](int value) { UpdateBattles(value); });
        engine::GameObject* cameraObject = engine::GameObject::FindWithTag("PopupCamera");
        Slider->LoadData(maximum, 1, maximum,
                         cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr);
    }
    // The maximum, not the slider's value: a maximum of 0 chooses no battle although the slider
    // cannot go below 1.
    UpdateBattles(maximum);
    return *this;
}

void MultiAutoBattlePopup::UpdateBattles(int battles) {
    battleCount_ = battles;
    if (BattlesCounterText) BattlesCounterText->SetText(std::to_string(battles));
}

void MultiAutoBattlePopup::OnConfirm() {
    PopupManager* popups = Managers::Popup();
    // A second tap while the popup hides would start a second run.
    if (!popups || confirmed_) return;
    confirmed_ = true;
    // The popup stays, hidden, for the run to read; a screen change takes it and stops the run.
    DontDestroyOnHide = true;
    Hide();
    popups->StartCoroutine(Run().OwnedBy(Watch()), false);
}

engine::Routine MultiAutoBattlePopup::Run() {
    engine::Routine run = StartBattling();
    co_yield std::move(run);
    engine::Destroy(&gameObject());
}

int MultiAutoBattlePopup::BatchBattles(int batchSize, int played) const {
    return std::min(batchSize, battleCount_ - played);
}

engine::Routine MultiAutoBattlePopup::AfterABattle(std::shared_ptr<AutoBattleResponse>) {
    co_yield nullptr;
}

engine::Routine MultiAutoBattlePopup::ProcessBattles() {
    const int total = battleCount_;
    if (total <= 0) co_return;
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // A batch size of 0 or less would send batches of nothing without end.
    const int batch =
        std::max(1, config ? config->MultiAutoBattlesPerCall : ServiceConfigData().MultiAutoBattlesPerCall);
    PopupManager* popups = Managers::Popup();
    const engine::Handle<LoadingPopup> loading(
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Running Battles"), {}, {}, false, true,
                                 static_cast<float>(total))
               : nullptr);
    CombatDataList combatDataList;
    int played = 0;
    while (played < total) {
        auto kept = std::make_shared<std::shared_ptr<AutoBattleResponse>>();
        AutoBattleCallback callback = [kept](AutoBattleResponse& response) {
            *kept = std::make_shared<AutoBattleResponse>(response);
        };
        engine::Routine request = Battle(batch, played, std::move(callback));
        co_yield std::move(request);
        const std::shared_ptr<AutoBattleResponse> response = *kept;
        if (!response || !response->Response || !response->Response->Result) break;
        if (response->BattleData) combatDataList.push_back(response->BattleData);
        engine::Routine after = AfterABattle(response);
        co_yield std::move(after);
        // Whole batches, also for a short last one: the popup shows no more than its maximum.
        played += batch;
        if (loading) loading->Value(static_cast<float>(played));
    }
    co_yield engine::WaitForSeconds(1.0);
    if (PopupManager* manager = Managers::Popup(); manager && loading) manager->Hide(loading.get());
    if (combatDataList.empty()) co_return;
    engine::Routine after = AfterBattling(std::move(combatDataList));
    co_yield std::move(after);
}
