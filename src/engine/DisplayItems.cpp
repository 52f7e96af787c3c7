#include "engine/DisplayItems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/SpriteKinds.h"
#include "engine/TextMesh.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"

namespace engine {
namespace {

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

// Logs a missing picture once per name.
void LogMissing(const std::string& what, const std::string& name) {
    static std::set<std::string> logged;
    if (logged.insert(what + '\x1f' + name).second)
        Log::Warning("Display: no " + what + " for \"" + name + "\"; drawn as a box");
}

void NoteMissing(const std::string& name) {
    if (name.empty()) return;
    MissingArt& missing = DrawnMissingArt();
    ++missing.count;
    if (std::find(missing.names.begin(), missing.names.end(), name) == missing.names.end())
        missing.names.push_back(name);
}

// The picture's pixels the rectangle covers, drawn under the item's transform.
void NoteDrawn(const SpriteView& sprite, const DrawItem& item, const Rect& rect, bool stretched) {
    float left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (Vector2 corner : {Vector2{rect.x, rect.y}, Vector2{rect.x + rect.width, rect.y},
                           Vector2{rect.x, rect.y + rect.height}, Vector2{rect.x + rect.width, rect.y + rect.height}}) {
        const Vector2 p = item.transform.Apply(corner);
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    DrawnSprites().push_back({sprite.gameObject().Path(),
                              sprite.spriteName(),
                              {left, top, right - left, bottom - top},
                              item.clip != nullptr,
                              stretched});
}

bool HasBorders(const SpriteDefinition& definition) {
    const auto& b = definition.borders;
    return b[0] > 0 || b[1] > 0 || b[2] > 0 || b[3] > 0;
}

// Art with borders drawn whole (neither a sliced kind nor declared sliced, nor tiled) at a size
// more than a fifth away from its record's own, in either direction.
bool Stretched(const SpriteView& sprite, const SpriteDefinition* definition, const Rect& rect) {
    if (!definition || sprite.sliced() || dynamic_cast<const SlicedSprite*>(&sprite) ||
        dynamic_cast<const TiledSprite*>(&sprite))
        return false;
    if (!HasBorders(*definition)) return false;
    const float w = static_cast<float>(definition->width) * definition->texelWidth;
    const float h = static_cast<float>(definition->height) * definition->texelWidth;
    if (w <= 0 || h <= 0) return false;
    const auto off = [](float drawn, float own) { return drawn > own * 1.2f || drawn < own * 0.8f; };
    return off(rect.width, w) || off(rect.height, h);
}

// A texture with pixels one can see (collections that only know their sizes hold blank ones).
bool HasPixels(const TexturePtr& texture) {
    return texture && texture->HasVisiblePixels();
}

// The text's logical box placed in the rectangle by the style's alignment and the vertical one.
void DrawTextAt(Painter& painter, const TextBlock& block, const Rect& rect, Color color,
                TextVerticalAlignment vertical = TextVerticalAlignment::Middle) {
    const Vector2 size = block.size();
    float left = rect.x + (rect.width - size.x) / 2;
    if (block.style().alignment == TextAlignment::Left) left = rect.x;
    if (block.style().alignment == TextAlignment::Right) left = rect.x + rect.width - size.x;
    float top = rect.y + (rect.height + size.y) / 2;
    if (vertical == TextVerticalAlignment::Top) top = rect.y + rect.height;
    if (vertical == TextVerticalAlignment::Bottom) top = rect.y + size.y;
    painter.DrawText(block, {left, top}, color);
}

// The box that stands for a picture: a dark fill of its colour, an outline in its colour and its
// name, so that white art (most of it) still shows its labels and its edges.
constexpr float kBoxFill = 0.4f;

Color Shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The name in small type at the box's upper left corner, out of the way of a label at its centre.
void DrawName(Painter& painter, const Rect& rect, Color color, const std::string& name) {
    if (name.empty()) return;
    const float pad = std::min(0.04f, rect.height * 0.1f);
    TextStyle style;
    style.size = std::clamp(rect.height * 0.25f, 0.02f, 0.14f);
    style.wrapWidth = std::max(0.0f, rect.width - 2 * pad);
    style.alignment = TextAlignment::Left;
    TextBlockPtr block = TextLayout::Layout(name, style);
    if (!block) return;
    painter.Save();
    painter.Clip(rect);
    painter.DrawText(*block, {rect.x + pad, rect.y + rect.height - pad}, color.WithAlpha(color.a * 0.8f));
    painter.Restore();
}

void DrawBox(Painter& painter, const Rect& rect, Color color, const std::string& name) {
    if (Empty(rect)) return;
    painter.FillRect(rect, Shade(color, kBoxFill));
    painter.StrokeRect(rect, color, 2);
    DrawName(painter, rect, color, name);
}

struct Picture {
    TexturePtr texture;
    Rect region;  // texels, from the top
};

// Border sizes (left, right, top, bottom) in local units for a sliced rectangle, shrunk in
// proportion where the rectangle is smaller than two borders.
std::array<float, 4> BorderSizes(const std::array<float, 4>& fractions, const SpriteDefinition& definition, const Rect& rect) {
    const float w = static_cast<float>(definition.width) * definition.texelWidth;
    const float h = static_cast<float>(definition.height) * definition.texelWidth;
    std::array<float, 4> b{fractions[0] * w, fractions[1] * w, fractions[2] * h, fractions[3] * h};
    if (b[0] + b[1] > rect.width && b[0] + b[1] > 0) {
        const float k = rect.width / (b[0] + b[1]);
        b[0] *= k;
        b[1] *= k;
    }
    if (b[2] + b[3] > rect.height && b[2] + b[3] > 0) {
        const float k = rect.height / (b[2] + b[3]);
        b[2] *= k;
        b[3] *= k;
    }
    return b;
}

// Borders as a collection may give them: each kept within the picture, and each opposite pair
// shrunk to fit it, so no band reaches outside the texture.
std::array<float, 4> FittedFractions(const std::array<float, 4>& given) {
    std::array<float, 4> f{};
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = std::isnan(given[i]) ? 0.0f : std::clamp(given[i], 0.0f, 1.0f);
    for (std::size_t i = 0; i < f.size(); i += 2) {
        const float sum = f[i] + f[i + 1];
        if (sum > 1) {
            f[i] /= sum;
            f[i + 1] /= sum;
        }
    }
    return f;
}

void DrawSliced(Painter& painter, const Rect& rect, Color tint, const std::array<float, 4>& given,
                const SpriteDefinition& definition, const Picture* picture) {
    const std::array<float, 4> fractions = FittedFractions(given);
    const std::array<float, 4> b = BorderSizes(fractions, definition, rect);
    // Columns left to right and rows bottom to top, in local units.
    const float xs[4] = {rect.x, rect.x + b[0], rect.x + rect.width - b[1], rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b[3], rect.y + rect.height - b[2], rect.y + rect.height};
    if (!picture) {
        // The borders a lighter band around the box.
        painter.FillRect(rect, Shade(tint, 0.7f));
        painter.FillRect({xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}, Shade(tint, kBoxFill));
        return;
    }
    const Rect& r = picture->region;
    const float u[4] = {r.x, r.x + fractions[0] * r.width, r.x + r.width - fractions[1] * r.width, r.x + r.width};
    // Texture rows run from the top: the bottom row of the rectangle is the last band.
    const float v[4] = {r.y + r.height, r.y + r.height - fractions[3] * r.height, r.y + fractions[2] * r.height, r.y};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Rect target{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            const Rect region{u[i], v[j + 1], u[i + 1] - u[i], v[j] - v[j + 1]};
            if (Empty(target) || Empty(region)) continue;
            painter.DrawTexture(picture->texture, region, target, tint);
        }
    }
}

void PaintSprite(Painter& painter, const SpriteView& sprite, const DrawItem& item) {
    const float alpha = item.alpha;
    const SpriteDefinition* definition = sprite.CurrentSprite();
    // A sprite known by name only draws from the collection the application says holds the name.
    SpriteCollectionPtr byName;
    if (!definition && !sprite.HasCollection()) {
        byName = SpriteView::FindArtByName(sprite.spriteName());
        if (byName && !byName->IsDestroyed()) {
            byName->PlatformInstance();
            definition = byName->Find(sprite.spriteName());
        }
        if (!definition) byName.reset();
    }
    const SpriteCollectionPtr& collection = byName ? byName : sprite.collection();
    Rect rect = sprite.rect();
    if (Empty(rect)) rect = sprite.GetBounds();
    // A sprite known by name is as large as its record says, as one with its collection is.
    const auto* sliced = dynamic_cast<const SlicedSprite*>(&sprite);
    const auto* tiled = dynamic_cast<const TiledSprite*>(&sprite);
    if (Empty(rect) && byName && definition) {
        // A sliced or tiled kind is as large as its own size in texels, the plain sprite as its record.
        Vector2 texels{static_cast<float>(definition->width), static_cast<float>(definition->height)};
        if (sliced) texels = sliced->dimensions();
        if (tiled) texels = tiled->dimensions();
        const float w = texels.x * definition->texelWidth, h = texels.y * definition->texelWidth;
        rect = {-definition->pivot.x * w, -definition->pivot.y * h, w, h};
    }
    // A named sprite that has no size draws nothing: art missing all the same.
    if (Empty(rect)) {
        NoteMissing(sprite.spriteName());
        return;
    }
    const auto* clipped = dynamic_cast<const ClippedSprite*>(&sprite);
    if (clipped && !Empty(sprite.rect())) {
        const Vector2 lo = clipped->clipBottomLeft(), hi = clipped->clipTopRight();
        rect = {rect.x + rect.width * lo.x, rect.y + rect.height * lo.y, rect.width * std::max(0.0f, hi.x - lo.x),
                rect.height * std::max(0.0f, hi.y - lo.y)};
    }
    if (Empty(rect)) return;
    NoteDrawn(sprite, item, rect, Stretched(sprite, definition, rect));
    const Color tint = Shade(Faded(sprite.color(), alpha), item.shade);
    const Color& c = sprite.color();
    const Color& s = sprite.standInColor();
    const Color boxTint = Shade(Faded({c.r * s.r, c.g * s.g, c.b * s.b, c.a * s.a}, alpha), item.shade);

    Picture picture;
    bool hasPicture = false;
    const bool usable = collection && !collection->IsDestroyed();
    // A collection unloaded since the sprite took it is initialised again by being drawn.
    if (definition && definition->textureId >= 0 && usable && !collection->IsDataInitialised())
        collection->PlatformInstance();
    if (definition && definition->textureId >= 0 && usable) {
        const auto& textures = collection->textures;
        const auto id = static_cast<std::size_t>(definition->textureId);
        if (id < textures.size() && HasPixels(textures[id]) && !Empty(definition->region)) {
            picture = {textures[id], definition->region};
            hasPicture = true;
        } else {
            LogMissing("texture", collection->name + "/" + definition->name);
        }
    }
    if (hasPicture && clipped) {
        const Vector2 lo = clipped->clipBottomLeft(), hi = clipped->clipTopRight();
        const Rect& r = picture.region;
        picture.region = {r.x + r.width * lo.x, r.y + r.height * (1 - hi.y), r.width * std::max(0.0f, hi.x - lo.x),
                          r.height * std::max(0.0f, hi.y - lo.y)};
    }

    if (!hasPicture) NoteMissing(sprite.spriteName());

    painter.Save();
    if (sprite.fillAmount() < 1) painter.Clip({rect.x, rect.y, rect.width * sprite.fillAmount(), rect.height});
    // Art declared sliced draws nine-sliced only when its record has borders; other art (a
    // portrait, an icon) draws as a plain sprite, mirrored or tiled as the sprite says.
    if (definition && (sliced || (sprite.sliced() && HasBorders(*definition)))) {
        // A sliced kind known by name keeps the record's borders unless it was given its own.
        std::array<float, 4> borders = definition->borders;
        if (sliced && (sliced->CurrentSprite() || sliced->borders() != std::array<float, 4>{0, 0, 0, 0}))
            borders = sliced->borders();
        DrawSliced(painter, rect, hasPicture ? tint : boxTint, borders,
                   *definition, hasPicture ? &picture : nullptr);
        if (!hasPicture) DrawName(painter, rect, boxTint, sprite.spriteName());
    } else if (hasPicture) {
        if (sprite.flipX()) {
            // Mirrored about the rectangle's vertical centre line.
            const double cx = rect.x + rect.width / 2.0;
            painter.SetTransform(item.transform * Affine::Translate(cx, 0) * Affine::Scale(-1, 1) *
                                 Affine::Translate(-cx, 0));
        }
        if (tiled) {
            const Vector2 tile{static_cast<float>(definition->width) * definition->texelWidth,
                               static_cast<float>(definition->height) * definition->texelWidth};
            painter.DrawTexture(picture.texture, picture.region, rect, tint, &tile);
        } else {
            painter.DrawTexture(picture.texture, picture.region, rect, tint);
        }
    } else {
        DrawBox(painter, rect, boxTint, sprite.spriteName());
    }
    painter.Restore();
}


void PaintLabel(Painter& painter, const Label& label, float alpha) {
    const Color color = Faded(label.color(), alpha);
    const Label::Margin& m = label.margin();
    const Rect& outer = label.rect();
    const Rect rect{outer.x + m.left, outer.y + m.bottom, outer.width - m.left - m.right, outer.height - m.top - m.bottom};
    TextBlockPtr block = label.Layout();
    if (!block) {
        if (label.text().empty()) return;
        // No fonts: a faint box of the size the text would take.
        const Vector2 size = label.PreferredSize();
        const float cx = rect.x + rect.width / 2, cy = rect.y + rect.height / 2;
        DrawBox(painter, {cx - size.x / 2, cy - size.y / 2, size.x, size.y}, color.WithAlpha(color.a * 0.3f), {});
        return;
    }
    DrawTextAt(painter, *block, rect, color, label.verticalAlignment());
}

void PaintPlainText(Painter& painter, const std::string& text, const Rect& rect, Color color) {
    if (text.empty()) return;
    TextStyle style;
    style.wrapWidth = std::max(0.0f, rect.width);
    if (TextBlockPtr block = TextLayout::Layout(text, style)) DrawTextAt(painter, *block, rect, color);
}

// What is typed, or the dimmed placeholder while nothing is, from the field's left edge.
void PaintTextInput(Painter& painter, const TextInput& input, float alpha) {
    const bool empty = input.text().empty();
    const Rect& rect = input.rect();
    const float pad = std::min(0.25f, rect.width * 0.06f);
    TextStyle style;
    style.size = std::clamp(rect.height * 0.45f, 0.12f, 0.3f);
    style.wrapWidth = std::max(0.0f, rect.width - 2 * pad);
    style.alignment = TextAlignment::Left;
    TextBlockPtr block = TextLayout::Layout(empty ? input.placeholder() : input.text(), style);
    if (!block) return;
    const Color color = empty ? Color{1, 1, 1, 0.55f} : Color{1, 1, 1, 1};
    DrawTextAt(painter, *block, {rect.x + pad, rect.y, rect.width - 2 * pad, rect.height}, Faded(color, alpha));
}

void PaintSpriteRenderer(Painter& painter, const SpriteRenderer& renderer, const DrawItem& item) {
    const Sprite& sprite = *renderer.sprite();
    const Vector2 size = sprite.size();
    const Vector2 pivot = sprite.pivot();
    const Rect target{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    const Color tint = Faded(renderer.color(), item.alpha);
    if (!HasPixels(sprite.texture())) {
        LogMissing("texture", sprite.name());
        NoteMissing(sprite.name());
        DrawBox(painter, target, tint, sprite.name());
        return;
    }
    const Rect& r = sprite.rect();
    const Rect region{r.x, static_cast<float>(sprite.texture()->height()) - r.y - r.height, r.width, r.height};
    if (renderer.flipX() || renderer.flipY())
        painter.SetTransform(item.transform * Affine::Scale(renderer.flipX() ? -1 : 1, renderer.flipY() ? -1 : 1));
    painter.DrawTexture(sprite.texture(), region, target, tint);
}

// A playing particle effect: a small diamond at its position.
void PaintParticles(Painter& painter, const DrawItem& item) {
    const float r = 0.06f;
    painter.SetTransform(item.transform * Affine::RotateDegrees(45));
    const Rect square{-r, -r, 2 * r, 2 * r};
    painter.FillRect(square, {1, 0.55f, 0.1f, 0.9f * item.alpha});
    painter.StrokeRect(square, {1, 1, 1, item.alpha}, 1);
}

}  // namespace

MissingArt& DrawnMissingArt() {
    static MissingArt missing;
    return missing;
}

std::vector<Display::DrawnSprite>& DrawnSprites() {
    static std::vector<Display::DrawnSprite> drawn;
    return drawn;
}

void PaintItem(Painter& painter, const DrawItem& item) {
    switch (item.kind) {
        case DrawItem::Kind::Sprite:
            PaintSprite(painter, static_cast<const SpriteView&>(*item.component), item);
            break;
        case DrawItem::Kind::Label:
            PaintLabel(painter, static_cast<const Label&>(*item.component), item.alpha);
            break;
        case DrawItem::Kind::Image: {
            const auto& image = static_cast<const Image&>(*item.component);
            painter.FillRect(image.rect(), Faded(image.color(), item.alpha));
            break;
        }
        case DrawItem::Kind::Text: {
            const auto& text = static_cast<const Text&>(*item.component);
            PaintPlainText(painter, text.text(), text.rect(), Faded(text.color(), item.alpha));
            break;
        }
        case DrawItem::Kind::TextInput:
            PaintTextInput(painter, static_cast<const TextInput&>(*item.component), item.alpha);
            break;
        case DrawItem::Kind::SpriteRenderer:
            PaintSpriteRenderer(painter, static_cast<const SpriteRenderer&>(*item.component), item);
            break;
        case DrawItem::Kind::TextMesh: {
            const auto& mesh = static_cast<const TextMesh&>(*item.component);
            PaintPlainText(painter, mesh.text(), {}, Faded(mesh.color(), item.alpha));
            break;
        }
        case DrawItem::Kind::Particles:
            PaintParticles(painter, item);
            break;
    }
}

}  // namespace engine
