#include "ui/home/VIPRankBarPlayer.h"

#include <string>

#include "core/Managers.h"
#include "records/ServiceVIPUserData.h"
#include "state/PlayerManager.h"

void VIPRankBarPlayer::Init() {
    if (!VIPEnabled()) return;
    // The HUD's bar wakes before the player's configuration has turned the switch on.
    ListenToInventory();
    RefreshBaseContent();
}

void VIPRankBarPlayer::RefreshContent() {
    const PlayerManager* player = Managers::Player();
    const auto vip = player ? player->VIPUserData() : nullptr;
    _rank = vip ? vip->Rank : 0;
    _vipPointsRequired = 0;
    if (_vipPointsText) _vipPointsText->SetText(std::to_string(_vipPoints));
}
