/*
 * Dresses a fragment icon for one card: a frame chosen by rarity, the card's art, and a tint
 * spread over the overlay. The picture's first sprite is kept in placeholder_, so a reused icon
 * shows it again before the next card's art is requested. A tween reaches the tint through the
 * property registered in the constructor.
 */
#include "cardviews/CardFragment.h"

#include <string>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/SpriteUtils.h"

using Quobbly::Utils::SpriteUtils;

void SpritePlaceholder::TakeOrRestore(engine::SpriteView& picture, bool onlyWhenEmpty) {
    if (!taken) {
        collection = picture.collection();
        spriteId = picture.spriteId();
        taken = true;
        return;
    }
    // With onlyWhenEmpty, a picture that already shows a sprite keeps both it and its scale.
    if (onlyWhenEmpty && picture.CurrentSprite()) return;
    if (collection) picture.SetSprite(collection, spriteId);
    picture.transform().SetLocalScale({1, 1, 1});
}

CardFragment::CardFragment() {
    AddColorProperty(
        kColorProperty, [this] { return color_; }, [this](const engine::Color& c) { color(c); });
}

void CardFragment::initialize(std::shared_ptr<const Quobbly::Data::Card> card) {
    model_ = std::move(card);
    // A null card clears the model but leaves the sprites as they were.
    if (!model_) return;
    const std::string rarity = std::to_string(model_->Rarity);
    if (FrameBack) SpriteUtils::SetSprite(*FrameBack, "icon_cardFragBk_00" + rarity, "icon_cardFragBk_003");
    if (FrameFront)
        SpriteUtils::SetSprite(*FrameFront, "icon_cardFragFrnt_00" + rarity, "icon_cardFragFrnt_003");
    if (!Picture) return;
    placeholder_.TakeOrRestore(*Picture, false);
    // The art loads on its own; nothing waits for it.
    if (SpriteManager* sprites = Managers::Sprite())
        engine::Forget(sprites->LoadSprite(Picture.get(), std::optional<SpriteData>(model_->Picture())));
    // Applied after TakeOrRestore, which resets the scale to 1 on later uses: BundleID 7 gives
    // 1.56, BundleID 0 gives 1.
    const float scale = model_->BundleID > 0 ? kBundleArtScale : 1.0f;
    Picture->transform().SetLocalScale({scale, scale, scale});
}

void CardFragment::color(const engine::Color& color) {
    color_ = color;
    if (!Overlay) return;
    for (engine::SpriteView* sprite : Overlay->GetComponentsInChildren<engine::SpriteView>(true))
        sprite->SetColor(color);
}
