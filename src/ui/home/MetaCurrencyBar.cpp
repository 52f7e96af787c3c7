/*
 * Supplies the base currency bar with the count of the configured item and decides whether that
 * count is seen. The item's id is looked up on each use, and a missing player or configuration
 * gives 0, the same as no currency.
 */
#include "ui/home/MetaCurrencyBar.h"

#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceConfigData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/home/HudTaps.h"

namespace {
constexpr const char* kShownKey = "ShowMetaCurrency";
}

int MetaCurrencyBar::MetaCurrencyID() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config ? config->MetaCurrencyID : 0;
}

void MetaCurrencyBar::Start() {
    if (MetaCurrencyID() <= 0) gameObject().SetActive(false);
    CurrencyBar::Start();
}

int MetaCurrencyBar::Quantity() const {
    const ItemManager* items = Managers::Items();
    const int id = MetaCurrencyID();
    return items && id > 0 ? items->GetNumItem(id) : 0;
}

void MetaCurrencyBar::Refresh() {
    const int count = Quantity();
    const PlayerManager* player = Managers::Player();
    // Nothing here clears the flag, so spending the last item doesn't hide the contents. A level 2
    // player with none and no saved flag sees nothing; at level 3 they appear.
    if (count > 0 || (player && player->Level() > 2)) engine::PlayerPrefs::SetInt(kShownKey, 1);
    if (Contents) Contents->SetActive(MetaCurrencyID() > 0 && engine::PlayerPrefs::GetInt(kShownKey, 0) == 1);
    CurrencyBar::Refresh();
}

void MetaCurrencyBar::OpenShop() {
    HudTaps::OpenShop(ShopTab::Packs, "goldenturd_meter");
}
