#include "rewards/LeaderTokenReward.h"

#include <string>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Task.h"
#include "records/ICardCatalog.h"
#include "records/ServiceCommanderUnlockData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"

namespace {

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kNormal{1, 1, 1, 1};

}  // namespace

void LeaderTokenReward::init(const Quobbly::Data::Card& card, int tokens) {
    ServiceDeckCommanderData leader;
    leader.CardID = card.ID;
    leader.Level = 1;
    leader.XP = tokens;
    leader.IsUnlocked = false;
    init(leader, tokens);
}

void LeaderTokenReward::init(const ServiceDeckCommanderData& leader, int tokens) {
    _leaderData = std::make_shared<ServiceDeckCommanderData>(leader);
    // The deck copy leaves out what is not the card's; the tile reads the unlock and the tokens.
    _leaderData->IsUnlocked = leader.IsUnlocked;
    _leaderData->XP = leader.XP;
    _tokens = tokens;
    _newLevel = leader.Level;
    _newXP = leader.XP;
    // Back from the state after the reward: each level below gives back the tokens it needed.
    _oldLevel = _newLevel;
    _oldXP = _newXP - tokens;
    const CardManager* cards = Managers::Card();
    while (_oldXP < 0 && _oldLevel > 1) {
        const int needed = cards ? cards->CommanderLevelMaxXP(_oldLevel - 1) : 0;
        if (needed <= 0)
            SLog::Manager::Warn("No token requirement for leader level {0}", _oldLevel);
        --_oldLevel;
        _oldXP += needed;
    }
    if (_oldXP < 0) _oldXP = 0;
    Show();
}

void LeaderTokenReward::Show() {
    if (Text) {
        Text->SetText(_tokens > 1 ? "+" + std::to_string(_tokens) : "");
        Text->gameObject().SetActive(_tokens > 1);
    }
    if (NameText) NameText->SetText(CardCatalog::getCardName(_leaderData->CardID));
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(_leaderData->CardID) : nullptr;
    if (!card) SLog::Manager::Warn("Leader {0} is not in the card catalogue", _leaderData->CardID);
    if (Progress) Progress->Init(_oldLevel, _oldXP, card ? card->MaxLevel() : 1);
    if (SpriteManager* sprites = Managers::Sprite(); sprites && card) {
        if (LeaderPicture)
            engine::Forget(sprites->LoadSprite(LeaderPicture.get(), std::optional<SpriteData>(card->LeaderPictureToken())));
        if (LeaderIcon)
            engine::Forget(sprites->LoadSprite(LeaderIcon.get(), std::optional<SpriteData>(card->LeaderPictureHUD())));
    }
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckCommanderData* owned = decks ? decks->GetCommander(_leaderData->CardID) : nullptr;
    isLocked = !owned || !owned->IsUnlocked;
    ApplyLock();
}

void LeaderTokenReward::ApplyLock() {
    if (Lock) Lock->SetActive(isLocked);
    if (LockMessageText) {
        const CardManager* cards = Managers::Card();
        const auto* terms = cards && _leaderData ? cards->GetCommanderUnlockData(_leaderData->CardID) : nullptr;
        LockMessageText->gameObject().SetActive(isLocked && !(terms && terms->IsReward));
    }
    if (LeaderIcon) LeaderIcon->SetColor(isLocked ? kGrey : kNormal);
}

void LeaderTokenReward::Start() {
    ApplyLock();
}

engine::Routine LeaderTokenReward::AnimateRoutine() {
    if (!Progress || !_leaderData) co_return;
    engine::Routine climb = Progress->ValueTo(_newLevel, _newXP);
    co_yield std::move(climb);
}
