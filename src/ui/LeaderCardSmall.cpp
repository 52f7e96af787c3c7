/*
 * Draws a leader card's portrait and name and keeps the card, level and stats for its users.
 * Instantiate makes the object from the template and runs Init before handing it back.
 */
#include "ui/LeaderCardSmall.h"

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "state/CardManager.h"

void LeaderCardSmall::Init(std::shared_ptr<const Quobbly::Data::Card> card, int level) {
    card_ = std::move(card);
    level_ = level;
    const CardManager* cards = Managers::Card();
    // Stays empty without a card or a card manager, so readers of Stats must test it.
    stats_ = card_ && cards ? cards->GetCardStats(card_->ID, level) : std::nullopt;
    // A null card leaves the portrait and name as last drawn.
    if (!card_) return;
    SpriteManager* sprites = Managers::Sprite();
    // The load is started but not awaited, so Init can return before the portrait is shown.
    if (sprites && Portrait)
        engine::Forget(
            sprites->LoadSprite(Portrait.get(), card_->LeaderPictureHUD(), engine::CancellationToken{}));
    if (NameText) NameText->SetText(card_->Name());
}

LeaderCardSmall* LeaderCardSmall::Instantiate(std::shared_ptr<const Quobbly::Data::Card> card, int level,
                                              engine::GameObject* parent) {
    engine::GameObject* object = engine::Templates::Instantiate(kTemplate, parent);
    LeaderCardSmall* small = object ? object->GetComponent<LeaderCardSmall>() : nullptr;
    if (small) small->Init(std::move(card), level);
    return small;
}
