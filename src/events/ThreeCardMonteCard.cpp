#include "events/ThreeCardMonteCard.h"

#include <optional>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Task.h"

namespace {

constexpr double kFlipSeconds = 0.3;

}  // namespace

void ThreeCardMonteCard::AddStates(engine::Animator& animator) {
    animator.AddState("FaceUp", kFlipSeconds);
    animator.AddState("Flip", kFlipSeconds);
    animator.AddTransition("flip", "Flip");
    animator.AddTransition("reset", "FaceUp");
}

void ThreeCardMonteCard::Awake() {
    _iniPos = transform().localPosition();
    if (_button) {
        _button->onClick.AddListener(*this, [this](engine::Vector2) { OnChosen.Invoke(*this); });
        _button->SetInteractable(false);
    }
}

void ThreeCardMonteCard::Init(const SpriteData& front, const SpriteData& back) {
    _frontLoaded = false;
    _backLoaded = false;
    ShowFaces();
    SpriteManager* sprites = Managers::Sprite();
    if (sprites && _cardFront) {
        engine::Forget(sprites->LoadSprite(_cardFront.get(), std::optional<SpriteData>(front)));
        _frontLoaded = true;
    }
    if (sprites && _cardBack) {
        engine::Forget(sprites->LoadSprite(_cardBack.get(), std::optional<SpriteData>(back)));
        _backLoaded = true;
    }
    ShowFaces();
}

void ThreeCardMonteCard::ShowFaces() {
    if (_cardFront) _cardFront->gameObject().SetActive(_frontLoaded && _faceUp);
    if (_cardBack) _cardBack->gameObject().SetActive(_backLoaded && !_faceUp);
}

void ThreeCardMonteCard::Flip() {
    if (_animator) _animator->SetTrigger("flip");
    _faceUp = !_faceUp;
    ShowFaces();
    Interactable(false);
}

void ThreeCardMonteCard::Restart() {
    Interactable(false);
    if (_animator) _animator->SetTrigger("reset");
    _faceUp = true;
    ShowFaces();
    transform().SetLocalPosition(_iniPos);
    transform().SetLocalScale({1, 1, 1});
}

bool ThreeCardMonteCard::Interactable() const {
    return _button && _button->interactable();
}

void ThreeCardMonteCard::Interactable(bool interactable) {
    if (_button) _button->SetInteractable(interactable);
}
