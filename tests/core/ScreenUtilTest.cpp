/*
 * Covers the ScreenUtil helpers that finish within one call: countdown texts, shader changes,
 * sorting and layers on object trees, point arithmetic, text wrapping and picking through cameras.
 * Most tests run a table of inputs against exact results. Custom materials and the localization
 * are shared by the whole process, so the fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LocalizationPackage.h"
#include "core/ScreenUtil.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/UiLabel.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Shader;
using engine::Vector2;
using engine::Vector3;
using Quobbly::Utils::ScreenUtil;

namespace {

class ScreenUtilTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // Copies made by an earlier test would otherwise be found again and change which material
        // a renderer gets.
        ScreenUtil::ClearCustomMaterials();
        LocalizationPackage::Instance().Reset();
    }
    void TearDown() override {
        ScreenUtil::ClearCustomMaterials();
        LocalizationPackage::Instance().Reset();
        EngineTest::TearDown();
    }
    // Sets the shared material, so sprites made with the same pointer really share it; the shader
    // test depends on that.
    engine::SpriteRenderer& MakeSprite(const std::string& name, engine::MaterialPtr material) {
        auto& renderer = GameObject::Create(name).AddComponent<engine::SpriteRenderer>();
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }
};

TEST_F(ScreenUtilTest, ShowCountdown_WritesTheTimeLeftColouredByHowMuchIsLeft) {
    const Color start{0.2f, 0.3f, 0.4f, 0.5f};
    // The label starts with alpha 0.5, and the expected colours carry it as well: the countdown
    // replaces the colour but keeps the transparency.
    const Color red = ScreenUtil::kRed.WithAlpha(0.5f), yellow = ScreenUtil::kYellow.WithAlpha(0.5f),
                white = ScreenUtil::kWhite.WithAlpha(0.5f);
    // The rows sit on both sides of each limit. Red holds below 7200 seconds, yellow from there to
    // 43199, white from 43200. From 86400 on the text changes from a clock to days, and only then
    // does the long format add "left". For example, 90000 = 86400 + 3600 gives "1d 1h", while
    // 172799 is one second short of two days and gives "1d 23h".
    const struct {
        std::int64_t seconds;
        const char* expired;
        const char* prefix;
        bool longFormat;
        bool useColor;
        const char* text;
        Color color;
    } cases[] = {
        {0, "", "", true, true, "", red},
        {-30, "Ended", "Ends in", true, true, "Ended", red},  // no prefix on the expired text
        {-30, "Ended", "", true, false, "Ended", start},
        {59, "", "", true, true, "00:00:59", red},
        {7199, "", "", true, true, "01:59:59", red},
        {7200, "", "", true, true, "02:00:00", yellow},
        {43199, "", "", true, true, "11:59:59", yellow},
        {43200, "", "", true, true, "12:00:00", white},
        {86399, "", "", false, true, "23:59:59", white},
        {86400, "", "", true, true, "1 day left", white},
        {86400, "", "", false, true, "1 day", white},
        {172800, "", "", true, true, "2 days left", white},
        {172800, "", "", false, true, "2 days", white},
        {90000, "", "", true, true, "1d 1h left", white},
        {90000, "", "", false, true, "1d 1h", white},
        {172799, "", "", false, true, "1d 23h", white},  // minutes and seconds are dropped
        {59, "", "Ends in", true, true, "Ends in 00:00:59", red},
        {90000, "", "Ends in", false, false, "Ends in 1d 1h", start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + (c.longFormat ? " long" : " short"));
        // Each case gets a new label, so neither text nor colour can come from the row before.
        auto& label = GameObject::Create("Timer").AddComponent<engine::Label>();
        label.SetColor(start);
        ScreenUtil::ShowCountdown(&label, c.seconds, c.expired, c.prefix, c.longFormat, c.useColor);
        EXPECT_EQ(label.text(), c.text);
        EXPECT_EQ(label.color(), c.color);
    }

    // The day texts and "left" are looked up in the player's language.
    auto french =
        LanguageSource::Parse(R"({"name": "French", "terms": {"UI Text/{0} days left": "{0} jours restants",
        "UI Text/left": "restant"}})",
                              "test");
    // Asserted because the parsed source is dereferenced next.
    ASSERT_TRUE(french);
    LocalizationPackage::Instance().AddSource(std::make_shared<const LanguageSource>(*french));
    ASSERT_TRUE(LocalizationPackage::Instance().SetCurrentLanguage("French"));
    auto& label = GameObject::Create("Timer").AddComponent<engine::Label>();
    // With the defaults there is no prefix and the long format is used.
    ScreenUtil::ShowCountdown(&label, 172800);
    EXPECT_EQ(label.text(), "2 jours restants");
    ScreenUtil::ShowCountdown(&label, 90000);
    EXPECT_EQ(label.text(), "1d 1h restant");
    ScreenUtil::ShowCountdown(nullptr, 10);  // no text: nothing to do
}

// The copies are kept in a map from shader name to source material to copy. Going from plain to
// grey also records the opposite step, blend for grey gives plain, and so a renderer gets its
// source material back instead of a copy of a copy.
TEST_F(ScreenUtilTest, SetShader_KeepsOneCopyPerMaterialAndShaderAndFindsTheWayBack) {
    auto plain = Material::Create("Card", Shader::Find(Shader::kSpriteBlend));
    auto& a = MakeSprite("A", plain);
    auto& b = MakeSprite("B", plain);

    ScreenUtil::SetGreyShader(&a);
    // Holding the pointer keeps this copy alive after the map is cleared. A later copy therefore
    // cannot have the same address, and the comparison after the clear is meaningful.
    const engine::MaterialPtr grey = a.sharedMaterial();
    ASSERT_NE(grey, plain);
    EXPECT_EQ(grey->shader()->name(), Shader::kSpriteGreyscale);
    EXPECT_EQ(grey->name(), "Card");
    ScreenUtil::SetGreyShader(&a);
    ScreenUtil::SetGreyShader(&b);
    EXPECT_EQ(a.sharedMaterial(), grey) << "the same shader again changes nothing";
    EXPECT_EQ(b.sharedMaterial(), grey) << "another renderer of the material shares the copy";
    // One entry after three calls on two renderers: neither the repeated call nor the second
    // renderer added a copy.
    EXPECT_EQ(ScreenUtil::customMaterials().at(Shader::kSpriteGreyscale).size(), 1u);

    ScreenUtil::SetBlendShader(&a);
    EXPECT_EQ(a.sharedMaterial(), plain) << "back to the source material, no new copy";
    ScreenUtil::SetGreyShader(&a);
    EXPECT_EQ(a.sharedMaterial(), grey);
    // The entry for the way back: looked up under the blend shader with the grey copy as its
    // source, it yields the plain material itself.
    EXPECT_EQ(ScreenUtil::customMaterials().at(Shader::kSpriteBlend).at(grey), plain);

    const struct {
        void (*set)(engine::Renderer*);
        const char* shader;
    } shaders[] = {{&ScreenUtil::SetHitFlashShader, Shader::kSpriteHitFlash},
                   {&ScreenUtil::SetAdditiveShader, Shader::kSpriteAdditive}};
    // Each shader has to find its own way back to the same source, so every round starts from a
    // new sprite with the plain material.
    for (const auto& s : shaders) {
        SCOPED_TRACE(s.shader);
        auto& c = MakeSprite("C", plain);
        s.set(&c);
        EXPECT_EQ(c.sharedMaterial()->shader()->name(), s.shader);
        ScreenUtil::SetBlendShader(&c);
        EXPECT_EQ(c.sharedMaterial(), plain);
    }

    // After a screen change the copies are not reused.
    ScreenUtil::SetBlendShader(&b);
    ScreenUtil::ClearCustomMaterials();
    EXPECT_TRUE(ScreenUtil::customMaterials().empty());
    ScreenUtil::SetGreyShader(&b);
    EXPECT_NE(b.sharedMaterial(), grey);
    EXPECT_EQ(b.sharedMaterial()->shader()->name(), Shader::kSpriteGreyscale);

    // A missing shader leaves the copy without one; the way back still works.
    auto& d = MakeSprite("D", plain);
    ScreenUtil::SetShader(&d, "No/Such");
    EXPECT_NE(d.sharedMaterial(), plain);
    EXPECT_EQ(d.sharedMaterial()->shader(), nullptr);
    // The way back is found by the material and not by its present shader, so it works even for a
    // copy whose shader is null.
    ScreenUtil::SetBlendShader(&d);
    EXPECT_EQ(d.sharedMaterial(), plain);

    // Without a material there is nothing to copy: the call logs the object's name and leaves the
    // renderer as it was.
    auto& bare = GameObject::Create("Bare").AddComponent<engine::MeshRenderer>();
    ScreenUtil::SetGreyShader(&bare);
    EXPECT_TRUE(log.Contains("Can't set shader: missing material in Bare"));
    EXPECT_FALSE(bare.sharedMaterial());
}

TEST_F(ScreenUtilTest, SortingLayers_AreSetOnTreesAndReadDepthFirst) {
    const int tutorial = engine::SortingLayer::Add("ScreenUtilTestTutorial");
    // The tree is Root with the children Empty and Sprite, and Text below Empty. Only Text (a
    // label) and Sprite (a renderer) have a sorting layer, so an answer for Root must come from
    // one of its descendants.
    GameObject& root = GameObject::Create("Root");
    GameObject& empty = GameObject::Create("Empty", &root);
    GameObject& text = GameObject::Create("Text", &empty);
    auto& label = text.AddComponent<engine::Label>();
    GameObject& sprite = GameObject::Create("Sprite", &root);
    auto& renderer = sprite.AddComponent<engine::SpriteRenderer>();

    EXPECT_EQ(ScreenUtil::GetSortingLayer(&root), "Default");
    EXPECT_EQ(ScreenUtil::GetSortingLayer(&empty, "None"), "Default") << "the grandchild's text has one";
    EXPECT_EQ(ScreenUtil::GetSortingLayer(nullptr, "None"), "None");
    // The second argument is returned when there is no object, or when nothing in its tree has a
    // sorting layer.
    EXPECT_EQ(ScreenUtil::GetSortingLayer(&GameObject::Create("Lonely"), "None"), "None");

    ScreenUtil::SetSortingLayer(&root, "ScreenUtilTestTutorial");
    EXPECT_EQ(renderer.sortingLayerID(), engine::SortingLayer::kDefaultId)
        << "only the root without children";
    ScreenUtil::SetSortingLayer(&root, "ScreenUtilTestTutorial", true);
    EXPECT_EQ(label.sortingLayerID(), tutorial);
    EXPECT_EQ(renderer.sortingLayerID(), tutorial);
    EXPECT_EQ(ScreenUtil::GetSortingLayer(&root), "ScreenUtilTestTutorial");

    // Depth first: the first child's grandchild comes before the second child.
    renderer.SetSortingLayerName("Default");
    EXPECT_EQ(ScreenUtil::GetSortingLayer(&root), "ScreenUtilTestTutorial");
    // An object's renderer comes before its text.
    auto& both = GameObject::Create("Both").AddComponent<engine::SpriteRenderer>();
    both.gameObject().AddComponent<engine::Label>().SetSortingLayerID(tutorial);
    EXPECT_EQ(ScreenUtil::GetSortingLayer(&both.gameObject()), "Default");
    ScreenUtil::SetSortingLayer(&both.gameObject(), "ScreenUtilTestTutorial");
    EXPECT_EQ(both.sortingLayerName(), "ScreenUtilTestTutorial");
}

// The result is the last order given out. Counting up from 5 over Root, A, A1 and B assigns 5, 6,
// 7 and 8 and returns 8, so a caller who stacks another tree on top can continue from there.
// Without children the increment has no effect.
TEST_F(ScreenUtilTest, SetSortingOrder_WalksChildrenDepthFirstAndCountsUpOnRequest) {
    GameObject& root = GameObject::Create("Root");
    auto& r = root.AddComponent<engine::SpriteRenderer>();
    GameObject& a = GameObject::Create("A", &root);
    auto& ra = a.AddComponent<engine::SpriteRenderer>();
    auto& ta = GameObject::Create("A1", &a).AddComponent<engine::Label>();
    auto& rb = GameObject::Create("B", &root).AddComponent<engine::SpriteRenderer>();
    const struct {
        bool withChildren, increment;
        int result;
        std::vector<int> orders;  // root, A, A1, B
    } cases[] = {
        {false, false, 5, {5, 0, 0, 0}},
        {true, false, 5, {5, 5, 5, 5}},
        {true, true, 8, {5, 6, 7, 8}},
        {false, true, 5, {5, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.withChildren) + std::to_string(c.increment));
        // The cases share one tree, so the orders of the previous one are wiped first. The label
        // is reset separately because it has another type than the three renderers.
        for (auto* x : {&r, &ra, &rb}) x->SetSortingOrder(0);
        ta.SetSortingOrder(0);
        EXPECT_EQ(ScreenUtil::SetSortingOrder(&root, 5, c.withChildren, c.increment), c.result);
        EXPECT_EQ(
            (std::vector<int>{r.sortingOrder(), ra.sortingOrder(), ta.sortingOrder(), rb.sortingOrder()}),
            c.orders);
    }
}

TEST_F(ScreenUtilTest, SetLayer_ByNameOrNumberOnTheObjectOrItsTree) {
    // Layer names outlive the test, so the name is taken away again at its end.
    engine::LayerMask::SetLayerName(12, "ScreenUtilTestLayer");
    GameObject& root = GameObject::Create("Root");
    GameObject& child = GameObject::Create("Child", &root);
    ScreenUtil::SetLayer(&root, "ScreenUtilTestLayer");
    EXPECT_EQ(root.layer(), 12);
    EXPECT_EQ(child.layer(), 0);
    ScreenUtil::SetLayer(&root, 7, true);
    EXPECT_EQ(child.layer(), 7);
    // An unknown name is logged and changes nothing; layer 7 from the call before stays in place.
    ScreenUtil::SetLayer(&root, "No Such Layer", true);
    EXPECT_EQ(root.layer(), 7);
    EXPECT_TRUE(log.Contains("no layer named"));
    // Neither a null object nor a layer number out of range changes anything.
    ScreenUtil::SetLayer(nullptr, 3);
    ScreenUtil::SetLayer(&root, 40);
    EXPECT_EQ(root.layer(), 7);
    engine::LayerMask::SetLayerName(12, "");
}

TEST_F(ScreenUtilTest, Points_ScaleRoundAndWrap) {
    engine::Screen::SetResolution(2048, 1536);
    // The single-argument form scales by the screen size: at 2048 by 1536 both coordinates double.
    EXPECT_EQ(ScreenUtil::ScaleCoords(Vector2{512, 384}), Vector2(1024, 768));
    // The point (10, 20) goes from an area of 100 by 50 to one of 50 by 400: x = 10 * 50 / 100 = 5
    // and y = 20 * 400 / 50 = 160. Inverting measures from the far edge of the target, so 50 - 5 =
    // 45 and 400 - 160 = 240.
    const struct {
        bool invertX, invertY;
        Vector2 result;
    } scales[] = {
        {false, false, {5, 160}}, {true, false, {45, 160}}, {false, true, {5, 240}}, {true, true, {45, 240}}};
    for (const auto& s : scales) {
        SCOPED_TRACE(std::to_string(s.invertX) + std::to_string(s.invertY));
        EXPECT_EQ(ScreenUtil::ScaleCoords({10, 20}, {100, 50}, {50, 400}, s.invertX, s.invertY), s.result);
    }

    // Halves go to the even neighbour, so 1.5 and 2.5 both become 2. Rounding away from zero would
    // give 3 for the latter.
    const struct {
        float in, out;
    } rounding[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {-0.5f, 0},
                    {-1.5f, -2}, {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}};
    for (const auto& r : rounding) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(ScreenUtil::ToWholeVector({r.in, r.in, r.in}), Vector3(r.out, r.out, r.out));
    }

    // The text is split at blanks only, and each piece is written back with a blank after it,
    // hence the trailing ones. A line breaks before a piece once it is already full, so it can run
    // past the limit: with room for 8, "the " still takes "quick ", and the break comes before
    // "brown". A word is never cut. A width of 17 at 2 per character leaves room for 8, since the
    // fraction is dropped.
    const struct {
        const char* text;
        float charWidth, lineWidth;
        const char* result;
    } wraps[] = {
        {"", 1, 10, ""},
        {"one", 1, 10, "one "},
        {"the quick brown fox jumps", 1, 8, "the quick \nbrown fox \njumps "},
        {"the quick brown fox", 2, 17, "the quick \nbrown fox "},  // 8 characters a line
        {"a  b", 1, 10, "a  b "},                                  // the empty piece between blanks stays
        {"longword x", 1, 3, "longword \nx "},
        {" padded\tpiece ", 1, 100, " padded\tpiece  "},
        {"ab cd", 1, 0.5f, "\nab \ncd "},  // no room: a line feed before every piece
    };
    for (const auto& w : wraps) {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(ScreenUtil::FormatToWidth(w.text, w.charWidth, w.lineWidth), w.result);
    }
}

TEST_F(ScreenUtilTest, ScreenPoints_ReachTheWorldObjectsAndCollidersThroughTheCameras) {
    engine::Screen::SetResolution(2000, 1000);
    // With no main camera the point passes through unscaled, and only the depth is added.
    EXPECT_EQ(ScreenUtil::ToWorldPos({10, 20}, 4), Vector3(10, 20, 4)) << "without a main camera";
    GameObject& mainObject = GameObject::Create("Main Camera");
    // The tag is what makes this camera the main one.
    mainObject.SetTag(engine::Camera::kMainCameraTag);
    mainObject.transform().SetLocalPosition({0, 0, -10});
    auto& main = mainObject.AddComponent<engine::Camera>();
    // The size is half the visible height: 10 units over 1000 pixels. The screen centre (1000,
    // 500) is world (0, 0), so (1100, 300) lies at (1, -2). The depth is taken from the argument.
    main.SetOrthographicSize(5);  // 100 pixels a unit
    EXPECT_EQ(ScreenUtil::ToWorldPos({1100, 300}, 4), Vector3(1, -2, 4));

    // A popup camera elsewhere takes the touches of its layer.
    constexpr int kPopups = 8;
    GameObject& popupObject = GameObject::Create("Popup Camera");
    popupObject.transform().SetLocalPosition({100, 0, -10});
    auto& popup = popupObject.AddComponent<engine::Camera>();
    popup.SetOrthographicSize(5);
    popup.SetCullingMask(engine::LayerMask::Bit(kPopups));
    // Without a camera argument, ScreenToLocalPos uses the camera that receives events for the
    // object's layer, here this one and not the main camera.
    popupObject.AddComponent<engine::UICamera>().SetEventReceiverMask(engine::LayerMask::Bit(kPopups));
    GameObject& panel = GameObject::Create("Panel");
    panel.SetLayer(kPopups);
    panel.transform().SetLocalPosition({101, 1, 0});
    panel.transform().SetLocalScale({2, 2, 1});
    // Seen from x = 100, the point is 2 units right of and 1 above the centre, world (102, 1).
    // Relative to the panel at (101, 1) with scale 2 this is (102 - 101) / 2 = 0.5 and 0.
    const Vector3 local = ScreenUtil::ScreenToLocalPos(panel, {1200, 600});
    EXPECT_NEAR(local.x, 0.5f, 1e-4);  // world (102, 1)
    EXPECT_NEAR(local.y, 0, 1e-4);
    // A camera passed explicitly wins over the layer's own. Through the main camera the same point
    // is world x = 2, far to the left of the panel.
    const Vector3 throughMain = ScreenUtil::ScreenToLocalPos(panel, {1200, 600}, &main);
    EXPECT_NEAR(throughMain.x, (2 - 101) / 2.0f, 1e-4);

    // Colliders under a screen point, nearest first.
    auto box = [](const char* name, Vector3 at) -> GameObject& {
        GameObject& object = GameObject::Create(name);
        object.transform().SetLocalPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
        return object;
    };
    // The container spans x from -1 to 1 at depth 5, the cover -0.5 to 1.5 at depth 1, nearer to
    // the camera at -10.
    GameObject& container = box("Container", {0, 0, 5});
    GameObject& cover = box("Cover", {0.5f, 0, 1});
    cover.AddComponent<engine::Label>();
    container.AddComponent<engine::Label>();
    // At 100 pixels a unit these are x = 0, where both boxes are hit, x = 1.4, where only the
    // cover is, and a point beyond both.
    const Vector2 centre{1000, 500}, coverOnly{1140, 500}, nowhere{1900, 900};
    EXPECT_TRUE(ScreenUtil::IsOverContainer(&container, centre));
    EXPECT_FALSE(ScreenUtil::IsOverContainer(&container, centre, true)) << "the cover is nearer";
    EXPECT_TRUE(ScreenUtil::IsOverContainer(&cover, coverOnly, true));
    EXPECT_FALSE(ScreenUtil::IsOverContainer(&container, coverOnly));
    // The popup camera looks at x = 100, so the same screen point misses the container.
    EXPECT_FALSE(ScreenUtil::IsOverContainer(&container, centre, false, &popup));
    EXPECT_FALSE(ScreenUtil::IsOverContainer(nullptr, centre));
    EXPECT_EQ(ScreenUtil::PickComponent<engine::Label>(centre), container.GetComponent<engine::Label>())
        << "the last hit that has one";
    // The last argument asks for the nearest hit, so the cover's label is returned instead of the
    // container's behind it.
    EXPECT_EQ(ScreenUtil::PickComponent<engine::Label>(centre, nullptr, true),
              cover.GetComponent<engine::Label>());
    EXPECT_EQ(ScreenUtil::PickComponent<engine::SpriteRenderer>(centre), nullptr);
    EXPECT_EQ(ScreenUtil::PickComponent<engine::Label>(nowhere), nullptr);
}

}  // namespace
