/*
 * Turns a card's healths, from a given level up to its maximum, into a short list of changes and
 * writes that list into named children. Steps does the calculation alone;
 * showHealthProgressionForCard reads the stats, calls it, then fills, locks and sizes the entries.
 * Children that are not found are skipped.
 */
#include "cardviews/HealthProgressionView.h"

#include <algorithm>
#include <string>

#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/UiLabel.h"
#include "engine/UiWidget.h"
#include "state/CardManager.h"

std::vector<HealthProgressionView::Step> HealthProgressionView::Steps(const std::vector<int>& healths,
                                                                      int level) {
    std::vector<Step> steps;
    for (std::size_t i = 0; i < healths.size(); ++i) {
        if (steps.empty()) {
            // The starting health is filed under level 1, so its entry is not locked for a card at
            // level 1 or above.
            steps.push_back({healths[i], 1});
        } else if (healths[i] != steps.back().health) {
            // The index counts from the starting level. Healths {10, 10, 12, 15} read from level 3
            // give {10, 1}, {12, 5} and {15, 6}; the repeated 10 adds no step.
            steps.push_back({healths[i], level + static_cast<int>(i)});
        }
    }
    return steps;
}

void HealthProgressionView::showHealthProgressionForCard(int cardID, int level) {
    std::vector<int> healths;
    if (const CardManager* cards = Managers::Card()) {
        const int maxLevel = cards->GetMaxLevel(cardID);
        for (int at = level; at <= maxLevel; ++at)
            if (const auto stats = cards->GetCardStats(cardID, at)) healths.push_back(stats->Health());
    }
    const std::vector<Step> steps = Steps(healths, level);
    engine::GameObject* panel = gameObject().Find("Panel");
    if (panel) {
        panel->SetActive(!steps.empty());
        // Every entry is switched off first, so a shorter list leaves none standing from the card
        // shown before.
        for (int i = 1; i <= kEntries; ++i)
            if (engine::GameObject* entry = panel->Find("Health" + std::to_string(i)))
                entry->SetActive(false);
    }
    // Steps beyond the fourth have no entry and are left out.
    const int shown = std::min(static_cast<int>(steps.size()), kEntries);
    for (int i = 0; i < shown && panel; ++i) {
        engine::GameObject* entry = panel->Find("Health" + std::to_string(i + 1));
        if (!entry) continue;
        entry->SetActive(true);
        const Step& step = steps[static_cast<std::size_t>(i)];
        std::string text;
        if (i == 0) {
            text = std::to_string(step.health);
        } else {
            const int difference = step.health - steps[static_cast<std::size_t>(i) - 1].health;
            // A drop gets its minus sign from to_string, so only a rise needs a sign added.
            text = (difference > 0 ? "+" : "") + std::to_string(difference);
        }
        const bool locked = level < step.level;
        if (locked) text += " (lvl. " + std::to_string(step.level) + ")";
        if (engine::GameObject* textObject = entry->Find("Text")) {
            if (auto* label = textObject->GetComponent<engine::Label>()) {
                label->SetText(text);
                label->SetColor(locked ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color{0, 0, 0, 1});
            }
        }
        if (engine::GameObject* lock = entry->Find("Lock")) lock->SetActive(locked);
    }
    if (auto* rect = gameObject().GetComponent<engine::Widget>()) {
        const engine::Rect r = rect->rect();
        // Only the height follows the entries: three of them give 3 * 40 + 20 = 140.
        rect->SetSize({r.width, static_cast<float>(shown) * kEntryHeight + kPadding});
    }
}
