// The store manager's catalogue and black market, and what the store records ask of them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceStoreItemData.h"
#include "store/AdManager.h"
#include "store/StoreManager.h"
#include "support/EngineTest.h"

namespace {

class StoreManagerTest : public testsupport::EngineTest {
  protected:
    void Send(const std::string& reply) {
        JsonConverterSetup::RegisterCustomConverters();
        store.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    StoreManager& store = engine::GameObject::Create("Managers").AddComponent<StoreManager>();
};

TEST_F(StoreManagerTest, Catalogue_ItemsByIdAndTheBlackMarketsOffers) {
    Send(R"({"store_items":[{"id":301,"name":"Box"},{"id":302},{"id":301,"name":"Second"}]})");
    ASSERT_NE(store.GetStoreItemByID(301), nullptr);
    EXPECT_EQ(store.GetStoreItemByID(301), store.storeItems().front());
    EXPECT_EQ(store.GetStoreItemByID(999), nullptr);
    EXPECT_FALSE(store.BlackMarketItemIDs().has_value());

    Send(R"({"black_market":{"character_of_the_day":{"id":102},"object_of_the_day":null,)"
         R"("items":[{"id":101},{"id":103}]}})");
    EXPECT_EQ(store.BlackMarketItemIDs(), (std::vector<int>{102, 101, 103}));
    EXPECT_EQ(store.storeItems().size(), 3u);

    // The records ask through the slot while the manager is started.
    store.Startup();
    EXPECT_FALSE(store.GetStoreItemByID(302)->IsBlackMarketItem());
    Send(R"({"black_market":{"items":[{"id":302}]}})");
    EXPECT_TRUE(store.GetStoreItemByID(302)->IsBlackMarketItem());
    store.Shutdown();
    EXPECT_FALSE(store.GetStoreItemByID(302)->IsBlackMarketItem());
}

TEST_F(StoreManagerTest, Ads_SupportedUnlessTheBuildIsADesktopBuild) {
    AdManager& ads = engine::GameObject::Create("Ads").AddComponent<AdManager>();
    struct Case {
        engine::RuntimePlatform platform;
        bool ads;
    };
    for (const Case& c :
         {Case{engine::RuntimePlatform::Android, true}, Case{engine::RuntimePlatform::WebGLPlayer, true},
          Case{engine::RuntimePlatform::LinuxPlayer, false},
          Case{engine::RuntimePlatform::WindowsPlayer, false}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(ads.PlatformSupportsAds(), c.ads);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

}  // namespace
