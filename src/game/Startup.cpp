/*
 * Runs the boot from logo to first screen. RegisterScene builds the objects and hands their
 * handles to the Startup component, whose Awake listens for manager progress and starts
 * StartRoutine. That routine shows the logo, then the splash, bar and rotating texts, waits until
 * the managers are ready, has bundles downloaded and waits for open popups to close before it
 * picks a screen and starts game services. A needed restart ends it early. Most widgets are
 * reached through handles tested before use, because the scene can go while routines and callbacks
 * are pending.
 */
#include "game/Startup.h"

#include <algorithm>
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
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/SpriteCollection.h"
#include "engine/Tween.h"
#include "engine/UiImage.h"
#include "platform/GameServices.h"
#include "records/ServiceConfigData.h"
#include "services/AnalyticsManager.h"
#include "services/DebugController.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/RestartQorvPopup.h"
#include "ui/ScreenManager.h"

namespace {

// Entry i is the built-in text for the key numbered i + 1, so the order here must match the
// localization keys.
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

// A child of the boot screen at a place of its own.
engine::GameObject& Placed(const char* name, engine::GameObject& parent, engine::Vector3 at) {
    // The position is relative to the parent. A smaller z lies nearer the viewer, which is how the
    // logo and the bar come to stand over the splash.
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

// The bar's fill: the track's inside, cut at the value from the left.
void FillTo(engine::Image& fill, float value) {
    // The inset is 0.36 * 0.15 = 0.054 on each side, which leaves a width of 7.892. At value 0.5
    // the fill starts at x = -3.946 and is 3.946 wide, so it ends at the middle while its left
    // edge stays put.
    const float inset = Startup::kBarHeight * 0.15f, width = Startup::kBarWidth - 2 * inset;
    fill.SetRect(
        {-width / 2, -Startup::kBarHeight / 2 + inset, width * value, Startup::kBarHeight - 2 * inset});
}

// The screen's size in world units (no camera draws the boot scene).
engine::Vector2 ViewSize() {
    // A height of zero would make the division meaningless, so 16:9 stands in for it.
    const float aspect = engine::Screen::height() > 0 ? static_cast<float>(engine::Screen::width()) /
                                                            static_cast<float>(engine::Screen::height())
                                                      : 16.0f / 9.0f;
    return {Startup::kViewHeight * aspect, Startup::kViewHeight};
}

// Sizes the splash to cover the whole screen, keeping its picture's proportions.
void CoverScreen(engine::SpriteView& splash) {
    const engine::Vector2 view = ViewSize();
    // A picture known by name only is the boot art's; its description gives its size undrawn.
    const engine::SpriteDefinition* picture = splash.CurrentSprite();
    // Only a sprite without a collection is looked up in the boot art; one that has a collection
    // but no current picture gets the default proportions below.
    if (!picture && !splash.HasCollection()) {
        if (const engine::SpriteCollectionPtr art = Startup::BootArtHolding(splash.spriteName()))
            picture = art->Find(splash.spriteName());
    }
    // Kept when no picture is found or its description has a zero side, which also keeps the
    // divisions below valid.
    float pictureAspect = 16.0f / 9.0f;
    if (picture && picture->width > 0 && picture->height > 0)
        pictureAspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    // The larger candidate wins on each axis, so one side fits and the other overflows. For a 20 x
    // 10 view and a 16:9 picture the width is max(20, 17.78) = 20 and the height max(10, 11.25) =
    // 11.25, still 16:9.
    splash.SetSize({std::max(view.x, view.y * pictureAspect), std::max(view.y, view.x / pictureAspect)});
}

// Switches the widget's whole object, so whatever shares that object or hangs below it goes along.
// A null widget is ignored.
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
    // Fills both lists in step, so one index selects a key and its built-in text: index 0 pairs
    // "Messages/Loading Text 1" with the first default.
    for (int i = 0; i < kLoadingMessageCount; ++i) {
        LoadingMessageKeys.push_back("Messages/Loading Text " + std::to_string(i + 1));
        LoadingMessages.emplace_back(kDefaultLoadingMessages[i]);
    }
    // Both popup openers are replaceable function members. These defaults look the popup manager
    // up at call time, because it need not exist yet when the component is built, and do nothing
    // if the popup cannot be loaded.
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
        // The template is registered just before the load that asks for this popup.
        ResumeBattlePopup::RegisterTemplate();
        ResumeBattlePopup* popup = popups->Load<ResumeBattlePopup>();
        if (!popup) return;
        popup->Init();
        popup->Show();
    };
}

// The screen stays hidden until StartRoutine shows it. The progress listener is added before that
// routine is started, so it is in place for the whole boot sequence.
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
    // Takes back the listener Awake added, whose callback captures this component.
    Messenger::RemoveListener("INIT_PROGRESS", progressListener_);
}

void Startup::OnManagerProgress(int progressPercentage) {
    // The message carries whole percent while the bar takes a fraction: 45 sets the bar to 0.45
    // and the label to "45%".
    if (ProgressBar) ProgressBar->SetValue(static_cast<float>(progressPercentage) / 100.0f);
    if (ProgressBarText) ProgressBarText->SetText(std::to_string(progressPercentage) + "%");
}

// The boot sequence as a coroutine. Each co_yield hands control back to the engine until its wait
// ends, so managers and popups are fetched anew after a wait instead of being held across it.
engine::Routine Startup::StartRoutine() {
    SetShown(LicensorLogo.get(), true);
    if (_mainScreen) _mainScreen->SetActive(true);
    LocalizationPackage& package = LocalizationPackage::Instance();
    // The default language is forced only when the package lacks the system's language; otherwise
    // the package's current choice is left alone.
    if (!package.HasLanguage(engine::Application::systemLanguage()))
        package.SetCurrentLanguage(LocalizationPackage::kDefaultLanguage);
    package.SetHighlightLocalizedTargets(DebugController::HighlightLocalization());
    // The percentage label is a child of the bar, so it disappears with it while the logo is up.
    SetShown(ProgressBar.get(), false);
    co_yield engine::WaitForSeconds(1.0);

    // Without a splash scheduled now the scene's own picture stays.
    // The splash's picture is the definition of its own name, else its first.
    if (const engine::SpriteCollectionPtr splash = SplashScreenManager::GetConfiguredSplashScreen();
        splash && SplashScreen &&
        (SplashScreen->SetSprite(splash, splash->name) || SplashScreen->SetSprite(splash, 0)))
        CoverScreen(*SplashScreen);
    // The logo shares its object with the plain backdrop, so this one call uncovers the splash. It
    // comes after the splash has been set and sized, so the player does not see the picture
    // change.
    SetShown(LicensorLogo.get(), false);
    SetShown(ProgressBar.get(), true);
    // Started without being yielded on, so the texts rotate alongside the rest of this routine.
    StartCoroutine(ShowLoadingMessages());
    co_yield engine::WaitForSeconds(1.5);

    // There is no time limit here: the boot goes no further until the managers report ready.
    co_yield engine::WaitUntil([] { return VyxCore::AbstractManagers::IsReady(); });

    if (AnalyticsManager* analytics = Managers::Analytics())
        analytics->SetExceptionReportCustomKey("is_development", AppInfo::DevMode() ? "true" : "false");

    // A pending restart ends the boot at this point, with the popup or at least a warning: no
    // bundles are fetched, no first screen is chosen and game services are not started.
    if (PlayerManager* player = Managers::Player(); player && player->QorvRestartNeeded()) {
        if (ShowRestartQorvPopup) {
            ShowRestartQorvPopup();
        } else {
            SLog::Default::Warn("RestartQorvPopup is not available");
        }
        co_return;
    }

    PartitionsManager::Get().OnStartupFinished();
    // Keeps the object that holds the managers alive when the first screen's scene replaces this
    // one.
    if (GlobalManagers) engine::DontDestroyOnLoad(&GlobalManagers->gameObject());
    // Run on the bundle manager, so that a registry torn down meanwhile ends the wait.
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        // The bundle manager owns the download routine, and this routine only waits on its handle.
        const engine::RoutineHandle bundles = assets->StartCoroutine(assets->PromptAndDownloadBundles());
        co_yield bundles;
    }

    // Navigation waits until no popup is open. Without a popup manager the condition is false and
    // the wait ends.
    co_yield engine::WaitWhile([] {
        PopupManager* popups = Managers::Popup();
        return popups && popups->popupIsOpen();
    });

    ChooseFirstScreen();
    StartGameServices();
}

// Picks one of three ways on, in this order: the intro, the home screen when no earlier battle is
// stored, or the question whether to resume that battle. The intro needs an unset "intro_viewed",
// a player and a config that allows it; without a player or config it is skipped.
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
        // A missing combat manager counts as having no battle to resume.
        if (screens) screens->NavigateTo(TScreen::Home);
    } else if (ShowResumeBattlePopup) {
        ShowResumeBattlePopup();
    } else {
        SLog::Default::Warn("ResumeBattlePopup is not available");
    }
}

// Uses the stored "GPGStartup" value as a memory across runs: 0 means no sign-in was started, 1
// that one was started without a reported success, and 2 that one succeeded.
void Startup::StartGameServices() {
    if (!AppInfo::IsUsingGooglePlayGames()) return;
    SLog::Default::Info("GPG initialization...");
    const int started = engine::PlayerPrefs::GetInt("GPGStartup", 0);
    platform::GameServices& services = platform::GameServices::Current();
    services.SetDebugLogEnabled(true);
    // Activation happens on every run that gets this far; only the sign-in below depends on the
    // stored value.
    services.Activate();
    // A sign-in started earlier never reported success: do not start another.
    if (started == 1) return;
    SLog::Default::Info("GPG attempting to login");
    // Stored before the request, so that a run which ends without an answer leaves 1 behind and
    // the next start returns above.
    engine::PlayerPrefs::SetInt("GPGStartup", 1);
    // The answer usually comes after the boot scene is gone; it needs nothing of it.
    services.Authenticate(&Startup::OnAuthCB);
}

// Static, so that a late answer needs no Startup object. A refusal is logged but leaves the stored
// 1 in place, so later starts do not sign in by themselves.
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
    // Begins 1.1 units below the laid-out place. Each cycle adds 1.1 and takes it off again, so a
    // label laid out at y = -2.4 moves between -3.5 and -2.4.
    text.SetLocalPosition({start.x, start.y - 1.1f, start.z});
    engine::LifetimeWatch target = LoadingText->Watch();
    while (LoadingText) {
        const int index = engine::Random::Range(0, kLoadingMessageCount);
        // The key and its built-in text are passed together, so both must come from the same
        // index.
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
        // Ties the tween to the label's lifetime; the step function tests the handle as well
        // before it moves anything.
        moveIn->SetTarget(target);
        co_yield WaitForTween(moveIn);
        co_yield engine::WaitForSeconds(2.0);
        // The label may have been destroyed during the waits, and the next line reads its
        // position.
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

// Finds the boot collection by name among the loaded ones and keeps it in a static. The result of
// the first search stays for the rest of the run, even a missing collection, so the warning
// appears once.
engine::SpriteCollectionPtr Startup::BootArtHolding(const std::string& spriteName) {
    // Read once: the description is small, and its pictures are decoded only when drawn.
    static const engine::SpriteCollectionPtr art = [] {
        for (const engine::SpriteCollectionPtr& collection :
             engine::Resources::LoadAll<engine::SpriteCollection>(kBootArtFolder)) {
            if (collection && collection->name == kBootArtCollection) return collection;
        }
        engine::Log::Warning(std::string("The boot art \"") + kBootArtCollection + "\" is missing");
        return engine::SpriteCollectionPtr();
    }();
    // The kept collection can outlive its usefulness, so it is checked for destruction on every
    // call, before the sprite is looked up.
    return art && !art->IsDestroyed() && art->Find(spriteName) ? art : nullptr;
}

// Registers a builder under the scene's name; the objects are created when that builder runs, not
// here.
void Startup::RegisterScene() {
    engine::SceneManager::Register(kSceneName, [](engine::Scene&) {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        SceneRefs refs;
        engine::GameObject& screen = engine::GameObject::Create("MainScreen");
        refs._mainScreen = screen.handle();
        // The boot comes before any manager or bundle: its pictures, known by name, are the
        // application's own (BootArtHolding).
        const engine::Vector2 view = ViewSize();

        auto& splash =
            engine::GameObject::Create("Splash", &screen).AddComponent<engine::SpriteView>("splash_default");
        // The splash has only a name at this point, so its proportions come from the boot art's
        // description, or 16:9 without one.
        CoverScreen(splash);
        splash.SetStandInColor({0.2f, 0.25f, 0.5f, 1});
        refs.SplashScreen = &splash;

        // The logo stands alone on a plain backdrop over the splash until the splash's turn.
        engine::GameObject& logoObject = Placed("LicensorLogo", screen, {0, 0, -1});
        auto& backdrop = logoObject.AddComponent<engine::Image>();
        // The extra 0.2 makes the backdrop reach 0.1 past each edge of the view, so no strip of
        // splash shows around it.
        backdrop.SetSize({view.x + 0.2f, view.y + 0.2f});
        backdrop.SetColor({0.06f, 0.07f, 0.12f, 1});
        auto& logo = logoObject.AddComponent<engine::SpriteView>("licensor_logo");
        logo.SetSize({kLogoSide, kLogoSide});
        refs.LicensorLogo = &logo;

        // The bar near the bottom, its percentage beside it, the loading texts above it.
        const float barY = -view.y / 2 + kBarBottomMargin;
        engine::GameObject& barObject = Placed("ProgressBar", screen, {0, barY, -2});
        auto& bar = barObject.AddComponent<engine::ProgressBar>(0.0f);
        bar.SetSize({kBarWidth, kBarHeight});
        auto& track = engine::GameObject::Create("Track", &barObject).AddComponent<engine::Image>();
        track.SetSize({kBarWidth, kBarHeight});
        track.SetColor({0.05f, 0.06f, 0.12f, 0.75f});
        // The small negative z puts the fill just in front of the track, which shares its place.
        auto& fill = Placed("Fill", barObject, {0, 0, -0.01f}).AddComponent<engine::Image>();
        fill.SetColor({0.98f, 0.78f, 0.35f, 1});
        // Draws the starting value by hand, since the listener below reacts only to later changes.
        FillTo(fill, bar.value());
        // The listener belongs to the fill and captures a handle instead of a reference, so a call
        // after the fill is gone does nothing.
        bar.onValueChanged.AddListener(fill, [fill = engine::Handle<engine::Image>(&fill)](float value) {
            if (fill) FillTo(*fill, value);
        });
        refs.ProgressBar = &bar;

        // The percentage belongs to the bar: it shows and hides with it.
        engine::GameObject& percentObject =
            Placed("ProgressBarText", barObject, {kBarWidth / 2 + kPercentWidth / 2 + 0.2f, 0, 0});
        // Its x is 8.0 / 2 + 1.4 / 2 + 0.2 = 4.9 from the bar's centre, which leaves a gap of 0.2
        // after the bar's end.
        auto& percent = percentObject.AddComponent<engine::Label>("0%");
        percent.SetSize({kPercentWidth, 0.6f});
        percent.SetFontSize(3.5f);
        percent.SetAlignment(engine::TextAlignment::Left);
        percent.SetColor({1, 1, 1, 1});
        refs.ProgressBarText = &percent;

        engine::GameObject& loadingObject =
            Placed("LoadingText", screen, {0, barY + kLoadingTextAboveBar, -2});
        auto& loading = loadingObject.AddComponent<engine::Label>("");
        // Leaves 0.4 free on each side of a narrow view and stops growing at 14: a view 12 wide
        // gives 11.2.
        loading.SetSize({std::min(view.x - 0.8f, 14.0f), 0.7f});
        loading.SetFontSize(4.0f);
        loading.SetColor({1, 1, 1, 1});
        refs.LoadingText = &loading;

        refs.GlobalManagers = &registry.AddComponent<Managers>();
        // Comes last because the component takes the references at construction, so each handle
        // must be filled by then.
        engine::GameObject::Create("Startup").AddComponent<Startup>(std::move(refs));
    });
}
