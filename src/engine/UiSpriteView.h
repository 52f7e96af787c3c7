#pragma once
// A sprite element: the sprite's name, a tint, a fill amount (0..1, for radial or bar fills), and
// whether it is drawn nine-sliced to its rectangle or mirrored horizontally. A full-screen dimmer
// is a SpriteView made a raycast target, so it swallows taps meant for what lies below.
//
// A sprite of the toolkit shows a definition of a sprite collection (engine/SpriteCollection.h):
// SetSprite with a collection (or by name from its own collection) takes the collection's platform
// instance, so the collection's data is initialised on first use. A sprite with no collection shows
// its name only (a sheet sprite of the resources, or art that no collection describes).
// The kinds: SpriteView is the plain sprite (with mirroring); SlicedSprite, ClippedSprite and
// TiledSprite (engine/SpriteKinds.h) draw the same definition stretched by borders, cut to a corner,
// or repeated.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/SpriteCollection.h"
#include "engine/UiColor.h"
#include "engine/UiWidget.h"

namespace engine {

class SpriteView : public Widget {
  public:
    SpriteView() = default;
    explicit SpriteView(std::string spriteName) : spriteName_(std::move(spriteName)) {}

    const std::string& spriteName() const { return spriteName_; }
    // A name with no collection (the collection, when any, is let go).
    void SetSpriteName(std::string name);
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // The colour of the box drawn in place of missing art (times the tint); real art ignores it, so
    // a stand-in colour never tints the picture once its bundle arrives.
    const Color& standInColor() const { return standInColor_; }
    void SetStandInColor(Color color) { standInColor_ = color; }
    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1 (NaN reads as 0).
    void SetFillAmount(float amount);
    bool sliced() const { return sliced_; }
    void SetSliced(bool sliced) { sliced_ = sliced; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // Shows the named definition of the collection; false, and nothing changes, when the collection
    // is none, destroyed or has no sprite of that name.
    bool SetSprite(const SpriteCollectionPtr& collection, std::string_view name);
    bool SetSprite(const SpriteCollectionPtr& collection, int spriteId);
    // The named definition of the sprite's own collection.
    bool SetSprite(std::string_view name);
    // None when no collection is assigned or it was destroyed (its bundle closed).
    const SpriteCollectionPtr& collection() const { return collection_; }
    bool HasCollection() const { return collection_ && !collection_->IsDestroyed(); }
    int spriteId() const { return spriteId_; }
    // The definition shown; none without a collection.
    const SpriteDefinition* CurrentSprite() const;
    // The bounds of the shown definition in local units (scaled by the kind's own size); empty
    // without one.
    virtual Rect GetBounds() const;

    std::string Describe() const override;

    // Where a sprite that has only a name finds its art when drawn: the collection holding that
    // name (none: drawn as the named box). Installed by the application.
    using ArtByName = std::function<SpriteCollectionPtr(const std::string& spriteName)>;
    static void SetArtByName(ArtByName find) { ArtFinder() = std::move(find); }
    static SpriteCollectionPtr FindArtByName(const std::string& spriteName) {
        return ArtFinder() && !spriteName.empty() ? ArtFinder()(spriteName) : nullptr;
    }

  protected:
    // What a kind adds to Describe.
    virtual std::string DescribeKind() const { return {}; }

  private:
    static ArtByName& ArtFinder() {
        static ArtByName find;
        return find;
    }

    std::string spriteName_;
    SpriteCollectionPtr collection_;
    int spriteId_ = -1;
    Color color_;
    Color standInColor_;
    float fillAmount_ = 1;
    bool sliced_ = false;
    bool flipX_ = false;
};

}  // namespace engine
