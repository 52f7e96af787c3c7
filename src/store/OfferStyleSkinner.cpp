/*
 * Starts one sprite load for each part that the view carries and the style names. A single
 * cancellation source covers the whole batch: Init drops the previous one before making its own,
 * and OnDestroy drops the last.
 */
#include "store/OfferStyleSkinner.h"

#include <optional>
#include <utility>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/Task.h"
#include "records/ServiceOfferStyleData.h"

void OfferStyleSkinner::CancelLoads() {
    if (!cancellation_) return;
    cancellation_->Cancel();
    cancellation_->Dispose();
    cancellation_.reset();
}

void OfferStyleSkinner::Init(std::shared_ptr<const ServiceOfferStyleData> style) {
    if (!style) return;
    CancelLoads();
    cancellation_ = std::make_unique<engine::CancellationTokenSource>();
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites) return;
    // The pairs hold pointers, not copies; the style parameter keeps its side alive through the
    // loop.
    const std::pair<const engine::Handle<engine::SpriteView>*, const std::optional<ServiceAssetPrefabData>*>
        parts[] = {{&header, &style->Header},
                   {&background, &style->Background},
                   {&discountBadge, &style->Badge},
                   {&popupHeader, &style->PopupHeader},
                   {&popupBackground, &style->PopupBackground}};
    for (const auto& [target, asset] : parts) {
        // An empty handle is normal, as a view fills only the handles of the parts it has.
        if (!*target || !*asset || !(*asset)->assetName || (*asset)->assetName->empty()) continue;
        engine::Forget(sprites->LoadSprite(target->get(), *(*asset)->assetName, (*asset)->assetBundleID,
                                           cancellation_->Token()));
    }
}

void OfferStyleSkinner::OnDestroy() {
    CancelLoads();
}
