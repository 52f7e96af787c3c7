/*
 * Extends the guild fixture to the point where guild popups can be opened and their messages read.
 * SetUp adds the player, popup, screen and audio managers on a second object, registers the popup
 * templates and installs a ladder that the test controls. A test then shapes the situation with
 * Arena, Player, Badges, Guild or NoGuild, which set the ladder or feed JSON replies to the
 * managers, and reads the outcome through Messages and Shown.
 */
#pragma once
// The guild managers with the player manager, the popup layer and the screen manager, a ladder
// whose levels from 10 up are the top league, the player's arena record, and the guild popups'
// templates. The player is user 7.
#include <memory>
#include <string>
#include <vector>

#include "GuildFixture.h"
#include "assets/AudioManager.h"
#include "guild/GuildPopups.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "records/ServicePVPLevelData.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace guildtest {

// Answers both arena interfaces from two optionals that a test fills directly; left empty, they
// stand for a player without that record.
class Ladder : public IArenaRanks, public IArenaLeague {
  public:
    std::optional<PlayerPvpData> pvp;
    std::optional<SFCRankList> sfc;
    // Makes up a record for whatever level is asked and never returns null. Levels below 1 are
    // reported as id 1: level 0 gives id 1 outside the top league, level 12 gives id 12 inside it.
    std::shared_ptr<const ServicePVPLevelData> GetRankData(int level) const override {
        auto data = std::make_shared<ServicePVPLevelData>();
        data->Id = level < 1 ? 1 : level;
        data->IsPlatinum = level >= 10;
        return data;
    }
    const std::optional<PlayerPvpData>& PlayerPvPData() const override { return pvp; }
    const std::optional<SFCRankList>& SFCRankData() const override { return sfc; }
    int GetSFCRank(int) const override { return -1; }
};

class GuildPopupTest : public GuildTest {
  protected:
    void SetUp() override {
        GuildTest::SetUp();
        // The base fixture put its managers on this one object, so this single call keeps them all
        // across a scene load; the registry object below gets the same treatment.
        engine::DontDestroyOnLoad(&guilds->gameObject());
        engine::GameObject& registry = engine::GameObject::Create("Registry");
        engine::DontDestroyOnLoad(&registry);
        player = &registry.AddComponent<PlayerManager>();
        popups = &registry.AddComponent<PopupManager>();
        screens = &registry.AddComponent<ScreenManager>();
        audio = &registry.AddComponent<AudioManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetScreen(screens, screens->Watch());
        Managers::SetAudio(audio, audio->Watch());
        popups->Startup();
        audio->Startup();
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        CallToActionPopup::RegisterTemplate();
        GuildPopups::RegisterTemplates();
        IArenaRanks::SetCurrent(&ladder);
        IArenaLeague::SetCurrent(&ladder, lifetime_.Watch());
        // The default player is at arena level 5, below the top league, with character level 12
        // and 5000 coins. That is above the founding values of level 10 and cost 500 that Guild
        // and NoGuild send.
        Arena(5, 0);
        Player(12, 5000, "{}");
    }
    void TearDown() override {
        IArenaRanks::SetCurrent(nullptr);
        // The league was installed under this lifetime, so ending it withdraws the ladder there,
        // while the ranks interface is cleared by hand above.
        lifetime_.End();
        GuildTest::TearDown();
    }

    // Replaces the whole arena record, so fields not set here return to their defaults.
    void Arena(int level, int sfcRank) {
        PlayerPvpData data;
        data.Level = level;
        data.SFCRank = sfcRank;
        ladder.pvp = data;
    }
    // The player record (user 7) and the configuration.
    void Player(int level, int coins, const std::string& config) {
        // The config text is pasted in unquoted and must be a complete JSON object; "{}" stands
        // for an empty configuration. The user id matches the fixture's fixed player.
        auto reply = VyxCore::Data::JSONObject::FromText(R"({"user_data":{"user_id":7,"name":"Me","level":)" +
                                                             std::to_string(level) + R"(,"money":)" +
                                                             std::to_string(coins) + R"(},"config_data":)" + config + "}",
                                                         false);
        player->OnAPIResponse(*reply);
    }
    // Nine badges, ids 1 to 9 named "badge1" to "badge9".
    void Badges(int count = 9) {
        // A comma goes before each entry except the first, so a count of 0 still yields a valid
        // empty list.
        std::string list;
        for (int i = 1; i <= count; ++i)
            list += (i > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(i) + R"(,"name":"badge)" +
                    std::to_string(i) + R"("})";
        Send(R"({"guild_icons":[)" + list + "]}");
    }
    // The player's guild 41 with the player in that role and the other members given as JSON.
    void Guild(int role, const std::string& others = R"({"user_id":8,"name":"Ada","member_role":0})",
               int memberCount = 2, const std::string& extra = {}) {
        // The others argument is a bare run of member objects joined by commas, without brackets,
        // and may be empty. The extra argument must begin with a comma, as it follows num_members
        // directly. The member count is sent as given, not counted from the list, so a test can
        // state a size without writing out every member.
        Send(R"({"faction":{"faction_id":41,"name":"Night Owls","guild_icon":3,"num_members":)" +
             std::to_string(memberCount) + extra + R"(,"members":[{"user_id":7,"name":"Me","member_role":)" +
             std::to_string(role) + R"(,"last_update_time":1000})" + (others.empty() ? "" : "," + others) +
             "]},\"guild_cost\":500,\"guild_level_req\":10}");
    }
    // The founding values go along with guild id 0, since the guild manager reads them only beside
    // "faction".
    void NoGuild() { Send(R"({"faction":{"faction_id":0},"guild_cost":500,"guild_level_req":10})"); }

    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        // A popup counts only if it is visible and has its text field; others are passed over.
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(false))
            if (message->IsVisible() && message->Message) out.push_back(message->Message->text());
        return out;
    }
    std::string LastMessage() const {
        const auto all = Messages();
        return all.empty() ? std::string("<none>") : all.back();
    }
    void ClearMessages() {
        // Passes true where Messages passes false, then runs one frame after the Destroy calls
        // before the test goes on.
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true)) engine::Destroy(&message->gameObject());
        StepFrames(1);
    }
    // For a component the whole parent chain must be active, for a game object only its own flag.
    // The branch is chosen at compile time, so each type needs only the calls its own branch
    // makes.
    template <class T>
    static bool Shown(const engine::Handle<T>& handle) {
        if constexpr (std::is_base_of_v<engine::Component, T>)
            return handle && handle->gameObject().activeInHierarchy();
        else
            return handle && handle->activeSelf();
    }

    Ladder ladder;
    PlayerManager* player = nullptr;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    AudioManager* audio = nullptr;

  private:
    engine::Lifetime lifetime_;
};

}  // namespace guildtest
