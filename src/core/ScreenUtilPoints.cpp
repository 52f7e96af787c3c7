// Screen points, rays, text wrapping, pictures and skeleton animations of ScreenUtil.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/ScreenUtil.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TextureRequest.h"

namespace Quobbly::Utils {

namespace {

// A source side of 0 gives the ratio 0 instead of a division by zero, so ScaleCoords then puts
// every point at 0 on that axis before any mirroring.
float Ratio(float scaled, float source) {
    return source == 0 ? 0.0f : scaled / source;
}

const engine::Camera* OrMain(const engine::Camera* camera) {
    return camera ? camera : engine::Camera::main();
}

// Counts UTF-8 code points, not bytes: continuation bytes carry the top bits 10 and are skipped,
// so an accented letter stored in two bytes counts once.
std::size_t CountCharacters(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string_view Trim(std::string_view text) {
    // The cast matters because std::isspace is undefined for negative values, which bytes of
    // non-ASCII text are wherever char is signed.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// "http:" becomes "https:" (the scheme only, in any case).
std::string SecureScheme(std::string_view url) {
    constexpr std::string_view kPlain = "http:";
    // The length test must come first, since std::equal reads five characters of url without
    // checking its end. "https:" differs at the fifth character and is returned unchanged.
    const bool plain = url.size() >= kPlain.size() &&
                       std::equal(kPlain.begin(), kPlain.end(), url.begin(), [](char lower, char c) {
                           return lower == std::tolower(static_cast<unsigned char>(c));
                       });
    if (!plain) return std::string(url);
    return "https:" + std::string(url.substr(kPlain.size()));
}

}  // namespace

// Each axis scales on its own, so the aspect ratio is not kept: on a 2048x768 screen, (512, 384)
// becomes (1024, 384).
engine::Vector2 ScreenUtil::ScaleCoords(engine::Vector2 point) {
    return {point.x * static_cast<float>(engine::Screen::width()) / NATIVE_RESOLUTION.x,
            point.y * static_cast<float>(engine::Screen::height()) / NATIVE_RESOLUTION.y};
}

engine::Vector2 ScreenUtil::ScaleCoords(engine::Vector2 point, engine::Vector2 sourceSize,
                                        engine::Vector2 scaledSize, bool invertX, bool invertY) {
    engine::Vector2 scaled{point.x * Ratio(scaledSize.x, sourceSize.x),
                           point.y * Ratio(scaledSize.y, sourceSize.y)};
    // Mirroring follows scaling, so it uses the scaled size: x = 30 of 200 scaled to a width of
    // 100 is 15, mirrored 85.
    if (invertX) scaled.x = scaledSize.x - scaled.x;
    if (invertY) scaled.y = scaledSize.y - scaled.y;
    return scaled;
}

engine::Vector3 ScreenUtil::ToWorldPos(engine::Vector2 screenPoint, float z) {
    const engine::Camera* main = engine::Camera::main();
    if (!main) return {screenPoint.x, screenPoint.y, z};
    const engine::Ray ray = main->ScreenPointToRay(screenPoint);
    // A ray parallel to the plane has no single crossing; its origin is returned in place of a
    // division by zero.
    if (ray.direction.z == 0) return ray.origin;
    // Solves origin.z + t * direction.z = z for t: from -10 with direction 0.5 to the plane at 0,
    // t is 20. A plane behind the origin gives a negative t, which is passed on as it is.
    return ray.GetPoint((z - ray.origin.z) / ray.direction.z);
}

engine::Vector3 ScreenUtil::ScreenToLocalPos(const engine::GameObject& object, engine::Vector2 screenPoint,
                                             const engine::Camera* camera) {
    const engine::Transform& transform = object.transform();
    if (!camera) camera = engine::UICamera::CameraFor(object);
    camera = OrMain(camera);
    // Without any camera the screen coordinates are taken as world coordinates at the object's own
    // depth.
    if (!camera)
        return transform.InverseTransformPoint({screenPoint.x, screenPoint.y, transform.position().z});
    const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
    // This is the straight-line distance from camera to object, not the depth along the view axis.
    const float distance = (camera->transform().position() - transform.position()).magnitude();
    return transform.InverseTransformPoint(ray.GetPoint(distance));
}

std::vector<engine::RaycastHit> ScreenUtil::HitsAt(engine::Vector2 screenPoint, const engine::Camera* camera,
                                                   bool topHit) {
    camera = OrMain(camera);
    if (!camera) return {};
    auto hits = engine::Physics::RaycastAll(camera->ScreenPointToRay(screenPoint));
    // Keeping only the first entry relies on RaycastAll returning the hits nearest first.
    if (topHit && hits.size() > 1) hits.resize(1);
    return hits;
}

bool ScreenUtil::IsOverContainer(const engine::GameObject* container, engine::Vector2 screenPoint,
                                 bool topHit, const engine::Camera* camera) {
    if (!container) return false;
    // The comparison is by identity, so a collider on a child of the container does not count.
    for (const engine::RaycastHit& hit : HitsAt(screenPoint, camera, topHit))
        if (hit.gameObject() == container) return true;
    return false;
}

// The limit is tested before a piece is added, so a line may run past it by the rest of its last
// piece, and the added blanks are not counted. With charWidth 10 and lineWidth 40 a line holds 4:
// "ab cd ef" becomes "ab cd ", a line feed, then "ef ". A line narrower than one character has
// capacity 0 and gets a line feed before every piece, even the first.
std::string ScreenUtil::FormatToWidth(std::string_view text, float charWidth, float lineWidth) {
    if (text.empty()) return {};
    // A character width of nothing sets no limit.
    const double capacity = charWidth > 0 ? std::floor(static_cast<double>(lineWidth) / charWidth) : HUGE_VAL;
    std::string out;
    double count = 0;
    for (std::size_t start = 0;;) {
        const std::size_t blank = text.find(' ', start);
        // Trim also strips tabs and line feeds at the ends of a piece; those inside it stay and
        // count as characters. Two blanks in a row give an empty piece, which adds only its blank.
        const std::string_view piece =
            Trim(text.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (count >= capacity) {
            out += '\n';
            count = 0;
        }
        out.append(piece);
        out += ' ';
        count += static_cast<double>(CountCharacters(piece));
        if (blank == std::string_view::npos) break;
        // After a trailing blank start equals the text's size, which find and substr both accept;
        // the last piece is then empty.
        start = blank + 1;
    }
    return out;
}

engine::Vector3 ScreenUtil::ToWholeVector(engine::Vector3 point) {
    // The default rounding mode rounds halves to the even neighbour.
    return {std::nearbyint(point.x), std::nearbyint(point.y), std::nearbyint(point.z)};
}

// The parameters are taken by value so that the coroutine frame owns them; a reference to the
// caller's string could dangle while the download runs.
engine::Routine ScreenUtil::WWWDownloadImage(engine::Handle<engine::SpriteRenderer> renderer,
                                             std::string url) {
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer)
        url = SecureScheme(std::move(url));
    auto request = engine::TextureRequest::Get(url);
    request->Send();
    while (!request->isDone()) co_yield nullptr;
    if (request->failed()) {
        engine::Log::Warning("Failed to download texture from " + url);
        engine::Log::Info(request->error());
        co_return;
    }
    // Tested only after the wait, because the renderer can go away during the download. A failed
    // download is logged either way.
    if (!renderer) co_return;
    const engine::TexturePtr texture = request->texture();
    const engine::Rect whole{0, 0, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height())};
    renderer->SetSprite(engine::Sprite::Create(texture, whole, {0.5f, 0.5f}));
    renderer->SetColor(engine::Color::white());
}

engine::Routine ScreenUtil::Play(engine::Handle<engine::SkeletonAnimation> skeleton,
                                 std::string animationName, int track) {
    if (!skeleton) co_return;
    const engine::SkeletonDataPtr& data = skeleton->skeletonData();
    // The null test on data must precede FindAnimation.
    if (animationName.empty() || !data || !data->FindAnimation(animationName))
        animationName = skeleton->AnimationName();
    const engine::TrackEntryPtr entry = skeleton->state().SetAnimation(track, animationName, false);
    if (!entry) co_return;
    // Ends on completion, and also when the entry is replaced or its skeleton goes away.
    co_yield engine::WaitForTrackEntry(entry);
}

}  // namespace Quobbly::Utils
