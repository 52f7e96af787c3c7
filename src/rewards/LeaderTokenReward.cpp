#include "rewards/LeaderTokenReward.h"

#include <algorithm>
#include <string>

#include "records/ICardCatalog.h"

void LeaderTokenReward::init(const Quobbly::Data::Card& card, int tokens) {
    _leaderData = std::make_shared<ServiceDeckCommanderData>();
    _leaderData->CardID = card.ID;
    _leaderData->Level = 1;
    _leaderData->IsUnlocked = false;
    _tokens = tokens;
    Show();
}

void LeaderTokenReward::init(const ServiceDeckCommanderData& leader, int tokens) {
    _leaderData = std::make_shared<ServiceDeckCommanderData>(leader);
    // The deck copy leaves out what is not the card's; the tile reads the unlock and the XP.
    _leaderData->IsUnlocked = leader.IsUnlocked;
    _leaderData->XP = leader.XP;
    _leaderData->BaseXP = leader.BaseXP;
    _leaderData->NextXP = leader.NextXP;
    _tokens = tokens;
    Show();
}

void LeaderTokenReward::Show() {
    if (Text) {
        Text->SetText(_tokens >= 2 ? "+" + std::to_string(_tokens) : "");
        Text->gameObject().SetActive(_tokens >= 2);
    }
    if (NameText) NameText->SetText(CardCatalog::getCardName(_leaderData->CardID));
    if (Lock) Lock->SetActive(!_leaderData->IsUnlocked);
    if (Progress) {
        // The tokens are the leader's XP gain: the bar starts where the leader stood before it.
        Progress->MinValue(0);
        Progress->MaxValue(static_cast<float>(std::max(1, _leaderData->NextXP - _leaderData->BaseXP)));
        Progress->Value(static_cast<float>(std::max(0, WithinLevel() - _tokens)));
    }
}

int LeaderTokenReward::WithinLevel() const {
    return std::max(0, _leaderData->XP - _leaderData->BaseXP);
}

engine::Routine LeaderTokenReward::AnimateRoutine() {
    if (!Progress || !_leaderData) co_return;
    co_yield Progress->ValueTo(static_cast<float>(WithinLevel()), 1, 0.1f);
}
