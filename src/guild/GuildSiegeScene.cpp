// The siege screen's scene and the templates of its popups and rows, built in place: the banner on
// top, the guild's five islands on the left and the rival's on the right, the buttons along the
// bottom, the result panel in the middle and the two rankings panels off the sides.
#include <algorithm>
#include <string>

#include "assets/AssetPrefab.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiMask.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "guild/GuildSiegeIslandPopup.h"
#include "guild/GuildSiegePanels.h"
#include "guild/GuildSiegeSceneController.h"
#include "guild/GuildSiegeViews.h"
#include "guild/SiegeIslandsSelectPopup.h"
#include "ui/Counter.h"
#include "ui/ScreenManager.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;

// Counts the islands of one side and the slots of the select popup. The list of places below needs
// as many entries: with fewer, the remaining islands would all get the same default position.
constexpr int kIslands = 5;
// Used for both the picture and the tap area, so the two stay equal.
constexpr engine::Vector2 kIslandSize{2.3f, 1.5f};
// The islands stand in a loose column on each side.
constexpr engine::Vector3 kIslandPlaces[kIslands] = {
    {-1.6f, 1.9f, 0}, {1.5f, 1.2f, 0}, {-1.5f, -0.2f, 0}, {1.6f, -1.0f, 0}, {-1.4f, -2.4f, 0}};

// Adds a child with a sprite of the given size. The position is relative to the parent, as it is
// in the other helpers here, so moving a group moves what is built in it. Within a group, a lower
// z lies nearer the viewer.
engine::SpriteView& Picture(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                            engine::Vector3 at = {}) {
    auto& view = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// The font size scales whatever size the label was made with: 14 gives 0.7 of it and 28 gives 1.4.
// The default of 0 leaves it unchanged.
engine::Label& Text(GameObject& parent, const char* name, std::string text, engine::Vector3 at, engine::Vector2 size,
                    float fontSize = 0) {
    auto& label = templateparts::Text(parent, name, std::move(text), at);
    label.SetSize(size);
    // Sizes in points against the labels' usual 20.
    if (fontSize > 0) label.SetFontSize(label.fontSize() * fontSize / 20);
    return label;
}

// Builds a bar whose fill is scaled through a pivot object. The depths 0, -0.05 and -0.1 put the
// back behind the fill and the text in front of both.
UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size, const char* fill,
                   const char* format = "{0}/{1}") {
    GameObject& root = Child(name, parent, at);
    Picture(root, "Back", "siege_bar_back", size);
    auto& bar = root.AddComponent<UIProgressBar>();
    // The fill scales from its left edge.
    GameObject& pivot = Child("Pivot", root, {-size.x / 2, 0, -0.05f});
    // The pivot stands at the bar's left edge and the fill half a width to its right, so at full
    // scale the fill covers the back. For a width of 3 it reaches from -1.5 to 1.5; with the pivot
    // scaled to 0.5 it reaches from -1.5 to 0, the left edge staying put.
    Picture(pivot, "Fill", fill, size, {size.x / 2, 0, 0});
    bar.scalableBar = &pivot;
    bar.progressTextFormat = format;
    bar.progressText = &Text(root, "ProgressText", "", {0, 0, -0.1f}, size);
    return bar;
}

// A button of the screen: art, caption and the tap.
template <class Owner>
GameObject& Button(GameObject& parent, const char* name, const char* art, engine::Vector3 at, engine::Vector2 size,
                   Owner& owner, void (Owner::*operation)(), const std::string& caption = {}) {
    GameObject& button = Child(name, parent, at);
    engine::Sliced(button.AddComponent<engine::SpriteView>(art)).SetSize(size);
    // Without a caption no label child is made; the history popup's arrows are built that way.
    if (!caption.empty()) Text(button, "Label", caption, {0, 0, -0.1f}, size);
    // The owner is captured by reference and the member pointer by copy, so the owner must still
    // exist when a tap calls it.
    templateparts::Tappable(button, size).onClick.AddListener(owner, [&owner, operation](engine::Vector2) {
        (owner.*operation)();
    });
    return button;
}

// Builds one island for either side; the index, 0 to 4, picks its place, and its name counts from
// 1. The bonus points, the "You are here" mark and the smoke start hidden, with handles to them
// stored in the island so that they can be turned on later.
GuildSiegeIsland& Island(GameObject& parent, int index, GuildSiegeSceneController& screen) {
    GameObject& root = Child(("Island" + std::to_string(index + 1)).c_str(), parent, kIslandPlaces[index]);
    auto& island = root.AddComponent<GuildSiegeIsland>();
    island.IslandSprite = &Picture(root, "IslandSprite", "", kIslandSize);
    island.BGESprite = &Picture(root, "BGESprite", "", {0.5f, 0.5f}, {0.95f, 0.55f, -0.1f});
    island.Progress = &Bar(root, "Progress", {0, -0.95f, -0.1f}, {2.0f, 0.3f}, "siege_bar_health");
    GameObject& bonus = Child("BonusPoints", root, {0, 0.4f, -0.2f});
    island.BonusPoints = &bonus;
    island.BonusPointsText = &Text(bonus, "BonusPointsText", "", {}, {1.6f, 0.5f});
    bonus.SetActive(false);
    GameObject& here = Child("YouAreHere", root, {0, 0.95f, -0.2f});
    Text(here, "Label", LocalizationUtil::LocalizeUI("You are here"), {}, {2.0f, 0.4f});
    here.SetActive(false);
    island.YouAreHereMark = &here;
    GameObject& defeat = Child("Defeat", root, {0, 0, -0.15f});
    Picture(defeat, "Smoke", "siege_island_defeat", {1.8f, 1.2f});
    defeat.SetActive(false);
    island.DefeatMark = &defeat;
    // The tap passes on which island was hit, so one screen method serves both sides. The island
    // is held by handle and tested, so a tap does nothing once the island is gone.
    engine::Handle<GuildSiegeIsland> tapped(&island);
    templateparts::Tappable(root, kIslandSize).onClick.AddListener(screen, [&screen, tapped](engine::Vector2) {
        if (tapped) screen.OnIslandClick(*tapped);
    });
    return island;
}

// The counter gets its label before count(0) is called, so the first count already has a text to
// go to.
Counter& Points(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& root = Child(name, parent, at);
    auto& label = Text(root, "CountText", "0", {}, {1.6f, 0.5f});
    auto& counter = root.AddComponent<Counter>();
    counter.CountText = &label;
    counter.count(0);
    return counter;
}

// The message and the match contents are two groups over the same part of the banner, so the
// screen can switch between them as a whole. The player's guild name, rank and badge hang from the
// root and stay in both cases; the opponent's belong to the match group and come and go with it.
GuildSiegeMatchDisplay& Banner(GameObject& parent) {
    GameObject& root = Child("CurrentMatchDisplay", parent, {0, 4.3f, -1});
    Picture(root, "Frame", "siege_banner", {12.0f, 1.9f});
    auto& banner = root.AddComponent<GuildSiegeMatchDisplay>();
    banner.PlayerGuildNameText = &Text(root, "PlayerGuildNameText", "", {-4.6f, 0.55f, -0.1f}, {2.6f, 0.45f});
    banner.PlayerGuildRankText = &Text(root, "PlayerGuildRankText", "", {-4.6f, 0.1f, -0.1f}, {2.6f, 0.4f});
    banner.PlayerGuildBadgeIcon = &Picture(root, "PlayerGuildBadgeIcon", "", {0.8f, 0.8f}, {-5.5f, -0.5f, -0.1f});
    GameObject& message = Child("MessageContents", root, {0.6f, 0, -0.1f});
    banner.MessageContents = &message;
    banner.MessageText = &Text(message, "MessageText", "", {0, 0.5f, 0}, {7.0f, 0.5f});
    banner.MessageText2 = &Text(message, "MessageText2", "", {0, -0.05f, 0}, {7.5f, 0.5f}, 14);
    GameObject& match = Child("MatchContents", root, {0, 0, -0.1f});
    banner.MatchContents = &match;
    banner.PlayerGuildPoints = &Points(match, "PlayerGuildPoints", {-2.0f, 0.5f, 0});
    banner.OpponentGuildPoints = &Points(match, "OpponentGuildPoints", {2.0f, 0.5f, 0});
    banner.PlayerGuildBar = &Bar(match, "PlayerGuildBar", {-1.6f, -0.05f, 0}, {3.0f, 0.35f}, "siege_bar_player", "");
    banner.OpponentGuildBar = &Bar(match, "OpponentGuildBar", {1.6f, -0.05f, 0}, {3.0f, 0.35f}, "siege_bar_rival", "");
    banner.OpponentGuildNameText = &Text(match, "OpponentGuildNameText", "", {4.6f, 0.55f, 0}, {2.6f, 0.45f});
    banner.OpponentGuildRankText = &Text(match, "OpponentGuildRankText", "", {4.6f, 0.1f, 0}, {2.6f, 0.4f});
    banner.OpponentGuildBadgeIcon = &Picture(match, "OpponentGuildBadgeIcon", "", {0.8f, 0.8f}, {5.5f, -0.5f, 0});
    GameObject& divider = Child("Divider", match);
    Picture(divider, "Line", "siege_divider", {0.1f, 0.8f});
    banner.Divider = &divider;
    // The timer hangs from the root as well, so switching between message and match does not hide
    // it.
    banner.TimerTexts.push_back(&Text(root, "TimerText", "", {0.6f, -0.6f, -0.1f}, {6.0f, 0.45f}));
    return banner;
}

// Builds the result panel used in two places, the middle of the screen and the history popup; a
// change here shows in both. Each guild's score is a group of its own, so one side can be hidden
// without the other.
GuildSiegeVictoryDefeat& Result(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& root = Child(name, parent, at);
    Picture(root, "Panel", "dialog_blue", {9.0f, 5.0f});
    auto& result = root.AddComponent<GuildSiegeVictoryDefeat>();
    result.Title = &Text(root, "Title", "", {0, 2.0f, -0.1f}, {6.0f, 0.7f}, 28);
    GameObject& player = Child("PlayerScore", root, {-2.2f, 0.2f, -0.1f});
    result.PlayerScore = &player;
    result.PlayerGuildIcon = &Picture(player, "PlayerGuildIcon", "", {1.2f, 1.2f}, {0, 0.6f, 0});
    result.PlayerGuildName = &Text(player, "PlayerGuildName", "", {0, -0.3f, 0}, {3.6f, 0.45f});
    result.PlayerGuildRank = &Text(player, "PlayerGuildRank", "", {0, -0.8f, 0}, {3.0f, 0.4f});
    result.PlayerGuildPoints = &Text(player, "PlayerGuildPoints", "", {0, -1.25f, 0}, {3.0f, 0.4f});
    result.PlayerRankIcon = &Picture(player, "PlayerRankIcon", "", {0.4f, 0.4f}, {1.4f, -0.8f, 0});
    GameObject& rival = Child("OppScore", root, {2.2f, 0.2f, -0.1f});
    result.OppScore = &rival;
    result.OpponentGuildIcon = &Picture(rival, "OpponentGuildIcon", "", {1.2f, 1.2f}, {0, 0.6f, 0});
    result.OpponentGuildName = &Text(rival, "OpponentGuildName", "", {0, -0.3f, 0}, {3.6f, 0.45f});
    result.OpponentGuildRank = &Text(rival, "OpponentGuildRank", "", {0, -0.8f, 0}, {3.0f, 0.4f});
    result.OpponentGuildPoints = &Text(rival, "OpponentGuildPoints", "", {0, -1.25f, 0}, {3.0f, 0.4f});
    GameObject& versus = Child("Banner", root, {0, 0.6f, -0.1f});
    Text(versus, "Versus", "VS", {}, {1.0f, 0.6f}, 24);
    result.Banner = &versus;
    result.SiegeDateText = &Text(root, "SiegeDateText", "", {0, 1.45f, -0.1f}, {4.0f, 0.4f});
    result.ClaimMessageText = &Text(root, "ClaimMessageText", "", {0, -1.9f, -0.1f}, {8.4f, 0.5f}, 14);
    // Stands exactly where the rival's score group does, at 2.2, 0.2: it is the text for a siege
    // without a rival, and showing both would put one over the other.
    result.ParticipateMessageText = &Text(root, "ParticipateMessageText",
                                          LocalizationUtil::LocalizeUI("Your guild did not meet a rival in this siege."),
                                          {2.2f, 0.2f, -0.1f}, {4.0f, 0.8f}, 14);
    return result;
}

GuildSiegeRankingsPanel& RankingsPanel(GameObject& parent, const char* name, bool opponent) {
    // At rest off the screen's edge; a slide moves it 4.7 in.
    GameObject& root = Child(name, parent, {0, 0, -3});
    auto& panel = root.AddComponent<GuildSiegeRankingsPanel>();
    panel.IsOpponent = opponent;
    // Everything visible hangs from this child, so sliding it carries the frame, list and handle
    // along. The start of 12 on either side is the resting place that the panel's slides leave and
    // return to.
    GameObject& slide = Child("Panel", root, {opponent ? 12.0f : -12.0f, 0, 0});
    panel.Panel = &slide;
    Picture(slide, "Frame", "dialog_blue", {5.6f, 8.0f});
    panel.BadgeIcon = &Picture(slide, "BadgeIcon", "", {0.8f, 0.8f}, {-2.1f, 3.4f, -0.1f});
    panel.GuildNameText = &Text(slide, "GuildNameText", "", {0.4f, 3.5f, -0.1f}, {4.0f, 0.5f});
    panel.MessageText = &Text(slide, "MessageText", "", {0.4f, 3.0f, -0.1f}, {4.0f, 0.4f}, 14);
    GameObject& scroller = Child("MemberListScroller", slide, {0, -0.2f, -0.1f});
    auto& scroll = scroller.AddComponent<engine::ScrollArea>();
    scroll.SetSize({5.0f, 5.6f});
    panel.MemberListScroller = &scroll;
    GameObject& list = Child("MemberListContainer", scroller);
    auto& layout = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // The same box as the scroll area: 5.0 by 5.6 around the centre. Rows are 0.8 high with gaps
    // of 0.1, so six take 5.3 and fit, while a seventh makes 6.2 and has to be scrolled to.
    layout.SetRect({-2.5f, -2.8f, 5.0f, 5.6f});
    layout.spacing = 0.1f;
    // The list is what the scroll area moves, which is why the panel resets the list's y when new
    // rankings come.
    scroll.SetContent(&list);
    panel.MemberListContainer = &layout;
    // The tap control: a handle on the panel's inner edge, in view at the screen's edge while the
    // panel is out, below the screen's rankings tab.
    const float inner = opponent ? -1.0f : 1.0f;
    // At rest the opponent's handle is centred at 12 - 3.2 = 8.8 and reaches from 8.4 to 9.2,
    // inside the background's half width of 9.6, while the frame starts at 9.2. Slid in by 4.7,
    // the handle moves to 4.1 and can be tapped to close the panel.
    GameObject& handle = Child("UIItem", slide, {inner * 3.2f, -2.4f, -0.1f});
    Picture(handle, "Frame", opponent ? "btn_red" : "btn_blue", {0.8f, 1.6f});
    // The arrows point the way the panel comes in: left for the opponent's, right for the
    // player's.
    Text(handle, "Label", opponent ? "<" : ">", {0, 0, -0.1f}, {0.6f, 0.6f});
    panel.UIItem = &templateparts::Tappable(handle, {0.8f, 1.6f});
    panel.UIItem->onClick.AddListener(panel, [&panel](engine::Vector2) { panel.Toggle(); });
    // Needs no hiding here, since opening the panel turns the wheel on and the reply turns it off.
    GameObject& loading = Child("Loading", slide, {0, 0, -0.2f});
    Picture(loading, "Wheel", "loading_wheel", {0.8f, 0.8f});
    panel.Loading = &loading;
    GameObject& empty = Child("NoEntriesMessage", slide, {0, 0, -0.2f});
    Text(empty, "Label", LocalizationUtil::LocalizeUI("No rankings yet"), {}, {4.0f, 0.5f});
    empty.SetActive(false);
    panel.NoEntriesMessage = &empty;
    return panel;
}

// Creates the screen component first, because the islands and buttons built after it call into it
// when tapped. The parts are then stored in its handles as they are made. Depth orders the layers:
// background at 5, join picture at 1, islands at 0, banner and buttons at -1, result at -2 and
// rankings panels at -3.
void BuildScene(engine::Scene&) {
    GameObject& root = GameObject::Create("GuildSiegeSceneController");
    auto& screen = root.AddComponent<GuildSiegeSceneController>();
    GameObject& sky = Child("Background", root, {0, 0, 5});
    sky.AddComponent<engine::SpriteView>("siege_background").SetSize({19.2f, 10.8f});

    screen.CurrentMatchDisplay = &Banner(root);

    GameObject& own = Child("PlayerIslandsContainer", root, {-5.2f, -0.4f, 0});
    GameObject& rival = Child("OpponentIslandsContainer", root, {5.2f, -0.4f, 0});
    // One loop fills both lists, so the same index means the same numbered island on either side.
    // The places are not mirrored: island 1 lies 1.6 left of its container's centre on both sides,
    // at x = -6.8 for the player and 3.6 for the rival.
    for (int i = 0; i < kIslands; ++i) {
        screen.PlayerIslands.emplace_back(&Island(own, i, screen));
        screen.OpponentIslands.emplace_back(&Island(rival, i, screen));
    }
    screen.PlayerIslandsContainer = &own;
    screen.OpponentIslandsContainer = &rival;

    // Name plates over the two island groups, at the same x of -5.2 and 5.2 as the containers, so
    // moving a container means moving its plate too.
    GameObject& plates = Child("NamePlates", root, {0, 2.6f, -1});
    GameObject& ownPlate = Child("PlayerGuildPlate", plates, {-5.2f, 0, 0});
    screen.PlayerGuildName = &Text(ownPlate, "PlayerGuildName", "", {0.4f, 0, 0}, {3.2f, 0.5f});
    screen.PlayerGuildFlag = &Picture(ownPlate, "PlayerGuildFlag", "", {0.6f, 0.6f}, {-1.6f, 0, 0});
    GameObject& rivalPlate = Child("OppGuildPlate", plates, {5.2f, 0, 0});
    screen.OppGuildName = &Text(rivalPlate, "OppGuildName", "", {0.4f, 0, 0}, {3.2f, 0.5f});
    screen.OppGuildFlag = &Picture(rivalPlate, "OppGuildFlag", "", {0.6f, 0.6f}, {-1.6f, 0, 0});

    // Takes the place of the rival's islands, at the container's own x and y but one unit nearer
    // the viewer.
    GameObject& waiting = Child("OpponentWaitingText", root, {5.2f, -0.4f, -1});
    Text(waiting, "Label", LocalizationUtil::LocalizeUI("Waiting for a rival guild..."), {}, {6.0f, 0.6f});
    screen.OpponentWaitingText = &waiting;
    GameObject& officers = Child("OfficerWaitingText", root, {0, -3.2f, -1});
    Text(officers, "Label", LocalizationUtil::LocalizeUI("Waiting for an officer to join the Siege"), {}, {9.0f, 0.6f});
    screen.OfficerWaitingText = &officers;
    // Lies behind the islands and in front of the background.
    GameObject& join = Child("JoinPic", root, {0, 0, 1});
    Picture(join, "Picture", "siege_join", {8.0f, 4.5f});
    screen.JoinPic = &join;
    // Shares its spot, 0, -3.2, with the officer waiting text, so the two are alternatives: shown
    // together, they would cover each other.
    screen.JoinButton = &Button(root, "JoinButton", "btn_green", {0, -3.2f, -1}, {3.2f, 0.9f}, screen,
                                &GuildSiegeSceneController::OnOptInClick, LocalizationUtil::LocalizeUI("Join Siege"));

    GameObject& lower = Child("LowerBar", root, {0, -4.7f, -1});
    screen.EnergyBar = &Bar(lower, "EnergyBar", {-6.6f, 0, 0}, {3.0f, 0.45f}, "siege_bar_energy");
    screen.DeckButton = &Button(lower, "DeckButton", "btn_blue", {-3.2f, 0, 0}, {2.6f, 0.8f}, screen,
                                &GuildSiegeSceneController::ShowSelectDeckPopup, LocalizationUtil::LocalizeUI("Defense Deck"));
    screen.ChangeButton = &Button(lower, "ChangeButton", "btn_blue", {-0.4f, 0, 0}, {2.6f, 0.8f}, screen,
                                  &GuildSiegeSceneController::ShowIslandSelectPopup, LocalizationUtil::LocalizeUI("Change Islands"));
    // One parent for the row of popup buttons, so the screen needs a single handle to show or hide
    // them together. The buttons themselves are not stored.
    GameObject& popupButtons = Child("PopupButtons", lower, {4.0f, 0, 0});
    Button(popupButtons, "HistoryButton", "frame_small", {-1.6f, 0, 0}, {1.5f, 0.8f}, screen,
           &GuildSiegeSceneController::ShowHistoryPopup, LocalizationUtil::LocalizeUI("History"));
    Button(popupButtons, "RewardsButton", "frame_small", {0, 0, 0}, {1.5f, 0.8f}, screen,
           &GuildSiegeSceneController::ShowRewardsPopup, LocalizationUtil::LocalizeUI("Rewards"));
    Button(popupButtons, "InfoButton", "frame_small", {1.6f, 0, 0}, {1.5f, 0.8f}, screen,
           &GuildSiegeSceneController::ShowEventPopup, LocalizationUtil::LocalizeUI("Rankings"));
    Button(popupButtons, "HelpButton", "frame_small", {3.0f, 0, 0}, {0.9f, 0.8f}, screen,
           &GuildSiegeSceneController::ShowSiegeTutorial, "?");
    screen.PopupButtons = &popupButtons;

    // The tab reaches down to y = -1.2, while the rankings panel's handle begins at -1.6. The gap
    // keeps the two tap areas apart at the screen's edge; making either one taller can close it.
    screen.PlayerRankingsTab = &Button(root, "PlayerRankingsTab", "btn_blue", {-9.0f, 0, -1}, {0.9f, 2.4f}, screen,
                                       &GuildSiegeSceneController::ShowMatchRankings, LocalizationUtil::LocalizeUI("Ranks"));
    screen.OpponentRankingsTab = &Button(root, "OpponentRankingsTab", "btn_red", {9.0f, 0, -1}, {0.9f, 2.4f}, screen,
                                         &GuildSiegeSceneController::ShowOpponentMatchRankings,
                                         LocalizationUtil::LocalizeUI("Ranks"));
    // Both sides come from one builder; the flag mirrors the resting place, the handle and the
    // slides.
    screen.PlayerRankingsPanel = &RankingsPanel(root, "PlayerRankingsPanel", false);
    screen.OpponentRankingsPanel = &RankingsPanel(root, "OpponentRankingsPanel", true);

    screen.VictoryDefeat = &Result(root, "VictoryDefeat", {0, -0.6f, -2});
    Button(root, "BackButton", "frame_small", {-8.4f, 4.4f, -1}, {1.4f, 0.8f}, screen, &GuildSiegeSceneController::GoBack,
           LocalizationUtil::LocalizeUI("Back"));
}

// One line of the island popup's list. The frame sits on the root itself, and its 4.8 width fits
// in the list's 5.0. The name box ends at 1.1 and the win box starts at 1.3, so a long name has
// 3.4 units before it comes near the numbers.
void EntryTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildSiegeIslandEntryView>();
    auto& frame = engine::Sliced(root.AddComponent<engine::SpriteView>("btn_blue"));
    frame.SetSize({4.8f, 0.7f});
    row.Frame = &frame;
    row.PlayerNameText = &Text(root, "PlayerNameText", "", {-0.6f, 0, -0.1f}, {3.4f, 0.5f});
    row.WinText = &Text(root, "WinText", "", {1.6f, 0, -0.1f}, {0.6f, 0.5f});
    row.LossText = &Text(root, "LossText", "", {2.1f, 0, -0.1f}, {0.6f, 0.5f});
}

// Builds the popup for one island. The attack group and the defend button are both placed at 0,
// -4.0, so they are alternatives and the popup has to show one of them at a time.
void IslandPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildSiegeIslandPopup>();
    // The panel rests against the right edge once slid in.
    GameObject& anchor = Child("CameraAnchor", root, {6.6f, 0, 0});
    GameObject& panel = Child("Panel", anchor, {-2.9f, 0, 0});
    popup.Panel = &panel;
    Picture(panel, "Frame", "dialog_blue", {6.0f, 10.0f});
    popup.BadgeIcon = &Picture(panel, "BadgeIcon", "", {0.8f, 0.8f}, {-2.3f, 4.4f, -0.1f});
    popup.GuildNameText = &Text(panel, "GuildNameText", "", {0.4f, 4.4f, -0.1f}, {4.4f, 0.6f});
    GameObject& island = Child("Island", panel, {0, 2.7f, -0.1f});
    // Island templates are drawn for the screen's scale; the panel shows them small.
    island.transform().SetLocalScale({0.3f, 0.3f, 1});
    popup.Island = &island.AddComponent<AssetPrefab>();
    popup.IslandHealth = &Bar(panel, "IslandHealth", {0, 1.1f, -0.1f}, {4.4f, 0.4f}, "siege_bar_health", "HP: {0}/{1}");
    popup.BGESprite = &Picture(panel, "BGESprite", "", {0.6f, 0.6f}, {-2.3f, 0.4f, -0.1f});
    popup.BGEText = &Text(panel, "BGEText", "", {0.4f, 0.4f, -0.1f}, {4.4f, 0.5f}, 14);
    GameObject& list = Child("MemberListContainer", panel, {0, -1.0f, -0.1f});
    auto& layout = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // This list has no scroll area around it. Its height of 3.2 takes four entry frames of 0.7
    // with gaps of 0.1, which is 3.1 in all; a fifth would make 3.9.
    layout.SetRect({-2.5f, -1.6f, 5.0f, 3.2f});
    layout.spacing = 0.1f;
    popup.MemberListContainer = &layout;
    GameObject& loading = Child("Loading", panel, {0, 2.4f, -0.3f});
    Picture(loading, "Wheel", "loading_wheel", {0.8f, 0.8f});
    popup.Loading = &loading;
    GameObject& empty = Child("NoEntriesMessage", panel, {0, -0.6f, -0.2f});
    Text(empty, "Label", LocalizationUtil::LocalizeUI("No one is defending this island"), {}, {5.0f, 0.5f});
    empty.SetActive(false);
    popup.NoEntriesMessage = &empty;
    // Makes a button under the panel and returns it with its label, since the caller may need to
    // keep the text as well. The art is a child of the button's object, so the popup can reach the
    // sprite apart from the tap target. Panel is captured by reference, which is fine as the
    // lambda is used just in this function.
    const auto makeButton = [&panel](const char* name, const char* art, engine::Vector3 at, GuildSiegeIslandPopup& owner,
                                      void (GuildSiegeIslandPopup::*operation)(), const std::string& caption) {
        SiegeButton button;
        GameObject& object = Child(name, panel, at);
        button.Object = &object;
        button.UpSprite = &Picture(object, "Up", art, {3.0f, 0.9f});
        auto& label = Text(object, "Label", caption, {0, 0, -0.1f}, {3.0f, 0.8f});
        button.Target = &templateparts::Tappable(object, {3.0f, 0.9f});
        button.Target->onClick.AddListener(owner, [&owner, operation](engine::Vector2) { (owner.*operation)(); });
        return std::make_pair(button, &label);
    };
    GameObject& attack = Child("AttackButtonGroup", panel, {0, -4.0f, -0.1f});
    popup.AttackButtonGroup = &attack;
    {
        // Built by hand rather than with makeButton, because it belongs under the attack group,
        // not directly under the panel. Hiding the group hides the button with it.
        SiegeButton button;
        GameObject& object = Child("AttackButton", attack);
        button.Object = &object;
        button.UpSprite = &Picture(object, "Up", "btn_red", {3.0f, 0.9f});
        Text(object, "Label", LocalizationUtil::LocalizeUI("Attack"), {0, 0, -0.1f}, {3.0f, 0.8f});
        button.Target = &templateparts::Tappable(object, {3.0f, 0.9f});
        button.Target->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.AttackIsland(); });
        popup.AttackButton = button;
    }
    auto [defend, defendLabel] = makeButton("DefendButton", "btn_green", {0, -4.0f, -0.1f}, popup,
                                            &GuildSiegeIslandPopup::DefendIsland, "Defend");
    popup.DefendButton = defend;
    // The label is kept so that the popup can change the caption later.
    popup.DefendButtonText.push_back(defendLabel);
    // The returned pair is dropped: the popup keeps no handle to this button, and the object lives
    // on as the panel's child.
    makeButton("SwapDeckButton", "frame_small", {0, -3.0f, -0.1f}, popup, &GuildSiegeIslandPopup::OnSwapDeck,
               LocalizationUtil::LocalizeUI("Swap Deck"));
    // Button deduces its Owner type from both the object and the method. Popup::Hide belongs to
    // Popup, so the object is cast to Popup& too; passing the derived type would give two
    // different answers and not compile. The history popup's close button does the same.
    Button(panel, "CloseButton", "frame_small", {2.4f, 4.4f, -0.2f}, {0.8f, 0.8f}, static_cast<Popup&>(popup), &Popup::Hide,
           "X");
}

// A pickable island for the select popup, with its check mark hidden at first.
void IslandSelectViewTemplate(GameObject& root) {
    auto& view = root.AddComponent<GuildSiegeIslandSelectView>();
    view.IslandSprite = &Picture(root, "IslandSprite", "", {2.2f, 1.7f});
    view.BGESprite = &Picture(root, "BGESprite", "", {0.5f, 0.5f}, {0.9f, 0.7f, -0.1f});
    view.BGEText = &Text(root, "BGEText", "", {0, -1.1f, -0.1f}, {2.3f, 0.4f}, 12);
    GameObject& mark = Child("Selected", root, {0, 0, -0.2f});
    Picture(mark, "Check", "icon_check", {0.6f, 0.6f}, {-0.8f, 0.6f, 0});
    mark.SetActive(false);
    view.Selected = &mark;
    // No listener is added here. Code that creates a view finds this button on the root and adds
    // its own, as SelectPopupTemplate does for its slots.
    templateparts::Tappable(root, {2.3f, 2.4f});
}

// Builds the five slots with a scroller of islands below them. It creates island views while it
// runs, so their template has to be registered before this popup is first built.
void SelectPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<SiegeIslandsSelectPopup>();
    Picture(root, "Panel", "dialog_blue", {17.0f, 9.0f});
    Text(root, "Title", LocalizationUtil::LocalizeUI("Choose Defense Islands"), {0, 3.9f, -0.1f}, {10.0f, 0.7f});
    GameObject& slots = Child("Slots", root, {0, 1.8f, -0.1f});
    for (int i = 0; i < kIslands; ++i) {
        // Slot centres run -6, -3, 0, 3 and 6, symmetric about the middle. The frames are 2.4
        // wide, which leaves 0.6 between neighbours.
        const engine::Vector3 at{-6.0f + 3.0f * static_cast<float>(i), 0, 0};
        GameObject& empty = Child(("Empty" + std::to_string(i + 1)).c_str(), slots, at);
        Picture(empty, "Frame", "siege_slot_empty", {2.4f, 2.2f});
        Text(empty, "Number", std::to_string(i + 1), {0, 0, -0.1f}, {0.6f, 0.6f});
        popup.EmptyIslands.emplace_back(&empty);
        GameObject* object = engine::Templates::Instantiate(SiegeIslandsSelectPopup::kIslandTemplate, &slots);
        if (!object) continue;
        object->SetName("Slot" + std::to_string(i + 1));
        // The view stands on the same spot as its numbered empty frame, so frame and slot with the
        // same number go together.
        object->transform().SetLocalPosition(at);
        auto* view = object->GetComponent<GuildSiegeIslandSelectView>();
        popup.SelectedIslands.emplace_back(view);
        if (auto* button = object->GetComponent<engine::Button>()) {
            // Captured by value, so each slot's tap knows its own view; the test in the callback
            // covers a view that has been destroyed.
            engine::Handle<GuildSiegeIslandSelectView> tapped(view);
            button->onClick.AddListener(popup, [&popup, tapped](engine::Vector2) {
                if (tapped) popup.OnSelectedIslandClick(*tapped);
            });
        }
    }
    GameObject& scroll = Child("Scroller", root, {0, -1.4f, -0.1f});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({16.0f, 2.8f});
    popup.Scroller = &area;
    GameObject& items = Child("ScrollerItems", scroll);
    auto& layout = items.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    layout.spacing = 0.3f;
    // Starts at -7.8 and is 15.6 wide, which leaves 0.2 free at either end of the 16.0 wide scroll
    // area; the height leaves 0.1 above and below.
    layout.SetRect({-7.8f, -1.3f, 15.6f, 2.6f});
    popup.ScrollerItems = &layout;
    area.SetContent(&items);
    Button(root, "DoneButton", "btn_green", {0, -3.8f, -0.1f}, {3.0f, 0.9f}, popup, &SiegeIslandsSelectPopup::OnDone,
           LocalizationUtil::LocalizeUI("Done"));
}

// Builds the popup that pages through past sieges. The result panel and the empty message lie over
// the same middle area, and updateHistory turns on one and hides the other.
void HistoryPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildSiegeHistoryPopup>();
    Picture(root, "Panel", "dialog_blue", {14.0f, 9.0f});
    popup.BadgeIcon = &Picture(root, "BadgeIcon", "", {0.9f, 0.9f}, {-5.6f, 3.8f, -0.1f});
    popup.GuildNameText = &Text(root, "GuildNameText", "", {0, 3.8f, -0.1f}, {9.0f, 0.7f});
    popup.MessageText = &Text(root, "MessageText", "", {0, 3.2f, -0.1f}, {9.0f, 0.5f}, 14);
    GameObject& list = Child("GuildListContainer", root, {0, 0, -0.1f});
    popup.GuildListContainer = &list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    GameObject& loading = Child("Loading", root, {0, 0, -0.3f});
    Picture(loading, "Wheel", "loading_wheel", {0.8f, 0.8f});
    popup.Loading = &loading;
    GameObject& empty = Child("NoEntriesMessage", root, {0, 0, -0.2f});
    Text(empty, "Label", LocalizationUtil::LocalizeUI("Your guild has no sieges yet"), {}, {8.0f, 0.6f});
    empty.SetActive(false);
    popup.NoEntriesMessage = &empty;
    popup.VictoryDefeat = &Result(root, "VictoryDefeat", {0, -0.4f, -0.1f});
    popup.LeftScroller = &Button(root, "LeftScroller", "turn_arrow_on", {-6.0f, -0.4f, -0.2f}, {0.9f, 1.2f}, popup,
                                 &GuildSiegeHistoryPopup::scrollLeft);
    // Both arrows use the same art; a scale of -1 in x mirrors it for the left side. Left leads to
    // older sieges and right to newer ones.
    popup.LeftScroller->transform().SetLocalScale({-1, 1, 1});
    popup.RightScroller = &Button(root, "RightScroller", "turn_arrow_on", {6.0f, -0.4f, -0.2f}, {0.9f, 1.2f}, popup,
                                  &GuildSiegeHistoryPopup::scrollRight);
    Button(root, "CloseButton", "frame_small", {6.4f, 3.9f, -0.2f}, {0.8f, 0.8f}, static_cast<Popup&>(popup), &Popup::Hide,
           "X");
}

// Works out the same distance that GuildSiegeIntroPopup::Init adds, so the two cancel. With a
// greatest width of 20 and a screen of 16, the strip is laid out at -2 and Init moves it by 2,
// back to 0. Without a screen manager both leave the strip alone. A change to either formula has
// to be made in the other.
float IntroStripShift() {
    const ScreenManager* screens = Managers::Screen();
    return screens ? std::max(screens->MaxScreenWidth() - screens->ScreenWidth(), 0.0f) / 2 : 0.0f;
}

void IntroPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildSiegeIntroPopup>();
    Picture(root, "Panel", "dialog_blue", {8.0f, 6.0f});
    // The panel is the strip's window: the steps beside the current one stay hidden.
    GameObject& window = Child("Window", root);
    // The window is 5.0 wide, exactly one step spacing, so when the strip rests one text fills it
    // and the neighbours begin at its edges.
    window.AddComponent<engine::UiMask>().SetSize({GuildSiegeIntroPopup::kStepSpacing, 5.6f});
    // Shown, the popup moves its strip right by half the screen's extra width: laid out that far
    // left, the first step starts in the window's middle.
    GameObject& steps = Child("StepScroller", window, {-IntroStripShift(), 0, -0.1f});
    const char* texts[] = {"Guilds join the Siege and choose five islands to defend.",
                           "Members defend islands with their defense decks.",
                           "During the battle, attack the rival's islands for points!"};
    // The texts stand at 0, 5 and 10 on the strip. An advance moves the strip by -5, so after two
    // of them it is at -10 and the third text is in the window. The count is written out here and
    // has to follow the list above.
    for (int i = 0; i < 3; ++i)
        Text(steps, ("Step" + std::to_string(i + 1)).c_str(), LocalizationUtil::LocalizeUI(texts[i]),
             {GuildSiegeIntroPopup::kStepSpacing * static_cast<float>(i), 0, 0}, {5.0f, 2.0f});
    popup.StepScroller = &steps;
}

// The siege's row of the guild events list: its tap asks the home for the siege screen, which
// checks the siege's requirements first.

}  // namespace

namespace GuildSiegeScene {

// Ties each template path to its builder. The entry and island views come before the popups that
// use them, so they can already be found when a popup is built. It can be called on its own where
// the popups are needed without the scene.
void RegisterTemplates() {
    templateparts::RegisterOnce(GuildSiegeIslandPopup::kEntryTemplate, &EntryTemplate);
    templateparts::RegisterOnce(GuildSiegeIslandPopup::kTemplate, &IslandPopupTemplate);
    templateparts::RegisterOnce(SiegeIslandsSelectPopup::kIslandTemplate, &IslandSelectViewTemplate);
    templateparts::RegisterOnce(SiegeIslandsSelectPopup::kTemplate, &SelectPopupTemplate);
    templateparts::RegisterOnce(GuildSiegeHistoryPopup::kTemplate, &HistoryPopupTemplate);
    templateparts::RegisterOnce(GuildSiegeIntroPopup::kTemplate, &IntroPopupTemplate);
}

// Registers the templates along with the scene, so the popups that its buttons open have their
// builders in place before the scene is loaded.
void RegisterScene() {
    RegisterTemplates();
    engine::SceneManager::Register(GuildSiegeSceneController::kSceneName, &BuildScene);
}

}  // namespace GuildSiegeScene
