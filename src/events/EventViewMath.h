#pragma once
// The texts and positions the event views compute from numbers alone.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quobbly::Data {
class Card;
}

namespace eventviews {

// A challenge's refill countdown: "M:SS" below an hour, "H:MM:SS" from an hour on, in whole
// hours (no wrap).
std::string RefillCountdown(std::int64_t seconds);
// A tier's rank requirement: "#10", or "#4-10" when a better bound lies below the worst rank.
std::string TierRankText(int minRank, int maxRank);
// The wait before an event starts: "3 Days" / "1 Day" above a day, "HH:MM:SS" below, empty at 0.
std::string WaitingTime(std::int64_t seconds);
// The x of shown display `index` of `count` spread across a frame `width` wide.
float RewardSlotX(int index, int count, float width);
inline constexpr float kItemRewardMargin = 0.1f;
// The affected-cards grid: two rows of cards 2.1 apart.
inline constexpr float kAffectedCardStep = 2.1f;
float AffectedCardsContentLength(int cardCount);
// The card index recycled view `view` of `views` shows with the content at x.
int AffectedCardIndex(int view, float contentX, int views);
// A popup title's background width in pixels.
inline constexpr float kTitleWidthMin = 300;
inline constexpr float kTitleHorizontalPadding = 50;
float TitleBackgroundWidth(float preferredWidth);
// Highest rarity first, then by name.
using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;
void SortEventCards(std::vector<CardPtr>& cards);

}  // namespace eventviews
