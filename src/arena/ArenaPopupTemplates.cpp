// The built-in templates of the versus, win-streak and opponent popups.
#include "arena/PvPOpponentPopup.h"
#include "arena/VSPopup.h"
#include "arena/WinStreakPopup.h"
#include "engine/GameObject.h"
#include "engine/SlicedArt.h"
#include "engine/SpriteKinds.h"
#include "engine/UiSpriteView.h"
#include "ui/Fader.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// Adds the sprite to an object that already exists, passes the view through engine::Sliced and
// sizes it. The returned reference lets a caller tint the picture, as the versus backdrop does, or
// keep it in one of a popup's handles.
engine::SpriteView& Picture(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// A bust starts off screen on its side and slides in by the popup's slide distance.
engine::SpriteView& Bust(GameObject& root, const char* name, float restX) {
    // The sign of restX picks the side: the player's bust rests at -4.5 and starts kBustSlide
    // further left, the opponent's rests at 4.5 and starts as far to the right. A restX of 0 would
    // count as the right side.
    const float start = restX < 0 ? restX - VSPopup::kBustSlide : restX + VSPopup::kBustSlide;
    GameObject& bust = Child(name, root, {start, -2.6f, 0});
    return Picture(bust, "leader_bust", {4.0f, 4.0f});
}

// The bubble is a child of the bust, so it travels along when the bust slides. Both handles are
// filled through references, and the text box is 0.4 narrower and 0.2 lower than the art to leave
// a margin.
void Bubble(GameObject& bust, const char* name, engine::Handle<GameObject>& bubble,
            engine::Handle<engine::Label>& text) {
    GameObject& object = Child(name, bust, {0, 4.4f, 0});
    Picture(object, "speech_bubble", {3.6f, 1.2f});
    bubble = &object;
    text = &Text(object, "Text");
    text->SetSize({3.2f, 1.0f});
}

// Frame and tap area share the size 2.2 by 0.8, so change both together. The Button is returned
// because wiring is the caller's part: it either adds a listener at once or stores the button in
// the popup.
engine::Button& Pressable(GameObject& root, const char* name, engine::Vector3 at, const char* label) {
    GameObject& button = Child(name, root, at);
    Picture(button, "button_frame", {2.2f, 0.8f});
    Text(button, "Label", label);
    return Tappable(button, {2.2f, 0.8f});
}

}  // namespace

// The builder runs on a root object, adds the popup component first and then fills its public
// handles while creating the children, so the popup never has to look its parts up by name.
void VSPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<VSPopup>();
        GameObject& backdrop = Child("VSBackground", root, {0, 0, 1});
        // An alpha of 0.85 lets a little of what lies behind show through. The layers are kept
        // apart by depth: backdrop at z 1, islands at 0.5, panel, names and busts at 0.
        Picture(backdrop, "vs_backdrop", {40.0f, 24.0f}).SetColor({0.05f, 0.02f, 0.1f, 0.85f});
        popup.VSBackground = &backdrop.AddComponent<Fader>();
        // The first letter of the name decides the side, so renaming an island can move it. The
        // loop order also fixes IslandTints: index 0 is the left island, index 1 the right one.
        for (const char* name : {"LeftIsland", "RightIsland"}) {
            GameObject& island = Child(name, root, {name[0] == 'L' ? -4.5f : 4.5f, -4.8f, 0.5f});
            popup.IslandTints.emplace_back(&Picture(island, "vs_island", {6.0f, 1.6f}));
        }
        GameObject& panel = Child("VSPanel", root, {0, 1.0f, 0});
        Picture(panel, "vs_panel", {3.0f, 2.0f});
        Text(panel, "Versus", "VS").SetFontSize(5);
        popup.VSPanel = &panel;
        popup.PlayerNameText = &Text(root, "PlayerName", {}, {-4.5f, 3.4f, 0});
        popup.OpponentNameText = &Text(root, "OpponentName", {}, {4.5f, 3.4f, 0});
        // Both busts must exist before the bubbles are made, since each Bubble call reads its
        // parent object through the handle set here.
        popup.PlayerFightPose = &Bust(root, "PlayerFightPose", -4.5f);
        popup.OpponentFightPose = &Bust(root, "OpponentFightPose", 4.5f);
        Bubble(popup.PlayerFightPose->gameObject(), "PlayerSpeechBubble", popup.PlayerSpeechBubble,
               popup.PlayerSpeechText);
        Bubble(popup.OpponentFightPose->gameObject(), "OpponentSpeechBubble", popup.OpponentSpeechBubble,
               popup.OpponentSpeechText);
    });
}

void WinStreakPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<WinStreakPopup>();
        Picture(root, "popup_frame", {8.0f, 5.0f});
        Text(root, "Title", "Win Streak", {0, 2.0f, 0});
        Text(root, "Body",
             "Win arena battles in a row to fill the streak bar. Every win adds to your bonus coins "
             "until the streak is full; a loss or the end of the timer starts it over.",
             {0, 0.3f, 0})
            .SetSize({7.0f, 2.4f});
        // The listener captures the popup by reference. The button hangs below the root that
        // carries the popup, and the popup itself is passed to AddListener with the callback.
        Pressable(root, "CloseButton", {0, -1.9f, 0}, "OK").onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}

// Close is the one button wired here. Fight, Refresh and Swap Deck are handed over as handles
// without a listener.
void PvPOpponentPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        auto& popup = root.AddComponent<PvPOpponentPopup>();
        Picture(root, "popup_frame", {9.0f, 6.4f});
        popup.OpponentNameText = &Text(root, "OpponentName", {}, {0, 2.7f, 0});

        GameObject& plates = Child("OppRankIcons", root, {0, 2.0f, 0});
        auto& tiers = plates.AddComponent<PVPTierBar>();
        // The front plate gets a size but no sprite name here. With centred art it spans x -1.1 to
        // 0.5, and the end plate, 0.4 wide around 0.7, begins exactly at 0.5, so a new width for
        // one means moving the other.
        tiers.FrontPlate = &Child("FrontPlate", plates, {-0.3f, 0, 0}).AddComponent<engine::SlicedSprite>();
        tiers.FrontPlate->SetSize({1.6f, 0.5f});
        tiers.EndPlate = &Picture(Child("EndPlate", plates, {0.7f, 0, 0}), "icon_tierPlateEnd", {0.4f, 0.5f});
        tiers.TrophyIcon = &Picture(Child("TrophyIcon", plates, {-1.3f, 0, 0}), "icon_tier", {0.8f, 0.8f});
        tiers.TierText = &Text(plates, "TierText", {}, {-0.3f, 0, 0});
        popup.OppRankIcons = &tiers;

        GameObject& island = Child("OppIsland", root, {-2.4f, -0.2f, 0});
        auto& leader = island.AddComponent<LeaderIsland>();
        leader.Portrait = &Picture(Child("Figure", island, {0, 0.4f, 0}), "leader_node", {2.2f, 2.2f});
        leader.NameText = &Text(island, "Name", {}, {0, -1.2f, 0});
        leader.LevelText = &Text(island, "Level", {}, {0, -1.7f, 0});
        GameObject& ground = Child("Island", island, {0, -0.7f, 0.1f});
        leader.Island = &Picture(ground, "leader_island", {2.6f, 0.8f});
        // The tap area lies on the island object itself and so covers figure and ground together.
        // With centred shapes it reaches 1.5 up, which is the top of the figure: 0.4 plus half of
        // 2.2.
        Tappable(island, {2.6f, 3.0f});
        popup.OppIsland = &leader;

        Text(root, "RewardsTitle", "Rewards", {1.8f, 1.1f, 0});
        Picture(Child("CoinIcon", root, {1.0f, 0.4f, 0}), "icon_coin", {0.5f, 0.5f});
        popup.CoinRewardText = &Text(root, "CoinReward", {}, {2.0f, 0.4f, 0});
        Picture(Child("PointsIcon", root, {1.0f, -0.3f, 0}), "icon_battle_points", {0.5f, 0.5f});
        popup.BattlePointsRewardText = &Text(root, "BattlePointsReward", {}, {2.0f, -0.3f, 0});
        GameObject& token = Child("TokenReward", root, {3.2f, 0.1f, 0});
        popup.TokenRewardSprite = &Picture(token, "icon_leader_token", {0.8f, 0.8f});

        popup.FightButton = &Pressable(root, "FightButton", {2.4f, -1.4f, 0}, "Fight");
        // The label stays empty because the cost text and the coin, added next as children of this
        // button, take its place. They read RefreshButton, so it has to be set before them.
        popup.RefreshButton = &Pressable(root, "RefreshButton", {2.4f, -2.4f, 0}, "");
        popup.RefreshCostTexts.emplace_back(&Text(popup.RefreshButton->gameObject(), "Cost", {}, {0.3f, 0, 0}));
        Picture(Child("CoinIcon", popup.RefreshButton->gameObject(), {-0.5f, 0, 0}), "icon_coin", {0.4f, 0.4f});
        popup.SwapDeckButton = &Pressable(root, "SwapDeckButton", {-2.4f, -2.4f, 0}, "Swap Deck");
        Pressable(root, "CloseButton", {3.6f, 2.7f, 0}, "X").onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.Hide();
        });
    });
}
