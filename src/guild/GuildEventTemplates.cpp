// The guild events popup and its entries, built in place: a horizontal row of tall cards, each
// with its name on top, a picture, and for the rumble and the siege a ribbon and a time bar.
#include <string>

#include "assets/AssetPrefab.h"
#include "core/LocalizationUtil.h"
#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "guild/GuildEventEntries.h"
#include "guild/GuildPopups.h"
#include "ui/home/TemplateParts.h"

namespace {

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;

// Shared by the card's background and its tap area, so the whole card reacts to a tap; the popup's
// row is laid out for the same height.
constexpr engine::Vector2 kCard{3.2f, 4.6f};

// Adds a child with a sliced sprite and returns the view, so a template can store its address in
// the entry's handle.
engine::SpriteView& Picture(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                            engine::Vector3 at = {}) {
    auto& view = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// The points scale the builder's own font size against 20: 18 gives nine tenths of it. Zero or
// less keeps that size.
engine::Label& Text(GameObject& parent, const char* name, std::string text, engine::Vector3 at, engine::Vector2 size,
                    float points = 0) {
    auto& label = templateparts::Text(parent, name, std::move(text), at);
    label.SetSize(size);
    if (points > 0) label.SetFontSize(label.fontSize() * points / 20);
    return label;
}

// The part common to the three entries. The tap area is on the root, and its button goes to
// _uiItem, where the entry's code can attach the click.
void Card(GameObject& root, GuildEventEntry& entry) {
    Picture(root, "Back", "btn_blue", kCard);
    entry._eventName = &Text(root, "EventName", "", {0, 1.95f, -0.05f}, {3.0f, 0.5f}, 18);
    entry._uiItem = &templateparts::Tappable(root, kCard);
}

// Builds what the rumble and the siege share and fills the handles of GuildEventEntryIsland. Parts
// that cover others get a more negative z than what lies beneath them.
void IslandCard(GameObject& root, GuildEventEntryIsland& entry, const char* art) {
    Card(root, entry);
    GameObject& island = Child("Island", root, {0, 0.5f, -0.05f});
    Picture(island, "Art", art, {2.8f, 2.0f});
    island.transform().SetLocalScale({1, 1, 1});
    // A separate holder for an island loaded at run time: its scale of 0.35 applies to the loaded
    // content and leaves the built-in picture at full size.
    GameObject& islandAsset = Child("Loaded", island, {0, 0, -0.02f});
    islandAsset.transform().SetLocalScale({0.35f, 0.35f, 1});
    entry._island = &islandAsset.AddComponent<AssetPrefab>();
    GameObject& ribbon = Child("RibbonContainer", root, {0, 1.45f, -0.08f});
    entry._ribbonContainer = &ribbon;
    // The ribbon's art is an asset of its own, while the text is its sibling, so changing the
    // asset does not touch the label.
    entry._ribbonAsset = &Child("Ribbon", ribbon).AddComponent<AssetPrefab>();
    entry._ribbonText = &Text(ribbon, "RibbonText", LocalizationUtil::LocalizeUI("Live"), {0, 0, -0.05f}, {2.4f, 0.4f}, 13);
    GameObject& bar = Child("TimeBarPanel", root, {0, -1.55f, -0.05f});
    entry._timeBarPanel = &bar;
    Picture(bar, "Back", "siege_bar_back", {2.8f, 0.45f});
    auto& fill = Picture(bar, "Fill", "siege_bar_health", {2.8f, 0.45f}, {0, 0, -0.02f});
    // Starts empty, so a new card shows no time left until its entry sets the bar.
    fill.SetFillAmount(0);
    entry._timeBarFillSprite = &fill;
    // Hangs on the root and not on the bar panel, so hiding the panel leaves this text visible.
    entry._timeRemainingText = &Text(root, "TimeRemainingText", "", {0, -1.95f, -0.08f}, {3.0f, 0.4f}, 12);
}

void RumbleTemplate(GameObject& root) {
    // The component comes first because the builders write the parts straight into its handles.
    auto& entry = root.AddComponent<GuildEventEntryRumble>();
    IslandCard(root, entry, "guild_rumble_island");
    entry._playerGuildIcon = &Picture(root, "PlayerGuildIcon", "guildNone", {0.8f, 0.8f}, {-0.7f, 0.4f, -0.1f});
    entry._opponentGuildIcon = &Picture(root, "OpponentGuildIcon", "guildNone", {0.8f, 0.8f}, {0.7f, 0.4f, -0.1f});
}

void SiegeTemplate(GameObject& root) {
    auto& entry = root.AddComponent<GuildEventEntrySiege>();
    IslandCard(root, entry, "siege_join");
}

void GuildTemplate(GameObject& root) {
    auto& entry = root.AddComponent<GuildEventEntryGuild>();
    Card(root, entry);
    entry._guildIcon = &Picture(root, "GuildIcon", "guildNone_lrg", {1.8f, 1.8f}, {0, 0.4f, -0.05f});
    entry._guildName = &Text(root, "GuildName", "", {0, -1.2f, -0.05f}, {3.0f, 0.5f}, 15);
}

void EventsPopupTemplate(GameObject& root) {
    auto& popup = root.AddComponent<GuildEventsPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({11.0f, 6.8f});
    popup.Title = &Text(root, "Title", "", {0, 2.9f, -0.1f}, {6.0f, 0.6f});
    popup._guildName = &Text(root, "GuildName", "", {0, 2.4f, -0.1f}, {6.0f, 0.4f}, 14);
    GameObject& close = Child("CloseButton", root, {5.0f, 2.9f, -0.2f});
    engine::Sliced(close.AddComponent<engine::SpriteView>("frame_small")).SetSize({0.7f, 0.7f});
    templateparts::Text(close, "Label", "X", {0, 0, -0.05f});
    // Capturing the popup by reference works because the button is a child of the object that
    // carries it; the popup is also given as the listener's owner.
    templateparts::Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    GameObject& area = Child("ScrollArea", root, {0, -0.5f, -0.1f});
    auto& scroller = area.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    scroller.SetSize({10.2f, 4.8f});
    scroller.SetVisibleLength(10.2f);
    GameObject& content = Child("ItemsContainer", area);
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    // Three cards and two gaps take 3 x 3.2 + 2 x 0.2 = 10.0, the width of this rect, and its
    // height is that of a card. Further cards are reached by scrolling.
    layout.SetRect({-5.0f, -2.3f, 10.0f, 4.6f});
    layout.spacing = 0.2f;
    scroller.SetContent(&content);
    popup._scrollArea = &scroller;
    popup._itemsContainer = &layout;
}

// A ribbon across the card's top, under its own "Live" text.
void Ribbon(GameObject& root, const char* sprite) {
    root.AddComponent<engine::SpriteView>(sprite).SetSize({2.6f, 0.48f});
}

}  // namespace

// Besides the three entries this registers their two ribbons and the popup. A ribbon's path has to
// be "Prefabs/" followed by the entry's RIBBON_PREFAB, which also serves as its sprite name.
void GuildEventEntries::RegisterTemplates() {
    templateparts::RegisterOnce("Prefabs/banner_store_purple",
                                [](GameObject& root) { Ribbon(root, GuildEventEntryRumble::RIBBON_PREFAB); });
    templateparts::RegisterOnce("Prefabs/banner_store_yellow",
                                [](GameObject& root) { Ribbon(root, GuildEventEntrySiege::RIBBON_PREFAB); });
    templateparts::RegisterOnce(GuildEventEntryRumble::kTemplate, &RumbleTemplate);
    templateparts::RegisterOnce(GuildEventEntrySiege::kTemplate, &SiegeTemplate);
    templateparts::RegisterOnce(GuildEventEntryGuild::kTemplate, &GuildTemplate);
    templateparts::RegisterOnce(GuildEventsPopup::kTemplate, &EventsPopupTemplate);
}

void GuildSiegeButton::RegisterComponentType() {
    if (engine::ComponentTypes::IsRegistered(kComponentType)) return;
    // The layout places the frame: "y" below the button's middle and "width".
    engine::ComponentTypes::Register<GuildSiegeButton>(kComponentType, [](GuildSiegeButton& button, const nlohmann::json& at) {
        // The JSON library's value() throws on anything but an object, hence the test first. A
        // missing key or a layout without settings gives -0.6 and 1.8.
        const float y = at.is_object() ? at.value("y", -0.6f) : -0.6f;
        const float width = at.is_object() ? at.value("width", 1.8f) : 1.8f;
        GameObject& frame = Child("TimerFrame", button.gameObject(), {0, y, -0.05f});
        engine::Sliced(frame.AddComponent<engine::SpriteView>("frame_small")).SetSize({width, 0.4f});
        button.TimerFrame = &frame;
        // Takes the frame's width, so a wider frame from the layout widens the text along with it.
        button.TimerText = &Text(frame, "TimerText", "", {0, 0, -0.05f}, {width, 0.4f}, 11);
    });
}
