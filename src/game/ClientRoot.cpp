#include "game/ClientRoot.h"

#include <memory>

#include "battle/CombatAnimator.h"
#include "battle/CombatScreen.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/DeckEntry.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "cardviews/RecycleCardScroller.h"
#include "core/Restart.h"
#include "engine/SceneManager.h"
#include "game/RegistryTable.h"
#include "game/ScreenSetup.h"
#include "game/SpriteLoadingTestSceneController.h"
#include "game/Startup.h"
#include "net/JsonConverter.h"
#include "ui/EditDeckPopup.h"
#include "ui/TScreenNames.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/HudTemplates.h"

namespace {

void RegisterMissingScreens() {
    for (int screen = 0; screen <= static_cast<int>(TScreen::None); ++screen) {
        const auto value = static_cast<TScreen>(screen);
        if (!TScreenNames::Has(value)) continue;
        const std::string name = *TScreenNames::Get(value);
        if (!engine::SceneManager::IsRegistered(name))
            engine::SceneManager::Register(name, [](engine::Scene&) {});
    }
}

}  // namespace

void ClientRoot::Install() {
    // The registry's table first: the boot scene creates the registry from it.
    RegistryTable::Install();
    Startup::RegisterScene();
    Restart::RegisterScenes();
    CombatScreen::RegisterScene();
    SpriteLoadingTestSceneController::RegisterScene();
    RegisterMissingScreens();
    CardView::RegisterTemplates();
    CardInfoPopup::RegisterTemplate();
    RecycleCardScroller::RegisterTemplate();
    CardFilterPopup::RegisterTemplate();
    DeckEntry::RegisterTemplate();
    EditDeckPopup::RegisterTemplate();
    MaxFusionPreviewPopup::RegisterTemplate();
    CombatAnimator::RegisterTemplates();
    HudTemplates::Register();
    HomeTemplates::Register();
    // Before anything else hears of a scene load: the popup layer adjusts the main camera.
    ScreenSetup::InstallMainCameras();
    auto installed = std::make_shared<bool>(false);
    engine::SceneManager::AddSceneLoaded([installed](engine::Scene&, engine::LoadSceneMode) {
        if (*installed) return;
        *installed = true;
        JsonConverterSetup::RegisterCustomConverters();
    });
}
