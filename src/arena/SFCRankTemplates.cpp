// The built-in season rank view: title, emblem, base score, the frames and shadows the player's
// rank switches, a check mark and four reward containers, with one template per reward kind.
#include "arena/SFCRankView.h"
#include "cardviews/CardFragment.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "engine/UiSpriteView.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "ui/PrefabProxy.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// ShowRewards gives one reward to one container, so this count caps what a built-in view can show:
// with 4, a fifth reward gets no view.
constexpr int kContainers = 4;
constexpr engine::Vector2 kTile{1.3f, 1.6f};
constexpr engine::Vector2 kView{5.6f, 4.4f};

// The child's name is the link to the rank view: Place looks it up as kAmountText and writes the
// count there.
void Amount(GameObject& root) { Text(root, SFCRankView::kAmountText, {}, {0, -0.7f, -0.05f}); }

// For rewards whose picture is fixed by their kind, so the amount is all the view has to fill in.
void IconTile(GameObject& root, const char* sprite) {
    root.AddComponent<engine::SpriteView>(sprite).SetSize({1.0f, 1.0f});
    Amount(root);
    Tappable(root, kTile);
}

void View(GameObject& root) {
    auto& view = root.AddComponent<SFCRankView>();
    root.AddComponent<engine::SpriteView>("frame_blue").SetSize(kView);
    // Both frames sit in the same place and SFCRankView::Init switches one on and the other off.
    // They are larger than the 5.6 by 4.4 backdrop: gold shows a rim of 0.1 on each side, grey one
    // of 0.05.
    GameObject& current = Child("CurrentRankFrame", root, {0, 0, 0.05f});
    current.AddComponent<engine::SpriteView>("frame_gold").SetSize({kView.x + 0.2f, kView.y + 0.2f});
    view._currentRankFrames.push_back(&current);
    GameObject& other = Child("OtherRankFrame", root, {0, 0, 0.05f});
    other.AddComponent<engine::SpriteView>("frame_grey").SetSize({kView.x + 0.1f, kView.y + 0.1f});
    view._otherRankFrames.push_back(&other);
    GameObject& glow = Child("CrownGlow", root, {0, 1.5f, 0.02f});
    glow.AddComponent<engine::SpriteView>("crown_glow").SetSize({1.6f, 1.6f});
    view._crownGlow = &glow;
    view._trophyPrefab = &Child("Emblem", root, {0, 1.5f, 0}).AddComponent<AssetPrefab>();
    view._rankTitleText = &Text(root, "Title", {}, {0, 0.5f, 0});
    view._progressText = &Text(root, "BasePoints", {}, {0, 0.05f, 0});
    // Centres run -2.1, -0.7, 0.7, 2.1, symmetric about the middle. Rewards fill the containers in
    // the order they are pushed here, so from left to right.
    for (int i = 0; i < kContainers; ++i)
        view._rewardContainers.push_back(
            &Child(("Reward" + std::to_string(i)).c_str(), root, {-2.1f + 1.4f * i, -1.2f, -0.05f}));
    GameObject& shadow = Child("ClaimShadow", root, {0, 0, -0.1f});
    shadow.AddComponent<engine::SpriteView>("shadow").SetSize(kView);
    view._claimShadows.push_back(&shadow);
    GameObject& check = Child("Checkmark", root, {2.3f, 1.8f, -0.15f});
    check.AddComponent<engine::SpriteView>("checkmark").SetSize({0.7f, 0.7f});
    view._claimCheckmark = &check;
}

// The card itself is not here yet: the proxy names its template, and ShowCard loads it. There is
// no amount child, so Place writes no count on a card.
void CardTile(GameObject& root) {
    auto& proxy = Child("Card", root).AddComponent<PrefabProxy>();
    proxy.Prefab = std::string(CardView::kTemplate);
    root.transform().SetLocalScale({0.4f, 0.4f, 1});
}

void ItemTile(GameObject& root) {
    GameObject& item = Child("Item", root);
    item.AddComponent<ItemView>().IconAsset = &Child("Icon", item).AddComponent<AssetPrefab>();
    Amount(root);
    Tappable(root, kTile);
}

void FragmentTile(GameObject& root) {
    GameObject& fragment = Child("Fragment", root);
    fragment.AddComponent<CardFragment>().Picture = &Child("Picture", fragment).AddComponent<engine::SpriteView>();
    Amount(root);
    Tappable(root, kTile);
}

void MasteryTile(GameObject& root) {
    GameObject& token = Child("Token", root);
    token.AddComponent<ComboMasteryToken>().Picture = &Child("Picture", token).AddComponent<engine::SpriteView>();
    Amount(root);
    Tappable(root, kTile);
}

// LeaderTokenReward marks a token of a known leader. The random token's template has none, and
// OnLeaderTokenClick tells the two apart by that.
void LeaderTokenTile(GameObject& root) {
    auto& token = root.AddComponent<LeaderTokenReward>();
    token.LeaderPicture = &Child("LeaderPicture", root).AddComponent<engine::SpriteView>();
    Amount(root);
    Tappable(root, kTile);
}

}  // namespace

// These keys are also the defaults of the view's prefab fields, so a new default needs its
// template registered here before Place can use it. The card templates come along because
// CardTile's proxy refers to one.
void SFCRankView::RegisterTemplate() {
    CardView::RegisterTemplates();
    RegisterOnce(kTemplate, &View);
    RegisterOnce(kRewardCard, &CardTile);
    RegisterOnce(kRewardItem, &ItemTile);
    RegisterOnce(kRewardFragment, &FragmentTile);
    RegisterOnce(kRewardMastery, &MasteryTile);
    RegisterOnce(kRewardLeaderToken, &LeaderTokenTile);
    RegisterOnce(kRewardRandomLeaderToken, [](GameObject& root) { IconTile(root, "leader_token_random"); });
    RegisterOnce(kRewardCoins, [](GameObject& root) { IconTile(root, "icon_coins"); });
    RegisterOnce(kRewardGems, [](GameObject& root) { IconTile(root, "icon_gems"); });
}
