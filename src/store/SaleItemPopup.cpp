/*
 * Presents one store item in a classic or a feature look and sells it. Init fills the shared texts
 * and tries ShowFeature when the item asks for it, falling back to ShowClassic if no card matches.
 * Init has to come before showing, because the state it leaves decides which routines OnShow
 * starts: one changes the featured card, the other writes the rotation time. Both stop in OnHide.
 * Buying passes through a confirmation if the item requires one, then the StoreManager, whose
 * reply turns touch back on and hides the popup on success.
 */
#include "store/SaleItemPopup.h"

#include "assets/AssetBundleManager.h"
#include "cardviews/CardListPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "core/StringFormat.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "store/OfferStyleSkinner.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

template <class C>
void SetShown(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// A plain function wins over the template for this exact handle type, so game objects are switched
// directly.
void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Subtracted from a granted inventory id to get the id of the card shown on a mastery token.
constexpr int kMasteryShardBase = 2000000;

// Without a clock the time is 0, and a RotationTime of 5000 then reads as 5000 seconds left.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// The bundle the card's picture is drawn from once sprites have moved; 0 for the application's own.
int PictureBundle(const Quobbly::Data::Card& card) {
    const SpriteData picture = card.Picture();
    const Ostrolux::AssetBundleManager* assets = Managers::Assets();
    return assets ? assets->GetMovedSpriteData(picture).BundleId : picture.BundleId;
}

}  // namespace

// Can run again on the same popup, with another item or none: texts are rewritten or emptied and
// the feature state is cleared before a look is chosen. With no item it ends early, before the
// cost displays and the tracking.
SaleItemPopup& SaleItemPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation,
                                   const std::string& descOverride) {
    Popup::Init();
    model_ = std::move(item);
    navigationData_ = std::move(navigation);
    if (ItemNameText) ItemNameText->SetText(model_ ? model_->Name : std::string());
    // An override wins over the item's own text; the double popup passes an empty one and so gets
    // Desc.
    if (ItemDescription)
        ItemDescription->SetText(!descOverride.empty() ? descOverride
                                 : model_              ? model_->Desc
                                                       : std::string());
    if (ItemQuantity) {
        const bool several = model_ && model_->Quantity > 1;
        ItemQuantity->gameObject().SetActive(several);
        if (several) ItemQuantity->SetText(StringFormat::Format("x{0}", model_->Quantity));
    }
    if (ItemPrice) ItemPrice->SetText(model_ ? PriceText(*model_) : std::string());
    SetShown(NewTag, false);
    // Cards of an earlier offer must go before the choice below: OnShow tests featureDisplay_ and
    // OnFeatureClick lists _featureCards.
    featureDisplay_ = false;
    featured_ = nullptr;
    _featureCards.clear();
    if (!model_) return *this;
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model_);
    // Feature is tested here because ShowFeature dereferences it without asking. ShowFeature then
    // runs inside the next condition, and its false result leads to the classic look.
    const bool wantsFeature = model_->Contents && model_->Contents->IsDisplayV2 && model_->Contents->Feature;
    if (!wantsFeature || !ShowFeature()) ShowClassic();
    SetShown(DropRateButton, !model_->DropRateData.empty());
    SetShown(DropRateButtonV2, !model_->DropRateData.empty());
    if (Prefab) Prefab->gameObject().SetLayerRecursively(Prefab->gameObject().layer());
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigationData_, StoreNavigationAction::Navigate, model_.get());
    return *this;
}

// Expects model_ to be set; Init calls it after its null test. The sources are tried in a fixed
// order: object template, single card, picture. Each case also switches off the parts of the other
// two, since an earlier Init may have left them on.
void SaleItemPopup::ShowClassic() {
    SetShown(Content, true);
    SetShown(ContentV2, false);
    if (OfferStyle) OfferStyle->Init(model_->OfferStyle());
    if (Frame) Frame->transform().SetLocalPosition({0, 2, 0});
    if (model_->AssetPrefab) {
        SetShown(Prefab, true);
        SetShown(ItemImage, false);
        SetShown(_singleCardPreview, false);
        if (Prefab) {
            const engine::LifetimeWatch alive = Watch();
            Prefab->SetCallback([this, alive](GameObject* loaded) {
                if (alive.Alive()) PrepareLoaded(loaded);
            });
            Prefab->LoadAsset(model_->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
        }
        return;
    }
    const CardManager* catalogue = Managers::Card();
    // A CardID of 0 or less means no card; a lookup that yields null is treated the same, and both
    // fall through to the picture.
    const auto card = model_->CardID > 0 && catalogue ? catalogue->GetCardByID(model_->CardID) : nullptr;
    if (card && _singleCardPreview) {
        SetShown(Prefab, false);
        SetShown(ItemImage, false);
        SetShown(_singleCardPreview, true);
        _singleCardPreview->Initialize(card, 1);
        return;
    }
    SetShown(Prefab, false);
    SetShown(_singleCardPreview, false);
    SetShown(ItemImage, true);
    if (ItemImage && !ItemImage->SetSprite(model_->Picture)) {
        // The image's own collection has no such sprite; a sprite known by name may still draw.
        ItemImage->SetSpriteName(model_->Picture.empty() ? kFallbackPicture : model_->Picture);
    }
}

// Returns false before changing anything on screen when no card is left, so Init can still draw
// the classic look. On success featureDisplay_ tells OnShow to start the cycle.
bool SaleItemPopup::ShowFeature() {
    const CardManager* catalogue = Managers::Card();
    if (catalogue) _featureCards = catalogue->GetAllCardsByFeature(*model_->Contents->Feature, Now());
    // FeatureCycle and OnFeatureClick dereference the entries without a test, so nulls are dropped
    // once here.
    std::erase(_featureCards, nullptr);
    if (_featureCards.empty()) {
        // Nothing to feature: the offer keeps its classic look rather than an empty card.
        SLog::IAP::Warn("SaleItemPopup: no card matches the feature filter of store item " +
                        std::to_string(model_->ItemID) + "; showing the classic display");
        return false;
    }
    featureDisplay_ = true;
    SetShown(Content, false);
    SetShown(ContentV2, true);
    if (OfferStyleV2) OfferStyleV2->Init(model_->OfferStyle());
    if (PackDescription) PackDescription->SetText(model_->Desc);
    if (PackDescription2) PackDescription2->SetText(model_->Desc2);
    if (Frame) Frame->transform().SetLocalPosition({0, 3, 0});
    if (RotationTimeText) {
        RotationTimeText->gameObject().SetActive(model_->RotationTime > 0);
        if (model_->RotationTime > 0) RotationTimeText->SetText(LocalizationUtil::LocalizeUI(kRotationPrefix));
    }
    // The result is used directly as an index, so the pick relies on Range leaving out its upper
    // bound: with 4 cards the valid results are 0 to 3. If the card view is not loaded yet,
    // ShowFeatureCard just remembers the card and OnFeatureLoaded draws it.
    ShowFeatureCard(_featureCards[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(_featureCards.size())))]);
    if (PackAsset) {
        const engine::LifetimeWatch alive = Watch();
        PackAsset->SetCallback([this, alive](GameObject* loaded) {
            if (alive.Alive()) OnFeatureLoaded(loaded);
        });
        // Loads a general card object at half scale; the featured card is put on it afterwards.
        ServiceAssetPrefabData card;
        card.assetName = "Card";
        card.assetScale = 0.5f;
        PackAsset->LoadAsset(card, std::string(AssetPrefab::DefaultPrefix),
                             std::string(AssetPrefab::DefaultLoadingPath));
    }
    return true;
}

void SaleItemPopup::OnFeatureLoaded(GameObject* loaded) {
    CardView* view = loaded ? loaded->GetComponentInChildren<CardView>(true) : nullptr;
    // Assigned before the null test, so a load without a CardView clears the old handle.
    _featureCard = view;
    if (!view) return;
    if (auto* collider = view->gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
    if (auto* button = view->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(*this, [this](engine::Vector2) { OnFeatureClick(); });
    if (featured_) view->Initialize(featured_, 1);
}

void SaleItemPopup::ShowFeatureCard(std::shared_ptr<const Quobbly::Data::Card> card) {
    featured_ = std::move(card);
    if (!featured_) return;
    if (_featureCard) _featureCard->Initialize(featured_, 1);
    // Set anew at each change, as the tag follows the age of the card on view. A release time in
    // the future gives a negative age, which passes any positive limit.
    SetShown(NewTag, Now() - featured_->ReleaseTime < kNewCardSeconds);
}

void SaleItemPopup::OnShow() {
    Popup::OnShow();
    // Showing the popup again must not leave two loops of a kind running, so old ones are stopped
    // first.
    if (cycle_.IsRunning()) cycle_.Stop();
    if (rotation_.IsRunning()) rotation_.Stop();
    if (featureDisplay_) cycle_ = StartCoroutine(FeatureCycle(engine::Handle<SaleItemPopup>(this)));
    if (model_ && model_->RotationTime > 0)
        rotation_ = StartCoroutine(RotationCountdown(engine::Handle<SaleItemPopup>(this)));
}

// Picks a random card, loads its picture's bundle and then shows it. It takes a handle in place of
// this because the popup can vanish during either wait, and tests it again after both.
engine::Routine SaleItemPopup::FeatureCycle(engine::Handle<SaleItemPopup> popup) {
    while (popup) {
        // Waits first, since ShowFeature has already chosen a card.
        co_yield engine::WaitForSeconds(kFeatureCycleSeconds);
        if (!popup || popup->_featureCards.empty()) co_return;
        // The copied pointer keeps the card alive if Init clears the list during the wait below.
        // The same card may come up twice in a row.
        auto card = popup->_featureCards[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(popup->_featureCards.size())))];
        Ostrolux::AssetBundleManager* assets = Managers::Assets();
        // An id of 0 needs no load. Otherwise the old card stays up until the wait for the bundle
        // is over.
        if (const int bundle = PictureBundle(*card); bundle > 0 && assets) {
            assets->LoadBundle(bundle, false);
            co_yield assets->WaitForLoading(true);
        }
        if (!popup) co_return;
        popup->ShowFeatureCard(std::move(card));
    }
}

engine::Routine SaleItemPopup::RotationCountdown(engine::Handle<SaleItemPopup> popup) {
    while (popup) {
        popup->WriteRotation();
        co_yield engine::WaitForSeconds(1.0);
    }
}

void SaleItemPopup::WriteRotation() {
    if (!model_ || !RotationTimeText) return;
    // RotationTime is a point in time, not a length: 5000 at clock 4400 leaves 600 seconds.
    ScreenUtil::ShowCountdown(RotationTimeText.get(), model_->RotationTime - Now(), "",
                              LocalizationUtil::LocalizeUI(kRotationPrefix), false, false);
}

// Opens a list of the cards that matched the feature, not just the one on view.
void SaleItemPopup::OnFeatureClick() {
    PopupManager* popups = Managers::Popup();
    CardListPopup* list = popups ? popups->Load<CardListPopup>() : nullptr;
    if (!list || _featureCards.empty()) return;
    std::vector<CardId> entries;
    for (const auto& card : _featureCards) entries.emplace_back(card->ID, 1, 0, false);
    list->Init(entries);
    list->Show();
}

// Readies the object loaded for the classic look. A card's collider is switched on, and a mastery
// token gets its card from the first granted inventory item: 2000045 minus the base is card 45.
void SaleItemPopup::PrepareLoaded(GameObject* loaded) {
    if (!loaded || !model_) return;
    if (auto* view = loaded->GetComponentInChildren<CardView>(true)) {
        if (auto* collider = view->gameObject().GetComponent<engine::BoxCollider>())
            collider->SetEnabled(true);
    }
    if (auto* token = loaded->GetComponentInChildren<ComboMasteryToken>(true)) {
        const auto& grants = model_->Contents ? model_->Contents->InventoryItems : std::nullopt;
        const CardManager* catalogue = Managers::Card();
        if (grants && !grants->empty() && grants->front() && catalogue) {
            if (auto card = catalogue->GetCardByID(grants->front()->InventoryId - kMasteryShardBase))
                token->initialize(card);
        }
    }
}

void SaleItemPopup::OnBuyItem() {
    if (!model_) return;
    if (!model_->RequireConfirmation) {
        Buy();
        return;
    }
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    // Without a confirmation popup nothing is bought, so an item that requires consent does not
    // slip past it.
    if (!confirm) return;
    const engine::LifetimeWatch alive = Watch();
    confirm->Init("", kConfirmMessage, [this, alive](bool confirmed) {
        if (confirmed && alive.Alive()) Buy();
    });
    confirm->Show();
}

// Sends -1 for the choice id, whatever the item's Contents hold. Touch goes off before the request
// to keep a second tap from starting another purchase while one is pending, and the watch guards
// against a reply that outlives the popup.
void SaleItemPopup::Buy() {
    StoreManager* store = Managers::Store();
    if (!store) return;
    IsTouchEnabled(false);
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        model_, navigationData_,
        [this, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, false);
}

void SaleItemPopup::OnDropRateButtonPressed() {
    if (!model_) return;
    if (PopupManager* popups = Managers::Popup())
        popups->Message(model_->DropRateData, {}, {}, 4, 0, 600, 208);
}

void SaleItemPopup::OnHide() {
    // Stopped so that a hidden popup does not go on loading card bundles; OnShow starts them
    // again.
    if (cycle_.IsRunning()) cycle_.Stop();
    if (rotation_.IsRunning()) rotation_.Stop();
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigationData_, StoreNavigationAction::Exit, model_.get());
}

// The order of the tests matters: an IAP item shows DisplayPrice as supplied, and just the others
// get a formatted number, from the item amount or from Cost().
std::string SaleItemPopup::PriceText(const ServiceStoreItemData& item) {
    if (item.IsIAP()) return item.DisplayPrice;
    if (item.IsItemCost()) return StringFormat::Format("{0:N0}", item.ItemCostAmount);
    return StringFormat::Format("{0:N0}", item.Cost());
}

// Prepares both looks at once, with the feature container hidden until ShowFeature turns it on.
// The handles stored in the popup spare the other methods a lookup by name.
void SaleItemPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<SaleItemPopup>();
        // The frame moves with the display: a little lower under the classic one.
        GameObject& frame = Child("Frame", root, {0, 2, 0});
        // With Frame at height 2 the sprite lies at -0.5; the feature look's 3 raises it to 0.5.
        auto& frameSprite = engine::Sliced(
            Child("Sprite", frame, {0, -2.5f, 0}).AddComponent<engine::SpriteView>("popup_frame"));
        frameSprite.SetSize({8.0f, 7.0f});
        popup.Frame = frame.handle();
        popup.ItemNameText = &Text(root, "ItemNameText", {}, {0, 2.4f, 0});
        // At the picture's lower right corner, as the count of what the picture shows.
        popup.ItemQuantity = &Text(root, "ItemQuantity", {}, {1.35f, 0.15f, -0.02f});
        popup.ItemPrice = &Text(root, "ItemPrice", {}, {0, -1.6f, 0});
        // Init writes this text but does not turn the label on; the buy button carries the visible
        // cost.
        popup.ItemPrice->gameObject().SetActive(false);
        GameObject& content = Child("Content", root, {0, 0.9f, 0});
        popup.Content = content.handle();
        // The feature display has its own texts.
        popup.ItemDescription = &Text(content, "ItemDescription", {}, {0, -1.5f, 0});
        auto& image = Child("ItemImage", content).AddComponent<engine::SpriteView>();
        image.SetSize({2.4f, 1.8f});
        popup.ItemImage = &image;
        popup.Prefab = &Child("Prefab", content).AddComponent<AssetPrefab>();
        auto& skinner = root.AddComponent<OfferStyleSkinner>();
        skinner.popupBackground = &frameSprite;
        popup.OfferStyle = &skinner;
        // Used once per look. The listener's reference is to the popup component, not to a local
        // object, so it still holds after the builder returns.
        const auto dropRates = [&popup](GameObject& parent, engine::Vector3 at) -> GameObject& {
            GameObject& rates = Child("DropRateButton", parent, at);
            Tappable(rates, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
                popup.OnDropRateButtonPressed();
            });
            Text(rates, "Label", "?");
            return rates;
        };
        popup.DropRateButton = dropRates(content, {-3.2f, -3.0f, 0}).handle();

        // The feature display: the featured card on the left, the pack's texts on the right.
        GameObject& featured = Child("ContentV2", root, {0, 0.6f, 0});
        popup.ContentV2 = featured.handle();
        GameObject& pack = Child("PackAsset", featured, {-1.9f, 0.2f, 0});
        popup.PackAsset = &pack.AddComponent<AssetPrefab>();
        GameObject& tag = Child("NewTag", featured, {-2.9f, 1.4f, -0.05f});
        engine::Sliced(tag.AddComponent<engine::SpriteView>("badge_new")).SetSize({0.9f, 0.45f});
        Text(tag, "Label", "NEW");
        popup.NewTag = tag.handle();
        popup.PackDescription = &Text(featured, "PackDescription", {}, {1.6f, 1.0f, 0});
        popup.PackDescription2 = &Text(featured, "PackDescription2", {}, {1.6f, 0.2f, 0});
        popup.RotationTimeText = &Text(featured, "RotationTimeText", {}, {1.6f, -0.6f, 0});
        popup.DropRateButtonV2 = dropRates(featured, {-3.2f, -2.7f, 0}).handle();
        auto& skinnerV2 = featured.AddComponent<OfferStyleSkinner>();
        // Both skinners work on the same frame sprite, and Init runs just the one of the chosen
        // look.
        skinnerV2.popupBackground = &frameSprite;
        popup.OfferStyleV2 = &skinnerV2;
        featured.SetActive(false);

        GameObject& buy = Child("BuyButton", root, {0, -2.1f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
        Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.OnBuyItem();
        });
        GameObject& cost = Child("Cost", buy);
        auto& display = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(cost);
        display._IAPCostText = &Text(buy, "IAPCostText");
        popup.CostDisplays.emplace_back(&display);
        GameObject& close = Child("CloseButton", root, {3.6f, 2.6f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}
