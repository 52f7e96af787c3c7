/*
 * Fills and runs two popups about a battleground effect: one presents its store offer, the other
 * the cards it affects. Both take their data in Init and cope with a missing effect by logging a
 * warning and leaving the description empty. The announcement settles its offer in OnShow and
 * passes it to the store in OpenOffer. The card popup builds a fixed pool of views in
 * LoadScroller, reveals it in OnAfterShow, and from then on reassigns the views to card ids as the
 * content scrolls. cardViews_ and shownIds_ run in parallel, one entry per view.
 */
#include "events/BGEPopups.h"

#include <algorithm>

#include "battle/CombatManager.h"
#include "cardviews/CardCycler.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "events/EventViewMath.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/ShopAsset.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/TimeTicker.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Prefers the combat manager's record for the effect id and falls back to the one the event
// carries, so there is still a text and an icon when the manager is absent or does not know the
// id. Null only when the event carries no effect.
std::shared_ptr<const ServiceCombatBattlegroundEffectData> EventEffect(const ServiceEventData& event) {
    if (!event.BGE) return nullptr;
    const CombatManager* combat = Managers::Combat();
    auto known = combat ? combat->GetBattlegroundEffect(event.BGE->EffectID) : nullptr;
    return known ? known : event.BGE;
}

}  // namespace

// --- Announcement ---

BGEAnnouncementPopup& BGEAnnouncementPopup::Init(std::shared_ptr<ServiceEventData> event,
                                                 std::shared_ptr<ServiceStoreItemData> storeItem,
                                                 StoreNavigationData navigation) {
    Popup::Init();
    navigation_ = std::move(navigation);
    event_ = std::move(event);
    storeItem_ = std::move(storeItem);
    effect_ = event_ ? EventEffect(*event_) : nullptr;
    if (!effect_) SLog::Data::Warn("BGEAnnouncementPopup | Init | the event has no battleground effect");
    if (bgeDescription)
        bgeDescription->SetText(effect_ ? LocalizationUtil::LocalizeUI(effect_->Description) : std::string());
    if (bgeTraitSprite && effect_) bgeTraitSprite->SetSpriteName(effect_->Icon);
    if (ticker && event_) ticker->Init(event_->EndTime, -1, 0, {});
    if (storeItem_) {
        if (storeItemPrefab) storeItemPrefab->Init(storeItem_);
        if (costDisplay) costDisplay->ShowCost(*storeItem_);
        if (cardCycler && storeItem_->Contents) {
            std::vector<ServiceStoreItemCardData> drops;
            // The cycler takes the card records by value, so the drops are copied out of their
            // pointers and null entries are left out.
            for (const auto& drop : storeItem_->Contents->CardDrops)
                if (drop) drops.push_back(*drop);
            cardCycler->Init(std::move(drops));
        }
    }
    return *this;
}

void BGEAnnouncementPopup::OpenOffer() {
    StoreManager* store = Managers::Store();
    if (store && storeItem_) store->ShowPurchasePrompt(storeItem_, navigation_);
}

// The item named by the event is tried first, then the store's own effect offer. With neither, or
// without a store manager, the popup hides again at once, even if Init was given an item.
void BGEAnnouncementPopup::OnShow() {
    Popup::OnShow();
    const StoreManager* store = Managers::Store();
    std::shared_ptr<ServiceStoreItemData> offer;
    if (store && event_ && event_->StoreItem > 0) offer = store->GetStoreItemByID(event_->StoreItem);
    if (!offer && store) offer = store->GetBGEItem();
    if (!offer) {
        Hide();
        return;
    }
    // An item passed to Init wins over the one looked up here.
    if (!storeItem_) storeItem_ = std::move(offer);
}

// --- Affected cards ---

BGEAffectedCardsPopup& BGEAffectedCardsPopup::Init(std::shared_ptr<const ServiceCombatBattlegroundEffectData> effect) {
    Popup::Init();
    effect_ = std::move(effect);
    if (!effect_) SLog::Data::Warn("BGEAffectedCardsPopup | Init | no effect");
    if (BGEIcon && effect_) BGEIcon->SetSpriteName(effect_->Icon);
    if (DescriptionLabel)
        DescriptionLabel->SetText(effect_ ? LocalizationUtil::LocalizeUI(effect_->Description) : std::string());
    if (Loading) Loading->SetActive(true);
    if (CardScroller) CardScroller->gameObject().SetActive(false);
    // A missing effect or card list gives an empty grid, in which OnScrollCardScroller hides the
    // views.
    cardIds_ = effect_ && effect_->AffectedCards ? *effect_->AffectedCards : std::vector<int>{};
    LoadScroller();
    return *this;
}

void BGEAffectedCardsPopup::LoadScroller() {
    if (!CardScroller || !CardScroller->content()) return;
    engine::GameObject& content = *CardScroller->content();
    // The views are instantiated once; a later Init finds the pool filled and only resets the ids
    // and the content length.
    if (cardViews_.empty()) {
        for (int i = 0; i < kCardViews; ++i) {
            engine::GameObject* object = engine::Templates::Instantiate(CardPrefab, &content);
            if (!object) break;
            object->SetLayerRecursively(gameObject().layer());
            object->transform().SetLocalScale({0.5f, 0.5f, 1});
            auto* view = object->GetComponent<CardView>();
            if (!view) continue;
            if (auto* touch = object->GetComponent<engine::Button>()) {
                engine::Handle<CardView> tapped = view;
                touch->onClick.AddListener(*this, [this, tapped](engine::Vector2) {
                    if (tapped) OnCardClick(*tapped);
                });
            }
            cardViews_.push_back(view);
        }
        if (!CardScroller->onScroll.listenerCount())
            CardScroller->onScroll.AddListener(*this, [this](float) { OnScrollCardScroller(); });
    }
    // Zero marks a view as not yet drawn, so after a new Init the next layout draws the views
    // again instead of relying on ids left from the former effect.
    shownIds_.assign(cardViews_.size(), 0);
    CardScroller->SetContentLength(eventviews::AffectedCardsContentLength(static_cast<int>(cardIds_.size())));
}

void BGEAffectedCardsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    if (Loading) Loading->SetActive(false);
    if (CardScroller) CardScroller->gameObject().SetActive(true);
    OnScrollCardScroller();
}

void BGEAffectedCardsPopup::OnScrollCardScroller() {
    if (!CardScroller || !CardScroller->content()) return;
    const float x = CardScroller->content()->transform().localPosition().x;
    const int views = static_cast<int>(cardViews_.size());
    for (int i = 0; i < views; ++i) {
        CardView* view = cardViews_[i].get();
        if (!view) continue;
        const int idx = eventviews::AffectedCardIndex(i, x, views);
        if (idx < 0 || idx >= static_cast<int>(cardIds_.size())) {
            view->gameObject().SetActive(false);
            continue;
        }
        view->gameObject().SetActive(true);
        const int id = cardIds_[idx];
        // A view that already holds this card keeps its place and content, which spares a full
        // Initialize on each scroll step.
        if (shownIds_[i] == id) continue;
        const auto card = CardCatalog::GetCardByID(id);
        if (!card) continue;
        // Recorded only after the catalogue has returned the card, so an unknown id is tried again
        // at the next scroll.
        shownIds_[i] = id;
        // The column comes from the card index, the row from the view index. Card 5 in view 5
        // stands in column 2, at x = 2 * kAffectedCardStep + 1.2, in the lower row at y = -1.5.
        view->transform().SetLocalPosition(
            {static_cast<float>(idx / 2) * eventviews::kAffectedCardStep + 1.2f, i % 2 == 0 ? 1.5f : -1.5f, 0});
        view->Initialize(card, 1, true, card->CardType() == ::CardType::Combo);
        view->ShowTraits();
    }
}

void BGEAffectedCardsPopup::OnCardClick(CardView& view) {
    auto record = std::make_shared<ServiceCardData>(view.CardID(), 1, 0, 0, false);
    if (!infoPopup_) {
        PopupManager* popups = Managers::Popup();
        CardInfoPopup* made = popups ? popups->Load<CardInfoPopup>(CardInfoPopupPrefab) : nullptr;
        if (!made) return;
        made->ShowUpgrade = false;
        // Keeps the info popup alive between taps so that infoPopup_ can be filled again for the
        // next card; OnHide therefore has to destroy it.
        made->DontDestroyOnHide = true;
        infoPopup_ = made;
    }
    infoPopup_->Init(std::move(record), &view, std::nullopt, std::nullopt, false);
    infoPopup_->Show();
}

void BGEAffectedCardsPopup::OnHide() {
    if (infoPopup_) engine::Destroy(&infoPopup_->gameObject());
    infoPopup_ = nullptr;
    Popup::OnHide();
}
