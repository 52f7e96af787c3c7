// The bundle builder's descriptions: file names, hashes per platform, their JSON form with its
// errors, equality and hash codes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assets/AssetBundleDescription.h"
#include "assets/BundleListFixture.h"
#include "engine/Paths.h"
#include "engine/PlatformNames.h"

namespace {

using engine::RuntimePlatform;
using MeridaneGames::AssetBundle::AssetBundleDescription;
using MeridaneGames::AssetBundle::Json::AssetBundleDescriptionConverter;

// Reads bundle descriptions from JSON text and checks what follows from them: the file name and
// hash for a platform, the error for a malformed text, equality, hash codes and the way back to
// JSON. Most tests start from kUi or a variation of it. Its platforms have clearly different
// hashes, so a hash taken from the wrong platform shows up in the file name. The calls without a
// platform follow the running one, which the fixture's RunAs switches.
constexpr const char* kAndroid = "0123456789abcdef0123456789abcdef";
constexpr const char* kOsx = "11111111111111111111111111111111";
constexpr const char* kWindows = "22222222222222222222222222222222";

// The text must be well-formed JSON: a syntax error would be thrown by nlohmann's parser, as
// another type than the JsonSerializationException that the refusal test catches.
AssetBundleDescription Read(const std::string& json) {
    return AssetBundleDescriptionConverter::ReadJson(nlohmann::json::parse(json));
}

// Linux, iPhone and web have no hash here, which gives the tests their platforms without a file.
// The dependencies are out of alphabetical order on purpose of comparison: they are held as a set,
// so order must not count.
const std::string kUi = std::string(R"({"name": "ui", "hashes": {"Android": ")") + kAndroid +
                        R"(", "OSXPlayer": ")" + kOsx + R"(", "WindowsPlayer": ")" + kWindows +
                        R"("}, "dependencies": ["shared", "fonts"]})";

using AssetBundleDescriptionTest = BundleListFixture;

TEST_F(AssetBundleDescriptionTest, FileNamesAndHashes_FollowTheNormalisedPlatform) {
    const AssetBundleDescription ui = Read(kUi);
    const struct {
        RuntimePlatform platform;
        const char* fileName;  // none: no hash for it
    } cases[] = {
        {RuntimePlatform::Android, "ui_Android_0123456789abcdef0123456789abcdef.bundle"},
        {RuntimePlatform::OSXPlayer, "ui_OSXPlayer_11111111111111111111111111111111.bundle"},
        {RuntimePlatform::OSXEditor, "ui_OSXPlayer_11111111111111111111111111111111.bundle"},
        {RuntimePlatform::WindowsEditor, "ui_WindowsPlayer_22222222222222222222222222222222.bundle"},
        {RuntimePlatform::LinuxEditor, nullptr},
        {RuntimePlatform::IPhonePlayer, nullptr},
        {RuntimePlatform::WebGLPlayer, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::PlatformName(c.platform)));
        // Has to come before FileName() and Hash(), which take the running platform. They are
        // compared with the calls that name the platform, also where both are empty.
        RunAs(c.platform);
        EXPECT_EQ(ui.GetFileNameForPlatform(c.platform), ui.FileName());
        EXPECT_EQ(ui.GetHashForPlatform(c.platform), ui.Hash());
        if (c.fileName) {
            EXPECT_EQ(ui.FileName(), c.fileName);
            ASSERT_TRUE(ui.Hash());
            // Ties the two results together: the hash, written as text, must be the one inside the
            // file name.
            EXPECT_NE(std::string(c.fileName).find(ui.Hash()->ToString()), std::string::npos);
        } else {
            EXPECT_FALSE(ui.FileName());
            EXPECT_FALSE(ui.Hash());
        }
    }
    // An editor maps to its player even when the description has no hash for it; a platform that
    // is not an editor, such as the web player, maps to itself.
    EXPECT_EQ(AssetBundleDescription::NormalizePlatform(RuntimePlatform::LinuxEditor),
              RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AssetBundleDescription::NormalizePlatform(RuntimePlatform::WebGLPlayer),
              RuntimePlatform::WebGLPlayer);
    EXPECT_EQ(ui.EmbeddedPath(), engine::Paths::StreamingAssetsDir() / "EmbeddedAssetBundles" / "ui");
    EXPECT_EQ(ui.Dependencies(), (std::set<std::string>{"fonts", "shared"}));
    EXPECT_EQ(ui.ToString(), "{ Name = ui }");
}

TEST_F(AssetBundleDescriptionTest, ReadJson_RefusesWhatIsNotADescription) {
    const std::string zeros(32, '0');
    // Errors are compared as whole strings, so a changed word in a message breaks a case. Platform
    // names are matched exactly: "android" fails on its case, and "Linux" is not a target name.
    // The hash of zeros has the full 32 digits and is still refused, and the number 12 is quoted
    // in its error like a text.
    const struct {
        std::string json;
        std::string error;
    } cases[] = {
        {R"({"name": "ui", "hashes": {"android": ")" + std::string(kAndroid) + R"("}})",
         "Could not parse unknown asset bundle target android"},
        {R"({"name": "ui", "hashes": {"Linux": ")" + std::string(kAndroid) + R"("}})",
         "Could not parse unknown asset bundle target Linux"},
        {R"({"name": "ui", "hashes": {"Android": ")" + zeros + R"("}})",
         "Invalid hash " + zeros + " found in bundle ui for platform Android"},
        {R"({"name": "ui", "hashes": {"Android": "not-a-hash"}})",
         "Invalid hash not-a-hash found in bundle ui for platform Android"},
        {R"({"name": "ui", "hashes": {"Android": 12}})",
         "Invalid hash 12 found in bundle ui for platform Android"},
        {R"({"name": "ui", "hashes": ["Android"]})", "The hashes of bundle ui are not an object"},
        {R"({"hashes": {}})", "An asset bundle description has no name"},
        {R"({"name": 4})", "An asset bundle description has no name"},
        {R"({"name": "ui", "dependencies": "shared"})", "The dependencies of bundle ui are not a list"},
        {R"({"name": "ui", "dependencies": [3]})", "A dependency of bundle ui is not a name"},
        {R"("ui")", "An asset bundle description is not a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            Read(c.json);
            // Reached only when Read returns. An exception of another type is not caught here; it
            // leaves the loop and gtest fails the test without running the remaining cases.
            ADD_FAILURE() << "read without an error";
        } catch (const MeridaneGames::AssetBundle::Json::JsonSerializationException& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST_F(AssetBundleDescriptionTest, EqualityAndHashCodes_FollowNameHashesAndDependencies) {
    const AssetBundleDescription ui = Read(kUi);
    // The hashes are kept as separate pieces so that the cases can reorder them, drop one or
    // change one without repeating the digits.
    const std::string android = std::string(R"("Android": ")") + kAndroid + "\"";
    const std::string osx = std::string(R"("OSXPlayer": ")") + kOsx + "\"";
    const std::string windows = std::string(R"("WindowsPlayer": ")") + kWindows + "\"";
    // Equal descriptions must share a code, but not the reverse: "a dependency fewer" is unequal
    // with the same code. Bringing dependencies into the code would break that case. The differing
    // codes hold for these values; hash codes in general may collide.
    const struct {
        const char* name;
        std::string json;
        bool equal;
        bool sameCode;  // the code covers the name and the hashes, not the dependencies
    } cases[] = {
        {"the same text", kUi, true, true},
        {"members in another order",
         R"({"dependencies": ["fonts", "shared"], "hashes": {)" + windows + "," + android + "," + osx +
             R"(}, "name": "ui"})",
         true, true},
        {"another name",
         R"({"name": "ui2", "hashes": {)" + android + "," + osx + "," + windows +
             R"(}, "dependencies": ["shared", "fonts"]})",
         false, false},
        {"a dependency fewer",
         R"({"name": "ui", "hashes": {)" + android + "," + osx + "," + windows +
             R"(}, "dependencies": ["shared"]})",
         false, true},
        {"a platform fewer",
         R"({"name": "ui", "hashes": {)" + android + "," + osx + R"(}, "dependencies": ["shared", "fonts"]})",
         false, false},
        {"another hash",
         R"({"name": "ui", "hashes": {"Android": "abcdefabcdefabcdefabcdefabcdefab",)" + osx + "," + windows +
             R"(}, "dependencies": ["shared", "fonts"]})",
         false, false},
        {"a hash under another platform",
         R"({"name": "ui", "hashes": {"IPhonePlayer": ")" + std::string(kAndroid) + "\"," + osx + "," +
             windows + R"(}, "dependencies": ["shared", "fonts"]})",
         false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AssetBundleDescription other = Read(c.json);
        EXPECT_EQ(other == ui, c.equal);
        // Asked in both directions so that a comparison which walks only one side's hashes, and
        // misses an extra one on the other, is caught by "a platform fewer".
        EXPECT_EQ(ui == other, c.equal);
        EXPECT_EQ(other.GetHashCode() == ui.GetHashCode(), c.sameCode);
    }
    EXPECT_EQ(AssetBundleDescription(), AssetBundleDescription());
}

TEST_F(AssetBundleDescriptionTest, WriteThenRead_GivesAnEqualDescription) {
    for (const std::string& json :
         {kUi, std::string(R"({"name": "empty", "hashes": {}, "dependencies": []})")}) {
        SCOPED_TRACE(json);
        const AssetBundleDescription original = Read(json);
        nlohmann::json written;
        AssetBundleDescriptionConverter::WriteJson(written, original);
        // Each of the three members must be written even when it has nothing in it, as with the
        // second text, where both hashes and dependencies are empty.
        EXPECT_TRUE(written.contains("name") && written.contains("hashes") &&
                    written.contains("dependencies"));
        EXPECT_EQ(AssetBundleDescriptionConverter::ReadJson(written), original);
        // Through the shared serializer settings as well.
        const std::string text = JsonConvert::SerializeObject(original);
        auto back = JsonConvert::DeserializeObject<AssetBundleDescription>(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, original);
    }
    // The converter is listed by name in the shared settings; renaming it there without changing
    // this text fails the search.
    const auto& converters = JsonConverterSetup::DefaultSettings().converters;
    EXPECT_NE(std::find(converters.begin(), converters.end(), "AssetBundleDescriptionConverter"),
              converters.end());
}

}  // namespace
