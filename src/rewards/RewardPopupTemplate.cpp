// The built-in templates of the reward popup: the popup with its buttons and carousel, the crate,
// the drop container, one tile per kind and the rarity glows.
#include "assets/AssetPrefab.h"
#include "cardviews/CardFragment.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "engine/Animator.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "rewards/EventPointsView.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "rewards/MythicFragmentReward.h"
#include "rewards/RewardPopup.h"
#include "rewards/XPReward.h"
#include "ui/PrefabProxy.h"
#include "ui/WidgetMarkers.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/XPProgressBar.h"

using engine::GameObject;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// These paths are used twice: BuildPopup stores them in the popup's prefab fields, and
// RegisterTemplate registers a builder under the same names. Sharing the constants keeps the two
// sides equal.
constexpr const char* kCrate = "Prefabs/Rewards/RewardCrate";
constexpr const char* kDrop = "Prefabs/Rewards/RewardDrop";
constexpr const char* kCardTile = "Prefabs/Rewards/CardReward";
constexpr const char* kItemTile = "Prefabs/Rewards/ItemReward";
constexpr const char* kXPTile = "Prefabs/Rewards/XPReward";
constexpr const char* kSalvageTile = "Prefabs/Rewards/SalvageReward";
constexpr const char* kCoinsTile = "Prefabs/Rewards/SoftCurrencyReward";
constexpr const char* kGemsTile = "Prefabs/Rewards/HardCurrencyReward";
constexpr const char* kEnergyTile = "Prefabs/Rewards/EnergyReward";
constexpr const char* kEventPointsTile = "Prefabs/Rewards/EventPointsReward";
constexpr const char* kLeaderTokenTile = "Prefabs/Rewards/LeaderTokenReward";
constexpr const char* kFragmentTile = "Prefabs/Rewards/MythicFragmentReward";
constexpr const char* kMasteryTile = "Prefabs/Rewards/ComboMasteryTokenReward";
// The popup has no field for these two effects; RegisterTemplate just makes them available by
// name.
constexpr const char* kAnimatorEffect = "Prefabs/StoneOpen";
constexpr const char* kSkeletalEffect = "Prefabs/PackOpen";
constexpr const char* kGlowPrefix = "Prefabs/Rewards/RarityGlow";
// The touch area of a tile, not the size of its art.
constexpr engine::Vector2 kTileSize{2.6f, 3.4f};
constexpr engine::Vector2 kButtonSize{2.5f, 0.8f};
// A tile's icon when its art has no size of its own.
constexpr engine::Vector2 kIconSize{2.0f, 2.0f};
// The carousel shows the tiles whole where the reveal drops them (below the crate, their amounts
// lower still, down to the buttons), and the tiles dropped before across the screen's width.
constexpr engine::Vector2 kCarouselSize{19.2f, 6.8f};
// Stand-in rectangles and tints of art that no bundle here has, drawn as boxes of their tint: a
// bar's fill grows from the bar's left end; the crate sits between the title and the tiles' tops,
// so the tiles dropped below it stay whole at the end of the reveal.
constexpr engine::Vector2 kBarSize{1.6f, 0.24f};
constexpr engine::Color kBarTint{0.45f, 0.85f, 0.35f};
// The whole length of a bar, under its fill, so a bar that has just begun still reads as a bar.
constexpr engine::Color kTrackTint{0.3f, 0.3f, 0.38f};
// The XP tile is as large as the amount tiles beside it: the level on the badge, the level's bar
// across the badge's foot, the gain under it. It is the first tile, so the furthest from the
// centred one at the end: its texts are a size up.
constexpr engine::Vector2 kXPBarSize{2.2f, 0.3f};
// The bar is 0.3 high, so it covers -0.95 to -0.65, inside the foot of a badge that reaches down
// to -1. The gain at -1.35 stays clear of it.
constexpr float kXPBarY = -0.8f;
constexpr float kXPLevelFont = 6;
constexpr float kXPAmountFont = 4;
constexpr float kXPAmountY = -1.35f;
// Spans -1.3 to 1.3 across and 0.45 to 2.75 upwards, so its top stays under the title at 3.2.
constexpr engine::Rect kCrateRect{-1.3f, 0.45f, 2.6f, 2.3f};
constexpr engine::Color kCrateTint{0.85f, 0.6f, 0.35f};
constexpr engine::Color kGlowTint{1, 1, 1, 0.3f};

// Rarity 3 gives "Prefabs/Rewards/RarityGlow3". Both BuildPopup and RegisterTemplate take the name
// from here, so it is the one place to change it.
std::string GlowName(int rarity) {
    return std::string(kGlowPrefix) + std::to_string(rarity);
}

// Builds a bar from two sprites of the same art, a dark track and a tinted fill, and hands the
// fill to the bar as the part to scale. The caller places the returned bar and adds any text.
UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector2 size = kBarSize) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& bar = object.AddComponent<UIProgressBar>();
    GameObject& track = GameObject::Create("Track", &object);
    // Slightly further from the camera than the fill, so the fill is drawn over it.
    track.transform().SetLocalPosition({0, 0, 0.01f});
    auto& back = track.AddComponent<engine::SpriteView>("reward_bar_fill");
    back.SetSize(size);
    back.SetStandInColor(kTrackTint);
    back.SetColor(kTrackTint);
    GameObject& fill = GameObject::Create("Fill", &object);
    // The fill's origin sits at the bar's left end and its sprite starts at x 0, so scaling the
    // object leaves the left edge in place. With a width of 1.6 the origin is at -0.8; at full
    // scale the fill reaches 0.8, at half scale it reaches 0.
    fill.transform().SetLocalPosition({-size.x / 2, 0, 0});
    auto& sprite = fill.AddComponent<engine::SpriteView>("reward_bar_fill");
    sprite.SetRect({0, -size.y / 2, size.x, size.y});
    sprite.SetStandInColor(kBarTint);
    // The fill art is white, for its tint.
    sprite.SetColor(kBarTint);
    bar.scalableBar = &fill;
    return bar;
}

// One builder for the tiles that differ in nothing but their icon. The callback keeps the bare
// icon pointer, so the text behind it must outlive the registration, as the literals passed in
// RegisterTemplate do.
void AmountTile(const char* name, const char* icon) {
    RegisterOnce(name, [icon](GameObject& root) {
        GameObject::Create("Icon", &root).AddComponent<engine::SpriteView>(icon).SetSize(kIconSize);
        Text(root, "Amount", {}, {0, -1.2f, 0});
        Tappable(root, kTileSize);
    });
}

// Builds one green button whose tap calls the given method on the popup; the tap position is
// ignored. All buttons share the height -3.2, so a caller chooses only the x place.
GameObject& Button(GameObject& parent, const char* name, const char* label, float x, RewardPopup& popup,
                   void (RewardPopup::*action)()) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({x, -3.2f, 0});
    Tappable(object, kButtonSize).onClick.AddListener(popup, [&popup, action](engine::Vector2) {
        (popup.*action)();
    });
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(kButtonSize);
    Text(object, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI(label));
    return object;
}

// Builds the popup's objects under the root and stores pointers to them in the popup, which may be
// one that was just added or one the caller already had. Whatever the reveal shows later has to be
// wired here.
void BuildPopup(GameObject& root, RewardPopup& popup) {
    popup._title = &Text(root, "Title", {}, {0, 3.2f, 0});
    GameObject& banner = GameObject::Create("Banner", &root);
    // The same place as the title, since the two are alternatives: EndRoutine shows the title only
    // if the banner is not showing.
    banner.transform().SetLocalPosition({0, 3.2f, 0});
    popup._bannerAsset = &banner.AddComponent<AssetPrefab>();
    banner.SetActive(false);
    GameObject& carousel = GameObject::Create("Carousel", &root);
    auto& scroll = carousel.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    scroll.SetSize(kCarouselSize);
    // Holds until the reveal starts, when ShowRoutine sets the visible length to that of one tile.
    scroll.SetVisibleLength(10);
    scroll.SetContent(&GameObject::Create("Content", &carousel));
    // Ties each scroll movement to the scale, depth and title update, for the player's scrolling
    // as well as for the reveal's slides.
    scroll.onScroll.AddListener(popup, [&popup](float) { popup.OnScroll(); });
    popup._scrollArea = &scroll;
    // Where OpenRoutine looks for the skeleton or animator of the opening.
    GameObject& opening = GameObject::Create("OpenAnimation", &root);
    popup._openAnimationContainer = &opening.AddComponent<AssetPrefab>();
    GameObject& anchor = GameObject::Create("RightAnchor", &root);
    auto& rightAnchor = anchor.AddComponent<engine::CameraAnchor>();
    // The skip button hangs from this anchor, so it follows the right edge of the screen and not
    // the popup's centre.
    rightAnchor.anchor = engine::CameraAnchor::Anchor::MiddleRight;
    popup._rightAnchor = &rightAnchor;
    GameObject& skip = GameObject::Create("SkipButton", &anchor);
    Tappable(skip, kButtonSize).onClick.AddListener(popup, [&popup](engine::Vector2) {
        popup.SkipAnimation();
    });
    // A sprite of its own on a child, so the reveal can switch between the green and the grey art
    // without touching the label.
    popup._skipButtonUpFrame =
        &engine::Sliced(GameObject::Create("UpFrame", &skip).AddComponent<engine::SpriteView>("btn_green"));
    Text(skip, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI("Skip"));
    popup._skipButton = &skip;
    // Continue and claim take the same place in the middle, because ShowButtons activates one or
    // the other.
    popup._continueButton = &Button(root, "ContinueButton", "Continue", 0, popup, &RewardPopup::OnContinue);
    popup._claimButton = &Button(root, "ClaimButton", "Claim", 0, popup, &RewardPopup::OnClaim);
    // Both buttons sit in one container, so ShowButtons brings them up with a single call. At 2.5
    // wide and centred on -1.5 and 1.5 they leave a gap of 0.5 between them.
    GameObject& buyMore = GameObject::Create("BuyContinueContainer", &root);
    Button(buyMore, "BuyMoreButton", "Buy More", -1.5f, popup, &RewardPopup::OnBuyMoreClick);
    Button(buyMore, "ContinueButton", "Continue", 1.5f, popup, &RewardPopup::OnContinue);
    popup._buyContinueContainer = &buyMore;
    GameObject& close = GameObject::Create("CloseContainer", &root);
    // Runs the same action as continue; only the label differs.
    Button(close, "CloseButton", "Close", 0, popup, &RewardPopup::OnContinue);
    popup._closeContainer = &close;
    // Has to come before the call below, which creates the object from this template by name.
    MegaQuestMilestone::RegisterTemplate();
    // If nothing is created, both mega quest pointers stay unset; the reveal and ShowButtons test
    // them before use.
    if (GameObject* megaQuest = engine::Templates::Instantiate(MegaQuestMilestone::kTemplate, &root)) {
        // Under the buttons, at the screen's foot.
        megaQuest->transform().SetLocalPosition({0, -4.35f, 0});
        megaQuest->transform().SetLocalScale({0.5f, 0.5f, 1});
        popup._megaQuest = megaQuest->GetComponent<MegaQuestMilestone>();
        popup._megaQuestProgressBar = megaQuest->GetComponent<MegaQuestMilestoneProgressBar>();
        // Hidden until EndRoutine shows it, and that happens only when the reward brought mega
        // quest points.
        megaQuest->SetActive(false);
    }

    // The fields hold names and not objects, so the order in which the templates are registered
    // does not matter here.
    popup._openBoxPrefab = kCrate;
    popup._itemDropPrefab = kDrop;
    popup._cardPrefab = kCardTile;
    popup._itemPrefab = kItemTile;
    popup._XPPrefab = kXPTile;
    popup._salvagePrefab = kSalvageTile;
    popup._softCurrencyPrefab = kCoinsTile;
    popup._hardCurrencyPrefab = kGemsTile;
    popup._energyPrefab = kEnergyTile;
    popup._eventPointsPrefab = kEventPointsTile;
    popup._leaderTokenPrefab = kLeaderTokenTile;
    popup._mythicFragmentPrefab = kFragmentTile;
    popup._comboMasteryTokenPrefab = kMasteryTile;
    popup._cardInfoPopupPrefab = CardInfoPopup::kTemplate;
    // Commons get no glow.
    for (int rarity = 2; rarity < RewardPopup::kRarities; ++rarity)
        popup._cardRarityPrefabs[rarity] = GlowName(rarity);
}

// The crate is a still sprite beside a skeleton whose animations consist of a name and a length.
// Those lengths are what gives OpenRoutine's wait for the spawn track its time.
void MakeCrate(GameObject& root) {
    auto& crate = root.AddComponent<engine::SpriteView>("reward_crate");
    crate.SetRect(kCrateRect);
    crate.SetStandInColor(kCrateTint);
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("Crate_V2_Spawn", RewardPopup::kCrateSpawnLength)
        .AddAnimation("Crate_V2_Opening", RewardPopup::kCrateOpeningLength);
    skeleton.SetSkeletonData(std::move(data));
}

// One animation for each colour that DropStyleForRarity can return, all of the same length. A new
// colour there needs an entry in this list.
void MakeDrop(GameObject& root) {
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    for (const char* colour : {"Light Blue", "Green", "Blue", "Purple", "Yellow"})
        data->AddAnimation(std::string("Card-Reward Animation ") + colour, RewardPopup::kDropLength);
    skeleton.SetSkeletonData(std::move(data));
    auto& container = root.AddComponent<SkeletonObjectContainer>();
    // TileOf takes the first slot and returns its first child, so the tile has to be put under
    // this object before anything else is.
    container.Objects.push_back(&GameObject::Create("Slot", &root));
}

// Holds no card itself, just a proxy that names the card template.
void MakeCardTile(GameObject& root) {
    auto& proxy = GameObject::Create("Card", &root).AddComponent<PrefabProxy>();
    proxy.Prefab = std::string(CardView::kTemplate);
}

// The view is on a child and not on the root, which is why DropRoutine searches the tile's
// children for it.
void MakeItemTile(GameObject& root) {
    GameObject& viewObject = GameObject::Create("Item", &root);
    auto& view = viewObject.AddComponent<ItemView>();
    view.IconAsset = &GameObject::Create("Icon", &viewObject).AddComponent<AssetPrefab>();
    Text(root, "Amount", {}, {0, -1.2f, 0});
    Tappable(root, kTileSize);
}

// XPReward goes on the root, because DropRoutine asks the tile itself for it when it animates the
// bar.
void MakeXPTile(GameObject& root) {
    auto& xp = root.AddComponent<XPReward>();
    // The gain is the tile's first text, as on every amount tile.
    xp.Text = &Text(root, "Amount", {}, {0, kXPAmountY, 0});
    xp.Text->SetFontSize(kXPAmountFont);
    GameObject::Create("Icon", &root).AddComponent<engine::SpriteView>("reward_xp").SetSize(kIconSize);
    GameObject& barObject = GameObject::Create("XPProgressBar", &root);
    // Brings the whole bar in front of the badge. Its track lies 0.01 further back than the fill,
    // so it ends at -0.01 and still covers the icon at 0.
    barObject.transform().SetLocalPosition({0, 0, -0.02f});
    auto& bar = barObject.AddComponent<XPProgressBar>();
    bar.Progress = &Bar(barObject, "Progress", kXPBarSize);
    // Moves the bar and leaves the level text alone, as the text is a child of the outer object
    // and stays on the badge.
    bar.Progress->transform().SetLocalPosition({0, kXPBarY, 0});
    bar.LevelText = &Text(barObject, "LevelText", {}, {0, 0.1f, 0});
    bar.LevelText->SetFontSize(kXPLevelFont);
    xp.Progress = &bar;
    Tappable(root, kTileSize);
}

void MakeEventPointsTile(GameObject& root) {
    auto& view = root.AddComponent<EventPointsView>();
    view.Text = &Text(root, "Amount", {}, {0, -1.2f, 0});
    view.Icon = &GameObject::Create("Icon", &root).AddComponent<AssetPrefab>();
    Tappable(root, kTileSize);
}

// The view is on the root for DropRoutine to find, and it reaches its texts, bar, picture and lock
// through the pointers set here.
void MakeLeaderTokenTile(GameObject& root) {
    auto& view = root.AddComponent<LeaderTokenReward>();
    view.Text = &Text(root, "Amount", {}, {0, -1.2f, 0});
    view.NameText = &Text(root, "Name", {}, {0, 1.2f, 0});
    UIProgressBar& bar = Bar(root, "Progress");
    bar.progressText = &Text(bar.gameObject(), "ProgressText");
    // Sits on the same object as the plain bar and drives it through its Progress pointer, adding
    // the level text.
    auto& tokens = bar.gameObject().AddComponent<HeroXPProgressBar>();
    tokens.Progress = &bar;
    // The bar's left end is at -0.8, so the level stands to the left of it.
    tokens.LevelText = &Text(bar.gameObject(), "Level", {}, {-1.2f, 0, 0});
    view.Progress = &tokens;
    // Created without an art name, unlike the lock below.
    view.LeaderPicture = &GameObject::Create("LeaderPicture", &root).AddComponent<engine::SpriteView>();
    GameObject& lock = GameObject::Create("Lock", &root);
    lock.AddComponent<engine::SpriteView>("leader_lock");
    view.Lock = &lock;
}

// Carries both a card and a fragment picture, and the view has a pointer to each. CardFragment is
// on a child, so DropStyleFor, which asks the tile itself, knows this tile by its
// MythicFragmentReward and gives it the legendary sound and yellow.
void MakeFragmentTile(GameObject& root) {
    auto& view = root.AddComponent<MythicFragmentReward>();
    auto& proxy = GameObject::Create("Card", &root).AddComponent<PrefabProxy>();
    proxy.Prefab = std::string(CardView::kTemplate);
    view.CardProxy = &proxy;
    GameObject& fragment = GameObject::Create("Fragment", &root);
    auto& icon = fragment.AddComponent<CardFragment>();
    icon.Picture = &GameObject::Create("Picture", &fragment).AddComponent<engine::SpriteView>();
    view.Fragment = &icon;
    UIProgressBar& bar = Bar(root, "Progress");
    // The scale applies to the progress text too, as it is a child of the bar. The bar grows from
    // 1.6 by 0.24 to 2.4 by 0.36 and, centred on -1.6, ends at -1.78, above the amount at -2.2.
    bar.transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    bar.transform().SetLocalPosition({0, -1.6f, 0});
    bar.progressText = &Text(bar.gameObject(), "ProgressText");
    view.Progress = &bar;
    view.Text = &Text(root, "Amount", {}, {0, -2.2f, 0});
}

// Has no card view, so DropStyleFor treats it as rarity 0: the plain reveal sound and light blue.
void MakeMasteryTile(GameObject& root) {
    GameObject& tokenObject = GameObject::Create("Token", &root);
    auto& token = tokenObject.AddComponent<ComboMasteryToken>();
    token.Picture = &GameObject::Create("Picture", &tokenObject).AddComponent<engine::SpriteView>();
    Text(root, "Amount", {}, {0, -1.2f, 0});
    Tappable(root, kTileSize);
}

// Opening effects that items and purchases name, from the application's resources: one driven by
// an animator (the trigger restarts its one clip), one skeletal.
void MakeAnimatorEffect(GameObject& root) {
    root.AddComponent<engine::SpriteView>("reward_stones_open");
    auto& animator = root.AddComponent<engine::Animator>();
    animator.AddState("open", RewardPopup::kAnimatorEffectLength);
    animator.AddTransition("open", "open");
    // Starting in the state gives OpenRoutine a length to read, even when no effect is named and
    // no trigger is set.
    animator.Play("open");
}

// With a skeleton present OpenRoutine takes its first branch, where the effect's AnimationName has
// to be "open" to match this one.
void MakeSkeletalEffect(GameObject& root) {
    root.AddComponent<engine::SpriteView>("reward_pack_open");
    auto& skeleton = root.AddComponent<engine::SkeletonAnimation>();
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("open", RewardPopup::kSkeletalEffectLength);
    skeleton.SetSkeletonData(std::move(data));
}

// One look serves all glows: RegisterTemplate registers this builder under a name for each rarity
// from 2 up.
void MakeGlow(GameObject& root) {
    // The glow lies over its card (nearer the camera): light, so the card shows through it.
    GameObject::Create("Rays_cardGlow", &root).AddComponent<engine::SpriteView>("reward_glow").SetColor(kGlowTint);
    // Played once by the reveal, not shown again after the card details.
    GameObject::Create("Burst", &root).AddComponent<engine::SpriteView>("reward_burst").SetColor(kGlowTint);
}

}  // namespace

// For a caller that already has its popup component; the registered template below adds a new one
// to its root instead.
void RewardPopup::BuildTemplate(GameObject& root, RewardPopup& popup) {
    BuildPopup(root, popup);
}

// Registers the templates of the views the tiles are made of, then the popup and the parts it
// names. It is meant to be repeatable as far as its own entries go, since they pass through
// RegisterOnce.
void RewardPopup::RegisterTemplate() {
    CardView::RegisterTemplates();
    CardInfoPopup::RegisterTemplate();
    ItemView::RegisterTemplates();
    AssetPrefab::RegisterTemplates();
    // The component is added when the template is built, so each root gets a popup of its own with
    // its own pointers.
    RegisterOnce(kTemplate, [](GameObject& root) { BuildPopup(root, root.AddComponent<RewardPopup>()); });
    RegisterOnce(kCrate, &MakeCrate);
    RegisterOnce(kAnimatorEffect, &MakeAnimatorEffect);
    RegisterOnce(kSkeletalEffect, &MakeSkeletalEffect);
    RegisterOnce(kDrop, &MakeDrop);
    RegisterOnce(kCardTile, &MakeCardTile);
    RegisterOnce(kItemTile, &MakeItemTile);
    RegisterOnce(kXPTile, &MakeXPTile);
    // The next four tiles show just an icon and an amount, so they share a builder and need no
    // view component.
    AmountTile(kSalvageTile, "reward_salvage");
    AmountTile(kCoinsTile, "reward_coins");
    AmountTile(kGemsTile, "reward_gems");
    AmountTile(kEnergyTile, "reward_energy");
    RegisterOnce(kEventPointsTile, &MakeEventPointsTile);
    RegisterOnce(kLeaderTokenTile, &MakeLeaderTokenTile);
    RegisterOnce(kFragmentTile, &MakeFragmentTile);
    RegisterOnce(kMasteryTile, &MakeMasteryTile);
    // The same range as the loop in BuildPopup, so every glow name stored in the popup has a
    // template. Changing one start or end means changing the other.
    for (int rarity = 2; rarity < kRarities; ++rarity) {
        const std::string name = GlowName(rarity);
        RegisterOnce(name.c_str(), &MakeGlow);
    }
}
