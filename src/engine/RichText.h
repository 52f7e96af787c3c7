#pragma once
// Colour mark-up in texts: "<color=red>…</color>" and "<color=#RRGGBB>" or "#RRGGBBAA", nested.
// Parsing gives the text without the tags and the coloured runs by byte offsets of that text; a tag
// that does not read as one stays in the text as it stands.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/UiColor.h"

namespace engine {

struct ColorRun {
    std::size_t start = 0;
    std::size_t end = 0;
    Color color;
};

struct RichText {
    std::string plain;
    std::vector<ColorRun> runs;

    static RichText Parse(std::string_view text);
    // A colour name of the mark-up ("red", "white" …) or a hex colour "#RGB", "#RRGGBB", "#RRGGBBAA".
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
