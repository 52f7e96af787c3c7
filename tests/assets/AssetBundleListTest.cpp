// The two bundle lists: names, cache identities and URLs of their entries per platform and
// target server, and the entries that are refused.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleLists.h"
#include "assets/AssetBundleTools.h"
#include "assets/BundleListFixture.h"
#include "core/AppInfo.h"
#include "engine/CrashReports.h"
#include "engine/Paths.h"

namespace {

using engine::RuntimePlatform;

// Reads single entries and whole lists of both bundle kinds and checks their names, cache
// identities, URLs and log lines. A V2 entry carries finished URLs per platform and keeps the one
// it has built, while a V3 entry joins a configured base and its description's file name on each
// read. The running platform, target server and configuration are shared state, so tests set them
// before asking for a URL. Entries that cannot be used are dropped from a list with a log line. In
// this text only Android has a development URL.
constexpr const char* kBundle13 = R"({"id": 13, "version": 7, "persistent": true, "platforms": {
    "Android": "http://cdn.test/android/bundle-13", "iOS": "http://cdn.test/ios/bundle-13",
    "Web": "http://cdn.test/web/bundle-13", "macOS": "http://cdn.test/mac/bundle-13",
    "Windows": "http://cdn.test/win/bundle-13"},
  "platforms_dev": {"Android": "http://dev.test/android/bundle-13"}})";

// A non-fatal EXPECT is needed, because gtest's ASSERT macros return without a value and do not
// compile in a function that returns one. After a failed read the test goes on with whatever the
// entry holds.
AssetBundleData V2(const std::string& json) {
    AssetBundleData entry;
    EXPECT_TRUE(JsonConvert::DeserializeObject(json, entry)) << json;
    return entry;
}

ExtendedAssetBundleDescription V3(const std::string& json) {
    ExtendedAssetBundleDescription entry;
    EXPECT_TRUE(JsonConvert::DeserializeObject(json, entry)) << json;
    return entry;
}

using AssetBundleListTest = BundleListFixture;

TEST_F(AssetBundleListTest, V2Entry_NamesItsBundleAndCacheIdentity) {
    const AssetBundleData entry = V2(kBundle13);
    EXPECT_EQ(entry.Name(), "bundle-13");
    EXPECT_EQ(entry.Id(), 13);
    EXPECT_TRUE(entry.IsPersistent());
    ASSERT_TRUE(entry.CacheInfo());
    // The cache name is the bare id, "13", not the bundle name "bundle-13". The hash is computed
    // from the version as text, "7", so the version alone decides whether a cached copy is still
    // current.
    EXPECT_EQ(entry.CacheInfo()->name, "13");
    EXPECT_EQ(entry.CacheInfo()->hash, engine::Hash128::Compute("7"));
    EXPECT_EQ(entry.Hash(), engine::Hash128::Compute("7"));
    EXPECT_EQ(entry.EmbeddedPath(),
              engine::Paths::StreamingAssetsDir() / "EmbeddedAssetBundles" / "bundle-13");

    // Read again it is the same identity; a new version makes the cached copy stale.
    EXPECT_EQ(V2(kBundle13).CacheInfo(), entry.CacheInfo());
    nlohmann::json newer = nlohmann::json::parse(kBundle13);
    // Only the version changes: the identity must differ through its hash while the name stays
    // "13", so both versions belong to the same cache name.
    newer["version"] = 8;
    EXPECT_NE(V2(newer.dump()).CacheInfo(), entry.CacheInfo());
    EXPECT_EQ(V2(newer.dump()).CacheInfo()->name, "13");
}

TEST_F(AssetBundleListTest, V2Url_TakesTheRunningPlatformsKeyOnItsTargetServer) {
    // Has neither development URLs nor an iOS key. It serves both the fallback from server 0 to
    // the live URL and the case where no URL is found.
    constexpr const char* kNoDev =
        R"({"id": 5, "platforms": {"Android": "http://cdn.test/android/bundle-5"}})";
    const struct {
        const char* name;
        const char* entry;
        RuntimePlatform platform;
        // In these cases 0 picks platforms_dev where it has the running platform's key, and 2 uses
        // platforms.
        int server;  // the developer's target server
        const char* url;
        const char* logLine;
    } cases[] = {
        {"phone, live server", kBundle13, RuntimePlatform::Android, 2, "http://cdn.test/android/bundle-13",
         nullptr},
        {"phone, development server", kBundle13, RuntimePlatform::Android, 0,
         "http://dev.test/android/bundle-13", nullptr},
        {"development server without its own URLs", kNoDev, RuntimePlatform::Android, 0,
         "http://cdn.test/android/bundle-5", nullptr},
        {"iPhone", kBundle13, RuntimePlatform::IPhonePlayer, 2, "http://cdn.test/ios/bundle-13", nullptr},
        {"web player", kBundle13, RuntimePlatform::WebGLPlayer, 2, "http://cdn.test/web/bundle-13", nullptr},
        {"mac editor", kBundle13, RuntimePlatform::OSXEditor, 2, "http://cdn.test/mac/bundle-13", nullptr},
        {"windows", kBundle13, RuntimePlatform::WindowsPlayer, 2, "http://cdn.test/win/bundle-13", nullptr},
        {"no URL for the platform", kNoDev, RuntimePlatform::IPhonePlayer, 2, nullptr,
         "No asset bundle URL found for platform key iOS"},
        {"unsupported platform", kBundle13, RuntimePlatform::LinuxPlayer, 2, nullptr,
         "[Assets] Unsupported platform LinuxPlayer"},
        {"malformed URL", R"({"id": 6, "platforms": {"Android": "not a url"}})", RuntimePlatform::Android, 2,
         nullptr, "Asset bundle id=6 has a malformed URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this a line logged by an earlier case could satisfy a later one. Cases with a
        // null logLine do not check the log.
        log.Clear();
        RunAs(c.platform);
        AppInfo::SetDevServerOverride(c.server);
        // A new entry for each case, since an entry keeps its first URL and would answer later
        // platforms with it.
        const AssetBundleData entry = V2(c.entry);
        const auto url = entry.Uri();
        if (c.url) {
            ASSERT_TRUE(url);
            EXPECT_EQ(url->ToString(), c.url);
        } else {
            EXPECT_FALSE(url);
        }
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine));
        }
    }
    // Once built, the URL is kept.
    RunAs(RuntimePlatform::Android);
    // The last case left the target server at 2, hence the live Android URL here. The platform
    // then changes to iPhone, and the entry must still give the Android URL it built first.
    const AssetBundleData entry = V2(kBundle13);
    ASSERT_TRUE(entry.Uri());
    RunAs(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(entry.Uri()->ToString(), "http://cdn.test/android/bundle-13");
}

// Holds hashes for Android and the macOS player only, so an iPhone finds none. Persistent is true
// here precisely because the entry must ignore it.
constexpr const char* kUiV3 = R"({"id": 21, "revision": 4, "persistent": true,
  "bundle": {"name": "ui", "hashes": {"Android": "0123456789abcdef0123456789abcdef",
                                      "OSXPlayer": "11111111111111111111111111111111"}, "dependencies": []},
  "sprites_moved": [{"name": "coin", "previous_asset_bundle_id": 5, "new_asset_bundle_id": 21}],
  "prefabs_moved": []})";

TEST_F(AssetBundleListTest, V3Entry_IsNamedByItsDescriptionAndResolvedAgainstTheConfiguredBase) {
    const ExtendedAssetBundleDescription entry = V3(kUiV3);
    EXPECT_EQ(entry.Name(), "ui");
    EXPECT_EQ(entry.Id(), 21);
    EXPECT_EQ(entry.Revision, 4);
    EXPECT_FALSE(entry.IsPersistent()) << "whatever the server sends";
    ASSERT_EQ(entry.SpritesMoved.size(), 1u);
    EXPECT_EQ(entry.SpritesMoved[0].newAssetBundleId, 21);
    EXPECT_EQ(entry.EmbeddedPath(), engine::Paths::StreamingAssetsDir() / "EmbeddedAssetBundles" / "ui");

    const struct {
        const char* name;
        RuntimePlatform platform;
        const char* config;
        const char* url;
    } cases[] = {
        {"base ending in a slash", RuntimePlatform::Android, R"({"asset_bundle_url": "http://cdn.test/v3/"})",
         "http://cdn.test/v3/ui_Android_0123456789abcdef0123456789abcdef.bundle"},
        {"base without the slash", RuntimePlatform::Android, R"({"asset_bundle_url": "http://cdn.test/v3"})",
         "http://cdn.test/ui_Android_0123456789abcdef0123456789abcdef.bundle"},
        {"editor reads the player hash", RuntimePlatform::OSXEditor,
         R"({"asset_bundle_url": "http://cdn.test/v3/"})",
         "http://cdn.test/v3/ui_OSXPlayer_11111111111111111111111111111111.bundle"},
        {"development base on the development server", RuntimePlatform::Android,
         R"({"asset_bundle_url": "http://cdn.test/v3/", "dev_asset_bundle_url": "http://dev.test/v3/"})",
         "http://dev.test/v3/ui_Android_0123456789abcdef0123456789abcdef.bundle"},
        {"no hash for the platform", RuntimePlatform::IPhonePlayer,
         R"({"asset_bundle_url": "http://cdn.test/v3/"})", nullptr},
        {"no base", RuntimePlatform::Android, R"({})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunAs(c.platform);
        // One entry serves all the cases, which works only because a V3 URL is not kept. Platform
        // and configuration must both be set before Uri() is called.
        Configure(c.config);
        const auto url = entry.Uri();
        if (c.url) {
            ASSERT_TRUE(url);
            EXPECT_EQ(url->ToString(), c.url);
            ASSERT_TRUE(entry.CacheInfo());
            EXPECT_EQ(entry.CacheInfo()->name, "ui");
            // The cache hash is the description's hash for the running platform, so a bundle whose
            // content hash changes gets a new identity without any version number.
            EXPECT_EQ(entry.CacheInfo()->hash, *entry.Hash());
        } else {
            EXPECT_FALSE(url);
        }
    }
    // A new URL on every read: a changed base takes effect at once.
    RunAs(RuntimePlatform::Android);
    Configure(R"({"asset_bundle_url": "http://mirror.test/"})");
    EXPECT_EQ(entry.Uri()->ToString(),
              "http://mirror.test/ui_Android_0123456789abcdef0123456789abcdef.bundle");
    // No configuration at all must behave like one without a base: no URL, rather than a failed
    // read of a null pointer.
    player.config.reset();
    EXPECT_FALSE(entry.Uri());
}

TEST_F(AssetBundleListTest, Lists_LeaveOutEntriesThatDoNotReadOrAreNotSafe) {
    // Every entry gets id 1, so the log lines can be told apart only by name or by their other
    // text.
    auto v3 = [](const std::string& name, const std::string& hashes) {
        return R"({"id": 1, "bundle": {"name": ")" + name + R"(", "hashes": )" + hashes + "}}";
    };
    const std::string android = R"({"Android": "0123456789abcdef0123456789abcdef"})";
    // Nine entries, of which "core" and "ui-2.x" stay: a dot within a name is fine, while "..",
    // slashes and line breaks are not. The doubled backslash reaches the JSON as \n, so that name
    // really holds a line break. The bare 7 also stands at index 7, the position its log line
    // reports.
    const std::string list = "[" + v3("core", android) + "," + v3("../../etc", android) + "," +
                             v3("a/b", android) + "," + v3("..", android) + "," +
                             v3("bundle\\nforged line", android) + "," +
                             v3("ios_only", R"({"IPhonePlayer": "0123456789abcdef0123456789abcdef"})") + "," +
                             v3("bad_hash", R"({"Android": "zz"})") + ",7," + v3("ui-2.x", android) + "]";
    const auto entries = AssetBundleLists::ReadV3(nlohmann::json::parse(list));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Name(), "core");
    EXPECT_EQ(entries[1].Name(), "ui-2.x");
    EXPECT_EQ(log.CountContaining("has the unsafe name"), 4u);
    EXPECT_TRUE(log.Contains(R"(has the unsafe name "bundle\nforged line")")) << "quoted, on one line";
    EXPECT_TRUE(
        log.Contains("Asset bundle id=1 (ios_only) has no hash for platform Android; it is left out"));
    // One bad hash leaves two lines: the description fails to read, and the entry, left without a
    // name, is then dropped for that.
    EXPECT_TRUE(log.Contains("Invalid hash zz found in bundle bad_hash for platform Android"));
    EXPECT_TRUE(log.Contains("Asset bundle id=1 has no name; it is left out"))
        << "its description did not read";
    EXPECT_TRUE(log.Contains("asset_bundles_v3 entry 7 does not read; it is left out"));

    const auto v2 =
        AssetBundleLists::ReadV2(nlohmann::json::parse(R"([{"id": 3}, "x", {"id": 4, "version": "new"}])"));
    // The text "x" is no entry and goes, but a version that is not a number costs only that
    // member. Positions in the log count the input: entry 1 is "x", while index 1 of the result is
    // id 4.
    ASSERT_EQ(v2.size(), 2u) << "a bad member is logged and the entry kept";
    EXPECT_EQ(v2[1].Id(), 4);
    EXPECT_TRUE(log.Contains("asset_bundles_v2 entry 1 does not read; it is left out"));
    EXPECT_TRUE(AssetBundleLists::ReadV2(nlohmann::json::parse(R"({"id": 3})")).empty());
    EXPECT_TRUE(log.Contains("asset_bundles_v2 is not a list"));

    // From a reply: none without the field.
    auto reply = VyxCore::Data::JSONObject::FromText(R"({"asset_bundles_v2":[{"id":9}]})");
    // The reply readers tell a missing field from an empty list: without the field there is no
    // list at all, whereas the value reader above gives an empty one for something that is not a
    // list.
    ASSERT_TRUE(AssetBundleLists::ReadV2(reply));
    EXPECT_EQ(AssetBundleLists::ReadV2(reply)->at(0).Id(), 9);
    EXPECT_FALSE(AssetBundleLists::ReadV3(reply));
}

// What a reply's list gives, read from the reply's tree, set beside what the serializer's value of
// the same text gives: every member of every entry kept, and the same log lines.
TEST_F(AssetBundleListTest, ReplyLists_ReadAsTheSerializersValueOfTheSameText) {
    // Parsing and dumping puts the text on one line without the spaces and breaks of the
    // constants.
    const auto compact = [](const char* text) { return nlohmann::json::parse(text).dump(); };
    const std::string hash = R"({"Android":"0123456789abcdef0123456789abcdef"})";
    const std::string v3Lists[] = {
        "[" + compact(kUiV3) + R"(,{"id":2,"revision":1,"bundle":{"name":"core","hashes":)" + hash +
            R"(},"sprites_moved":[],"prefabs_moved":[]}])",
        R"([{"id":1,"bundle":{"name":"../etc","hashes":)" + hash +
            R"(}},7,{"id":3,"bundle":{"name":"ios",)"
            R"("hashes":{"IPhonePlayer":"0123456789abcdef0123456789abcdef"}}},{"id":4,"bundle":{"name":"x",)"
            R"("hashes":{"Android":"zz"}}},{"id":1e30,"revision":-1e30,"bundle":{"name":"ui","hashes":)" +
            hash + "}}]",
        // The description's own members: escapes, hashes that are not texts, platforms unknown or in
        // any order, dependencies of every shape.
        R"([{"id":5,"bundle":{"name":"u\u0069","hashes":{"LinuxPlayer":"0123456789abcdef0123456789abcdef",)"
        R"("Android":"0123456789abcdef0123456789abcde\u0066"},"dependencies":["shared","b\u0061se","shared"]}},)"
        R"({"id":6,"bundle":{"name":"n","hashes":{"Android":123}}},)"
        R"({"id":7,"bundle":{"name":"n","hashes":{"Android":1.5e3}}},)"
        R"({"id":8,"bundle":{"name":"n","hashes":{"Mars":"0123456789abcdef0123456789abcdef"}}},)"
        R"({"id":9,"bundle":{"name":"n","hashes":null,"dependencies":null}},)"
        R"({"id":10,"bundle":{"name":"n","hashes":[]}},)"
        R"({"id":11,"bundle":{"name":"n","hashes":)" +
            hash +
            R"(,"dependencies":{"a":1}}},)"
            R"({"id":12,"bundle":{"name":"n","hashes":)" +
            hash +
            R"(,"dependencies":["a",2]}},)"
            R"({"id":13,"bundle":{"hashes":)" +
            hash +
            R"(}},{"id":14,"bundle":{"name":3}},)"
            R"({"id":15,"bundle":null},{"id":16,"bundle":"ui"},{"id":17,"bundle":{"name":"d","hashes":)" +
            hash + R"(,"dependencies":[]}}])",
        "[]",
        R"({"id":3})",
        "7",
        "null",
        R"("list")",
    };
    // The last id, 12345678901234567890, is beyond a signed 64-bit integer but fits an unsigned
    // one, so the two readers could easily treat it differently.
    const std::string v2Lists[] = {
        "[" + compact(kBundle13) + R"(,{"id":3},"x",{"id":4,"version":"new"},{"id":12345678901234567890}])",
        "[]",
        R"({"id":3})",
        "null",
    };
    const auto lines = [this] {
        std::vector<std::string> texts;
        for (const engine::LogLine& line : log.Lines()) texts.push_back(line.text);
        return texts;
    };
    // Reads the same list both ways, clearing the log before each so that the two sets of lines
    // can be compared whole. Its ASSERTs return from the lambda only, so the remaining lists are
    // still checked.
    const auto check = [&](const std::string& field, const std::string& list, auto readValue,
                           auto readReply) {
        SCOPED_TRACE(field + ": " + list);
        log.Clear();
        const auto fromValue = readValue(nlohmann::json::parse(list));
        const std::vector<std::string> valueLines = lines();
        log.Clear();
        const auto reply = VyxCore::Data::JSONObject::FromText(R"({")" + field + R"(":)" + list + "}", false);
        const auto fromReply = readReply(reply);
        // The field is present in each of these replies, so a list must come back even when its
        // value is null or 7; only a missing field gives none.
        ASSERT_TRUE(fromReply);
        EXPECT_EQ(lines(), valueLines);
        ASSERT_EQ(fromReply->size(), fromValue.size());
        // Entries are compared through their serialized text, which covers every member that is
        // written and shows both sides on a mismatch.
        for (std::size_t i = 0; i < fromValue.size(); ++i)
            EXPECT_EQ(JsonConvert::SerializeObject((*fromReply)[i]),
                      JsonConvert::SerializeObject(fromValue[i]));
    };
    // The lambdas choose between the overloads: ReadV3 takes a JSON value or a reply, and an
    // overloaded name cannot be passed to an auto parameter by itself.
    for (const std::string& list : v3Lists)
        check(
            "asset_bundles_v3", list, [](const nlohmann::json& j) { return AssetBundleLists::ReadV3(j); },
            [](const VyxCore::Data::JSONObjectPtr& r) { return AssetBundleLists::ReadV3(r); });
    for (const std::string& list : v2Lists)
        check(
            "asset_bundles_v2", list, [](const nlohmann::json& j) { return AssetBundleLists::ReadV2(j); },
            [](const VyxCore::Data::JSONObjectPtr& r) { return AssetBundleLists::ReadV2(r); });
}

TEST_F(AssetBundleListTest, NumbersOutOfRange_AreLoggedAndKeepTheirDefaults) {
    // Far too large and too small, written as floating point and as whole digits. The last lies
    // below the signed 64-bit range, so nlohmann reads it as a floating-point number although it
    // has no fraction.
    const char* numbers[] = {"1e30", "-1e30", "12345678901234567890", "-12345678901234567890"};
    for (const char* number : numbers) {
        SCOPED_TRACE(number);
        log.Clear();
        const std::string n(number);
        const auto v2 = AssetBundleLists::ReadV2(
            nlohmann::json::parse(R"([{"id": )" + n + R"(, "version": )" + n + R"(, "persistent": true}])"));
        ASSERT_EQ(v2.size(), 1u);
        EXPECT_EQ(v2[0].Id(), 0);
        EXPECT_EQ(v2[0].Version, 0);
        // The member after the two failed ones must still be read: a number out of range costs its
        // own member, not the rest of the entry.
        EXPECT_TRUE(v2[0].IsPersistent());
        EXPECT_TRUE(log.Contains("Error reading member 'id': the number"));
        EXPECT_TRUE(log.Contains("Error reading member 'version': the number"));

        const auto v3 = AssetBundleLists::ReadV3(nlohmann::json::parse(
            R"([{"id": )" + n + R"(, "revision": )" + n +
            R"(, "bundle": {"name": "core", "hashes": {"Android": "0123456789abcdef0123456789abcdef"}}}])"));
        ASSERT_EQ(v3.size(), 1u);
        EXPECT_EQ(v3[0].Id(), 0);
        EXPECT_EQ(v3[0].Revision, 0);
        EXPECT_EQ(v3[0].Name(), "core");
        // The log still holds the V2 lines from above, so a check for 'id' here would prove
        // nothing. Only V3 entries have a revision, which makes this line theirs.
        EXPECT_TRUE(log.Contains("Error reading member 'revision': the number"));
    }
}

TEST_F(AssetBundleListTest, WriteThenRead_KeepsEveryRecord) {
    const ExtendedAssetBundleDescription v3 = V3(kUiV3);
    const ExtendedAssetBundleDescription v3Again = V3(JsonConvert::SerializeObject(v3));
    // Uses the description's own equality, so name, hashes and dependencies are all covered by one
    // comparison.
    EXPECT_EQ(v3Again.Bundle, v3.Bundle);
    EXPECT_EQ(v3Again.Revision, 4);
    EXPECT_EQ(v3Again.SpritesMoved.size(), 1u);
    EXPECT_EQ(v3Again.SpritesMoved[0].previousAssetBundleId, 5);

    const AssetBundleData v2 = V2(kBundle13);
    const AssetBundleData v2Again = V2(JsonConvert::SerializeObject(v2));
    EXPECT_EQ(v2Again.Platforms, v2.Platforms);
    EXPECT_EQ(v2Again.DevPlatforms, v2.DevPlatforms);
    EXPECT_EQ(v2Again.CacheInfo(), v2.CacheInfo());

    SpriteMovementLogData moved;
    moved.name = "coin";
    moved.original_kept = true;
    // The two collections get different ids, 5 and 21, so a reader that swapped the previous and
    // the new one would be noticed below.
    moved.previous_collection = SpriteMovementCollectionData("Icons1", 5, "Sprites/Icons1");
    moved.new_collection = SpriteMovementCollectionData("Icons2", 21, "Sprites/Icons2");
    moved.prefabs_paths = {"Prefabs/Coin"};
    auto movedAgain =
        JsonConvert::DeserializeObject<SpriteMovementLogData>(JsonConvert::SerializeObject(moved));
    ASSERT_TRUE(movedAgain);
    EXPECT_EQ(movedAgain->new_collection.bundle_id, 21);
    EXPECT_EQ(movedAgain->prefabs_paths, moved.prefabs_paths);

    // "core" appears twice to settle duplicates: GetByName gives the first, with Id 1. The two
    // entries with Distribution 1 count as embedded, and "ui", which has no Distribution, does
    // not. An id that is not listed, 99, gives nothing.
    auto configuration = JsonConvert::DeserializeObject<AssetBundleConfiguration>(
        R"({"Bundles": [{"Name": "core", "Id": 1, "Distribution": 1}, {"Name": "ui", "Id": 13},
                        {"Name": "core", "Id": 2, "Distribution": 1}]})");
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->EmbeddedBundles().size(), 2u);
    ASSERT_TRUE(configuration->GetByName("core"));
    EXPECT_EQ(configuration->GetByName("core")->Id, 1);
    EXPECT_EQ(configuration->GetById(13)->Name, "ui");
    EXPECT_FALSE(configuration->GetById(99));
}

}  // namespace
