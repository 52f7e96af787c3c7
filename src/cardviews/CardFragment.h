#pragma once
// The icon of a card's fragment: the card's art in a frame dressed by its rarity, and an overlay
// whose sprites take the view's tint.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/TweenTo.h"
#include "engine/UiColor.h"
#include "engine/UiSpriteView.h"
#include "records/Card.h"

// The sprite a picture showed before its first use, restored before each new card.
struct SpritePlaceholder {
    engine::SpriteCollectionPtr collection;
    int spriteId = -1;
    bool taken = false;

    // The first call remembers the picture's sprite; later calls put it back and reset the scale.
    void TakeOrRestore(engine::SpriteView& picture, bool onlyWhenEmpty);
};

class CardFragment : public engine::Component, public engine::TweenProperties {
  public:
    static constexpr float kBundleArtScale = 1.56f;
    // The tint is tweened by this name.
    static constexpr const char* kColorProperty = "color";

    CardFragment();

    engine::Handle<engine::SpriteView> Picture;
    engine::Handle<engine::SpriteView> FrameBack;
    engine::Handle<engine::SlicedSprite> FrameFront;
    engine::Handle<engine::GameObject> Overlay;

    void initialize(std::shared_ptr<const Quobbly::Data::Card> card);
    const std::shared_ptr<const Quobbly::Data::Card>& model() const { return model_; }
    const engine::Color& color() const { return color_; }
    // Tints every sprite under the overlay, inactive ones included.
    void color(const engine::Color& color);

  private:
    std::shared_ptr<const Quobbly::Data::Card> model_;
    engine::Color color_{0, 0, 0, 0};
    SpritePlaceholder placeholder_;
};
