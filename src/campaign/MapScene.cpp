// The map screen's scene, built in place: skies and backgrounds in two alternating layers behind the
// pager, three recycled island views with their node slots, the title frames, the arrows, the
// screen's buttons in the corner anchors, and the controller that sets them going.
#include <string>
#include <string_view>
#include <utility>

#include "battle/BoardBackdrop.h"
#include "campaign/AdBoostButtons.h"
#include "campaign/AdventureTabShortcutButton.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MapSceneController.h"
#include "campaign/MapScroller.h"
#include "engine/CameraAnchor.h"
#include "engine/Physics.h"
#include "engine/SceneManager.h"
#include "engine/SlicedArt.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiDragItem.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiMask.h"
#include "engine/UiSpriteView.h"
#include "ui/MapNodeView.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/LTEButton.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

using engine::GameObject;
using templateparts::Child;

// A page is one screen wide, so neighbouring islands stand off the screen while the pager rests.
constexpr float kPageWidth = 20.0f;
constexpr engine::Vector2 kTerrainSize{12.0f, 7.5f};
// A little more than the screen, so a sky's edge never shows.
constexpr engine::Vector2 kSkySize{20.0f, 11.0f};
constexpr const char* kDefaultBackground = "MapBackgroundDefault";
constexpr int kNodeSlots = 5;
// Node places along the island, left to right, rising and falling.
constexpr engine::Vector3 kNodePlaces[kNodeSlots] = {
    {-4.5f, -0.8f, -1}, {-2.2f, 0.6f, -1}, {0.0f, -0.4f, -1}, {2.2f, 0.8f, -1}, {4.5f, -0.6f, -1}};
constexpr float kNodeSize = 1.6f;

engine::CameraAnchor::Anchor AnchorNamed(std::string_view name) {
    using A = engine::CameraAnchor::Anchor;
    constexpr std::pair<std::string_view, A> kNames[] = {
        {"UpperLeft", A::UpperLeft},   {"UpperRight", A::UpperRight},   {"UpperCenter", A::UpperCenter},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleRight", A::MiddleRight}, {"LowerLeft", A::LowerLeft},
        {"LowerRight", A::LowerRight}, {"LowerCenter", A::LowerCenter},
    };
    for (const auto& [key, anchor] : kNames)
        if (key == name) return anchor;
    return A::MiddleCenter;
}

GameObject& Root(const char* name, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* art = "", engine::Vector2 size = {}) {
    auto& sprite = Child(name, parent).AddComponent<engine::SpriteView>(art);
    if (size.x > 0) sprite.SetSize(size);
    return sprite;
}

MapNodeView& NodeSlot(GameObject& island, int index) {
    GameObject& slot = Child(("Node" + std::to_string(index)).c_str(), island, kNodePlaces[index]);
    Sprite(slot, "Frame", "frame_small", {kNodeSize, kNodeSize});
    Sprite(slot, "Portrait", "placeholder_node", {kNodeSize * 0.8f, kNodeSize * 0.8f});
    Sprite(slot, "NodeOverlay", "", {kNodeSize, kNodeSize});
    Child("BossProgressionBar", slot, {0, -0.9f, 0}).AddComponent<engine::SpriteView>().SetSize({1.4f, 0.3f});
    Child("BossMasteryIcon", slot, {-0.8f, -0.9f, 0}).AddComponent<engine::SpriteView>().SetSize({0.5f, 0.5f});
    Child("Lock", slot, {0, 0, -0.1f}).AddComponent<engine::SpriteView>("icon_lock").SetSize({0.7f, 0.8f});
    slot.AddComponent<engine::BoxCollider>().SetSize({kNodeSize, kNodeSize, 1});
    auto& node = slot.AddComponent<MapNodeView>();
    templateparts::Tappable(slot, {kNodeSize, kNodeSize}).onClick.AddListener(node, [&node](engine::Vector2) {
        node.OnAction();
    });
    return node;
}

MapCampaignView& IslandView(GameObject& container, int index) {
    GameObject& root = Child(("View" + std::to_string(index)).c_str(), container);
    auto& view = root.AddComponent<MapCampaignView>();
    GameObject& island = Child("Island", root);
    view.Island = &island;
    GameObject& placeholder = Child("TerrainPlaceHolder", island);
    placeholder.AddComponent<engine::SpriteView>("terrain_placeholder").SetSize(kTerrainSize);
    view.TerrainPlaceHolder = &placeholder;
    for (int i = 0; i < kNodeSlots; ++i) view.Nodes.push_back(&NodeSlot(root, i));
    return view;
}

CampaignTitleFrame& TitleFrame(GameObject& parent, const char* name) {
    // The pager places the frame at (0, y, 0) as it slides: its rest place is its holder's.
    GameObject& holder = Child((std::string(name) + "Holder").c_str(), parent, {-5.0f, 4.4f, -2});
    // The frame shows only in its rest place: slid out, it is out of sight rather than under the
    // other layer's frame.
    holder.AddComponent<engine::UiMask>().SetRect({0, -1.2f, 10.0f, 1.2f});
    GameObject& title = Child(name, holder);
    auto& frame = title.AddComponent<CampaignTitleFrame>();
    GameObject& layout = Child("Layout", title);
    frame.Layout = &layout.AddComponent<engine::LayoutContainer>();
    frame.Layout->SetRect({0, -1.2f, 10.0f, 1.2f});
    GameObject& panel = Child("Panel", layout, {5.0f, -0.6f, 0});
    frame.Panel = &panel.AddComponent<engine::SlicedSprite>();
    frame.Panel->SetSpriteName("title_brindlewood_frame");
    frame.Panel->SetSize({10.0f, 1.2f});
    // Its pixel size is how far the pager slides a frame out of sight.
    frame.Panel->SetDimensions({1000.0f, 120.0f});
    GameObject& text = Child("Title", layout, {5.0f, -0.6f, -0.1f});
    frame.Title = &text.AddComponent<engine::Label>();
    frame.Title->SetSize({9.0f, 1.0f});
    return frame;
}

// Sliced, as the combat screen expects the sky it takes over from the map.
engine::SlicedSprite& Sky(GameObject& layer, const char* name) {
    auto& sky = Child(name, layer).AddComponent<engine::SlicedSprite>();
    sky.SetSpriteName("sky_day");
    sky.SetSize(kSkySize);
    return sky;
}

MapBackground& Background(GameObject& layer, const char* name) {
    GameObject& object = Child(name, layer);
    auto& background = object.AddComponent<MapBackground>();
    background.Background = &Child("Background", object);
    return background;
}

template <class F>
GameObject& SceneButton(GameObject& parent, const char* name, const char* art, engine::Vector3 at, engine::Vector2 size,
                        MapSceneController& map, F operation, const char* caption = "") {
    GameObject& button = Child(name, parent, at);
    engine::Sliced(button.AddComponent<engine::SpriteView>(art)).SetSize(size);
    if (*caption) templateparts::Text(button, "Label", caption, {0, 0, -0.1f}).SetSize(size);
    templateparts::Tappable(button, size).onClick.AddListener(map, [&map, operation](engine::Vector2) {
        (map.*operation)();
    });
    return button;
}

void BuildScene(engine::Scene&) {
    GameObject& controllerObject = Root("MapSceneController");
    auto& map = controllerObject.AddComponent<MapSceneController>();

    auto& pager = Root("Scroller").AddComponent<MapScroller>();
    pager.CampaignWidth = kPageWidth;
    // The pager moves skies and backgrounds to z 0 … -3 in their layers; the layers keep them behind
    // the islands.
    GameObject& skies = Root("Skies", {0, 0, 12});
    pager.OddSky = &Sky(skies, "OddSky");
    pager.EvenSky = &Sky(skies, "EvenSky");
    GameObject& backgrounds = Root("Backgrounds", {0, 0, 8});
    pager.OddBackgroundContainer = &Background(backgrounds, "OddBackground");
    pager.EvenBackgroundContainer = &Background(backgrounds, "EvenBackground");
    GameObject& container = Child("Container", pager.gameObject());
    container.AddComponent<engine::BoxCollider>().SetSize({kPageWidth, 9.0f, 1});
    container.AddComponent<engine::DragItem>();
    pager.Container = &container;
    for (int i = 0; i < 3; ++i) pager.CampaignViews.push_back(&IslandView(container, i));
    pager.OddTitleFrame = &TitleFrame(pager.gameObject(), "OddTitleFrame");
    pager.EvenTitleFrame = &TitleFrame(pager.gameObject(), "EvenTitleFrame");
    map.Scroller = &pager;
    // Under the islands and before their backgrounds; it sinks out of sight as a battle starts.
    GameObject& vortexHolder = Root("VortexHolder", {0, -3.2f, 4});
    GameObject& vortex = Child("Vortex", vortexHolder);
    vortex.AddComponent<engine::SpriteView>("map_vortex").SetSize({5.0f, 1.4f});
    map.Vortex = &vortex;

    // The screen's UI in its corner anchors.
    GameObject& ui = Root("UIContainer", {0, 0, -5});
    map.UIContainer = &ui;
    const std::pair<const char*, engine::Vector3> anchors[] = {
        {"UpperLeft", {-9.2f, 4.8f, 0}},  {"UpperRight", {9.2f, 4.8f, 0}}, {"UpperCenter", {0, 4.8f, 0}},
        {"MiddleLeft", {-9.2f, 0, 0}},    {"MiddleRight", {9.2f, 0, 0}},   {"LowerLeft", {-9.2f, -4.8f, 0}},
        {"LowerRight", {9.2f, -4.8f, 0}}, {"LowerCenter", {0, -4.8f, 0}},
    };
    for (const auto& [name, at] : anchors)
        Child(name, ui, at).AddComponent<engine::CameraAnchor>().anchor = AnchorNamed(name);
    GameObject& middleLeft = *ui.Find("MiddleLeft");
    GameObject& middleRight = *ui.Find("MiddleRight");
    pager.PreviousButton = &SceneButton(middleLeft, "PreviousButton", "turn_arrow_on", {0.6f, 0, 0}, {0.9f, 1.2f}, map,
                                        &MapSceneController::GoToPreviousCampaign);
    pager.PreviousButton->transform().SetLocalScale({-1, 1, 1});
    pager.NextButton = &SceneButton(middleRight, "NextButton", "turn_arrow_on", {-0.6f, 0, 0}, {0.9f, 1.2f}, map,
                                    &MapSceneController::GoToNextCampaign);
    SceneButton(*ui.Find("UpperLeft"), "BackButton", "frame_small", {0.8f, -0.6f, 0}, {1.4f, 0.8f}, map,
                &MapSceneController::GoBack, "Back");
    GameObject& lowerLeft = *ui.Find("LowerLeft");
    map.ChapterButton = &SceneButton(lowerLeft, "ChapterButton", "btn_mapChapter_blue", {0.8f, 0.8f, 0}, {1.2f, 1.2f},
                                     map, &MapSceneController::ShowChapterSelectPopup);
    // The adventure shop shortcut, with its new-offers badge.
    GameObject& shortcut = Child("AdventureShopButton", *ui.Find("UpperRight"), {-0.8f, -0.7f, 0});
    // Asleep until the map shows it, by when its button is set.
    shortcut.SetActive(false);
    shortcut.AddComponent<engine::SpriteView>("btn_adventure_shop").SetSize({1.2f, 1.2f});
    auto& shop = shortcut.AddComponent<AdventureTabShortcutButton>();
    shop.Button = &templateparts::Tappable(shortcut, {1.2f, 1.2f});
    GameObject& badge = Child("Badge", shortcut, {0.45f, 0.45f, -0.1f});
    badge.AddComponent<engine::SpriteView>("notification_dot_small").SetSize({0.4f, 0.4f});
    shop.Badge = &badge;
    map.AdventureShortcut = &shop;
    // The ad loot booster above the chapter button.
    map.AdLootBooster = &adboostparts::AdLootBooster(lowerLeft, "AdLootBooster", {0.8f, 2.3f, 0});
    // The limited-time events button under the back button, when the build has its template.
    if (engine::Templates::IsRegistered(HomeTemplates::kLTEButton))
        if (GameObject* lte =
                engine::Templates::Instantiate(HomeTemplates::kLTEButton, ui.Find("UpperLeft"))) {
            lte->SetName("LimitedEventButton");
            lte->transform().SetLocalPosition({1.6f, -2.0f, 0});
            map.LimitedEventButton = lte->GetComponent<LTEButton>();
        }
    GameObject& lowerRight = *ui.Find("LowerRight");
    SceneButton(lowerRight, "QuestsButton", "frame_small", {-1.0f, 0.6f, 0}, {1.8f, 0.8f}, map,
                &MapSceneController::ShowQuestsPopup, "Quests");
    SceneButton(lowerRight, "InventoryButton", "frame_small", {-3.0f, 0.6f, 0}, {1.8f, 0.8f}, map,
                &MapSceneController::ShowInventoryPopup, "Items");
}

}  // namespace

namespace MapScene {
void RegisterScene() {
    // What a campaign without a background of its own shows behind its island.
    if (!engine::Templates::IsRegistered(kDefaultBackground))
        engine::Templates::Register(kDefaultBackground, [](GameObject& root) {
            root.AddComponent<engine::SpriteView>("bg_map_default").SetSize(kSkySize);
        });
    engine::SceneManager::Register(MapSceneController::kSceneName, &BuildScene);
    engine::SceneManager::Register(MapSceneController::kEventSceneName, &BuildScene);
}
}  // namespace MapScene
