/*
 * Resolves a sprite name or id to a definition in a collection. The SetSprite overloads all end in
 * the one taking an id, which makes its checks before assigning anything, so a failed call leaves
 * the shown sprite as it was.
 */
#include "engine/UiSpriteView.h"

#include <algorithm>
#include <cmath>

#include "engine/UiTree.h"

namespace engine {

void SpriteView::SetSpriteName(std::string name) {
    spriteName_ = std::move(name);
    collection_.reset();
    // An id has meaning only within its collection, so it goes together with the one just
    // released.
    spriteId_ = -1;
}

void SpriteView::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

bool SpriteView::SetSprite(const SpriteCollectionPtr& collection, std::string_view name) {
    if (!collection || collection->IsDestroyed()) return false;
    return SetSprite(collection, collection->GetSpriteIdByName(name));
}

bool SpriteView::SetSprite(const SpriteCollectionPtr& collection, int spriteId) {
    if (!collection || collection->IsDestroyed()) return false;
    const SpriteDefinition* definition = collection->PlatformInstance().Definition(spriteId);
    if (!definition) return false;
    collection_ = collection;
    spriteId_ = spriteId;
    // Taken from the definition, so that choosing by id keeps the name in step.
    spriteName_ = definition->name;
    return true;
}

bool SpriteView::SetSprite(std::string_view name) {
    // A local copy keeps the collection alive for the whole call and avoids passing a reference to
    // the very member the callee assigns.
    const SpriteCollectionPtr own = collection_;
    return SetSprite(own, name);
}

const SpriteDefinition* SpriteView::CurrentSprite() const {
    // HasCollection also rejects a destroyed collection, so no id is looked up in one.
    return HasCollection() ? collection_->Definition(spriteId_) : nullptr;
}

Rect SpriteView::GetBounds() const {
    const SpriteDefinition* definition = CurrentSprite();
    return definition ? definition->bounds() : Rect{};
}

std::string SpriteView::Describe() const {
    std::string out = "Sprite " + UiTree::Quote(spriteName_);
    if (HasCollection()) out += " from " + UiTree::Quote(collection_->name);
    if (fillAmount_ < 1) out += " fill " + UiTree::Number(fillAmount_);
    if (flipX_) out += " mirrored";
    return out + DescribeKind();
}

}  // namespace engine
