/*
 * Builds small pictures, renderers and materials in code and checks what the engine makes of them.
 * Pictures are encoded in memory, a JPEG by Jpeg and a PNG by the helper from PngBytes.h, then
 * handed to Texture2D::Decode, so the decoder is tested without picture files. The other tests go
 * through the registries for sorting layers and shaders, the sharing and copying of materials, and
 * the cutting of sprites from a texture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// After <cstdio>: jpeglib.h needs FILE and size_t declared.
#include <jpeglib.h>
#include <png.h>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SortingLayer.h"
#include "engine/Texture.h"
#include "PngBytes.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::Material;
using engine::Shader;
using engine::SortingLayer;
using engine::Texture2D;

namespace {

class RenderTest : public testsupport::EngineTest {};

std::vector<std::byte> Bytes(const void* data, std::size_t size) {
    std::vector<std::byte> out(size);
    std::memcpy(out.data(), data, size);
    return out;
}

using pngbytes::Png;

// A JPEG of one colour.
std::vector<std::byte> Jpeg(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 libjpeg allocates the output with malloc and enlarges it as
    // needed; the caller owns it and frees it below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space, so the colour space must be set first; the quality
    // call then changes the tables set up here.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    // One row of three bytes per pixel is enough: with a single colour the rows are alike, so the
    // loop below writes this one again and again.
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
        row[static_cast<std::size_t>(x) * 3] = r;
        row[static_cast<std::size_t>(x) * 3 + 1] = g;
        row[static_cast<std::size_t>(x) * 3 + 2] = b;
    }
    while (info.next_scanline < info.image_height) {
        JSAMPROW line = row.data();
        jpeg_write_scanlines(&info, &line, 1);
    }
    // Writes out what is still held back and sets buffer and size to their final values, so
    // neither may be read before this call.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    auto out = Bytes(buffer, size);
    std::free(buffer);
    return out;
}

TEST_F(RenderTest, SortingLayers_KeepTheirIdsAndOrderAndUnknownNamesReadAsDefault) {
    EXPECT_EQ(SortingLayer::NameToID("Default"), SortingLayer::kDefaultId);
    const int back = SortingLayer::Add("RenderTestBack");
    const int front = SortingLayer::Add("RenderTestFront");
    EXPECT_EQ(SortingLayer::Add("RenderTestBack"), back) << "a known name keeps its id";
    EXPECT_NE(back, front);
    EXPECT_LT(SortingLayer::GetLayerValueFromID(back), SortingLayer::GetLayerValueFromID(front));
    EXPECT_EQ(SortingLayer::IDToName(front), "RenderTestFront");
    EXPECT_EQ(SortingLayer::NameToID("No such layer"), SortingLayer::kDefaultId);
    EXPECT_EQ(SortingLayer::IDToName(123456), "");

    GameObject& object = GameObject::Create("Sprite");
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingLayerName("RenderTestFront");
    EXPECT_EQ(renderer.sortingLayerID(), front);
    EXPECT_EQ(renderer.sortingLayerName(), "RenderTestFront");
    renderer.SetSortingLayerName("No such layer");
    EXPECT_EQ(renderer.sortingLayerName(), "Default");
    auto& label = GameObject::Create("Text").AddComponent<engine::Label>();
    label.SetSortingLayerID(back);
    label.SetSortingOrder(7);
    EXPECT_EQ(label.sortingLayerID(), back);
    // The setter replaces an id that no layer has by the default one, so the bad id is not kept
    // and read back.
    label.SetSortingLayerID(123456);
    EXPECT_EQ(label.sortingLayerID(), SortingLayer::kDefaultId);
}

TEST_F(RenderTest, Materials_AreSharedCopiedAndFindTheirShadersByName) {
    for (const char* name :
         {Shader::kSpriteBlend, Shader::kSpriteGreyscale, Shader::kSpriteHitFlash, Shader::kSpriteAdditive}) {
        SCOPED_TRACE(name);
        auto shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr);
        EXPECT_EQ(shader->name(), name);
    }
    EXPECT_EQ(Shader::Find(Shader::kSpriteAdditive)->blend(), Shader::Blend::Additive);
    EXPECT_EQ(Shader::Find(Shader::kSpriteGreyscale)->effect(), Shader::Effect::Greyscale);
    // A project's shader replaced later: materials keep the one they were given.
    auto glow = Material::Create(
        "Glow", Shader::Register("RenderTest/Glow", Shader::Blend::Additive, Shader::Effect::None));
    // Registering the name again changes what Find returns from now on; glow still holds the
    // shader object it was created with, so its blend stays Additive.
    Shader::Register("RenderTest/Glow", Shader::Blend::Alpha, Shader::Effect::Flash);
    EXPECT_EQ(Shader::Find("RenderTest/Glow")->effect(), Shader::Effect::Flash);
    EXPECT_EQ(glow->shader()->blend(), Shader::Blend::Additive);
    EXPECT_EQ(Shader::Find("No/Such"), nullptr);

    // Sprites share the default material until one takes its own.
    auto& a = GameObject::Create("A").AddComponent<engine::SpriteRenderer>();
    auto& b = GameObject::Create("B").AddComponent<engine::SpriteRenderer>();
    EXPECT_EQ(a.sharedMaterial(), Material::SpritesDefault());
    EXPECT_EQ(a.sharedMaterial()->shader()->name(), Shader::kSpriteBlend);
    // material() gives the renderer its own copy at the first call and returns that same copy
    // later, whereas sharedMaterial() above still handed out the common one.
    engine::MaterialPtr own = a.material();
    EXPECT_NE(own, Material::SpritesDefault());
    EXPECT_EQ(a.material(), own) << "the copy is made once";
    own->SetColor(engine::Color::red());
    own->SetFloat(Shader::kEffectAmount, 0.5f);
    EXPECT_EQ(b.sharedMaterial()->color(), engine::Color::white());
    Material copy(*own);
    EXPECT_EQ(copy.name(), own->name());
    EXPECT_EQ(copy.color(), engine::Color::red());
    EXPECT_FLOAT_EQ(copy.GetFloat(Shader::kEffectAmount), 0.5f);
    EXPECT_FALSE(GameObject::Create("Mesh").AddComponent<engine::MeshRenderer>().sharedMaterial());
}

TEST_F(RenderTest, Texture_DecodesPngAndJpegAndRefusesWhatIsNoPicture) {
    // 3 x 2: red, green, blue / white, half-transparent black, clear.
    const std::vector<std::uint8_t> rgba = {255, 0,   0,   255, 0, 255, 0, 255, 0, 0, 255, 255,
                                            255, 255, 255, 255, 0, 0,   0, 128, 0, 0, 0,   0};
    std::string error;
    auto png = Texture2D::Decode(Png(3, 2, rgba), &error);
    ASSERT_NE(png, nullptr) << error;
    EXPECT_EQ(png->width(), 3);
    EXPECT_EQ(png->height(), 2);
    // Kept as the painter draws them: premultiplied ARGB words (little-endian bytes B, G, R, A).
    const std::vector<std::uint8_t> premultiplied = {0,   0,   255, 255, 0, 255, 0, 255, 255, 0, 0, 255,
                                                     255, 255, 255, 255, 0, 0,   0, 128, 0,   0, 0, 0};
    // The bytes follow the machine's word order, so they are compared on little-endian only. Red,
    // RGBA 255, 0, 0, 255, is the word 0xFFFF0000 and lies in memory as 0, 0, 255, 255.
    if constexpr (std::endian::native == std::endian::little) EXPECT_EQ(png->pixels(), premultiplied);
    EXPECT_EQ(png->GetPixel(1, 0), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(png->GetPixel(1, 1), engine::Color(0, 0, 0, 128 / 255.0f));
    // Columns run from 0 to 2, so x = 3 lies just outside; that reads as clear and is no error.
    EXPECT_EQ(png->GetPixel(3, 0), engine::Color::clear());

    auto jpeg = Texture2D::Decode(Jpeg(16, 8, 200, 40, 90), &error);
    ASSERT_NE(jpeg, nullptr) << error;
    EXPECT_EQ(jpeg->width(), 16);
    EXPECT_EQ(jpeg->height(), 8);
    const engine::Color c = jpeg->GetPixel(8, 4);
    // JPEG is lossy, so the colour may be off by 0.03, about 7 of 255 steps. It has no alpha
    // channel, hence the exact 1 below.
    EXPECT_NEAR(c.r, 200 / 255.0, 0.03);
    EXPECT_NEAR(c.g, 40 / 255.0, 0.03);
    EXPECT_NEAR(c.b, 90 / 255.0, 0.03);
    EXPECT_EQ(c.a, 1);

    const std::string text = "<html>not found</html>";
    auto truncatedPng = Png(3, 2, rgba);
    // Half the file still holds the PNG signature, so the decoder picks PNG and fails inside it;
    // the 20 bytes of JPEG below do the same for the other format.
    truncatedPng.resize(truncatedPng.size() / 2);
    auto truncatedJpeg = Jpeg(16, 8, 1, 2, 3);
    truncatedJpeg.resize(20);
    const struct {
        const char* name;
        std::vector<std::byte> bytes;
        // A piece of the message to look for, not the whole text. In the last case it spells out
        // 8192 while the picture is sized from kMaxSide, so the two have to agree.
        const char* reason;
    } failures[] = {
        {"text", Bytes(text.data(), text.size()), "neither PNG nor JPEG"},
        {"empty", {}, "empty"},
        {"cut PNG", truncatedPng, "PNG: "},
        {"cut JPEG", truncatedJpeg, "JPEG: "},
        {"too wide",
         Png(Texture2D::kMaxSide + 1, 1, std::vector<std::uint8_t>((Texture2D::kMaxSide + 1) * 4)),
         "larger than 8192"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // Without this a message left by the case before could satisfy the search below.
        error.clear();
        EXPECT_EQ(Texture2D::Decode(f.bytes, &error), nullptr);
        EXPECT_NE(error.find(f.reason), std::string::npos) << error;
    }
}

TEST_F(RenderTest, Sprite_IsARectangleOfItsTextureCutToIt) {
    auto texture = std::make_shared<Texture2D>(200, 100, std::vector<std::uint8_t>(200 * 100 * 4));
    auto whole = engine::Sprite::Create(texture, {0, 0, 200, 100}, {0.5f, 0.5f});
    ASSERT_NE(whole, nullptr);
    // 200 by 100 pixels at the default of 100 pixels per unit give 2 by 1 units.
    EXPECT_EQ(whole->size(), engine::Vector2(2, 1));
    // The rectangle asks for x 150 to 250 and y 50 to 150, but the texture ends at 200 and 100, so
    // 50 by 50 pixels remain. At 50 pixels per unit that is 1 by 1.
    auto cut = engine::Sprite::Create(texture, {150, 50, 100, 100}, {0, 0}, 50);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->rect(), (engine::Rect{150, 50, 50, 50}));
    EXPECT_EQ(cut->size(), engine::Vector2(1, 1));
    EXPECT_EQ(engine::Sprite::Create(texture, {300, 0, 10, 10}, {0, 0}), nullptr);
    EXPECT_EQ(engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}), nullptr);
}

}  // namespace
