#pragma once
// Picks, for the label on its object, the font that draws the most of its text: the default font
// (the label's own, or the one the localisation names under that font's name) while it misses
// nothing, else the candidate (the default and the fallback fonts) missing strictly fewer
// characters than the font shown, the first on a tie.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class FontAutopick : public engine::Component {
  public:
    static inline const std::vector<std::string> FallbackFonts = {"Ahkio-Bold", "TypeType - TTMasters-Black"};

    const std::string& defaultFont() const { return defaultFont_; }
    // The candidates, the default first.
    const std::vector<std::string>& fonts() const { return fonts_; }
    // Looks at the label's text now.
    void Check();

    void Start() override;
    void Update() override;

  private:
    static std::size_t Missing(const std::string& font, const std::string& text);

    engine::Handle<engine::Label> label_;
    std::string defaultFont_;
    std::vector<std::string> fonts_;
    std::string lastText_;
};
