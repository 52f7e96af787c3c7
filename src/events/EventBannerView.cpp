/*
 * Binds one event to a banner and then keeps it current frame by frame. initialize resets the
 * view, fills the texts and picks one source of art. Art may finish loading later, so the load
 * callback stores a chance pack's cycler and state, and Start and OnEnable replay them. Update
 * redraws the countdown when the second changes and, with full-size details, starts the picture
 * download, which replaces the default frame once a new sprite has arrived.
 */
#include "events/EventBannerView.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/HandleActive.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "events/EventArt.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "store/StoreManager.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Without a clock the time is 0, so an event's whole EndTime then counts as time remaining.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

// The position is read, changed and written back, so x and z keep their layout values.
void SetY(engine::GameObject& object, float y) {
    engine::Vector3 at = object.transform().localPosition();
    at.y = y;
    object.transform().SetLocalPosition(at);
}

bool IsWebLink(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

std::string EventBannerView::PictureUrl(const ServiceEventData& event) {
    // The choice comes before the link test: a non-empty FullWebPicture that is no web link gives
    // an empty result, whatever LargeWebPicture holds.
    const std::string& url = !event.FullWebPicture.empty() ? event.FullWebPicture : event.LargeWebPicture;
    return IsWebLink(url) ? url : std::string();
}

void EventBannerView::initialize(std::shared_ptr<ServiceEventData> event) {
    model_ = std::move(event);
    // A reused banner has to forget the previous event's cycler and state, or Start and OnEnable
    // would go on playing them.
    chancePackCycler_ = engine::Handle<engine::GameObject>{};
    chancePackState_.clear();
    // A picture still loading belongs to the previous event. Once stopped, LoadPicture never
    // reaches its own reset of downloading_, so the flag is cleared here; left true, it would keep
    // Update from starting another download.
    StopAllCoroutines();
    downloading_ = false;
    SetActive(DefaultFrame, true);
    SetActive(WebImageBackground, false);
    SetActive(StorePrefab, false);
    SetActive(BannerPrefab, false);
    for (const auto& slot : CardPrefabs) SetActive(slot, false);
    if (!model_) return;
    const ServiceEventData& e = *model_;
    if (NameText) {
        SetActive(NameText, true);
        NameText->SetText(e.Name());
    }
    if (DescriptionText) {
        SetActive(DescriptionText, ShowFullSizedDetails);
        DescriptionText->SetText(e.Desc());
        SetY(DescriptionText->gameObject(), -0.9f);
    }
    if (DescriptionText2) {
        SetActive(DescriptionText2, ShowFullSizedDetails);
        DescriptionText2->SetText(e.Desc2);
    }
    if (ShowFullSizedDetails && StorePrefab) {
        engine::Transform& place = StorePrefab->transform();
        engine::Vector3 at = place.localPosition();
        // Without a second description the art sits at -3.2 in full size; with one it moves up to
        // -1.9 and shrinks to half.
        at.y = e.Desc2.empty() ? -3.2f : -1.9f;
        place.SetLocalPosition(at);
        const float scale = e.Desc2.empty() ? 1.0f : 0.5f;
        place.SetLocalScale({scale, scale, 1});
    }
    // The badge shows until the stored value is 1. For event 42 the key is "EventSeen_42", and a
    // key that was never stored reads as 0, so the event counts as new.
    SetActive(NewNotification, engine::PlayerPrefs::GetInt("EventSeen_" + std::to_string(e.EventID), 0) != 1);
    // The event's own image wins over its store item, whose art is tried only when there is no
    // such image or no place for it.
    if (e.ImagePrefab && StorePrefab) {
        StorePrefab->LoadAsset(e.ImagePrefab, std::string(AssetPrefab::DefaultPrefix),
                               std::string(AssetPrefab::DefaultLoadingPath));
        SetActive(StorePrefab, true);
    } else if (e.StoreItem > 0) {
        LoadStoreItemArt(e.StoreItem);
    } else {
        SLog::Manager::Info("EventBannerView | event " + std::to_string(e.EventID) + " has no art: the frame shows");
    }
    // Cleared so that Update fetches the picture of the newly bound event.
    webImageLoaded_ = false;
    timeRemaining_ = e.EndTime - Now();
    DrawCountdown();
    // This has to follow the art step, which may just have switched StorePrefab on: the full
    // picture takes the place of both art and texts.
    if (ShowFullSizedDetails && !e.FullWebPicture.empty()) {
        SetActive(StorePrefab, false);
        SetActive(NameText, false);
        SetActive(DescriptionText, false);
        SetActive(DescriptionText2, false);
    }
    PlayChancePack();
}

void EventBannerView::LoadStoreItemArt(int storeItemID) {
    const StoreManager* store = Managers::Store();
    const auto item = store ? store->GetStoreItemByID(storeItemID) : nullptr;
    if (!item) return;
    const std::vector<int>* featured =
        item->Contents && item->Contents->FeaturedCards ? &*item->Contents->FeaturedCards : nullptr;
    // A card gacha with featured cards uses the banner and card slots instead of StorePrefab, so
    // this branch returns before the store art is loaded.
    if (ShowFullSizedDetails && item->IsCardGacha() && featured && !featured->empty() && BannerPrefab) {
        SetActive(NameText, false);
        BannerPrefab->LoadAsset(item->PopupBannerAssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                                std::string(AssetPrefab::DefaultLoadingPath));
        SetActive(BannerPrefab, true);
        // Cards and slots pair up by index and the shorter list ends the loop: five featured cards
        // on three slots show the first three. A null slot is skipped together with its card.
        for (std::size_t i = 0; i < featured->size() && i < CardPrefabs.size(); ++i) {
            if (!CardPrefabs[i]) continue;
            ServiceAssetPrefabData card;
            card.assetName = "Card";
            card.assetCardID = (*featured)[i];
            card.assetCardLevel = 1;
            card.assetScale = 0.45f;
            CardPrefabs[i]->LoadAsset(card, std::string(AssetPrefab::DefaultPrefix),
                                      std::string(AssetPrefab::DefaultLoadingPath));
            SetActive(CardPrefabs[i], true);
        }
        if (DescriptionText) SetY(DescriptionText->gameObject(), -1.2f);
        return;
    }
    if (!item->AssetPrefab || !StorePrefab) return;
    const bool chancePack = item->Contents && item->Contents->IsChancePack;
    const bool genericBox = item->Contents && item->Contents->IsGenericBox;
    if (chancePack || genericBox) {
        // The callback may run after this banner is gone, so it holds a handle and tests it before
        // storing anything. The art calls themselves need just the loaded object and the item. It
        // is set ahead of LoadAsset so that it is in place however soon the load finishes.
        const engine::Handle<EventBannerView> self(this);
        StorePrefab->SetCallback([self, item, chancePack](engine::GameObject* loaded) {
            if (!loaded) return;
            if (!chancePack) {
                eventart::GenericBoxArt(loaded, *item);
                return;
            }
            const std::string state = eventart::ChancePackArt(loaded, *item);
            // An empty state means a chase card is shown and there is nothing to cycle.
            if (!self || state.empty()) return;
            self->chancePackCycler_ = eventart::ChancePackCycler(loaded);
            self->chancePackState_ = state;
            self->PlayChancePack();
        });
    }
    StorePrefab->LoadAsset(item->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                           std::string(AssetPrefab::DefaultLoadingPath));
    SetActive(StorePrefab, true);
}

// Does nothing until the load callback has stored both state and cycler, so callers need not know
// whether the art has arrived. Repeated calls just play the same state again.
void EventBannerView::PlayChancePack() {
    if (chancePackState_.empty() || !chancePackCycler_) return;
    if (auto* animator = chancePackCycler_->GetComponent<engine::Animator>()) animator->Play(chancePackState_);
}

void EventBannerView::Start() { PlayChancePack(); }

void EventBannerView::OnEnable() { PlayChancePack(); }

void EventBannerView::DrawCountdown() {
    if (!TimerText || !model_) return;
    // An event without an end time gets no timer frame.
    SetActive(TimerFrame, model_->EndTime > 0);
    ScreenUtil::ShowCountdown(TimerText.get(), timeRemaining_, LocalizationUtil::LocalizeUI("Ended"), {}, true, true);
}

void EventBannerView::Update() {
    if (!model_) return;
    const std::int64_t left = model_->EndTime - Now();
    // Redraws once per change of the second, and stops after the first negative value. With
    // EndTime 100, the clock readings 99, 100 and 101 draw 1, 0 and -1; from then on
    // timeRemaining_ is below 0 and the label is left alone.
    if (left != timeRemaining_ && timeRemaining_ >= 0) {
        timeRemaining_ = left;
        DrawCountdown();
    }
    // webImageLoaded_ means settled rather than successful: it is also set after a refused link or
    // a download that brought nothing. That limits the banner to one attempt per initialize
    // instead of one per frame.
    if (!ShowFullSizedDetails || !WebImageBackground || webImageLoaded_ || downloading_) return;
    if (model_->LargeWebPicture.empty() && model_->FullWebPicture.empty()) return;
    const std::string url = PictureUrl(*model_);
    if (url.empty()) {
        // Only web links are fetched; anything else keeps the frame for good.
        SLog::Manager::Warn("EventBannerView | event " + std::to_string(model_->EventID) +
                            " names a picture that is not an http or https link");
        webImageLoaded_ = true;
        return;
    }
    downloading_ = true;
    ++downloadsStarted_;
    StartCoroutine(LoadPicture(url));
}

engine::Routine EventBannerView::LoadPicture(std::string url) {
    SetActive(DefaultFrame, true);
    SetActive(WebImageBackground, false);
    const engine::Handle<engine::SpriteRenderer> renderer = WebImageBackground;
    // The sprite from before the download is the yardstick for success: if the renderer still
    // holds the same one afterwards, no picture arrived.
    const auto before = renderer ? renderer->sprite() : nullptr;
    engine::Routine download = ScreenUtil::WWWDownloadImage(renderer, url);
    co_yield std::move(download);
    downloading_ = false;
    webImageLoaded_ = true;
    // A picture that did not arrive leaves the frame in its place.
    if (!renderer || renderer->sprite() == before) co_return;
    SetActive(WebImageBackground, true);
    SetActive(DefaultFrame, false);
}

void EventBannerView::OnTap() {
    // A tap callback replaces the default navigation rather than adding to it.
    if (onTap_) {
        onTap_(*this);
        return;
    }
    if (!model_) return;
    if (LTEManager* events = Managers::Events())
        events->GoToEvent(model_->EventID, StoreNavigationData("event_banner_view", "", -1));
}

// The frame's own active flag is the selection state; there is no separate field, and without a
// SelectedFrame the answer is false.
bool EventBannerView::IsSelected() const { return SelectedFrame && SelectedFrame->activeSelf(); }

void EventBannerView::IsSelected(bool selected) {
    SetActive(SelectedFrame, selected);
    SetActive(UnselectedFrame, !selected);
}
