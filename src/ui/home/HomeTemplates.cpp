/*
 * Builds the home screen's interface templates in code. Each builder receives an empty root,
 * creates child objects and components under it, and then points the fields of the main component
 * at them, so that component finds its parts without searching by name. Register ties the builders
 * to their template names and also makes three component types available by name, two of them with
 * readers for JSON fields. Components that live above this folder are added by type name, and only
 * if that type is registered. AddGuildButtonParts stands outside the unnamed namespace so that
 * other code can build the same guild button as the sliding menu.
 */
#include "ui/home/HomeTemplates.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "assets/AssetPrefab.h"
#include "engine/Animator.h"
#include "engine/CameraAnchor.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "ui/Fader.h"
#include "ui/TimeTicker.h"
#include "ui/home/EventIslandButton.h"
#include "ui/home/GuildButton.h"
#include "ui/home/HomeScreenBackground.h"
#include "ui/home/LTEButton.h"
#include "ui/home/LimitedAdventureButton.h"
#include "ui/home/MainMenuCharacter.h"
#include "ui/home/MainMenuIslandView.h"
#include "ui/home/MysteryBoxButton.h"
#include "ui/home/SlidingMenu.h"
#include "ui/home/SocialButton.h"
#include "ui/home/TemplateParts.h"

namespace HomeTemplates {
namespace {

using engine::GameObject;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

// Side of the square menu and social buttons; the art inside is scaled from it. BuildSlidingMenu
// steps 0.9 from one button to the next, which leaves a gap of 0.1, so a size above 0.9 would make
// neighbours overlap.
constexpr float kButtonSize = 0.8f;
// Shared by the menu captions and the guild button's countdowns.
constexpr float kButtonLabelFontSize = 1.1f;

// The mailbox button's art and badge; the mailbox's own component (named, as it lives above this
// folder) switches them.
void BuildMailboxArt(GameObject& button) {
    // The four states lie on the same spot, so just one may be active at a time; EmptyUp is the
    // one shown at the start.
    for (const char* art : {"EmptyUp", "EmptyDown", "FullUp", "FullDown"}) {
        GameObject& state = GameObject::Create(art, &button);
        state.AddComponent<engine::SpriteView>(std::string("mailbox_") + art).SetSize({kButtonSize * 0.7f, kButtonSize * 0.7f});
        // The string_view makes this a comparison of text; comparing the bare pointers would not
        // be reliable.
        state.SetActive(std::string_view(art) == "EmptyUp");
    }
    GameObject& badge = GameObject::Create("NewItemsNotification", &button);
    badge.transform().SetLocalPosition({0.3f, 0.3f, 0});
    badge.AddComponent<engine::SpriteView>("notification_dot");
    badge.SetActive(false);
    // Without the registered component nothing is attached here to switch the art: EmptyUp stays
    // shown and the badge hidden.
    if (engine::ComponentTypes::IsRegistered("MailboxButton"))
        engine::ComponentTypes::AddTo(button, "MailboxButton", nlohmann::json::object());
}

// The inventory button's badge; the inventory's own component (named, as it lives above this
// folder) switches it and opens the items popup.
void BuildInventoryArt(GameObject& button) {
    GameObject& badge = GameObject::Create("NewItemsNotification", &button);
    badge.transform().SetLocalPosition({0.3f, 0.3f, 0});
    badge.AddComponent<engine::SpriteView>("notification_dot");
    badge.SetActive(false);
    if (engine::ComponentTypes::IsRegistered("InventoryButton"))
        engine::ComponentTypes::AddTo(button, "InventoryButton", nlohmann::json::object());
}

// The word under a side menu button.
const char* MenuCaption(std::string_view name) {
    // Names must match exactly, spaces included: "Mailbox Button" has one, "GuildButton" has none.
    constexpr std::pair<std::string_view, const char*> captions[] = {
        {"Mailbox Button", "Mail"},    {"DailyRewardsButton", "Daily"},    {"GuildButton", "Guild"},
        {"Inventory Button", "Items"}, {"SlotMachineButton", "Slots"},     {"WatchAdsButton", "Free Ads"},
        {"LootBoosterButton", "Boost"}, {"AutoBattleButton", "Auto Battle"}};
    for (const auto& [button, caption] : captions)
        if (button == name) return caption;
    // A button without an entry is still built, with an empty label.
    return "";
}

// Every button gets the same frame, collider, tap area and caption; the tests on the name then add
// the parts of particular buttons. A button renamed in kMenuButtons must be renamed here and in
// MenuCaption too, or it loses its extras and its caption.
void BuildMenuButton(GameObject& frame, const char* name, float x) {
    GameObject& button = GameObject::Create(name, &frame);
    button.transform().SetLocalPosition({x, 0, 0});
    engine::Sliced(button.AddComponent<engine::SpriteView>("frame_small"))
        .SetSize({kButtonSize, kButtonSize});
    button.AddComponent<engine::BoxCollider>().SetSize({kButtonSize, kButtonSize, 1});
    // Comes before the guild branch, which fetches this object's engine::Button without a null
    // test.
    Tappable(button, {kButtonSize, kButtonSize});
    // Small and wrapped at the button's width, so that neighbouring names stay apart.
    engine::Label& label = Text(button, "Label", MenuCaption(name), {0, -0.5f, 0});
    label.SetFontSize(kButtonLabelFontSize);
    label.SetSize({kButtonSize, kButtonSize});
    if (std::string_view(name) == "GuildButton") {
        // Must come first in this branch: it adds the GuildButton that the next line dereferences.
        // The badge is 0.8 * 0.7 = 0.56 wide, and the timer frame hangs 0.8 below the button's
        // centre.
        AddGuildButtonParts(button, kButtonSize * 0.7f, -0.8f);
        auto& guild = *button.GetComponent<GuildButton>();
        // The lock over both button states.
        for (const char* name : {"UpStateLock", "DownStateLock"}) {
            GameObject& lock = GameObject::Create(name, &button);
            // The depth of -0.08 goes beyond the guild icon's -0.05 and the event marker's -0.06,
            // so the lock is not hidden behind them.
            lock.transform().SetLocalPosition({0, 0, -0.08f});
            lock.AddComponent<engine::SpriteView>("quest_lock").SetSize({kButtonSize * 0.5f, kButtonSize * 0.5f});
            // Both locks start hidden, whatever the real lock state; they are handed to the guild
            // component through its two fields.
            lock.SetActive(false);
            (std::string_view(name) == "UpStateLock" ? guild.UpStateLock : guild.DownStateLock) = &lock;
        }
        auto& unlock = GameObject::Create("LockAnimator", &button).AddComponent<engine::Animator>();
        // The state's length comes from GuildButton's own constant, so the animator and the
        // component cannot drift apart.
        unlock.AddState("Unlock", GuildButton::kUnlockSeconds);
        guild.UnlockAnimator = &unlock;
        // The guild chat's button (its component lives above this folder), over the guild button.
        if (engine::ComponentTypes::IsRegistered("GuildChatButton")) {
            GameObject& chat = GameObject::Create("GuildChatButton", &button);
            chat.transform().SetLocalPosition({0, 0.75f, 0});
            engine::ComponentTypes::AddTo(chat, "GuildChatButton", nlohmann::json::object());
        }
        // AddGuildButtonParts attaches no click listener, so it is done here. The lambda keeps a
        // reference to the component, which sits on the same object as the clicked button.
        button.GetComponent<engine::Button>()->onClick.AddListener(
            guild, [&guild](engine::Vector2) { guild.OnTap(); });
    }
    if (std::string_view(name) == "Mailbox Button") BuildMailboxArt(button);
    if (std::string_view(name) == "Inventory Button") BuildInventoryArt(button);
    // Shown in the scene only where ads cannot be watched.
    if (std::string_view(name) == "LootBoosterButton") button.SetActive(false);
}

// The buttons hang under the inner frame and so move with it, while the tab and the blocker are
// children of the root, beside the container.
void BuildSlidingMenu(GameObject& root) {
    GameObject& container = GameObject::Create("Container", &root);
    GameObject& frameObject = GameObject::Create("InnerFrame", &container);
    auto& frame = frameObject.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("menu_frame");
    frame.SetDimensions({400, 110});
    // Positions run to the left in the order of kMenuButtons: -0.5, -1.4, -2.3 and so on. A hidden
    // button keeps its place, so the row then shows a gap.
    float x = -0.5f;
    for (const char* name : kMenuButtons) {
        BuildMenuButton(frameObject, name, x);
        x -= 0.9f;
    }
    GameObject& tabObject = GameObject::Create("Tab", &root);
    tabObject.transform().SetLocalPosition({0.3f, 0, 0});
    auto& tab = tabObject.AddComponent<engine::Toggle>(true);
    tab.SetSize({0.5f, 1.0f});
    // A child of the tab, not of the container, so it does not depend on the container being
    // shown.
    GameObject& dot = GameObject::Create("Notification", &tabObject);
    dot.transform().SetLocalPosition({0.2f, 0.4f, 0});
    dot.AddComponent<engine::SpriteView>("notification_dot");
    GameObject& blocker = GameObject::Create("Blocker", &root);
    // Far larger than the menu itself, so that it can cover the screen around it. It is a plain
    // collider with no tap listener of its own.
    blocker.AddComponent<engine::BoxCollider>().SetSize({20, 12, 1});
    // Added last, when all the parts that its fields point to exist.
    auto& menu = root.AddComponent<SlidingMenu>();
    menu.Container = &container;
    menu.InnerFrame = &frame;
    menu.Tab = &tab;
    menu.Notification = &dot;
    menu.Blocker = blocker.GetComponent<engine::BoxCollider>();
}

void BuildLTEButton(GameObject& root) {
    auto& button = root.AddComponent<LTEButton>();
    button.EventNameText = &Text(root, "EventNameText");
    button.TimeRemainingText = &Text(root, "TimeRemainingText", {}, {0, -0.4f, 0});
    // The click goes straight to the component on the same root, so whoever instantiates the
    // template need not connect it.
    Tappable(root, {2.0f, 1.0f}).onClick.AddListener(button, [&button](engine::Vector2) { button.OnTap(); });
}

void BuildLimitedAdventureButton(GameObject& root) {
    auto& button = root.AddComponent<LimitedAdventureButton>();
    GameObject& frame = GameObject::Create("TimerFrame", &root);
    // The ticker sits on the frame that also holds its label, so hiding TimerFrame hides the
    // countdown with it.
    auto& ticker = frame.AddComponent<TimeTicker>();
    ticker.TimeRemainingText = &Text(frame, "TimeRemainingText");
    button.TimerFrame = &frame;
    button._timeTicker = &ticker;
    // Only the tap area is made here; no click listener is attached, unlike in BuildLTEButton.
    Tappable(root, {2.0f, 1.0f});
}

void BuildMysteryBoxButton(GameObject& root) {
    auto& button = root.AddComponent<MysteryBoxButton>();
    // The marker is left active when built and is reachable through the component's field.
    GameObject& marker = GameObject::Create("NewJackpotNotification", &root);
    marker.AddComponent<engine::SpriteView>("notification_dot");
    button.NewJackpotNotification = &marker;
    Tappable(root, {kButtonSize, kButtonSize});
}

// One builder serves both social buttons: the flag picks the art and is passed on to the
// component. The signed-in and signed-out looks lie on the same spot, and neither is hidden here;
// each goes into its own list on the component.
void BuildSocialButton(GameObject& root, bool leaderboard) {
    auto& item = Tappable(root, {kButtonSize, kButtonSize});
    GameObject& on = GameObject::Create("SignedIn", &root);
    on.AddComponent<engine::SpriteView>(leaderboard ? "leaderboard_on" : "achievements_on");
    GameObject& off = GameObject::Create("SignedOut", &root);
    off.AddComponent<engine::SpriteView>(leaderboard ? "leaderboard_off" : "achievements_off");
    auto& social = root.AddComponent<SocialButton>();
    social._uiItem = &item;
    social._isLeaderboardButton = leaderboard;
    social.signedInObjects.push_back(&on);
    social.signedOutObjects.push_back(&off);
}

// Shared by the plain island and the event island. The type must offer the fields set below and a
// Reset method; the reference is returned so that a caller can add further parts.
template <class Island>
Island& BuildIsland(GameObject& root) {
    auto& island = root.AddComponent<Island>();
    island._button = &Tappable(root, {4.0f, 3.0f});
    // Holds what belongs to the island itself: default sprite, loaded art and name. The clouds and
    // the tutorial slot are children of the root, so hiding this container leaves them alone.
    GameObject& main = GameObject::Create("MainContainer", &root);
    island._mainContainer = &main;
    GameObject& fallback = GameObject::Create("DefaultSprite", &main);
    fallback.AddComponent<engine::SpriteView>("island_default").SetSize({3.5f, 2.5f});
    island._defaultSpriteTransform = &fallback;
    // Starts without any art; the default sprite beside it gives the island a look until an asset
    // is loaded.
    GameObject& art = GameObject::Create("Art", &main);
    island._assetPrefab = &art.AddComponent<AssetPrefab>();
    island._nameLabel = &Text(main, "NameLabel", {}, {0, -1.8f, 0});
    GameObject& clouds = GameObject::Create("Clouds", &root);
    clouds.AddComponent<engine::SpriteView>("island_clouds").SetSize({4.0f, 3.0f});
    // The state name comes from MainMenuIslandView, so that the name the view uses and the name
    // added here stay the same; the state lasts 1.5 seconds.
    clouds.AddComponent<engine::Animator>().AddState(MainMenuIslandView::kCloudsClearState, 1.5);
    island._cloudContainer = &clouds;
    // An island starts open; its first lock refresh brings the clouds.
    clouds.SetActive(false);
    island._ftueSlot = &GameObject::Create("FTUESlot", &root);
    // Called after all the fields above are set, so that Reset can rely on them.
    island.Reset();
    return island;
}

// Extends the common island. Its Reset has already run inside BuildIsland, so the fields set here
// are still unset at that moment.
void BuildEventIsland(GameObject& root) {
    auto& island = BuildIsland<EventIslandButton>(root);
    // The name bar: the configuration's bar art with its icon and icon back, else a plain plate.
    GameObject& bar = GameObject::Create("NameBar", island._mainContainer.get());
    // The same height as the name label, which BuildIsland puts at -1.8, so the text lies on the
    // bar.
    bar.transform().SetLocalPosition({0, -1.8f, 0});
    GameObject& plate = GameObject::Create("DefaultNameBar", &bar);
    engine::Sliced(plate.AddComponent<engine::SpriteView>("leader_name_plate")).SetSize({2.6f, 0.6f});
    island.defaultNameBar = &plate;
    island.nameBarAsset = &GameObject::Create("BarArt", &bar).AddComponent<AssetPrefab>();
    // Created before the icon at the same position, so that the icon comes later among the
    // siblings and its back stays behind it.
    GameObject& iconBack = GameObject::Create("IconBack", &bar);
    iconBack.transform().SetLocalPosition({-1.3f, 0, 0});
    island.nameBarIconBackAsset = &iconBack.AddComponent<AssetPrefab>();
    GameObject& icon = GameObject::Create("Icon", &bar);
    icon.transform().SetLocalPosition({-1.3f, 0, 0});
    island.nameBarIconAsset = &icon.AddComponent<AssetPrefab>();
    // The name stays over the bar.
    island._nameLabel->gameObject().SetAsLastSibling();
    // Both fields point to one label: text set through either of them shows in the same place.
    island.nameText = island._nameLabel;
    // A child of the root rather than of the main container, so it stays independent of the
    // island's art.
    GameObject& badge = GameObject::Create("NotificationBadge", &root);
    badge.transform().SetLocalPosition({1.5f, 1.2f, 0});
    badge.AddComponent<engine::SpriteView>("notification_dot");
    badge.SetActive(false);
    island.NotificationBadge = &badge;
}

void BuildCharacter(GameObject& root) {
    auto& character = root.AddComponent<MainMenuCharacter>();
    GameObject& portrait = GameObject::Create("Portrait", &root);
    // The view gets no sprite name here, so the template itself shows no portrait.
    character.Portrait = &portrait.AddComponent<engine::SpriteView>();
    Tappable(root, {1.5f, 2.5f}).onClick.AddListener(character, [&character](engine::Vector2) {
        character.OnClick();
    });
}

// Matches the exact spelling, capitals included: "UpperLeft" is found, "upperleft" throws. A
// misspelt template therefore fails while it is read instead of landing at a default edge.
engine::CameraAnchor::Anchor AnchorNamed(const std::string& name) {
    using A = engine::CameraAnchor::Anchor;
    // Static, so the table is built once, at the first call.
    static const std::pair<const char*, A> names[] = {
        {"UpperLeft", A::UpperLeft},   {"UpperCenter", A::UpperCenter},   {"UpperRight", A::UpperRight},
        {"MiddleLeft", A::MiddleLeft}, {"MiddleCenter", A::MiddleCenter}, {"MiddleRight", A::MiddleRight},
        {"LowerLeft", A::LowerLeft},   {"LowerCenter", A::LowerCenter},   {"LowerRight", A::LowerRight}};
    for (const auto& [text, anchor] : names)
        if (name == text) return anchor;
    throw std::invalid_argument("unknown anchor " + name);
}

// Makes these types available by name to data that describes components. HomeScreenBackground
// needs no field reader, since its Start looks up a missing sky and missing anchors itself.
void RegisterComponentTypes() {
    engine::ComponentTypes::Register<HomeScreenBackground>("HomeScreenBackground");
    engine::ComponentTypes::Register<engine::CameraAnchor>(
        "CameraAnchor", [](engine::CameraAnchor& anchor, const nlohmann::json& fields) {
            // A template without "anchor" keeps the component's default.
            if (auto name = fields.find("anchor"); name != fields.end())
                anchor.anchor = AnchorNamed(name->get<std::string>());
        });
    engine::ComponentTypes::Register<engine::Animator>(
        "Animator", [](engine::Animator& animator, const nlohmann::json& fields) {
            // Reads an object of state names and seconds: {"Idle": 2} adds the state Idle with 2.0
            // seconds. A value that is not a number, such as "2", makes get<double> throw.
            if (auto states = fields.find("states"); states != fields.end())
                for (const auto& [name, seconds] : states->items())
                    animator.AddState(name, seconds.get<double>());
        });
}

}  // namespace

// The lambdas adapt builders that do not fit the plain form: they fix the leaderboard flag of the
// social buttons and drop the reference that BuildIsland returns.
void Register() {
    RegisterOnce(kSlidingMenu, &BuildSlidingMenu);
    RegisterOnce(kLTEButton, &BuildLTEButton);
    RegisterOnce(kLimitedAdventureButton, &BuildLimitedAdventureButton);
    RegisterOnce(kMysteryBoxButton, &BuildMysteryBoxButton);
    RegisterOnce(kLeaderboardButton, [](GameObject& root) { BuildSocialButton(root, true); });
    RegisterOnce(kAchievementsButton, [](GameObject& root) { BuildSocialButton(root, false); });
    RegisterOnce(kMainMenuIsland, [](GameObject& root) { BuildIsland<MainMenuIslandView>(root); });
    RegisterOnce(kEventIslandButton, &BuildEventIsland);
    RegisterOnce(kMainMenuCharacter, &BuildCharacter);
    RegisterComponentTypes();
}

}  // namespace HomeTemplates

namespace HomeTemplates {

// Gives an object the GuildButton component with its badge, event marker and countdowns. The
// object must not carry a GuildButton yet. Tap area, click listener, locks and unlock animator are
// left to the caller, as BuildMenuButton shows.
void AddGuildButtonParts(engine::GameObject& object, float badgeSize, float timerY) {
    auto& guild = object.AddComponent<GuildButton>();
    GameObject& badge = GameObject::Create("GuildIcon", &object);
    badge.transform().SetLocalPosition({0, 0, -0.05f});
    auto& badgeSprite = badge.AddComponent<engine::SpriteView>("guildNone");
    badgeSprite.SetSize({badgeSize, badgeSize});
    // The component keeps a list of icons; this builder supplies one, which shows "guildNone" at
    // first.
    guild.GuildIcons.push_back(&badgeSprite);
    GameObject& marker = GameObject::Create("ActiveGuildEventNotification", &object);
    // The marker follows the badge's upper left corner: a badge of 0.56 puts it at (-0.252,
    // 0.252). Its own size stays 0.3 whatever the badge measures.
    marker.transform().SetLocalPosition({-badgeSize * 0.45f, badgeSize * 0.45f, -0.06f});
    marker.AddComponent<engine::SpriteView>("notification_dot").SetSize({0.3f, 0.3f});
    marker.SetActive(false);
    guild.ActiveGuildEventNotification = &marker;
    // The rumble and siege countdowns share one frame.
    GameObject& timers = GameObject::Create("TimerFrame", &object);
    timers.transform().SetLocalPosition({0, timerY, -0.06f});
    timers.AddComponent<engine::SpriteView>("timer_frame").SetSize({1.9f, 0.34f});
    // Both labels take the same place in the frame, so their texts would overlap if shown
    // together; each has its own Fader, which lets them fade separately.
    for (const char* timer : {"RumbleTimerText", "SiegeTimerText"}) {
        engine::Label& text = templateparts::Text(timers, timer, {}, {0, 0, -0.02f});
        text.SetFontSize(kButtonLabelFontSize);
        // Slightly smaller than the frame of 1.9 by 0.34, so the text keeps inside its border.
        text.SetSize({1.85f, 0.3f});
        text.gameObject().AddComponent<Fader>();
        (std::string_view(timer) == "RumbleTimerText" ? guild.RumbleTimerText : guild.SiegeTimerText) = &text;
    }
    guild.TimerFrame = &timers;
}

}  // namespace HomeTemplates
