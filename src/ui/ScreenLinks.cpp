// The navigator's deep links, the way to the shop and the analytics origin of each screen.
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "records/ServiceStoreItemData.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"

// Loads the home screen with the name as a key in its parameters. Not forced, so it does nothing
// on the home screen itself; the links below broadcast there instead.
void ScreenManager::NavigateHome(const std::string& parameter) {
    auto params = std::make_shared<ScreenParameters>();
    (*params)[parameter] = "";
    NavigateTo(TScreen::Home, std::move(params), false, false);
}

// A link to a screen does nothing when that screen is already current. What belongs to the home
// screen is asked for by message when it is current, and otherwise by a parameter of the same name
// that travels with the load. An unknown link is ignored.
void ScreenManager::GoToLink(const StoreNavigationData& navigationData, int link, int param, int subtype) {
    const TScreen on = currentScreen_;
    switch (link) {
        case LINK_ARENA:
            if (on != TScreen::PvP) NavigateTo(TScreen::PvP);
            break;
        case LINK_CHALLENGE:
            if (on == TScreen::Home) {
                Messenger::Broadcast<int>("SHOW_CHALLENGES", 0);
            } else {
                NavigateHome("SHOW_CHALLENGES");
            }
            break;
        case LINK_ADVENTURE:
            if (on != TScreen::Map) NavigateTo(TScreen::Map);
            break;
        case LINK_DECK:
            if (on != TScreen::EditDeck) NavigateTo(TScreen::EditDeck);
            break;
        case LINK_RESEARCH:
            if (on != TScreen::Research) NavigateTo(TScreen::Research);
            break;
        case LINK_SHOP:
            LinkToShop(navigationData, param, std::make_shared<ScreenParameters>());
            break;
        case LINK_QUESTS:
            if (on == TScreen::Home) {
                Messenger::Broadcast<int>("DISPLAY_ACHIEVEMENTS_POPUP", -1);
            } else {
                NavigateHome("DISPLAY_ACHIEVEMENTS_POPUP");
            }
            break;
        case LINK_RUMBLE:
            // Already there, so neither the message nor the way home is needed.
            if (on == TScreen::GuildWar) break;
            if (on == TScreen::Home) {
                Messenger::Broadcast("GO_TO_GUILD_WAR");
            } else {
                NavigateHome("GO_TO_GUILD_WAR");
            }
            break;
        case LINK_ITEMS:
            if (on == TScreen::Home) {
                Messenger::Broadcast("SHOW_INVENTORY_POPUP");
            } else {
                NavigateHome("SHOW_INVENTORY_POPUP");
            }
            break;
        case LINK_SHOP_ITEM:
            // 0 is a valid subtype and a negative one means none: 0 shows a store item, -1 logs a
            // warning and goes to the shop instead.
            if (subtype >= 0) {
                if (IStoreItemDisplay* store = IStoreItemDisplay::Current())
                    store->DisplayStoreItem(subtype, navigationData);
            } else {
                SLog::Default::Warn("\"subtype\" value was not assigned, redirecting to the Shop");
                LinkToShop(navigationData, param, std::make_shared<ScreenParameters>());
            }
            break;
        default:
            break;
    }
}

// Opens the shop as a popup on the three screens listed, and elsewhere loads the home screen with
// ShopParameter set.
void ScreenManager::LinkToShop(const StoreNavigationData& navigationData, int param,
                               ScreenParamsPtr screenParams) {
    const TScreen on = currentScreen_;
    if (on == TScreen::Home || on == TScreen::PvP || on == TScreen::Research) {
        PopupManager* popups = Managers::Popup();
        // -1 stands for no tab given and becomes tab 0; other values are used as they are, so
        // param 2 is tab 2.
        const auto tab = static_cast<ShopTab>(param == -1 ? 0 : param);
        if (Popup* shop = popups ? popups->Shop(navigationData, tab, false, nullptr, true) : nullptr)
            shop->Show();
        return;
    }
    // Null is accepted; a caller's own parameters are kept, with the shop key added to them.
    if (!screenParams) screenParams = std::make_shared<ScreenParameters>();
    (*screenParams)[ShopParameter] = "";
    NavigateTo(TScreen::Home, std::move(screenParams), false, false);
}

// The names are written out, not derived from the enumerators: PvP gives "arena_screen" and
// GuildWar "rumble_screen".
std::string ScreenManager::GetNavigationOrigin() const {
    switch (currentScreen_) {
        case TScreen::Home:
            return "home_screen";
        case TScreen::EditDeck:
            return "deck_screen";
        case TScreen::Combat:
            return "combat_screen";
        case TScreen::PvP:
            return "arena_screen";
        case TScreen::Map:
            return "adventure_screen";
        case TScreen::EventMap:
            return "event_map_screen";
        case TScreen::Research:
            return "research_screen";
        case TScreen::GuildWar:
            return "rumble_screen";
        case TScreen::GuildSiege:
            return "siege_screen";
        case TScreen::HeroSquad:
            return "swole_club_screen";
        default:
            // Reached by screens with no name here, such as Intro, and by None before the first
            // load.
            SLog::Default::Error("Unspecified origin track.");
            return "";
    }
}
