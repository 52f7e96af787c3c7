// The built-in profile popup: tab buttons, the loading indicator, the profile's stats, leader and
// guild, the deck tab's drop-down and strip, and the rankings tab's rows.
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "ui/LeaderboardEventRankingView.h"
#include "ui/PlayerProfilePopup.h"
#include "ui/PvPXPProgressBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/XPProgressBar.h"

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

// The panel reaches 6 units to either side of the root and 3.7 above and below it; positions
// further down are offsets from each part's own parent, so moving a parent carries its children
// along.
constexpr engine::Vector2 kPanel{12.0f, 7.4f};
constexpr engine::Vector2 kTab{3.0f, 0.7f};
constexpr int kSkillSlots = 3;
constexpr int kRarities = 5;
constexpr engine::Vector2 kBar{2.6f, 0.35f};
constexpr engine::Vector2 kArchiveButton{1.0f, 0.5f};

// Returns the new object rather than its sprite, so the caller can go on to add a label, a tap
// area or more components to it.
GameObject& Box(const char* name, GameObject& parent, engine::Vector3 at, engine::Vector2 size, const char* sprite) {
    GameObject& box = Child(name, parent, at);
    engine::Sliced(box.AddComponent<engine::SpriteView>(sprite)).SetSize(size);
    return box;
}

// The lambda stays bound to the popup component after this function returns, and keeps its own
// copy of the method pointer. The tap position is dropped because the actions take no argument.
void Action(GameObject& object, engine::Vector2 size, PlayerProfilePopup& popup, void (PlayerProfilePopup::*action)()) {
    Tappable(object, size).onClick.AddListener(popup, [&popup, action](engine::Vector2) { (popup.*action)(); });
}

// A bar with its frame and a fill that grows from the left edge, its value written over it.
UIProgressBar& Bar(GameObject& object, engine::Vector2 size) {
    engine::Sliced(object.AddComponent<engine::SpriteView>("progress_frame")).SetSize(size);
    // The pivot sits on the frame's left edge and the sprite half a width to its right, so scaling
    // the pivot in x shrinks or grows the fill from the left. For a 2.6 wide bar the pivot is at
    // -1.3 and the sprite at +1.3 inside it, which centres a full fill, 2.496 wide, on the frame.
    GameObject& pivot = Child("Fill", object, {-size.x / 2, 0, -0.05f});
    // The fill art is white, for its tint.
    Box("Sprite", pivot, {size.x / 2, 0, 0}, {size.x * 0.96f, size.y * 0.8f}, "reward_bar_fill")
        .GetComponent<engine::SpriteView>()
        ->SetColor({0.3f, 0.65f, 0.95f, 1});
    auto& bar = object.AddComponent<UIProgressBar>();
    // The bar gets the pivot, not the sprite: scaling the sprite itself would pull the fill
    // towards its own centre.
    bar.scalableBar = &pivot;
    bar.progressText = &Text(object, "ProgressText", {}, {0, 0, -0.1f});
    bar.progressText->SetSize(size);
    bar.progressText->SetFontSize(2.2f);
    return bar;
}

engine::Label& SmallText(GameObject& parent, const char* name, const char* text, engine::Vector3 at) {
    engine::Label& label = Text(parent, name, text, at);
    label.SetFontSize(2.2f);
    return label;
}

// Everything hangs under one tab object, and that object is the single entry in ProfileElements,
// so switching it on or off takes the whole tab with it. A part added outside this object needs
// its own entry.
void ProfileTab(GameObject& content, PlayerProfilePopup& popup) {
    GameObject& tab = Child("ProfileTab", content);
    popup.ProfileElements.push_back(&tab);
    popup.PlayerName = &Text(tab, "PlayerName", {}, {-3.0f, 2.2f, 0});
    GameObject& level = Child("LevelProgressBar", tab, {-3.0f, 1.6f, 0});
    auto& xp = level.AddComponent<XPProgressBar>();
    SmallText(level, "Label", "Level", {-2.3f, 0, 0});
    xp.Progress = &Bar(Child("Progress", level, {0.4f, 0, 0}), kBar);
    xp.LevelText = &Text(level, "Level", {}, {-1.5f, 0, 0});
    popup.LevelProgressBar = &xp;
    // The popup and the bar share one label here, so text written through either handle replaces
    // the other's.
    popup.LevelText = xp.LevelText;
    for (int i = 0; i < kSkillSlots; ++i) {
        // The slots' centres fall at x -4.2, -3.0 and -1.8, which leaves 0.2 between the 1.0 wide
        // frames.
        GameObject& slot = Box(("Skill" + std::to_string(i)).c_str(), tab, {-4.2f + 1.2f * i, 0.7f, 0}, {1.0f, 1.0f}, "frame_skill");
        // The icon is a child of its frame, so its picture can change or be hidden while the frame
        // stays. TopSkills keeps the slots in order from left to right.
        popup.TopSkills.push_back(&Child("Icon", slot).AddComponent<engine::SpriteView>());
    }
    Text(tab, "WinsLabel", "Wins", {-4.4f, -0.4f, 0});
    popup.PvPWinsText = &Text(tab, "PvPWins", {}, {-3.4f, -0.4f, 0});
    GameObject& arena = Child("PvPXPProgressBar", tab, {-3.0f, -1.0f, 0});
    auto& bar = arena.AddComponent<PvPXPProgressBar>();
    SmallText(arena, "Label", "Arena", {-2.3f, 0, 0});
    bar._trophyIcon = Box("TrophyIcon", arena, {-1.5f, 0, -0.05f}, {0.55f, 0.55f}, "arena_tier")
                          .GetComponent<engine::SpriteView>();
    bar._progress = &Bar(Child("Points", arena, {0.4f, 0, 0}), kBar);
    bar._levelText = &Text(arena, "Level", {}, {-1.5f, 0, -0.1f});
    popup.PvPXPProgressBar = &bar;
    GameObject& cards = Child("Cards", tab, {-4.4f, -1.7f, 0});
    Text(cards, "Label", "Cards");
    // The offset counts from the "Cards" group: -4.4 + 0.9 puts the number at -3.5 in the tab,
    // left of the archive button, whose edge is at -2.5. The combos counter uses the same column,
    // so the two should move together.
    popup.CardsCollectedText = &Text(cards, "CardsCollected", {}, {PlayerProfilePopup::kOwnCounterX, 0, 0});
    GameObject& combos = Child("Combos", tab, {-4.4f, -2.3f, 0});
    Text(combos, "Label", "Combos");
    popup.CombosDiscoveredText = &Text(combos, "CombosDiscovered", {}, {PlayerProfilePopup::kOwnCounterX, 0, 0});
    GameObject& cardArchive = Box("CardArchiveButton", tab, {-2.0f, -1.7f, 0}, kArchiveButton, "btn_blue");
    SmallText(cardArchive, "Label", "View", {0, 0, -0.1f});
    Action(cardArchive, kArchiveButton, popup, &PlayerProfilePopup::ShowCardArchive);
    popup._cardArchiveButton = &cardArchive;
    GameObject& comboArchive = Box("ComboArchiveButton", tab, {-2.0f, -2.3f, 0}, kArchiveButton, "btn_blue");
    SmallText(comboArchive, "Label", "View", {0, 0, -0.1f});
    Action(comboArchive, kArchiveButton, popup, &PlayerProfilePopup::ShowComboArchive);
    popup._comboArchiveButton = &comboArchive;
    const char* rarities[kRarities] = {"Common", "Rare", "Epic", "Legend", "Mythic"};
    for (int i = 0; i < kRarities; ++i)
        SmallText(tab, ("RarityLabel" + std::to_string(i + 1)).c_str(), rarities[i],
                  {0.4f + 0.9f * i, -1.95f, 0});
    // Object names count from 1 but the vector from 0: RarityCountTexts[0] is "Rarity1", below
    // "Common". Both loops use the same x formula, 0.4 to 4.0 in steps of 0.9, to keep each count
    // under its label.
    for (int i = 0; i < kRarities; ++i)
        popup.RarityCountTexts.push_back(&Text(tab, ("Rarity" + std::to_string(i + 1)).c_str(), {}, {0.4f + 0.9f * i, -2.3f, 0}));
    popup.PlayerIdText = &Text(tab, "PlayerId", {}, {-3.0f, -3.0f, 0});
    popup.PlayerLeader = &Child("PlayerLeader", tab, {2.2f, 0.8f, 0});
    // The badge inside the plate's left end, the name from beside it to the right end: a name as
    // typed, mark-up and all, keeps clear of the badge.
    constexpr engine::Vector2 kGuildPlate{4.2f, 0.8f};
    // In the plate's own space, which runs from -2.1 to 2.1, the badge covers -2.0 to -1.4 and the
    // name -1.3 to 2.0. Widening the name to the left would run it into the badge.
    GameObject& guild = Child("GuildInfo", tab, {2.2f, -1.2f, 0});
    engine::Label& guildName = Text(guild, "Text", {}, {0.35f, 0, 0});
    guildName.SetSize({3.3f, 0.7f});
    guildName.SetAlignment(engine::TextAlignment::Left);
    engine::Sliced(guild.AddComponent<engine::SpriteView>("frame_small")).SetSize(kGuildPlate);
    Child("Badge", guild, {-1.7f, 0, 0}).AddComponent<engine::SpriteView>().SetSize({0.6f, 0.6f});
    Action(guild, kGuildPlate, popup, &PlayerProfilePopup::OnGuildClick);
    popup.GuildInfo = &guild;
}

void DeckTab(GameObject& content, PlayerProfilePopup& popup) {
    GameObject& tab = Child("DeckTab", content);
    popup.DeckElements.push_back(&tab);
    // The drop-down lies at z -0.2 and its items a further -0.1, in front of the deck strip at 0,
    // so an open list is not covered by the cards. The popup has no field for "Selected" or
    // "Items"; they are reached through this object.
    GameObject& dropdown = Box("DeckDropdown", tab, {-3.6f, 2.2f, -0.2f}, {3.0f, 0.6f}, "btn_blue");
    Text(dropdown, "Selected");
    Child("Items", dropdown, {0, -0.7f, -0.1f});
    popup.DeckDropdown = &dropdown;
    popup.DeckScroller = &Child("DeckScroller", tab, {0, -0.4f, 0});
}

void RankingsTab(GameObject& content, PlayerProfilePopup& popup) {
    GameObject& tab = Child("RankingsTab", content);
    popup.RankingsElements.push_back(&tab);
    popup.RankingEntryPrefab = LeaderboardEventRankingView::kTemplate;
    // The object carries two sprite views: Box adds the frame, and the one added afterwards is for
    // the portrait. The popup must keep the second, or setting a portrait would replace the frame.
    popup.RankingPortrait = &Box("RankingPortrait", tab, {-4.4f, 2.0f, 0}, {1.2f, 1.2f}, "portrait_frame")
                                 .AddComponent<engine::SpriteView>();
    popup.RankingName = &Text(tab, "RankingName", {}, {-2.2f, 2.0f, 0});
    // Five rows show at once; the footer stays below the list however many events there are.
    const float visible = PlayerProfilePopup::kRankingRowHeight * 5;
    // The window is 4.0 high (5 rows of 0.8) and centred at -0.6, so it spans 1.4 down to -2.6 and
    // ends above the footer at -3.0.
    GameObject& scroller = Child("RankingsScroller", tab, {0.6f, 1.4f - visible / 2, 0});
    auto& area = scroller.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({6.4f, visible});
    area.SetVisibleLength(visible);
    area.SetClipsContent(true);
    popup.RankingsScroller = &area;
    // The content's origin is half a row below the window's top edge, 2.0 - 0.4 = 1.6, so a first
    // row centred on it shows in full. A new row height moves both the window and this origin.
    GameObject& rows = Child("Rankings", scroller, {0, visible / 2 - PlayerProfilePopup::kRankingRowHeight / 2, 0});
    area.SetContent(&rows);
    popup.RankingsContainerSizer = &rows;
    GameObject& empty = Child("NoEntriesMessage", tab, {0, 0, 0});
    Text(empty, "Text", "No rankings yet");
    popup.NoEntriesMessage = &empty;
    popup.RankingUpdateFrequency = &Text(tab, "UpdateFrequency", {}, {0, -3.0f, 0});
}

// The popup component is added first because the tab builders store their handles in it and bind
// their taps to it.
void Build(GameObject& root) {
    auto& popup = root.AddComponent<PlayerProfilePopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kPanel);
    GameObject& tabs = Child("TabSizer", root, {0, 3.2f, -0.1f});
    popup.TabSizer = &tabs;
    // The order must match PlayerProfileTab, since the index is cast to that enum when a tab is
    // tapped.
    const char* names[PlayerProfilePopup::kTabs] = {"Profile", "Deck", "Rankings"};
    for (int i = 0; i < PlayerProfilePopup::kTabs; ++i) {
        GameObject& tab = Box(("Tab" + std::to_string(i)).c_str(), tabs, {-3.2f + PlayerProfilePopup::kTabSpacing * i, 0, 0}, kTab, "btn_blue");
        Text(tab, "Label", names[i]);
        // The index is captured by value; the loop variable is gone by the time a tap arrives.
        Tappable(tab, kTab).onClick.AddListener(popup, [&popup, i](engine::Vector2) { popup.SelectTab(i); });
        popup.TabButtons[i] = &tab;
    }
    GameObject& loading = Child("Loading", root);
    Text(loading, "Text", "Loading...");
    popup.Loading = &loading;
    GameObject& content = Child("Content", root, {0, -0.3f, 0});
    popup.Content = &content;
    // The three tabs are built over the same area and all start active, so the popup has to pick
    // the one to show through the element lists.
    ProfileTab(content, popup);
    DeckTab(content, popup);
    RankingsTab(content, popup);
    GameObject& close = Box("CloseButton", root, {5.6f, 3.4f, -0.2f}, {0.7f, 0.7f}, "btn_blue");
    Text(close, "Label", "X");
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// The ranking row's template is registered along with the popup's, because RankingEntryPrefab
// refers to it by name.
void PlayerProfilePopup::RegisterTemplate() {
    LeaderboardEventRankingView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &Build);
}
