// The boss challenge screen's scene, built in place: the boss on the left of the overview with the
// rank, time left, level stepper, rewards and energy on the right, the fight and rewards buttons
// below; the rankings panel in its place with six rows and the player's own row under them.
#include "core/LocalizationUtil.h"
#include "engine/SceneManager.h"
#include "engine/SlicedArt.h"
#include "engine/UiSpriteView.h"
#include "events/ChallengeBars.h"
#include "events/FrippleBossSceneController.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

using Action = void (FrippleBossSceneController::*)();

engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                           engine::Vector3 at = {}) {
    auto& view = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Ties a tap to a member function of the controller; the tap position is ignored. screen is
// captured by reference and has to outlive the button, while action is copied. One size serves
// both the sprite and the tap area.
GameObject& Button(GameObject& parent, const char* name, const char* label, engine::Vector3 at, engine::Vector2 size,
                   FrippleBossSceneController& screen, Action action, const char* sprite = "btn_green") {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    Tappable(object, size).onClick.AddListener(screen, [&screen, action](engine::Vector2) { (screen.*action)(); });
    return object;
}

// Only an empty holder for art: no picture is named, so nothing is seen until the component is
// given one. The scale then applies to whatever it loads.
AssetPrefab& Art(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject& object = Child(name, parent, at);
    object.transform().SetLocalScale({scale, scale, 1});
    return object.AddComponent<AssetPrefab>();
}

// Not switched off here, so a wheel shows along with its parent until the code holding the field
// hides it.
GameObject& Loading(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& marker = Child(name, parent, at);
    marker.AddComponent<engine::SpriteView>("loading_wheel").SetSize({0.5f, 0.5f});
    return marker;
}

// Starts with an empty text, which whoever holds the label fills in later.
engine::Label& Line(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    engine::Label& label = Text(parent, name, {}, at);
    label.SetSize(size);
    return label;
}

// Writes each part into the controller while building, so screen must already exist. Depth runs
// from the frame at z 1 through the small frames at 0.5 and the contents around 0 to the loading
// wheels at -0.1, which puts a wheel in front of the part it covers.
void Overview(GameObject& root, FrippleBossSceneController& screen) {
    GameObject& panel = Child("Overview", root);
    screen.OverviewPanel = &panel;
    Sprite(panel, "Frame", "dialog_blue", {16.0f, 8.4f}, {0, 0, 1});
    Sprite(panel, "BossFrame", "frame_small", {6.0f, 6.0f}, {-4.6f, 0.4f, 0.5f});
    // Frame, art and wheel repeat the same -4.6, 0.4, so they have to be moved together.
    screen.BossIcon = &Art(panel, "BossIcon", {-4.6f, 0.4f, 0}, 1.0f);
    screen.BossIconLoading = &Loading(panel, "BossIconLoading", {-4.6f, 0.4f, -0.1f});

    // Parts under a group are placed relative to it: the icon at -1.8 comes out at x 0.4 of the
    // panel, and moving the group moves them all.
    GameObject& rank = Child("Rank", panel, {2.2f, 3.2f, 0});
    screen.RankIcon = &Art(rank, "RankIcon", {-1.8f, 0, 0}, 1.0f);
    screen.RankLabel = &Line(rank, "RankLabel", {0.4f, 0, 0}, {3.0f, 0.6f});
    screen.RankLoading = &Loading(rank, "RankLoading", {0.4f, 0, -0.1f});

    GameObject& time = Child("TimeLeft", panel, {2.2f, 2.3f, 0});
    screen.TimeLeftLabel = &Line(time, "TimeLeftLabel", {}, {5.0f, 0.6f});
    screen.TimeLeftLoading = &Loading(time, "TimeLeftLoading", {0, 0, -0.1f});

    GameObject& level = Child("Level", panel, {2.2f, 1.3f, 0});
    screen.LevelLabel = &Line(level, "LevelLabel", {}, {3.0f, 0.6f});
    screen.LevelLoading = &Loading(level, "LevelLoading", {0, 0, -0.1f});
    // The two stepper buttons are stored in the controller so that it can reach them later. The
    // other buttons in this scene are built and their objects not kept.
    screen.PreviousLevelButton = &Button(level, "PreviousLevelButton", "<", {-2.2f, 0, 0}, {0.7f, 0.7f}, screen,
                                         &FrippleBossSceneController::PreviousLevel, "btn_blue");
    screen.NextLevelButton = &Button(level, "NextLevelButton", ">", {2.2f, 0, 0}, {0.7f, 0.7f}, screen,
                                     &FrippleBossSceneController::NextLevel, "btn_blue");

    GameObject& rewards = Child("BattleRewards", panel, {2.2f, 0.2f, 0});
    // Hangs on the panel and not on BattleRewards, as the loading wheel below does, so both remain
    // when the rewards object is switched off. In return they repeat its position 2.2, 0.2 and
    // must be moved along with it.
    Sprite(panel, "RewardsFrame", "frame_small", {5.6f, 1.2f}, {2.2f, 0.2f, 0.5f});
    auto& display = rewards.AddComponent<FrippleBossRewardDisplay>();
    // Points and item each have an object of their own, 1.2 to the left and right of the middle,
    // so one can be hidden together with its icon and quantity while the other stays.
    display.PointsDisplay = &Child("Points", rewards, {-1.2f, 0, 0});
    display.PointsIconAsset = &Art(*display.PointsDisplay, "Icon", {-0.5f, 0, 0}, 1.0f);
    display.PointsQuantityText = &Line(*display.PointsDisplay, "Quantity", {0.4f, 0, 0}, {1.8f, 0.5f});
    display.ItemDisplay = &Child("Item", rewards, {1.2f, 0, 0});
    // Items load their full-size icon: drawn at icon size here.
    display.ItemIconAsset = &Art(*display.ItemDisplay, "Icon", {-0.5f, 0, 0}, 0.4f);
    display.ItemQuantityText = &Line(*display.ItemDisplay, "Quantity", {0.4f, 0, 0}, {1.8f, 0.5f});
    screen.BattleRewards = &display;
    screen.BattleRewardsLoading = &Loading(panel, "BattleRewardsLoading", {2.2f, 0.2f, -0.1f});

    GameObject& energy = Child("EnergyBar", panel, {2.2f, -1.0f, 0});
    Sprite(energy, "Back", "frame_small", {4.0f, 0.6f}, {0, 0, 0.1f});
    auto& bar = energy.AddComponent<ChallengeEnergyBar>();
    bar.progressText = &Line(energy, "Value", {0.3f, 0, 0}, {2.4f, 0.5f});
    // The time text hangs under TimeFrame, so switching that object off removes the text and
    // leaves the bar's value in place.
    bar.TimeFrame = &Child("TimeFrame", energy, {0, -0.55f, 0});
    bar.TimeText = &Line(*bar.TimeFrame, "Time", {}, {3.0f, 0.45f});
    // The bar shows once its icon has loaded.
    bar.IconAsset = &Art(energy, "Icon", {-1.6f, 0, -0.05f}, 1.0f);
    screen.EnergyBar = &bar;
    // The energy a fight costs, beside the fight button.
    screen.EnergyIconAssets.push_back(&Art(panel, "EnergyIcon", {0.3f, -2.6f, -0.05f}, 1.0f));
    // A child of the bar object, unlike the rewards wheel, so it vanishes if the whole bar is
    // switched off.
    screen.EnergyLoading = &Loading(energy, "EnergyLoading", {0, 0, -0.1f});

    Button(panel, "FightButton", "Fight!", {2.2f, -2.6f, 0}, {3.0f, 0.9f}, screen,
           &FrippleBossSceneController::OnFightButtonPressed);
    Button(panel, "RewardsButton", "Rewards", {-5.6f, -3.3f, 0}, {2.4f, 0.7f}, screen,
           &FrippleBossSceneController::OnRewardsButtonPressed, "btn_blue");
    Button(panel, "RankingsButton", "Rankings", {-3.0f, -3.3f, 0}, {2.4f, 0.7f}, screen,
           &FrippleBossSceneController::OnRankingsButtonPressed, "btn_blue");
    // Both panels are built inactive. They fill the same place, so they would cover each other if
    // both were active; showing one means hiding the other.
    panel.SetActive(false);
}

// Creates the places for the rows but not the rows: the container and PlayerRankEntry are left
// empty for the controller.
void Rankings(GameObject& root, FrippleBossSceneController& screen) {
    GameObject& panel = Child("Rankings", root);
    screen.RankingsPanel = &panel;
    Sprite(panel, "Frame", "dialog_blue", {16.0f, 8.4f}, {0, 0, 1});
    Text(panel, "Title", LocalizationUtil::LocalizeUI("Rankings"), {0, 3.6f, 0});
    GameObject& list = Child("RankingsContainer", panel, {0, 2.9f, 0});
    auto& container = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // Six rows with five gaps of 0.08 leave (4.2 - 0.4) / 6, about 0.63, for each row. More rows
    // or wider gaps need a taller container or lower rows.
    container.SetSize({9.0f, 4.2f});
    container.spacing = 0.08f;
    screen.RankingsContainer = &container;
    screen.RankingsLoading = &Loading(panel, "RankingsLoading", {0, 0.8f, -0.1f});
    GameObject& empty = Child("RankingsEmptyLabel", panel, {0, 0.8f, -0.1f});
    Text(empty, "Label", LocalizationUtil::LocalizeUI("No rankings yet"));
    // Shares its spot with the loading wheel but starts hidden, so the panel does not report an
    // empty list before the rankings have been asked for.
    empty.SetActive(false);
    screen.RankingsEmptyLabel = &empty;
    // Kept outside the container, so the layout of the rows neither counts nor moves the player's
    // own entry.
    screen.PlayerRankEntry = &Child("PlayerRankEntry", panel, {0, -2.6f, 0});
    Button(panel, "UpButton", "Up", {6.0f, 1.6f, 0}, {1.4f, 0.7f}, screen,
           &FrippleBossSceneController::OnRankingsUpPressed, "btn_blue");
    Button(panel, "DownButton", "Down", {6.0f, 0.4f, 0}, {1.4f, 0.7f}, screen,
           &FrippleBossSceneController::OnRankingsDownPressed, "btn_blue");
    Button(panel, "OverviewButton", "Overview", {-5.6f, -3.3f, 0}, {2.4f, 0.7f}, screen,
           &FrippleBossSceneController::OnOverviewButtonPressed, "btn_blue");
    panel.SetActive(false);
}

// The controller goes on the root before the panels, because both write into its fields and their
// buttons hold a reference to it. Its fields are therefore still unset while the component is
// being added.
void BuildScene(engine::Scene&) {
    GameObject& root = GameObject::Create("FrippleBossSceneController");
    auto& screen = root.AddComponent<FrippleBossSceneController>();
    Sprite(root, "Background", "dialog_blue", {19.2f, 10.8f}, {0, 0, 5});
    Overview(root, screen);
    Rankings(root, screen);
    // Hangs on the root, so it is there whichever panel shows. At z -1 it lies in front, and its
    // lower edge at 4.45 clears the panels' top at 4.2.
    Button(root, "BackButton", "Back", {-8.4f, 4.8f, -1}, {1.6f, 0.7f}, screen, &FrippleBossSceneController::GoBack,
           "btn_red");
}

}  // namespace

// Hands over the builder and not a finished scene, so it has to run before the scene is asked for
// by kSceneName.
void FrippleBossSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
}
