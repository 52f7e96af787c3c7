// The built-in event news popup: the events tab (a row list with the effects strip above it) and
// the challenge store tab (the store list with two currency bars), and its two row templates.
#include "assets/AssetPrefab.h"
#include "battle/BoardBadges.h"
#include "core/LocalizationUtil.h"
#include "engine/UiSpriteView.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "events/ChallengeBars.h"
#include "events/EventEntries.h"
#include "events/EventPopups.h"
#include "rewards/EventPointsDisplay.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using templateparts::Child;
using templateparts::RegisterOnce;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kPanelSize{15.0f, 9.0f};
// The list is centred at y -0.7, so its height of 7.0 covers -4.2 to 2.8. That keeps it above the
// panel's lower edge at -4.5 and just below the tabs, which end at 2.9.
constexpr engine::Vector2 kListSize{14.2f, 7.0f};
constexpr engine::Vector2 kTabSize{2.2f, 0.6f};

engine::SpriteView& Sprite(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size,
                           engine::Vector3 at = {}) {
    auto& view = engine::Sliced(Child(name, parent, at).AddComponent<engine::SpriteView>(sprite));
    view.SetSize(size);
    return view;
}

// Scales the label's own default size instead of setting a fixed one, so these texts follow a
// change of the default.
engine::Label& SmallText(GameObject& parent, const char* name, std::string text, engine::Vector3 at, float scale) {
    engine::Label& label = Text(parent, name, std::move(text), at);
    label.SetFontSize(label.fontSize() * scale);
    return label;
}

AssetPrefab& Icon(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject& object = Child(name, parent, at);
    object.transform().SetLocalScale({scale, scale, 1});
    return object.AddComponent<AssetPrefab>();
}

// Returns the layout that receives the rows and hands the scroll area out through the handle.
// Lists are always kListSize; the flag sets the axis of both the scroll area and the layout, which
// must agree.
engine::LayoutContainer& List(GameObject& parent, const char* name, engine::Vector3 at,
                              engine::Handle<engine::ScrollArea>& scrollerOut, bool vertical) {
    auto& scroller = Child(name, parent, at)
                         .AddComponent<engine::ScrollArea>(vertical ? engine::ScrollAxis::Vertical
                                                                    : engine::ScrollAxis::Horizontal);
    scroller.SetSize(kListSize);
    scroller.SetClipsContent(true);
    // The visible length is measured along the scroll axis: 7.0 for a vertical list, 14.2 for a
    // horizontal one. EventNewsPopup supplies the matching content length after each rebuild, from
    // innerHeight or innerWidth.
    scroller.SetVisibleLength(vertical ? kListSize.y : kListSize.x);
    GameObject& content = Child("Container", scroller.gameObject());
    auto& list = content.AddComponent<engine::LayoutContainer>(vertical ? engine::LayoutAxis::Vertical
                                                                        : engine::LayoutAxis::Horizontal);
    list.SetSize(kListSize);
    list.spacing = 0.1f;
    scroller.SetContent(&content);
    scrollerOut = &scroller;
    return list;
}

// What both rows share: the frame, the name, the art, the countdown, the points and the tap.
void Row(GameObject& root, BaseEventEntry& entry, const char* frame) {
    // The popup reserves the same kRowSize when it adds a row to a line, so the frame and the tap
    // area fill exactly the cell the layout gives them.
    const engine::Vector2 size = EventNewsPopup::kRowSize;
    engine::Sliced(root.AddComponent<engine::SpriteView>(frame)).SetSize(size);
    entry.nameText = &SmallText(root, "Name", {}, {0, 0.88f, -0.05f}, 0.6f);
    // The box is 0.1 narrower than the row, 0.05 on each side, which keeps long names off the
    // frame's border.
    entry.nameText->SetSize({size.x - 0.1f, 0.4f});
    entry.imageAsset = &Icon(root, "Image", {0, 0.3f, -0.05f}, 0.3f);
    GameObject& points = Child("PointsDisplay", root, {0, -0.3f, -0.05f});
    auto& display = points.AddComponent<EventPointsDisplay>();
    display.PointsText = &SmallText(points, "PointsText", {}, {0.25f, 0, 0}, 0.6f);
    display.Icon = &Icon(points, "Icon", {-0.5f, 0, 0}, 0.04f);
    entry.pointsDisplay = &display;
    entry.timerText = &SmallText(root, "Timer", {}, {0, -0.92f, -0.05f}, 0.55f);
    entry.timerText->SetSize({size.x - 0.1f, 0.4f});
    // The lambda refers to the entry itself, and the entry is also the listener's owner. The
    // reaction is not fixed here: OnTap leads to the callback the popup sets with SetOnTap.
    Tappable(root, size).onClick.AddListener(entry, [&entry](engine::Vector2) { entry.OnTap(); });
}

// Adds the ChallengeEntry before calling Row, because Row fills the fields the entry inherits from
// BaseEventEntry. The popup later looks the row up by that base type, so both banners can be
// handled alike.
void MakeChallengeBanner(GameObject& root) {
    auto& entry = root.AddComponent<ChallengeEntry>();
    Row(root, entry, "quest_frame_elite");
    GameObject& energy = Child("EnergyBar", root, {0, -0.62f, -0.05f});
    auto& bar = energy.AddComponent<ChallengeEnergyBar>();
    bar.IconAsset = &Icon(energy, "Icon", {-0.6f, 0, 0}, 0.04f);
    bar.progressText = &SmallText(energy, "Value", {}, {0.2f, 0, 0}, 0.55f);
    // The energy bar, the lock and the badge start hidden, so a new row shows none of these states
    // until its entry turns them on.
    energy.SetActive(false);
    entry.EnergyBar = &bar;
    // Placed over the picture at (0, 0.3) but with z -0.1 against the picture's -0.05, so the two
    // do not share a depth.
    GameObject& lock = Child("Lock", root, {0, 0.3f, -0.1f});
    lock.AddComponent<engine::SpriteView>("quest_lock").SetSize({0.6f, 0.6f});
    lock.SetActive(false);
    entry.lockSprite = &lock;
    GameObject& badge = Child("NewBadge", root, {0.8f, 0.95f, -0.1f});
    engine::Sliced(badge.AddComponent<engine::SpriteView>("badge_new")).SetSize({0.35f, 0.35f});
    badge.SetActive(false);
    entry.newChallengeNotification = &badge;
}

void MakeEventBanner(GameObject& root) {
    auto& entry = root.AddComponent<EventEntry>();
    Row(root, entry, "quest_frame");
    GameObject& badge = Child("NewBadge", root, {0.8f, 0.95f, -0.1f});
    engine::Sliced(badge.AddComponent<engine::SpriteView>("badge_new")).SetSize({0.35f, 0.35f});
    badge.SetActive(false);
    // The badge looks the same as a challenge's but goes into a different field, since the two
    // entry types name it differently.
    entry.notificationObject = &badge;
}

void MakePopup(GameObject& root) {
    auto& popup = root.AddComponent<EventNewsPopup>();
    GameObject& main = Child("MainPanel", root);
    engine::Sliced(main.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kPanelSize);
    Text(main, "Title", LocalizationUtil::LocalizeUI("Events"), {0, 4.0f, -0.05f});

    GameObject& tabs = Child("Tabs", main, {-5.8f, 3.2f, -0.05f});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    const char* names[] = {"EventsTab", "StoreTab"};
    const char* labels[] = {"Events", "Challenge Store"};
    // The order matters: OnTabChange takes index 1 for the store and anything else for the events.
    // Tabs are 2.2 wide and 2.4 apart, so a gap of 0.2 remains.
    for (int i = 0; i < 2; ++i) {
        GameObject& tab = Child(names[i], tabs, {2.4f * static_cast<float>(i), 0, 0});
        auto& toggle = tab.AddComponent<engine::Toggle>();
        toggle.SetSize(kTabSize);
        engine::Sliced(tab.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize(kTabSize);
        SmallText(tab, "Label", LocalizationUtil::LocalizeUI(labels[i]), {}, 0.75f);
        group.Add(toggle);
    }
    // Selecting before the listener is added keeps OnTabChange from running while the panels do
    // not exist yet. The start state is set by hand instead: the events panel stays active and the
    // store panel is hidden below.
    group.Select(0, false);
    group.onSelectionChanged.AddListener(popup, [&popup](int) { popup.OnTabChange(); });
    popup.tabs = &group;

    GameObject& events = Child("EventsPanel", main, {0, 0, -0.05f});
    popup.eventsPanel = &events;
    GameObject& strip = Child("CurrentBGEs", events, {1.0f, 3.2f, 0});
    auto& bges = strip.AddComponent<BattlegroundEffectStripView>();
    bges.maxWidth = 4;
    // The strip and its countdown stay hidden until RefreshEvents finds a running battleground
    // effect.
    strip.SetActive(false);
    popup.currentBGEs = &bges;
    GameObject& time = Child("CurrentBGEsTime", events, {5.4f, 3.2f, 0});
    popup.currentBGEsTimeText = &SmallText(time, "Time", {}, {}, 0.8f);
    time.SetActive(false);
    // The popup keeps both the parent object and the text: the parent is switched on and off, the
    // text is rewritten every second.
    popup.currentBGEsTimeTransform = &time;
    popup.Container = &List(events, "Scroller", {0, -0.7f, 0}, popup.Scroller, true);
    GameObject& none = Child("NoEventsMessage", events, {0, -0.4f, -0.05f});
    Text(none, "Label", LocalizationUtil::LocalizeUI("There are no events right now."));
    none.SetActive(false);
    popup.noEventsMessage = &none;

    GameObject& store = Child("StorePanel", main, {0, 0, -0.05f});
    popup.storePanel = &store;
    for (int i = 0; i < 2; ++i) {
        // The joined name is a temporary string; it lives until Child returns, which is long
        // enough for the c_str pointer passed in.
        GameObject& barObject =
            Child(("CurrencyBar" + std::to_string(i)).c_str(), store, {2.5f + 2.6f * static_cast<float>(i), 3.2f, 0});
        Sprite(barObject, "Back", "frame_small", {2.3f, 0.6f});
        auto& bar = barObject.AddComponent<ChallengeCurrencyBar>();
        bar.ItemAsset = &Icon(barObject, "Icon", {-0.8f, 0, -0.05f}, 0.06f);
        bar.QuantityText = &SmallText(barObject, "Quantity", {}, {0.3f, 0, -0.05f}, 0.8f);
        // The order of the bars is the order in which ReloadStore hands out currencies: the first
        // goes to the bar at x 2.5, the second to the one at 5.1. A third bar would need room here
        // but no change there.
        popup.currencyBars.push_back(&bar);
    }
    popup.storeContainer = &List(store, "StoreScroller", {0, -0.7f, 0}, popup.storeScroller, false);
    GameObject& noItems = Child("NoStoreItemsMessage", store, {0, -0.4f, -0.05f});
    Text(noItems, "Label", LocalizationUtil::LocalizeUI("No items available right now."));
    noItems.SetActive(false);
    popup.noStoreItemsMessage = &noItems;
    store.SetActive(false);

    GameObject& close = Child("CloseButton", main, {7.1f, 4.1f, -0.1f});
    engine::Sliced(close.AddComponent<engine::SpriteView>("btn_red")).SetSize({0.7f, 0.7f});
    Text(close, "Label", "X");
    Tappable(close, {0.7f, 0.7f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
}

}  // namespace

// The two row templates must be registered as well as the popup, because RefreshEvents
// instantiates them by these keys and skips an event whose row cannot be made.
void EventNewsPopup::RegisterTemplate() {
    RegisterOnce(kChallengeBanner, MakeChallengeBanner);
    RegisterOnce(kEventBanner, MakeEventBanner);
    RegisterOnce(kTemplate, MakePopup);
}
