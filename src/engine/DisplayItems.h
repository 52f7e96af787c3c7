#pragma once
// The display's draw list (internal to Display): one item per component drawn, with the transform,
// alpha and clips its place in the tree gives it, and how each kind is painted.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "engine/Painter.h"

namespace engine {

class Component;

struct ClipNode {
    Affine transform;
    Rect rect;
    std::shared_ptr<const ClipNode> parent;
    // Drawn only outside the rectangle.
    bool outside = false;
};

struct DrawItem {
    enum class Kind { Sprite, Label, Image, Text, TextInput, SpriteRenderer, TextMesh, Particles };
    Kind kind = Kind::Sprite;
    const Component* component = nullptr;
    Affine transform;
    float alpha = 1;
    // Sprites under a tab that is not selected are drawn darker by this much.
    float shade = 1;
    std::shared_ptr<const ClipNode> clip;
    int layer = 0;
    int order = 0;
    int depth = 0;
    float z = 0;
    std::size_t index = 0;
};

// Paints one item in its own space (the painter's transform and clips are set).
void PaintItem(Painter& painter, const DrawItem& item);

// The named sprites drawn as boxes since the last reset: how many draws, and the names in the
// order first met.
struct MissingArt {
    int count = 0;
    std::vector<std::string> names;
};
MissingArt& DrawnMissingArt();
// The sprites drawn since the last reset, as Display::LastDrawnSprites reports them.
std::vector<Display::DrawnSprite>& DrawnSprites();

}  // namespace engine
