#pragma once
// Helpers the screens, popups and views of every feature share: countdown texts, render layers and
// draw order of object trees, shader switching over shared material copies, screen points and
// object coordinates, pictures downloaded into sprites, and skeleton animations played to their
// end.
//
// Shader switching keeps every renderer on shared copies, one per source material and shader:
// customMaterials maps a shader name to the copies made under it (source material -> copy) and to
// the way back (copy -> its source, under the source's shader). The screen navigator empties it on
// every screen change.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Physics.h"
#include "engine/Routine.h"
#include "engine/Vector.h"

namespace engine {
class Label;
class Renderer;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace Quobbly::Utils {

class ScreenUtil {
  public:
    // The layout the art was made for.
    static constexpr engine::Vector2 NATIVE_RESOLUTION{1024, 768};
    // Countdown colours: expired or under 2 hours, under 12 hours, from 12 hours on.
    static constexpr engine::Color kRed{1, 0, 0};
    static constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f};
    static constexpr engine::Color kWhite{1, 1, 1};

    using MaterialMap = std::map<engine::MaterialPtr, engine::MaterialPtr>;
    using CustomMaterials = std::map<std::string, MaterialMap, std::less<>>;

    // The remaining time as a countdown text, coloured red under 2 hours, yellow under 12 and white
    // from then on (with the text's own transparency); the expired text in red at 0 or less.
    static void ShowCountdown(engine::Label* TimerText, std::int64_t timeRemaining,
                              std::string_view expiredText = {}, std::string_view prefix = {},
                              bool longFormat = true, bool useColor = true);

    // The render layer of the object (and of every descendant with `withChildren`); a name the
    // layer table does not hold, a layer outside 0..31 or no object changes nothing.
    static void SetLayer(engine::GameObject* object, std::string_view layerName, bool withChildren = false);
    static void SetLayer(engine::GameObject* object, int layer, bool withChildren = false);
    // The sorting layer of the object's renderer, or of its text when it has none (and of every
    // descendant's with `withChildren`).
    static void SetSortingLayer(engine::GameObject* object, std::string_view layerName,
                                bool withChildren = false);
    // The sorting layer name of the object's renderer, else of its text, else of the first
    // descendant that has either (depth first in child order); `def` when none has.
    static std::string GetSortingLayer(const engine::GameObject* object, std::string_view def = "Default");
    // Sets the draw order of the object's renderer or text; with `withChildren` of its descendants
    // depth first in child order, one more before each when `incrementChildren`. Returns the last
    // order used.
    static int SetSortingOrder(engine::GameObject* object, int order, bool withChildren = false,
                               bool incrementChildren = false);

    static void SetShader(engine::Renderer* renderer, std::string_view shaderName);
    static void SetGreyShader(engine::Renderer* renderer);
    static void SetHitFlashShader(engine::Renderer* renderer);
    static void SetAdditiveShader(engine::Renderer* renderer);
    static void SetBlendShader(engine::Renderer* renderer);
    static void ClearCustomMaterials();
    static const CustomMaterials& customMaterials() { return _customMaterials(); }

    // A point of the native layout on the screen.
    static engine::Vector2 ScaleCoords(engine::Vector2 point);
    // A point of a `sourceSize` area in a `scaledSize` one, mirrored within it on request.
    static engine::Vector2 ScaleCoords(engine::Vector2 point, engine::Vector2 sourceSize,
                                       engine::Vector2 scaledSize, bool invertX, bool invertY);
    // Where the main camera's ray through the screen point crosses the plane at depth z (the point
    // itself at that depth without a main camera).
    static engine::Vector3 ToWorldPos(engine::Vector2 screenPoint, float z = 0);
    // The screen point in the object's local coordinates, at the object's distance from the camera:
    // the given camera, else the UI camera that takes the object's touches, else the main camera.
    static engine::Vector3 ScreenToLocalPos(const engine::GameObject& object, engine::Vector2 screenPoint,
                                            const engine::Camera* camera = nullptr);
    // Whether a ray through the screen point hits a collider of the container (with `topHit`, the
    // nearest hit only); the main camera unless one is given.
    static bool IsOverContainer(const engine::GameObject* container, engine::Vector2 screenPoint,
                                bool topHit = false, const engine::Camera* camera = nullptr);
    // Of the colliders the ray hits, nearest first, the T on the last that has one (only the
    // nearest hit with `topHit`); null when none has.
    template <class T>
    static T* PickComponent(engine::Vector2 screenPoint, const engine::Camera* camera = nullptr,
                            bool topHit = false) {
        T* picked = nullptr;
        for (const engine::RaycastHit& hit : HitsAt(screenPoint, camera, topHit))
            if (T* t = hit.gameObject()->GetComponent<T>()) picked = t;
        return picked;
    }

    // Re-wraps the text at blanks: a line feed before a piece once a line holds
    // floor(lineWidth / charWidth) characters; every piece is followed by one blank.
    static std::string FormatToWidth(std::string_view text, float charWidth, float lineWidth);
    // Each coordinate rounded to the nearest whole number, halves to the even neighbour.
    static engine::Vector3 ToWholeVector(engine::Vector3 point);

    // Routine: downloads the picture and shows it on the renderer as a sprite of the whole picture
    // with its pivot in the middle, in opaque white; a failure logs "Failed to download texture
    // from <url>" and leaves the renderer alone. On the web player http becomes https.
    static engine::Routine WWWDownloadImage(engine::Handle<engine::SpriteRenderer> renderer, std::string url);
    // Routine: plays the animation once on the track (the skeleton's current animation when none is
    // named or it has none of that name) and ends when that track entry completes or the skeleton
    // is gone.
    static engine::Routine Play(engine::Handle<engine::SkeletonAnimation> skeleton,
                                std::string animationName = {}, int track = 0);

  private:
    static CustomMaterials& _customMaterials();
    static std::vector<engine::RaycastHit> HitsAt(engine::Vector2 screenPoint, const engine::Camera* camera,
                                                  bool topHit);
};

}  // namespace Quobbly::Utils
