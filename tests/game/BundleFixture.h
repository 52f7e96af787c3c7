#pragma once
// The game's registry started against the fixture server on an "init" of the test's own (the
// fixture's, with configuration changes), with the bundle manager's view from a test: the prompt
// popup, the size probes, the content the client fetched.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "FixtureReplies.h"
#include "RegistryFixture.h"
#include "assets/AssetBundleManager.h"
#include "engine/GameObject.h"
#include "fixture/BaseUrl.h"
#include "ui/AssetBundleDownloadPopup.h"

class BundleFixture : public RegistryFixture {
  protected:
    using Edit = std::function<void(nlohmann::ordered_json& init)>;

    // The fixture's "init" with the configuration keys changed and the edit applied.
    void ServeInit(const nlohmann::ordered_json& config, const Edit& edit = {}) {
        nlohmann::ordered_json init = MergedInitJson();
        for (const auto& [key, value] : config.items()) init["config_data"][key] = value;
        if (edit) edit(init);
        fixtureServer_->SetReply("init", fixture::FixtureReply::Text(
                                             fixture::FillBaseUrl(init.dump(), fixtureServer_->BaseUrl())));
    }

    // A registry started on what the server serves now; false when it never became ready.
    bool Start() {
        CreateRegistry();
        return StepUntilReady();
    }

    // A registry started with the download agreed and every bundle precached.
    bool StartPrecached(const nlohmann::ordered_json& config = nlohmann::ordered_json::object()) {
        ServeInit(config);
        if (!Start()) return false;
        Assets().StartCoroutine(Assets().PromptAndDownloadBundles());
        return RunUntil([this] { return AllPrecached(); }) && Settle();
    }

    // The registry torn down and started again in the same data folder, as a second run.
    bool Restart() {
        engine::Destroy(&Managers::Instance()->gameObject());
        engine_->Step();
        return Start();
    }

    Ostrolux::AssetBundleManager& Assets() { return *Managers::Assets(); }

    AssetBundleDownloadPopup* Prompt() {
        return engine::GameObject::FindObjectOfType<AssetBundleDownloadPopup>(true);
    }

    bool PromptVisible() {
        AssetBundleDownloadPopup* prompt = Prompt();
        return prompt && prompt->IsVisible();
    }

    bool SizesProbed() {
        std::int64_t size = 0;
        return Assets().TryGetTotalDownloadSize(size);
    }

    // Bundle files fetched (GET) from the content folder since the server started.
    std::vector<std::string> ContentFetches() const {
        std::vector<std::string> paths;
        for (const auto& request : fixtureServer_->Requests())
            if (request.method == "GET" && request.path.rfind("/content/", 0) == 0)
                paths.push_back(request.path);
        return paths;
    }

    bool AllPrecached() {
        for (const auto& bundle : Assets().Bundles())
            if (!bundle->IsCached()) return false;
        return true;
    }

    // Steps until no bundle is loading or precaching and the probes are done.
    bool Settle() {
        return RunUntil([this] {
            if (!SizesProbed()) return false;
            for (const auto& bundle : Assets().Bundles()) {
                const LoadState state = bundle->loadState();
                if (state != LoadState::Unloaded && state != LoadState::Loaded) return false;
            }
            return true;
        });
    }
};
