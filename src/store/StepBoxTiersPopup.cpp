/*
 * Lists all tiers of a step box side by side, each with its name, cost and contents, and opens the
 * list of the box's card and item pools. The popup's Init stores the offer and has RefreshContent
 * build one tier view per tier, scrolled towards the current one; tiers already passed are drawn
 * darker. Each view picks its layout by whether its tier contains specific cards. TierAt and
 * ShowPools are shared with the step box's purchase popup, so both resolve tiers and list pools
 * alike. The template builders at the end create the parts and wire the taps.
 */
#include "store/StepBoxTiersPopup.h"

#include <algorithm>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreBundleItemData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StepBoxTierData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "store/BundleContentScroller.h"
#include "store/BundleContentTemplates.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

namespace {

// Views may lack parts that failed to build, so an empty handle is skipped. The overload below
// serves handles that hold the object itself and not a component on it.
template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// Tiers count from 1 and the vector from 0, so tier 3 is entry 2. The result points into the
// item's own list: it is valid only while the record lives and the list isn't changed. Null means
// the item has no tiers at all.
const StepBoxTierData* stepbox::TierAt(const ServiceStoreItemData& item, int tier) {
    const auto* tiers = item.Contents ? &item.Contents->StepBoxTiers : nullptr;
    if (!tiers || tiers->empty()) {
        SLog::Data::Warn("The step box " + item.Name + " has no tiers");
        return nullptr;
    }
    const int count = static_cast<int>(tiers->size());
    // A number outside the list is logged and drawn as its nearest tier: with 4 tiers, 0 becomes 1
    // and 7 becomes 4.
    if (tier < 1 || tier > count) {
        SLog::Data::Warn("The step box " + item.Name + " has no tier " + std::to_string(tier) + " of " +
                         std::to_string(count) + "; drawing the nearest");
        tier = std::clamp(tier, 1, count);
    }
    return &(*tiers)[static_cast<std::size_t>(tier - 1)];
}

// A level above 0 is applied to all the cards listed; 0 or less keeps the level each pool entry
// carries. The purchase popup passes 0 and the tiers popup 1.
void stepbox::ShowPools(const ServiceStoreItemData& item, int level, bool cardsFirst) {
    PopupManager* popups = Managers::Popup();
    CardListPopup* list = popups ? popups->Load<CardListPopup>() : nullptr;
    if (!list || !item.Contents) return;
    std::vector<CardId> cards;
    for (const StepBoxCardData& card : item.Contents->StepBoxCardPool)
        cards.emplace_back(card.ID, level > 0 ? level : card.Level, card.FoilID, card.IsFoil);
    list->Init(cards, item.Contents->StepBoxItemPool, cardsFirst);
    list->Show();
}

// Fills a freshly built view for one tier. Only the greying is applied, never undone, which works
// because RefreshContent builds new views instead of reusing old ones. Without tier data the view
// stays as the template made it.
void StepBoxTierView::Init(std::shared_ptr<ServiceStoreItemData> item, int tier, bool surpassed) {
    model = std::move(item);
    const StepBoxTierData* data = model ? stepbox::TierAt(*model, tier) : nullptr;
    if (!data) return;
    // Halves the red, green and blue of the title and cost for a passed tier, and leaves alpha at
    // 1 so the text doesn't turn transparent.
    const float shade = surpassed ? 0.5f : 1.0f;
    const engine::Color colour{shade, shade, shade, 1};
    if (data->TierName && !data->TierName->empty() && TierTitleLabel) {
        TierTitleLabel->SetText(*data->TierName);
        TierTitleLabel->SetColor(colour);
    }
    if (CostDisplay) {
        CostDisplay->ShowCost(data->HardCurrencyCost, true, 0, true, model->Discount, 0);
        if (CostDisplay->CostText) CostDisplay->CostText->SetColor(colour);
    }
    if (surpassed) {
        const SpriteData grey = GreyPanelSpriteData();
        for (const auto& panel : {TitlePanel, MainPanel})
            if (panel && grey.Name) panel->SetSpriteName(*grey.Name);
    }
    // Collects the tier's card entries and passes over other kinds of content, for which the cast
    // gives null. The pointers are borrowed from the record, which the model member keeps alive.
    std::vector<const ServiceStoreBundleItemCardData*> guaranteed;
    if (data->Contents)
        for (const auto& content : *data->Contents)
            if (const auto* card = dynamic_cast<const ServiceStoreBundleItemCardData*>(content.get()))
                guaranteed.push_back(card);
    // Without specific cards the contents get the full-height scroller, and both card parts are
    // hidden. Otherwise the half-height scroller leaves room above it for the cards.
    if (guaranteed.empty()) {
        if (FullContentScroller) {
            // The scroller needs its record before it can be asked for a tier's contents.
            FullContentScroller->Init(model);
            FullContentScroller->RefreshStepBoxContent(tier);
        }
        SetShown(FullContentScroller, true);
        SetShown(HalfContentScroller, false);
        SetShown(GuaranteedCardView, false);
        SetShown(GuaranteedMultipleCardsParent, false);
        return;
    }
    if (HalfContentScroller) {
        HalfContentScroller->Init(model);
        HalfContentScroller->RefreshStepBoxContent(tier);
    }
    const CardManager* catalogue = Managers::Card();
    // A card missing from the catalogue hides its view, so an unfilled card isn't shown. The same
    // call also shows the view when the card is found.
    const auto draw = [catalogue](CardView* view, const ServiceStoreBundleItemCardData& entry) {
        auto card = catalogue ? catalogue->GetCardByID(entry.CardID) : nullptr;
        if (!view) return;
        view->gameObject().SetActive(card != nullptr);
        // The card's base level.
        if (card) view->Initialize(card, 1, false, false, false, false, 0, entry.FoilID, entry.IsFoil);
    };
    if (guaranteed.size() > 1) {
        VyxDebug::Assert(guaranteed.size() == GuaranteedMultipleCardViews.size(),
                         "More than two specific cards are being sent. Only the first two will be shown.");
        // Stops at the shorter of the two lists. With two views, a third card isn't drawn but
        // still triggers the message above.
        for (std::size_t k = 0; k < GuaranteedMultipleCardViews.size() && k < guaranteed.size(); ++k)
            draw(GuaranteedMultipleCardViews[k].get(), *guaranteed[k]);
        SetShown(GuaranteedMultipleCardsParent, true);
        SetShown(GuaranteedCardView, false);
    } else {
        // No SetShown for the single card is needed in this branch, because draw switches the view
        // on or off by whether the card was found.
        draw(GuaranteedCardView.get(), *guaranteed.front());
        SetShown(GuaranteedMultipleCardsParent, false);
    }
    SetShown(FullContentScroller, false);
    SetShown(HalfContentScroller, true);
}

// Loads the info popup on the first tap and reuses it afterwards. Unlike the purchase popup, which
// always passes level 1, this one passes the level that the tapped view shows.
void StepBoxTierView::OnCardClick(CardView& view) {
    PopupManager* popups = Managers::Popup();
    if (!infoPopup && popups) {
        if (CardInfoPopup* info = popups->GetOrLoadPopup<CardInfoPopup>()) {
            info->ShowUpgrade = false;
            infoPopup = info;
        }
    }
    if (!infoPopup) return;
    const int foilID = view.CardData() ? view.CardData()->FoilID : 0;
    auto record = std::make_shared<ServiceCardData>(view.CardID(), view.Level(), 0, foilID, view.IsFoil());
    infoPopup->Init(record, &view, std::nullopt, std::nullopt, false);
    infoPopup->Show();
}

// The info popup that this view obtained goes with it. If no card was tapped the handle is still
// empty and there is nothing to destroy.
void StepBoxTierView::OnDestroy() {
    if (infoPopup) engine::Destroy(&infoPopup->gameObject());
}

// The name is set before RefreshContent, which measures the title to size its frame. A missing
// name keeps the template's text.
StepBoxTiersPopup& StepBoxTiersPopup::Init(std::shared_ptr<ServiceStoreItemData> item) {
    Popup::Init();
    model = std::move(item);
    if (model && !model->Name.empty() && TitleLabel) TitleLabel->SetText(model->Name);
    RefreshContent();
    return *this;
}

// Old views are destroyed and the container emptied before the checks below, so an offer without
// contents leaves an empty row and not the tiers of the one before.
void StepBoxTiersPopup::RefreshContent() {
    for (const auto& view : views_)
        if (view) engine::Destroy(&view->gameObject());
    views_.clear();
    if (ContentContainer) ContentContainer->Clear();
    if (!model || !model->Contents || !ContentContainer) return;
    const StoreOfferContents& contents = *model->Contents;
    for (const StepBoxTierData& tier : contents.StepBoxTiers) {
        GameObject* object = engine::Templates::Instantiate(TierViewPrefab, &ContentContainer->gameObject());
        StepBoxTierView* view = object ? object->GetComponent<StepBoxTierView>() : nullptr;
        // A tier whose view can't be built is left out, and the others still appear.
        if (!view) continue;
        // Instantiated parts don't have to share the popup's layer, so the whole view is moved to
        // it.
        object->SetLayerRecursively(gameObject().layer());
        object->SetActive(true);
        // With tier 3 current, 1 and 2 are greyed while 3 and later keep full colour. Init looks
        // the tier up by its ID as a position counted from 1, so the IDs must follow the order of
        // the list; otherwise a view would show another tier's data.
        view->Init(model, tier.TierID, tier.TierID < contents.CurrentStepBoxTier);
        ContentContainer->AddFixedSize(*object, StepBoxTierView::kSize);
        views_.emplace_back(view);
    }
    ContentContainer->Refresh();
    if (ContentScroller) {
        // The length is read after the layout has been refreshed with all the tiers, since the
        // row's width depends on them.
        ContentScroller->SetContentLength(ContentContainer->innerWidth());
        // Scrolls to the share of tiers that lie before the current one: tier 3 of 5 gives 2 / 5 =
        // 0.4, and tier 1 gives 0. The cast keeps the division from being done in integers, and a
        // maximum of 0 would otherwise divide by zero.
        const float position = contents.MaxStepBoxTier > 0
                                   ? static_cast<float>(contents.CurrentStepBoxTier - 1) / contents.MaxStepBoxTier
                                   : 0.0f;
        // The clamp catches odd tier numbers: tier 0 of 5 would give -0.2 and is set to 0.
        ContentScroller->SetValue(std::clamp(position, 0.0f, 1.0f), false);
    }
    if (TitleBackground && TitleLabel) {
        // The frame is at least the minimum plus the padding and grows with longer titles. The
        // factor turns the label's world units into the frame's pixels.
        const float width =
            std::max(TitleLabel->preferredWidth() * MessagePopup::kPixelsPerMeter, TITLE_WIDTH_MIN) + TITLE_HORIZONTAL_PADDING;
        TitleBackground->SetDimensions({width, TitleBackground->dimensions().y});
    }
}

void StepBoxTiersPopup::OnClickInfoButton() {
    if (model) stepbox::ShowPools(*model, 1, true);
}

namespace {

using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

// The tap is wired once, when the view is built, and reads the card from the view at the time of
// the tap. So it needs no renewal when Init draws a different card there.
CardView* CardAt(GameObject& parent, const char* name, engine::Vector3 at, StepBoxTierView& view) {
    GameObject& slot = Child(name, parent, at);
    GameObject* object = CardView::instantiateCard(&slot);
    CardView* card = object ? object->GetComponent<CardView>() : nullptr;
    if (!card) return nullptr;
    object->transform().SetLocalScale({0.3f, 0.3f, 0.3f});
    if (engine::Button* tap = card->UIItem())
        tap->onClick.AddListener(view, [&view, card](engine::Vector2) { view.OnCardClick(*card); });
    return card;
}

BundleContentScroller* Scroller(GameObject& parent, const char* name, engine::Vector3 at, float scale) {
    GameObject* object = engine::Templates::Instantiate(bundlecontent::kScrollerTemplate, &parent);
    if (!object) return nullptr;
    object->SetName(name);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({scale, scale, 1});
    return object->GetComponent<BundleContentScroller>();
}

// Takes its size in pixels, unlike the positions and scales around it, which are in world units.
engine::SlicedSprite& Panel(GameObject& object, const char* sprite, engine::Vector2 pixels) {
    auto& panel = object.AddComponent<engine::SlicedSprite>();
    panel.SetSpriteName(sprite);
    panel.SetDimensions(pixels);
    return panel;
}

void BuildTierView(GameObject& root) {
    auto& view = root.AddComponent<StepBoxTierView>();
    view.MainPanel = &Panel(root, "panel_tier", {320, 560});
    GameObject& title = Child("TitlePanel", root, {0, 2.4f, 0});
    view.TitlePanel = &Panel(title, "panel_tier_title", {300, 70});
    view.TierTitleLabel = &Text(title, "TierTitle", "Tier");
    view.FullContentScroller = Scroller(root, "FullContentScroller", {0, 0.2f, 0}, 0.45f);
    view.HalfContentScroller = Scroller(root, "HalfContentScroller", {0, -0.6f, 0}, 0.45f);
    view.GuaranteedCardView = CardAt(root, "GuaranteedCard", {0, 1.2f, 0}, view);
    GameObject& pair = Child("GuaranteedMultipleCards", root, {0, 1.2f, 0});
    view.GuaranteedMultipleCardsParent = pair.handle();
    // A card that fails to build still adds an empty handle, so the list keeps two places and the
    // drawing loop passes it over.
    view.GuaranteedMultipleCardViews.emplace_back(CardAt(pair, "Card1", {-0.7f, 0, 0}, view));
    view.GuaranteedMultipleCardViews.emplace_back(CardAt(pair, "Card2", {0.7f, 0, 0}, view));
    // Hidden until Init finds more than one specific card for the tier.
    pair.SetActive(false);
    view.CostDisplay = &ShopCostDisplay::AddTo<ShopCostDisplay>(Child("Cost", root, {0, -2.4f, 0}));
}

void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<StepBoxTiersPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({11.0f, 7.4f});
    GameObject& title = Child("TitleBackground", root, {0, 3.3f, 0});
    popup.TitleBackground = &Panel(title, "title_frame", {350, 70});
    popup.TitleLabel = &Text(title, "TitleLabel", "Step Box");
    GameObject& scroll = Child("ContentScroller", root, {0, 0.1f, 0});
    auto& area = scroll.AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
    area.SetSize({10.4f, 5.8f});
    area.SetVisibleLength(10.4f);
    // The row hangs from its upper-left corner: half a tier up centres the tiers in the scroller.
    GameObject& content = Child("ContentContainer", scroll, {-5.2f, StepBoxTierView::kSize.y / 2, 0});
    auto& layout = content.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    layout.spacing = 0.2f;
    area.SetContent(&content);
    popup.ContentScroller = &area;
    popup.ContentContainer = &layout;
    GameObject& pools = Child("PoolsButton", root, {-4.6f, -3.2f, 0});
    pools.AddComponent<engine::SpriteView>("button_info").SetSize({1.6f, 0.6f});
    Tappable(pools, {1.6f, 0.6f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnClickInfoButton(); });
    Text(pools, "Label", "Pools");
    GameObject& close = Child("CloseButton", root, {5.1f, 3.3f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

// The builder instantiates two content scrollers, so their templates have to be registered as
// well, or both handles would stay empty.
void StepBoxTierView::RegisterTemplate() {
    bundlecontent::RegisterTemplates();
    templateparts::RegisterOnce(kTemplate, &BuildTierView);
}

// Registers the tier view that RefreshContent instantiates and the card list that ShowPools loads.
// The purchase popup calls this too; RegisterOnce is used so that repeated calls do no harm.
void StepBoxTiersPopup::RegisterTemplate() {
    StepBoxTierView::RegisterTemplate();
    CardListPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, &BuildPopup);
}
