// The home views in the running client: the jackpot timer's one refresh through
// "recordSlotMachineData", an island's art from the home bundle and its unlock marker sent with
// "setPlayerPrefs", and the menu characters chosen over cached and uncached bundles.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "fixture/BaseUrl.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/MainMenuCharacter.h"
#include "ui/home/MainMenuIslandView.h"
#include "ui/home/MysteryBoxButton.h"

namespace {

class HomeViewsClient : public ClientFixture {
  protected:
    void Boot() {
        StartProcess();
        ASSERT_TRUE(BootToFirstScreen());
    }
    void Frames(int count) {
        int frames = 0;
        ASSERT_TRUE(RunUntil([&frames, count] { return ++frames > count; }));
    }
    // A "getUserData" reply carrying a slot machine record whose jackpot resets that many seconds
    // from now, fetched and read; the reply's time is the client's, so the clock does not jump.
    void ServeSlotMachine(std::int64_t resetFromNow) {
        const std::int64_t now = Managers::GameTime()->seconds();
        const std::int64_t jackpotReset = now + resetFromNow;
        nlohmann::json reply = nlohmann::json::parse(ReplyFile("getUserData.json"));
        reply["time"] = now;
        reply["slot_machine_data"] =
            nlohmann::json::parse(ReplyFile("recordSlotMachineData.json"))["slot_machine_data"];
        reply["slot_machine_data"]["mythic_end_time"] = jackpotReset;
        server_->SetReply("getUserData", fixture::FixtureReply::Text(reply.dump()));
        bool read = false;
        Managers::Player()->Refresh([&read](const VyxCore::Data::JSONObjectPtr&) { read = true; });
        ASSERT_TRUE(RunUntil([&read] { return read; }));
    }
};

TEST_F(HomeViewsClient, JackpotTimer_AsksForFreshDataOnceWhenAPositiveTimeRunsOut) {
    Boot();
    auto* button =
        engine::Templates::Instantiate(HomeTemplates::kMysteryBoxButton)->GetComponent<MysteryBoxButton>();
    ServeSlotMachine(-10);
    EXPECT_FALSE(button->hasJackpotRefreshTime);
    Frames(200);
    EXPECT_TRUE(server_->RequestsFor("recordSlotMachineData").empty()) << "no positive time was seen";

    ServeSlotMachine(2);
    EXPECT_TRUE(button->hasJackpotRefreshTime);
    EXPECT_GT(button->nextJackpotTimeRemaining, 0);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("recordSlotMachineData").empty(); }));
    // The reply's record starts the next wait.
    ASSERT_TRUE(RunUntil([button] { return button->hasJackpotRefreshTime; }));
    EXPECT_GT(button->nextJackpotTimeRemaining, 3600);
    Frames(200);
    EXPECT_EQ(server_->RequestsFor("recordSlotMachineData").size(), 1u);
}

TEST_F(HomeViewsClient, Island_LoadsItsArtFromTheHomeBundle_AndSendsItsUnlockMarker) {
    Boot();
    const auto config = Managers::Player()->ConfigData();
    ASSERT_TRUE(config->HomeArenaAsset);
    ASSERT_GE(Managers::Player()->Level(), config->FeatureLockLevel("arena"));
    auto* island =
        engine::Templates::Instantiate(HomeTemplates::kMainMenuIsland)->GetComponent<MainMenuIslandView>();
    island->Init("arena", {});
    ASSERT_TRUE(island->ShouldUnlock) << "at the arena's level, never shown";
    engine::GameObject* art = nullptr;
    island->Load(config->HomeArenaAsset, [&art](engine::GameObject* loaded) { art = loaded; });
    EXPECT_TRUE(island->LoadingAsset);
    ASSERT_TRUE(RunUntil([island] { return !island->LoadingAsset; }));
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->name(), "Island_Arena");
    EXPECT_EQ(art->GetComponent<engine::SpriteView>()->color().a, 0.0f) << "the new art is tinted locked";

    // Other preferences of the start-up may be sent around it: wait for the marker itself.
    const auto markerSent = [this] {
        for (const auto& request : server_->RequestsFor("setPlayerPrefs"))
            if (request.FormValue("player_prefs_data").value_or("").find("feature_unlocked_arena") !=
                std::string::npos)
                return true;
        return false;
    };
    ASSERT_FALSE(markerSent());
    island->PlayUnlockAnimation();
    EXPECT_TRUE(RunUntil(markerSent));
    ASSERT_TRUE(RunUntil([island] { return !island->IsLocked; }));
    EXPECT_EQ(art->GetComponent<engine::SpriteView>()->color().a, 1.0f);
}

TEST_F(HomeViewsClient, MenuCharacters_TheSeededChoiceTakesOnlyArtAtHand_TheFlippedDrawingOrTheMirror) {
    // The fixture's pairs are all at hand; here the second names a bundle the list never carries.
    nlohmann::ordered_json init = MergedInitJson();
    init["config_data"]["intro_characters"] = nlohmann::json::parse(
        R"([{"c1":"orrin","c1_bundle":21,"c2":"ada","c2_bundle":21},{"c1":"bram","c1_bundle":99,"c2":"ada","c2_bundle":21}])");
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    Boot();
    const auto& characters = Managers::Player()->ConfigData()->MenuCharacters();
    ASSERT_TRUE(characters && characters->size() == 2u) << "one pair cached, one in a bundle never listed";
    auto make = [] {
        return engine::Templates::Instantiate(HomeTemplates::kMainMenuCharacter)
            ->GetComponent<MainMenuCharacter>();
    };
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        MainMenuCharacter* first = make();
        MainMenuCharacter* second = make();
        MainMenuCharacter::LoadCharacters(*first, *second);
        ASSERT_TRUE(RunUntil([second] { return second->Portrait->spriteName() == "ada_small_flipped"; }))
            << second->Portrait->spriteName() << " / " << first->Portrait->spriteName();
        EXPECT_FALSE(second->Portrait->flipX()) << "the mirrored drawing exists";
        EXPECT_EQ(first->Portrait->spriteName(), "orrin_small");
        EXPECT_FALSE(first->Portrait->flipX());
    }
    // Without a mirrored drawing the plain one is mirrored by the renderer.
    MainMenuCharacter* plain = make();
    plain->InitFlipped({"orrin_small", 21}, {"orrin_small_flipped", 21});
    ASSERT_TRUE(RunUntil(
        [plain] { return plain->Portrait->spriteName() == "orrin_small" && plain->Portrait->flipX(); }));
}

}  // namespace
