/*
 * Fills a popup with cards and items and draws them through a small pool of reused views. Init
 * stores the entries, sizes the scroll areas and hides the lists behind the loading sign;
 * OnAfterShow then reveals them and makes the first drawing pass. From there each scroll event
 * runs a pass that asks EntryFor which entry a view stands for, and hides, places or draws the
 * view accordingly. The entry lists, the view pools and the maxed toggle are the state these steps
 * share. A tapped card opens one information popup that is loaded on demand and kept until this
 * popup hides. The last part builds the template that connects the controls to these methods.
 */
#include "cardviews/CardListPopup.h"

#include <algorithm>
#include <cmath>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/StepBoxItemView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/Card.h"
#include "records/ServiceCardData.h"
#include "records/ServiceItemData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

namespace {

// An empty handle is skipped, so callers need not check whether the template supplied the part.
void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the component, children included, not just the component.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Two entries share a column, so an odd count is rounded up: 5 entries need 3 columns, 3 * 2.1 +
// 0.3 = 6.6. An empty list still has the padding of 0.3.
float ContentLength(std::size_t entries) {
    return std::ceil(static_cast<float>(entries) * 0.5f) * CardListPopup::kColumnPitch +
           CardListPopup::kEndPadding;
}

// The content moves towards negative x as the list scrolls to later entries. Without a scroller or
// content the result is 0, the unscrolled position.
float ContainerX(const engine::Handle<engine::ScrollArea>& scroller) {
    const GameObject* content = scroller ? scroller->content() : nullptr;
    return content ? content->transform().localPosition().x : 0;
}

}  // namespace

CardListPopup& CardListPopup::Init(const std::vector<CardId>& cards) {
    Popup::Init();
    SetShown(Loading, true);
    SetShown(CardPanel, true);
    SetShown(ItemPanel, false);
    SetShown(CardTab, true);
    SetShown(ItemTab, false);
    SetShown(CardScroller, false);
    if (CardTabLabel) CardTabLabel->SetText(LocalizationUtil::LocalizeUI(kTabName));
    LoadCardScroller(cards);
    // Drops items left from an earlier Init; with the list empty, OnAfterShow skips the item pass.
    LoadItemScroller({});
    SetShown(MaxedCardsToggle, AnyNonFoil());
    return *this;
}

CardListPopup& CardListPopup::Init(const std::vector<CardId>& cards, const std::vector<int>& items,
                                   bool cardsFirst) {
    // Loading comes first because the tab positions and visibility below depend on the filtered
    // cardIds, not on the list passed in.
    Popup::Init();
    LoadCardScroller(cards);
    LoadItemScroller(items);
    // Without cards the card tab is hidden, so the item tab moves into its place instead of
    // leaving a gap.
    if (cardIds.empty() && CardTab && ItemTab)
        ItemTab->transform().SetLocalPosition(CardTab->transform().localPosition());
    SetShown(Loading, true);
    SetShown(CardPanel, cardsFirst);
    SetShown(ItemPanel, !cardsFirst);
    SetShown(CardTab, !cardIds.empty());
    SetShown(ItemTab, !itemIds.empty());
    SetShown(CardScroller, false);
    SetShown(ItemScroller, false);
    if (CardTabLabel) CardTabLabel->SetText(LocalizationUtil::LocalizeUI(kCardsTabName));
    SetShown(MaxedCardsToggle, AnyNonFoil());
    // Index 0 is the card tab and 1 the item tab. OnTabChange is called directly afterwards, so
    // the panels and the maxed toggle match the selection whether or not Select notifies its
    // listeners; with items first, it hides the toggle that was just shown.
    if (Tabs) Tabs->Select(cardsFirst ? 0 : 1, false);
    OnTabChange();
    return *this;
}

// Decides whether the maxed toggle is offered: a list that is empty or holds only foil cards gives
// false.
bool CardListPopup::AnyNonFoil() const {
    for (const CardId& card : cardIds)
        if (!card.IsFoil) return true;
    return false;
}

// Replaces the list on each call. Without a catalogue no card can be confirmed and the list ends
// up empty.
void CardListPopup::LoadCardScroller(const std::vector<CardId>& cards) {
    cardIds.clear();
    const CardManager* catalogue = Managers::Card();
    // The catalogue logs an id it does not know; such an entry is left out of the list.
    for (const CardId& card : cards)
        if (catalogue && catalogue->GetCardByID(card.UnitId)) cardIds.push_back(card);
    // The views are made once and reused by later calls; only the entries and the content length
    // change.
    if (cardViews.empty()) MakeCardViews();
    if (CardScroller) CardScroller->SetContentLength(ContentLength(cardIds.size()));
}

// Unlike cards, items are not filtered here; DrawItem deals with an id that yields no model.
void CardListPopup::LoadItemScroller(const std::vector<int>& items) {
    itemIds = items;
    if (itemViews.empty()) MakeItemViews();
    if (ItemScroller) ItemScroller->SetContentLength(ContentLength(itemIds.size()));
}

// Gives up at the first copy that fails or has no CardView, so the pool can hold fewer than
// kViews. The scroll pass therefore loops over the pool's actual size.
void CardListPopup::MakeCardViews() {
    GameObject* container = CardScroller ? CardScroller->content() : nullptr;
    if (!container) return;
    for (int i = 0; i < kViews; ++i) {
        GameObject* object = engine::Templates::Instantiate(CardPrefab, container);
        CardView* view = object ? object->GetComponent<CardView>() : nullptr;
        if (!view) return;
        object->SetLayerRecursively(gameObject().layer());
        object->transform().SetLocalScale({kViewScale, kViewScale, kViewScale});
        // Stays hidden until a scroll pass finds an entry for it.
        object->SetActive(false);
        view->ScaleCardOnPress = true;
        // The listener captures its button, from which OnCardClick finds the view. The card is
        // looked up at the tap, since the view shows different cards over time.
        if (engine::Button* button = view->UIItem())
            button->onClick.AddListener(*this, [this, button](engine::Vector2) { OnCardClick(*button); });
        cardViews.emplace_back(view);
    }
}

// Works as MakeCardViews does, but attaches no tap listener, because DrawItem sets the tap action
// for each item.
void CardListPopup::MakeItemViews() {
    GameObject* container = ItemScroller ? ItemScroller->content() : nullptr;
    if (!container) return;
    for (int i = 0; i < kViews; ++i) {
        GameObject* object = engine::Templates::Instantiate(ItemPrefab, container);
        StepBoxItemView* view = object ? object->GetComponent<StepBoxItemView>() : nullptr;
        if (!view) return;
        object->SetLayerRecursively(gameObject().layer());
        object->transform().SetLocalScale({kViewScale, kViewScale, kViewScale});
        object->SetActive(false);
        itemViews.emplace_back(view);
    }
}

void CardListPopup::OnAfterShow() {
    Popup::OnAfterShow();
    SetShown(Loading, false);
    SetShown(CardScroller, true);
    SetShown(ItemScroller, true);
    // The first drawing pass is made by hand, since the list may not have scrolled yet and the
    // views are still hidden.
    OnScrollCardScroller();
    if (!itemIds.empty()) OnScrollItemScroller();
}

// The information popup is told to survive its own hiding, so it has to be destroyed here.
// Clearing the handle makes the next tap load a new one.
void CardListPopup::OnHide() {
    if (infoPopup_) engine::Destroy(&infoPopup_->gameObject());
    infoPopup_ = {};
    Popup::OnHide();
}

// Finds the last column of the window, then moves the view forward by whole windows of 6 columns,
// or 12 entries, as far as that column allows. At x = 0, last is floor(-1.5) + 6 = 4 and views 0
// to 11 show entries 0 to 11. At x = -6.3, last is 1 + 6 = 7: view 0 gets q = 7 / 6 = 1 and shows
// entry 12, while view 4 gets q = 5 / 6 = 0 and keeps entry 4. Steps of 12 keep each view in its
// row.
int CardListPopup::EntryFor(int view, float x) {
    constexpr int half = kViews / 2;
    const int last = static_cast<int>(std::floor((kWindowOffset - x) / kColumnPitch)) + half;
    const int q = (last - view / 2) / half;
    return view + 2 * half * q;
}

// Even entries go in the upper row and odd ones in the lower. Entry 5 is in column 2, at x = 2 *
// 2.1 + 1.2 = 5.4 and y = -1.5.
void CardListPopup::Place(GameObject& view, int entry) const {
    view.transform().SetLocalPosition({static_cast<float>(entry / 2) * kColumnPitch + kFirstColumn,
                                       entry % 2 == 0 ? kRowOffset : -kRowOffset, 0});
}

void CardListPopup::OnScrollCardScroller() {
    const float x = ContainerX(CardScroller);
    for (int i = 0; i < static_cast<int>(cardViews.size()); ++i) {
        CardView* view = cardViews[i].get();
        if (!view) continue;
        const int d = EntryFor(i, x);
        // A list shorter than the window leaves views over: with 5 cards at x = 0, views 5 to 11
        // are hidden.
        if (d < 0 || d >= static_cast<int>(cardIds.size())) {
            view->gameObject().SetActive(false);
            continue;
        }
        view->gameObject().SetActive(true);
        const CardId& entry = cardIds[d];
        if (view->CardID() == entry.UnitId) continue;
        Place(view->gameObject(), d);
        DrawCard(*view, entry.UnitId, entry.FoilID, entry.IsFoil);
    }
}

// Takes the level just before the one the catalogue names as the next fusion level from level 1:
// an answer of 11 gives 10, an answer of 0 gives -1 and is raised to 1. Without a catalogue the
// level is 1.
int CardListPopup::MaxedLevel(int rarity, int maxLevel) {
    const CardManager* catalogue = Managers::Card();
    // A card without a next fusion stage would give level 0 or below.
    return std::max(1, catalogue ? catalogue->GetNextFusionLevel(rarity, 1, maxLevel) - 1 : 1);
}

void CardListPopup::DrawCard(CardView& view, int cardID, int foilID, bool isFoil) const {
    const CardManager* catalogue = Managers::Card();
    const auto card = catalogue ? catalogue->GetCardByID(cardID) : nullptr;
    if (!card) return;
    // The toggle is read at each draw, so cards that scroll in later follow its present setting.
    const bool maxed = MaxedCardsToggle && MaxedCardsToggle->isOn();
    view.Initialize(card, maxed ? MaxedLevel(card->Rarity, card->MaxLevel()) : 1, false, false, false, false,
                    0, foilID, isFoil);
    view.ShowTraits();
    view.ShowNewTagIfNewRelease(true);
}

// Uses the same view-to-entry mapping as the cards, with the item scroller's own position.
void CardListPopup::OnScrollItemScroller() {
    const float x = ContainerX(ItemScroller);
    for (int i = 0; i < static_cast<int>(itemViews.size()); ++i) {
        StepBoxItemView* view = itemViews[i].get();
        if (!view) continue;
        const int d = EntryFor(i, x);
        if (d < 0 || d >= static_cast<int>(itemIds.size())) {
            view->gameObject().SetActive(false);
            continue;
        }
        view->gameObject().SetActive(true);
        if (view->model() && view->model()->ItemID == itemIds[d]) continue;
        Place(view->gameObject(), d);
        DrawItem(*view, itemIds[d]);
    }
}

// Views are reused, so each path sets the tap action anew; otherwise a tap could still act on the
// item shown before.
void CardListPopup::DrawItem(StepBoxItemView& view, int itemID) {
    view.initialize(itemID);
    const auto& item = view.model();
    if (!item) {
        view.SetOnTap(nullptr);
        return;
    }
    const std::string text =
        item->Name() + " +" + std::to_string(item->Quantity) + "\n\n" + item->Description();
    if (const auto card = view.MasteryCard()) {
        // The tap action keeps its own copy of the card, so it does not depend on what the view
        // holds by the time of the tap.
        const Quobbly::Data::Card shown = *card;
        view.SetOnTap([this, shown] {
            if (ComboManager* combos = Managers::Combo())
                StartCoroutine(combos->LoadComboGridPopup(shown, false));
        });
        return;
    }
    // The finished text is captured by value for the same reason. An item with quantity 3 reads as
    // its name and "+3", then a blank line and the description.
    view.SetOnTap([text] {
        if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
    });
}

// A scroll pass passes over a view that already shows the right card id, so a change of level
// alone has to be applied here. Card, foil id and foil state are read back from the view, and only
// the level is new.
void CardListPopup::OnClickMaxedCards() {
    const bool maxed = MaxedCardsToggle && MaxedCardsToggle->isOn();
    for (const auto& handle : cardViews) {
        CardView* view = handle.get();
        if (!view || !view->IsActivated() || !view->Model()) continue;
        const auto card = view->Model();
        const int level = maxed ? MaxedLevel(view->CardRarity(), card->MaxLevel()) : 1;
        const int foilID = view->CardData() ? view->CardData()->FoilID : 0;
        view->Initialize(card, level, false, false, false, false, 0, foilID, view->IsFoil());
        view->ShowTraits();
    }
}

void CardListPopup::OnCardClick(engine::Button& button) {
    CardView* view = button.gameObject().GetComponentInParent<CardView>();
    if (!view) return;
    PopupManager* popups = Managers::Popup();
    // Loads the popup at the first tap and keeps it for later ones. If it cannot be loaded the
    // handle stays empty, the tap does nothing and the next tap tries again.
    if (!infoPopup_ && popups) {
        if (CardInfoPopup* info = popups->Load<CardInfoPopup>(CardInfoPopupPrefab)) {
            info->ShowUpgrade = false;
            info->DontDestroyOnHide = true;
            infoPopup_ = info;
        }
    }
    if (!infoPopup_) return;
    const int foilID = view->CardData() ? view->CardData()->FoilID : 0;
    // Built from what the view shows at this moment, so a card drawn at its maxed level also opens
    // at that level.
    auto record = std::make_shared<ServiceCardData>(view->CardID(), view->Level(), 0, foilID, view->IsFoil());
    infoPopup_->Init(record, view, std::nullopt, std::nullopt, false);
    infoPopup_->Show();
}

// An index other than 1, or no tab group, counts as the card tab. The maxed toggle applies to
// cards only, so it goes away with them.
void CardListPopup::OnTabChange() {
    const int tab = Tabs ? Tabs->selectedIndex() : 0;
    if (tab == 1) {
        SetShown(CardPanel, false);
        SetShown(MaxedCardsToggle, false);
        SetShown(ItemPanel, true);
    } else {
        SetShown(CardPanel, true);
        SetShown(MaxedCardsToggle, AnyNonFoil());
        SetShown(ItemPanel, false);
    }
}

namespace {

// The visible area of one list. The frame adds 1.0 to the width and 2.4 to the height, 11.0 by
// 8.6, which leaves room for the tabs and the toggle.
constexpr float kListWidth = 10.0f;
constexpr float kListHeight = 6.2f;

engine::ScrollArea& List(CardListPopup& popup, GameObject& panel, const char* name) {
    GameObject& object = GameObject::Create(name, &panel);
    // Moves the origin to the list's left edge, so that the content starts at x = 0 there, as
    // ContainerX and EntryFor expect.
    object.transform().SetLocalPosition({-kListWidth / 2, -0.2f, 0});
    auto& scroller = object.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    scroller.SetRect({0, -kListHeight / 2, kListWidth, kListHeight});
    scroller.SetVisibleLength(kListWidth);
    scroller.SetContent(&GameObject::Create("Content", &object));
    (void)popup;
    return scroller;
}

engine::Toggle& TabButton(GameObject& parent, const char* name, const char* text, engine::Vector3 at) {
    GameObject& tab = GameObject::Create(name, &parent);
    tab.transform().SetLocalPosition(at);
    auto& toggle = tab.AddComponent<engine::Toggle>();
    toggle.SetSize({2.4f, 0.7f});
    tab.AddComponent<engine::SpriteView>("popup_tab").SetSliced(true);
    templateparts::Text(tab, "Label", text);
    return toggle;
}

void BuildPopup(GameObject& root) {
    using templateparts::Tappable;
    using templateparts::Text;
    auto& popup = root.AddComponent<CardListPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame"))
        .SetSize({kListWidth + 1.0f, kListHeight + 2.4f});
    GameObject& tabsObject = GameObject::Create("Tabs", &root);
    auto& tabs = tabsObject.AddComponent<engine::ToggleGroup>();
    // The caption is left empty because both forms of Init set it through CardTabLabel.
    engine::Toggle& cardTab = TabButton(tabsObject, "CardTab", "", {-3.6f, 3.6f, 0});
    engine::Toggle& itemTab = TabButton(tabsObject, "ItemTab", "Items", {-1.0f, 3.6f, 0});
    // The order of these two calls fixes the tab indexes that Init and OnTabChange rely on: cards
    // 0, items 1.
    tabs.Add(cardTab);
    tabs.Add(itemTab);
    popup.Tabs = &tabs;
    popup.CardTab = cardTab.gameObject().handle();
    popup.ItemTab = itemTab.gameObject().handle();
    popup.CardTabLabel = cardTab.gameObject().GetComponentInChildren<engine::Label>(true);
    tabs.onSelectionChanged.AddListener(popup, [&popup](int) { popup.OnTabChange(); });

    GameObject& close = GameObject::Create("CloseButton", &root);
    close.transform().SetLocalPosition({4.8f, 3.6f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");

    GameObject& cards = GameObject::Create("CardPanel", &root);
    GameObject& items = GameObject::Create("ItemPanel", &root);
    popup.CardPanel = cards.handle();
    popup.ItemPanel = items.handle();
    engine::ScrollArea& cardList = List(popup, cards, "CardScroller");
    engine::ScrollArea& itemList = List(popup, items, "ItemScroller");
    // The listeners are tied to the popup component, which they capture by reference; each list
    // redraws only its own views.
    cardList.onScroll.AddListener(popup, [&popup](float) { popup.OnScrollCardScroller(); });
    itemList.onScroll.AddListener(popup, [&popup](float) { popup.OnScrollItemScroller(); });
    popup.CardScroller = &cardList;
    popup.ItemScroller = &itemList;

    GameObject& maxed = GameObject::Create("MaxedCardsToggle", &root);
    maxed.transform().SetLocalPosition({3.6f, -3.7f, 0});
    auto& toggle = maxed.AddComponent<engine::Toggle>();
    toggle.SetSize({2.6f, 0.6f});
    Text(maxed, "Label", "Maxed");
    toggle.onValueChanged.AddListener(popup, [&popup](bool) { popup.OnClickMaxedCards(); });
    popup.MaxedCardsToggle = &toggle;

    GameObject& loading = GameObject::Create("Loading", &root);
    loading.AddComponent<engine::SpriteView>("load_wheel");
    popup.Loading = loading.handle();
}

}  // namespace

// The item view's template is registered as well because MakeItemViews instantiates it. This has
// to run before the popup is loaded from kTemplate.
void CardListPopup::RegisterTemplate() {
    StepBoxItemView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
