/*
 * Fills a leader tile from a card and a level, and keeps its lock, highlight and seen state on
 * screen. Init looks up the stats and unlock terms, then reapplies the stored lock state, so
 * SetLocked works before or after it. A click stores the seen flag that the next Init reads for
 * the badge. Widget handles are checked before use, so a tile may lack some of them.
 */
#include "portraits/LeaderCard.h"

#include <algorithm>
#include <string>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "engine/Task.h"
#include "records/IArenaRanks.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kNormal{1, 1, 1, 1};

}  // namespace

void LeaderCard::Init(std::shared_ptr<const Quobbly::Data::Card> card, int level) {
    // Without a card only the two texts are hidden; the earlier model, level and stats stay.
    if (!card) {
        if (LevelText) LevelText->gameObject().SetActive(false);
        if (NameText) NameText->gameObject().SetActive(false);
        return;
    }
    _model = std::move(card);
    _level = level;
    const CardManager* cards = Managers::Card();
    _stats = cards ? cards->GetCardStats(_model->ID, level) : std::nullopt;
    const ServiceCommanderUnlockData* terms = cards ? cards->GetCommanderUnlockData(_model->ID) : nullptr;
    // Held as a copy; a leader without terms gets the default ones.
    _unlockData = terms ? *terms : ServiceCommanderUnlockData();
    if (LevelText) {
        LevelText->gameObject().SetActive(true);
        LevelText->SetText(std::to_string(level));
    }
    if (NameText) {
        NameText->gameObject().SetActive(true);
        NameText->SetText(_model->Name());
    }
    if (NewNotification) {
        NewNotification->SetActive(false);
        // The key ends in the card ID, so ID 12 reads "HeroSeen_12"; a missing entry counts as
        // unseen.
        const bool seen = engine::PlayerPrefs::GetInt(kSeenPrefix + std::to_string(_model->ID), 0) == 1;
        NewNotification->SetActive(_model->LeaderNoPVPDrop() && !seen);
    }
    if (SpriteManager* sprites = Managers::Sprite(); sprites && Portrait)
        engine::Forget(
            sprites->LoadSprite(Portrait.get(), std::optional<SpriteData>(_model->LeaderPicture())));
    // Comes last because the rank plate is filled from the _unlockData set above.
    SetLocked(_isLocked);
}

void LeaderCard::UpdateLevel(int level) {
    _level = level;
    const CardManager* cards = Managers::Card();
    if (_model) _stats = cards ? cards->GetCardStats(_model->ID, level) : std::nullopt;
    if (LevelText) LevelText->SetText(std::to_string(level));
}

void LeaderCard::SetLocked(bool locked) {
    _isLocked = locked;
    if (Portrait) Portrait->SetColor(locked ? kGrey : kNormal);
    if (!LockedReq) return;
    LockedReq->gameObject().SetActive(locked);
    if (!locked) return;
    // Terms marked as a reward hide the three tier parts, while the plate itself stays visible.
    for (const char* part : {"TierPlate", "TierIcon", "TierText"})
        if (engine::GameObject* child = LockedReq->gameObject().Find(part))
            child->SetActive(!_unlockData.IsReward);
    const IArenaRanks* ranks = IArenaRanks::Current();
    // A requirement of 0 looks up rank 1, yet initialize below still receives the 0.
    const auto rank = ranks ? ranks->GetRankData(std::max(1, _unlockData.PVPLevelReq)) : nullptr;
    if (rank) LockedReq->initialize(*rank, _unlockData.PVPLevelReq, 0);
}

void LeaderCard::IsHighlighted(bool highlighted) {
    // The flag starts false, so a first call with false leaves the tile's own sprites alone.
    if (highlighted == _IsHighlighted) return;
    _IsHighlighted = highlighted;
    if (Frame) Frame->SetSpriteName(highlighted ? kFrameYellow : kFrameBlue);
    if (LevelFrame) LevelFrame->SetSpriteName(highlighted ? kLevelYellow : kLevelBlue);
}

void LeaderCard::OnClick() {
    if (_model) {
        // Without a player manager the flag goes straight to the preferences.
        if (PlayerManager* player = Managers::Player())
            player->SaveIntPlayerPref(kSeenPrefix + std::to_string(_model->ID), 1);
        else
            engine::PlayerPrefs::SetInt(kSeenPrefix + std::to_string(_model->ID), 1);
    }
    if (NewNotification) NewNotification->SetActive(false);
    if (_OnClick)
        _OnClick(*this);
    else if (_OnSelect)
        _OnSelect(*this);
}
