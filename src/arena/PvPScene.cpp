// The arena screen's scene, built in place: the sky, clouds and background, the opponent's island
// and panel with the rewards of a win, the arena bar at the top, the win-streak panel and the
// screen's buttons in the corner anchors.
#include <string>

#include "arena/PvPSceneController.h"
#include "assets/AssetPrefab.h"
#include "battle/AutoBattleButton.h"
#include "campaign/AdBoostButtons.h"
#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "engine/SlicedArt.h"
#include "engine/SpriteKinds.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "portraits/LeaderIsland.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Text;

// With a spacing of 0.92 from x -1.84, five flames end at x 1.84 and so sit centred on the panel.
// Another count needs a new start and spacing in WinStreak.
constexpr int kFlames = 5;

// Makes an object without a parent, so the position given here is its place in the scene. The
// controller object, the background, the opponent panel and the UI container are made this way.
GameObject& Root(const char* name, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetLocalPosition(at);
    return object;
}

// Returns the sprite so that a caller can tint it or keep a pointer to it in a controller field.
engine::SpriteView& Sprite(GameObject& object, const char* art, engine::Vector2 size) {
    auto& sprite = engine::Sliced(object.AddComponent<engine::SpriteView>(art));
    sprite.SetSize(size);
    return sprite;
}

GameObject& Icon(GameObject& parent, const char* name, const char* art, engine::Vector3 at,
                 engine::Vector2 size) {
    GameObject& object = Child(name, parent, at);
    Sprite(object, art, size);
    return object;
}

// Builds a frame, a pivot on its left edge and a fill hung half a width to the right of that
// pivot. For a width of 5.4 the pivot is at x -2.7 and the fill at 2.7 inside it, so a full bar is
// centred. With the pivot scaled to one half in x, the fill's centre moves to -1.35 and the bar
// shortens towards the left.
UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size,
                   const char* fill) {
    GameObject& object = Child(name, parent, at);
    Sprite(object, "progress_frame", size);
    // The fill grows from the bar's left edge.
    GameObject& pivot = Child("Fill", object, {-size.x / 2, 0, -0.05f});
    // The fill art is white, for its tint.
    Sprite(Child("Sprite", pivot, {size.x / 2, 0, 0}), fill, {size.x * 0.96f, size.y * 0.8f})
        .SetColor({0.3f, 0.65f, 0.95f, 1});
    auto& bar = object.AddComponent<UIProgressBar>();
    // The bar scales the pivot and not the fill sprite, which would shrink towards its own middle.
    bar.scalableBar = &pivot;
    // At z -0.1 the text lies in front of the fill at -0.05. Throughout this layout a smaller z is
    // nearer: the background stands at 10 and the UI at -5.
    bar.progressText = &Text(object, "ProgressText", {}, {0, 0, -0.1f});
    bar.progressText->SetSize(size);
    return bar;
}

// The operation is a pointer to a controller method without arguments, run on each tap. The tap
// position is dropped.
template <class F>
GameObject& SceneButton(GameObject& parent, const char* name, const char* art, engine::Vector3 at,
                        engine::Vector2 size, PvPSceneController& scene, F operation,
                        const char* caption = "") {
    GameObject& button = Child(name, parent, at);
    Sprite(button, art, size);
    // An empty caption, the default, leaves the button without a label. The test reads the first
    // character, so a caption must not be null.
    if (*caption) Text(button, "Label", caption, {0, 0, -0.1f}).SetSize(size);
    // The operation is captured by value because the parameter is gone once this function returns,
    // long before the first tap. The controller is captured by reference and is also given as the
    // listener's owner.
    templateparts::Tappable(button, size).onClick.AddListener(scene, [&scene, operation](engine::Vector2) {
        (scene.*operation)();
    });
    return button;
}

// Builds the figure, ground and name frame first, then points the LeaderIsland at them. The name
// and level start empty, and the controller fills the island through Init when it has an opponent
// with a commander.
LeaderIsland& OpponentIsland(GameObject& parent) {
    GameObject& island = Child("OppIsland", parent, {-3.6f, 0.2f, 0});
    GameObject& figure = Child("Figure", island, {0, 0.9f, -0.1f});
    GameObject& ground = Child("Island", island, {0, -1.2f, 0});
    GameObject& name = Child("NameFrame", island, {0, -2.3f, -0.1f});
    Sprite(name, "frame_small", {3.2f, 0.6f});
    auto& leader = island.AddComponent<LeaderIsland>();
    leader.Portrait = &Sprite(figure, "leader_node", {3.2f, 3.2f});
    leader.Island = &Sprite(ground, "leader_island", {4.4f, 1.4f});
    leader.NameText = &Text(name, "Name", {}, {0, 0, -0.1f});
    leader.LevelText = &Text(island, "Level", {}, {1.5f, 2.3f, -0.1f});
    // The tap area covers the whole island, figure included. What a tap leads to is given later by
    // the controller, through SetOnClick in OnOpponentUpdate.
    templateparts::Tappable(island, {4.4f, 4.6f}).onClick.AddListener(leader, [&leader](engine::Vector2) {
        leader.OnClick();
    });
    return leader;
}

// The rewards of a win: coins, points or an item, and the token of a leader.
void RewardPanel(GameObject& panel, PvPSceneController& scene) {
    // The height of -1.9 is also written in the controller's OnTutorialAction, which moves this
    // panel to 0 for a highlight and back to -1.9 afterwards. Change both together, or the panel
    // comes to rest in another place after the tutorial step.
    GameObject& rewards = Child("RewardPanel", panel, {2.6f, -1.9f, 0});
    scene._rewardPanel = &rewards;
    Sprite(rewards, "arena_panel", {6.4f, 2.6f});
    GameObject& title = Child("RewardTitlePanel", rewards, {0, 0.9f, -0.1f});
    Text(title, "Title", "Rewards");
    scene._rewardTitlePanel = &title;
    GameObject& coins = Child("CoinReward", rewards, {-2.0f, -0.1f, -0.1f});
    Icon(coins, "Icon", "reward_coins", {-0.5f, 0, 0}, {0.7f, 0.7f});
    scene._coinRewardText = &Text(coins, "Text", {}, {0.5f, 0, 0});
    GameObject& points = Child("BattlePointsReward", rewards, {0, -0.1f, -0.1f});
    Icon(points, "Icon", "arena_points", {-0.5f, 0, 0}, {0.7f, 0.7f});
    scene._battlePointsRewardText = &Text(points, "Text", {}, {0.5f, 0, 0});
    scene._battlePointsReward = &points;
    // Shares its place with the battle points. OnOpponentUpdate turns on at most one of the two,
    // depending on whether the win pays points.
    GameObject& item = Child("ItemReward", rewards, {0, -0.1f, -0.1f});
    scene._itemRewardAsset = &Child("Asset", item).AddComponent<AssetPrefab>();
    scene._itemReward = &item;
    GameObject& token = Child("TokenReward", rewards, {2.1f, -0.1f, -0.1f});
    scene._tokenRewardSprite = &Sprite(token, "icon_leader_token", {0.9f, 0.9f});
    // Two icons of each kind, at x -1.4 and 0.6, which puts them over the coins and the middle
    // reward. Streak icons sit above the reward at y 0.5, platinum ones below it at -0.7, so both
    // can show at once.
    for (int i = 0; i < 2; ++i) {
        GameObject& bonus = Icon(rewards, ("WinStreakBonusIcon" + std::to_string(i)).c_str(),
                                 "arena_streak_bonus", {-1.4f + 2.0f * i, 0.5f, -0.2f}, {0.45f, 0.45f});
        scene._winStreakBonusRewardIcons.emplace_back(&bonus);
        GameObject& platinum = Icon(rewards, ("PlatinumBonusIcon" + std::to_string(i)).c_str(),
                                    "icon_crown_97", {-1.4f + 2.0f * i, -0.7f, -0.2f}, {0.45f, 0.45f});
        scene._platinumBonusRewardIcons.emplace_back(&platinum);
    }
}

void WinStreak(GameObject& parent, PvPSceneController& scene) {
    GameObject& panel = Child("WinStreakPanel", parent, {0, 0, 0});
    scene._winStreakPanel = &panel;
    scene._winStreakAnimator = &panel.AddComponent<engine::Animator>();
    Sprite(panel, "frame_small", {5.6f, 1.6f});
    // The whole panel is the tap target, not just the bar or the flames.
    templateparts::Tappable(panel, {5.6f, 1.6f}).onClick.AddListener(scene, [&scene](engine::Vector2) {
        scene.ShowWinStreakPopup();
    });
    scene._winStreakProgress =
        &Bar(panel, "WinStreakProgress", {0, 0.2f, -0.1f}, {4.6f, 0.5f}, "reward_bar_fill");
    // Flame i sits at -1.84 + 0.92 * i, so the third one, i = 2, is at x 0. They are stored from
    // left to right, and code that lights them by index relies on that order.
    for (int i = 0; i < kFlames; ++i) {
        GameObject& flame = Icon(panel, ("Flame" + std::to_string(i)).c_str(), "arena_flame",
                                 {-1.84f + 0.92f * i, 0.65f, -0.2f}, {0.4f, 0.5f});
        scene._winStreakFlames.emplace_back(&flame);
    }
    scene._winStreakTimerText = &Text(panel, "Timer", {}, {0, -0.45f, -0.1f});

    // A sibling of the streak panel and not its child, because RefreshButtons switches them
    // separately: with a streak of 0 the panel above is hidden while this one stays on. As a child
    // it would vanish with the panel.
    GameObject& bonus = Child("WinStreakBonusPanel", parent, {0, -1.2f, 0});
    scene._winStreakBonusPanel = &bonus;
    scene._winStreakBonusText = &Text(bonus, "BonusText", {}, {0, 0, -0.1f});
    scene._winStreakBonusText->SetSize({5.6f, 0.5f});
    scene._winStreakBonusMultiplierText = &Text(bonus, "MultiplierText", {}, {-1.4f, 0, -0.1f});
    scene._winStreakBonusPercentText = &Text(bonus, "PercentText", {}, {1.4f, 0, -0.1f});
}

// Builds the points bar with its trophy and, below it, the league status line. The
// PvPXPProgressBar gets pointers to its parts here and the controller keeps a pointer to it.
void ArenaBar(GameObject& parent, PvPSceneController& scene) {
    GameObject& barObject = Child("PvPProgressBar", parent, {0, -0.6f, 0});
    Sprite(barObject, "frame_small", {7.4f, 1.0f});
    auto& bar = barObject.AddComponent<PvPXPProgressBar>();
    bar._progress = &Bar(barObject, "Points", {0.6f, 0, -0.1f}, {5.4f, 0.5f}, "reward_bar_fill");
    bar._levelText = &Text(barObject, "Level", {}, {-3.0f, 0, -0.1f});
    bar._trophyIcon = &Sprite(Child("TrophyIcon", barObject, {-3.0f, 0, -0.05f}), "arena_tier", {0.9f, 0.9f});
    // Has the same place and size as the points bar above, so the two cover each other if both are
    // active.
    bar._platinumProgress = &Bar(barObject, "PlatinumBar", {0.6f, 0, -0.1f}, {5.4f, 0.5f}, "reward_bar_fill");
    bar._platinumTrophyPrefab = &Child("Emblem", barObject, {-3.6f, 0, -0.1f}).AddComponent<AssetPrefab>();
    bar._nextPlatinumTrophyPrefab =
        &Child("NextEmblem", barObject, {3.6f, 0, -0.1f}).AddComponent<AssetPrefab>();
    scene._pvpProgressBar = &bar;

    GameObject& league = Child("LeagueStatus", parent, {0, -1.5f, 0});
    scene._sfcRankText = &Text(league, "SFCRankText", {}, {-1.6f, 0, 0});
    scene._playToRankText = &Text(league, "PlayToRankText", "Play to rank", {1.6f, 0, 0});
    scene._battlesRemainingProgressBar =
        &Bar(league, "BattlesRemaining", {0, -0.55f, 0}, {3.6f, 0.4f}, "reward_bar_fill");
    scene._platinumTrophyPrefab = &Child("PlatinumTrophy", league, {-3.4f, 0, 0}).AddComponent<AssetPrefab>();
    scene._rankGlow = &Icon(league, "RankGlow", "arena_rank_glow", {-3.4f, 0, 0.1f}, {1.4f, 1.4f});
    // The rank text, the battles bar and the prompt start hidden, until other code turns them on.
    // The trophy and the glow are not switched off here.
    scene._sfcRankText->gameObject().SetActive(false);
    scene._battlesRemainingProgressBar->gameObject().SetActive(false);
    scene._playToRankText->gameObject().SetActive(false);
}

void BuildScene(engine::Scene&) {
    GameObject& controllerObject = Root("PvPSceneController");
    // The parts first: the controller reads its references as it wakes.
    GameObject& background = Root("Background", {0, 0, 10});
    // The normal sky has no controller field and stays on. The platinum sky lies in front of it at
    // z -0.2 and covers it when active.
    Sprite(Child("Sky", background), "arena_sky", {24.0f, 13.5f});
    GameObject& normalClouds =
        Icon(background, "NormalClouds", "arena_clouds", {0, 3.2f, -0.5f}, {22.0f, 3.0f});
    // Both looks are built every time, and FirstRun switches the clouds and the platinum sky by
    // the player's rank.
    GameObject& platinumSky =
        Icon(background, "PlatinumSky", "arena_sky_platinum", {0, 0, -0.2f}, {24.0f, 13.5f});
    GameObject& platinumClouds =
        Icon(background, "PlatinumClouds", "arena_clouds_platinum", {0, 3.2f, -0.6f}, {22.0f, 3.0f});

    // This is the panel's resting place. FirstRun lowers it by kPanelDrop and StartRoutine raises
    // it back to here.
    GameObject& panel = Root("OpponentPanel", {0, -0.2f, 0});
    GameObject& ui = Root("UIContainer", {0, 0, -5});
    // Screen buttons are placed relative to these corners: the back button, at 0.8 and -0.6 from
    // UpperLeft, ends up at x -8.4 and y 4.2. The names must match the Find calls below, whose
    // results are dereferenced at once.
    const std::pair<const char*, engine::Vector3> anchors[] = {
        {"UpperLeft", {-9.2f, 4.8f, 0}},  {"UpperRight", {9.2f, 4.8f, 0}},  {"UpperCenter", {0, 4.8f, 0}},
        {"LowerLeft", {-9.2f, -4.8f, 0}}, {"LowerRight", {9.2f, -4.8f, 0}},
    };
    for (const auto& [name, at] : anchors) Child(name, ui, at);

    // The fields are filled after the component has been added, so the controller's Awake must not
    // count on them. Start and FirstRun are where they are first read.
    auto& scene = controllerObject.AddComponent<PvPSceneController>();
    scene._background = &background;
    scene._normalClouds = &normalClouds;
    scene._platinumSky = &platinumSky;
    scene._platinumClouds = &platinumClouds;
    // The controller plays "In" and "Out" on this animator during the screen transitions.
    scene._islandAnimator = &panel.AddComponent<engine::Animator>();
    scene._opponentPanel = &panel;
    scene._oppIsland = &OpponentIsland(panel);
    // The ground sprite goes into the tint list as well, and FirstRun colours that list for a
    // platinum player.
    scene._islandTints.emplace_back(scene._oppIsland->Island);
    scene._opponentNameText = &Text(panel, "OpponentName", {}, {2.6f, 2.4f, 0});
    GameObject& info = Child("OpponentInfoButton", panel, {5.4f, 2.4f, 0});
    Sprite(info, "btn_blue", {0.7f, 0.7f});
    Text(info, "Label", "i", {0, 0, -0.1f});
    // Gets a tap area but no listener here. The controller's Start looks up the Button on this
    // object and adds the one that opens the opponent's profile.
    templateparts::Tappable(info, {0.7f, 0.7f});
    scene._opponentInfoButton = &info;
    RewardPanel(panel, scene);

    GameObject& streak = Child("WinStreak", panel, {2.6f, 1.0f, 0});
    WinStreak(streak, scene);

    SceneButton(panel, "FightButton", "btn_green", {1.2f, -3.9f, 0}, {2.6f, 1.0f}, scene,
                &PvPSceneController::OnFight, "Fight");
    // Lies exactly over the fight button and 0.2 nearer, so it covers that button while active.
    // RefreshButtons shows it when stamina has run out and practice mode is enabled.
    scene._practiceButton = &SceneButton(panel, "PracticeButton", "btn_blue", {1.2f, -3.9f, -0.2f},
                                         {2.6f, 1.0f}, scene, &PvPSceneController::OnPractice, "Practice");
    SceneButton(panel, "RefreshButton", "btn_red", {4.2f, -3.9f, 0}, {2.6f, 1.0f}, scene,
                &PvPSceneController::OnRefresh, "Refresh");

    GameObject& autoObject = Child("AutoBattleButton", panel, {-1.4f, -3.9f, 0});
    Sprite(autoObject, "btn_blue", {1.8f, 1.0f});
    Text(autoObject, "Label", "Auto", {0, 0, -0.1f});
    // The locked faces carry a lock icon and the unlocked ones are bare objects, so the frame and
    // the label are common to the four faces.
    for (const char* face : {"UpLocked", "DownLocked"})
        Icon(autoObject, face, "icon_lock", {0.7f, 0.3f, -0.2f}, {0.4f, 0.45f});
    for (const char* face : {"UpUnlocked", "DownUnlocked"}) Child(face, autoObject);
    templateparts::Tappable(autoObject, {1.8f, 1.0f});
    // The tap action comes later, when FirstRun sets onClickAction to the controller's
    // OnAutoFight.
    scene._autoBattleButton = &autoObject.AddComponent<AutoBattleButton>();

    ArenaBar(*ui.Find("UpperCenter"), scene);
    SceneButton(*ui.Find("UpperLeft"), "BackButton", "frame_small", {0.8f, -0.6f, 0}, {1.4f, 0.8f}, scene,
                &PvPSceneController::GoBack, "Back");
    GameObject& upperRight = *ui.Find("UpperRight");
    SceneButton(upperRight, "ProfileButton", "frame_small", {-1.0f, -0.6f, 0}, {1.8f, 0.8f}, scene,
                &PvPSceneController::ShowPlayerProfilePopup, "Profile");
    GameObject& lowerLeft = *ui.Find("LowerLeft");
    SceneButton(lowerLeft, "LeaderboardButton", "frame_small", {1.2f, 0.6f, 0}, {2.2f, 0.8f}, scene,
                &PvPSceneController::ShowLeaderboardMilestones, "Leagues");
    SceneButton(lowerLeft, "RankingsButton", "frame_small", {1.2f, 1.6f, 0}, {2.2f, 0.8f}, scene,
                &PvPSceneController::ShowLeaderboardRankings, "Rankings");
    // Left without its Init call here. The controller's Start makes that call, once this field has
    // been set.
    scene._watchAdsLootBoosterController =
        &adboostparts::AdLootBooster(lowerLeft, "AdLootBooster", {0.8f, 2.9f, 0});
    GameObject& lowerRight = *ui.Find("LowerRight");
    SceneButton(lowerRight, "QuestsButton", "frame_small", {-1.0f, 0.6f, 0}, {1.8f, 0.8f}, scene,
                &PvPSceneController::ShowQuestsPopup, "Quests");
    SceneButton(lowerRight, "InventoryButton", "frame_small", {-1.0f, 1.6f, 0}, {1.8f, 0.8f}, scene,
                &PvPSceneController::ShowInventoryPopup, "Items");
}

}  // namespace

namespace PvPScene {
// Builds nothing yet: it only ties the scene's name to BuildScene, which the scene manager calls.
// It has to run before the scene is asked for by name.
void RegisterScene() {
    engine::SceneManager::Register(PvPSceneController::kSceneName, &BuildScene);
}
}  // namespace PvPScene
