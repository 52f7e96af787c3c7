/*
 * Shows one black market offer, either as a card or as a reward picture, with its countdown,
 * remaining stock and cost. Init picks the form from the offer's contents and stores that choice,
 * which ShowDescription later uses to open the card's details or a plain message. BuyItem does not
 * buy by itself; it hands the offer to the confirmation popup, which shows it in a view of this
 * same type. An offer that cannot be drawn hides the whole view.
 */
#include "store/BlackMarketItemView.h"

#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/ButtonHandles.h"
#include "engine/HandleActive.h"
#include "engine/Renderer.h"
#include "engine/UiButton.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreItemCardData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "state/CardManager.h"
#include "store/BlackMarketConfirmationPopup.h"
#include "store/StoreBundleContentView.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/TimeTicker.h"

namespace {

// Only the first card counts. The pointer belongs to the offer's contents, so it may be used only
// while the offer is held.
const ServiceStoreItemCardData* FirstCardDrop(const ServiceStoreItemData& offer) {
    if (!offer.Contents || offer.Contents->CardDrops.empty()) return nullptr;
    return offer.Contents->CardDrops.front().get();
}

}  // namespace

void BlackMarketItemView::Awake() {
    // Wiring twice would run each handler twice for one tap.
    if (wired_) return;
    wired_ = true;
    engine::OnButtonClick(tapArea, *this, [this] { ShowDescription(); });
    engine::OnButtonClick(backgroundButton, *this, [this] { BuyItem(); });
    engine::OnButtonClick(buyButton, *this, [this] { BuyItem(); });
}

// Finds the card view on first use, made from the proxy if there is one, else taken from the
// children. It is kept, so the tap handler is added once however often Init runs. A failed search
// is not remembered and is tried again next time.
CardView* BlackMarketItemView::Card() {
    if (card_) return card_.get();
    CardView* view = nullptr;
    if (cardProxy) {
        if (engine::GameObject* made = CardView::instantiateCard(cardProxy.get())) view = made->GetComponent<CardView>();
    } else {
        view = gameObject().GetComponentInChildren<CardView>(true);
    }
    if (!view) return nullptr;
    card_ = view;
    if (engine::Button* tap = view->UIItem())
        tap->onClick.AddListener(*this, [this](engine::Vector2) { ShowDescription(); });
    return view;
}

void BlackMarketItemView::Init(std::shared_ptr<ServiceStoreItemData> offer, const StoreNavigationData& navigation) {
    offer_ = std::move(offer);
    navigation_ = navigation;
    // The view can be filled again with another offer, so the old text must not remain.
    description_.clear();
    if (!offer_) {
        SLog::Data::Warn("A black market offer without data");
        gameObject().SetActive(false);
        return;
    }
    const StoreManager* store = Managers::Store();
    const auto market = store ? store->BlackMarketData() : nullptr;
    const ServiceStoreItemCardData* drop = FirstCardDrop(*offer_);
    cardOffer_ = drop != nullptr;
    // For other offers only a card that already exists is fetched, to be hidden; none is created
    // for that.
    CardView* card = cardOffer_ ? Card() : (card_ ? card_.get() : nullptr);
    if (card) card->gameObject().SetActive(cardOffer_);
    if (contentView) contentView->gameObject().SetActive(!cardOffer_);
    if (quantityLabel) quantityLabel->gameObject().SetActive(cardOffer_ && offer_->Quantity > 1);
    if (nameLabel) nameLabel->SetText(offer_->Name);
    if (cardOffer_) {
        const CardManager* catalogue = Managers::Card();
        auto definition = catalogue ? catalogue->GetCardByID(drop->Identity.UnitId) : nullptr;
        if (!definition || !card) {
            SLog::Data::Warn("The black market card " + std::to_string(drop->Identity.UnitId) +
                             " is not in the catalogue");
            gameObject().SetActive(false);
            return;
        }
        card->Initialize(definition, 1, false, false, offer_->NumAvailable == 0, false, 0, drop->Identity.FoilID,
                         drop->Identity.IsFoil);
        if (quantityLabel) quantityLabel->SetText("x" + std::to_string(drop->Quantity));
        gameObject().SetActive(true);
    } else {
        // The list lives to the end of this branch, and the reference to its first reward must not
        // be used beyond it.
        const auto& rewards = offer_->Contents ? offer_->Contents->GetRewardList() : std::vector<StoreItemReward>{};
        if (rewards.empty()) {
            SLog::Data::Warn("The black market offer " + std::to_string(offer_->ItemID) + " has nothing to show");
            gameObject().SetActive(false);
            return;
        }
        const StoreItemReward& first = rewards.front();
        if (contentView) {
            contentView->Init(first);
            contentView->SetOnTap(nullptr);
        }
        // This text is what ShowDescription puts in its message; an item uses its descriptor, any
        // other reward its name.
        description_ = first.Type == RewardType::Item ? first.Descriptor : first.Name;
        gameObject().SetActive(true);
    }
    // Without market data the timer gets an end of 0 and a start of -1.
    if (timer) timer->Init(market ? market->EndTime : 0, market ? market->StartTime : -1, 0.25f, nullptr);
    if (offer_->NumAvailable <= 0) {
        if (contentView)
            for (engine::Renderer* renderer : contentView->gameObject().GetComponentsInChildren<engine::Renderer>(true))
                Quobbly::Utils::ScreenUtil::SetGreyShader(renderer);
    } else if (availableLabel) {
        // The limit differs for cards and items and falls back to 4 without market data. With 3
        // left of 4 the label reads "3/4".
        const int most = cardOffer_ ? (market ? market->MaxCardPurchases : 4) : (market ? market->MaxItemPurchases : 4);
        availableLabel->SetText(std::to_string(offer_->NumAvailable) + "/" + std::to_string(most));
    }
    SetActive(availableContainer, offer_->NumAvailable > 0);
    if (buyButton) {
        buyButton->SetActive(offer_->NumAvailable > 0);
        SetActive(soldOut, offer_->NumAvailable == 0);
        // The cost is filled in only while something is left to buy.
        if (offer_->NumAvailable > 0 && costDisplay) costDisplay->ShowCost(*offer_);
    }
}

void BlackMarketItemView::BuyItem() {
    // The conditions are tested at the tap, since the countdown can run out after Init has shown
    // the button.
    if (!offer_ || (timer && timer->IsEnded()) || offer_->NumAvailable <= 0) return;
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<BlackMarketConfirmationPopup>() : nullptr;
    if (!popup) return;
    // Init comes before Show, so the popup appears with its offer already filled in.
    popup->Init(offer_, navigation_);
    popup->Show();
}

void BlackMarketItemView::ShowDescription() {
    if (!offer_) return;
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (!cardOffer_) {
        popups->Message(description_, {}, {}, 4, 0, 600, 208);
        return;
    }
    // Uses the card Init has already set up and does not create one here; without it there is
    // nothing to open.
    CardView* card = card_.get();
    if (!card) return;
    if (auto* info = popups->Load<CardInfoPopup>()) {
        const ServiceStoreItemCardData* drop = FirstCardDrop(*offer_);
        const int foilID = drop ? drop->Identity.FoilID : 0;
        const bool foil = drop && drop->Identity.IsFoil;
        info->ShowUpgrade = false;
        // The record is built just for this popup, from the shown card's ID and the foil data of
        // the offer's first card.
        info->Init(std::make_shared<ServiceCardData>(card->CardID(), 1, 0, foilID, foil), card, std::nullopt,
                   std::nullopt, false);
        info->Show();
    }
}
