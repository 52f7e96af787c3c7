// The built-in template of a full leaderboard row: every optional view, so each board's use of it
// shows what its kind of row fills in.
#include "arena/LeaderboardEntryView.h"
#include "engine/SlicedArt.h"
#include "engine/UiSpriteView.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kRowSize{9.0f, 0.9f};
// The leader portrait or guild badge stands between the rank text and the name.
constexpr float kPortraitX = -2.6f;
constexpr engine::Vector2 kPortraitSize{0.7f, 0.7f};

void Row(GameObject& root) {
    auto& row = root.AddComponent<LeaderboardEntryView>();
    row.Frame = &root.AddComponent<engine::SlicedSprite>();
    row.Frame->SetSpriteName("btn_blue");
    row.Frame->SetSize(kRowSize);
    row.NumberText = &Text(root, "Number", {}, {-4.1f, 0, 0});
    GameObject& rankFrame = Child("RankFrame", root, {-3.4f, 0, 0});
    engine::Sliced(rankFrame.AddComponent<engine::SpriteView>("frame_rank")).SetSize({0.8f, 0.6f});
    row.RankFrame = &rankFrame;
    row.PlayerRankText = &Text(rankFrame, "Rank");
    GameObject& trophy = Child("Trophy", root, {-3.4f, 0, 0});
    trophy.AddComponent<AssetPrefab>();
    row.trophy = &trophy.AddComponent<Trophy>();
    GameObject& portrait = Child("LeaderPortrait", root, {kPortraitX, 0, 0});
    row.LeaderPortrait = &portrait.AddComponent<LeaderCardSmall>();
    row.LeaderPortrait->Portrait = &Child("Portrait", portrait).AddComponent<engine::SpriteView>();
    row.LeaderPortrait->Portrait->SetSize(kPortraitSize);
    row.BadgeIcon = &Child("Badge", root, {kPortraitX, 0, 0}).AddComponent<engine::SpriteView>();
    row.BadgeIcon->SetSize(kPortraitSize);
    row.PlayerNameText = &Text(root, "Name", {}, {LeaderboardEntryView::kNameX, 0, 0});
    // The name reads from its place rightwards, so a long one never runs back over the portrait.
    row.PlayerNameText->SetAlignment(engine::TextAlignment::Left);
    GameObject& bar = Child("LevelBar", root, {2.2f, 0, 0});
    row.PvPProgress = &bar.AddComponent<PvPXPProgressBar>();
    row.PvPProgress->_progress = &Child("Points", bar).AddComponent<UIProgressBar>();
    row.PvPProgress->_levelText = &Text(bar, "Level", {}, {-1.2f, 0, 0});
    GameObject& points = Child("BattlePoints", root, {2.6f, 0, 0});
    row.BattlePoints = &points;
    row.BattlePointsText = &Text(points, "Text");
    row.BattlePointsIconAsset = &Child("Icon", points, {-0.8f, 0, 0}).AddComponent<AssetPrefab>();
    GameObject& matchmaking = Child("MatchmakingLabel", root, {3.8f, 0, 0});
    Text(matchmaking, "Label", "VP");
    row.MatchmakingLabel = &matchmaking;
    matchmaking.SetActive(false);
    GameObject& button = Child("Button", root);
    row.Button = &templateparts::Tappable(button, kRowSize);
    button.AddComponent<engine::BoxCollider>().SetSize({kRowSize.x, kRowSize.y, 0.1f});
}

}  // namespace

void LeaderboardEntryView::RegisterTemplate() { templateparts::RegisterOnce(kTemplate, &Row); }
