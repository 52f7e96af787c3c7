#pragma once
// What the mission popup's taps open: a reward card's details and the opponent leader's, both kept
// between uses.
#include "campaign/BossSelectPopup.h"
#include "engine/Handle.h"

class CardInfoPopup;
class LeaderInfoPopup;

class MissionDetails : public IMissionDetails {
  public:
    void ShowRewardCard(CardView& card) override;
    void ShowLeaderInfo(int cardID, int level, engine::GameObject& source) override;

  private:
    engine::Handle<CardInfoPopup> cardInfo_;
    engine::Handle<LeaderInfoPopup> leaderInfo_;
};
