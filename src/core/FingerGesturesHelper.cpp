#include "core/FingerGesturesHelper.h"

#include "engine/UiWidget.h"

#include <algorithm>

#include "core/SLog.h"
#include "engine/GameObject.h"

bool FingerGesturesHelper::didInit = false;
FingerGesturesHelper::HandlerMap<FingerGesturesHelper::TapHandler> FingerGesturesHelper::OnTapObjects;
FingerGesturesHelper::HandlerMap<FingerGesturesHelper::DragBeginHandler>
    FingerGesturesHelper::OnDragBeginObjects;
FingerGesturesHelper::HandlerMap<FingerGesturesHelper::DragMoveHandler>
    FingerGesturesHelper::OnDragMoveObjects;
FingerGesturesHelper::HandlerMap<FingerGesturesHelper::DragEndHandler> FingerGesturesHelper::OnDragEndObjects;
FingerGesturesHelper::HandlerMap<FingerGesturesHelper::SwipeHandler> FingerGesturesHelper::OnSwipeObjects;

engine::Handle<engine::GameObject>& FingerGesturesHelper::_draggedObject() {
    static engine::Handle<engine::GameObject> dragged;
    return dragged;
}

void FingerGesturesHelper::Init() {
    if (didInit) return;
    didInit = true;
    // Subscribed once for the whole process: the listeners' owner never ends.
    static const engine::Lifetime subscription;
    engine::GestureRecognizer::OnTap().AddListener(subscription, &OnTap);
    engine::GestureRecognizer::OnDragBegin().AddListener(subscription, &OnDragBegin);
    engine::GestureRecognizer::OnDragMove().AddListener(subscription, &OnDragMove);
    engine::GestureRecognizer::OnDragEnd().AddListener(subscription, &OnDragEnd);
    engine::GestureRecognizer::OnSwipe().AddListener(subscription, &OnSwipe);
}

template <class H>
void FingerGesturesHelper::Register(HandlerMap<H>& map, const char* method, const char* gesture,
                                    engine::GameObject* object, H handler) {
    Init();
    // Entries of objects that are gone are dropped (a new object may sit where an old one was).
    std::erase_if(map, [](const auto& entry) { return !entry.second.owner.Alive(); });
    if (!object) return;
    if (!handler) {
        map.erase(object);
        return;
    }
    if (map.contains(object)) {
        SLog::Default::Error(std::string("FingerGesturesHelper | ") + method + " | " + object->name() +
                             " already has a " + gesture + " handler; the new one is refused");
        return;
    }
    map.emplace(object, Entry<H>{object->Watch(), std::move(handler)});
}

template <class H>
H FingerGesturesHelper::Find(HandlerMap<H>& map, const engine::GameObject* object) {
    if (!object) return nullptr;
    auto it = map.find(object);
    if (it == map.end()) return nullptr;
    if (!it->second.owner.Alive()) {
        map.erase(it);
        return nullptr;
    }
    return it->second.handler;
}

void FingerGesturesHelper::OnObjectTap(engine::GameObject* object, TapHandler handler) {
    Register(OnTapObjects, "OnObjectTap", "tap", object, std::move(handler));
}

void FingerGesturesHelper::OnObjectDrag(engine::GameObject* object, DragBeginHandler begin,
                                        DragMoveHandler move, DragEndHandler end) {
    Register(OnDragBeginObjects, "OnObjectDrag", "drag begin", object, std::move(begin));
    Register(OnDragMoveObjects, "OnObjectDrag", "drag move", object, std::move(move));
    Register(OnDragEndObjects, "OnObjectDrag", "drag end", object, std::move(end));
}

void FingerGesturesHelper::OnObjectSwipe(engine::GameObject* object, SwipeHandler handler) {
    Register(OnSwipeObjects, "OnObjectSwipe", "swipe", object, std::move(handler));
}

bool FingerGesturesHelper::ObjectHit(engine::Vector2 fingerPos, engine::RaycastHit& hit,
                                     engine::Camera*& camera) {
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](const engine::Camera* a, const engine::Camera* b) {
        return a->transform().localPosition().z > b->transform().localPosition().z;
    });
    for (engine::Camera* c : cameras) {
        if (!engine::Physics::Raycast(c->ScreenPointToRay(fingerPos), hit)) continue;
        camera = c;
        return true;
    }
    return false;
}

engine::Vector3 FingerGesturesHelper::HitToLocalPos(const engine::RaycastHit& hit) {
    const engine::GameObject* object = hit.gameObject();
    return object ? object->transform().InverseTransformPoint(hit.point) : hit.point;
}

engine::Vector2 FingerGesturesHelper::ScreenToLocalPos(engine::Vector2 screenPos, float distance,
                                                       const engine::GameObject& object,
                                                       const engine::Camera& camera) {
    const engine::Vector3 local =
        object.transform().InverseTransformPoint(camera.ScreenPointToRay(screenPos).GetPoint(distance));
    return {local.x, local.y};
}

namespace {

bool Related(const engine::GameObject* a, const engine::GameObject* b) {
    for (const engine::GameObject* at = a; at; at = at->parent())
        if (at == b) return true;
    for (const engine::GameObject* at = b; at; at = at->parent())
        if (at == a) return true;
    return false;
}

// A widget of another object on top (a popup's button or its blocker) takes the finger: the
// object beneath gets no tap through it.
bool CoveredByWidget(engine::Vector2 fingerPos, const engine::GameObject* object) {
    const engine::Widget* top = engine::Widget::TopmostAt(fingerPos);
    return top && object && !Related(&top->gameObject(), object);
}

}  // namespace

void FingerGesturesHelper::OnTap(engine::Vector2 fingerPos) {
    engine::RaycastHit hit;
    engine::Camera* camera = nullptr;
    if (!ObjectHit(fingerPos, hit, camera)) return;
    if (CoveredByWidget(fingerPos, hit.gameObject())) return;
    if (TapHandler handler = Find(OnTapObjects, hit.gameObject())) handler(fingerPos);
}

void FingerGesturesHelper::OnDragBegin(engine::Vector2 fingerPos, engine::Vector2 startPos) {
    engine::RaycastHit hit;
    engine::Camera* camera = nullptr;
    if (!ObjectHit(fingerPos, hit, camera)) return;
    _draggedObject() = hit.gameObject();
    if (DragBeginHandler handler = Find(OnDragBeginObjects, hit.gameObject())) handler(fingerPos, startPos);
}

void FingerGesturesHelper::OnDragMove(engine::Vector2 fingerPos, engine::Vector2 delta) {
    if (DragMoveHandler handler = Find(OnDragMoveObjects, draggedObject())) handler(fingerPos, delta);
}

void FingerGesturesHelper::OnDragEnd(engine::Vector2 fingerPos) {
    if (DragEndHandler handler = Find(OnDragEndObjects, draggedObject())) handler(fingerPos);
    _draggedObject().Reset();
}

void FingerGesturesHelper::OnSwipe(engine::Vector2 startPos, engine::SwipeDirection direction,
                                   float velocity) {
    engine::RaycastHit hit;
    engine::Camera* camera = nullptr;
    if (!ObjectHit(startPos, hit, camera)) return;
    if (SwipeHandler handler = Find(OnSwipeObjects, hit.gameObject())) handler(startPos, direction, velocity);
}
