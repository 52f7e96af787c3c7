/*
 * Keeps the label equal to the subclass's count, written once at start and again on each currency
 * broadcast subscribed to in Awake.
 */
#include "ui/home/CurrencyBar.h"

#include <string>

#include "core/Messenger.h"

void CurrencyBar::Awake() {
    Messenger::AddListener("PLAYER_CURRENCY_UPDATED", this, &CurrencyBar::OnCurrencyUpdated);
}

void CurrencyBar::Start() {
    Refresh();
}

void CurrencyBar::Refresh() {
    if (QuantityText) QuantityText->SetText(std::to_string(Quantity()));
}

void CurrencyBar::OnTap() {
    if (_OnTap)
        _OnTap();
    else
        OpenShop();
}
