#pragma once
// One card of the three-card shuffle: a front and a back face, a tap control (off until the
// player may pick) and the animator the card's flip and reset run on.
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiSpriteView.h"
#include "engine/Vector.h"
#include "records/SpriteData.h"

class ThreeCardMonteCard : public engine::Component {
  public:
    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::Button> _button;
    engine::Handle<engine::SpriteView> _cardFront;
    engine::Handle<engine::SpriteView> _cardBack;

    engine::UiEvent<ThreeCardMonteCard&> OnChosen;

    // Records the local position; the tap raises OnChosen. Place the object before adding the card.
    void Awake() override;
    void Init(const SpriteData& front, const SpriteData& back);
    // Turns the card over ("flip"); the tap control goes off.
    void Flip();
    // Face up at its first place, scale 1, tap control off ("reset").
    void Restart();

    bool Interactable() const;
    void Interactable(bool interactable);
    const engine::Vector3& IniPos() const { return _iniPos; }
    bool FaceUp() const { return _faceUp; }

    // The animator's states and their triggers.
    static void AddStates(engine::Animator& animator);

  private:
    void ShowFaces();

    engine::Vector3 _iniPos;
    bool _faceUp = true;
    bool _frontLoaded = false;
    bool _backLoaded = false;
};
