/*
 * Changes files and templates behind the resource cache and checks when a load gives the old
 * object, a new one or none. Found objects are kept by path until Flush; misses are not kept. Load
 * hands out the shared object, Instantiate a separate copy. The cache is static, so the fixture
 * flushes it before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/ResourceCache.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Paths.h"
#include "engine/Templates.h"
#include "support/TempDir.h"

using Quobbly::Utils::ResourceCache;

namespace {

// A resources folder of the test's own, so that files can appear and change between loads.
class ResourceCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test process gets its own folder: ctest runs the cases in parallel.
        dir_ = temp_.path() / "resources";
        std::filesystem::create_directories(dir_ / "Prefabs");
        engine::Paths::SetResourcesDir(dir_);
        ResourceCache::Flush();
    }
    void TearDown() override {
        ResourceCache::Flush();
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
    }
    // The path includes the extension, which Load leaves out. The temporary stream closes at the
    // end of the statement, so the file is complete before the next load.
    void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / path) << text; }

    testsupport::TempDir temp_;
    std::filesystem::path dir_;
};

TEST_F(ResourceCacheTest, Load_CachesFoundObjectsUntilFlush) {
    Write("Prefabs/Card.json", R"({"name": "card", "v": 1})");
    auto first = ResourceCache::Load<engine::JsonAsset>("Prefabs/Card");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->document["v"], 1);

    Write("Prefabs/Card.json", R"({"name": "card", "v": 2})");
    // This compares pointers: the cached object is returned although the file now holds 2.
    EXPECT_EQ(ResourceCache::Load<engine::JsonAsset>("Prefabs/Card"), first);

    ResourceCache::Flush();
    auto reloaded = ResourceCache::Load<engine::JsonAsset>("Prefabs/Card");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->document["v"], 2);
}

TEST_F(ResourceCacheTest, Load_MissingPathIsNotCached) {
    EXPECT_FALSE(ResourceCache::Load<engine::TextAsset>("Prefabs/exclamationPoint"));
    // Written without a Flush in between, so the load below succeeds only because the miss was not
    // remembered.
    Write("Prefabs/exclamationPoint.txt", "!");
    auto found = ResourceCache::Load<engine::TextAsset>("Prefabs/exclamationPoint");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->text, "!");
}

TEST_F(ResourceCacheTest, Load_OtherTypeGivesNoneAndKeepsTheCachedObject) {
    Write("Prefabs/LoadWheel.json", R"({"spin": true})");
    auto json = ResourceCache::Load<engine::JsonAsset>("Prefabs/LoadWheel");
    ASSERT_TRUE(json);
    // A path cached as one type gives nothing for another, and the request must not push out the
    // cached object.
    EXPECT_FALSE(ResourceCache::Load<engine::TextAsset>("Prefabs/LoadWheel"));
    EXPECT_EQ(ResourceCache::Load<engine::JsonAsset>("Prefabs/LoadWheel"), json);
}

TEST_F(ResourceCacheTest, Instantiate_GivesAnIndependentCopy) {
    Write("Prefabs/ComboMasteryToken.txt", "token");
    auto copy = ResourceCache::Instantiate<engine::TextAsset>("Prefabs/ComboMasteryToken");
    ASSERT_TRUE(copy);
    copy->text = "changed";
    EXPECT_EQ(ResourceCache::Load<engine::TextAsset>("Prefabs/ComboMasteryToken")->text, "token");
    EXPECT_FALSE(ResourceCache::Instantiate<engine::TextAsset>("Prefabs/Missing"));
}

TEST_F(ResourceCacheTest, Templates_LoadAndInstantiateRegisteredTemplates) {
    engine::Engine engine;
    // Nothing is registered yet, so both calls come back empty; that miss must not block the
    // registration below.
    EXPECT_FALSE(ResourceCache::Load<engine::TemplateBuilder>("Prefabs/Card"));
    EXPECT_EQ(ResourceCache::Instantiate<engine::GameObject>("Prefabs/Card"), nullptr);

    int built = 0;
    engine::Templates::Register("Prefabs/Card", [&built](engine::GameObject&) { ++built; });
    ASSERT_TRUE(ResourceCache::Load<engine::TemplateBuilder>("Prefabs/Card"));
    engine::GameObject* card = ResourceCache::Instantiate<engine::GameObject>("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name(), "Card");
    // The builder ran for Instantiate only; loading the template did not run it. The object is
    // named after the last part of the path.
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(ResourceCache::Load<engine::TextAsset>("Prefabs/Card"));
    // The builder refers to built, a local of this test. TearDown flushes too, but only after that
    // variable is gone.
    ResourceCache::Flush();
}

}  // namespace
