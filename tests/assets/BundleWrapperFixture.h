#pragma once
// Bundle wrappers over the fixture server's content: a ready registry (of no managers), and the
// configuration and both bundle lists as "init" gives them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetBundleLists.h"
#include "assets/AssetBundleWrapper.h"
#include "assets/BundleListFixture.h"
#include "core/AbstractManagers.h"
#include "core/ManagerTable.h"
#include "engine/HttpRequest.h"
#include "fixture/FixtureServer.h"

class BundleWrapperFixture : public BundleListFixture {
  protected:
    void SetUp() override {
        BundleListFixture::SetUp();
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        server_ = std::make_unique<fixture::FixtureServer>(fixture::FixtureServerConfig::Defaults());
        ASSERT_TRUE(server_->Start()) << server_->StartError();
        server_->SetCheckSignatures(false);
        runner_ = &engine::GameObject::Create("Runner").AddComponent<engine::Component>();
        engine::GameObject::Create("Managers").AddComponent<VyxCore::AbstractManagers>();
        ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        ReadInit();
    }
    void TearDown() override {
        wrappers_.clear();
        BundleListFixture::TearDown();
        server_.reset();
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
    }

    // Asks the fixture server for "init" and keeps its configuration and bundle lists.
    void ReadInit() {
        auto request = engine::HttpRequest::Post(server_->BaseUrl() + "api.php?message=init&user_id=7", {});
        request->Send();
        RunUntil([&] { return request->isDone(); });
        ASSERT_EQ(request->responseCode(), 200);
        auto reply = VyxCore::Data::JSONObject::FromText(request->text());
        initReply_ = reply;
        VyxCore::Data::JSONObjectPtr config;
        ASSERT_TRUE(reply->TryGetField("config_data", config));
        player.config = std::make_shared<const ServiceConfigData>(config);
        v2_ = AssetBundleLists::ReadV2(reply).value_or(std::vector<AssetBundleData>{});
        v3_ = AssetBundleLists::ReadV3(reply).value_or(std::vector<ExtendedAssetBundleDescription>{});
        ASSERT_EQ(v2_.size(), 12u);
        ASSERT_EQ(v3_.size(), 12u);
        server_->ClearRequests();
    }

    template <class Entry>
    static std::shared_ptr<const IAssetBundleData> Find(const std::vector<Entry>& list, int id) {
        for (const Entry& entry : list) {
            if (entry.Id() == id) return std::make_shared<const Entry>(entry);
        }
        ADD_FAILURE() << "no bundle " << id << " in the list";
        return std::make_shared<const Entry>();
    }

    // A wrapper over the v2 (or v3) entry of the id, kept until the end of the test.
    AssetBundleWrapper& Wrap(int id, bool v3 = false) { return Wrap(v3 ? Find(v3_, id) : Find(v2_, id)); }
    AssetBundleWrapper& Wrap(std::shared_ptr<const IAssetBundleData> entry) {
        wrappers_.push_back(std::make_shared<AssetBundleWrapper>(std::move(entry)));
        AssetBundleWrapper& wrapper = *wrappers_.back();
        wrapper.OnLoadedStatusChanged.AddListener(engine::LifetimeWatch{}, [this](AssetBundleWrapper& w) {
            statusChanges.push_back(std::to_string(w.Id()) + ":" + std::string(LoadStateName(w.loadState())));
        });
        return wrapper;
    }

    // Steps (waiting on the sockets while requests are on the wire) until done.
    void RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        ASSERT_TRUE(StepUntil(done, maxFrames));
    }
    template <class T>
    void RunUntilDone(const engine::Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
    }

    // Bundle files fetched from the content folder (GET requests), HEAD probes aside.
    std::size_t Downloads() const {
        std::size_t n = 0;
        for (const auto& request : server_->Requests())
            if (request.method == "GET" && request.path.starts_with("/content/")) ++n;
        return n;
    }
    std::string V2Path(int id) const {
        return "/content/v2/Android/bundle-" + std::to_string(id) + ".bundle";
    }

    std::unique_ptr<fixture::FixtureServer> server_;
    engine::Component* runner_ = nullptr;
    std::vector<AssetBundleData> v2_;
    std::vector<ExtendedAssetBundleDescription> v3_;
    std::vector<std::shared_ptr<AssetBundleWrapper>> wrappers_;
    // The "init" reply as the server gave it, for managers that read their lists from replies.
    VyxCore::Data::JSONObjectPtr initReply_;
    std::vector<std::string> statusChanges;

  private:
    ManagerTable table_;
};
