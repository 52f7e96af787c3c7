/*
 * Builds the world a map test runs in and gives the tests their way in and out of the map. SetUp
 * puts the managers on one registry object that survives scene loads, registers popup templates
 * and the scene, and feeds the campaigns in as a server reply. A test then calls Open, which
 * stores the parameters, loads the scene and returns its controller, and looks at the result
 * through Visible and CampaignIDs. Manager state carries over from one Open to the next, so tests
 * that loop over cases close what is open with HideAll and, where session events matter, take a
 * new player from FreshPlayer.
 */
#pragma once
// The campaign map screen's test fixture: a registry of the managers the map reads, the classic
// campaigns 1, 2 and 4 and the winter track's campaign 3, and the map opened on given parameters.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "battle/BattleResultsNeighbours.h"
#include "battle/BoardBackdrop.h"
#include "battle/PostBattleSuggestionPopup.h"
#include "campaign/BossSelectPopup.h"
#include "campaign/CampaignTitleFrame.h"
#include "campaign/MapSceneController.h"
#include "campaign/MapScroller.h"
#include "campaign/MissionManager.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/UiMask.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/ServerMessageHandler.h"
#include "rewards/ItemsPopup.h"
#include "rewards/MissionRewardList.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/RateUs5StarPopup.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenManager.h"
#include "ui/ShopPopup.h"

namespace mapscenetest {

// Stands in for the ad manager: records the crates offered and ends at once.
class RecordingAdCrates : public IBattleAdCrates {
  public:
    // The co_return makes this a coroutine that ends without ever waiting, so it does not hold up
    // the queue. A null crate is recorded as 0, which keeps the call itself visible to the test.
    engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) override {
        offered.push_back(crate ? crate->ItemID : 0);
        co_return;
    }
    std::vector<int> offered;
};

class MapSceneTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        // Open loads a scene for every case. Without this the registry would go with the old
        // scene, and the manager references below would dangle.
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        Managers::SetPlayer(&player, player.Watch());
        Managers::SetMission(&missions, missions.Watch());
        Managers::SetItems(&items, items.Watch());
        popups.Startup();
        audio.Startup();
        // The templates must exist before a test opens the map. ShopPopup is not among them; the
        // test that needs it registers it itself.
        MessagePopup::RegisterTemplate();
        LoadingPopup::RegisterTemplate();
        RechargePopup::RegisterTemplate();
        ItemsPopup::RegisterTemplate();
        MissionRewardList::RegisterTemplate();
        BossSelectPopup::RegisterTemplate();
        PostBattleSuggestionPopup::RegisterTemplate();
        RateUs5StarPopup::RegisterTemplate();
        // SetUp runs for each test but the scene registration is static, so it is made only when
        // it is missing.
        if (!engine::SceneManager::IsRegistered(MapSceneController::kSceneName)) MapScene::RegisterScene();
        // Classic campaigns 1 (held) and 2 (held, its second mission locked), 4 (locked); the winter
        // track's campaign 3.
        Send(
            missions,
            R"({"campaign_data":{"1":{"id":1,"missions":[11,12]},"2":{"id":2,"missions":[21,22]},)"
            R"("3":{"id":3,"missions":[31],"track":"winter"},"4":{"id":4,"missions":[41]}},)"
            R"("mission_data":{"11":{"id":11},"12":{"id":12},"21":{"id":21},"22":{"id":22},)"
            R"("31":{"id":31},"41":{"id":41}},)"
            R"("current_campaigns":{"1":{"id":1},"2":{"id":2},"3":{"id":3}},"current_missions":{)"
            R"("11":{"id":11,"campaign_id":1,"level":7,"energy":1},"12":{"id":12,"campaign_id":1,"level":7,"energy":1},)"
            R"("21":{"id":21,"campaign_id":2,"level":7,"energy":1},"31":{"id":31,"campaign_id":3,"level":7,"energy":1}}})");
        // Set after the reply, so that both start at 0 whatever the reply's handling did to them.
        missions.SetUnlockedMissionID(0);
        missions.SetIncreasedMissionMastery(0);
        Send(player, R"({"user_data":{"energy":20}})");
    }
    // Takes any manager through the base class and hands it the text as if the server had
    // answered, so tests set state by the ordinary reply path.
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    MapSceneController& Open(const std::map<std::string, std::string>& params) {
        *screens.ScreenParams() = params;
        // The parameters were replaced as a whole just before, so nothing of an earlier case is
        // left when the scene reads them. Two frames then let the new scene start.
        engine::SceneManager::LoadScene(MapSceneController::kSceneName);
        StepFrames(2);
        MapSceneController* map = engine::GameObject::FindObjectOfType<MapSceneController>();
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_NE(map, nullptr);
        return *map;
    }
    static std::vector<int> CampaignIDs(const MapSceneController& map) {
        std::vector<int> ids;
        for (const auto& campaign : map.Scroller->Campaigns) ids.push_back(campaign->ID);
        return ids;
    }
    template <class T>
    static std::vector<T*> Visible() {
        std::vector<T*> shown;
        // A popup still animating in counts as visible, one that is on its way out does not. Tests
        // therefore need not wait for the opening animation to end.
        for (T* p : engine::GameObject::FindObjectsOfType<T>(true))
            if (p->State == Popup::TState::Visible || p->State == Popup::TState::Showing) shown.push_back(p);
        return shown;
    }
    // A player manager of its own for one case: session events last as long as the manager.
    PlayerManager& FreshPlayer(const std::string& reply) {
        // The player of the previous case goes first. The fixture's own player stays alive on the
        // registry, but from the SetPlayer call below Managers hands out the new one.
        if (casePlayer_) engine::Destroy(&casePlayer_->gameObject());
        engine::GameObject& object = engine::GameObject::Create("CasePlayer");
        engine::DontDestroyOnLoad(&object);
        casePlayer_ = &object.AddComponent<PlayerManager>();
        Managers::SetPlayer(casePlayer_.get(), casePlayer_->Watch());
        Send(*casePlayer_, reply);
        return *casePlayer_;
    }
    void HideAll() {
        // Only popups in the Visible state are told to hide, so the second of waiting lets those
        // still opening get there. The 60 frames afterwards let the closing finish. A popup that
        // the queue opens during those frames stays open.
        AdvanceSeconds(1);
        for (::Popup* p : engine::GameObject::FindObjectsOfType<::Popup>(true))
            if (p->State == Popup::TState::Visible) p->Hide();
        StepFrames(60);
    }

    // Declared first, since the managers below are added to it while the members are being
    // initialised in order.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    ScreenManager& screens = registry.AddComponent<ScreenManager>();
    AudioManager& audio = registry.AddComponent<AudioManager>();
    PlayerManager& player = registry.AddComponent<PlayerManager>();
    MissionManager& missions = registry.AddComponent<MissionManager>();
    ItemManager& items = registry.AddComponent<ItemManager>();
    // Empty until FreshPlayer is first called.
    engine::Handle<PlayerManager> casePlayer_;
};

}  // namespace mapscenetest
