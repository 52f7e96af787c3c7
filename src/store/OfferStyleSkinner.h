#pragma once
// Dresses an offer view in a server-named style: header, background, discount badge and the
// popup's header and background, each loaded from its bundle into the part the view carries.
// Loads still running are cancelled when the view is skinned again or destroyed, so a late
// sprite never lands on a view that moved on.
#include <memory>

#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"

struct ServiceOfferStyleData;

class OfferStyleSkinner : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> header, background, discountBadge, popupHeader, popupBackground;

    // Without a style the template's own sprites stay.
    void Init(std::shared_ptr<const ServiceOfferStyleData> style);

    void OnDestroy() override;

  private:
    void CancelLoads();

    std::unique_ptr<engine::CancellationTokenSource> cancellation_;
};
