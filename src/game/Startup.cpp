#include "game/Startup.h"

#include <locale>

#include "assets/AssetBundleManager.h"
#include "assets/PartitionsManager.h"
#include "assets/SplashScreenManager.h"
#include "battle/CombatManager.h"
#include "battle/ResumeBattlePopup.h"
#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/LocalizationPackage.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/WaitForTween.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "platform/GameServices.h"
#include "records/ServiceConfigData.h"
#include "services/AnalyticsManager.h"
#include "services/DebugController.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/RestartQorvPopup.h"
#include "ui/ScreenManager.h"

namespace {

constexpr const char* kDefaultLoadingMessages[Startup::kLoadingMessageCount] = {
    "Shuffling the deck...",
    "Polishing the cards...",
    "Waking the heroes...",
    "Sharpening the swords...",
    "Counting the coins...",
    "Drawing the battle lines...",
    "Tuning the arena...",
    "Rolling for initiative...",
    "Summoning the crowd...",
    "Charging the combos...",
    "Raising the banners...",
    "Checking the rule book...",
    "Oiling the slot machine...",
    "Feeding the mascots...",
    "Mapping the campaign...",
    "Calling the guild...",
    "Lighting the torches...",
    "Stacking the rewards...",
    "Almost there...",
};

void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

Startup::Startup(SceneRefs refs)
    : GlobalManagers(refs.GlobalManagers),
      LoadingText(refs.LoadingText),
      LicensorLogo(refs.LicensorLogo),
      ProgressBar(refs.ProgressBar),
      ProgressBarText(refs.ProgressBarText),
      SplashScreen(refs.SplashScreen),
      AdConsentPopupTemplate(std::move(refs.AdConsentPopupTemplate)),
      _mainScreen(refs._mainScreen) {
    for (int i = 0; i < kLoadingMessageCount; ++i) {
        LoadingMessageKeys.push_back("Messages/Loading Text " + std::to_string(i + 1));
        LoadingMessages.emplace_back(kDefaultLoadingMessages[i]);
    }
    ShowRestartQorvPopup = [] {
        PopupManager* popups = Managers::Popup();
        RestartQorvPopup* popup = popups ? popups->Load<RestartQorvPopup>() : nullptr;
        if (!popup) return;
        popup->Init();
        popup->Show();
    };
    ShowResumeBattlePopup = [] {
        PopupManager* popups = Managers::Popup();
        if (!popups) return;
        ResumeBattlePopup::RegisterTemplate();
        ResumeBattlePopup* popup = popups->Load<ResumeBattlePopup>();
        if (!popup) return;
        popup->Init();
        popup->Show();
    };
}

void Startup::Awake() {
    if (_mainScreen) _mainScreen->SetActive(false);
    // Number and date formatting and parsing rely on the invariant culture.
    std::locale::global(std::locale::classic());
    progressListener_ = Messenger::AddListener<int>("INIT_PROGRESS", Watch(),
                                                    [this](int percent) { OnManagerProgress(percent); });
    StartCoroutine(StartRoutine());
    engine::Input::SetMultiTouchEnabled(false);
}

void Startup::OnDestroy() {
    Messenger::RemoveListener("INIT_PROGRESS", progressListener_);
}

void Startup::OnManagerProgress(int progressPercentage) {
    if (ProgressBar) ProgressBar->SetValue(static_cast<float>(progressPercentage) / 100.0f);
    if (ProgressBarText) ProgressBarText->SetText(std::to_string(progressPercentage) + "%");
}

engine::Routine Startup::StartRoutine() {
    SetShown(LicensorLogo.get(), true);
    if (_mainScreen) _mainScreen->SetActive(true);
    LocalizationPackage& package = LocalizationPackage::Instance();
    if (!package.HasLanguage(engine::Application::systemLanguage()))
        package.SetCurrentLanguage(LocalizationPackage::kDefaultLanguage);
    package.SetHighlightLocalizedTargets(DebugController::HighlightLocalization());
    SetShown(ProgressBar.get(), false);
    co_yield engine::WaitForSeconds(1.0);

    // Without a splash scheduled now the scene's own picture stays.
    // The splash's picture is the definition of its own name, else its first.
    if (const engine::SpriteCollectionPtr splash = SplashScreenManager::GetConfiguredSplashScreen();
        splash && SplashScreen && !SplashScreen->SetSprite(splash, splash->name))
        SplashScreen->SetSprite(splash, 0);
    SetShown(LicensorLogo.get(), false);
    SetShown(ProgressBar.get(), true);
    StartCoroutine(ShowLoadingMessages());
    co_yield engine::WaitForSeconds(1.5);

    co_yield engine::WaitUntil([] { return VyxCore::AbstractManagers::IsReady(); });

    if (AnalyticsManager* analytics = Managers::Analytics())
        analytics->SetExceptionReportCustomKey("is_development", AppInfo::DevMode() ? "true" : "false");

    if (PlayerManager* player = Managers::Player(); player && player->QorvRestartNeeded()) {
        if (ShowRestartQorvPopup) {
            ShowRestartQorvPopup();
        } else {
            SLog::Default::Warn("RestartQorvPopup is not available");
        }
        co_return;
    }

    PartitionsManager::Get().OnStartupFinished();
    if (GlobalManagers) engine::DontDestroyOnLoad(&GlobalManagers->gameObject());
    // Run on the bundle manager, so that a registry torn down meanwhile ends the wait.
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        const engine::RoutineHandle bundles = assets->StartCoroutine(assets->PromptAndDownloadBundles());
        co_yield bundles;
    }

    co_yield engine::WaitWhile([] {
        PopupManager* popups = Managers::Popup();
        return popups && popups->popupIsOpen();
    });

    ChooseFirstScreen();
    StartGameServices();
}

void Startup::ChooseFirstScreen() {
    PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // A player whose tutorial is switched off never sees the intro.
    const bool showIntro = engine::PlayerPrefs::GetInt("intro_viewed", 0) == 0 && player &&
                           player->TutorialSetting() != 1 && config && config->ShowIntro;
    ScreenManager* screens = Managers::Screen();
    CombatManager* combat = Managers::Combat();
    if (showIntro) {
        if (screens) screens->NavigateTo(TScreen::Intro, true);
    } else if (!combat || combat->PrevBattleJSON.empty()) {
        if (screens) screens->NavigateTo(TScreen::Home);
    } else if (ShowResumeBattlePopup) {
        ShowResumeBattlePopup();
    } else {
        SLog::Default::Warn("ResumeBattlePopup is not available");
    }
}

void Startup::StartGameServices() {
    if (!AppInfo::IsUsingGooglePlayGames()) return;
    SLog::Default::Info("GPG initialization...");
    const int started = engine::PlayerPrefs::GetInt("GPGStartup", 0);
    platform::GameServices& services = platform::GameServices::Current();
    services.SetDebugLogEnabled(true);
    services.Activate();
    // A sign-in started earlier never reported success: do not start another.
    if (started == 1) return;
    SLog::Default::Info("GPG attempting to login");
    engine::PlayerPrefs::SetInt("GPGStartup", 1);
    // The answer usually comes after the boot scene is gone; it needs nothing of it.
    services.Authenticate(&Startup::OnAuthCB);
}

void Startup::OnAuthCB(bool success) {
    const platform::GameServices& services = platform::GameServices::Current();
    SLog::Default::Info(std::string("GPG Got Login Response: ") + (success ? "True" : "False") + " - ID " +
                        services.localUser().id);
    if (success) engine::PlayerPrefs::SetInt("GPGStartup", 2);
}

engine::Routine Startup::ShowLoadingMessages() {
    if (!LoadingText) co_return;
    engine::Transform& text = LoadingText->transform();
    engine::Vector3 start = text.localPosition();
    text.SetLocalPosition({start.x, start.y - 1.1f, start.z});
    engine::LifetimeWatch target = LoadingText->Watch();
    while (LoadingText) {
        const int index = engine::Random::Range(0, kLoadingMessageCount);
        LoadingText->SetText(Quobbly::Utils::LocalizationUtil::getLocalizedString(LoadingMessageKeys[index],
                                                                                  LoadingMessages[index]));
        // Each move is relative to where the text is when it begins.
        const engine::Vector3 from = LoadingText->transform().localPosition();
        auto moveIn = engine::Tween::Create(
            0.2,
            [this, from](double p) {
                if (LoadingText)
                    LoadingText->transform().SetLocalPosition({from.x, from.y + 1.1f * float(p), from.z});
            },
            engine::Ease::InOutQuad);
        moveIn->SetTarget(target);
        co_yield WaitForTween(moveIn);
        co_yield engine::WaitForSeconds(2.0);
        if (!LoadingText) co_return;
        const engine::Vector3 up = LoadingText->transform().localPosition();
        auto moveOut = engine::Tween::Create(
            0.2,
            [this, up](double p) {
                if (LoadingText)
                    LoadingText->transform().SetLocalPosition({up.x, up.y - 1.1f * float(p), up.z});
            },
            engine::Ease::InOutQuad);
        moveOut->SetTarget(target);
        co_yield WaitForTween(moveOut);
    }
}

void Startup::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        SceneRefs refs;
        engine::GameObject& screen = engine::GameObject::Create("MainScreen");
        refs._mainScreen = screen.handle();
        refs.LicensorLogo = &engine::GameObject::Create("LicensorLogo", &screen)
                                 .AddComponent<engine::SpriteView>("licensor_logo");
        refs.SplashScreen =
            &engine::GameObject::Create("Splash", &screen).AddComponent<engine::SpriteView>("splash_default");
        refs.ProgressBar =
            &engine::GameObject::Create("ProgressBar", &screen).AddComponent<engine::ProgressBar>(0.0f);
        refs.ProgressBarText =
            &engine::GameObject::Create("ProgressBarText", &screen).AddComponent<engine::Label>("0%");
        refs.LoadingText =
            &engine::GameObject::Create("LoadingText", &screen).AddComponent<engine::Label>("");
        refs.GlobalManagers = &registry.AddComponent<Managers>();
        engine::GameObject::Create("Startup").AddComponent<Startup>(std::move(refs));
    });
}
