/*
 * Opens two detail popups on demand: each is loaded at the first request, kept in a handle and
 * filled anew with Init before every Show.
 */
#include "game/MissionDetails.h"

#include <memory>
#include <optional>

#include "cardviews/CardInfoPopup.h"
#include "cardviews/LeaderInfoPopup.h"
#include "core/Managers.h"
#include "records/ServiceCardData.h"
#include "ui/PopupManager.h"

void MissionDetails::ShowRewardCard(CardView& card) {
    PopupManager* popups = Managers::Popup();
    if (!cardInfo_ && popups) {
        cardInfo_ = popups->GetOrLoadPopup<CardInfoPopup>();
        // Hiding must not destroy the popup, or the handle would have nothing to reuse at the next
        // tap.
        if (cardInfo_) cardInfo_->DontDestroyOnHide = true;
    }
    if (!cardInfo_ || !card.CardData()) return;
    cardInfo_->IsRewardCard = true;
    cardInfo_->Init(card.CardData(), &card, std::nullopt, std::nullopt, false).Show();
}

void MissionDetails::ShowLeaderInfo(int cardID, int level, engine::GameObject& source) {
    PopupManager* popups = Managers::Popup();
    // With a popup already held, the manager isn't needed; without either, the call does nothing.
    if (!leaderInfo_ && popups) {
        leaderInfo_ = popups->Load<LeaderInfoPopup>();
        if (leaderInfo_) leaderInfo_->DontDestroyOnHide = true;
    }
    if (!leaderInfo_) return;
    leaderInfo_->ShowLevel = false;
    leaderInfo_->Init(std::make_shared<ServiceCardData>(cardID, level), &source).Show();
}
