/*
 * Shows one of two crate kinds with its count and opens a popup for it. Refresh does the work: it
 * looks both crates up in the player's items, chooses one into crate_, hands it to the popup and
 * writes the count. It runs on Awake and again on each AD_LOOT_CRATE_OPENED message, which the
 * popup broadcasts, so button and popup stay on the same record.
 */
#include "store/AdCrateButton.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "records/IAdEligibility.h"
#include "records/ServiceItemData.h"
#include "state/ItemManager.h"
#include "store/AdCratePopup.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

void AdCrateButton::Awake() {
    Messenger::AddListener("AD_LOOT_CRATE_OPENED", this, &AdCrateButton::Refresh);
    Refresh();
}

void AdCrateButton::OnDestroy() {
    Messenger::RemoveListener("AD_LOOT_CRATE_OPENED", this, &AdCrateButton::Refresh);
    // Refresh marks the popup to survive hiding, so the button that holds it has to destroy it.
    if (_adCratePopup) engine::Destroy(&_adCratePopup->gameObject());
}

AdCratePopup* AdCrateButton::AdCratePopupup() {
    // Without a popup manager the handle stays empty and the next call tries again.
    if (!_adCratePopup)
        if (PopupManager* popups = Managers::Popup()) _adCratePopup = popups->GetOrLoadPopup<AdCratePopup>();
    return _adCratePopup.get();
}

void AdCrateButton::ShowAdCratePopup() {
    if (AdCratePopup* popup = AdCratePopupup(); popup && crate_) popup->Show();
}

void AdCrateButton::Refresh() {
    // The old records are dropped first because the loop keeps the first match for each ID;
    // otherwise a crate no longer held would stay.
    _adCrates = nullptr;
    _lootCrates = nullptr;
    if (const ItemManager* items = Managers::Items()) {
        for (const auto& item : items->GetAllUserItems()) {
            if (!item) continue;
            if (item->ItemID == AD_CRATE_ID && !_adCrates) _adCrates = item;
            if (item->ItemID == LOOT_CRATE_ID && !_lootCrates) _lootCrates = item;
        }
    }
    if (!_adCrates && !_lootCrates) {
        crate_ = nullptr;
        if (_adCrateButton) _adCrateButton->SetActive(false);
        return;
    }
    if (_adCrateButton) _adCrateButton->SetActive(true);
    const bool ads = AdEligibility::PlatformSupportsAds();
    // With both held, ad support gives the ad crate and its lack the loot crate; with one held,
    // that one is chosen either way. Both being null was ruled out above, so crate_ is not null
    // from here on.
    crate_ = (ads && _adCrates) || (!ads && !_lootCrates) ? _adCrates : _lootCrates;
    AdCratePopup* popup = AdCratePopupup();
    if (popup) {
        popup->Init(crate_);
        popup->DontDestroyOnHide = true;
    }
    if (crate_->QuantityCap <= 0)
        SLog::Default::Warn("AdCrateButton | crate {0} has no quantity cap; its count reads {1}/0", crate_->ItemID,
                            crate_->Quantity);
    if (_amountText) _amountText->SetText(StringFormat::Format("{0}/{1}", crate_->Quantity, crate_->QuantityCap));
}

void AdCrateButton::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](engine::GameObject& root) {
        using templateparts::Child;
        auto& button = root.AddComponent<AdCrateButton>();
        engine::GameObject& tap = Child("Button", root);
        tap.AddComponent<engine::SpriteView>("button_ad_crate").SetSize({1.2f, 1.2f});
        tap.AddComponent<engine::PressFeedback>();
        templateparts::Tappable(tap, {1.2f, 1.2f}).onClick.AddListener(button, [&button](engine::Vector2) {
            button.ShowAdCratePopup();
        });
        button._amountText = &templateparts::Text(tap, "AmountText", {}, {0, -0.45f, -0.01f});
        button._amountText->SetFontSize(button._amountText->fontSize() * 0.5f);
        // The handle is to the child, so hiding it leaves this component's own object active on
        // the root.
        button._adCrateButton = tap.handle();
    });
}
