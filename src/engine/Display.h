#pragma once
// The display: what the active cameras see of the live scenes, drawn through a Painter in the
// engine's order. Cameras by depth; within a camera by sorting layer, order in layer, widget depth,
// then z (smaller z in front), then hierarchy order (children over parents, later siblings over
// earlier ones). Inactive objects, disabled components, layers a camera culls and hidden labels
// draw nothing; a canvas group's alpha multiplies what is below it; a scroll area clips what is
// below it. A scene without cameras is seen through a default camera at the origin.
// Nothing is drawn unless asked: a run that captures no picture pays nothing for the display.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Painter.h"
#include "engine/Vector.h"

namespace engine {

class Display {
  public:
    // The named sprites the last picture drew as boxes for want of art: draws, and names in the
    // order first met.
    struct ArtReport {
        int missing = 0;
        std::vector<std::string> names;
    };
    static ArtReport LastMissingArt();
    // Every sprite the last picture drew: its object's path, its sprite's name and the box it covers
    // in the picture's pixels (x right, y down); `clipped` when a scroll area or mask clips it;
    // `stretched` when art with borders was drawn whole, not sliced, at a size other than its own,
    // so that its borders grow or shrink with the rectangle.
    struct DrawnSprite {
        std::string path;
        std::string sprite;
        Rect pixels;
        bool clipped = false;
        bool stretched = false;
    };
    static const std::vector<DrawnSprite>& LastDrawnSprites();

    // Draws the live scenes into the painter over black.
    static void Draw(Painter& painter);
    // A picture of the live scenes at the screen's size, written as PNG; false (logged) when the
    // file cannot be written.
    static bool Capture(const std::filesystem::path& path);
    // A picture of the live scenes fitted within the bounds (never enlarged), as PNG bytes, with
    // its size; empty bytes when it cannot be encoded.
    struct Picture {
        int width = 0;
        int height = 0;
        std::string png;
    };
    static Picture CapturePng(int maxWidth, int maxHeight);
};

}  // namespace engine
