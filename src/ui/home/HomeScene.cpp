#include "ui/home/HomeScene.h"

#include <algorithm>
#include <cmath>

#include "assets/AssetPrefab.h"
#include "engine/ComponentTypes.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Physics.h"
#include "engine/Screen.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "ui/home/HomeSceneController.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/HudTemplates.h"
#include "ui/NetworkStatusView.h"
#include "ui/NewChallengeNotification.h"
#include "ui/NewDailyGiftNotification.h"
#include "ui/NewFoilsNotification.h"
#include "ui/NewFragmentsNotification.h"
#include "ui/NewGuildEventNotification.h"
#include "ui/NewLimitedAdventureNotification.h"
#include "ui/home/LimitedAdventureButton.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;

constexpr engine::Vector2 kIslandSize{4.0f, 3.0f};
constexpr float kIslandSpacing = 0.5f;

GameObject& Child(const char* name, GameObject* parent, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::LayoutContainer& Row(const char* name, GameObject& content, float y) {
    auto& row = Child(name, &content, {0, y, 0}).AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    row.spacing = kIslandSpacing;
    row.fitToContent = true;
    // A hidden island (a feature the player does not have) leaves no gap in its row.
    row.skipInactive = true;
    return row;
}

template <class T = MainMenuIslandView>
T* Island(engine::LayoutContainer& row, const char* name, const char* title,
          const char* templateName = HomeTemplates::kMainMenuIsland) {
    GameObject* object = engine::Templates::Instantiate(templateName, &row.gameObject());
    if (!object) return nullptr;
    object->SetName(name);
    // A tutorial step may lift any island above its mask.
    object->SetTag("Highlight");
    row.AddFixedSize(*object, kIslandSize);
    T* island = object->GetComponent<T>();
    if (island && island->_nameLabel) island->_nameLabel->SetText(title);
    // The template's own slot would hold the island inside itself; the scene's slots stand apart.
    if (island && island->FTUESlot()) engine::Destroy(island->FTUESlot());
    if (island) island->_ftueSlot = {};
    return island;
}

GameObject* FindIn(GameObject& root, const char* path) {
    return root.Find(path);
}

// The strip's frame in the scene. The strip rests at its place with its content's left edge at the
// frame's origin when centred; the frame keeps the islands' middle at the screen's centre then, and
// spans the strip's rectangle over the whole screen, where its islands show and a finger drags them.
class StripFrame : public engine::Component {
  public:
    engine::Handle<engine::ScrollArea> strip;

    void LateUpdate() override {
        if (!strip) return;
        gameObject().transform().SetLocalPosition({-strip->contentLength() / 2, 0, 0});
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        const engine::Vector3 low = camera->ScreenToWorldPoint({0, 0, 0});
        const engine::Vector3 high = camera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0});
        const engine::Vector3 at = strip->gameObject().transform().position();
        // The islands show in the strip's visible share of the screen, centred, and are clipped
        // there: they never pass under the side menu at the screen's left edge.
        const float width = std::abs(high.x - low.x);
        const float visible = strip->visibleLength() > 0 ? std::min(strip->visibleLength(), width) : width;
        const float centre = (low.x + high.x) / 2;
        strip->SetRect({centre - visible / 2 - at.x, std::min(low.y, high.y) - at.y, visible, std::abs(high.y - low.y)});
    }
};

void Bind(GameObject* object, HomeSceneController& home, void (HomeSceneController::*operation)()) {
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->onClick.AddListener(home, [&home, operation](engine::Vector2) { (home.*operation)(); });
}

// A "new" dot at an island's or a button's upper right corner.
GameObject& Marker(const char* name, GameObject& parent, engine::Vector3 at) {
    GameObject& marker = Child(name, &parent, at);
    marker.AddComponent<engine::SpriteView>("notification_dot");
    return marker;
}

constexpr engine::Vector3 kIslandMarker{1.5f, 1.2f, 0};
constexpr engine::Vector3 kButtonMarker{0.35f, 0.35f, 0};

// A badge that shows and hides its own dot.
template <class Badge>
Badge& SelfMarker(const char* name, GameObject* parent, engine::Vector3 at) {
    return Marker(name, *parent, at).AddComponent<Badge>();
}

// A badge that shows and hides a dot and is acknowledged by the island's tap.
template <class Badge>
void IslandBadge(MainMenuIslandView* island, const char* name) {
    if (!island) return;
    auto& badge = island->gameObject().AddComponent<Badge>();
    badge._notification = &Marker(name, island->gameObject(), kIslandMarker);
    badge._button = island->_button;
}

void PlaceBadges(HomeSceneController& home, GameObject& ui) {
    IslandBadge<NewDailyGiftNotification>(home._shopIsland.get(), "NewDailyGiftNotification");
    IslandBadge<NewLimitedAdventureNotification>(home._limitedAdventureIsland.get(), "NewLimitedAdventureNotification");
    if (home._guildEventsIsland)
        SelfMarker<NewGuildEventNotification>("NewGuildEventNotification", &home._guildEventsIsland->gameObject(),
                                              kIslandMarker);
    // The deck editor's island carries its two collection markers side by side.
    if (home._editDeckIsland) {
        GameObject& deck = home._editDeckIsland->gameObject();
        SelfMarker<NewFragmentsNotification>("NewFragmentsNotification", &deck, kIslandMarker);
        SelfMarker<NewFoilsNotification>("NewFoilsNotification", &deck, {kIslandMarker.x - 0.4f, kIslandMarker.y, 0});
    }
    // The challenges button marks any running challenge.
    if (GameObject* challenges = ui.Find("EventsButton"))
        SelfMarker<NewChallengeNotification>("NewChallengeNotification", challenges, kButtonMarker);
    // The slow-network sign stands in the upper right corner, under the HUD.
    GameObject& network = Child("NetworkStatusView", &ui, {8.8f, 3.8f, 0});
    network.AddComponent<engine::SpriteView>("network_slow");
    network.AddComponent<NetworkStatusView>();
}

void BuildScene(engine::Scene&) {
    GameObject& controllerObject = GameObject::Create("HomeSceneController");
    HomeSceneController& home = controllerObject.AddComponent<HomeSceneController>();

    // The sky behind everything, moved for parallax, inside the scene's own background.
    GameObject& backgroundObject = Child("HomeScreenBackground", nullptr, {0, 0, 10});
    auto& background = backgroundObject.AddComponent<HomeScreenBackground>();
    // The application's own art, over the whole screen with room for the parallax, so the screen
    // has its sky until (or without) a configured background.
    GameObject& sky = Child("Sky", &backgroundObject);
    sky.AddComponent<engine::SpriteView>("home_background").SetSize({22.5f, 11.6f});
    background._skyBackground = &sky;
    home._background = &background;
    home.ScrollBackground = &sky;

    // The strip of islands in two rows.
    GameObject& frameObject = Child("IslandStrip", nullptr);
    GameObject& stripObject = Child("BackgroundScroller", &frameObject);
    auto& strip = stripObject.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    strip.SetClipsContent(true);
    frameObject.AddComponent<StripFrame>().strip = &strip;
    GameObject& content = Child("Content", &stripObject);
    strip.SetContent(&content);
    home.BackgroundScroller = &strip;
    // A row hangs its islands below its origin: their middles stand 2.1 above and 1.6 below the
    // screen's centre, between the HUD and the side menu, with room for the names beneath.
    auto& upper = Row("UpperIslandRow", content, 2.1f + kIslandSize.y / 2);
    auto& lower = Row("LowerIslandRow", content, -1.6f + kIslandSize.y / 2);
    home._upperIslandRow = &upper;
    home._lowerIslandRow = &lower;
    home._researchIsland = Island(upper, "ResearchIsland", "Research");
    home._editDeckIsland = Island(upper, "EditDeckIsland", "Decks");
    home._eventsIsland =
        Island<EventIslandButton>(upper, "EventsIsland", "Events", HomeTemplates::kEventIslandButton);
    home._guildsIsland = Island(upper, "GuildsIsland", "Guilds");
    // Where the guild island stands in for the side menu's guild button, its badge and countdowns.
    if (home._guildsIsland) HomeTemplates::AddGuildButtonParts(home._guildsIsland->gameObject(), 1.1f, -0.75f);
    home._guildEventsIsland = Island(upper, "GuildEventsIsland", "Guild Events");
    // The guild's badge and the rumble's and siege's countdowns (the component lives above this folder).
    if (home._guildEventsIsland && engine::ComponentTypes::IsRegistered("GuildEventIsland"))
        engine::ComponentTypes::AddTo(home._guildEventsIsland->gameObject(), "GuildEventIsland", nlohmann::json::object());
    home._adventureIsland = Island(lower, "AdventureIsland", "Adventure");
    home._limitedAdventureIsland = Island(lower, "LimitedAdventureIsland", "Limited Adventure");
    home._shopIsland = Island(lower, "ShopIsland", "Shop");
    home._arenaIsland = Island(lower, "ArenaIsland", "Arena");
    home._swoleIsland = Island(lower, "HeroSquadIsland", "Hero Squad");
    if (home._limitedAdventureIsland)
        engine::Templates::Instantiate(HomeTemplates::kLimitedAdventureButton, &home._limitedAdventureIsland->gameObject());
    if (home._eventsIsland) {
        GameObject& overlay = Child("ChallengeIslandOverlay", &home._eventsIsland->gameObject(), {0, 0.5f, 0});
        home.ChallengeIslandOverlay = &overlay.AddComponent<AssetPrefab>();
    }

    // The two menu characters stand on the adventure island.
    GameObject* characterParent = home._adventureIsland ? home._adventureIsland->DefaultSpriteTransform() : nullptr;
    for (int i = 0; i < 2; ++i) {
        GameObject* character = engine::Templates::Instantiate(HomeTemplates::kMainMenuCharacter, characterParent);
        if (!character) continue;
        character->SetName(i == 0 ? "Character1" : "Character2");
        character->transform().SetLocalPosition({i == 0 ? -1.0f : 1.0f, 0.3f, 0});
        (i == 0 ? home._character1 : home._character2) = character->GetComponent<MainMenuCharacter>();
    }

    // Where the islands stand before the first-time layout is complete.
    GameObject& ftue = Child("FTUELayout", nullptr);
    if (home._adventureIsland) home._adventureIsland->_ftueSlot = &Child("AdventureSlot", &ftue, {-2.5f, -0.5f, 0});
    if (home._editDeckIsland) home._editDeckIsland->_ftueSlot = &Child("EditDeckSlot", &ftue, {2.5f, -0.5f, 0});

    // The HUD and menus, with the scene's own buttons down the left side.
    GameObject& ui = Child("UIContainer", nullptr);
    home.UIContainer = &ui;
    struct SceneButton {
        const char* name;
        const char* caption;
        void (HomeSceneController::*operation)();
    };
    const SceneButton sceneButtons[] = {
        {"OptionsButton", "Options", &HomeSceneController::ShowOptionsPopup},
        {"QuestsButton", "Quests", &HomeSceneController::ShowQuestsPopup},
        {"EventsButton", "Events", &HomeSceneController::ShowChallengesPopup0},
        {"QorvButton", "Qorv", &HomeSceneController::ShowQorvPopup},
    };
    // Wholly on screen at the left edge, over the strip (which scrolls beneath them).
    constexpr engine::Vector2 kSceneButtonSize{1.35f, 0.8f};
    float y = 1.5f;
    for (const auto& [name, caption, operation] : sceneButtons) {
        GameObject& button = Child(name, &ui, {-8.84f, y, 0});
        engine::Sliced(button.AddComponent<engine::SpriteView>("frame_small")).SetSize(kSceneButtonSize);
        templateparts::Text(button, "Label", caption, {0, 0, -0.1f}).SetSize(kSceneButtonSize);
        button.AddComponent<engine::BoxCollider>().SetSize({kSceneButtonSize.x, kSceneButtonSize.y, 1});
        button.AddComponent<engine::Button>();
        Bind(&button, home, operation);
        y -= 1.0f;
    }
    if (GameObject* top = engine::Templates::Instantiate(HudTemplates::kTopBar, &ui))
        top->transform().SetLocalPosition({0, 4.6f, 0});
    // Below the HUD's VIP rank bar, whose taps its own tap area would otherwise take.
    if (GameObject* lte = engine::Templates::Instantiate(HomeTemplates::kLTEButton, &ui))
        lte->transform().SetLocalPosition({-7.4f, 3.1f, 0});
    GameObject* menu = engine::Templates::Instantiate(HomeTemplates::kSlidingMenu, &ui);
    if (menu) {
        // The menu slides out from the screen's lower left edge: closed, its buttons wait beyond it.
        menu->transform().SetLocalPosition({-9.6f, -4.4f, 0});
        if (GameObject* guild = FindIn(*menu, "Container/InnerFrame/GuildButton"))
            home.guildButton = guild->GetComponent<GuildButton>();
        // The two pull buttons stand in the slot machine button's place, beside the inner frame:
        // the menu takes every child of the frame for a button of its own and closes its gap.
        GameObject* container = FindIn(*menu, "Container");
        if (GameObject* slot = FindIn(*menu, "Container/InnerFrame/SlotMachineButton")) {
            home._slotMachineButton = slot;
            for (const char* name : {"SlotMachineAdPullButton", "SlotMachineFreePullButton"}) {
                GameObject& pull = Child(name, container, slot->transform().localPosition());
                pull.AddComponent<engine::SpriteView>(name);
                pull.AddComponent<engine::Button>().SetSize({0.8f, 0.8f});
                // Either pull button opens the machine, where the pull itself is chosen.
                Bind(&pull, home, &HomeSceneController::ShowSlotMachinePopup);
                pull.SetActive(false);
                (std::string_view(name) == "SlotMachineAdPullButton" ? home._slotMachineAdPullButton
                                                                     : home._slotMachineFreePullButton) = &pull;
            }
        }
        // The side menu's buttons and their operations.
        const std::pair<const char*, void (HomeSceneController::*)()> bindings[] = {
            {"Container/InnerFrame/DailyRewardsButton", &HomeSceneController::ShowDailyRewardsPopup},
            {"Container/InnerFrame/SlotMachineButton", &HomeSceneController::ShowSlotMachinePopup},
            {"Container/InnerFrame/AutoBattleButton", &HomeSceneController::ShowAutoBattleListPopup},
        };
        for (const auto& [path, operation] : bindings) Bind(FindIn(*menu, path), home, operation);
        auto& ads = menu->AddComponent<WatchAdsLootBoosterController>();
        if (GameObject* watch = FindIn(*menu, "Container/InnerFrame/WatchAdsButton")) ads.WatchAdsButton = watch;
        if (GameObject* booster = FindIn(*menu, "Container/InnerFrame/LootBoosterButton"))
            ads.LootBoosterButton = booster;
        home._watchAdsLootBoosterController = &ads;
        // A named copy for the lambda: clang before 16 cannot capture a structured binding.
        for (auto [button, operation] :
             {std::pair{ads.WatchAdsButton.get(), &WatchAdsLootBoosterController::ShowWatchAdsPopup},
              std::pair{ads.LootBoosterButton.get(), &WatchAdsLootBoosterController::ShowLootBoosterPopup}}) {
            const auto show = operation;
            if (engine::Button* tap = button ? button->GetComponent<engine::Button>() : nullptr)
                tap->onClick.AddListener(ads, [&ads, show](engine::Vector2) { (ads.*show)(); });
        }
    }
    PlaceBadges(home, ui);
}

}  // namespace

void HomeScene::RegisterScene() {
    engine::SceneManager::Register(HomeSceneController::kSceneName, &BuildScene);
}
