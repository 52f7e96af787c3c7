/*
 * Takes the player to the place where a quest is played. GoToQuest works in two halves: a switch
 * on the quest type picks a target screen and fills a map of text parameters, or acts at once by
 * opening a popup or raising a message. The code after it either navigates with that map or, when
 * the player is already on the target screen, turns the parameters into Messenger events. While
 * tutorial missions are active, mission and combo quests go to StartTutorialMission instead.
 */
#include <memory>
#include <optional>
#include <string>

#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "campaign/WatchAdsPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceStoreItemData.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

using QuestType = ServiceDeepLinkData::QuestType;

// Accepts the text only if the number uses it up: "12" gives 12, while "12a" stops after 2 of 3
// characters and gives nothing. Empty or out-of-range text makes std::stoi throw, which also ends
// as nothing.
std::optional<int> ParseInt(const std::string& text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        if (used == text.size()) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

void AchievementManager::GoToQuest(const ServiceDeepLinkData& quest, const StoreNavigationData& navigation) {
    // Stored before the broadcast, so listeners that reread the setting find 0.
    engine::PlayerPrefs::SetInt("showFirstQuestPrompt", 0);
    Messenger::Broadcast("PLAYER_SETTING_UPDATED");
    ScreenManager* screens = Managers::Screen();
    const TScreen current = screens ? screens->CurrentScreen() : TScreen::None;
    // Starts as the current screen, so a case that leaves it alone causes no navigation further
    // down.
    TScreen target = current;
    auto parameters = std::make_shared<ScreenManager::ScreenParameters>();
    MissionManager* missions = Managers::Mission();

    switch (static_cast<QuestType>(quest.Type)) {
        case QuestType::Mission:
        case QuestType::Combo:
            // The tutorial has its own next mission, so the quest's campaign and mission are not
            // looked at here.
            if (missions && missions->TutorialMissionsActive()) {
                StartTutorialMission();
                return;
            }
            target = TScreen::Map;
            // Ids of 0 or below count as "not given" and set no parameter; a quest without a
            // requirement just opens the map.
            if (quest.Requirement) {
                if (quest.Requirement->CampaignID > 0) {
                    (*parameters)["PARAM_CAMPAIGN_ID"] = std::to_string(quest.Requirement->CampaignID);
                    const auto campaign =
                        missions ? missions->GetCampaign(quest.Requirement->CampaignID) : nullptr;
                    // A campaign that is not found or has no track leaves PARAM_TRACK_ID unset;
                    // the map message below then sends an empty track.
                    if (campaign && campaign->Track) (*parameters)["PARAM_TRACK_ID"] = *campaign->Track;
                }
                if (quest.Requirement->MissionID > 0)
                    (*parameters)["PARAM_MISSION_ID"] = std::to_string(quest.Requirement->MissionID);
            }
            break;
        case QuestType::Pvp:
        case QuestType::Combat:
        case QuestType::UpgradeHero:
            target = TScreen::PvP;
            break;
        case QuestType::Upgrade:
        case QuestType::Fusion:
        case QuestType::Recycle:
            target = TScreen::EditDeck;
            break;
        case QuestType::Research:
            target = TScreen::Research;
            break;
        case QuestType::Qorv:
            target = TScreen::Home;
            (*parameters)["DISPLAY_QORV_PANEL"] = "DISPLAY_QORV_PANEL";
            break;
        case QuestType::Store:
            // On these three screens the shop opens as a popup on the spot. From elsewhere the
            // player is sent Home with the "shop" parameter. Home itself is in the list, so the
            // same-screen code below needs no case for that parameter.
            if (current == TScreen::Home || current == TScreen::PvP || current == TScreen::Map) {
                PopupManager* popups = Managers::Popup();
                if (Popup* shop =
                        popups ? popups->Shop(navigation, ShopTab::Packs, false, nullptr, true) : nullptr)
                    shop->Show();
            } else {
                target = TScreen::Home;
                (*parameters)["shop"] = "";
            }
            break;
        case QuestType::MultiQuest:
            // Handled by whoever listens to the message; target stays unchanged, so the player
            // remains on this screen.
            Messenger::Broadcast<int>("DISPLAY_MULTI_QUEST", quest.ID);
            break;
        case QuestType::Guild:
            target = TScreen::Home;
            (*parameters)["SHOW_GUILD_POPUP"] = "SHOW_GUILD_POPUP";
            break;
        case QuestType::Inventory:
            target = TScreen::Home;
            (*parameters)["SHOW_INVENTORY_POPUP"] = "SHOW_INVENTORY_POPUP";
            break;
        case QuestType::Challenge:
            target = TScreen::Home;
            (*parameters)["SHOW_CHALLENGES"] = "";
            break;
        case QuestType::GuildWars:
            if (IHomeGuilds* guilds = IHomeGuilds::Current()) guilds->GoToGuildWar();
            break;
        case QuestType::AdBoost:
            if (PopupManager* popups = Managers::Popup()) {
                // The template is registered before Load asks for the popup.
                WatchAdsPopup::RegisterTemplate();
                if (auto* ads = popups->Load<WatchAdsPopup>()) ads->Init("Quests Popup", std::nullopt).Show();
            }
            break;
        default:
            // The rest have no place to go.
            break;
    }

    // Without a screen manager, what the switch did directly still stands; only navigation and the
    // same-screen events are dropped.
    if (!screens) return;
    if (target != current) {
        screens->NavigateTo(target, parameters, false, false);
        return;
    }
    // Already on the target screen, so the parameters are delivered as events. On the map,
    // campaign 7 with mission 3 first raises MAP_SCROLL_TO_CAMPAIGN with 7 and then
    // MAP_SHOW_MISSION with 3, so the map is asked to scroll before it shows the mission.
    const auto has = [&parameters](const char* key) { return parameters->contains(key); };
    if (current == TScreen::Map && has("PARAM_CAMPAIGN_ID")) {
        if (const auto campaign = ParseInt(parameters->at("PARAM_CAMPAIGN_ID"))) {
            // The map reads the track as text, empty for the classic track.
            const auto track = parameters->find("PARAM_TRACK_ID");
            Messenger::Broadcast<int, std::string>(
                "MAP_SCROLL_TO_CAMPAIGN", *campaign,
                track != parameters->end() ? track->second : std::string());
        }
        if (has("PARAM_MISSION_ID")) {
            if (const auto mission = ParseInt(parameters->at("PARAM_MISSION_ID")))
                Messenger::Broadcast<int>("MAP_SHOW_MISSION", *mission);
        }
    } else if (current == TScreen::Home) {
        // These keys come from different cases of the switch, so at most one is set per call and
        // the first match ends the search. The key doubles as the message name.
        for (const char* key : {"DISPLAY_QORV_PANEL", "SHOW_GUILD_POPUP", "SHOW_INVENTORY_POPUP"}) {
            if (!has(key)) continue;
            Messenger::Broadcast(key);
            return;
        }
        // Kept out of the loop above because this message carries an int argument.
        if (has("SHOW_CHALLENGES")) Messenger::Broadcast<int>("SHOW_CHALLENGES", 0);
    }
}

// Blocks touches and puts up a loading popup before asking for the mission, so the player cannot
// start something else while the request is under way.
void AchievementManager::StartTutorialMission() {
    ScreenManager* screens = Managers::Screen();
    MissionManager* missions = Managers::Mission();
    if (screens) screens->TouchEnabled(false);
    PopupManager* popups = Managers::Popup();
    engine::Handle<Popup> loading(
        popups ? popups->Loading(Quobbly::Utils::LocalizationUtil::LocalizeUI("Loading...", "Loading..."), {},
                                 {}, false, false, 100)
               : nullptr);
    if (!missions) return;
    // The callback may run later, so it captures only the popup's handle, which it tests before
    // hiding, and looks up the managers again instead of keeping the pointers from above.
    missions->StartMission(missions->CurrentTutorialMissionID(),
                           [loading](bool result, const std::string& message) {
                               if (loading) loading->Hide();
                               ScreenManager* current = Managers::Screen();
                               if (result) {
                                   if (current) current->NavigateTo(TScreen::Combat, nullptr, false, false);
                                   return;
                               }
                               // On failure the player stays on this screen, so touch is switched
                               // back on before the message popup, which needs it to be dismissed.
                               if (current) current->TouchEnabled(true);
                               if (PopupManager* popups = Managers::Popup()) popups->Message(message);
                           });
}
