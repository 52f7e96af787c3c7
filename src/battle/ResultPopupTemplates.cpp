// The built-in templates of the victory and defeat popups: the leader's picture, the score tiles
// with the arena level bar, the continue button, the victory's fanfares and the defeat's explosions.
#include "assets/AssetPrefab.h"
#include "battle/DefeatPopup.h"
#include "battle/RatingReward.h"
#include "battle/VictoryPopup.h"
#include "core/LocalizationUtil.h"
#include "engine/UiSpriteView.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// Size of the tap area that both popups give their continue button.
constexpr engine::Vector2 kButtonSize{2.5f, 0.8f};
// One fanfare per show, by card IP (none for NA).
constexpr int kShows = 8;
constexpr double kExplosionSeconds = 0.5;

// Builds one progress bar and links its parts to the component. The text hangs beside the fill and
// not under it, so scaling the fill does not stretch the text.
UIProgressBar& Bar(GameObject& parent, const char* name) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& bar = object.AddComponent<UIProgressBar>();
    GameObject& fill = GameObject::Create("Fill", &object);
    // The fill art is white, for its tint.
    fill.AddComponent<engine::SpriteView>("pvp_bar_fill").SetColor({0.3f, 0.65f, 0.95f, 1});
    bar.scalableBar = &fill;
    bar.progressText = &Text(object, "ProgressText");
    return bar;
}

// Builds the arena tile with an ordinary and a platinum bar, both handed to one PvPXPProgressBar.
// The links matter more than the objects: RatingReward skips a null Text or Progress, so a
// forgotten link shows up as a missing number or a bar that stays still, not as an error.
RatingReward& RatingTile(GameObject& root) {
    GameObject& tile = GameObject::Create("RatingReward", &root);
    tile.transform().SetLocalPosition({0, -1.4f, 0});
    auto& reward = tile.AddComponent<RatingReward>();
    reward.Text = &Text(tile, "Text", {}, {0, 0.6f, 0});
    GameObject& progress = GameObject::Create("Progress", &tile);
    auto& bar = progress.AddComponent<PvPXPProgressBar>();
    bar._progress = &Bar(progress, "Bar");
    bar._levelText = &Text(progress, "Level", {}, {-2.2f, 0, 0});
    bar._platinumProgress = &Bar(progress, "PlatinumBar");
    bar._platinumTrophyPrefab = &GameObject::Create("Emblem", &progress).AddComponent<AssetPrefab>();
    bar._nextPlatinumTrophyPrefab = &GameObject::Create("NextEmblem", &progress).AddComponent<AssetPrefab>();
    reward.Progress = &bar;
    return reward;
}

// A tile with a "Text" child and, with an asset name, a loader child of that name.
GameObject& PointsTile(GameObject& root, const char* name, const char* asset) {
    // The name is what the caller tells its tiles apart by in the object tree; the position is the
    // same as the rating tile's, so two tiles switched on together would overlap.
    GameObject& tile = GameObject::Create(name, &root);
    tile.transform().SetLocalPosition({0, -1.4f, 0});
    Text(tile, "Text", {}, {0.6f, 0, 0});
    // The loader's name decides how it is found later: LoadTileAsset looks for "Asset", while the
    // platinum tiles pass "Icon" and look that up themselves.
    GameObject& loader = GameObject::Create(asset, &tile);
    loader.transform().SetLocalPosition({-0.8f, 0, 0});
    loader.AddComponent<AssetPrefab>();
    return tile;
}

// The popup's headline above the leader, so the outcome reads at a glance.
void Title(GameObject& root, const char* text) {
    // The text passed in is the localisation key, and it is looked up when the popup is built.
    Text(root, "Title", Quobbly::Utils::LocalizationUtil::LocalizeUI(text), {0, 3.4f, -0.1f}).SetFontSize(8);
}

// Adds no listener, so the maker has to wire the press itself. Both makers fetch the Button from
// the returned object without a null check and so rely on Tappable having added it.
GameObject& ContinueButton(GameObject& root) {
    GameObject& button = GameObject::Create("ContinueButton", &root);
    button.transform().SetLocalPosition({0, -3.2f, 0});
    Tappable(button, kButtonSize);
    Text(button, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI("Continue"));
    return button;
}

// Builds the victory popup on the given root and links each part to the popup's handles, which is
// how the popup reaches them afterwards.
void MakeVictory(GameObject& root) {
    auto& popup = root.AddComponent<VictoryPopup>();
    Title(root, "Victory");
    popup.CommanderPortrait = &GameObject::Create("CommanderPortrait", &root)
                                   .AddComponent<engine::SpriteView>("portrait_placeholder");
    GameObject& fanfares = GameObject::Create("IPFanfare", &root);
    // An empty entry takes index 0, so that a card IP can serve directly as the index: "Fanfare3"
    // ends up at index 3. With kShows at 8 the loop adds fanfares 1 to 7, and the list has eight
    // entries.
    popup.IPFanfare.emplace_back();
    for (int ip = 1; ip < kShows; ++ip) {
        GameObject& fanfare = GameObject::Create("Fanfare" + std::to_string(ip), &fanfares);
        fanfare.AddComponent<engine::SpriteView>("victory_fanfare_" + std::to_string(ip));
        popup.IPFanfare.emplace_back(&fanfare);
    }
    popup.RatingReward = &RatingTile(root);
    popup.EventPoints = &PointsTile(root, "EventPoints", "Asset");
    GameObject& platinum = PointsTile(root, "PlatinumRatingReward", "Icon");
    popup.PlatinumRatingReward = &platinum;
    // The result of Find is used unchecked, so the name here has to match the one given to
    // PointsTile two lines up.
    popup._platinumRatingRewardIcon = platinum.Find("Icon")->GetComponent<AssetPrefab>();
    GameObject& button = ContinueButton(root);
    popup.ContinueButton = &button;
    // The layout's binding: the button hides the popup.
    button.GetComponent<engine::Button>()->onClick.AddListener(popup,
                                                               [&popup](engine::Vector2) { popup.Hide(); });
}

// Follows the victory layout but adds explosions, and starts with the platinum tile hidden.
void MakeDefeat(GameObject& root) {
    auto& popup = root.AddComponent<DefeatPopup>();
    Title(root, "Defeat");
    popup.Portrait =
        &GameObject::Create("Portrait", &root).AddComponent<engine::SpriteView>("portrait_placeholder");
    popup.RatingReward = &RatingTile(root);
    popup.EventPoints = &PointsTile(root, "EventPoints", "Asset");
    GameObject& platinum = PointsTile(root, "PlatinumRatingReward", "Icon");
    platinum.SetActive(false);
    popup.PlatinumRatingReward = &platinum;
    popup._platinumRatingRewardIcon = platinum.Find("Icon")->GetComponent<AssetPrefab>();
    GameObject& explosions = GameObject::Create("Explosions", &root);
    for (int i = 1; i <= 3; ++i) {
        GameObject& explosion = GameObject::Create("Explosion" + std::to_string(i), &explosions);
        // Spreads the three explosions evenly: i of 1, 2 and 3 gives x of -2, 0 and 2.
        explosion.transform().SetLocalPosition({-2.0f + 2.0f * (i - 1), 1.5f, 0});
        explosion.AddComponent<engine::SpriteView>("defeat_explosion");
        auto& animator = explosion.AddComponent<engine::Animator>();
        // The state is registered under the popup's own constant, so the name it plays and the
        // name known to the animator cannot drift apart. It lasts half a second.
        animator.AddState(DefeatPopup::kExplosionState, kExplosionSeconds);
        popup.Explosions.emplace_back(&animator);
    }
    GameObject& button = ContinueButton(root);
    popup.ContinueButton = &button;
    // The press goes to OnContinue, not straight to Hide as in the victory popup, so the defeat
    // popup decides what follows.
    button.GetComponent<engine::Button>()->onClick.AddListener(
        popup, [&popup](engine::Vector2) { popup.OnContinue(); });
}

}  // namespace

// Defined here and not beside the popup's other methods because the maker is local to this
// namespace.
void VictoryPopup::RegisterTemplate() {
    RegisterOnce(kTemplate, &MakeVictory);
}

void DefeatPopup::RegisterTemplate() {
    RegisterOnce(kTemplate, &MakeDefeat);
}
