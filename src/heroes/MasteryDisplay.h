#pragma once
// What the mastery popups share: the tokens and stones held, the cost counts in white or red,
// the boost text, the messages and the highlight of the stats a mastery level changes.
#include <string>
#include <vector>

#include "cardviews/CardView.h"
#include "engine/UiLabel.h"
#include "records/ServiceCardStatsData.h"

namespace mastery {

constexpr const char* kTokenIcon = "icon_masterytokenLg";
constexpr int kTokenIconBundle = 38;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// The combo's mastery tokens held (its card id + 2000000).
int TokensHeld(int comboCardID);
// The mastery stones held (config "masterycurrency_id").
int StonesHeld();
// "held/cost", white when enough, red when short.
void WriteCount(engine::Label* text, int held, int cost);
// The localised "Max Level" in green.
void WriteMaxLevel(engine::Label* text);
// The localised "Boost:", "+", the percentage rounded to the nearest (halves to even), "%".
std::string BoostText(float boost);
// A message box of 4 s, 600 by 208; a stackable one shows above a stackable popup instead of
// waiting for it to close.
void ShowMessage(const std::string& text, bool stackable = false);
// A full message key ("Messages/…") with an empty fallback.
void ShowMessageKey(const char* key, bool stackable = false);

// The fields of the new stats that differ from the old: level, attack, health, and the first three
// skills of the new stats compared by id and value with the old skill of the same id.
std::vector<CardView::CardField> ChangedStatFields(const ServiceCardStatsData& before,
                                                   const ServiceCardStatsData& after);
// Clears the preview's highlights, then highlights the changed fields.
void HighlightChangedStats(CardView& preview, const ServiceCardStatsData& before, const ServiceCardStatsData& after);

}  // namespace mastery
