// Small engine vocabulary of the asset bundles: 128-bit hashes, platform names, safe file names
// and URL resolution.
#include <gtest/gtest.h>

#include "engine/Hash128.h"
#include "engine/Paths.h"
#include "engine/PlatformNames.h"
#include "engine/Uri.h"

namespace {

TEST(Hash128Test, TextForm_RoundTripsAndTheDigestIsStable) {
    const engine::Hash128 parsed = engine::Hash128::Parse("00112233445566778899aabbccddeeff");
    EXPECT_TRUE(parsed.isValid());
    EXPECT_EQ(parsed.ToString(), "00112233445566778899aabbccddeeff");
    for (const char* bad : {"", "0011", "00112233445566778899aabbccddeefg",
                            "00112233445566778899aabbccddeeff0", "00000000000000000000000000000000"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Hash128::Parse(bad).isValid());
    }
    // MD5 of "7", the same on every run and machine.
    EXPECT_EQ(engine::Hash128::Compute("7").ToString(), "8f14e45fceea167a5a36dedd4bea2543");
    EXPECT_NE(engine::Hash128::Compute("7"), engine::Hash128::Compute("8"));
}

TEST(PlatformNamesTest, EveryPlatformReadsBackFromItsName) {
    for (engine::RuntimePlatform platform : engine::kAllPlatforms) {
        SCOPED_TRACE(std::string(engine::PlatformName(platform)));
        EXPECT_EQ(engine::ParsePlatform(engine::PlatformName(platform)), platform);
    }
    EXPECT_EQ(engine::PlatformName(engine::RuntimePlatform::IPhonePlayer), "IPhonePlayer");
    EXPECT_FALSE(engine::ParsePlatform("android")) << "letter case counts";
    EXPECT_FALSE(engine::ParsePlatform("Linux"));
}

TEST(PathsTest, SafeFileNames_StayInTheirFolder) {
    for (const char* good : {"bundle-13", "ui_common", "core.v2", "A", "..."}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(engine::Paths::IsSafeFileName(good));
    }
    for (const char* bad :
         {"", ".", "..", "../etc", "a/b", "a\\b", "name with space", "C:", "bundle\n1", "uí"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Paths::IsSafeFileName(bad));
    }
}

TEST(UriTest, ParseTakesAbsoluteUrlsOnly) {
    ASSERT_TRUE(engine::Uri::Parse("http://127.0.0.1:8600/content/v3/"));
    EXPECT_EQ(engine::Uri::Parse("http://127.0.0.1:8600/content/v3/")->ToString(),
              "http://127.0.0.1:8600/content/v3/");
    for (const char* bad : {"", "content/v3/", "/content", "http//missing.colon", "://nothing"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::Uri::Parse(bad));
    }
}

TEST(UriTest, Resolve_FollowsRelativeReferenceResolution) {
    const auto base = engine::Uri::Parse("http://a/b/c/d;p?q");
    ASSERT_TRUE(base);
    const struct {
        const char* reference;
        const char* expected;
    } cases[] = {
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../../g", "http://a/g"},
        {"../../../g", "http://a/g"},
        {"https://other.test/x", "https://other.test/x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        auto resolved = engine::Uri::Resolve(*base, c.reference);
        ASSERT_TRUE(resolved);
        EXPECT_EQ(resolved->ToString(), c.expected);
    }
    // A base without a final "/" has its last segment replaced.
    const auto content = engine::Uri::Parse("http://127.0.0.1:8600/content/v3");
    EXPECT_EQ(engine::Uri::Resolve(*content, "ui_Android_x.bundle")->ToString(),
              "http://127.0.0.1:8600/content/ui_Android_x.bundle");
}

}  // namespace
