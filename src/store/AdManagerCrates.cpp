// The ad crate a batch of auto-battles offers, shown and waited for.
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "store/AdCratePopup.h"
#include "store/AdManager.h"
#include "ui/PopupManager.h"

engine::Routine AdManager::OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) {
    PopupManager* popups = Managers::Popup();
    AdCratePopup* loaded = popups ? popups->Load<AdCratePopup>() : nullptr;
    if (!loaded) co_return;
    engine::Handle<AdCratePopup> popup(loaded);
    popup->Init(std::move(crate));
    // It opens the crate after its hide, so it stays until the rewards have been shown.
    popup->DontDestroyOnHide = true;
    popup->Show();
    engine::Routine rewards = popup->WaitForRewards();
    co_yield std::move(rewards);
    if (popup) engine::Destroy(&popup->gameObject());
}
