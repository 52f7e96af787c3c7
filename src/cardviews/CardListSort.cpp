/*
 * Computes the keys by which card lists are sorted and moves chosen cards to the front. Names
 * become ICU sort keys, byte strings whose plain comparison gives alphabetical order, so the
 * generic sort needs no knowledge of language rules. The collator behind them is opened once and
 * shared by all calls.
 */
#include "cardviews/CardListSort.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include "records/Card.h"

namespace {

struct CollatorCloser {
    void operator()(UCollator* collator) const { ucol_close(collator); }
};

// The root locale's collator, opened on first use; none when ICU has no collation data.
const UCollator* RootCollator() {
    // A static local is initialized once, even with several threads. A failed opening is
    // remembered too and not tried again.
    static const std::unique_ptr<UCollator, CollatorCloser> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        UCollator* opened = ucol_open("", &status);
        if (U_FAILURE(status)) {
            if (opened) ucol_close(opened);
            opened = nullptr;
        }
        return std::unique_ptr<UCollator, CollatorCloser>(opened);
    }();
    return collator.get();
}

}  // namespace

// Listed cards keep their order from the list, not that of cardsInFront: A, B, C with C, A in
// front becomes A, C, B.
void CardListSort::CardsInFrontFirst(CardList& cards, std::span<const UnitIndex> cardsInFront) {
    if (cardsInFront.empty()) return;
    First(cards, [cardsInFront](const ServiceCardData& card) {
        return std::find(cardsInFront.begin(), cardsInFront.end(), card.UnitIndex) != cardsInFront.end();
    });
}

std::string CardListSort::NameKey(const ServiceCardData& card) {
    const auto definition = card.BaseCard();
    return definition ? CollationKey(definition->Name()) : std::string();
}

std::string CardListSort::CollationKey(std::string_view name) {
    const UCollator* collator = RootCollator();
    if (!collator || name.empty()) return std::string(name);
    UErrorCode status = U_ZERO_ERROR;
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte count is enough: a 2-byte
    // letter takes 1 unit, a 4-byte character 2.
    std::u16string text(name.size(), u'\0');
    int32_t length = 0;
    u_strFromUTF8WithSub(text.data(), static_cast<int32_t>(text.size()), &length, name.data(),
                         static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status)) return std::string(name);
    // A first guess: 5 units get 36 bytes. ICU returns the size it needs, so a longer key is
    // fetched again below.
    std::string key(static_cast<std::size_t>(length) * 4 + 16, '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(key.data());
    int32_t size = ucol_getSortKey(collator, text.data(), length, bytes, static_cast<int32_t>(key.size()));
    if (size > static_cast<int32_t>(key.size())) {
        key.assign(static_cast<std::size_t>(size), '\0');
        bytes = reinterpret_cast<uint8_t*>(key.data());
        size = ucol_getSortKey(collator, text.data(), length, bytes, size);
    }
    // Without the closing zero byte, so that a key compares as its bytes.
    key.resize(size > 0 ? static_cast<std::size_t>(size - 1) : 0);
    return key;
}

int CardListSort::BaseRarity(const ServiceCardData& card) {
    const auto definition = card.BaseCard();
    return definition ? definition->Rarity : 0;
}
