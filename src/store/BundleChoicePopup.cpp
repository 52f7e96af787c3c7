/*
 * Shows a choice bundle's options as a row of panels and buys the bundle with the chosen option's
 * id. Init resets the choice and fills the panels through RefreshContent; a tapped panel only
 * reports its option, and OnOptionClick then sets _choiceID, marks the matching panel and switches
 * the buy button. Purchase passes that id to the store and closes the popup on success. Panels are
 * kept and reused when the popup is filled again. The builders near the end create the objects and
 * store the handles that this code relies on.
 */
#include "store/BundleChoicePopup.h"

#include <algorithm>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/SlicedArt.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

// Switches the component's whole object on or off; an empty handle is skipped, so a template may
// leave parts out.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

}  // namespace

// An option without contents also gives -1, which the popup treats as nothing chosen.
int BundleChoiceView::ChoiceID() const {
    return _itemData && _itemData->Contents ? _itemData->Contents->ChoiceID : -1;
}

// Both scrollers are told, since either may be the one on show. Only the selected panel's content
// tiles can be inspected; on the others, taps are left to the panel's own button.
void BundleChoiceView::Selected(bool selected) {
    _selected = selected;
    if (_fullContentScroller) _fullContentScroller->Inspectable(selected);
    if (_halfContentScroller) _halfContentScroller->Inspectable(selected);
    for (const auto& panel : _panels)
        if (panel) panel->SetSpriteName(selected ? _selectedPanelSprite : _unselectedPanelSprite);
}

// Chooses between two layouts. An option with a guaranteed card shows that card beside the
// half-width scroller; one without shows the full-width scroller alone. The card is the first card
// entry in the bundle contents or, failing that, the first card drop with a positive id.
void BundleChoiceView::Populate(std::shared_ptr<ServiceStoreItemData> option) {
    _itemData = std::move(option);
    if (!_itemData) return;
    if (_tierTitleLabel) _tierTitleLabel->SetText(_itemData->Name);
    int cardID = 0, level = 1;
    if (const StoreOfferContents* contents = _itemData->Contents.get()) {
        for (const auto& content : contents->BundleContents()) {
            if (const auto* card = dynamic_cast<const ServiceStoreBundleItemCardData*>(content.get())) {
                cardID = card->CardID;
                level = card->CardLevel;
                break;
            }
        }
        // Reached when there is no card entry or the first one has no positive id. A drop replaces
        // both id and level, so the two come from the same source.
        if (cardID <= 0) {
            const auto drop = std::find_if(contents->CardDrops.begin(), contents->CardDrops.end(),
                                           [](const auto& d) { return d && d->CardID() > 0; });
            if (drop != contents->CardDrops.end()) {
                cardID = (*drop)->CardID();
                level = (*drop)->CardLevel();
            }
        }
    }
    // Only the scroller about to be shown is filled. The hidden one may still hold an earlier
    // option's tiles until its layout is needed again.
    if (cardID > 0) {
        if (_halfContentScroller) _halfContentScroller->Init(_itemData);
        ShowGuaranteedCard(cardID, level);
    } else {
        if (_fullContentScroller) _fullContentScroller->Init(_itemData);
        SetShown(_guaranteedCardView, false);
    }
    SetShown(_halfContentScroller, cardID > 0);
    SetShown(_fullContentScroller, cardID <= 0);
    if (_cost) _cost->ShowCost(*_itemData);
}

// An id the catalogue does not know, or a missing catalogue, hides the card view; the half-width
// layout chosen by Populate stays.
void BundleChoiceView::ShowGuaranteedCard(int cardID, int level) {
    if (!_guaranteedCardView) return;
    const CardManager* catalogue = Managers::Card();
    auto card = catalogue ? catalogue->GetCardByID(cardID) : nullptr;
    SetShown(_guaranteedCardView, card != nullptr);
    if (card) _guaranteedCardView->Initialize(card, level);
}

// Does not mark the panel itself: the listening popup decides which panel is selected, so that
// choosing one also clears the others.
void BundleChoiceView::OnButtonClick() {
    if (OnClick.listenerCount() > 0) OnClick.Invoke(_itemData);
}

void BundleChoiceView::OnGuaranteedCardClick() {
    CardView* view = _guaranteedCardView.get();
    PopupManager* popups = Managers::Popup();
    if (!view || !view->Model() || !popups) return;
    // The info popup is fetched on the first tap and kept for later ones. ShowUpgrade is turned
    // off when it is fetched, before it is first shown from here.
    if (!_infoPopup) {
        if (CardInfoPopup* info = popups->GetOrLoadPopup<CardInfoPopup>()) {
            info->ShowUpgrade = false;
            _infoPopup = info;
        }
    }
    if (!_infoPopup) return;
    // The info popup works on a card record, so one is made from the id and level on display.
    auto record = std::make_shared<ServiceCardData>(view->CardID(), view->Level(), 0, 0, false);
    _infoPopup->Init(record, view, std::nullopt, std::nullopt, false);
    _infoPopup->Show();
}

BundleChoicePopup& BundleChoicePopup::Init(std::shared_ptr<ServiceStoreItemData> storeItem,
                                           StoreNavigationData navigationData) {
    Popup::Init();
    _storeItemData = std::move(storeItem);
    _navigationData = std::move(navigationData);
    if (_titleLabel) _titleLabel->SetText(_storeItemData ? _storeItemData->Name : std::string());
    if (_description) _description->SetText(_storeItemData ? _storeItemData->Desc : std::string());
    // The choice must be cleared before RefreshBuyButton, which reads it; otherwise a reused popup
    // could open with the last bundle's id ready to buy.
    _choiceID = -1;
    RefreshBuyButton();
    if (_storeItemData)
        for (const auto& display : _costDisplays)
            if (display) display->ShowCost(*_storeItemData);
    // Panels survive from one Init to the next, so an earlier selection is cleared here. The
    // scrollers remember the flag and apply it to the tiles that RefreshContent adds next.
    for (const auto& view : views_)
        if (view) view->Selected(false);
    RefreshContent();
    return *this;
}

// Exactly one of the two buttons is meant to show. An id of 0 counts as a choice; only negative
// values bring up the disabled button.
void BundleChoicePopup::RefreshBuyButton() {
    SetShown(_buyButton, _choiceID >= 0);
    if (_disabledBuyButton) _disabledBuyButton->SetActive(_choiceID < 0);
}

// Grows the set of panels to the number of options but never shrinks it: with three panels and two
// options the third is hidden, and with two panels and four options two more are made. Empty
// options are dropped first, so the panels in use stay contiguous.
void BundleChoicePopup::RefreshContent() {
    std::vector<std::shared_ptr<ServiceStoreItemData>> options;
    if (_storeItemData && _storeItemData->Contents) {
        for (const auto& option : _storeItemData->Contents->ChoiceOptions) {
            if (option)
                options.push_back(option);
            else
                SLog::Data::Warn("The choice bundle " + _storeItemData->Name + " has an empty option");
        }
    }
    if (options.empty()) SLog::Data::Warn("The choice bundle has no options");
    GameObject* list = _bundleChoiceList ? &_bundleChoiceList->gameObject() : nullptr;
    while (list && views_.size() < options.size()) {
        GameObject* object = engine::Templates::Instantiate(BundleChoiceView::kTemplate, list);
        BundleChoiceView* view = object ? object->GetComponent<BundleChoiceView>() : nullptr;
        // Without this exit the loop would never end, since views_ does not grow when the template
        // fails.
        if (!view) break;
        // The panel is made after the popup, so it has to be moved to the popup's layer
        // explicitly.
        object->SetLayerRecursively(gameObject().layer());
        _bundleChoiceList->AddFixedSize(*object, BundleChoiceView::kSize);
        views_.emplace_back(view);
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        if (!views_[i]) continue;
        views_[i]->gameObject().SetActive(i < options.size());
        if (i < options.size()) views_[i]->Populate(options[i]);
        // Once per view however often the content is refreshed.
        views_[i]->OnClick.RemoveListeners(*this);
        views_[i]->OnClick.AddListener(
            *this, [this](const std::shared_ptr<ServiceStoreItemData>& option) { OnOptionClick(option); });
    }
    if (_bundleChoiceList) _bundleChoiceList->Refresh();
    if (_titleContainer && _titleLabel) {
        // The label's width is converted to the frame's pixel units, held to the minimum and then
        // padded. A 240 pixel title gives 300 + 50 = 350, and a 420 pixel one gives 470. The
        // height is kept.
        const float width = std::max(_titleLabel->preferredWidth() * MessagePopup::kPixelsPerMeter, TITLE_WIDTH_MIN) +
                            TITLE_HORIZONTAL_PADDING;
        _titleContainer->SetDimensions({width, _titleContainer->dimensions().y});
    }
}

void BundleChoicePopup::OnOptionClick(const std::shared_ptr<ServiceStoreItemData>& option) {
    _choiceID = option && option->Contents ? option->Contents->ChoiceID : -1;
    // Hidden panels are passed over because they may still hold an option of an earlier bundle
    // whose id matches.
    for (const auto& view : views_)
        if (view && view->gameObject().activeSelf()) view->Selected(view->ChoiceID() == _choiceID);
    RefreshBuyButton();
}

void BundleChoicePopup::Purchase() {
    StoreManager* store = Managers::Store();
    if (!store || !_storeItemData) return;
    // Touch stays off until the reply arrives, so a second tap cannot start another purchase
    // meanwhile.
    IsTouchEnabled(false);
    // The popup may be destroyed before the reply comes, so the callback tests this watch before
    // it touches any member.
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        _storeItemData, _navigationData,
        [this, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            // On failure the popup stays open with its choice intact, so the player can try again.
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, _choiceID, this, false, false);
}

void BundleChoicePopup::OnHide() {
    Popup::OnHide();
    // Reports the exit with the navigation data and bundle given to Init, so both must still be
    // held at this point.
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Exit, _storeItemData.get());
}

namespace {

using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// Returns null when the template yields no object or no scroller component; Populate tests the
// handles before use.
BundleContentScroller* Scroller(GameObject& parent, const char* name, engine::Vector3 at) {
    GameObject* object = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->transform().SetLocalPosition(at);
    return object->GetComponent<BundleContentScroller>();
}

void BuildView(GameObject& root) {
    auto& view = root.AddComponent<BundleChoiceView>();
    auto& panel = root.AddComponent<engine::SpriteView>(view._unselectedPanelSprite);
    panel.SetSize(BundleChoiceView::kSize);
    view._panels.emplace_back(&panel);
    view._tierTitleLabel = &Text(root, "TierTitle", {}, {0, 1.9f, 0});
    view._fullContentScroller = Scroller(root, "FullContentScroller", {0, 0.2f, 0});
    // Sits 0.7 to the right to make room for the guaranteed card centred at -0.8.
    view._halfContentScroller = Scroller(root, "HalfContentScroller", {0.7f, 0.2f, 0});
    GameObject& cardSlot = Child("GuaranteedCard", root, {-0.8f, 0.6f, 0});
    if (GameObject* card = CardView::instantiateCard(&cardSlot)) {
        card->transform().SetLocalScale({0.35f, 0.35f, 0.35f});
        view._guaranteedCardView = card->GetComponent<CardView>();
        // The card has its own button, so tapping it opens the card's details, while the root's
        // button selects the option.
        if (engine::Button* tap = view._guaranteedCardView ? view._guaranteedCardView->UIItem() : nullptr)
            tap->onClick.AddListener(view, [&view](engine::Vector2) { view.OnGuaranteedCardClick(); });
    }
    GameObject& cost = Child("Cost", root, {0, -1.7f, 0});
    view._cost = &ShopCostDisplay::AddTo<ShopCostDisplay>(cost);
    view._button = &Tappable(root, BundleChoiceView::kSize);
    view._button->onClick.AddListener(view, [&view](engine::Vector2) { view.OnButtonClick(); });
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<BundleChoicePopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.4f});
    GameObject& title = Child("TitleContainer", root, {0, 3.2f, 0});
    auto& frame = title.AddComponent<engine::SlicedSprite>();
    frame.SetSpriteName("title_frame");
    // Starts at 300 + 50 = 350, the narrowest width RefreshContent can set.
    frame.SetDimensions({BundleChoicePopup::TITLE_WIDTH_MIN + BundleChoicePopup::TITLE_HORIZONTAL_PADDING, 70});
    popup._titleContainer = &frame;
    popup._titleLabel = &Text(title, "TitleLabel");
    popup._description = &Text(root, "Description", {}, {0, 2.5f, 0});
    // The row starts at its upper-left corner: its top sits just under the description.
    GameObject& list = Child("BundleChoiceList", root, {-4.7f, 2.2f, 0});
    // Three panels with their gaps take 3 * 3.0 + 2 * 0.2 = 9.4, so a row starting at -4.7 ends at
    // 4.7 and is centred in the popup.
    auto& layout = list.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    layout.spacing = 0.2f;
    popup._bundleChoiceList = &layout;
    GameObject& buy = Child("BuyButton", root, {0, -3.0f, 0});
    engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
    popup._buyButton = &Tappable(buy, {2.6f, 0.8f});
    popup._buyButton->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Purchase(); });
    auto& display = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(Child("Cost", buy));
    display._IAPCostText = &Text(buy, "IAPCostText");
    popup._costDisplays.emplace_back(&display);
    // Shares the buy button's place and size, and RefreshBuyButton swaps the two.
    GameObject& disabled = Child("DisabledBuyButton", root, {0, -3.0f, 0});
    engine::Sliced(disabled.AddComponent<engine::SpriteView>("button_disabled")).SetSize({2.6f, 0.8f});
    Text(disabled, "Label", "Choose one");
    popup._disabledBuyButton = disabled.handle();
    GameObject& close = Child("CloseButton", root, {5.1f, 3.3f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

// The panel's builder instantiates the content scroller, so the bundle content templates go first.
void BundleChoiceView::RegisterTemplate() {
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, &BuildView);
}

// RefreshContent instantiates option panels by template name, so their template is registered with
// the popup's.
void BundleChoicePopup::RegisterTemplate() {
    BundleChoiceView::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
