/*
 * Shows two bonus columns side by side, each filled by its own request once the popup has been
 * shown. Init resets both sides for a new battle and must run before the showing. After that, two
 * flags decide which side still needs its request, and the replies may arrive in either order
 * because neither touches the other side's state. The columns themselves are built and filled by
 * the helpers shared with the squad info popup.
 */
#include "heroes/HeroSquadBattlePopup.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "heroes/HeroTrainingManager.h"
#include "net/GameServiceResponse.h"
#include "records/ServiceHeroTrainingData.h"
#include "responses/StoreResponses.h"
#include "state/PlayerManager.h"
#include "ui/DialogParts.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

// Clearing both flags makes the next showing fetch again. The old rows are not removed here;
// OnAfterShow clears a column just before its request.
HeroSquadBattlePopup& HeroSquadBattlePopup::Init(const std::string& opponentName, int challengeLevel) {
    Popup::Init();
    Player.HideAll();
    Opponent.HideAll();
    _opponentBonuses.clear();
    _playerCommanders.clear();
    _playerTotalDropBonus = nullptr;
    _playerItemDropBonusTooltipText.clear();
    _opponentInitialized = false;
    _playerInitialized = false;
    _level = challengeLevel;
    if (Title) Title->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Hero Squad"));
    const PlayerManager* player = Managers::Player();
    if (PlayerNameText) PlayerNameText->SetText(player ? player->PlayerName() : std::string());
    if (OpponentNameText) OpponentNameText->SetText(opponentName);
    return *this;
}

void HeroSquadBattlePopup::OnAfterShow() {
    Popup::OnAfterShow();
    HeroTrainingManager* training = Managers::HeroTraining();
    if (!training) return;
    // The replies hold a handle instead of a raw pointer, so one that arrives after the popup is
    // destroyed finds it empty and does nothing.
    engine::Handle<HeroSquadBattlePopup> self(this);
    if (!_opponentInitialized) {
        Opponent.Clear();
        if (Opponent.Loading) Opponent.Loading->SetActive(true);
        training->GetChallengeHeroSquadBonuses(_level, [self](ChallengeHeroSquadBonusesResponse& reply) {
            if (!self) return;
            if (self->Opponent.Loading) self->Opponent.Loading->SetActive(false);
            const bool ok = reply.Response && reply.Response->Result;
            // A failed reply counts as an empty list. The flag is still set, so the column shows
            // its empty text and is not requested again until Init.
            self->_opponentBonuses = ok ? reply.bonuses : decltype(reply.bonuses){};
            self->_opponentInitialized = true;
            self->Opponent.FillOpponent(self->_opponentBonuses);
        });
    }
    if (!_playerInitialized) {
        Player.Clear();
        if (Player.Loading) Player.Loading->SetActive(true);
        training->GetHeroSquad([self](HeroSquadResponse& reply) {
            if (!self) return;
            if (self->Player.Loading) self->Player.Loading->SetActive(false);
            if (reply.Response && reply.Response->Result) {
                self->_playerCommanders = reply.squad;
                // The total may be null when the squad has no drop boost. The tooltip then stays
                // empty and the drop line stays hidden.
                self->_playerTotalDropBonus = herosquadpopups::FirstDrop(reply.boostTotals);
                if (self->_playerTotalDropBonus)
                    self->_playerItemDropBonusTooltipText = herosquadpopups::DropTooltip(*self->_playerTotalDropBonus);
            } else {
                self->_playerCommanders.clear();
            }
            self->_playerInitialized = true;
            self->Player.Fill(self->_playerCommanders);
            if (self->_playerTotalDropBonus) self->Player.ShowDrop(*self->_playerTotalDropBonus);
        });
    }
}

void HeroSquadBattlePopup::ShowPlayerItemDropBonusTooltip() {
    if (PopupManager* popups = Managers::Popup())
        popups->Message(_playerItemDropBonusTooltipText, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// Registers once; a second call returns early. The builder's callbacks refer to the popup
// component that sits on the same root.
void HeroSquadBattlePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        HeroSquadBattlePopup& popup = root.AddComponent<HeroSquadBattlePopup>();
        engine::GameObject& frame = templateparts::Child("Frame", root, {0, 0, 0.2f});
        engine::Sliced(frame.AddComponent<engine::SpriteView>("dialog_blue_tab")).SetSize({11.6f, 7.6f});
        popup.Title = &templateparts::Text(root, "Title", {}, {0, 3.4f, 0});
        popup.Title->SetSize({6, 0.7f});
        // The columns are centred at -2.8 and 2.8. With labels 4.6 wide, the right one spans 0.5
        // to 5.1, inside the frame's half width of 5.8.
        engine::GameObject& player = templateparts::Child("Player", root, {-2.8f, 0, 0});
        popup.PlayerNameText = &templateparts::Text(player, "Name", {}, {0, 2.8f, 0});
        popup.PlayerNameText->SetSize({4.6f, 0.6f});
        herosquadpopups::BuildColumn(player, popup.Player, 0, true, popup,
                                     [&popup] { popup.ShowPlayerItemDropBonusTooltip(); });
        engine::GameObject& opponent = templateparts::Child("Opponent", root, {2.8f, 0, 0});
        popup.OpponentNameText = &templateparts::Text(opponent, "Name", {}, {0, 2.8f, 0});
        popup.OpponentNameText->SetSize({4.6f, 0.6f});
        // Without a drop line the icon and label handles stay empty, which the column's methods
        // check for.
        herosquadpopups::BuildColumn(opponent, popup.Opponent, 0, false, popup, {});
        dialogparts::Button(root, "CloseButton", {5.5f, 3.5f, -0.2f}, popup, [&popup] { popup.Hide(); });
    });
}
