/*
 * Keeps a label in a font that can draw its text. Start settles the default font and the candidate
 * list, Update compares the label's text with the last text examined, and Check counts missing
 * characters per font and switches when another does better. Since Update watches the text alone,
 * a font set on the label elsewhere is reconsidered at the next text change.
 */
#include "ui/FontAutopick.h"

#include "core/LocalizationUtil.h"
#include "engine/GameObject.h"
#include "engine/TextLayout.h"

using Quobbly::Utils::LocalizationUtil;

void FontAutopick::Start() {
    label_ = gameObject().GetComponent<engine::Label>();
    if (!label_) return;
    defaultFont_ = label_->font();
    // The localisation may name another font for this one; its file-name part is the font. Without
    // the font engine nothing loads, and the label keeps its own.
    if (!defaultFont_.empty() && engine::TextLayout::Available()) {
        const std::string named = LocalizationUtil::getLocalizedString(defaultFont_, "");
        if (!named.empty()) {
            // Without a slash, find_last_of gives npos and adding 1 wraps to 0, so the whole name
            // is kept; "a/b" gives "b", and "a/" gives nothing, which leaves the default as it
            // was.
            const std::string file = named.substr(named.find_last_of('/') + 1);
            if (!file.empty()) defaultFont_ = file;
        }
    }
    label_->SetFont(defaultFont_);
    fonts_ = {defaultFont_};
    for (const std::string& fallback : FallbackFonts) fonts_.push_back(fallback);
    Check();
}

void FontAutopick::Update() {
    if (label_ && label_->text() != lastText_) Check();
}

std::size_t FontAutopick::Missing(const std::string& font, const std::string& text) {
    return engine::TextLayout::MissingCharacters(font, text).size();
}

void FontAutopick::Check() {
    if (!label_) return;
    // Recorded before the early returns, so that a text no font can draw fully is not measured
    // again on each Update.
    lastText_ = label_->text();
    if (label_->font() != defaultFont_ && Missing(defaultFont_, lastText_) == 0) {
        label_->SetFont(defaultFont_);
        return;
    }
    std::size_t fewest = Missing(label_->font(), lastText_);
    if (fewest == 0) return;
    const std::string* best = nullptr;
    for (const std::string& font : fonts_) {
        if (font == label_->font()) continue;
        const std::size_t missing = Missing(font, lastText_);
        if (missing < fewest) {
            fewest = missing;
            best = &font;
        }
    }
    if (best) label_->SetFont(*best);
}
