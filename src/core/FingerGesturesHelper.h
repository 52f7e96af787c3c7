#pragma once
// Gestures on single objects, from the touch-gesture recogniser's global gestures: a handler per
// object and gesture, found by a ray from the cameras through the finger (highest local z first;
// the first camera whose ray hits a collider gives the nearest hit). A drag goes, from its begin to
// its end, to the object it began on, whatever lies under the finger later.
// An object has at most one handler per gesture: registering a second one is refused with a logged
// error and the first kept; registering none removes it. Handlers go away with their object.
#include <functional>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Gestures.h"
#include "engine/Handle.h"
#include "engine/Physics.h"

class FingerGesturesHelper {
  public:
    using TapHandler = std::function<void(engine::Vector2 fingerPos)>;
    using DragBeginHandler = std::function<void(engine::Vector2 fingerPos, engine::Vector2 startPos)>;
    using DragMoveHandler = std::function<void(engine::Vector2 fingerPos, engine::Vector2 delta)>;
    using DragEndHandler = std::function<void(engine::Vector2 fingerPos)>;
    using SwipeHandler =
        std::function<void(engine::Vector2 startPos, engine::SwipeDirection direction, float velocity)>;

    static void OnObjectTap(engine::GameObject* object, TapHandler handler);
    // Registers each given handler and removes each absent one.
    static void OnObjectDrag(engine::GameObject* object, DragBeginHandler begin, DragMoveHandler move,
                             DragEndHandler end);
    static void OnObjectSwipe(engine::GameObject* object, SwipeHandler handler);

    // Whether a ray from a camera through the finger hits a collider: the hit and its camera.
    static bool ObjectHit(engine::Vector2 fingerPos, engine::RaycastHit& hit, engine::Camera*& camera);
    // The hit point in the local coordinates of the hit collider's object.
    static engine::Vector3 HitToLocalPos(const engine::RaycastHit& hit);
    // The point `distance` along the camera's ray through the screen position, in the object's
    // local coordinates.
    static engine::Vector2 ScreenToLocalPos(engine::Vector2 screenPos, float distance,
                                            const engine::GameObject& object, const engine::Camera& camera);

    // The object the current drag began on, or null.
    static engine::GameObject* draggedObject() { return _draggedObject().get(); }

  private:
    template <class H>
    struct Entry {
        engine::LifetimeWatch owner;
        H handler;
    };
    template <class H>
    using HandlerMap = std::unordered_map<const engine::GameObject*, Entry<H>>;

    template <class H>
    static void Register(HandlerMap<H>& map, const char* method, const char* gesture,
                         engine::GameObject* object, H handler);
    template <class H>
    static H Find(HandlerMap<H>& map, const engine::GameObject* object);
    static void Init();
    static void OnTap(engine::Vector2 fingerPos);
    static void OnDragBegin(engine::Vector2 fingerPos, engine::Vector2 startPos);
    static void OnDragMove(engine::Vector2 fingerPos, engine::Vector2 delta);
    static void OnDragEnd(engine::Vector2 fingerPos);
    static void OnSwipe(engine::Vector2 startPos, engine::SwipeDirection direction, float velocity);

    static bool didInit;
    static HandlerMap<TapHandler> OnTapObjects;
    static HandlerMap<DragBeginHandler> OnDragBeginObjects;
    static HandlerMap<DragMoveHandler> OnDragMoveObjects;
    static HandlerMap<DragEndHandler> OnDragEndObjects;
    static HandlerMap<SwipeHandler> OnSwipeObjects;
    static engine::Handle<engine::GameObject>& _draggedObject();
};
