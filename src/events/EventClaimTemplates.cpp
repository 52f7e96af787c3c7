// The built-in templates of the event claim, milestone, announcement and full-screen popups.
#include "core/LocalizationUtil.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "events/AnnouncementPopup.h"
#include "events/EventClaimPopups.h"
#include "events/EventRankViews.h"
#include "events/FullScreenPopups.h"
#include "rewards/EventPointsDisplay.h"
#include "rewards/RewardPopup.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// One size serves both the art and the touch area in LabelButton, so what the player sees is what
// answers a tap.
constexpr engine::Vector2 kButtonSize{2.0f, 0.7f};
// The whole screen (1920x1080 at 100 pixels a unit).
constexpr engine::Vector2 kScreenSize{19.2f, 10.8f};
// Smaller than the screen, so a margin of 1.35 units stays at each side ((19.2 - 16.5) / 2) and
// 0.7 above and below ((10.8 - 9.4) / 2).
constexpr engine::Vector2 kFullScreenPanel{16.5f, 9.4f};

// Adds a child with a sliced sprite and then sets the size, which the sprite name alone does not
// fix. The returned view is for callers that restyle it later; the builders here drop it.
engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                           engine::Vector3 at = {}) {
    GameObject& object = Child(name, parent, at);
    auto& view = engine::Sliced(object.AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// A green button with its label; the label is returned through `label` when asked for.
engine::Button& LabelButton(GameObject& parent, const char* name, const std::string& text, engine::Vector3 at,
                            engine::Label** label = nullptr) {
    GameObject& object = Child(name, parent, at);
    engine::Sliced(object.AddComponent<engine::SpriteView>("btn_green")).SetSize(kButtonSize);
    engine::Label& shown = Text(object, "Label", text);
    // The out pointer is for callers whose button text changes after building. The others pass
    // their final text and leave it null.
    if (label) *label = &shown;
    // The touch area goes on the same object as the art, so moving or hiding the button moves or
    // hides both.
    return Tappable(object, kButtonSize);
}

// Builds a red button that hides the given popup. The listener captures the popup by reference, so
// the button has to sit under that popup's own root, as both callers place it.
engine::Button& CloseButton(GameObject& parent, Popup& popup, engine::Vector3 at) {
    GameObject& close = Child("CloseButton", parent, at);
    engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.6f, 0.6f});
    Text(close, "Label", "X");
    engine::Button& button = Tappable(close, {0.6f, 0.6f});
    button.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    return button;
}

// Makes an empty slot for art that is loaded later. Nothing is loaded here; the component is
// returned so that the popup or its view can keep a handle to it.
AssetPrefab& Prefab(GameObject& parent, const char* name, engine::Vector3 at = {}) {
    return Child(name, parent, at).AddComponent<AssetPrefab>();
}

// Builds the claim panel and wires the popup's handles as it goes. Fixed wording is localized
// here, while labels that depend on the event start empty and are reached through those handles. A
// handle left unset here would leave the popup without that part.
void MakeClaimPopup(GameObject& root) {
    auto& popup = root.AddComponent<EventClaimRewardsPopup>();
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({9, 6});
    Sprite(main, "TitleBanner", "event_title_banner", {5, 0.9f}, {0, 2.6f, 0});
    Text(main, "Heading", LocalizationUtil::LocalizeUI("Event Complete!"), {0, 2.6f, 0});
    // Separate from the heading on the banner above: that text is fixed and has no handle, this
    // one belongs to the event.
    popup.TitleText = &Text(main, "Title", {}, {0, 1.5f, 0});
    GameObject& points = Child("PointsDisplay", main, {-1.8f, 0.2f, 0});
    auto& pointsDisplay = points.AddComponent<EventPointsDisplay>();
    pointsDisplay.PointsText = &Text(points, "PointsText", {}, {0.5f, 0, 0});
    pointsDisplay.Icon = &Prefab(points, "Icon", {-0.3f, 0, 0});
    // The display's own text and icon are assigned first, so the popup is handed a complete
    // display.
    popup.PointsDisplay = &pointsDisplay;
    GameObject& rank = Child("RankDisplay", main, {1.8f, 0.2f, 0});
    auto& rankDisplay = rank.AddComponent<EventRankDisplay>();
    rankDisplay.RankText = &Text(rank, "Rank", {}, {0.5f, 0, 0});
    rankDisplay.IconAsset = &Prefab(rank, "Icon", {-0.3f, 0, 0});
    popup.RankDisplay = &rankDisplay;
    popup.ClaimButton = &LabelButton(main, "ClaimButton", LocalizationUtil::LocalizeUI("Claim"), {0, -1.9f, 0});
    // The popup is both the listener's owner and the captured object, and the button hangs under
    // the popup's root.
    popup.ClaimButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnAction(); });
}

// Builds the milestone panel with everything visible under Contents and the touch area beside it
// on the root. Changes to Contents, such as scaling or hiding it, therefore leave the touch area
// as it is.
void MakeMilestonePopup(GameObject& root) {
    auto& popup = root.AddComponent<EventMilestoneCompletePopup>();
    GameObject& contents = Child("Contents", root);
    popup.Contents = &contents;
    engine::Sliced(contents.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({8, 5.5f});
    Sprite(contents, "TitleBanner", "event_title_banner", {5, 0.9f}, {0, 2.3f, 0});
    Text(contents, "Title", LocalizationUtil::LocalizeUI("Milestone Reached!"), {0, 2.3f, 0});
    // The same spot as the reward box below, so the two overlap whenever both are active.
    popup.Loading = &Child("Loading", contents, {0, -0.2f, 0});
    Text(*popup.Loading, "Label", LocalizationUtil::LocalizeUI("Loading..."));
    GameObject& box = Child("RewardBox", contents, {0, -0.2f, 0});
    box.AddComponent<engine::SpriteView>("icon_pack1").SetSize({2.4f, 2.4f});
    auto& crate = box.AddComponent<engine::SkeletonAnimation>();
    // The skeleton is described by animation names and lengths alone. The spawn length comes from
    // RewardPopup, so the crate keeps the same timing in both places; the names must match those
    // the popup code plays.
    auto data = std::make_shared<engine::SkeletonData>();
    data->AddAnimation("Crate_V2_Spawn", RewardPopup::kCrateSpawnLength);
    data->AddAnimation("Crate_V2_Loop", 1.0);
    // The pointer is moved away here, so further animations have to be added above this line.
    crate.SetSkeletonData(std::move(data));
    popup.RewardBox = &box;
    Text(contents, "Hint", LocalizationUtil::LocalizeUI("Tap to open"), {0, -2.1f, 0});
    // The player opens the rewards with a tap anywhere once the claim has answered.
    GameObject& tap = Child("TapArea", root);
    // Sized to the whole screen and centred on the root, so a tap beside the panel counts as well.
    popup.TapArea = &Tappable(tap, kScreenSize);
    popup.TapArea->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnTap(); });
}

// Builds a page arrow whose side follows from the sign of x: -6 gives the left picture, 6 the
// right one. The sprite is also appended to arrowSprites, so the order of the calls sets the order
// of that list.
engine::Button& Arrow(GameObject& parent, AnnouncementPopup& popup, const char* name, float x) {
    GameObject& object = Child(name, parent, {x, 0, 0});
    auto& sprite = object.AddComponent<engine::SpriteView>(x < 0 ? "rank_arrow_left" : "rank_arrow_right");
    sprite.SetSize({0.8f, 0.8f});
    popup.arrowSprites.push_back(&sprite);
    return Tappable(object, {0.8f, 0.8f});
}

// Builds an announcement with alternatives side by side: a text title and a title prefab in one
// place, a character slot on either side, and two confirm buttons. The template only supplies the
// parts; which of them show is left to the popup.
void MakeAnnouncementPopup(GameObject& root) {
    auto& popup = root.AddComponent<AnnouncementPopup>();
    GameObject& main = Child("MainPanel", root);
    popup.background = &engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue"));
    popup.background->SetSize({13, 8});
    popup.title = &Text(main, "Title", {}, {0, 3.4f, 0});
    popup.titlePrefab = &Prefab(main, "TitlePrefab", {0, 3.4f, 0});
    // Three empty anchors, in the middle and 2.2 units to either side. They carry no art of their
    // own.
    popup.center = &Child("Center", main, {0, 0, 0});
    popup.left = &Child("Left", main, {-2.2f, 0, 0});
    popup.right = &Child("Right", main, {2.2f, 0, 0});
    popup.leftCharacter = &Prefab(main, "LeftCharacter", {-4.5f, -0.5f, 0});
    popup.rightCharacter = &Prefab(main, "RightCharacter", {4.5f, -0.5f, 0});
    GameObject& content = Child("Content", main);
    popup.content = &content;
    popup.subTitle = &Text(content, "SubTitle", {}, {0, 2.5f, 0});
    popup.subTitle->SetSize({7, 0.6f});
    popup.image = &Prefab(content, "Image", {0, 0.6f, 0});
    GameObject& box = Child("DescriptionContainer", content, {0, -1.8f, 0});
    popup.descriptionContainer = &box;
    popup.descriptionBackground = &engine::Sliced(box.AddComponent<engine::SpriteView>("dialog_blue"));
    // The frame is a little larger than the text set below: 7.5 by 1.6 around 7 by 1.4 leaves 0.25
    // at the sides and 0.1 above and below. Change the two sizes together.
    popup.descriptionBackground->SetSize({7.5f, 1.6f});
    popup.description = &Text(box, "Description", {});
    popup.description->SetSize({7, 1.4f});
    popup.pageCount = &Text(main, "PageCount", {}, {0, -3.5f, 0});
    // Built before the next arrow, which puts the left sprite at index 0 of arrowSprites and the
    // right one at index 1.
    popup.prev = &Arrow(main, popup, "Prev", -6.0f);
    popup.next = &Arrow(main, popup, "Next", 6.0f);
    popup.prev->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Prev(); });
    popup.next->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Next(); });
    // Reused for both confirm buttons. LabelButton overwrites it on each call, so it has to be
    // pushed before the next call. The list ends up with the centre label first and the corner
    // label second.
    engine::Label* label = nullptr;
    popup.confirm = &LabelButton(main, "ConfirmButton", {}, {0, -3.0f, 0}, &label);
    popup.confirmTexts.push_back(label);
    popup.confirmCorner = &LabelButton(main, "ConfirmCornerButton", {}, {5.2f, -3.4f, 0}, &label);
    popup.confirmTexts.push_back(label);
    // Both confirm buttons do the same thing, so it makes no difference to the outcome which one
    // the popup shows.
    for (engine::Button* button : {popup.confirm.get(), popup.confirmCorner.get()})
        button->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Close(); });
}

// Builds a panel in two layers: the popup owns the frame, the background and the close button,
// while a nested view owns the event's name, picture, description and go button.
void MakeFullScreenEventPopup(GameObject& root) {
    auto& popup = root.AddComponent<FullScreenEventPopup>();
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kFullScreenPanel);
    popup.background = &Prefab(main, "Background");
    GameObject& panel = Child("EventView", main);
    auto& view = panel.AddComponent<EventFullScreenView>();
    view.nameText = &Text(panel, "Name", {}, {0, 3.8f, 0});
    view.imagePrefab = &Prefab(panel, "Image", {0, 0.8f, 0});
    view.descriptionText = &Text(panel, "Description", {}, {0, -2.4f, 0});
    view.descriptionText->SetSize({12, 1.2f});
    engine::Button& go = LabelButton(panel, "GoButton", LocalizationUtil::LocalizeUI("Go!"), {0, -3.8f, 0});
    // Tied to the view rather than the popup, because the view holds the action.
    go.onClick.AddListener(view, [&view](engine::Vector2) { view.OnGoButton(); });
    popup.eventView = &view;
    // With a half size of 0.3 the button reaches 8.1 by 4.6, just inside the panel's corner at
    // 8.25 by 4.7. A smaller kFullScreenPanel would leave it hanging over the edge.
    CloseButton(main, popup, {7.8f, 4.3f, 0});
}

// Builds the store offer on the same frame as the event version, but with the texts and buttons
// directly on the popup instead of in a nested view.
void MakeFullScreenStoreItemPopup(GameObject& root) {
    auto& popup = root.AddComponent<FullScreenStoreItemPopup>();
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kFullScreenPanel);
    popup.background = &Prefab(main, "Background");
    // Fixed art: no handle is kept, so the popup gets no direct way to change this icon.
    Sprite(main, "ItemIcon", "icon_pack1", {2.4f, 2.4f}, {0, 1.0f, 0});
    popup.itemName = &Text(main, "ItemName", {}, {0, 3.6f, 0});
    popup.itemPrice = &Text(main, "ItemPrice", {}, {0, -1.4f, 0});
    popup.buyButton = &LabelButton(main, "BuyButton", LocalizationUtil::LocalizeUI("Buy"), {0, -2.6f, 0});
    popup.buyButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Buy(); });
    popup.infoButton = &LabelButton(main, "InfoButton", LocalizationUtil::LocalizeUI("Info"), {5.5f, -3.6f, 0});
    popup.infoButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnInfoButtonPressed(); });
    CloseButton(main, popup, {7.8f, 4.3f, 0});
}

}  // namespace

// Pairs the template path of each popup with the function that builds it. The paths are the
// popups' own kTemplate constants, so renaming one there needs no change here.
void EventClaimTemplates::Register() {
    // The reward popup keeps its builder to itself, so it is registered through its own call.
    RewardPopup::RegisterTemplate();
    RegisterOnce(EventClaimRewardsPopup::kTemplate, MakeClaimPopup);
    RegisterOnce(EventMilestoneCompletePopup::kTemplate, MakeMilestonePopup);
    RegisterOnce(AnnouncementPopup::kTemplate, MakeAnnouncementPopup);
    RegisterOnce(FullScreenEventPopup::kTemplate, MakeFullScreenEventPopup);
    RegisterOnce(FullScreenStoreItemPopup::kTemplate, MakeFullScreenStoreItemPopup);
}
