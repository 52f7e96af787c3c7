#include "core/ButtonScroller.h"

#include <algorithm>
#include <cmath>

#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/TweenTo.h"
#include "engine/UiCanvasGroup.h"

namespace {

float AlphaOf(const engine::GameObject* object) {
    const auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : 1.0f;
}

void SetAlpha(engine::GameObject* object, float alpha) {
    if (auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

template <class T>
T Between(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void ButtonScroller::Awake() {
    Hook();
}

void ButtonScroller::Hook() {
    if (scrollRect_) return;
    scrollRect_ = gameObject().GetComponent<engine::ScrollArea>();
    if (!scrollRect_) return;
    scrollRect_->onScroll.AddListener(*this, [this](float) { OnScroll(); });
    scrollRect_->onBeginDrag.AddListener(*this, [this](engine::Vector2 p) { OnBeginDrag(p); });
    scrollRect_->onEndDrag.AddListener(*this, [this](engine::Vector2 p) { OnEndDrag(p); });
}

void ButtonScroller::Initialize() {
    Hook();
    engine::GameObject* container = ButtonsContainer.get();
    if (!scrollRect_ || !container) {
        SLog::Default::Error("ButtonScroller | Initialize | needs a scroll area and a buttons container");
        return;
    }
    const auto* layout = container->root().GetComponent<engine::Widget>();
    const float W = layout ? layout->rect().width : 0;
    if (W <= 0) {
        SLog::Default::Error("ButtonScroller | Initialize | the root above the buttons has no width");
        return;
    }
    const engine::Vector3 at = container->transform().localPosition();
    container->transform().SetLocalPosition({0.3f * W, 0, at.z});
    proxyItemWidth_ = 0.25f * W;

    buttonPositions_.clear();
    buttonScales_.clear();
    buttonAlphas_.clear();
    buttonTextAlphas_.clear();
    buttons_.clear();
    std::vector<engine::GameObject*> placeholders;
    for (const auto& handle : Buttons) {
        engine::Button* button = handle.get();
        if (!button) continue;
        engine::GameObject& object = button->gameObject();
        const engine::Vector3 p = object.transform().localPosition();
        buttonPositions_.push_back({p.x, p.y});
        buttonScales_.push_back(object.transform().localScale());
        buttonAlphas_.push_back(AlphaOf(&object));
        buttonTextAlphas_.push_back(AlphaOf(object.Find(kTextName)));
        if (object.name() == kPlaceholderName)
            placeholders.push_back(&object);
        else
            buttons_.push_back(button);
    }
    for (engine::GameObject* placeholder : placeholders) {
        placeholder->SetParent(nullptr, false);
        engine::Destroy(placeholder);
    }
    const auto n = static_cast<float>(buttons_.size());
    scrollRect_->SetContentLength(W + proxyItemWidth_ * (n - 1));
    needsToSnap_ = false;
    isDragging_ = false;
    OnScroll();
}

void ButtonScroller::OnScroll() {
    engine::GameObject* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (!content || proxyItemWidth_ <= 0 || buttonPositions_.empty()) return;
    const float w = proxyItemWidth_;
    const float x = content->transform().localPosition().x;
    const float k = std::floor(x / w);
    const float t = (x - k * w) / w;
    const int lastSlot =
        std::min(static_cast<int>(buttons_.size()) + 1, static_cast<int>(buttonPositions_.size()) - 1);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        engine::Button* button = buttons_[i].get();
        if (!button) continue;
        const int base = static_cast<int>(k) + static_cast<int>(i);
        const auto a = static_cast<std::size_t>(std::clamp(base + 2, 0, lastSlot));
        const auto b = static_cast<std::size_t>(std::clamp(base + 3, 0, lastSlot));
        engine::GameObject& object = button->gameObject();
        const engine::Vector2 p = Between(buttonPositions_[a], buttonPositions_[b], t);
        object.transform().SetLocalPosition({p.x, p.y, object.transform().localPosition().z});
        object.transform().SetLocalScale(Between(buttonScales_[a], buttonScales_[b], t));
        SetAlpha(&object, Between(buttonAlphas_[a], buttonAlphas_[b], t));
        SetAlpha(object.Find(kTextName), Between(buttonTextAlphas_[a], buttonTextAlphas_[b], t));
        const std::size_t nearer = t < 0.5f ? a : b;
        button->SetInteractable(!isDragging_ && nearer >= 2 && nearer <= 4);
    }
}

void ButtonScroller::OnBeginDrag(engine::Vector2) {
    if (snapTween_) snapTween_->Destroy();
    snapTween_.reset();
    if (scrollRect_) scrollRect_->SetInertia(true);
    needsToSnap_ = false;
    isDragging_ = true;
    OnScroll();
}

void ButtonScroller::OnEndDrag(engine::Vector2) {
    needsToSnap_ = true;
    isDragging_ = false;
    OnScroll();
}

void ButtonScroller::Update() {
    engine::GameObject* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (!needsToSnap_ || !content || proxyItemWidth_ <= 0) return;
    if (std::fabs(scrollRect_->velocity()) >= kSnapSpeed) return;
    scrollRect_->SetInertia(false);
    needsToSnap_ = false;
    const float w = proxyItemWidth_;
    const engine::Vector3 at = content->transform().localPosition();
    // The default rounding mode rounds halves to the even neighbour.
    const float m = std::nearbyint(at.x / w);
    snapTween_ = engine::TweenTo::LocalPosition(content->transform(), {w * m, 0, at.z}, kSnapDuration,
                                                engine::Ease::InOutQuad);
    snapTween_->OnComplete([area = scrollRect_] {
        if (area) area->SetInertia(true);
    });
    snapTween_->Play();
}
