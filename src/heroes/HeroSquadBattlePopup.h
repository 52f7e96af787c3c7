#pragma once
// The hero-squad bonus of a battle: whose squad the player faces and the challenge level the bonus
// is reckoned at.
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class HeroSquadBattlePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/HeroSquadBattlePopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> OpponentNameText;
    engine::Handle<engine::Label> LevelText;

    using Popup::Init;
    HeroSquadBattlePopup& Init(const std::string& opponentName, int challengeLevel);
    int ChallengeLevel() const { return challengeLevel_; }

    static void RegisterTemplate();

  private:
    int challengeLevel_ = 0;
};
