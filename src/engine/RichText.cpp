/*
 * Splits marked-up text into plain text and a list of coloured runs. Parse walks the bytes once,
 * copying what is not a usable tag and keeping a stack of open colours, while ParseColor judges
 * the value of each opening tag. An outer run is cut where an inner one opens and resumes where
 * that one closes, so runs never overlap and come out in ascending order.
 */
#include "engine/RichText.h"

#include <array>
#include <utility>

#include "engine/HexDigit.h"

namespace engine {
namespace {

// Takes the digits without the '#'. Alpha stays 1 unless eight digits are given.
std::optional<Color> ParseHex(std::string_view hex) {
    std::array<float, 4> channels{1, 1, 1, 1};
    const bool shortForm = hex.size() == 3;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const std::size_t count = shortForm ? 3 : hex.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        int value = 0;
        if (shortForm) {
            const int d = HexDigit(hex[i]);
            if (d < 0) return std::nullopt;
            // Multiplying by 17 doubles the digit: 8 gives 136, the same as "88" (8 * 16 + 8).
            value = d * 17;
        } else {
            const int hi = HexDigit(hex[2 * i]);
            const int lo = HexDigit(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            value = hi * 16 + lo;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    static const std::pair<std::string_view, Color> kNames[] = {
        {"red", Color::red()},
        {"green", Color::green()},
        {"blue", {0, 0, 1, 1}},
        {"white", Color::white()},
        {"black", Color::black()},
        {"yellow", Color::yellow()},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.63f, 0.13f, 0.94f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"magenta", {1, 0, 1, 1}},
    };
    // Names match exactly, so "Red" is not a colour and its tag stays in the text.
    for (const auto& [name, color] : kNames)
        if (name == value) return color;
    return std::nullopt;
}

// "a<color=red>b<color=blue>c</color>d</color>" gives "abcd" with red 1 to 2, blue 2 to 3 and red
// 3 to 4, each end exclusive. Colours still open at the end of the text are closed there.
RichText RichText::Parse(std::string_view text) {
    RichText out;
    out.plain.reserve(text.size());
    // Open runs, innermost last: the colour and where it started in the plain text.
    std::vector<std::pair<Color, std::size_t>> open;
    auto close = [&out, &open] {
        const auto [color, start] = open.back();
        open.pop_back();
        // A run that covers no text is not recorded.
        if (out.plain.size() > start) out.runs.push_back({start, out.plain.size(), color});
        // The enclosing colour goes on after the inner run.
        if (!open.empty()) open.back().second = out.plain.size();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const std::size_t end = text.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, end - i - 1);
                if (tag.starts_with("color=")) {
                    if (auto color = ParseColor(tag.substr(6))) {
                        // The outer run ends where the inner one starts.
                        if (!open.empty() && out.plain.size() > open.back().second)
                            out.runs.push_back({open.back().second, out.plain.size(), open.back().first});
                        open.emplace_back(*color, out.plain.size());
                        i = end + 1;
                        continue;
                    }
                } else if (tag == "/color" && !open.empty()) {
                    close();
                    i = end + 1;
                    continue;
                }
            }
        }
        // Only the one byte is copied, not the whole unread tag, so a tag right behind a stray '<'
        // is still found: "<<color=red>" keeps the first '<' and opens red.
        out.plain.push_back(text[i]);
        ++i;
    }
    while (!open.empty()) close();
    return out;
}

}  // namespace engine
