/*
 * Shows one offer and counts its remaining time down locally: init reads the game clock once to
 * work out the seconds left, Start draws them, and Update takes off a second at a time from frame
 * time without asking the clock again. Once nothing is left, Update returns at once.
 */
#include "store/SaleItemView.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/ScreenUtil.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "net/TimeManager.h"
#include "records/ServiceStoreItemData.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

void SaleItemView::init(std::shared_ptr<ServiceStoreItemData> item) {
    model = std::move(item);
    if (!model) return;
    if (ItemName) ItemName->SetText(model->Name);
    if (ItemImage) ItemImage->SetSpriteName(model->Picture);
    const TimeManager* clock = Managers::GameTime();
    timeRemaining_ = model->EndTime - (clock ? clock->seconds() : 0);
}

void SaleItemView::Start() {
    timer_ = 0;
    DrawCountdown();
}

void SaleItemView::Update() {
    if (timeRemaining_ <= 0) return;
    timer_ += static_cast<float>(engine::Time::deltaTime());
    if (timer_ <= 1.0f) return;
    // Subtracting instead of zeroing keeps the fraction, so a tick at 1.02 carries 0.02 over and
    // the countdown does not drift.
    timer_ -= 1.0f;
    --timeRemaining_;
    DrawCountdown();
}

void SaleItemView::DrawCountdown() {
    if (TimeRemainingText)
        ScreenUtil::ShowCountdown(TimeRemainingText.get(), timeRemaining_, LocalizationUtil::LocalizeUI("Ended"));
}

void SaleItemView::touchEnabled(bool enabled) {
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (auto* collider = gameObject().GetComponent<engine::BoxCollider>()) collider->SetEnabled(enabled);
}
