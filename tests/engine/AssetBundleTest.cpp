// The bundle file format: writing and reading back every asset kind, damaged files, and the
// asynchronous opens and loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/AssetCodec.h"
#include "engine/Audio.h"
#include "engine/SpriteCollection.h"
#include "engine/TemplateDocument.h"
#include "support/EngineTest.h"

namespace {

using engine::AssetBundle;
using engine::AssetBundleWriter;
using engine::AssetType;

// Supplies a complete bundle for reading back and a one-asset bundle whose bytes a test can patch;
// files go to the fixture's temporary directory.
class AssetBundleTest : public testsupport::EngineTest {
  protected:
    // A bundle with one asset of every kind, and "Frame" both as a template and as sprites.
    static AssetBundleWriter FullWriter() {
        AssetBundleWriter writer;
        std::string error;
        // Text keeps its content under "text", the other kinds under "data". A name may appear
        // twice as long as the types differ, which Frame relies on.
        const bool read = writer.AddFromSource(nlohmann::json::parse(R"({"assets": [
            {"name": "CardHit", "type": "Template", "data": {"name": "CardHit", "tag": "Effect", "layer": 5,
             "components": [{"type": "SpriteView", "fields": {"sprite": "hit_01"}}],
             "children": [{"name": "Glow", "active": false, "position": [0, 1, 0]}]}},
            {"name": "Frame", "type": "Template", "data": {"name": "Frame"}},
            {"name": "Frame", "type": "SpriteCollection", "data": {"sprites": [
             {"name": "frame_gold", "width": 128, "height": 64}, {"name": "frame_blue"}]}},
            {"name": "InlineIcons", "type": "SpriteAsset", "data": {"sprites": ["coin", "gem"]}},
            {"name": "quobbly_swipe", "type": "AudioClip", "data": {"length": 0.75, "frequency": 22050, "channels": 1}},
            {"name": "Credits", "type": "Text", "text": "made by the quobbly team"}]})"),
                                               error);
        // EXPECT and not ASSERT, because a fatal gtest assertion can stand only in a function that
        // returns void.
        EXPECT_TRUE(read) << error;
        return writer;
    }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        auto file = tempDir() / name;
        // Binary mode keeps line-end translation away from the bytes. The stream is a temporary,
        // closed at the end of the statement, so the file is complete when its path is returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // The bytes of a one-asset bundle whose table entry is patched by `patch` (offsets from the
    // start of the entry: type 0, name length 1, name 3, offset 3+n, size 11+n).
    static std::string OneAsset(const std::function<void(std::string&, std::size_t entry)>& patch) {
        AssetBundleWriter writer;
        // The name has five letters, so in this entry the offset field starts at entry + 8 and the
        // size field at entry + 16. Another name length would move both, and the patches below
        // with them.
        writer.AddRaw("Intro", AssetType::Text, "hello");
        std::string bytes = writer.ToBytes();
        // The table starts right after a 16-byte header, which holds the version at byte 8 and the
        // asset count at byte 12.
        patch(bytes, 16);
        return bytes;
    }
};

TEST_F(AssetBundleTest, WrittenBundle_ReadsBackEveryKindOfAsset) {
    std::string error;
    const auto file = tempDir() / "full.bundle";
    ASSERT_TRUE(FullWriter().WriteFile(file, error)) << error;
    auto bundle = AssetBundle::LoadFromFile(file, &error);
    ASSERT_TRUE(bundle) << error;

    EXPECT_EQ(bundle->name(), "full.bundle");
    // Frame is stored twice but listed once, and names keep the order in which they were added.
    EXPECT_EQ(bundle->GetAllAssetNames(),
              (std::vector<std::string>{"CardHit", "Frame", "InlineIcons", "quobbly_swipe", "Credits"}));
    EXPECT_TRUE(bundle->Contains("Frame"));
    EXPECT_FALSE(bundle->Contains("frame"));

    auto hit = bundle->LoadAsset<engine::TemplateAsset>("CardHit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "CardHit");
    EXPECT_EQ(hit->document.tag, "Effect");
    EXPECT_TRUE(hit->document.HasComponent("SpriteView"));
    // Checked with ASSERT, since the next lines index the first child and would read past an empty
    // list.
    ASSERT_EQ(hit->document.children.size(), 1u);
    EXPECT_FALSE(hit->document.children[0].active);
    EXPECT_EQ(hit->document.children[0].position, engine::Vector3(0, 1, 0));

    // An asset is found by name and type together, so this load gives the sprites and the later
    // one as TemplateAsset gives the other Frame.
    auto frames = bundle->LoadAsset<engine::SpriteCollection>("Frame");
    ASSERT_TRUE(frames);
    ASSERT_TRUE(frames->Find("frame_gold"));
    EXPECT_EQ(frames->Find("frame_gold")->width, 128);
    EXPECT_FALSE(frames->Find("frame_red"));
    EXPECT_TRUE(bundle->LoadAsset<engine::TemplateAsset>("Frame")) << "one name under two types";

    auto icons = bundle->LoadAsset<engine::SpriteAsset>("InlineIcons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->sprites, (std::vector<std::string>{"coin", "gem"}));
    auto clip = bundle->LoadAsset<engine::AudioClip>("quobbly_swipe");
    ASSERT_TRUE(clip);
    EXPECT_DOUBLE_EQ(clip->length, 0.75);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->channels, 1);
    auto credits = bundle->LoadAsset<engine::TextAsset>("Credits");
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->text, "made by the quobbly team");

    // A name under another type, and a missing name, give none; a second load gives the same object.
    EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("Credits"));
    EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("Missing"));
    // Compares pointers: the bundle hands out the object it has already decoded, so its holders
    // share one instance.
    EXPECT_EQ(bundle->LoadAsset<engine::TextAsset>("Credits"), credits);
    auto templates = bundle->LoadAllAssets(AssetType::Template);
    ASSERT_TRUE(templates);
    // CardHit and Frame; the sprite collection that is also called Frame is not counted.
    EXPECT_EQ(templates->size(), 2u);
}

TEST_F(AssetBundleTest, DamagedFile_DoesNotOpenAndSaysWhy) {
    // Writes a number with its lowest byte first, the byte order of the bundle's fields: 1u << 20
    // puts 0x10 into the third byte and zero into the others.
    auto put64 = [](std::string& b, std::size_t at, std::uint64_t v) {
        for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The reason is compared as well, so a case that is refused by a different check is noticed.
    // Where the size wraps around, offset plus 2^64 - 1 comes out one below the offset, and a
    // comparison of that plain sum with the file length would let it pass.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"empty file", "", "not an asset bundle"},
        {"another file kind", "PK\x03\x04 this is a zip archive", "not an asset bundle"},
        {"a newer format", OneAsset([](std::string& b, std::size_t) { b[8] = 2; }), "format version 2"},
        {"more assets than bytes", OneAsset([](std::string& b, std::size_t) { b[12] = 100; }),
         "past the end"},
        {"a name of no length", OneAsset([](std::string& b, std::size_t e) { b[e + 1] = 0; }),
         "bad name length"},
        {"an unknown type", OneAsset([](std::string& b, std::size_t e) { b[e] = 9; }), "unknown type 9"},
        {"an offset past the end",
         OneAsset([&](std::string& b, std::size_t e) { put64(b, e + 8, 1u << 20); }), "outside the file"},
        {"a size that wraps around",
         OneAsset([&](std::string& b, std::size_t e) { put64(b, e + 16, ~std::uint64_t{0}); }),
         "outside the file"},
        {"an offset inside the table", OneAsset([&](std::string& b, std::size_t e) { put64(b, e + 8, 4); }),
         "outside the file"},
        {"a cut-off table", OneAsset([](std::string& b, std::size_t) { b.resize(24); }), "past the end"},
        {"an asset listed twice",
         [] {
             // Two names of five letters are written, then the second is overwritten with the
             // first, which leaves lengths and offsets valid. Its place is the header's 16, plus
             // the first entry of 3 + 5 + 16 bytes, plus the 3 bytes before the second name: byte
             // 43.
             AssetBundleWriter writer;
             writer.AddRaw("Intro", AssetType::Text, "a");
             writer.AddRaw("Outro", AssetType::Text, "b");
             std::string b = writer.ToBytes();
             b.replace(16 + 3 + 5 + 16 + 3, 5, "Intro");
             return b;
         }(),
         "listed twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromFile(Write("damaged.bundle", c.bytes), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // A file that cannot be read gives a different reason from one with bad content.
    EXPECT_FALSE(AssetBundle::LoadFromFile(tempDir() / "absent.bundle", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, AssetThatDoesNotDecode_GivesNoneWithALogLine) {
    // Content is not decoded when a bundle is written or opened, so these three get through and
    // fail when loaded: one is not JSON, one has no name, one has a negative length.
    AssetBundleWriter writer;
    writer.AddRaw("Broken", AssetType::Template, "{not json");
    writer.AddRaw("Nameless", AssetType::Template, R"({"components": []})");
    writer.AddRaw("Silent", AssetType::AudioClip, R"({"length": -1})");
    auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes(), "broken");
    ASSERT_TRUE(bundle) << "the file itself reads";
    for (const char* name : {"Broken", "Nameless"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(bundle->LoadAsset<engine::TemplateAsset>(name));
    }
    EXPECT_FALSE(bundle->LoadAsset<engine::AudioClip>("Silent"));
    EXPECT_TRUE(log.Contains("asset 'Broken' does not read as Template: not valid JSON"));
    EXPECT_TRUE(log.Contains("asset 'Nameless' does not read as Template: an object has no name"));
    EXPECT_TRUE(log.Contains("asset 'Silent' does not read as AudioClip"));
}

TEST_F(AssetBundleTest, NumbersOutOfRange_AreAssetsThatDoNotDecode) {
    // The numbers reach the decoder in different JSON forms: 1e30 is a floating value,
    // 12345678901234567890 fits an unsigned 64-bit integer but not a signed one, and its negative
    // is below the signed range and is read as a double. A plain cast to int would give a
    // meaningless number or undefined behaviour; here the load fails and logs why.
    const struct {
        AssetType type;
        const char* data;
    } cases[] = {
        {AssetType::SpriteCollection, R"({"sprites": [{"name": "a", "width": 1e30}]})"},
        {AssetType::SpriteCollection, R"({"sprites": [{"name": "a", "height": -1e30}]})"},
        {AssetType::SpriteCollection, R"({"sprites": [{"name": "a", "width": 12345678901234567890}]})"},
        {AssetType::AudioClip, R"({"length": 1, "frequency": 1e30})"},
        {AssetType::AudioClip, R"({"length": 1, "channels": -12345678901234567890})"},
        {AssetType::Template, R"({"name": "A", "layer": 1e30})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        log.Clear();
        AssetBundleWriter writer;
        writer.AddRaw("Odd", c.type, c.data);
        auto bundle = AssetBundle::LoadFromMemory(writer.ToBytes(), "odd");
        ASSERT_TRUE(bundle);
        EXPECT_FALSE(bundle->LoadAsset("Odd", c.type));
        EXPECT_TRUE(log.Contains("asset 'Odd' does not read as"));
        EXPECT_TRUE(log.Contains("is out of the range of int"));
    }
}

TEST_F(AssetBundleTest, AsyncOpenAndLoads_AreDoneOnTheNextFrame) {
    std::string error;
    const auto file = tempDir() / "full.bundle";
    ASSERT_TRUE(FullWriter().WriteFile(file, error)) << error;
    // The open is requested here and finished in the next step. Failure counts as done too, so a
    // caller has to look at assetBundle(), and error() tells the reason.
    auto opening = AssetBundle::LoadFromFileAsync(file);
    auto missing = AssetBundle::LoadFromFileAsync(tempDir() / "absent.bundle");
    EXPECT_FALSE(opening->isDone());
    Step();
    ASSERT_TRUE(opening->isDone());
    ASSERT_TRUE(opening->assetBundle());
    ASSERT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->assetBundle());
    EXPECT_NE(missing->error().find("cannot read"), std::string::npos);

    auto bundle = opening->assetBundle();
    // Loading one asset and loading a whole kind count as one request each, hence the 2 below.
    auto one = bundle->LoadAssetAsync("Credits", engine::TextAsset::kType);
    auto all = bundle->LoadAllAssetsAsync(AssetType::SpriteCollection);
    EXPECT_FALSE(one->isDone());
    Step();
    ASSERT_TRUE(one->isDone() && all->isDone());
    ASSERT_TRUE(one->asset());
    ASSERT_TRUE(all->allAssets());
    EXPECT_EQ(all->allAssets()->size(), 1u);
    EXPECT_EQ(bundle->loadsRequested(), 2);

    // Closed before the load is done: nothing comes back, and no list.
    auto late = bundle->LoadAssetAsync("CardHit", AssetType::Template);
    auto lateAll = bundle->LoadAllAssetsAsync(AssetType::Template);
    // Both requests are pending when the bundle closes. They still become done in the step, so a
    // caller that waits for them is not left hanging, but it gets a null asset and a null list,
    // not an empty one.
    bundle->Unload(true);
    Step();
    EXPECT_TRUE(late->isDone());
    EXPECT_FALSE(late->asset());
    EXPECT_FALSE(lateAll->allAssets());
}

TEST_F(AssetBundleTest, Unload_DestroysTheLoadedObjectsOnlyWhenAsked) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "unload with objects" : "unload keeping objects");
        auto bundle = AssetBundle::LoadFromMemory(FullWriter().ToBytes(), "full");
        ASSERT_TRUE(bundle);
        // This shared pointer keeps the object in memory across Unload. Destroying marks it and
        // does not free it, which is why the text can be read in both passes.
        auto credits = bundle->LoadAsset<engine::TextAsset>("Credits");
        ASSERT_TRUE(credits);
        bundle->Unload(destroy);
        EXPECT_TRUE(bundle->isUnloaded());
        EXPECT_EQ(credits->IsDestroyed(), destroy);
        EXPECT_EQ(credits->text, "made by the quobbly team");
        // Whether or not the objects were destroyed, a closed bundle no longer gives out its
        // assets or reports their names.
        EXPECT_FALSE(bundle->LoadAsset<engine::TextAsset>("Credits"));
        EXPECT_FALSE(bundle->Contains("Credits"));
    }
}

TEST_F(AssetBundleTest, AssetSource_RefusesWhatIsNotAnAsset) {
    // The cases get further one by one: not an object, fields missing, type unknown, content
    // missing, and last a sprite without a name, which fails in decoding and carries the asset's
    // name in its error.
    const struct {
        const char* json;
        const char* reason;
    } cases[] = {
        {R"([1])", "not a JSON object"},
        {R"({"name": "A"})", "needs a name and a type"},
        {R"({"name": "A", "type": "Shader"})", "unknown asset type Shader"},
        {R"({"name": "A", "type": "Text"})", "has no text"},
        {R"({"name": "A", "type": "SpriteAsset"})", "no data"},
        {R"({"name": "A", "type": "SpriteCollection", "data": {"sprites": [{"width": 3}]}})", "asset A:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(engine::AssetFromSource(nlohmann::json::parse(c.json), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace
