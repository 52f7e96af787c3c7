#pragma once
// The bundle manager over wrappers of the fixture server's v3 list, and the sprite manager, both
// reachable through Managers as in the running client; the registry counts as ready.
#include <memory>
#include <string>

#include "assets/AssetBundleManager.h"
#include "assets/BundleWrapperFixture.h"
#include "assets/PartitionsManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiSpriteView.h"

class SpriteFixture : public BundleWrapperFixture {
  protected:
    void SetUp() override {
        BundleWrapperFixture::SetUp();
        auto config = std::make_shared<ServiceConfigData>(*player.config);
        ASSERT_TRUE(config->AssetBundlesV3Enabled && config->MoveSpritesEnabled);
        player.config = config;
        PartitionsManager::Get();
        StartRun();
    }
    void TearDown() override {
        Managers::SetAssets(nullptr, {});
        Managers::SetSprite(nullptr, {});
        BundleWrapperFixture::TearDown();
    }

    // A run of the client: fresh wrappers, bundle manager and sprite manager over the same data folder.
    void StartRun() {
        if (services) engine::DestroyImmediate(services);
        wrappers_.clear();
        services = &engine::GameObject::Create("Services");
        assets = &services->AddComponent<Ostrolux::AssetBundleManager>();
        sprites = &services->AddComponent<SpriteManager>();
        Managers::SetAssets(assets, assets->Watch());
        Managers::SetSprite(sprites, sprites->Watch());
        // The wrappers come from the server's lists, as in the running client.
        assets->OnAPIResponse(*initReply_);
        assets->Startup();
        sprites->Startup();
    }
    void SetConfig(void (*change)(ServiceConfigData&)) {
        auto config = std::make_shared<ServiceConfigData>(*player.config);
        change(*config);
        player.config = config;
    }
    int Refs(int id) { return assets->GetBundle(id)->RefCount; }
    int BundleLoads(int id) {
        const auto& bundle = assets->GetBundle(id)->assetBundle();
        return bundle ? bundle->loadsRequested() : 0;
    }
    engine::SpriteView& Image(const std::string& name) {
        return engine::GameObject::Create(name).AddComponent<engine::SpriteView>();
    }
    std::string Stored() const { return engine::PlayerPrefs::GetString(SpriteManager::BundleCacheKey, ""); }

    engine::GameObject* services = nullptr;
    Ostrolux::AssetBundleManager* assets = nullptr;
    SpriteManager* sprites = nullptr;
};
