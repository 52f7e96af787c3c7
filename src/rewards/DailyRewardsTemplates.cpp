// The built-in templates of the login-bonus calendar: the popup with its three tabs and panels,
// the day tile and the wide tile (rest of the month, the event calendar's completion).
#include <string>

#include "assets/AssetPrefab.h"
#include "cardviews/CardFragment.h"
#include "core/LocalizationUtil.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "engine/SlicedArt.h"
#include "rewards/DailyLoginReward.h"
#include "rewards/DailyRewardsPopup.h"
#include "rewards/ItemView.h"
#include "rewards/LeaderTokenReward.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// At seven tiles a row, 28 fill rows 0 to 3. MakePopup puts the wide tile at row 4 with a literal
// 4, so a change here has to be made there too.
constexpr int kMonthlyTiles = 28;
constexpr int kWeeklyTiles = 7;
// Three full rows of seven; the 35 below make five rows.
constexpr int kSub3RowSlots = 21;
constexpr int kOver3RowSlots = 35;
// Daily tiles have a tap area 0.9 wide and 1.0 high, so these steps leave 0.25 between neighbours
// in a row and 0.05 between rows. Smaller steps would soon make the tap areas overlap.
constexpr float kTileStep = 1.15f;
constexpr float kRowStep = 1.05f;
// The days-left and countdown line at the panel's foot, under the last row of days.
constexpr float kFooterY = -3.2f;

// Registration and instantiation both build their names here, so a tile is looked up under the
// same path it was registered with.
std::string TilePath(const char* name) {
    return std::string(AssetPrefab::DefaultPrefix) + name;
}

GameObject& Sprite(GameObject& parent, const char* name, const char* sprite, bool active = true) {
    GameObject& object = GameObject::Create(name, &parent);
    // Tiles, tabs and signs stretch their bordered art; icons without borders draw as they are.
    engine::Sliced(object.AddComponent<engine::SpriteView>(sprite)).SetSize({0.8f, 0.8f});
    object.SetActive(active);
    return object;
}

// Builds both tile templates. The wide flag changes nothing but the tap area, 2.0 by 1.0 in place
// of 0.9 by 1.0; the children and their places are the same, so an edit below affects both kinds.
void MakeTile(GameObject& root, bool wide) {
    auto& tile = root.AddComponent<DailyLoginReward>();
    const engine::Vector2 size = wide ? engine::Vector2{2.0f, 1.0f} : engine::Vector2{0.9f, 1.0f};
    tile._tapArea = &Tappable(root, size);
    // The lambda holds the tile by plain reference, so it must not run once the tile is gone.
    tile._tapArea->onClick.AddListener(tile, [&tile](engine::Vector2) { tile.OnTap(); });
    // All four state pictures start switched off, so a new tile shows none of them until
    // DailyLoginReward turns one on.
    tile._unavailableState = &Sprite(root, "Unavailable", "daily_tile_locked", false);
    tile._availableState = &Sprite(root, "Available", "daily_tile_open", false);
    tile._claimedState = &Sprite(root, "Claimed", "daily_tile_claimed", false);
    tile._currentDayMarker = &Sprite(root, "CurrentDay", "daily_tile_today", false);

    // Every reward picture and the quantity hang under this one object, while the state pictures,
    // the day name and the check mark stay on the root. Switching the rewards root off therefore
    // leaves those visible.
    GameObject& rewards = GameObject::Create("Rewards", &root);
    tile._rewardsRoot = &rewards;
    GameObject& card = GameObject::Create("Card", &rewards);
    card.SetActive(false);
    tile._card = &card;
    // Both the card object and this picture inside it start inactive, so both must be switched on
    // before the picture appears.
    tile._hiddenCard = Sprite(card, "HiddenCard", "icon_card_001", false).GetComponent<engine::SpriteView>();
    tile._pack = Sprite(rewards, "Pack", "icon_pack1", false).GetComponent<engine::SpriteView>();
    tile._salvage = &Sprite(rewards, "Salvage", "reward_salvage", false);
    tile._coins = &Sprite(rewards, "Coins", "reward_coins", false);
    tile._gems = &Sprite(rewards, "Gems", "reward_gems", false);
    tile._randomHeroToken = &Sprite(rewards, "RandomHeroToken", "hero_token_random", false);
    GameObject& hero = GameObject::Create("HeroToken", &rewards);
    hero.SetActive(false);
    auto& token = hero.AddComponent<LeaderTokenReward>();
    token.NameText = &Text(hero, "Name", {}, {0, 0.3f, 0});
    // Left active under an inactive parent: switching the hero token on shows its icon and name
    // together.
    Sprite(hero, "Icon", "hero_token");
    tile._heroToken = &token;
    GameObject& itemObject = GameObject::Create("Item", &rewards);
    itemObject.SetActive(false);
    auto& item = itemObject.AddComponent<ItemView>();
    // The icon starts as an empty loader with no asset; what it shows is decided when the item is
    // bound.
    item.IconAsset = &GameObject::Create("Icon", &itemObject).AddComponent<AssetPrefab>();
    // As large as the tile's other reward pictures.
    item.ItemTargetSize = 0.8f;
    tile._itemView = &item;
    GameObject& fragmentObject = GameObject::Create("Fragment", &rewards);
    fragmentObject.SetActive(false);
    auto& fragment = fragmentObject.AddComponent<CardFragment>();
    fragment.Picture = &GameObject::Create("Picture", &fragmentObject).AddComponent<engine::SpriteView>();
    tile._fragment = &fragment;
    engine::Label& quantity = Text(rewards, "Quantity", {}, {0, -0.35f, -0.1f});
    quantity.SetFontSize(2.2f);
    // The tile keeps lists of quantity and day texts; this template puts a single label in each.
    tile._quantityTexts.push_back(&quantity);
    // Small enough that a row's seven day names stay apart.
    engine::Label& day = Text(root, "Day", {}, {0, 0.45f, -0.1f});
    day.SetFontSize(2.0f);
    tile._dayTexts.push_back(&day);
    tile._checkMark = &Sprite(root, "CheckMark", "daily_check", false);
}

// Appends up to count tiles to out, laid out in rows of seven. The tile template has to be
// registered before this runs.
void Row(GameObject& parent, const char* name, int count, float y, std::vector<engine::Handle<DailyLoginReward>>& out) {
    GameObject& row = GameObject::Create(name, &parent);
    row.transform().SetLocalPosition({0, y, 0});
    for (int i = 0; i < count; ++i) {
        GameObject* object =
            engine::Templates::Instantiate(TilePath(DailyLoginReward::kTemplateName), &row);
        // A tile that cannot be made is skipped, leaving a gap on screen and one entry fewer in
        // out. Positions in out match the day order without shifts only while every tile is made.
        if (!object) continue;
        object->SetName("Day" + std::to_string(i + 1));
        // Subtracting 3 centres the seven columns on the parent, from -3.45 to 3.45. For i = 9 the
        // column is 9 % 7 - 3 = -1 and the row 9 / 7 = 1, which gives x = -1.15 and y = -1.05; the
        // object is named Day10.
        object->transform().SetLocalPosition(
            {(i % DailyRewardsPopup::kDaysPerRow - 3) * kTileStep, -(i / DailyRewardsPopup::kDaysPerRow) * kRowStep, 0});
        out.push_back(object->GetComponent<DailyLoginReward>());
    }
}

// Lays out empty asset loaders for the event calendar, to be filled later. Names count from 0
// here, unlike the day tiles, which count from 1.
void Slots(GameObject& parent, const char* name, int count, std::vector<engine::Handle<AssetPrefab>>& out) {
    GameObject& slots = GameObject::Create(name, &parent);
    for (int i = 0; i < count; ++i) {
        GameObject& slot = GameObject::Create("Slot" + std::to_string(i), &slots);
        // The grid uses the columns of Row but starts at 1.2 and steps down by 1.1. Slot20 has
        // column 20 % 7 - 3 = 3 and row 2, so it sits at x = 3.45, y = -1.0.
        slot.transform().SetLocalPosition(
            {(i % DailyRewardsPopup::kDaysPerRow - 3) * kTileStep, 1.2f - (i / DailyRewardsPopup::kDaysPerRow) * 1.1f, 0});
        out.push_back(&slot.AddComponent<AssetPrefab>());
    }
}

AssetPrefab& Slot(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& slot = GameObject::Create(name, &parent);
    slot.transform().SetLocalPosition(at);
    return slot.AddComponent<AssetPrefab>();
}

// The label is localized while the button is built, so a later language change does not reach it
// by itself. Buttons are 1.6 wide and placed 1.8 apart, which leaves 0.2 between them.
engine::Toggle& TabButton(GameObject& parent, const char* name, const char* label, float x) {
    GameObject& object = GameObject::Create(name, &parent);
    object.transform().SetLocalPosition({x, 0, 0});
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize({1.6f, 0.6f});
    // The tab's art covers the whole button, under its name.
    Sprite(object, "Background", "dialog_blue_tab").GetComponent<engine::SpriteView>()->SetSize({1.6f, 0.6f});
    Text(object, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI(label));
    return toggle;
}

// Builds the whole popup and hands its parts to DailyRewardsPopup. The day tiles are instantiated
// from their own templates on the way, so those must be registered first.
void MakePopup(GameObject& root) {
    auto& popup = root.AddComponent<DailyRewardsPopup>();
    GameObject& main = GameObject::Create("MainPanel", &root);
    popup._mainPanel = &main;
    popup._panelBackground = &engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue"));
    popup._panelBackground->SetSize({9.6f, 7.2f});

    GameObject& tabs = GameObject::Create("Tabs", &main);
    tabs.transform().SetLocalPosition({0, 3.0f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    popup._tabGroup = &group;
    // Event 0, Monthly 1, Weekly 2: a tab's value is its button's index.
    engine::Toggle& event = TabButton(tabs, "EventTab", "Event", -1.8f);
    engine::Toggle& monthly = TabButton(tabs, "MonthlyTab", "Monthly", 0);
    engine::Toggle& weekly = TabButton(tabs, "WeeklyTab", "Weekly", 1.8f);
    // The order of these three calls has to match the tab values, since the group's index goes
    // straight to OnTabChange.
    group.Add(event);
    group.Add(monthly);
    group.Add(weekly);
    popup._eventButton = &event.gameObject();
    popup._monthlyButton = &monthly.gameObject();
    popup._weeklyButton = &weekly.gameObject();
    popup._eventTabSprites.push_back(event.gameObject().GetComponentInChildren<engine::SpriteView>(true));
    // The event tab starts hidden but is still a member of the group, so Monthly stays 1 and
    // Weekly 2 whether or not it is shown.
    event.gameObject().SetActive(false);
    // A negative index is dropped here, so OnTabChange receives 0 or more from this listener.
    group.onSelectionChanged.AddListener(popup, [&popup](int index) {
        if (index >= 0) popup.OnTabChange(index);
    });

    // Of the three panels this is the one left active; the weekly and event panels are switched
    // off once they are built.
    GameObject& monthlyPanel = GameObject::Create("MonthlyPanel", &main);
    popup._monthlyPanel = &monthlyPanel;
    popup._monthNameTexts.push_back(&Text(monthlyPanel, "MonthName", {}, {0, 2.4f, 0}));
    popup._monthlyDaysLeftText = &Text(monthlyPanel, "DaysLeft", {}, {-2.8f, kFooterY, 0});
    popup._monthlyCountdownText = &Text(monthlyPanel, "Countdown", {}, {2.8f, kFooterY, 0});
    // Four rows of seven under the month's name, the rest of the month below them.
    Row(monthlyPanel, "Days", kMonthlyTiles, 1.55f, popup._monthlyRewards);
    GameObject* rest = engine::Templates::Instantiate(TilePath(DailyLoginReward::kFinalTemplateName), &monthlyPanel);
    if (rest) {
        rest->SetName("RestOfMonth");
        // One row step under the last row of days: that row is at 1.55 - 3 * 1.05 = -1.6, this
        // tile at -2.65.
        rest->transform().SetLocalPosition({0, 1.55f - 4 * kRowStep, 0});
        popup._restOfMonthReward = rest->GetComponent<DailyLoginReward>();
    }

    GameObject& weeklyPanel = GameObject::Create("WeeklyPanel", &main);
    popup._weeklyPanel = &weeklyPanel;
    popup._weeklyDaysLeftText = &Text(weeklyPanel, "DaysLeft", {}, {-2.8f, kFooterY, 0});
    popup._weeklyCountdownText = &Text(weeklyPanel, "Countdown", {}, {2.8f, kFooterY, 0});
    Row(weeklyPanel, "Days", kWeeklyTiles, 0.5f, popup._weeklyRewards);
    weeklyPanel.SetActive(false);

    // Beside the panel's title, clear of the days.
    GameObject& welcome = Sprite(main, "WelcomeBack", "welcome_back_sign", false);
    welcome.transform().SetLocalPosition({-3.2f, 2.45f, 0});
    welcome.GetComponent<engine::SpriteView>()->SetSize({2.0f, 0.5f});
    // The sign says what it greets.
    Text(welcome, "Label", Quobbly::Utils::LocalizationUtil::LocalizeUI("Welcome back!"), {0, 0, -0.1f})
        .SetFontSize(2.2f);
    popup._welcomeBackSign = &welcome;

    GameObject& eventPanel = GameObject::Create("EventPanel", &main);
    popup._eventPanel = &eventPanel;
    popup._eventTitleTexts.push_back(&Text(eventPanel, "Title", {}, {0, 2.4f, 0}));
    popup._eventBigDescriptionText = &Text(eventPanel, "BigDescription", {}, {0, 1.9f, 0});
    popup._eventSmallDescriptionText = &Text(eventPanel, "SmallDescription", {}, {0, 2.0f, 0});
    // The two descriptions lie only 0.1 apart and would overlap if shown together, so both start
    // off until one is chosen.
    popup._eventBigDescriptionText->gameObject().SetActive(false);
    popup._eventSmallDescriptionText->gameObject().SetActive(false);
    popup._eventDaysLeftText = &Text(eventPanel, "DaysLeft", {}, {-2.8f, kFooterY, 0});
    popup._eventCountdownText = &Text(eventPanel, "Countdown", {}, {2.8f, kFooterY, 0});
    popup._timeFrameSlot = &Slot(eventPanel, "TimeFrame", {0, -2.7f, 0});
    // Both sets of slots start at the same place and cover each other's first three rows, so only
    // one set should be filled at a time.
    Slots(eventPanel, "Over3Rows", kOver3RowSlots, popup._over3RowRewardContainers);
    Slots(eventPanel, "Sub3Rows", kSub3RowSlots, popup._sub3RowRewardContainers);
    popup._finalRewardSlot = &Slot(eventPanel, "FinalReward", {2.5f, -2.0f, 0});
    popup._decorationSlot = &Slot(eventPanel, "Decoration", {-3.5f, 2.6f, 0});
    eventPanel.SetActive(false);

    GameObject& close = GameObject::Create("CloseButton", &main);
    close.transform().SetLocalPosition({4.0f, 3.0f, -0.1f});
    close.AddComponent<engine::SpriteView>("btn_close").SetSize({0.7f, 0.7f});
    // The tap area, 0.6 square, is a little smaller than the 0.7 art.
    Tappable(close, {0.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// The item view's and asset loader's own templates are registered along with the tiles, which
// carry both components.
void DailyLoginReward::RegisterTemplates() {
    ItemView::RegisterTemplates();
    AssetPrefab::RegisterTemplates();
    RegisterOnce(TilePath(kTemplateName).c_str(), [](GameObject& root) { MakeTile(root, false); });
    RegisterOnce(TilePath(kFinalTemplateName).c_str(), [](GameObject& root) { MakeTile(root, true); });
}

void DailyRewardsPopup::RegisterTemplate() {
    // The tiles go first because MakePopup instantiates them; Row leaves out any tile it cannot
    // make.
    DailyLoginReward::RegisterTemplates();
    RegisterOnce(kTemplate, &MakePopup);
}
