/*
 * Turns plain numbers (seconds, ranks, widths, counts) into texts and positions without any stored
 * state, and puts a list of cards in display order in place.
 */
#include "events/EventViewMath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "records/Card.h"

namespace eventviews {

std::string RefillCountdown(std::int64_t seconds) {
    const std::int64_t s = std::max<std::int64_t>(seconds, 0);
    char text[40];
    if (s < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(s / 60),
                      static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                      static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
    return text;
}

std::string TierRankText(int minRank, int maxRank) {
    if (maxRank > 0 && maxRank < minRank) return "#" + std::to_string(maxRank) + "-" + std::to_string(minRank);
    return "#" + std::to_string(minRank);
}

std::string WaitingTime(std::int64_t seconds) {
    if (seconds <= 0) return {};
    // Exactly 86400 is not above a day and reads "24:00:00"; 172799 still reads "1 Day", as the
    // division drops the rest.
    if (seconds > 86400) {
        const std::int64_t days = seconds / 86400;
        return std::to_string(days) + " Day" + (days == 1 ? "" : "s");
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return text;
}

float RewardSlotX(int index, int count, float width) {
    if (count <= 0) return 0;
    // For 3 slots across a width of 6 a cell is 2, and the slots land at -2.1, -0.1 and 1.9.
    const float cell = width / static_cast<float>(count);
    return cell * 0.5f - width * 0.5f - kItemRewardMargin + cell * static_cast<float>(index);
}

float AffectedCardsContentLength(int cardCount) {
    return static_cast<float>((std::max(cardCount, 0) + 1) / 2) * kAffectedCardStep + 0.3f;
}

int AffectedCardIndex(int view, float contentX, int views) {
    const int columns = std::max(views / 2, 1);
    const int base = static_cast<int>(std::floor((-3.15f - contentX) / kAffectedCardStep)) + columns;
    // Two views share a column, and a view moves on by whole turns of 2 * columns, so it keeps its
    // row. With 12 views and contentX -10.5, base is 3 + 6 = 9: view 0 gets 9 / 6 = 1 and shows
    // card 12, view 8 gets 5 / 6 = 0 and stays on 8.
    const int wrap = (base - view / 2) / columns;
    return view + 2 * columns * wrap;
}

float TitleBackgroundWidth(float preferredWidth) {
    return std::max(preferredWidth, kTitleWidthMin) + kTitleHorizontalPadding;
}

void SortEventCards(std::vector<CardPtr>& cards) {
    // The comparison below dereferences both sides, so null cards must be gone first.
    std::erase(cards, nullptr);
    std::stable_sort(cards.begin(), cards.end(), [](const CardPtr& a, const CardPtr& b) {
        if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
        return a->Name() < b->Name();
    });
}

}  // namespace eventviews
