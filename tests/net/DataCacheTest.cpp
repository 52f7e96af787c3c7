// The data cache: blocks stored from replies, replayed when only listed, versions sent back, and
// a file that is never trusted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Paths.h"
#include "net/TransportFixture.h"

namespace transporttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Creates the folders first, since a stream does not make them, and replaces a file that is
// already there. Binary mode keeps newline bytes from being translated on Windows. The unnamed
// stream closes at the end of its statement, so the bytes can be read back at once.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The first reply carries the cards block but only lists config, so cards must be stored and
// config replayed from the file. The second reply lists nothing, and its request shows which
// versions are sent back. Version 12 arrives as a number and 7 as text; both are kept as text.
TEST_F(TransportTest, DataCache_StoresSentBlocksReplaysCachedOnesAndSendsTheirVersions) {
    // Written before the registry starts, so the cache already knows config when the first request
    // goes out and can send config_version 7 with it.
    WriteFile(DataCacheManager::CachePath(),
              DataCacheManager::Serialize({{"config", {"config", "7", R"({"show_intro":1})"}}}));
    StartRegistry();
    server_->ScriptReplies(
        "init", {Reply::Text(R"({"data_cache":[{"id":"cards","version":12},{"id":"config","version":"7"}],)"
                             R"("cards":[{"id":1}],"result":true})"),
                 Reply::Text(R"({"result":true})")});
    Run(Transport().Send("init", {}, {}, true));
    Run(Transport().Send("init", {}, {}, true));

    // The live reply reaches the recorder before the cache at once; the replay, nested in the
    // cache's turn, reaches it only afterwards, and the recorder after the cache sees it first.
    EXPECT_THAT(Manager<Recorder<0>>().replies, ElementsAre("data_cache,cards,result", "config", "result"));
    EXPECT_THAT(Manager<Recorder<1>>().replies, ElementsAre("config", "data_cache,cards,result", "result"));

    DataCacheManager& cache = Manager<DataCacheManager>();
    // Only the new cards block causes a write; replaying config and handling the second reply do
    // not.
    EXPECT_EQ(cache.SaveCount(), 1);
    const DataCacheManager::Map expected = {{"cards", {"cards", "12", R"([{"id":1}])"}},
                                            {"config", {"config", "7", R"({"show_intro":1})"}}};
    EXPECT_EQ(cache.DataMap, expected);
    std::ifstream in(DataCacheManager::CachePath(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(DataCacheManager::Deserialize(bytes), expected);
    // No temporary file may remain beside the cache after a save.
    EXPECT_FALSE(std::filesystem::exists(DataCacheManager::CachePath().string() + ".tmp"));

    const auto requests = server_->RequestsFor("init");
    // Stops the test here if a request is missing, because the lines below index both.
    ASSERT_EQ(requests.size(), 2u);
    // The first request leaves before cards has been received, so it has no version to send for
    // it.
    EXPECT_EQ(requests[0].FormValue("cards_version"), std::nullopt);
    EXPECT_EQ(requests[0].FormValue("config_version"), "7");
    EXPECT_EQ(requests[1].FormValue("cards_version"), "12");
    EXPECT_EQ(requests[1].FormValue("config_version"), "7");
}

// The third reply changes only the version and the fourth only the data, so a difference in either
// one must cause a write. The saves therefore run 1, 1, 2, 3.
TEST_F(TransportTest, DataCache_BlockSentAgainUnchangedLeavesTheFileAndAChangedOneWritesIt) {
    StartRegistry();
    const std::string same = R"({"data_cache":[{"id":"cards","version":"3"}],"cards":[1,2],"result":true})";
    server_->ScriptReplies("init", {Reply::Text(same), Reply::Text(same),
                                    Reply::Text(R"({"data_cache":[{"id":"cards","version":"4"}],)"
                                                R"("cards":[1,2],"result":true})"),
                                    Reply::Text(R"({"data_cache":[{"id":"cards","version":"4"}],)"
                                                R"("cards":[1,2,3],"result":true})")});
    DataCacheManager& cache = Manager<DataCacheManager>();
    struct Step {
        int saves;
        DataCacheManager::DataCache entry;
    };
    const std::vector<Step> steps = {{1, {"cards", "3", "[1,2]"}},
                                     {1, {"cards", "3", "[1,2]"}},
                                     {2, {"cards", "4", "[1,2]"}},
                                     {3, {"cards", "4", "[1,2,3]"}}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("reply " + std::to_string(i + 1));
        Run(Transport().Send("init", {}, {}, true));
        EXPECT_EQ(cache.SaveCount(), steps[i].saves);
        const DataCacheManager::Map expected = {{"cards", steps[i].entry}};
        EXPECT_EQ(cache.DataMap, expected);
        // The file is read after each reply, including the one that must not write, so it has to
        // match the map in memory at each step.
        std::ifstream in(DataCacheManager::CachePath(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(DataCacheManager::Deserialize(bytes), expected);
    }
}

// The server lists a block that it does not send and that the cache has never held. That is
// logged, and nothing is replayed: the recorder sees just the reply itself, and no file is
// created.
TEST_F(TransportTest, DataCache_ListedBlockNeitherSentNorCachedIsAssertedAndSkipped) {
    StartRegistry();
    server_->SetReply("init",
                      Reply::Text(R"({"data_cache":[{"id":"missing","version":"1"}],"result":true})"));
    Run(Transport().Send("init", {}, {}, true));

    EXPECT_TRUE(
        log.Contains("Data cache specified key missing but the data was neither cached locally nor "
                     "provided by the server"));
    EXPECT_THAT(Manager<Recorder<1>>().replies, ElementsAre("data_cache,result"));
    EXPECT_EQ(Manager<DataCacheManager>().SaveCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(DataCacheManager::CachePath()));
}

TEST_F(TransportTest, DataCache_DamagedFileGivesAnEmptyCacheAndOneError) {
    const std::string good = DataCacheManager::Serialize({{"cards", {"cards", "3", "[1,2]"}}});
    std::string flipped = good;
    // Changes a single bit and keeps the size, so damage has to be noticed without any bytes
    // missing.
    flipped[20] ^= 0x01;
    std::string hugeLength = DataCacheManager::Serialize({{"a", {"a", "1", "x"}}});
    // Makes the length larger than the whole file, so a reader that trusted it would run past the
    // end.
    hugeLength[12] = '\xFF';  // the first text's length
    struct Case {
        const char* name;
        std::string bytes;
    };
    // An empty file counts as damaged too, and must log an error like the others.
    const std::vector<Case> cases = {
        {"foreign", "PK\x03\x04 not a cache at all"},
        {"truncated", good.substr(0, good.size() - 7)},
        {"flipped byte", flipped},
        {"length past the end", hugeLength},
        {"empty", ""},
    };
    // The component is made directly, without the registry, so that LoadCache can be called by
    // hand for each file.
    engine::GameObject& object = engine::GameObject::Create("Cache");
    DataCacheManager& cache = object.AddComponent<DataCacheManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one error belongs to this load alone.
        log.Clear();
        WriteFile(DataCacheManager::CachePath(), c.bytes);
        cache.LoadCache();
        // After a failed load the map must exist and be empty; the ASSERT guards the dereference
        // on the next line.
        ASSERT_TRUE(cache.DataMap);
        EXPECT_THAT(*cache.DataMap, IsEmpty());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    }
    log.Clear();
    // The same cache that has just refused five files must still load a sound one.
    WriteFile(DataCacheManager::CachePath(), good);
    cache.LoadCache();
    EXPECT_EQ(cache.DataMap->size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace transporttest
