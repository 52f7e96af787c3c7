// The shop popup's built-in template: the six tab toggles in a row, the currency header, the
// close button, the side masks, the spinner and the three bodies.
#include "core/LocalizationUtil.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/UiToggle.h"
#include "engine/SlicedArt.h"
#include "store/AdventureTab.h"
#include "store/BaseShopTab.h"
#include "store/BlackMarketTab.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "store/ShopPopup.h"
#include "ui/home/TemplateParts.h"
#include "ui/home/VIPRankBarPlayer.h"

using Quobbly::Utils::LocalizationUtil;
using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

namespace {

constexpr engine::Vector2 kTabSize{2.4f, 0.7f};
constexpr float kBodyTop = 2.9f;
constexpr float kBodyHeight = 6.4f;
constexpr float kMaskWidth = 2.0f;
// From the screen's top edge down to the bodies' top.
constexpr float kHeaderHeight = 5.4f - kBodyTop + 0.1f;
constexpr float kHeaderY = 5.4f - kHeaderHeight / 2;
constexpr float kHeaderWidth = 21.0f;

engine::SlicedSprite& Sliced(GameObject& object, const char* sprite, engine::Vector2 size) {
    auto& sliced = object.AddComponent<engine::SlicedSprite>();
    sliced.SetSpriteName(sprite);
    sliced.SetSize(size);
    sliced.SetDimensions({size.x * 100, size.y * 100});
    return sliced;
}

// A body's frame (the full width) and main panel (where its content sits).
void BodyFrame(GameObject& body, BaseShopTab& tab) {
    tab.frame = &Sliced(Child("Frame", body, {0, 0, 0.02f}), "quests_popup_frame", {19.2f, kBodyHeight});
    tab.mainPanel = &Sliced(Child("MainPanel", body, {0, 0, 0.01f}), "quests_popup_inlet", {17.6f, kBodyHeight - 0.4f});
    tab.stretchElements.emplace_back(static_cast<engine::Component*>(tab.mainPanel.get()));
}

// A body of its own class; its content container is handed back for the class to fill.
template <class T>
T& Body(GameObject& root, const char* name, GameObject*& content) {
    GameObject& body = Child(name, root, {0, kBodyTop - kBodyHeight / 2, 0});
    auto& tab = body.AddComponent<T>();
    BodyFrame(body, tab);
    content = &Child("Content", body, {0, 0, -0.01f});
    tab.itemContainer = content->handle();
    body.SetActive(false);
    return tab;
}

void BuildScrollingBody(GameObject& root, ShopPopup& popup) {
    GameObject& body = Child("ScrollingShopTab", root, {0, kBodyTop - kBodyHeight / 2, 0});
    auto& tab = body.AddComponent<ScrollingShopTab>();
    BodyFrame(body, tab);
    GameObject& content = Child("Content", body, {0, 0, -0.01f});
    tab.itemContainer = content.handle();
    auto& area = Child("Scroll", content).AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({17.6f, 5.0f});
    area.SetClipsContent(true);
    // A press anywhere on the list, a tile's picture or the gap between two, drags it; otherwise
    // only its buttons would, the popups' blocker behind taking the rest.
    area.SetRaycastTarget(true);
    area.gameObject().AddComponent<engine::BoxCollider>().SetSize({17.6f, 5.0f, 0});
    // The row's origin is the panel's centre: its margin pulls the first tile to the left edge.
    GameObject& list = Child("Items", area.gameObject(), {0, 2.4f, 0});
    auto& row = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    row.SetRect({0, -4.8f, 17.6f, 4.8f});
    // The tiles' own slots hold the gap between them.
    row.spacing = 0;
    area.SetContent(&list);
    tab.scrollArea = &area;
    tab.itemsContainer = &row;
    GameObject& empty = Child("NoItemsMessage", content);
    Text(empty, "Label", LocalizationUtil::LocalizeUI("No items available"));
    empty.SetActive(false);
    tab.noItemsMessage = empty.handle();
    popup.scrollingTab = &tab;
}

GameObject& Balance(GameObject& frame, const char* name, const char* icon, engine::Handle<engine::Label>& text) {
    GameObject& display = Child(name, frame);
    engine::Sliced(display.AddComponent<engine::SpriteView>("progress_frame")).SetSize({2.2f, 0.6f});
    Child("Icon", display, {-0.85f, 0, -0.01f}).AddComponent<engine::SpriteView>(icon).SetSize({0.5f, 0.5f});
    text = &Text(display, "Balance", "0", {0.2f, 0, -0.01f});
    return display;
}

void BuildCurrency(GameObject& root, ShopPopup& popup) {
    GameObject& frame = Child("CurrencyFrame", root, {0, 3.55f, 0});
    popup.CurrencyFrame = frame.handle();
    popup.SoftCurrencyDisplay = Balance(frame, "SoftCurrencyDisplay", "reward_coins", popup.RegularBalance).handle();
    Balance(frame, "HardCurrencyDisplay", "icon_gem", popup.PremiumBalance);
    popup.MetaCurrencyDisplay = Balance(frame, "MetaCurrencyDisplay", "gear_coin", popup.MetaBalance).handle();
    popup.MasteryCurrencyDisplay = Balance(frame, "MasteryCurrencyDisplay", "item_mastery_stones", popup.MasteryBalance).handle();
    popup.WattCurrencyDisplay =
        Balance(frame, "WattCurrencyDisplay", "icon_salvage", popup.WattBalance).handle();
    popup.currencyFramePositionVIP = {1.4f, 3.55f, 0};
    popup.currencyFramePositionNoVIP = {0, 3.55f, 0};
    for (int i = 0; i < 5; ++i) {
        popup.currencyPositionsVIP.push_back({-4.8f + 2.4f * static_cast<float>(i), 0, 0});
        popup.currencyPositionsNoVIP.push_back({-4.8f + 2.4f * static_cast<float>(i), 0, 0});
    }
    GameObject& vip = Child("VIPRankBar", root, {-7.6f, 3.55f, 0});
    auto& rank = vip.AddComponent<VIPRankBarPlayer>();
    rank._vipRankText = &Text(vip, "RankText");
    popup.vipRankBar = &rank;
}

void BuildTabs(GameObject& root, ShopPopup& popup) {
    GameObject& tabs = Child("Tabs", root, {-8.6f, 4.45f, 0});
    auto& group = tabs.AddComponent<engine::ToggleGroup>();
    auto& layout = tabs.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    layout.SetRect({0, -kTabSize.y / 2, 15.6f, kTabSize.y});
    layout.spacing = 0.15f;
    const char* names[] = {"Featured", "Packs", "Currency", "Mastery", "BlackMarket", "Adventure"};
    const char* labels[] = {"Featured", "Packs", "Gems", "Mastery", "Black Market", "Adventure"};
    for (int i = 0; i < 6; ++i) {
        GameObject& object = Child(names[i], tabs);
        auto& toggle = object.AddComponent<engine::Toggle>();
        toggle.SetSize(kTabSize);
        engine::Sliced(Child("Background", object).AddComponent<engine::SpriteView>("dialog_blue_tab"))
            .SetSize(kTabSize);
        Text(object, "Label", LocalizationUtil::LocalizeUI(labels[i]), {0, 0, -0.01f});
        group.Add(toggle);
        layout.AddFixedSize(object, kTabSize);
    }
    popup.Tabs = &group;
    popup.tabContainerSizer = &layout;
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<ShopPopup>();
    // The header behind the tabs and balances: the screen behind does not show between them.
    Sliced(Child("Header", root, {0, kHeaderY, 0.05f}), "quests_popup_frame", {kHeaderWidth, kHeaderHeight});
    BuildTabs(root, popup);
    BuildCurrency(root, popup);
    BuildScrollingBody(root, popup);
    GameObject* content = nullptr;
    auto& market = Body<BlackMarketTab>(root, "BlackMarketTab", content);
    BlackMarketTab::BuildContent(*content, market);
    popup.blackMarketTab = &market;
    auto& adventure = Body<AdventureTab>(root, "AdventureTab", content);
    AdventureTab::BuildContent(*content, adventure);
    popup.adventureTab = &adventure;
    // The masks cover the list where it runs past the panel's sides, out to the screen's edges.
    for (auto* mask : {&popup.leftMask, &popup.rightMask}) {
        const bool left = mask == &popup.leftMask;
        GameObject& object = Child(left ? "LeftMask" : "RightMask", root, {0, 0, -0.05f});
        const float out = left ? -kMaskWidth / 2 : kMaskWidth / 2;
        // Drawn over the list's tiles whatever their depth in the scroll area.
        Sliced(Child("Cover", object, {out, kBodyTop - kBodyHeight / 2, 0}), "quests_popup_frame",
               {kMaskWidth, kBodyHeight})
            .SetDepth(1);
        *mask = object.handle();
    }
    GameObject& spinner = Child("LoadingSpinner", root, {0, -0.3f, -0.1f});
    spinner.AddComponent<engine::SpriteView>("loading_wheel").SetSize({1.0f, 1.0f});
    spinner.SetActive(false);
    popup.loadingSpinner = spinner.handle();
    GameObject& close = Child("CloseButton", root, {9.0f, 4.45f, -0.1f});
    close.AddComponent<engine::SpriteView>("quests_close").SetSize({0.8f, 0.8f});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    close.AddComponent<engine::BoxCollider>().SetSize({0.8f, 0.8f, 0});
    popup.closeButton = close.handle();
}

}  // namespace

void ShopPopup::RegisterTemplate() {
    ShopItemView::RegisterTemplate();
    BlackMarketTab::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}
