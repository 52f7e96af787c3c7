// The guild popups' and rows' templates, built in place: a blue frame, tab buttons along the top,
// one panel per tab, lists as vertical layouts inside scroll areas.
#include <nlohmann/json.hpp>
#include <string>

#include "core/LocalizationUtil.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/SpriteKinds.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "engine/SlicedArt.h"
#include "guild/GuildPopups.h"
#include "guild/GuildRows.h"
#include "ui/PVPTierBar.h"
#include "ui/UIProgressBar.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;

// Declared sliced: the popup's backs, buttons, tabs and frames are art with borders, which keep
// their width at any size (art without borders draws the same either way).
engine::SpriteView& Picture(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                            engine::Vector3 at = {}) {
    // Sliced hands back the view it was given, so the size is set on the same component. Pictures
    // are placed by their centre: the default position puts the middle of the art on the parent's
    // origin.
    auto& view = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Makes a label whose font size is given relative to 20: the size the label starts with is
// multiplied by points / 20, so 16 gives 0.8 of it and 10 gives half. The default of 0 skips the
// scaling and keeps the starting size, as the popup titles do.
engine::Label& Text(GameObject& parent, const char* name, std::string text, engine::Vector3 at, engine::Vector2 size,
                    float points = 0) {
    auto& label = templateparts::Text(parent, name, std::move(text), at);
    label.SetSize(size);
    if (points > 0) label.SetFontSize(label.fontSize() * points / 20);
    return label;
}

// Builds a button from a plain object: the art as a child named "Up", an optional caption laid
// over it by a slightly lower z, and a tap area of the same size. It returns the object, so
// callers can keep a handle or hang more children on it. The child's name matters, since
// GuildPopupTemplate looks up "Up" to resize the teasers' art.
template <class F>
GameObject& Button(GameObject& parent, const char* name, const char* art, engine::Vector3 at, engine::Vector2 size,
                   const std::string& caption, engine::Component& owner, F action) {
    GameObject& object = Child(name, parent, at);
    Picture(object, "Up", art, size);
    // An empty caption makes no label at all, so code that looks for "Label" has to allow for its
    // absence.
    if (!caption.empty()) Text(object, "Label", caption, {0, 0, -0.05f}, size, 16);
    // The action is copied into the listener and the tap position dropped. The actions passed in
    // hold raw pointers to one popup or row, so they fit that one object: each instance needs its
    // template function run anew, as a copied listener would still call the first object.
    templateparts::Tappable(object, size).onClick.AddListener(owner, [action](engine::Vector2) { action(); });
    return object;
}

// Assembles the rank plates around the given point. With centred pieces the front plate covers x
// -0.4 to 0.6, the end plate 0.575 to 0.825 and the trophy -0.8 to -0.3, so the pieces overlap a
// little and leave no gaps. The whole is about 1.63 wide, which the rows' layouts have to leave
// room for.
PVPTierBar& TierBar(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject& plates = Child(name, parent, at);
    auto& tiers = plates.AddComponent<PVPTierBar>();
    // The front plate gets a size but no sprite name here, unlike the end plate and the trophy,
    // which start with art of their own.
    tiers.FrontPlate = &Child("FrontPlate", plates, {0.1f, 0, 0}).AddComponent<engine::SlicedSprite>();
    tiers.FrontPlate->SetSize({1.0f, 0.35f});
    tiers.EndPlate = &Picture(plates, "EndPlate", "icon_tierPlateEnd", {0.25f, 0.35f}, {0.7f, 0, 0});
    tiers.TrophyIcon = &Picture(plates, "TrophyIcon", "icon_tier", {0.5f, 0.5f}, {-0.55f, 0, -0.05f});
    tiers.TierText = &Text(plates, "TierText", {}, {0.1f, 0, -0.05f}, {1.0f, 0.35f}, 12);
    return tiers;
}

UIProgressBar& Bar(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size) {
    GameObject& root = Child(name, parent, at);
    Picture(root, "Back", "siege_bar_back", size);
    auto& bar = root.AddComponent<UIProgressBar>();
    GameObject& pivot = Child("Pivot", root, {-size.x / 2, 0, -0.05f});
    Picture(pivot, "Fill", "siege_bar_health", size, {size.x / 2, 0, 0});
    bar.scalableBar = &pivot;
    bar.progressTextFormat = "{0}/{1}";
    bar.progressText = &Text(root, "ProgressText", "", {0, 0, -0.1f}, size, 12);
    return bar;
}

// A list: a scroll area over a vertical layout.
template <class Row>
void List(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size, GuildRowList<Row>& list) {
    // Wires the list's handles to a new scroll area and layout but makes no rows; those come later
    // through GuildRowList. The list must belong to the popup being built, as it is filled in
    // place.
    GameObject& area = Child(name, parent, at);
    auto& scroller = area.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    scroller.SetSize(size);
    scroller.SetVisibleLength(size.y);
    GameObject& content = Child("Container", area);
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    // The rectangle is given by its lower corner and size, so half the size is taken off to centre
    // it on the area: a 6.6 by 5.6 list gets {-3.3, -2.8, 6.6, 5.6}.
    layout.SetRect({-size.x / 2, -size.y / 2, size.x, size.y});
    layout.spacing = 0.1f;
    scroller.SetContent(&content);
    list.Scroller = &scroller;
    list.Container = &layout;
    // Rows take the list's full width but keep the height already set in the list, 0.9 by default,
    // which is the height of the perk, member and activity backs.
    list.RowSize = {size.x, list.RowSize.y};
}

// Builds a text field whose typed text is shown by a separate label. The input's own drawing is
// switched off, otherwise the text would appear twice, and the label follows the input through
// onValueChanged.
engine::TextInput& Input(GameObject& parent, const char* name, engine::Vector3 at, engine::Vector2 size,
                         std::size_t longest) {
    GameObject& field = Child(name, parent, at);
    engine::Sliced(field.AddComponent<engine::SpriteView>("btn_blue")).SetSize(size);
    auto& input = field.AddComponent<engine::TextInput>();
    input.SetSize(size);
    input.SetMaxLength(longest);
    input.SetDrawsText(false);
    engine::Label& shown = Text(field, "Text", "", {0, 0, -0.1f}, size, 14);
    // The listener holds a handle and tests it before use, so a label destroyed before the input
    // is skipped instead of being reached through a dangling pointer.
    const engine::Handle<engine::Label> label(&shown);
    input.onValueChanged.AddListener(input, [label](const std::string& text) {
        if (label) label->SetText(text);
    });
    return input;
}

// Makes one tab and adds it to the group. The selection is handled as an index, so the order of
// the Tab calls is part of the meaning: moving a call changes which index its tab stands for.
engine::Toggle& Tab(GameObject& parent, const char* name, const std::string& caption, engine::Vector3 at,
                    engine::ToggleGroup& group) {
    GameObject& object = Child(name, parent, at);
    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.SetSize({1.8f, 0.6f});
    Picture(object, "Background", "dialog_blue_tab", {1.8f, 0.6f});
    Text(object, "Label", caption, {0, 0, -0.05f}, {1.8f, 0.6f}, 13);
    group.Add(toggle);
    return toggle;
}

// Puts the frame's art on the popup's root itself and the close button half a unit in from the top
// right corner: a 10.4 by 7.6 popup gets it at (4.7, 3.3). The low z keeps it over titles and
// panels at -0.1.
void Frame(GameObject& root, Popup& popup, engine::Vector2 size) {
    engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(size);
    // Capturing popup by reference outlives this call because it refers to the component on the
    // root, not to a local of Frame.
    Button(root, "CloseButton", "frame_small", {size.x / 2 - 0.5f, size.y / 2 - 0.5f, -0.2f}, {0.7f, 0.7f}, "X", popup,
           [&popup] { popup.Hide(); });
}

// The settings controls, shared by the founding popup and the guild popup's settings panel: one
// row each for the name, the greeting, the type and the minimum rank, the badge grid centred under
// them (its seven columns span 6.3 units).
void SettingsControls(GameObject& panel, engine::Component& owner, GuildSettingsForm& form) {
    // Fills the form's handles as it builds the controls, so the form is usable only after this
    // has run. The name takes at most 24 characters and the greeting 120.
    Text(panel, "NameLabel", LocalizationUtil::LocalizeUI("Guild Name"), {-3.6f, 2.25f, 0}, {2.0f, 0.5f}, 14);
    form.GuildNameInputField = &Input(panel, "GuildNameInputField", {-0.6f, 2.25f, -0.1f}, {4.0f, 0.6f}, 24);
    Text(panel, "GreetingLabel", LocalizationUtil::LocalizeUI("Greeting"), {-3.6f, 1.5f, 0}, {2.0f, 0.5f},
         14);
    form.GreetingInputField = &Input(panel, "GreetingInputField", {-0.6f, 1.5f, -0.1f}, {4.0f, 0.6f}, 120);
    // The tabs' positions are relative to this object, which puts them at x -2.6, -0.7 and 1.2 in
    // the panel. The last ends at 2.1, short of the selected badge, which starts at 2.7.
    GameObject& type = Child("GuildType", panel, {-2.6f, 0.75f, 0});
    auto& group = type.AddComponent<engine::ToggleGroup>();
    Tab(type, "Open", LocalizationUtil::LocalizeUI("Public"), {0, 0, 0}, group);
    Tab(type, "Invite", LocalizationUtil::LocalizeUI("Invite Only"), {1.9f, 0, 0}, group);
    Tab(type, "Closed", LocalizationUtil::LocalizeUI("Closed"), {3.8f, 0, 0}, group);
    form.GuildType = &group;
    // The label's -2.6 is relative to this object at -1.0, which lines it up with the other labels
    // at -3.6. The arrows flank the plates: the left one ends at -0.75, the plates run from -0.6
    // to 1.025 and the right one starts at 1.15.
    GameObject& min = Child("MinRank", panel, {-1.0f, 0, 0});
    Text(min, "Label", LocalizationUtil::LocalizeUI("Minimum Rank"), {-2.6f, 0, 0}, {2.0f, 0.5f}, 14);
    form.MinRankPanel = &TierBar(min, "MinRankPanel", {0.2f, 0, 0});
    // Both callers pass a form that is a member of their popup, so this pointer stays good as long
    // as the popup component does. A form on the stack would leave the buttons with a dangling
    // pointer.
    GuildSettingsForm* f = &form;
    form.MinRankLeftButton = &Button(min, "MinRankLeftButton", "frame_small", {-1.0f, 0, 0}, {0.5f, 0.5f}, "<", owner,
                                     [f] { f->DecrementMinRank(); });
    form.MinRankRightButton = &Button(min, "MinRankRightButton", "frame_small", {1.4f, 0, 0}, {0.5f, 0.5f}, ">", owner,
                                      [f] { f->IncrementMinRank(); });
    // Starts as the guildNone picture.
    form.SelectedBadge = &Picture(panel, "SelectedBadge", "guildNone", {1.0f, 1.0f}, {3.2f, 1.9f, -0.1f});
    // Badge rows at -0.9 and -1.8: the content's top lies 1.0 above the area's middle.
    GameObject& badges = Child("BadgeScrollArea", panel, {0, -1.3f, 0});
    // The area is 2.0 high around y -1.3, so it shows y -0.3 to -2.3 of the panel. That ends above
    // the Create and Save buttons, whose tops are at -2.65 and -2.4 in the same coordinates.
    auto& area = badges.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    area.SetSize({6.6f, 2.0f});
    area.SetVisibleLength(2.0f);
    GameObject& content = Child("Content", badges, {0, 1.0f, 0});
    area.SetContent(&content);
    form.BadgeScrollArea = &area;
    form.BadgeContent = &content;
    // The group starts without toggles; none are added here, so the badges have to join it when
    // they are made. The listener ignores the index it is given, and OnBadgeSelect has to find the
    // choice through the form.
    auto& badgeGroup = badges.AddComponent<engine::ToggleGroup>();
    form.BadgeToggleGroup = &badgeGroup;
    badgeGroup.onSelectionChanged.AddListener(owner, [f](int) { f->OnBadgeSelect(); });
}

// One badge of the grid. It has two looks, each with its own "Badge" picture, so a badge's art
// must be set on both; the On look adds a frame behind it. The toggle is not handed these objects,
// so the code that switches between them has to find them among the children.
void BadgeToggleTemplate(GameObject& root) {
    auto& toggle = root.AddComponent<engine::Toggle>();
    toggle.SetSize({0.8f, 0.8f});
    GameObject& on = Child("On", root);
    Picture(on, "Frame", "frame_small", {0.85f, 0.85f});
    Picture(on, "Badge", "", {0.7f, 0.7f}, {0, 0, -0.05f});
    GameObject& off = Child("Off", root);
    Picture(off, "Badge", "", {0.7f, 0.7f}, {0, 0, -0.05f});
}

// Builds a guild row on the object it is given. It is registered as a list row and is also called
// directly for the summaries inside the details and guild popups, so a change of size or position
// here shows in all of them. The object must not have a GuildEntry yet.
void GuildEntryTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildEntry>();
    Picture(root, "Back", "btn_blue", {6.4f, 1.2f});
    row.BadgeIcon = &Picture(root, "BadgeIcon", "guildNone", {0.9f, 0.9f}, {-2.7f, 0, -0.05f});
    // Name, description and rank one under another inside the row.
    row.GuildNameText = &Text(root, "GuildNameText", "", {-0.8f, 0.33f, -0.05f}, {3.0f, 0.4f}, 16);
    row.DescriptionText = &Text(root, "DescriptionText", "", {-0.8f, 0.02f, -0.05f}, {3.0f, 0.3f}, 11);
    row.MembersText = &Text(root, "MembersText", "", {1.5f, 0.3f, -0.05f}, {1.6f, 0.35f}, 12);
    row.ActiveMembersText = &Text(root, "ActiveMembersText", "", {1.5f, -0.05f, -0.05f}, {1.6f, 0.35f}, 11);
    GameObject& type = Child("GuildTypePanel", root, {1.5f, -0.4f, -0.05f});
    row.GuildTypePanel = &type;
    row.GuildTypeText = &Text(type, "GuildTypeText", "", {}, {1.6f, 0.35f}, 11);
    // The trophy is 0.5 high, so at y -0.35 the plates reach down to -0.6, exactly the lower edge
    // of the 1.2 high back.
    row.RankPanel = &TierBar(root, "RankPanel", {-0.4f, -0.35f, -0.05f});
    GuildEntry* r = &row;
    row.JoinButton = &Button(root, "JoinButton", "btn_green", {2.8f, 0, -0.1f}, {0.8f, 0.6f},
                             LocalizationUtil::LocalizeUI("Join"), row, [r] { r->OnJoin(); });
    // The area that opens the details is narrower than the back: it ends at x 2.5, which leaves
    // most of the Join button (2.4 to 3.2) to its own tap.
    templateparts::Tappable(root, {5.0f, 1.2f}).onClick.AddListener(row, [r](engine::Vector2) { r->OnDetails(); });
}

// Builds an invitation row, the size of a guild row but with two answers in place of Join. The
// bottom line is fitted closely: the inviter's text ends at x -0.05, where the rank plates start,
// and these end at 1.575, just before the answer buttons at 1.6. Widening any of them makes it run
// into its neighbour.
void GuildInviteTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildInvite>();
    Picture(root, "Back", "btn_green", {6.4f, 1.2f});
    row.BadgeIcon = &Picture(root, "BadgeIcon", "guildNone", {0.9f, 0.9f}, {-2.7f, 0, -0.05f});
    // The name and the member count share the top line, clear of the answer buttons (from x 1.6).
    row.GuildNameText = &Text(root, "GuildNameText", "", {-1.05f, 0.3f, -0.05f}, {2.3f, 0.4f}, 16);
    row.InviteText = &Text(root, "InviteText", "", {-1.15f, -0.2f, -0.05f}, {2.2f, 0.4f}, 11);
    // The name's box ends at x 0.1, exactly where this one begins.
    row.MembersText = &Text(root, "MembersText", "", {0.8f, 0.3f, -0.05f}, {1.4f, 0.35f}, 11);
    // The rank plates on the bottom line, between the inviter's text and the answer buttons.
    row.RankPanel = &TierBar(root, "RankPanel", {0.75f, -0.3f, -0.05f});
    GuildInvite* r = &row;
    // The two answers are not kept in the row's fields, so they can be reached later only through
    // the object tree. They stand one above the other with 0.1 between them.
    Button(root, "AcceptButton", "btn_green", {2.3f, 0.25f, -0.1f}, {1.4f, 0.45f}, LocalizationUtil::LocalizeUI("Accept"),
           row, [r] { r->OnAccept(); });
    Button(root, "RejectButton", "btn_red", {2.3f, -0.3f, -0.1f}, {1.4f, 0.45f}, LocalizationUtil::LocalizeUI("Reject"),
           row, [r] { r->OnReject(); });
    templateparts::Tappable(root, {4.0f, 1.2f}).onClick.AddListener(row, [r](engine::Vector2) { r->OnDetails(); });
}

// Builds a perk row: the two texts take x -3.1 to 0.3 and the progress bar 0.8 to 3.0, inside the
// back's edge at 3.2.
void PerkTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildPerkEntry>();
    Picture(root, "Back", "btn_blue", {6.4f, 0.9f});
    row.DescriptionText = &Text(root, "DescriptionText", "", {-1.4f, 0.18f, -0.05f}, {3.4f, 0.4f}, 15);
    row.RequirementsText = &Text(root, "RequirementsText", "", {-1.4f, -0.2f, -0.05f}, {3.4f, 0.35f}, 11);
    row.PerkProgress = &Bar(root, "PerkProgress", {1.9f, 0, -0.05f}, {2.2f, 0.35f});
}

// Builds a member row, used by both the details popup and the guild popup.
void MemberTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildMemberEntry>();
    Picture(root, "Back", "btn_blue", {6.4f, 0.9f});
    row.Portrait = &Picture(root, "Portrait", "placeholder_hud", {0.75f, 0.75f}, {-2.8f, 0, -0.05f});
    GuildMemberEntry* r = &row;
    // The tap area is put on the portrait's own object, so a tap elsewhere on the row's back does
    // nothing.
    templateparts::Tappable(row.Portrait->gameObject(), {0.75f, 0.75f}).onClick.AddListener(row, [r](engine::Vector2) {
        r->OnPortraitClick();
    });
    // The level lies over the portrait's lower right corner, so its z of -0.1 has to stay below
    // the portrait's -0.05.
    row.LevelText = &Text(root, "LevelText", "", {-2.45f, -0.3f, -0.1f}, {0.4f, 0.3f}, 10);
    row.NameText = &Text(root, "NameText", "", {-1.2f, 0.18f, -0.05f}, {2.2f, 0.4f}, 15);
    row.RoleText = &Text(root, "RoleText", "", {-1.2f, -0.2f, -0.05f}, {2.2f, 0.35f}, 11);
    row.OnlineStatusText = &Text(root, "OnlineStatusText", "", {0.4f, -0.2f, -0.05f}, {1.4f, 0.35f}, 11);
    // The plates end at x 1.225, Fight covers 1.25 to 2.15 and the admin buttons start at 2.15, so
    // there is no room to widen any of the three.
    row.RankPanel = &TierBar(root, "RankPanel", {0.4f, 0.18f, -0.05f});
    // Fight stands between the rank plates' end and the admin buttons.
    row.ChallengeButton = &Button(root, "ChallengeButton", "btn_red", {1.7f, 0, -0.1f}, {0.9f, 0.6f},
                                  LocalizationUtil::LocalizeUI("Fight"), row, [r] { r->OnChallenge(); });
    // The admin buttons hang under one object, so the row can show or hide them together through
    // AdminPanel. Their positions are relative to it.
    GameObject& admin = Child("AdminPanel", root, {2.6f, 0, -0.1f});
    row.AdminPanel = &admin;
    row.PromoteButton = &Button(admin, "PromoteButton", "btn_green", {0, 0.2f, 0}, {0.9f, 0.35f}, "+", row,
                                [r] { r->OnPromote(); });
    row.DemoteButton = &Button(admin, "DemoteButton", "btn_red", {0, -0.2f, 0}, {0.9f, 0.35f}, "-", row,
                               [r] { r->OnDemote(); });
    row.KickButton = &Button(admin, "KickButton", "btn_red", {0, -0.2f, 0}, {0.9f, 0.35f}, "X", row,
                             [r] { r->OnDemote(); });
}

// Builds a feed row that only shows things: it has no buttons and no tap area. The four pieces at
// the portrait are stacked by z: frame at -0.03, portrait at -0.05, level badge at -0.08 and level
// text at -0.1. The frame is 0.1 larger than the portrait, so 0.05 of it shows on each side.
void ActivityTemplate(GameObject& root) {
    auto& row = root.AddComponent<GuildActivityEntry>();
    Picture(root, "Back", "btn_blue", {6.4f, 0.9f});
    row.PortraitFrame = &Picture(root, "PortraitFrame", "frame_small", {0.8f, 0.8f}, {-2.8f, 0, -0.03f});
    row.Portrait = &Picture(root, "Portrait", "placeholder_hud", {0.7f, 0.7f}, {-2.8f, 0, -0.05f});
    row.LevelBadge = &Picture(root, "LevelBadge", "frame_small", {0.35f, 0.3f}, {-2.45f, -0.3f, -0.08f});
    row.LevelText = &Text(root, "LevelText", "", {-2.45f, -0.3f, -0.1f}, {0.35f, 0.3f}, 10);
    row.ActivityText = &Text(root, "ActivityText", "", {-0.2f, 0.1f, -0.05f}, {4.4f, 0.45f}, 13);
    row.TimeText = &Text(root, "TimeText", "", {1.9f, -0.27f, -0.05f}, {2.0f, 0.3f}, 10);
}

// Builds the founding button as a list row whose whole surface can be tapped. The tap goes through
// OnAction to the callback given by SetOnAction, and the price label starts empty, so the popup
// that uses the button supplies both, as JoinPopupTemplate does.
void CreateButtonTemplate(GameObject& root) {
    auto& button = root.AddComponent<CreateGuildButton>();
    Picture(root, "Up", "btn_green", {6.4f, 0.8f});
    Text(root, "Label", LocalizationUtil::LocalizeUI("Create Guild"), {-0.8f, 0, -0.05f}, {3.0f, 0.6f}, 16);
    Picture(root, "CoinIcon", "icon_coin", {0.4f, 0.4f}, {1.4f, 0, -0.05f});
    button.CostText = &Text(root, "CostText", "", {2.2f, 0, -0.05f}, {1.2f, 0.5f}, 14);
    CreateGuildButton* b = &button;
    templateparts::Tappable(root, {6.4f, 0.8f}).onClick.AddListener(button, [b](engine::Vector2) { b->OnAction(); });
}

// The rumble and siege teasers of an events panel.
void Teasers(GameObject& panel, engine::Component& owner, engine::Handle<GameObject>& war, engine::Handle<GameObject>& siege,
             std::function<void()> toWar, std::function<void()> toSiege) {
    // The handles passed in are fields of the popup and are set before anything else, as the steps
    // below dereference them. The two buttons are 4.2 wide around -2.3 and 2.3, which leaves 0.4
    // between them.
    war = &Button(panel, "GuildWarPanel", "btn_blue", {-2.3f, -0.4f, -0.05f}, {4.2f, 3.8f},
                  LocalizationUtil::LocalizeUI("Rumble"), owner, std::move(toWar));
    siege = &Button(panel, "GuildSiegePanel", "btn_blue", {2.3f, -0.4f, -0.05f}, {4.2f, 3.8f},
                    LocalizationUtil::LocalizeUI("Siege"), owner, std::move(toSiege));
    // The rumble's badges and countdown and the siege's countdown under the teasers' names (their
    // components come with the client).
    if (engine::ComponentTypes::IsRegistered("GuildWarButton"))
        engine::ComponentTypes::AddTo(*war, "GuildWarButton", {{"y", -1.2f}, {"width", 3.6f}});
    // Each component is looked up separately by its registered name, so a teaser whose component
    // is not registered remains a plain button with its caption and action.
    if (engine::ComponentTypes::IsRegistered("GuildSiegeButton"))
        engine::ComponentTypes::AddTo(*siege, "GuildSiegeButton", {{"y", -1.2f}, {"width", 3.6f}});
}

// Builds the join popup with its three tabs, Guilds, Events and Perks, at indexes 0, 1 and 2.
// OnTabChange receives that index, so the order of the tabs here and the handling there must
// agree.
void JoinPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<JoinGuildPopup>();
    Frame(root, popup, {10.4f, 7.6f});
    popup.Title = &Text(root, "Title", "", {0, 3.3f, -0.1f}, {6.0f, 0.6f});
    GameObject& tabs = Child("Tabs", root, {-3.0f, 2.6f, -0.1f});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    Tab(tabs, "GuildsTab", LocalizationUtil::LocalizeUI("Guilds"), {0, 0, 0}, group);
    popup.EventTab = &Tab(tabs, "EventTab", LocalizationUtil::LocalizeUI("Events"), {1.9f, 0, 0}, group).gameObject();
    Tab(tabs, "PerksTab", LocalizationUtil::LocalizeUI("Perks"), {3.8f, 0, 0}, group);
    popup.Tabs = &group;
    JoinGuildPopup* p = &popup;
    // Attached after the tabs were added, so a selection event raised while adding them would go
    // unheard. The panels' handles are still null at this point and get filled below.
    group.onSelectionChanged.AddListener(popup, [p](int tab) { p->OnTabChange(tab); });

    GameObject& guilds = Child("GuildsPanel", root, {0, -0.4f, -0.1f});
    popup.GuildsPanel = &guilds;
    // The limit of 24 equals that of the guild name field, so a name of full length can be
    // searched for.
    popup.SearchInput = &Input(guilds, "SearchInput", {-1.2f, 2.2f, 0}, {4.6f, 0.6f}, 24);
    Button(guilds, "SearchButton", "btn_green", {1.8f, 2.2f, 0}, {1.2f, 0.6f}, LocalizationUtil::LocalizeUI("Search"), popup,
           [p] { p->OnSearchClick(); });
    popup.ClearButton = &Button(guilds, "ClearButton", "btn_red", {3.1f, 2.2f, 0}, {1.2f, 0.6f},
                                LocalizationUtil::LocalizeUI("Clear"), popup, [p] { p->OnClearClick(); });
    // This list is built by hand and not through List, which needs a GuildRowList of a single row
    // type: here the create button shares the layout with guilds and invitations.
    GameObject& area = Child("GuildListScroller", guilds, {0, -0.7f, 0});
    auto& scroller = area.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Vertical);
    // The list, which cuts the rows that scroll past its edges, ends inside the frame.
    scroller.SetSize({6.6f, 4.8f});
    scroller.SetVisibleLength(4.8f);
    GameObject& content = Child("GuildListContainer", area);
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Vertical);
    layout.SetRect({-3.3f, -2.4f, 6.6f, 4.8f});
    layout.spacing = 0.1f;
    scroller.SetContent(&content);
    popup.GuildListScroller = &scroller;
    popup.GuildListContainer = &layout;
    // Needs the row templates registered beforehand. If nothing could be made, a bare object takes
    // the button's place: the layout and the CreateButton handle still work, but there is no
    // component, hence no action and no price label.
    GameObject* made = engine::Templates::Instantiate(CreateGuildButton::kTemplate, &content);
    GameObject& create = made ? *made : Child("CreateButton", content);
    create.SetName("CreateButton");
    create.SetActive(true);
    // The price label joins CostTexts, through which the popup can write the founding price.
    if (auto* button = create.GetComponent<CreateGuildButton>()) {
        button->SetOnAction([p] { p->ShowCreateGuildPopup(); });
        popup.CostTexts.emplace_back(button->CostText);
    }
    // The size repeats the 6.4 by 0.8 of the button's back in CreateButtonTemplate; the two have
    // to be changed together.
    layout.AddFixedSize(create, {6.4f, 0.8f});
    popup.CreateButton = &create;
    // The wheel and the "No guilds found" text are both left active here, so showing and hiding
    // them is up to the popup. Their lower z puts them over the list.
    GameObject& loading = Child("Loading", guilds, {0, -0.8f, -0.3f});
    Picture(loading, "Wheel", "loading_wheel", {0.8f, 0.8f});
    popup.Loading = &loading;
    GameObject& none = Child("NoMatchText", guilds, {0, -2.9f, -0.2f});
    Text(none, "Label", LocalizationUtil::LocalizeUI("No guilds found"), {}, {5.0f, 0.5f}, 14);
    popup.NoMatchText = &none;

    GameObject& events = Child("EventsPanel", root, {0, -0.6f, -0.1f});
    popup.EventsPanel = &events;
    Teasers(events, popup, popup.GuildWarPanel, popup.GuildSiegePanel, [p] { p->GoToGuildWar(); },
            [p] { p->GoToGuildSiege(); });

    GameObject& perks = Child("PerksPanel", root, {0, -0.6f, -0.1f});
    popup.PerksPanel = &perks;
    List(perks, "PerkListScroller", {0, 0, 0}, {6.6f, 5.6f}, popup.Perks);
    // Leaves the guilds panel as the only one showing, in line with the popup's initial selected
    // tab of 0.
    events.SetActive(false);
    perks.SetActive(false);
}

// Builds a guild's details: a summary on top, the members below it and a Join button at the
// bottom. The three fit tightly: the summary ends at y 1.9, the list covers 1.8 to -2.8 and the
// button starts at -2.85.
void DetailsPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildDetailsPopup>();
    // Set on the popups that are opened from the join or guild popup; those two leave it at its
    // default.
    popup.Stackable = true;
    Frame(root, popup, {8.0f, 7.6f});
    GameObject& head = Child("GuildInfo", root, {0, 2.5f, -0.1f});
    // The summary is built straight onto the new object, without the template registry, and its
    // component is fetched afterwards. It brings its own Join button and details tap, separate
    // from the popup's Join button, so both Join buttons need handling when joining is not
    // possible.
    GuildEntryTemplate(head);
    popup.GuildInfo = head.GetComponent<GuildEntry>();
    GuildDetailsPopup* p = &popup;
    popup.JoinButton = &Button(root, "JoinButton", "btn_green", {0, -3.2f, -0.1f}, {2.4f, 0.7f},
                               LocalizationUtil::LocalizeUI("Join"), popup, [p] { p->OnJoin(); });
    GameObject& members = Child("MemberList", root, {0, -0.5f, -0.1f});
    popup.MemberList = &members;
    List(members, "MemberListScroller", {}, {6.6f, 4.6f}, popup.Members);
    GameObject& loading = Child("Loading", root, {0, 0, -0.3f});
    Picture(loading, "Wheel", "loading_wheel", {0.8f, 0.8f});
    popup.Loading = &loading;
}

// Builds the founding popup around the shared settings controls. The title is fixed text, so no
// handle to it is kept.
void CreatePopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<CreateGuildPopup>();
    popup.Stackable = true;
    Frame(root, popup, {9.6f, 7.0f});
    Text(root, "Title", LocalizationUtil::LocalizeUI("Create Guild"), {0, 3.0f, -0.1f}, {6.0f, 0.6f});
    GameObject& panel = Child("Form", root, {0, 0, -0.1f});
    SettingsControls(panel, popup, popup.Form);
    CreateGuildPopup* p = &popup;
    // The button's object is kept to hang the coin and the price on it. The button reaches to x
    // 1.5 from its centre; the coin covers 0.475 to 0.825 and the price 0.85 to 1.45, so a wider
    // price would stick out.
    GameObject& create = Button(root, "CreateButton", "btn_green", {0, -3.0f, -0.1f}, {3.0f, 0.7f},
                                LocalizationUtil::LocalizeUI("Create"), popup, [p] { p->StartCreate(); });
    // The price stands inside the button, right of its caption.
    Picture(create, "CoinIcon", "icon_coin", {0.35f, 0.35f}, {0.65f, 0, -0.1f});
    popup.CostTexts.emplace_back(&Text(create, "CostText", "", {1.15f, 0, -0.1f}, {0.6f, 0.5f}, 13));
}

// Builds the choice between kicking and banning. The message starts empty, and the buttons call
// OnKick and OnBan, whose effect is given to the popup through setOnKick and setOnBan.
void KickBanTemplate(GameObject& root) {
    auto& popup = root.AddComponent<KickBanGuildPopup>();
    popup.Stackable = true;
    Frame(root, popup, {7.0f, 4.0f});
    popup.Message = &Text(root, "Message", "", {0, 0.6f, -0.1f}, {6.0f, 1.2f}, 16);
    KickBanGuildPopup* p = &popup;
    Button(root, "KickButton", "btn_red", {-1.5f, -1.0f, -0.1f}, {2.4f, 0.7f}, LocalizationUtil::LocalizeUI("Kick"), popup,
           [p] { p->OnKick(); });
    Button(root, "BanButton", "btn_red", {1.5f, -1.0f, -0.1f}, {2.4f, 0.7f}, LocalizationUtil::LocalizeUI("Ban"), popup,
           [p] { p->OnBan(); });
}

// Builds the invitation popup: one field of at most 12 characters and a button that leads to
// OnInvite.
void InviteTemplate(GameObject& root) {
    auto& popup = root.AddComponent<InviteToGuildPopup>();
    popup.Stackable = true;
    Frame(root, popup, {7.0f, 4.0f});
    Text(root, "Title", LocalizationUtil::LocalizeUI("Invite Player"), {0, 1.3f, -0.1f}, {5.0f, 0.6f});
    popup.PlayerIdInputField = &Input(root, "PlayerIdInputField", {0, 0.2f, -0.1f}, {4.6f, 0.6f}, 12);
    InviteToGuildPopup* p = &popup;
    Button(root, "InviteButton", "btn_green", {0, -1.1f, -0.1f}, {2.4f, 0.7f}, LocalizationUtil::LocalizeUI("Invite"), popup,
           [p] { p->OnInvite(); });
}

// Builds the player's guild popup: five tabs, one panel for each, and a loading wheel over them
// all. In contrast to the join popup, all panels start hidden, so nothing but frame, title, tabs
// and wheel shows until the popup picks a tab.
void GuildPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildPopup>();
    Frame(root, popup, {10.4f, 7.6f});
    // This label also becomes GuildNameText at the end, so writing through either handle changes
    // the same text.
    popup.Title = &Text(root, "Title", "", {0, 3.3f, -0.1f}, {6.0f, 0.6f});
    GameObject& tabs = Child("Tabs", root, {-3.7f, 2.6f, -0.1f});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    // The order must match the enum GuildPopup::Tab, from Events = 0 to Settings = 4, because the
    // selected index is read as that enum.
    const char* names[] = {"EventsTab", "OverviewTab", "PerksTab", "ActivityTab", "SettingsTab"};
    const char* captions[] = {"Events", "Overview", "Perks", "Activity", "Settings"};
    // Tabs are 1.8 wide and 1.86 apart, which leaves 0.06 between them. From the start at -3.7 the
    // fifth centre lies at 3.74, so the row spans -4.6 to 4.64 inside the frame's 5.2 on either
    // side.
    for (int i = 0; i < 5; ++i)
        popup.TabButtons.emplace_back(
            &Tab(tabs, names[i], LocalizationUtil::LocalizeUI(captions[i]), {i * 1.86f, 0, 0}, group).gameObject());
    // Relies on Settings being the last name in the list; a tab added after it would be taken for
    // the settings tab.
    popup.SettingsTab = popup.TabButtons.back();
    popup.Tabs = &group;
    GuildPopup* p = &popup;
    // The index is dropped, since OnTabChange takes none: SelectedTab reads it from the group.
    group.onSelectionChanged.AddListener(popup, [p](int) { p->OnTabChange(); });

    const auto panel = [&root](const char* name) -> GameObject& {
        GameObject& object = Child(name, root, {0, -0.6f, -0.1f});
        object.SetActive(false);
        return object;
    };
    // Each call makes a summary of its own, so events, overview and perks hold three separate rows
    // for the same guild, and new guild data has to be written to all three.
    const auto summary = [](GameObject& parent) {
        GameObject& head = Child("GuildInfo", parent, {0, 2.0f, 0});
        GuildEntryTemplate(head);
        return head.GetComponent<GuildEntry>();
    };
    GameObject& events = panel("EventsPanel");
    popup.EventsPanel = &events;
    popup.EventsGuildInfo = summary(events);
    Teasers(events, popup, popup.GuildWarPanel, popup.GuildSiegePanel, [p] { p->GoToGuildWar(); },
            [p] { p->GoToGuildSiege(); });
    // Teasers places its buttons for a panel without a summary: 3.8 high around y -0.4, their tops
    // at 1.5 would cover the summary's lower edge at 1.4. Moved to -0.9 with art 2.8 high, the
    // tops come to 0.5. The position is replaced as a whole, so x and z are repeated.
    popup.GuildWarPanel->transform().SetLocalPosition({-2.3f, -0.9f, -0.05f});
    popup.GuildSiegePanel->transform().SetLocalPosition({2.3f, -0.9f, -0.05f});
    for (auto* teaser : {popup.GuildWarPanel.get(), popup.GuildSiegePanel.get()})
        if (auto* art = teaser->Find("Up")) art->GetComponent<engine::SpriteView>()->SetSize({4.2f, 2.8f});

    GameObject& overview = panel("OverviewPanel");
    popup.OverviewPanel = &overview;
    popup.GuildInfo = summary(overview);
    // The list covers y 0.9 to -2.7, below the summary, and ends at x 3.3; Invite and Leave stand
    // to its right from 3.6 to 5.0, just inside the frame.
    List(overview, "MemberListScroller", {0, -0.9f, 0}, {6.6f, 3.6f}, popup.Members);
    popup.InviteButton = &Button(overview, "InviteButton", "btn_green", {4.3f, 0.4f, 0}, {1.4f, 0.6f},
                                 LocalizationUtil::LocalizeUI("Invite"), popup, [p] { p->ShowInvitePopup(); });
    popup.LeaveButton = &Button(overview, "LeaveButton", "btn_red", {4.3f, -0.4f, 0}, {1.4f, 0.6f},
                                LocalizationUtil::LocalizeUI("Leave"), popup, [p] { p->OnLeaveGuild(); });

    GameObject& perks = panel("PerksPanel");
    popup.PerksPanel = &perks;
    popup.PerksGuildInfo = summary(perks);
    List(perks, "PerkListScroller", {0, -0.9f, 0}, {6.6f, 3.6f}, popup.Perks);

    GameObject& activity = panel("ActivityPanel");
    popup.ActivityPanel = &activity;
    // Without a summary above it, this list can be 5.6 high where the member and perk lists have
    // 3.6.
    List(activity, "ActivityListScroller", {0, 0, 0}, {6.6f, 5.6f}, popup.Feed);

    GameObject& settings = panel("SettingsPanel");
    popup.SettingsPanel = &settings;
    // The same controls as in the founding popup, bound to this popup's own Form; only the button
    // below differs, as it saves instead of founding.
    SettingsControls(settings, popup, popup.Form);
    Button(settings, "SaveButton", "btn_green", {0, -2.75f, -0.1f}, {2.4f, 0.7f},
           LocalizationUtil::LocalizeUI("Save"), popup, [p] { p->StartSave(); });

    // The guild's name is the popup's title; a second label would stand over the lists.
    popup.GuildNameText = popup.Title;
    // Hung on the root and not on a panel, so switching tabs does not hide it, and given the
    // lowest z among the root's children so that it lies over them.
    GameObject& wheel = Child("LoadWheel", root, {0, 0, -0.4f});
    Picture(wheel, "Wheel", "loading_wheel", {0.8f, 0.8f});
    popup.LoadWheel = &wheel;
}

}  // namespace

// Registers the row templates under the keys that lists and popups ask for. The functions are
// passed by address, so a new row type needs both its template function and an entry here.
void GuildRows::RegisterTemplates() {
    templateparts::RegisterOnce(GuildEntry::kTemplate, &GuildEntryTemplate);
    templateparts::RegisterOnce(GuildInvite::kTemplate, &GuildInviteTemplate);
    templateparts::RegisterOnce(GuildPerkEntry::kTemplate, &PerkTemplate);
    templateparts::RegisterOnce(GuildMemberEntry::kTemplate, &MemberTemplate);
    templateparts::RegisterOnce(GuildActivityEntry::kTemplate, &ActivityTemplate);
    templateparts::RegisterOnce(GuildSettingsForm::kBadgeTemplate, &BadgeToggleTemplate);
    templateparts::RegisterOnce(CreateGuildButton::kTemplate, &CreateButtonTemplate);
}

namespace guildpopups {

// The popups of the guild popup and the join popup, with their rows.
void RegisterGrownTemplates() {
    // The rows belong to the set because the popups depend on them: JoinPopupTemplate instantiates
    // the create button by its key, and the lists use their rows' keys.
    GuildRows::RegisterTemplates();
    templateparts::RegisterOnce(JoinGuildPopup::kTemplate, &JoinPopupTemplate);
    templateparts::RegisterOnce(GuildPopup::kTemplate, &GuildPopupTemplate);
    templateparts::RegisterOnce(GuildDetailsPopup::kTemplate, &DetailsPopupTemplate);
    templateparts::RegisterOnce(CreateGuildPopup::kTemplate, &CreatePopupTemplate);
    templateparts::RegisterOnce(KickBanGuildPopup::kTemplate, &KickBanTemplate);
    templateparts::RegisterOnce(InviteToGuildPopup::kTemplate, &InviteTemplate);
}

}  // namespace guildpopups
