/*
 * Follows the start-up through scene loads and two bus messages and writes a line for each piece
 * of news. Lines pass through one private writer, which first drains the request source, so
 * requests stand ahead of what followed them. The ready message arms the check for the first
 * screen; the next scene that belongs to a screen then fixes its name and brings the player
 * summary. The summary is static and reads the managers directly, so it needs none of this state.
 */
#include "app/StartupReport.h"

#include "app/EventsReport.h"
#include "app/GuildReport.h"
#include "app/HeroesReport.h"
#include "campaign/AchievementManager.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/SceneManager.h"
#include "records/ServiceAchievementData.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenManager.h"
#include "ui/TScreenNames.h"

namespace {

constexpr const char* kLostConnectionScene = "LostConnection";

// Walks the screen values from 0 up to and including None and compares names; a value above None
// would not be looked at. Values without an entry in the name table are skipped before the lookup
// is dereferenced.
bool IsScreenScene(const std::string& name) {
    for (int screen = 0; screen <= static_cast<int>(TScreen::None); ++screen) {
        const auto value = static_cast<TScreen>(screen);
        if (TScreenNames::Has(value) && *TScreenNames::Get(value) == name) return true;
    }
    return false;
}

std::string MissionSummary(const MissionManager& missions) {
    const ServiceMissionData* current = missions.CurrentMission();
    if (!current) return "current mission: none";
    std::string name = current->Name;
    const Quobbly::Data::Mission* definition = missions.GetMission(current->MissionID);
    // The player's own mission record names the mission; the definition is asked only when that
    // name is empty. With neither, the line still gives the id, campaign and level.
    if (name.empty() && definition) name = definition->Name();
    return "current mission: " + std::to_string(current->MissionID) + " " + name + " (campaign " +
           std::to_string(current->CampaignID) + ", level " + std::to_string(current->Level) + ")";
}

// Any status other than ready or complete reads as "open", including values not known here.
const char* StatusName(int status) {
    switch (status) {
        case ServiceAchievementData::STATUS_READY: return "finished";
        case ServiceAchievementData::STATUS_COMPLETE: return "claimed";
        default: return "open";
    }
}

std::string QuestSummary(const AchievementManager& quests) {
    std::string line = "quests: ";
    if (quests.Achievements().empty()) line += "none";
    bool first = true;
    for (const auto& quest : quests.Achievements()) {
        if (!first) line += ", ";
        first = false;
        line += std::to_string(quest->ID) + " " + quest->Name + " (" + StatusName(quest->Status) + ")";
    }
    // The mega quest is added whether or not there are quests, so "quests: none; mega quest 7 ..."
    // is a possible line. A missing name leaves only the id.
    if (const ServiceMegaQuestData* megaQuest = quests.MegaQuest())
        line += "; mega quest " + std::to_string(megaQuest->Id) + " " + megaQuest->Name.value_or("");
    return line;
}

}  // namespace

StartupReport::StartupReport(Writer writer) : writer_(std::move(writer)) {}

StartupReport::~StartupReport() {
    owner_.End();
    // An id of 0 means the scene listener was never added. The report may also outlive the engine,
    // and then there is nothing to remove it from.
    if (sceneLoadedId_ != 0 && engine::Engine::HasCurrent())
        engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
}

void StartupReport::Attach() {
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    // The registry repeats its progress every frame while a stage waits: only changes are news.
    Messenger::AddListener<int>("INIT_PROGRESS", owner_.Watch(), [this](int percent) {
        // The last value starts at -1, so a first 0% is news too: 0, 0, 20, 20 gives two lines,
        // "0%" and "20%".
        if (percent == lastProgress_) return;
        lastProgress_ = percent;
        Write("progress: " + std::to_string(percent) + "%");
    });
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_.Watch(), [this]() {
        // From here on a screen's scene can count as the first screen; scenes loaded earlier are
        // written but do not count.
        ready_ = true;
        Write("MANAGERS_BECAME_READY");
    });
}

void StartupReport::Poll() {
    if (!requests_) return;
    // Goes to the writer directly: the private write function polls first, so using it here would
    // come back into this method for each line.
    for (const std::string& message : requests_()) writer_("request: " + message);
}

void StartupReport::Write(const std::string& line) {
    // A reply comes after its request: the requests sent so far go first.
    Poll();
    writer_(line);
}

void StartupReport::OnSceneLoaded(const std::string& name) {
    Write("scene: " + name);
    // The track a map was opened on (an adventure island's entry): empty for the classic one.
    if (const ScreenManager* screens = Managers::Screen(); screens && screens->ScreenParams()) {
        // The parameter is looked up at every scene load, and no line is written when the screen
        // has none; an empty value is a track of its own, not a missing one.
        const auto track = screens->ScreenParams()->find("PARAM_TRACK_ID");
        if (track != screens->ScreenParams()->end())
            Write("screen parameters: PARAM_TRACK_ID=" + (track->second.empty() ? std::string("(classic)") : track->second));
    }
    if (name == kLostConnectionScene) {
        // Returns before the first-screen check, so this scene never counts as the first screen,
        // even after the managers became ready.
        connectionLost_ = true;
        return;
    }
    if (!ready_ || ReachedFirstScreen() || !IsScreenScene(name)) return;
    // Storing the name is what makes the first screen count as reached, so later screens stop at
    // the check above and the summary is written once.
    firstScreen_ = name;
    Write("first screen: " + name);
    for (const std::string& line : PlayerSummary()) Write(line);
}

// Each manager is checked on its own: a missing one drops its line and leaves the rest, except
// that a missing player or user record is told as "no record".
std::vector<std::string> StartupReport::PlayerSummary() {
    std::vector<std::string> lines;
    if (const PlayerManager* player = Managers::Player(); player && player->UserData()) {
        lines.push_back("player: " + player->PlayerName() + ", level " + std::to_string(player->Level()) +
                        " (" + std::to_string(player->XP()) + " XP)");
        lines.push_back("currencies: " + std::to_string(player->SoftCurrency()) + " soft, " +
                        std::to_string(player->HardCurrency()) + " hard, " +
                        std::to_string(player->SalvagePoints()) + " salvage");
        lines.push_back(
            "energy: " + std::to_string(player->Energy()) + "/" + std::to_string(player->MaxEnergy()) +
            ", stamina: " + std::to_string(player->Stamina()) + "/" + std::to_string(player->MaxStamina()));
    } else {
        lines.push_back("player: no record");
    }
    if (const DeckManager* decks = Managers::Deck()) {
        // The deck list may be null, which counts as 0 decks.
        const std::size_t deckCount = decks->Decks() ? decks->Decks()->size() : 0;
        lines.push_back("cards: " + std::to_string(decks->Inventory().size()) +
                        " owned, decks: " + std::to_string(deckCount) + ", current deck " +
                        std::to_string(decks->CurrentDeckID()));
    }
    if (const ComboManager* combos = Managers::Combo()) {
        lines.push_back("combos: " + std::to_string(combos->Combos().size()) + " recipes, " +
                        std::to_string(combos->ComboInventory().size()) + " combo cards owned");
    }
    if (const ItemManager* items = Managers::Items()) {
        int count = 0;
        // An empty entry adds nothing to the total but still counts as a kind: quantities 5, none
        // and 2 print "3 kinds, 7 in all".
        for (const auto& item : items->UserItems()) count += item ? item->Quantity : 0;
        lines.push_back("items: " + std::to_string(items->UserItems().size()) + " kinds, " +
                        std::to_string(count) + " in all");
    }
    if (const MissionManager* missions = Managers::Mission()) lines.push_back(MissionSummary(*missions));
    if (const AchievementManager* quests = Managers::Achievement()) lines.push_back(QuestSummary(*quests));
    // The three reports come last, in this order; each returns its own temporary list, so its
    // lines can be moved out.
    for (std::string& line : EventsReport::Lines()) lines.push_back(std::move(line));
    for (std::string& line : GuildReport::Lines()) lines.push_back(std::move(line));
    for (std::string& line : HeroesReport::Lines()) lines.push_back(std::move(line));
    return lines;
}
