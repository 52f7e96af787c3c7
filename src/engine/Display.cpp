/*
 * Draws the object tree through each camera and saves the picture as PNG. For each view a
 * Collector walks the tree from its roots, passing transform, alpha, clips and shade down, and
 * appends one DrawItem per visible component. DrawView sorts the items back to front and paints
 * them under their clips. Capture and CapturePng both go through Draw, which first empties the
 * records of missing art and drawn sprites, so those describe the latest picture.
 */
#include "engine/Display.h"

#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/CairoPainter.h"
#include "engine/Camera.h"
#include "engine/DisplayItems.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/SortingLayer.h"
#include "engine/SpriteMask.h"
#include "engine/TextMesh.h"
#include "engine/UiCanvasGroup.h"
#include "engine/UiImage.h"
#include "engine/UiLabel.h"
#include "engine/UiMask.h"
#include "engine/UiScrollArea.h"
#include "engine/UiSpriteView.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"

namespace engine {
namespace {

// Below this a group's alpha draws nothing one could see.
constexpr float kInvisibleAlpha = 0.004f;
// Multiplies down the tree: an unselected tab inside another one draws at 0.55 * 0.55 = 0.3025.
constexpr float kUnselectedTabShade = 0.55f;

// A null camera means no layer is filtered out.
struct View {
    const Camera* camera = nullptr;
    Affine worldToPixels;
};

// The rightmost factor applies first: scale, then rotation, then position. Drawing is flat, so
// only the rotation about z counts, and z itself matters only for sorting.
Affine LocalTransform(const Transform& t) {
    const Vector3& p = t.localPosition();
    const Vector3& s = t.localScale();
    return Affine::Translate(p.x, p.y) * Affine::RotateDegrees(t.localEulerAngles().z) * Affine::Scale(s.x, s.y);
}

// Moves the eye to the origin, scales to pixels and puts the origin at the picture's centre. The y
// scale is negative because pixel rows count downwards. With eye (0, 0), 60 pixels per unit and
// 800 x 600, the point (1, 2) lands on (460, 180).
Affine ViewTransform(Vector2 eye, float pixelsPerUnit, int width, int height) {
    return Affine::Translate(width / 2.0, height / 2.0) * Affine::Scale(pixelsPerUnit, -pixelsPerUnit) *
           Affine::Translate(-eye.x, -eye.y);
}

// What the walk does with a component, worked out once per component type.
struct Role {
    enum class Draws : std::uint8_t {
        None, Sprite, Label, Image, Text, TextInput, SpriteRenderer, TextMesh, Particles
    };
    Draws draws = Draws::None;
    bool group = false;
};

// The casts run once per dynamic type and later components of that type use the stored answer, so
// a role may depend on the type alone and not on the state of one component. The map has no lock:
// calls must come from one thread.
Role RoleOf(Component* c) {
    static std::unordered_map<const std::type_info*, Role> roles;
    const std::type_info* type = &typeid(*c);
    if (auto it = roles.find(type); it != roles.end()) return it->second;
    Role role;
    role.group = dynamic_cast<CanvasGroup*>(c) != nullptr;
    // The first match wins. Sliced, clipped and tiled sprites derive from SpriteView and so count
    // as Sprite here.
    if (dynamic_cast<SpriteView*>(c)) role.draws = Role::Draws::Sprite;
    else if (dynamic_cast<Label*>(c)) role.draws = Role::Draws::Label;
    else if (dynamic_cast<Image*>(c)) role.draws = Role::Draws::Image;
    else if (dynamic_cast<Text*>(c)) role.draws = Role::Draws::Text;
    else if (dynamic_cast<TextInput*>(c)) role.draws = Role::Draws::TextInput;
    else if (dynamic_cast<SpriteRenderer*>(c)) role.draws = Role::Draws::SpriteRenderer;
    else if (dynamic_cast<TextMesh*>(c)) role.draws = Role::Draws::TextMesh;
    else if (dynamic_cast<ParticleSystem*>(c)) role.draws = Role::Draws::Particles;
    roles.emplace(type, role);
    return role;
}

// No renderer, no material or no shader each mean not grey.
bool IsGrey(const Renderer* renderer) {
    if (!renderer || !renderer->sharedMaterial()) return false;
    const ShaderPtr& shader = renderer->sharedMaterial()->shader();
    return shader && shader->effect() == Shader::Effect::Greyscale;
}

// A widget sprite takes the shader of a renderer on its own object.
bool IsGrey(const std::vector<Component*>& components) {
    for (Component* c : components)
        if (IsGrey(dynamic_cast<const Renderer*>(c))) return true;
    return false;
}

// Fills the caller's list and owns nothing but the clip nodes its items share; the list must
// outlive it.
class Collector {
  public:
    Collector(const Camera* camera, std::vector<DrawItem>& out) : camera_(camera), out_(out) {}

    void Visit(const GameObject& object, const Affine& parent, float alpha,
               std::shared_ptr<const ClipNode> clip, float shade = 1) {
        // Returning here leaves out the whole subtree, not just this object.
        if (!object.activeInHierarchy() || object.IsDestroying()) return;
        const Affine transform = parent * LocalTransform(object.transform());
        const std::vector<Component*> components = object.AllComponents();
        for (Component* c : components) {
            // Alpha is a by-value parameter, so the product reaches this object and its
            // descendants but not its siblings: a group at 0.5 inside another at 0.5 draws at
            // 0.25. A disabled group has no effect.
            if (RoleOf(c).group && c->enabled()) alpha *= static_cast<CanvasGroup*>(c)->alpha();
        }
        if (alpha < kInvisibleAlpha) return;
        // Each clip becomes a node that points to the one around it, with its rectangle in this
        // object's own space. The clip is set before Add, so it also cuts what this object itself
        // draws.
        if (auto* area = object.GetComponent<ScrollArea>(); area && area->enabled() && area->clipsContent())
            clip = std::make_shared<const ClipNode>(ClipNode{transform, area->rect(), clip, false});
        if (auto* mask = object.GetComponent<UiMask>(); mask && mask->enabled())
            clip = std::make_shared<const ClipNode>(
                ClipNode{transform, mask->rect(), clip, mask->showsOutside()});
        // A sprite mask shows what is below it inside its sprite's bounds (a rectangle, not the
        // sprite's own alpha), stretched along x by its width.
        if (auto* mask = object.GetComponent<SpriteMask>(); mask && mask->enabled() && mask->sprite()) {
            const Vector2 size = mask->sprite()->size();
            const Vector2 pivot = mask->sprite()->pivot();
            const float w = size.x * mask->width();
            // The pivot is a fraction of the size, measured from the lower corner. A 2 x 4 sprite
            // with pivot (0.5, 0.5) and width 1.5 gives w = 3 and the rectangle (-1.5, -2, 3, 4).
            clip = std::make_shared<const ClipNode>(
                ClipNode{transform, {-pivot.x * w, -pivot.y * size.y, w, size.y}, clip, false});
        }
        // A tab (a toggle of a group) that is not selected shows darker than the selected one.
        if (auto* toggle = object.GetComponent<Toggle>(); toggle && toggle->group() && !toggle->isOn())
            shade *= kUnselectedTabShade;
        // The layer test covers this object only; its children are visited whatever the outcome,
        // since they may be on a layer the camera draws.
        if (!camera_ || camera_->Draws(object.layer()))
            Add(object, components, transform, alpha, clip, shade);
        // Children come after their parent and so get higher indices: where all other sort keys
        // tie, they are drawn over it.
        for (const GameObject* child : object.Children()) Visit(*child, transform, alpha, clip, shade);
    }

  private:
    void Add(const GameObject& object, const std::vector<Component*>& components, const Affine& transform,
             float alpha, const std::shared_ptr<const ClipNode>& clip, float shade) {
        // The world z, a sort key only; the item's transform has no depth.
        const float z = object.transform().position().z;
        // A field's text goes over the frame its object draws, whatever the components' order.
        for (const bool fields : {false, true}) Add(object, components, transform, alpha, clip, shade, z, fields);
    }

    void Add(const GameObject& object, const std::vector<Component*>& components, const Affine& transform,
             float alpha, const std::shared_ptr<const ClipNode>& clip, float shade, float z, bool fields) {
        for (Component* c : components) {
            if (!c->enabled() || c->IsDestroying()) continue;
            const Role::Draws draws = RoleOf(c).draws;
            // The first pass takes everything but text inputs, the second takes text inputs alone.
            if (draws == Role::Draws::None || (draws == Role::Draws::TextInput) != fields) continue;
            DrawItem item;
            item.component = c;
            item.transform = transform;
            item.alpha = alpha;
            item.shade = shade;
            item.clip = clip;
            item.z = z;
            if (draws == Role::Draws::Sprite) {
                auto* sprite = static_cast<SpriteView*>(c);
                item.kind = DrawItem::Kind::Sprite;
                item.depth = sprite->depth();
                // The widget has no material of its own, so all components of the object are
                // searched for a grey renderer.
                item.grey = IsGrey(components);
            } else if (draws == Role::Draws::Label) {
                auto* label = static_cast<Label*>(c);
                // Skipping here, before the push, keeps items that paint nothing out of the sort.
                if (!label->visible()) continue;
                item.kind = DrawItem::Kind::Label;
                item.depth = label->depth();
                item.layer = SortingLayer::GetLayerValueFromID(label->sortingLayerID());
                item.order = label->sortingOrder();
            } else if (draws == Role::Draws::Image) {
                auto* image = static_cast<Image*>(c);
                item.kind = DrawItem::Kind::Image;
                item.depth = image->depth();
            } else if (draws == Role::Draws::Text) {
                auto* text = static_cast<Text*>(c);
                item.kind = DrawItem::Kind::Text;
                item.depth = text->depth();
            } else if (draws == Role::Draws::TextInput) {
                auto* input = static_cast<TextInput*>(c);
                // An empty field still counts when it has a placeholder to show.
                if (!input->drawsText() || (input->text().empty() && input->placeholder().empty())) continue;
                item.kind = DrawItem::Kind::TextInput;
                item.depth = input->depth();
            } else if (draws == Role::Draws::SpriteRenderer) {
                auto* renderer = static_cast<SpriteRenderer*>(c);
                if (!renderer->sprite()) continue;
                item.kind = DrawItem::Kind::SpriteRenderer;
                item.grey = IsGrey(renderer);
                item.layer = SortingLayer::GetLayerValueFromID(renderer->sortingLayerID());
                item.order = renderer->sortingOrder();
            } else if (draws == Role::Draws::TextMesh) {
                auto* mesh = static_cast<TextMesh*>(c);
                const auto* meshRenderer = object.GetComponent<MeshRenderer>();
                // The mesh renderer on the same object supplies the layer and order, so text
                // without an enabled one is not drawn.
                if (!meshRenderer || !meshRenderer->enabled() || mesh->text().empty()) continue;
                item.kind = DrawItem::Kind::TextMesh;
                item.layer = SortingLayer::GetLayerValueFromID(meshRenderer->sortingLayerID());
                item.order = meshRenderer->sortingOrder();
            } else if (draws == Role::Draws::Particles) {
                auto* particles = static_cast<ParticleSystem*>(c);
                if (!particles->isPlaying()) continue;
                item.kind = DrawItem::Kind::Particles;
            } else {
                continue;
            }
            // The place in walk order, kept because the sort moves the items; it is the last
            // tie-break.
            item.index = out_.size();
            out_.push_back(std::move(item));
        }
    }

    const Camera* camera_;
    std::vector<DrawItem>& out_;
};

// A transform that flattens its space (a scale of 0, as a tween or an empty bar leaves it) covers
// no pixels, and a painter cannot take it (it would stop drawing anything after it). The clips
// above an item stand on its ancestors, flat whenever the item is.
bool Flat(const Affine& transform) {
    // The determinant is the factor by which areas grow, so a scale of (0, 1) gives 0. The small
    // tolerance also catches scales that rounding left just off zero.
    return std::abs(transform.Determinant()) < 1e-12;
}

// Recurses to the outermost clip first, and each further one narrows what is left. Every rectangle
// needs its own object's transform, so the painter is left with the last one; the caller must set
// the item's transform afterwards.
void ApplyClips(Painter& painter, const ClipNode* node) {
    if (!node) return;
    ApplyClips(painter, node->parent.get());
    painter.SetTransform(node->transform);
    if (node->outside)
        painter.ClipOutside(node->rect);
    else
        painter.Clip(node->rect);
}

void DrawView(Painter& painter, const View& view) {
    std::vector<DrawItem> items;
    Collector collector(view.camera, items);
    for (const GameObject* root : GameObject::AllRoots()) collector.Visit(*root, view.worldToPixels, 1, nullptr);
    // Layer outranks order, order outranks depth, and z counts only when all three are equal. The
    // index makes the order complete, so equal items do not swap from frame to frame.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth < b.depth;
        // Smaller z is nearer the camera: drawn later.
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    // Items of one subtree under a scroll area or mask mostly follow one another in the sorted
    // list: the clip chain is applied once for each run of items under the same clips.
    const ClipNode* clipped = nullptr;
    // Needed beside the pointer: a first item without clips has a null clip, equal to the initial
    // value of clipped, and would otherwise start no run.
    bool open = false;
    for (const DrawItem& item : items) {
        if (Flat(item.transform)) continue;
        // Nodes are compared by address. The items keep their nodes alive until the loop ends, so
        // an address cannot come to mean another clip.
        if (!open || item.clip.get() != clipped) {
            if (open) painter.Restore();
            painter.Save();
            ApplyClips(painter, item.clip.get());
            clipped = item.clip.get();
            open = true;
        }
        // The inner pair undoes the item's transform and greyscale while the run's clips stay in
        // force.
        painter.Save();
        painter.SetTransform(item.transform);
        painter.SetGreyscale(item.grey);
        PaintItem(painter, item);
        painter.Restore();
    }
    // Closes the last run, so the caller's own Save and Restore still match.
    if (open) painter.Restore();
}

}  // namespace

// Returns a copy, which a later Draw does not change.
Display::ArtReport Display::LastMissingArt() {
    const MissingArt& missing = DrawnMissingArt();
    return {missing.count, missing.names};
}

// Returns the live list: the next Draw, a capture included, clears it.
const std::vector<Display::DrawnSprite>& Display::LastDrawnSprites() { return DrawnSprites(); }

void Display::Draw(Painter& painter) {
    DrawnMissingArt() = {};
    DrawnSprites().clear();
    painter.Clear(Color::black());
    const std::vector<Camera*> cameras = Camera::allCameras();
    if (cameras.empty()) {
        // The orthographic size is half the view's height in units: a size of 5 on 1080 rows gives
        // 108 pixels per unit. Without cameras the view is centred on the world origin.
        const float ppu = static_cast<float>(painter.height()) / (2 * Camera::kDefaultOrthographicSize);
        DrawView(painter, {nullptr, ViewTransform({0, 0}, ppu, painter.width(), painter.height())});
        return;
    }
    // The picture is cleared only once, above, so a later camera paints over the earlier ones
    // where their viewports overlap.
    for (const Camera* camera : cameras) {
        const Vector3 eye = camera->transform().position();
        // The camera's view spread over its viewport's part of the picture (rows from the top):
        // its height fills the part's height.
        const Rect& part = camera->rect();
        // The viewport counts y from the bottom, the picture from the top. On 1000 x 800, the part
        // (0.5, 0, 0.5, 0.25) becomes x 500, y 600, 500 wide and 200 high; with size 5 that is 20
        // pixels per unit.
        const Rect pixels{part.x * painter.width(), (1 - part.y - part.height) * painter.height(),
                          part.width * painter.width(), part.height * painter.height()};
        const float ppu = pixels.height / (2 * camera->orthographicSize());
        const Affine view = Affine::Translate(pixels.x + pixels.width / 2.0, pixels.y + pixels.height / 2.0) *
                            Affine::Scale(ppu, -ppu) * Affine::Translate(-eye.x, -eye.y);
        const bool whole = part.x == 0 && part.y == 0 && part.width == 1 && part.height == 1;
        painter.Save();
        if (!whole) {
            // The rectangle is already in picture pixels, so no view transform may apply to it.
            painter.SetTransform({});
            painter.Clip(pixels);
        }
        DrawView(painter, {camera, view});
        // Lifts this viewport's clip, which would otherwise cut the next camera's picture too.
        painter.Restore();
    }
}

bool Display::Capture(const std::filesystem::path& path) {
    // Pictures of one size share one surface.
    static std::unique_ptr<CairoPainter> kept;
    // Sizes below 1 compare as 1. The painter is made anew only when the screen's size has
    // changed.
    if (!kept || kept->width() != std::max(1, Screen::width()) || kept->height() != std::max(1, Screen::height()))
        kept = std::make_unique<CairoPainter>(Screen::width(), Screen::height());
    Draw(*kept);
    // Held in a variable so that the memory is trimmed before returning, whether or not the save
    // worked.
    const bool saved = kept->SavePng(path);
    // The picture's encoding buffers are several megabytes each; the allocator would otherwise keep
    // what they freed resident for the rest of the run.
    malloc_trim(0);
    return saved;
}

// Draws at full screen size and then shrinks the result, so the layout matches the screen's
// whatever the limits are.
Display::Picture Display::CapturePng(int maxWidth, int maxHeight) {
    const int width = std::max(1, Screen::width()), height = std::max(1, Screen::height());
    CairoPainter full(width, height);
    Draw(full);
    // The tighter limit decides, and 1.0 keeps a small screen from being enlarged. For 2000 x 1000
    // with limits 500 x 500 the factors are 0.25 and 0.5, so the picture is 500 x 250. A limit
    // below 1 counts as 1.
    const double scale = std::min({1.0, static_cast<double>(std::max(1, maxWidth)) / width,
                                   static_cast<double>(std::max(1, maxHeight)) / height});
    Picture picture;
    // Rounds down to stay within the limit, but never to 0, which a very long and thin screen
    // could reach.
    picture.width = std::max(1, static_cast<int>(std::floor(width * scale)));
    picture.height = std::max(1, static_cast<int>(std::floor(height * scale)));
    cairo_surface_t* fitted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    cairo_t* cr = cairo_create(fitted);
    // Must come before the source is set: cairo fixes the source's placement by the transform in
    // force at that moment, and a later scale would not shrink it.
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, full.surface(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(fitted);
    // Cairo delivers the PNG in pieces, each added to the string passed as closure. The lambda
    // captures nothing, so it converts to the plain function pointer cairo expects.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A failed write may leave part of a file behind; an empty png tells the caller it failed,
    // while width and height stay set.
    if (cairo_surface_write_to_png_stream(fitted, append, &picture.png) != CAIRO_STATUS_SUCCESS) picture.png.clear();
    cairo_surface_destroy(fitted);
    return picture;
}

}  // namespace engine
