/*
 * Puts a minigame manager to work among real managers and a loopback server, so a test can follow
 * an offer from the reply that brings it to the report that ends it. Replies can be handed
 * straight to a manager through Send or Offer, while the manager's own reports travel over HTTP to
 * the fixture server and are counted there. Network answers arrive only while frames are stepped,
 * so tests wait through RunUntil.
 */
#pragma once
// The minigame manager beside the popup, screen, item and clock managers it asks, a transport to
// the loopback fixture server, and the popup templates it shows.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/AbstractManagers.h"
#include "core/AccountPrefs.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "events/MinigameManager.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/ServerMessageHandler.h"
#include "net/TimeManager.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "support/EngineTest.h"
#include "ui/LoadingPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace minigametest {

// The fixture's offer: a full configuration, with its definition in the same reply.
inline constexpr const char* kDefinitions =
    R"("minigame_data":[{"name":"Card Shuffle","call_to_action":"Play now","preview_image":{"name":"mg_preview","bundle_id":3},"id":0,"multiplier_adWatch":1.5,"event_id":17}])";
// The offer's id 0 matches the definition's id 0, which is what joins the two. The configuration
// has an id of its own, 9, so a report that mixes them up can be told apart.
inline constexpr const char* kOffer =
    R"("show_minigame":{"id":0,"three_card_monte_config":{"id":9,"min_shuffles":3,"max_shuffles":4,"base_speed":4,"card_back":{"name":"back"}}})";

class MinigameTest : public testsupport::EngineTest {
  protected:
    // The order matters: managers are registered before any is started, the server must be running
    // before its address can be used, and the transport is handed over last.
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        engine::DontDestroyOnLoad(&registry);
        Managers::SetPopup(&popups, popups.Watch());
        Managers::SetScreen(&screens, screens.Watch());
        Managers::SetAudio(&audio, audio.Watch());
        Managers::SetItems(&items, items.Watch());
        Managers::SetMinigame(&minigames, minigames.Watch());
        VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
        clock.updateTime(1000);
        popups.Startup();
        audio.Startup();
        minigames.Startup();
        RewardPopup::RegisterTemplate();
        fixture_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        // A failed start ends the set-up here, before the address is asked for.
        ASSERT_TRUE(fixture_->Start()) << fixture_->StartError();
        AppInfo::SetServerUrlOverride(fixture_->BaseUrl());
        AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
        minigames.PreInit(std::make_shared<ServerMessageHandler>());
    }
    void TearDown() override {
        AppInfo::SetServerUrlOverride("");
        testsupport::EngineTest::TearDown();
        // The server is stopped last, so it is still there while the engine side is torn down.
        fixture_->Stop();
    }
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    void Offer() { Send(minigames, std::string("{") + kDefinitions + "," + kOffer + "}"); }
    // Steps frames until the condition holds or the limit is reached. Each pass waits up to 5 ms
    // for the network, so the default 3000 frames allow about 15 seconds of waiting. The condition
    // is asked once more at the end, so success on the last frame counts.
    bool RunUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(5));
        }
        return done();
    }
    // Popups still on their way in count as well, so a test need not wait for them to finish
    // showing.
    template <class T>
    static std::vector<T*> Visible() {
        std::vector<T*> shown;
        for (T* p : engine::GameObject::FindObjectsOfType<T>(true))
            if (p->State == Popup::TState::Visible || p->State == Popup::TState::Showing) shown.push_back(p);
        return shown;
    }
    std::size_t Sent(const char* message) const { return fixture_->RequestsFor(message).size(); }
    static bool Stored() { return engine::PlayerPrefs::HasKey(MinigameManager::SHOW_MINIGAME_KEY); }

    // Members are initialised in the order of declaration, so the registry must stay above the
    // managers added to it.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    PopupManager& popups = registry.AddComponent<PopupManager>();
    ScreenManager& screens = registry.AddComponent<ScreenManager>();
    AudioManager& audio = registry.AddComponent<AudioManager>();
    ItemManager& items = registry.AddComponent<ItemManager>();
    TimeManager& clock = registry.AddComponent<TimeManager>();
    MinigameManager& minigames = registry.AddComponent<MinigameManager>();
    std::unique_ptr<fixture::FixtureServer> fixture_;
};

}  // namespace minigametest
