// The rumble screen's scene, built in place: the sky with its red tint, two cliffs with their
// explosions and projectile effects, the match display across the top, the fight button with the
// energy bar and the waiting text at the bottom, the rankings tabs at the sides and the screen's
// buttons in the corners.
#include <string>

#include "arena/LeaderboardEntryView.h"
#include "assets/AssetPrefab.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/SlicedArt.h"
#include "engine/SpriteAnimator.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "guild/GuildMatchRankings.h"
#include "guild/war/GuildMatchRankingsPopup.h"
#include "guild/war/GuildWarButton.h"
#include "guild/war/GuildWarEnergyBar.h"
#include "guild/war/GuildWarMatchDisplay.h"
#include "guild/war/GuildWarMatchResultPopup.h"
#include "guild/war/GuildWarSceneController.h"
#include "portraits/LeaderIsland.h"
#include "ui/Counter.h"
#include "ui/Fader.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Text;

// Members built for each side. The loop in MatchDisplay adds one player leader and one opponent
// leader per step, so both lists have this length and the same index means the same row.
constexpr int kMembers = 3;
// Slots and projectiles are both made in this number, so the controller's random dealing in
// InitialPlacement leaves no slot empty and no projectile over.
constexpr int kProjectiles = 3;

// The scene has three such objects with no parent: the controller, the background at z 10 and the
// UI at z -5. A smaller z lies nearer the viewer, which is why frames and bar backs further down
// get small positive offsets and labels on art get negative ones.
GameObject& Root(const char* name, engine::Vector3 at = {}) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetLocalPosition(at);
    return object;
}

// Returns the component rather than its object, so a caller can store it straight into a display
// field, as the badges and leader portraits do.
engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* art, engine::Vector3 at,
                           engine::Vector2 size) {
    auto& sprite = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(art));
    sprite.SetSize(size);
    return sprite;
}

// Builds a tappable child whose tap calls a member function of the controller. F is a pointer to
// such a function taking no arguments; the tap position is dropped on the way.
template <class F>
GameObject& SceneButton(GameObject& parent, const char* name, const char* art, engine::Vector3 at,
                        engine::Vector2 size, GuildWarSceneController& screen, F operation,
                        const char* caption = "") {
    GameObject& button = Child(name, parent, at);
    engine::Sliced(button.AddComponent<engine::SpriteView>(art)).SetSize(size);
    // The test reads the first character, so caption must point to a string and may not be null.
    // An empty one, as with the rankings tabs, gives a button without a label.
    if (*caption) Text(button, "Label", caption, {0, 0, -0.1f}).SetSize(size);
    // The operation is captured by copy because the parameter is gone once this function returns,
    // while the screen is captured by reference and has to exist whenever the button is tapped.
    templateparts::Tappable(button, size).onClick.AddListener(screen, [&screen, operation](engine::Vector2) {
        (screen.*operation)();
    });
    return button;
}

// Builds a bar with a maximum of 1 whose fill is the object that UIProgressBar scales. A flipped
// bar is mirrored as a whole through a scale of -1 on x, so whatever the fill does inside it runs
// the other way on the screen.
UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector3 at, const char* art, bool flipped) {
    GameObject& object = Child(name, parent, at);
    auto& bar = object.AddComponent<UIProgressBar>();
    Sprite(object, "Back", "gw_bar_back", {0, 0, 0.05f}, {3.6f, 0.36f});
    GameObject& fill = Child("Fill", object);
    fill.AddComponent<engine::SpriteView>(art).SetSize({3.6f, 0.36f});
    if (flipped) object.transform().SetLocalScale({-1, 1, 1});
    bar.scalableBar = &fill;
    bar.MaxValue(1);
    return bar;
}

// The counter and its label are separate objects: the label is a child, so it has to be handed to
// the counter through CountText.
Counter& Points(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    auto& counter = object.AddComponent<Counter>();
    counter.CountText = &Text(object, "CountText");
    return counter;
}

// Builds one guild member: a figure on an island, with the island at z 0.1 behind the figure
// because the two overlap. The component needs both sprites assigned here.
LeaderIsland& Member(GameObject& parent, const std::string& name, engine::Vector3 at) {
    GameObject& object = Child(name.c_str(), parent, at);
    auto& leader = object.AddComponent<LeaderIsland>();
    leader.Portrait = &Sprite(object, "Figure", "leader_node", {0, 0.4f, 0}, {1.2f, 1.2f});
    leader.Island = &Sprite(object, "Island", "leader_island", {0, -0.3f, 0.1f}, {1.4f, 0.45f});
    auto& touch = templateparts::Tappable(object, {1.4f, 1.6f});
    // Press and release are bound separately instead of a click, so the leader learns both when a
    // finger goes down and when it lifts. The component sits on the same object as the touch area,
    // so the captured reference lasts as long as the listeners' source.
    touch.onPress.AddListener(leader, [&leader](engine::Vector2) { leader.OnDown(); });
    touch.onRelease.AddListener(leader, [&leader](engine::Vector2) { leader.OnUp(); });
    return leader;
}

// The fader goes on the same object as the sprite, and it is the fader that is returned, since the
// display's highlight lists hold faders.
Fader& Highlight(GameObject& parent, const char* name, const char* art, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    object.AddComponent<engine::SpriteView>(art).SetSize({4.0f, 4.0f});
    return object.AddComponent<Fader>();
}

// Fills one display component from two branches of the scene. The status bar hangs under top and
// moves with it, while members and highlights hang under world and follow the backdrop's zoom: at
// the controller's starting scale of 0.8 a leader at x -6.6 appears at -5.28.
GuildWarMatchDisplay& MatchDisplay(GameObject& top, GameObject& world) {
    GameObject& root = Child("CurrentMatchDisplay", top);
    auto& display = root.AddComponent<GuildWarMatchDisplay>();
    GameObject& status = Child("StatusBar", root, {0, -0.6f, 0});
    display.StatusBar = &status;
    Sprite(status, "Frame", "gw_status_frame", {0, 0, 0.1f}, {12.0f, 2.0f});
    display.PlayerGuildNameText = &Text(status, "PlayerGuildNameText", {}, {-3.8f, 0.5f, 0});
    display.PlayerGuildRankText = &Text(status, "PlayerGuildRankText", {}, {-5.3f, -0.3f, 0});
    display.PlayerGuildBadgeIcon =
        &Sprite(status, "PlayerGuildBadgeIcon", "guildNone", {-5.3f, 0.35f, 0}, {0.9f, 0.9f});
    display.OpponentGuildNameText = &Text(status, "OpponentGuildNameText", {}, {3.8f, 0.5f, 0});
    display.OpponentGuildRankText = &Text(status, "OpponentGuildRankText", {}, {5.3f, -0.3f, 0});
    display.OpponentGuildBadgeIcon =
        &Sprite(status, "OpponentGuildBadgeIcon", "guildNone", {5.3f, 0.35f, 0}, {0.9f, 0.9f});
    // Points and bars are grouped apart from the VS text so each set can be switched through one
    // object. Both groups are left active here; this builder does not choose between them.
    GameObject& active = Child("ActiveContents", status);
    display.ActiveContents = &active;
    display.PlayerGuildPoints = &Points(active, "PlayerGuildPoints", {-1.2f, 0.45f, 0});
    display.OpponentGuildPoints = &Points(active, "OpponentGuildPoints", {1.2f, 0.45f, 0});
    // Each bar is 3.6 wide and centred 1.9 from the middle, so the player's covers -3.7 to -0.1
    // and the opponent's 0.1 to 3.7. The player's is the flipped one, which makes the pair
    // symmetrical about the centre.
    display.PlayerGuildBar = &Bar(active, "PlayerGuildBar", {-1.9f, -0.2f, 0}, "gw_bar_blue", true);
    display.OpponentGuildBar = &Bar(active, "OpponentGuildBar", {1.9f, -0.2f, 0}, "gw_bar_red", false);
    GameObject& inactive = Child("InactiveContents", status);
    display.InactiveContents = &inactive;
    Text(inactive, "Versus", "VS", {0, 0.3f, 0});
    GameObject& timers = Child("Timers", status, {0, -0.75f, 0});
    // The display takes a list of timer labels, and this scene gives it a single one, widened
    // afterwards to 8 units.
    display.TimerTexts.emplace_back(&Text(timers, "TimerText"));
    display.TimerTexts.back()->SetSize({8.0f, 0.5f});

    // The members stand on the cliffs; the tint and the highlights lie over the sky.
    GameObject& members = Child("Members", world, {0, 0, -0.5f});
    for (int i = 0; i < kMembers; ++i) {
        // Rows go down by 1.5 and in towards the centre by 0.6: the player's leaders stand at
        // (-6.6, 0.9), (-6.0, -0.6) and (-5.4, -2.1), and the opponent's mirror them on x.
        const float y = 0.9f - 1.5f * static_cast<float>(i);
        display.PlayerLeaders.emplace_back(
            &Member(members, "PlayerLeader" + std::to_string(i), {-6.6f + 0.6f * i, y, 0}));
        display.OpponentLeaders.emplace_back(
            &Member(members, "OpponentLeader" + std::to_string(i), {6.6f - 0.6f * i, y, 0}));
    }
    // One tooltip serves the leaders of both sides. Its z of -1 puts it in front of the figures.
    GameObject& tip = Child("Tooltip", members, {0, 0, -1});
    Sprite(tip, "Frame", "gw_tooltip", {0, 0, 0.05f}, {2.2f, 1.0f});
    display.Tooltip = &tip;
    display.TooltipNameText = &Text(tip, "TooltipNameText", {}, {0, 0.2f, 0});
    display.TooltipPointsText = &Text(tip, "TooltipPointsText", {}, {0.3f, -0.25f, 0});
    display.TooltipPointsIcon =
        &Child("TooltipPointsIcon", tip, {-0.4f, -0.25f, 0}).AddComponent<AssetPrefab>();
    // Starts hidden, switched off once all its parts have been made and assigned.
    tip.SetActive(false);
    // The z of 0.5 puts the highlights between the sky at 1 and the cliffs at 0.
    display.BlueHighlights.emplace_back(
        &Highlight(world, "BlueHighlight", "gw_highlight_blue", {-7.0f, -1.0f, 0.5f}));
    display.RedHighlights.emplace_back(
        &Highlight(world, "RedHighlight", "gw_highlight_red", {7.0f, -1.0f, 0.5f}));
    return display;
}

// Builds the whole tree in one call. The controller is made first because the buttons bind to it,
// and its fields are filled as the parts appear; they must be set before its Start runs, since
// that moves many of them to their opening positions.
void BuildScene(engine::Scene&) {
    GameObject& controllerObject = Root("GuildWarSceneController");
    auto& screen = controllerObject.AddComponent<GuildWarSceneController>();

    // The backdrop: sky, red tint, cliffs, explosions and projectile effects.
    GameObject& background = Root("Background", {0, 0, 10});
    screen.Background = &background;
    Sprite(background, "Sky", "gw_sky", {0, 0, 1}, {22.0f, 12.0f});
    // The tint stands at the sky's right edge, so half of its width shows.
    GameObject& tintObject = Child("SkyRedTint", background, {10.0f, 0, 0.5f});
    auto& tint = tintObject.AddComponent<engine::SlicedSprite>();
    tint.SetSpriteName("gw_sky_red");
    // The width comes from the display's constant instead of a number of its own, so a change
    // there reaches the tint as well.
    tint.SetDimensions({GuildWarMatchDisplay::kSkyTintMargin, 1200});
    screen.SkyRedTintFader = &tintObject.AddComponent<Fader>();
    // The left cliff is built first, then the right. Positions are multiplied by side, so one set
    // of numbers gives both halves.
    for (const bool right : {false, true}) {
        const float side = right ? 1.0f : -1.0f;
        GameObject& cliff = Child(right ? "RightCliff" : "LeftCliff", background, {6.8f * side, -2.2f, 0});
        auto& art = cliff.AddComponent<engine::SpriteView>(right ? "gw_cliff_red" : "gw_cliff_blue");
        art.SetSize({7.0f, 5.0f});
        auto& animator = cliff.AddComponent<engine::Animator>();
        // The controller plays these states by name: ShowExplosion uses "shake", and MoveCliffs
        // passes on the name it is given. Renaming a state here means changing the strings there.
        animator.AddState("moveIn", 1.0);
        animator.AddState("moveOut", 1.0);
        animator.AddState("shake", 0.5);
        (right ? screen.RightCliffAnimator : screen.LeftCliffAnimator) = &animator;
        // Shown only while it plays.
        GameObject& boom = Child("Explosion", cliff, {-1.0f * side, 1.0f, -0.2f});
        boom.AddComponent<engine::SpriteView>("gw_explosion").SetSize({2.0f, 2.0f});
        auto& explosion = boom.AddComponent<engine::SpriteAnimator>();
        explosion.AddClip("explode", 0.8, false);
        // ShowExplosion calls Play without a clip name, so the default has to be set.
        explosion.SetDefaultClip("explode");
        boom.SetActive(false);
        (right ? screen.RightExplosion : screen.LeftExplosion) = &explosion;
    }
    GameObject& projectiles = Child("Projectiles", background, {0, 0, -0.3f});
    for (int i = 0; i < kProjectiles; ++i) {
        // The slots step down from left to right: (-3, 1.5), (0, 0.7) and (3, -0.1). Projectiles
        // are made apart from them, because the controller deals them out at random.
        const float x = -3.0f + 3.0f * static_cast<float>(i);
        screen.ProjectileSlots.emplace_back(
            &Child(("Slot" + std::to_string(i)).c_str(), projectiles, {x, 1.5f - i * 0.8f, 0}));
        GameObject& projectile = Child(("Projectile" + std::to_string(i)).c_str(), projectiles);
        projectile.AddComponent<engine::SpriteView>("gw_projectile").SetSize({0.6f, 0.6f});
        projectile.AddComponent<engine::ParticleSystem>();
        screen.Projectiles.emplace_back(&projectile);
    }

    GameObject& ui = Root("UIContainer", {0, 0, -5});
    GameObject& top = Child("TopCenterUI", ui, {0, 4.4f, 0});
    screen.TopCenterUI = &top;
    // The background is passed as the second parent, so it has to exist by now.
    screen.CurrentMatchDisplay = &MatchDisplay(top, background);

    GameObject& bottom = Child("BottomCenterUI", ui, {0, -4.4f, 0});
    screen.BottomCenterUI = &bottom;
    // Button and energy bar share this group, so the controller's shift moves both at once.
    GameObject& fight = Child("FightButtonGroup", bottom);
    screen.FightButtonGroup = &fight;
    SceneButton(fight, "FightButton", "btn_green", {0, 0.2f, 0}, {3.0f, 1.0f}, screen,
                &GuildWarSceneController::OnFight, "Fight!");
    GameObject& energyObject = Child("EnergyBar", fight, {3.6f, 0.2f, 0});
    auto& energy = energyObject.AddComponent<GuildWarEnergyBar>();
    Sprite(energyObject, "Back", "gw_bar_back", {0, 0, 0.05f}, {2.4f, 0.4f});
    GameObject& energyFill = Child("Fill", energyObject);
    energyFill.AddComponent<engine::SpriteView>("gw_bar_energy").SetSize({2.4f, 0.4f});
    energy.scalableBar = &energyFill;
    energy.progressText = &Text(energyObject, "ProgressText", {}, {0, 0, -0.1f});
    energy.IconAsset = &Child("EnergyIcon", energyObject, {-1.5f, 0, -0.1f}).AddComponent<AssetPrefab>();
    templateparts::Tappable(energyObject, {2.8f, 0.6f})
        .onClick.AddListener(screen, [&screen](engine::Vector2) { screen.EnergyTap(); });
    screen.EnergyBar = &energy;
    // Stands at the same spot as the fight button. The controller lowers both by 5 at the start.
    GameObject& waiting = Child("WaitingText", bottom, {0, 0.2f, 0});
    Sprite(waiting, "Frame", "gw_status_frame", {0, 0, 0.05f}, {6.0f, 0.9f});
    Text(waiting, "Text", "Waiting for the next match...");
    screen.WaitingText = &waiting;

    GameObject& left = Child("MiddleLeft", ui, {-10.0f, 0, 0});
    GameObject& right = Child("MiddleRight", ui, {10.0f, 0, 0});
    // Both tabs are built at x 0 of their side. InitialPlacement then sets them to -1.14 and 1.14,
    // which is -11.14 and 11.14 in the scene, just past the edges of the 22-wide sky.
    screen.PlayerRankingsTab = &SceneButton(left, "PlayerRankingsTab", "gw_tab_blue", {0, 0, 0}, {1.2f, 2.4f},
                                            screen, &GuildWarSceneController::ShowMatchRankings);
    screen.OpponentRankingsTab =
        &SceneButton(right, "OpponentRankingsTab", "gw_tab_red", {0, 0, 0}, {1.2f, 2.4f}, screen,
                     &GuildWarSceneController::ShowOpponentMatchRankings);

    // Corner buttons are placed inwards from a corner object: the back button ends up at (-8.4,
    // 4.2).
    GameObject& upperLeft = Child("UpperLeft", ui, {-9.2f, 4.8f, 0});
    SceneButton(upperLeft, "BackButton", "frame_small", {0.8f, -0.6f, 0}, {1.4f, 0.8f}, screen,
                &GuildWarSceneController::GoBack, "Back");
    GameObject& lowerLeft = Child("LowerLeft", ui, {-9.2f, -4.8f, 0});
    SceneButton(lowerLeft, "EventButton", "frame_small", {1.0f, 0.6f, 0}, {1.8f, 0.8f}, screen,
                &GuildWarSceneController::ShowEventPopup, "Details");
    // Two units from its neighbour, so buttons 1.8 wide keep a gap of 0.2.
    SceneButton(lowerLeft, "RewardsButton", "frame_small", {3.0f, 0.6f, 0}, {1.8f, 0.8f}, screen,
                &GuildWarSceneController::ShowRewardsPopup, "Rewards");
    GameObject& lowerRight = Child("LowerRight", ui, {9.2f, -4.8f, 0});
    SceneButton(lowerRight, "DefenseDeckButton", "frame_small", {-1.0f, 0.6f, 0}, {1.8f, 0.8f}, screen,
                &GuildWarSceneController::ShowSelectDeckPopup, "Defense");
    SceneButton(lowerRight, "SwapDeckButton", "frame_small", {-3.0f, 0.6f, 0}, {1.8f, 0.8f}, screen,
                &GuildWarSceneController::OnSwapDeck, "Deck");
}

}  // namespace

namespace GuildWarScene {

// Stores the builder under the scene's name without building anything, so it must run before that
// scene is loaded.
void RegisterScene() {
    engine::SceneManager::Register(GuildWarSceneController::kSceneName, &BuildScene);
}

// Gives GuildMatchRankings its opener and its row maker, which must be set before the rankings are
// used. The energy icon is registered only while its name is free, so an earlier registration
// under that name stays.
void RegisterTemplates() {
    GuildWarMatchResultPopup::RegisterTemplate();
    GuildMatchRankingsPopup::RegisterTemplate();
    GuildWarButton::RegisterComponentType();
    GuildMatchRankings::SetOpener(&GuildMatchRankingsPopup::Open);
    GuildMatchRankings::SetRowMaker(
        [](engine::GameObject& parent, const GuildMatchRankings::MemberRow& spec) {
            // The result may be null when no object could be made. A template without a
            // LeaderboardEntryView, or a spec without a row, still returns its object, just not
            // filled in.
            engine::GameObject* object = engine::Templates::Instantiate(spec.rowTemplate, &parent);
            auto* view = object ? object->GetComponent<LeaderboardEntryView>() : nullptr;
            if (!view || !spec.row) return object;
            view->initialize(*spec.row, spec.event, spec.opponent, false, 0);
            view->IsPlayer(spec.isPlayer);
            return object;
        });
    // The fixture's energy icon, named by the rumble record.
    if (!engine::Templates::IsRegistered("Prefabs/GuildWar/RumbleEnergyIcon"))
        engine::Templates::Register("Prefabs/GuildWar/RumbleEnergyIcon", [](engine::GameObject& root) {
            root.AddComponent<engine::SpriteView>("gw_energy_icon").SetSize({0.5f, 0.5f});
        });
}

}  // namespace GuildWarScene
