// The grid of all combos of a card, opened once the server has told which cards the player has
// discovered.
#include <memory>
#include <vector>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "responses/CardResponses.h"
#include "responses/DrovakMobileService.h"
#include "state/ComboManager.h"
#include "state/ComboNeighbours.h"
#include "state/DeckManager.h"

namespace {

struct DiscoveredReply {
    bool answered = false;
    bool result = false;
    std::vector<int> cards;
};

}  // namespace

engine::Routine ComboManager::LoadComboGridPopup(Quobbly::Data::Card card, bool maxLevel) {
    if (IComboPopups* popups = IComboPopups::Current())
        popups->ShowLoading(Quobbly::Utils::LocalizationUtil::LocalizeUI("Loading..."));
    DeckManager* decks = Managers::Deck();
    if (!decks || !Server) {
        SLog::Manager::Error("ComboManager: no deck manager or transport for the combo grid");
        co_return;
    }
    auto reply = std::make_shared<DiscoveredReply>();
    engine::RoutineHandle request = decks->StartCoroutine(
        DrovakMobileService::GetDiscoveredCards(*Server, [reply](DiscoveredCardsResponse& r) {
            reply->answered = true;
            reply->result = !r.Response || r.Response->Result;
            reply->cards = r.DiscoveredCards;
        }));
    co_yield request;
    // A network failure never answers; the loading notice then stays for the connection handling.
    if (!reply->answered) co_return;
    IComboPopups* popups = IComboPopups::Current();
    if (!popups) co_return;
    if (reply->result && !popups->ShowComboGrid(card, maxLevel, reply->cards, false))
        SLog::Manager::Warn("ComboManager: the combo grid could not be shown");
    popups->HideLoading();
}
