/*
 * Fills a bundle panel from a store item and keeps its timer current. Init picks between a picture
 * and a loaded object, writes the texts and prices, and stores the item; a once-a-second routine,
 * started on enable and stopped on disable, reads that stored item to show the time left. A loaded
 * object arrives through a callback, where PrepareLoaded makes a card tappable or sets up a
 * mastery token. A tap on the card opens the preview popup that Awake loaded and OnDestroy
 * destroys.
 */
#include "store/SaleBundleListView.h"

#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "cardviews/MaxFusionPreviewPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Physics.h"
#include "net/TimeManager.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "store/BundleContentScroller.h"
#include "store/OfferStyleSkinner.h"
#include "store/ShopAsset.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Offset between an inventory id and a card id: PrepareLoaded turns a granted 2000045 into card
// 45.
constexpr int kMasteryShardBase = 2000000;

}  // namespace

void SaleBundleListView::Awake() {
    PopupManager* popups = Managers::Popup();
    if (MaxFusionPreviewPopup* preview = popups ? popups->Load<MaxFusionPreviewPopup>() : nullptr) {
        // Kept across hides so that one instance can serve repeated card taps; OnDestroy therefore
        // has to destroy it.
        preview->DontDestroyOnHide = true;
        maxPreviewPopup_ = preview;
    }
}

void SaleBundleListView::OnDestroy() {
    if (maxPreviewPopup_) engine::Destroy(&maxPreviewPopup_->gameObject());
}

void SaleBundleListView::OnEnable() {
    // Keeps a second loop from starting beside a running one.
    if (countdown_.IsRunning()) return;
    countdown_ = StartCoroutine(Countdown(engine::Handle<SaleBundleListView>(this)));
}

void SaleBundleListView::OnDisable() {
    if (countdown_.IsRunning()) countdown_.Stop();
    countdown_ = {};
}

// Takes a handle instead of using this, so the loop ends by itself once the view is gone.
engine::Routine SaleBundleListView::Countdown(engine::Handle<SaleBundleListView> view) {
    while (view) {
        view->RefreshCountdownDisplay();
        co_yield engine::WaitForSeconds(1.0f);
    }
}

void SaleBundleListView::Init(Popup* parent, std::shared_ptr<ServiceStoreItemData> item,
                              std::function<void()> onBuyEvent, bool forceDisplayRewards) {
    parentPopup_ = parent;
    model_ = std::move(item);
    // With no item the parts keep their old contents, but the stored null makes the next countdown
    // tick hide the timer.
    if (!model_) return;
    if (ContentScroller) ContentScroller->Init(model_);
    if (BuyButton) {
        // A panel shown again keeps one buy handler.
        BuyButton->onClick.RemoveListeners(*this);
        if (onBuyEvent)
            BuyButton->onClick.AddListener(*this, [onBuyEvent = std::move(onBuyEvent)](engine::Vector2) { onBuyEvent(); });
    }
    if (ItemNameText) ItemNameText->SetText(model_->Name);
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model_);
    if (model_->AssetPrefab) {
        if (Prefab) Prefab->gameObject().SetActive(true);
        if (ItemImage) ItemImage->gameObject().SetActive(false);
        if (model_->IsBGEItem() || model_->InShopTab("adventure")) {
            if (ShopItemAsset) ShopItemAsset->Init(model_);
        } else if (Prefab) {
            // The load may finish after the view is destroyed; the watch keeps the callback from
            // using it then.
            const engine::LifetimeWatch alive = Watch();
            Prefab->SetCallback([this, alive](engine::GameObject* loaded) {
                if (alive.Alive()) PrepareLoaded(loaded);
            });
            Prefab->LoadAsset(model_->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                              std::string(AssetPrefab::DefaultLoadingPath));
        }
    } else {
        if (Prefab) Prefab->gameObject().SetActive(false);
        if (ItemImage) {
            ItemImage->gameObject().SetActive(true);
            // A picture that cannot be set is replaced by the fallback, so the offer is not left
            // with the previous item's image.
            if (!ItemImage->SetSprite(model_->Picture)) ItemImage->SetSpriteName(kFallbackPicture);
        }
    }
    if (Prefab) Prefab->gameObject().SetLayerRecursively(Prefab->gameObject().layer());
    // The caller's flag and the item's own wish are joined by "or": either is enough to show the
    // list.
    const bool rewards = forceDisplayRewards || (model_->Contents && model_->Contents->DisplayRewardList);
    if (ContentScroller) ContentScroller->gameObject().SetActive(rewards);
    if (LimitedBanner) LimitedBanner->SetActive(model_->LimitedQuantity());
    if (LimitedText) {
        std::string text = LocalizationUtil::LocalizeMessage("Limit {x} Per Player", "Quantity Available Message");
        // With NumAvailable at 3 the English text becomes "Limit 3 Per Player"; a translation
        // without {x} is shown as it is. The 3 passed to replace is the length of the placeholder.
        if (const auto at = text.find("{x}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(model_->NumAvailable));
        LimitedText->SetText(text);
    }
    if (OfferStyle) OfferStyle->Init(model_->OfferStyle());
}

void SaleBundleListView::PrepareLoaded(engine::GameObject* loaded) {
    if (!loaded || !model_) return;
    if (auto* view = loaded->GetComponentInChildren<CardView>(true)) {
        if (auto* collider = view->gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
        // The loaded card may go away while the view lives on, so the listener holds a handle and
        // tests it at the tap.
        if (auto* button = view->gameObject().GetComponent<engine::Button>())
            button->onClick.AddListener(*this, [this, card = engine::Handle<CardView>(view)](engine::Vector2) {
                if (card) OnCardClick(*card);
            });
    }
    if (auto* token = loaded->GetComponentInChildren<ComboMasteryToken>(true)) {
        const auto& grants = model_->Contents ? model_->Contents->InventoryItems : std::nullopt;
        const CardManager* catalogue = Managers::Card();
        // The grant list, its first entry, the catalogue or the card may be missing; the token
        // then stays as it was loaded.
        if (grants && !grants->empty() && grants->front() && catalogue)
            if (auto card = catalogue->GetCardByID(grants->front()->InventoryId - kMasteryShardBase))
                token->initialize(card);
    }
}

void SaleBundleListView::OnCardClick(CardView& view) {
    if (!maxPreviewPopup_) return;
    // Level 1 is used when the view has no card data.
    const int level = view.CardData() ? view.CardData()->Level : 1;
    auto record = std::make_shared<ServiceCardData>(view.CardID(), level, 0, 0, false);
    maxPreviewPopup_->Init(std::move(record), &view);
    maxPreviewPopup_->Show();
}

void SaleBundleListView::RefreshCountdownDisplay() {
    // An EndTime of 0 means an offer without an end: no timer, and the closing step below is not
    // reached.
    if (!model_ || model_->EndTime == 0) {
        if (TimerText) TimerText->SetText("");
        if (TimerFrame) TimerFrame->SetActive(false);
        return;
    }
    if (TimerFrame) TimerFrame->SetActive(true);
    const TimeManager* clock = Managers::GameTime();
    // An EndTime of 1000 at clock 940 leaves 60 seconds. With no clock the present counts as 0, so
    // an offer with a positive EndTime is treated as still running.
    const std::int64_t remaining = model_->EndTime - (clock ? clock->seconds() : 0);
    if (TimerText)
        ScreenUtil::ShowCountdown(TimerText.get(), remaining, LocalizationUtil::LocalizeUI("Ended", "Ended"), "", false,
                                  true);
    if (remaining > 0) return;
    if (StoreManager* store = Managers::Store()) store->CheckForItemUpdates();
    if (parentPopup_) parentPopup_->Hide();
}
