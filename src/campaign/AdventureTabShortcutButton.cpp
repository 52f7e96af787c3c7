/*
 * Decides whether the shortcut to the shop's adventure tab is visible and whether its badge is
 * lit. Awake() ties store and mission updates to Refresh(), which works both out afresh from the
 * managers, while Init() supplies the navigation data that OpenShop() hands to the shop.
 */
#include "campaign/AdventureTabShortcutButton.h"

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "ui/BadgeNeighbours.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
int SeenOffers() {
    using engine::PlayerPrefs;
    if (!PlayerPrefs::HasKey(AdventureTabShortcutButton::kLegacySeenKey))
        return PlayerPrefs::GetInt(AdventureTabShortcutButton::kSeenCountKey, 0);
    const std::string legacy = PlayerPrefs::GetString(AdventureTabShortcutButton::kLegacySeenKey);
    PlayerPrefs::DeleteKey(AdventureTabShortcutButton::kLegacySeenKey);
    int parts = 1;
    // The count is one more than the number of commas: "a,b,c" has two and gives 3.
    for (char c : legacy) parts += c == ',' ? 1 : 0;
    return parts;
}
}  // namespace

void AdventureTabShortcutButton::Awake() {
    // A second call would add every listener again, and one tap would then open the shop twice.
    if (wired_) return;
    wired_ = true;
    if (Button) Button->onClick.AddListener(*this, [this](engine::Vector2) { OpenShop(); });
    // Listeners owned by the component end with it.
    if (IDailyGiftStore* store = IDailyGiftStore::Current())
        store->ItemsUpdated().AddListener(*this, [this] { Refresh(); });
    if (MissionManager* missions = Managers::Mission())
        missions->MissionsUpdated.AddListener(*this, [this] { Refresh(); });
}

void AdventureTabShortcutButton::Init(const StoreNavigationData& navigation) {
    navigation_ = navigation;
    Refresh();
}

void AdventureTabShortcutButton::Refresh() {
    const MissionManager* missions = Managers::Mission();
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // A missing manager or configuration hides the button just as having no completed campaign
    // does.
    const bool visible =
        missions && missions->CompleteCampaignCount() > 0 && config && config->AdventureIAPsEnabled;
    gameObject().SetActive(visible);
    if (!visible) return;
    const int seen = SeenOffers();
    const auto offers = missions->CompletedAdventureOffers();
    // Only a larger number lights the badge: with 3 seen, 3 offers leave it dark and 4 light it.
    if (Badge) Badge->SetActive(seen < static_cast<int>(offers.size()));
}

void AdventureTabShortcutButton::OpenShop() {
    if (PopupManager* popups = Managers::Popup()) {
        if (Popup* shop = popups->Shop(navigation_, ShopTab::Adventure, false, nullptr, true)) shop->Show();
    }
    // Put out at once on the tap; the next Refresh() decides again from the stored count.
    if (Badge) Badge->SetActive(false);
}

bool AdventureTabShortcutButton::HasNewOffers() const {
    return gameObject().activeSelf() && Badge && Badge->activeSelf();
}
