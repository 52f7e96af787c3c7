// Taking one node's text apart: its type and value, and for an OBJECT or ARRAY its direct
// children, which are created unparsed (or queued for the caller when parsing immediately).
//
// The scan of an OBJECT or ARRAY passes once over its whole text, and on the way takes apart
// every object and array nested in it exactly as their own scans would: their children are kept
// with them, so that their parse later takes them without scanning their text again. A nested
// value whose own scan would report something (a name that cannot be cut) is left to that scan.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include "engine/Log.h"
#include "net/JSONExtra.h"
#include "net/JSONObject.h"
#include "net/JSONText.h"
#include "net/JSONTree.h"

namespace VyxCore::Data {

namespace {

bool EqualsIgnoreCase(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

#if !defined(__SSE2__)
// Position of the next double quote or backslash at or after `from`, or the end; eight bytes at
// a time.
std::size_t NextStringStop(const char* text, std::size_t from, std::size_t len) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    while (from + 8 <= len) {
        std::uint64_t word;
        std::memcpy(&word, text + from, 8);
        const std::uint64_t quotes = word ^ (kOnes * '"');
        const std::uint64_t slashes = word ^ (kOnes * '\\');
        const std::uint64_t found =
            ((quotes - kOnes) & ~quotes & kHighs) | ((slashes - kOnes) & ~slashes & kHighs);
        if (found) return from + (static_cast<std::size_t>(std::countr_zero(found)) >> 3);
        from += 8;
    }
    while (from < len) {
        const char c = text[from];
        if (c == '"' || c == '\\') return from;
        ++from;
    }
    return len;
}

// Characters that mean nothing to the scan outside a string.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> plain{};
    plain.fill(true);
    for (unsigned char c : std::string_view("\\\"[]{}:,")) plain[c] = false;
    return plain;
}();

// The end of the string whose opening quote is at `open`: its closing quote, or the end.
std::size_t StringEnd(const char* text, std::size_t open, std::size_t len) {
    std::size_t i = NextStringStop(text, open + 1, len);
    while (i < len && text[i] == '\\') i = NextStringStop(text, i + 2, len);
    return i;
}
#endif

// One character of a skip: a backslash passes over the next character (in a string or not), a
// quote opens or closes a string, and outside strings brackets count. True at the closing
// bracket of the skipped value; `i` is where the skip goes on.
inline bool SkipStep(char c, std::size_t at, std::size_t& i, std::size_t& depth, bool& inString) {
    i = at + 1;
    if (c == '\\') {
        i = at + 2;
    } else if (c == '"') {
        inString = !inString;
    } else if (!inString) {
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            return --depth == 0;
        }
    }
    return false;
}

#if defined(__SSE2__)
// What the scans act on among 64 bytes, a bit per byte. Brackets are found folded: '[' and '{'
// (and ']' and '}') differ only in 0x20.
struct Classified {
    std::uint64_t slash;
    std::uint64_t quote;
    std::uint64_t open;
    std::uint64_t close;
    // Colons and commas, where asked for.
    std::uint64_t separators;
};

// The characters a backslash passes over: the one after each backslash that is not itself passed
// over. `carry` is set when the first character of the next 64 is passed over.
inline std::uint64_t EscapedBits(std::uint64_t backslash, std::uint64_t& carry) {
    // Most blocks have no backslash at all.
    if ((backslash | carry) == 0) return 0;
    constexpr std::uint64_t kEven = 0x5555555555555555ull;
    backslash &= ~carry;
    const std::uint64_t followsEscape = backslash << 1 | carry;
    const std::uint64_t oddStarts = backslash & ~kEven & ~followsEscape;
    std::uint64_t evenRuns;
    carry = __builtin_add_overflow(oddStarts, backslash, &evenRuns) ? 1 : 0;
    return (kEven ^ (evenRuns << 1)) & followsEscape;
}

// Sixteen bytes at a time: every x86-64 processor has these.
struct NarrowKernel {
    [[gnu::always_inline]] static std::uint64_t Equal(const __m128i (&v)[4], char c) {
        const __m128i wanted = _mm_set1_epi8(c);
        std::uint64_t bits = 0;
        for (int k = 0; k < 4; ++k)
            bits |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v[k], wanted)))}
                    << (16 * k);
        return bits;
    }
    template <bool kSeparators>
    [[gnu::always_inline]] static Classified Classify(const char* p) {
        __m128i v[4], folded[4];
        const __m128i lower = _mm_set1_epi8(0x20);
        for (int k = 0; k < 4; ++k) {
            v[k] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
            folded[k] = _mm_or_si128(v[k], lower);
        }
        return {Equal(v, '\\'), Equal(v, '"'), Equal(folded, '{'), Equal(folded, '}'),
                kSeparators ? Equal(v, ':') | Equal(v, ',') : 0};
    }
    // Each bit the xor of itself and every bit below it: set from an opening quote to the
    // character before its closing quote.
    [[gnu::always_inline]] static std::uint64_t PrefixXor(std::uint64_t x) {
        for (int shift = 1; shift < 64; shift *= 2) x ^= x << shift;
        return x;
    }
    // Set bits, without the library call std::popcount becomes on a plain x86-64 target.
    [[gnu::always_inline]] static std::size_t CountBits(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        return static_cast<std::size_t>((x * 0x0101010101010101ull) >> 56);
    }
};

#if defined(__x86_64__)
#define QUOBBLY_WIDE_SCAN 1
// Thirty-two bytes at a time, a carry-less multiply for the string bits and the processor's own
// bit count: chosen at run time where the processor has them.
#define QUOBBLY_WIDE gnu::target("avx2,pclmul,popcnt")
struct WideKernel {
    [[QUOBBLY_WIDE]] static std::uint64_t Equal(__m256i low, __m256i high, char c) {
        const __m256i wanted = _mm256_set1_epi8(c);
        return std::uint64_t{
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, wanted)))} |
               std::uint64_t{
                   static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, wanted)))}
                   << 32;
    }
    template <bool kSeparators>
    [[QUOBBLY_WIDE]] static Classified Classify(const char* p) {
        const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        const __m256i lower = _mm256_set1_epi8(0x20);
        const __m256i foldedLow = _mm256_or_si256(low, lower);
        const __m256i foldedHigh = _mm256_or_si256(high, lower);
        return {Equal(low, high, '\\'), Equal(low, high, '"'), Equal(foldedLow, foldedHigh, '{'),
                Equal(foldedLow, foldedHigh, '}'),
                kSeparators ? Equal(low, high, ':') | Equal(low, high, ',') : 0};
    }
    [[QUOBBLY_WIDE]] static std::uint64_t PrefixXor(std::uint64_t x) {
        const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
        return static_cast<std::uint64_t>(
            _mm_cvtsi128_si64(_mm_clmulepi64_si128(_mm_set_epi64x(0, static_cast<long long>(x)), all, 0)));
    }
    [[QUOBBLY_WIDE]] static std::size_t CountBits(std::uint64_t x) {
        return static_cast<std::size_t>(__builtin_popcountll(x));
    }
};
#endif

// The closing bracket of the object or array opening at `open`, matched as the scan matches
// them (any closing bracket closes); `len` when the text ends first. Sixty-four bytes at a time:
// escapes and strings are found from their bits, and the brackets outside strings are counted
// one by one only where the value may end.
// What a skip found that the skipped value's own scan would find again: the stops of each whole
// 64 bytes passed, one word each, and the carries after the last of them.
struct PassedStops {
    std::uint64_t* words;
    std::size_t count;
    std::uint64_t escapeCarry;
    std::uint64_t stringCarry;
};

template <class Kernel, bool kRecord>
[[gnu::always_inline]] inline std::size_t NestedEndWith(const char* text, std::size_t open, std::size_t len,
                                                        PassedStops* passed) {
    std::size_t depth = 1;
    std::size_t chunk = open + 1;
    std::uint64_t escapeCarry = 0;
    std::uint64_t stringCarry = 0;
    for (; chunk + 64 <= len; chunk += 64) {
        const Classified found = Kernel::template Classify<kRecord>(text + chunk);
        const std::uint64_t escaped = EscapedBits(found.slash, escapeCarry);
        const std::uint64_t inStrings = Kernel::PrefixXor(found.quote & ~escaped) ^ stringCarry;
        stringCarry = static_cast<std::uint64_t>(static_cast<std::int64_t>(inStrings) >> 63);
        const std::uint64_t outside = ~inStrings & ~escaped;
        if constexpr (kRecord) {
            passed->words[passed->count++] = (found.open | found.close | found.separators) & outside;
            passed->escapeCarry = escapeCarry;
            passed->stringCarry = stringCarry;
        }
        const std::uint64_t opens = found.open & outside;
        const std::uint64_t closes = found.close & outside;
        // The value cannot end in these 64 unless they close as many brackets as are open.
        const std::size_t closed = Kernel::CountBits(closes);
        if (closed < depth) {
            depth = depth + Kernel::CountBits(opens) - closed;
            continue;
        }
        std::uint64_t brackets = opens | closes;
        while (brackets) {
            const int bit = std::countr_zero(brackets);
            brackets &= brackets - 1;
            if (opens >> bit & 1) {
                ++depth;
            } else if (--depth == 0) {
                return chunk + static_cast<std::size_t>(bit);
            }
        }
    }
    bool inString = stringCarry != 0;
    for (std::size_t i = chunk + escapeCarry; i < len;) {
        if (SkipStep(text[i], i, i, depth, inString)) return i - 1;
    }
    return len;
}

// The stops among the 64 bytes at `p` (see ScanStops), going on from the carries of the 64 before.
template <class Kernel>
[[gnu::always_inline]] inline std::uint64_t StopsWith(const char* p, std::uint64_t& escapeCarry,
                                                      std::uint64_t& stringCarry) {
    const Classified found = Kernel::template Classify<true>(p);
    const std::uint64_t escaped = EscapedBits(found.slash, escapeCarry);
    const std::uint64_t inStrings = Kernel::PrefixXor(found.quote & ~escaped) ^ stringCarry;
    stringCarry = static_cast<std::uint64_t>(static_cast<std::int64_t>(inStrings) >> 63);
    return (found.open | found.close | found.separators) & ~inStrings & ~escaped;
}

std::size_t NestedEndNarrow(const char* text, std::size_t open, std::size_t len, PassedStops* passed) {
    return passed ? NestedEndWith<NarrowKernel, true>(text, open, len, passed)
                  : NestedEndWith<NarrowKernel, false>(text, open, len, nullptr);
}
std::uint64_t StopsNarrow(const char* p, std::uint64_t& escapeCarry, std::uint64_t& stringCarry) {
    return StopsWith<NarrowKernel>(p, escapeCarry, stringCarry);
}
#if defined(QUOBBLY_WIDE_SCAN)
[[QUOBBLY_WIDE]] std::size_t NestedEndWide(const char* text, std::size_t open, std::size_t len,
                                           PassedStops* passed) {
    return passed ? NestedEndWith<WideKernel, true>(text, open, len, passed)
                  : NestedEndWith<WideKernel, false>(text, open, len, nullptr);
}
[[QUOBBLY_WIDE]] std::uint64_t StopsWide(const char* p, std::uint64_t& escapeCarry,
                                         std::uint64_t& stringCarry) {
    return StopsWith<WideKernel>(p, escapeCarry, stringCarry);
}
#endif

struct ScanKernels {
    std::size_t (*nestedEnd)(const char*, std::size_t, std::size_t, PassedStops*);
    std::uint64_t (*stops)(const char*, std::uint64_t&, std::uint64_t&);
};

bool WideAvailable() {
#if defined(QUOBBLY_WIDE_SCAN)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("pclmul") &&
           __builtin_cpu_supports("popcnt");
#else
    return false;
#endif
}

ScanKernels KernelsFor(bool wide) {
#if defined(QUOBBLY_WIDE_SCAN)
    if (wide) return {NestedEndWide, StopsWide};
#endif
    (void)wide;
    return {NestedEndNarrow, StopsNarrow};
}

ScanKernels& ActiveKernels() {
    static ScanKernels active = KernelsFor(WideAvailable());
    return active;
}

std::size_t NestedEnd(const char* text, std::size_t open, std::size_t len, PassedStops* passed) {
    return ActiveKernels().nestedEnd(text, open, len, passed);
}
#else
struct PassedStops {
    std::uint64_t* words;
    std::size_t count;
    std::uint64_t escapeCarry;
    std::uint64_t stringCarry;
};

std::size_t NestedEnd(const char* text, std::size_t open, std::size_t len, PassedStops*) {
    std::size_t depth = 1;
    bool inString = false;
    for (std::size_t i = open + 1; i < len;) {
        if (SkipStep(text[i], i, i, depth, inString)) return i - 1;
    }
    return len;
}
#endif

// The characters the scan acts on, in order: brackets, colons and commas outside strings and not
// passed over by a backslash.
class ScanStops {
  public:
    ScanStops(const char* text, std::size_t len) : text_(text), len_(len) {}
    // Stops found already, one word per 64 bytes from the second character on, and the carries
    // after the last word.
    void UseRecorded(const std::uint64_t* stops, std::size_t words, std::uint64_t escapeCarry,
                     std::uint64_t stringCarry) {
#if defined(__SSE2__)
        recorded_ = stops;
        recordedWords_ = words;
        recordedEscapeCarry_ = escapeCarry;
        recordedStringCarry_ = stringCarry;
#else
        (void)stops;
        (void)words;
        (void)escapeCarry;
        (void)stringCarry;
#endif
    }

    // Goes on from `at`, outside any string.
    void Restart(std::size_t at) {
        next_ = at;
#if defined(__SSE2__)
        bits_ = 0;
        escapeCarry_ = 0;
        stringCarry_ = 0;
#endif
    }

    // The next stop, or the end.
    std::size_t Next() {
#if defined(__SSE2__)
        while (bits_ == 0) {
            if (next_ >= len_) return len_;
            Load();
        }
        const auto bit = static_cast<std::size_t>(std::countr_zero(bits_));
        bits_ &= bits_ - 1;
        return block_ + bit;
#else
        while (next_ < len_) {
            const std::size_t at = next_;
            const char c = text_[at];
            if (kPlain[static_cast<unsigned char>(c)]) {
                ++next_;
            } else if (c == '\\') {
                next_ = at + 2;
            } else if (c == '"') {
                // Inside a string only a backslash or the closing quote matter.
                next_ = StringEnd(text_, at, len_) + 1;
            } else {
                next_ = at + 1;
                return at;
            }
        }
        return len_;
#endif
    }

  private:
#if defined(__SSE2__)
    // The stops of the 64 bytes from `next_`; past the end, spaces.
    void Load() {
        block_ = next_;
        next_ += 64;
        const std::size_t word = (block_ - 1) / 64;
        if (word < recordedWords_ && (block_ - 1) % 64 == 0) {
            const std::size_t left = len_ - block_;
            bits_ = recorded_[word] & (left >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1);
            if (word + 1 == recordedWords_) {
                escapeCarry_ = recordedEscapeCarry_;
                stringCarry_ = recordedStringCarry_;
            }
            return;
        }
        const char* p = text_ + block_;
        char padded[64];
        if (block_ + 64 > len_) {
            std::memset(padded, ' ', sizeof padded);
            std::memcpy(padded, p, len_ - block_);
            p = padded;
        }
        bits_ = stops_(p, escapeCarry_, stringCarry_);
    }

    std::uint64_t (*stops_)(const char*, std::uint64_t&, std::uint64_t&) = ActiveKernels().stops;
    const std::uint64_t* recorded_ = nullptr;
    std::size_t recordedWords_ = 0;
    std::uint64_t recordedEscapeCarry_ = 0;
    std::uint64_t recordedStringCarry_ = 0;
    std::uint64_t bits_ = 0;
    std::uint64_t escapeCarry_ = 0;
    std::uint64_t stringCarry_ = 0;
    std::size_t block_ = 0;
#endif
    const char* text_;
    std::size_t len_;
    std::size_t next_ = 0;
};

}  // namespace

bool UseWideScanKernels(bool wide) {
#if defined(__SSE2__)
    wide = wide && WideAvailable();
    ActiveKernels() = KernelsFor(wide);
    return wide;
#else
    (void)wide;
    return false;
#endif
}

class JSONScanner {
  public:
    // The children of the OBJECT or ARRAY whose text starts at `base` in the tree's text.
    // A shallow scan skips nested values by bracket matching: their own parse takes them apart.
    static JSONArena::Ref Scan(JSONTree& tree, std::string_view text, std::uint32_t base, bool isObject,
                               bool shallow);

  private:
    // One child found, before its block is made; `block` holds its own children when the scan
    // took it apart too.
    // Nested values from this size on have their stops kept by the reply's own scan.
    static constexpr std::size_t kRecordedBytes = 4096;

    struct Child {
        std::uint32_t off;
        std::uint32_t len;
        std::uint32_t nameLen;
        JSONArena::Ref block;
        // OBJECT or ARRAY, for a child with a block.
        bool isObject;
    };
    // An object or array the scan is inside of, with the state its own scan would have.
    struct Frame {
        std::uint32_t open;
        std::uint32_t tokenStart;
        std::uint32_t nameLen;
        std::uint32_t firstChild;
        // The children of the first object or array nested in the current value, kept when the
        // value starts with it.
        JSONArena::Ref valueBlock;
        bool isObject;
        bool valueIsObject;
        bool afterColon;
        // Its own scan reports nothing; otherwise its scan is left to its parse.
        bool regular;
        bool valueNested;
    };

    [[gnu::always_inline]] static void EndValue(std::vector<Child>& children, Frame& f, std::size_t at,
                                                std::uint32_t base);
    static JSONArena::Ref MakeBlock(JSONTree& tree, const std::vector<Child>& children, std::size_t first,
                                    std::size_t end);

    friend void ReleaseScanLists();
    // Kept between scans of this thread; a scan started from a log sink gets lists of its own.
    static thread_local std::vector<Child> keptChildren;
    static thread_local std::vector<Frame> keptFrames;
    static thread_local std::vector<std::uint64_t> keptStops;
};

thread_local std::vector<JSONScanner::Child> JSONScanner::keptChildren;
thread_local std::vector<JSONScanner::Frame> JSONScanner::keptFrames;
thread_local std::vector<std::uint64_t> JSONScanner::keptStops;

void ReleaseScanLists() {
    std::vector<JSONScanner::Child>().swap(JSONScanner::keptChildren);
    std::vector<JSONScanner::Frame>().swap(JSONScanner::keptFrames);
    std::vector<std::uint64_t>().swap(JSONScanner::keptStops);
}

inline void JSONScanner::EndValue(std::vector<Child>& children, Frame& f, std::size_t at, std::uint32_t base) {
    const std::size_t valueStart = f.tokenStart + 1;
    if (at > valueStart) {
        children.push_back({base + static_cast<std::uint32_t>(valueStart),
                            static_cast<std::uint32_t>(at - valueStart), f.isObject ? f.nameLen : 0,
                            f.valueBlock, f.valueIsObject});
    }
    f.valueBlock = JSONArena::kNoRef;
    f.valueNested = false;
}

JSONArena::Ref JSONScanner::MakeBlock(JSONTree& tree, const std::vector<Child>& children, std::size_t first,
                                      std::size_t end) {
    const JSONArena::Ref ref = tree.NewBlock(static_cast<std::uint32_t>(end - first));
    JSONBlock* block = tree.BlockAt(ref);
    for (std::size_t k = first; k < end; ++k) {
        const Child& child = children[k];
        const bool longName = child.nameLen >= JSONObject::LONG_NAME;
        // Written whole: the block's memory is new, and a node built field by field would be read first.
        JSONObject* node = new (tree.Node(block, k - first))
            JSONObject(child.off, child.len,
                       longName ? JSONObject::LONG_NAME : static_cast<std::uint16_t>(child.nameLen),
                       child.block, child.isObject);
        if (longName) {
            std::string_view name(tree.text->data() + child.off - 2 - child.nameLen, child.nameLen);
            JSONExtra& extra = node->Extend();
            extra.scannedName = name;
            extra.key = name;
        }
    }
    return ref;
}

JSONArena::Ref JSONScanner::Scan(JSONTree& tree, std::string_view view, std::uint32_t base, bool isObject,
                                  bool shallow) {
    std::vector<Child> children = std::move(keptChildren);
    std::vector<Frame> frames = std::move(keptFrames);
    children.clear();
    frames.clear();

    const char* text = view.data();
    const std::size_t len = view.size();
    frames.push_back({0, 0, 0, 0, JSONArena::kNoRef, isObject, false, false, true, false});
    ScanStops stops(text, len);
    stops.Restart(1);
    // A large value the reply's own scan passed over: its stops are known already.
    std::size_t recorded = 0;
    if (!shallow) {
        while (recorded < tree.recordedStops.size() && tree.recordedStops[recorded].at != base) ++recorded;
        if (recorded < tree.recordedStops.size()) {
            const JSONTree::RecordedStops& r = tree.recordedStops[recorded];
            stops.UseRecorded(r.words.data(), r.words.size(), r.escapeCarry, r.stringCarry);
        }
    }
    std::vector<std::uint64_t> passedStops = shallow ? std::move(keptStops) : std::vector<std::uint64_t>();
    bool ended = false;
    while (!ended) {
        const std::size_t i = stops.Next();
        if (i >= len) break;
        const char c = text[i];
        switch (c) {
            case '[':
            case '{':
                if (shallow && frames.size() == 1) {
                    Frame& f = frames.back();
                    // The stops of a large value are kept for its own scan.
                    const bool record = len - i >= kRecordedBytes;
                    if (record && passedStops.size() < (len - i) / 64 + 1)
                        passedStops.resize((len - i) / 64 + 1);
                    PassedStops passed{passedStops.data(), 0, 0, 0};
                    const std::size_t close = NestedEnd(text, i, len, record ? &passed : nullptr);
                    if (close >= len) {
                        ended = true;
                        break;
                    }
                    if (record && close - i >= kRecordedBytes) {
                        tree.recordedStops.push_back(
                            {base + static_cast<std::uint32_t>(i),
                             std::vector<std::uint64_t>(
                                 passedStops.begin(),
                                 passedStops.begin() + static_cast<std::ptrdiff_t>(passed.count)),
                             passed.escapeCarry, passed.stringCarry});
                    }
                    f.valueNested = true;
                    stops.Restart(close + 1);
                    break;
                }
                frames.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i), 0,
                                  static_cast<std::uint32_t>(children.size()), JSONArena::kNoRef, c == '{',
                                  false, false, true, false});
                break;
            case ':': {
                Frame& f = frames.back();
                if (f.afterColon) break;
                if (i < std::size_t{f.tokenStart} + 3) {
                    if (frames.size() == 1) {
                        engine::Log::Info(std::to_string(i) + " - " + std::to_string(len) + " - " +
                                          std::string(view));
                    } else {
                        f.regular = false;
                    }
                    f.nameLen = 0;
                } else {
                    f.nameLen = static_cast<std::uint32_t>(i - 1 - (f.tokenStart + 2));
                }
                // The value starts after the colon: what came before it is no part of it.
                f.tokenStart = static_cast<std::uint32_t>(i);
                f.afterColon = true;
                f.valueBlock = JSONArena::kNoRef;
                f.valueNested = false;
                break;
            }
            case ',': {
                Frame& f = frames.back();
                EndValue(children, f, i, base);
                f.tokenStart = static_cast<std::uint32_t>(i);
                f.afterColon = false;
                f.nameLen = 0;
                break;
            }
            default: {  // ']' or '}'
                EndValue(children, frames.back(), i, base);
                // The node's own closing bracket ends it; whatever follows is ignored.
                if (frames.size() == 1) {
                    ended = true;
                    break;
                }
                // Field by field: a copy of the whole frame would read it back wider than it was
                // just written, which stalls.
                const std::uint32_t innerOpen = frames.back().open;
                const std::uint32_t innerFirst = frames.back().firstChild;
                const bool innerRegular = frames.back().regular;
                const bool innerIsObject = frames.back().isObject;
                frames.pop_back();
                const JSONArena::Ref block =
                    innerRegular ? MakeBlock(tree, children, innerFirst, children.size()) : JSONArena::kNoRef;
                children.resize(innerFirst);
                Frame& outer = frames.back();
                if (!outer.valueNested && innerOpen == outer.tokenStart + 1) {
                    outer.valueBlock = block;
                    outer.valueIsObject = innerIsObject;
                }
                outer.valueNested = true;
                break;
            }
        }
    }
    // Objects and arrays still open at the end of the text make no children.
    const std::size_t own = frames.size() > 1 ? frames[1].firstChild : children.size();
    const JSONArena::Ref ref = MakeBlock(tree, children, 0, own);

    if (!shallow && recorded < tree.recordedStops.size())
        tree.recordedStops.erase(tree.recordedStops.begin() + static_cast<std::ptrdiff_t>(recorded));

    // The largest object's children need not stay reserved for the next scan.
    if (children.capacity() <= 64 * 1024) keptChildren = std::move(children);
    if (frames.capacity() <= 64 * 1024) keptFrames = std::move(frames);
    if (shallow && passedStops.capacity() <= 64 * 1024) keptStops = std::move(passedStops);
    return ref;
}

// Most nodes of a reply are short strings without escapes and small integers: read here without
// the full list of kinds, the node's flags written once. False leaves the node as it was.
[[gnu::always_inline]] inline bool JSONObject::ParseLeaf() {
    const JSONRegion& region = JSONArena::RegionOf(this);
    const char* text = region.text + span_.off;
    const std::uint32_t len = span_.len;
    // Reads of 32 bytes from the text's start stay inside the text.
    if (len == 0 || std::size_t{span_.off} + 33 > region.textLen) return false;
    const char first = text[0];
    if (first == '"') {
#if defined(__SSE2__)
        if (len < 2 || len > 34) return false;
        const __m128i slash = _mm_set1_epi8('\\');
        const std::uint32_t slashes =
            static_cast<std::uint32_t>(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 1)), slash))) |
            static_cast<std::uint32_t>(_mm_movemask_epi8(
                _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 17)), slash)))
                << 16;
        const std::uint32_t inner = len - 2;
        if (inner == 32 ? slashes != 0 : (slashes & ((1u << inner) - 1)) != 0) return false;
        parseRuns_ = parseRuns_ < 15 ? parseRuns_ + 1 : 15;
        SetKind(Type::STRING);
        parsed_ = true;
        return true;
#else
        return false;
#endif
    }
    const bool negative = first == '-';
    const std::uint32_t digits = len - (negative ? 1 : 0);
    if (digits == 0 || digits > 8) return false;
    // Eight characters at once: the number's digits moved to the top, zeros (leading zeros)
    // below them, every one of them checked to be a digit.
    std::uint64_t word;
    std::memcpy(&word, text + (negative ? 1 : 0), 8);
    word = (word ^ 0x3030303030303030ull) << (8 * (8 - digits));
    if ((((word + 0x7676767676767676ull) | word) & 0x8080808080808080ull) != 0) return false;
    word = word * 10 + (word >> 8);
    word = (((word & 0x000000FF000000FFull) * (100 + (1000000ull << 32))) +
            (((word >> 16) & 0x000000FF000000FFull) * (1 + (10000ull << 32)))) >>
           32;
    // Negative zero keeps its sign through the full syntax.
    if (negative && word == 0) return false;
    const auto whole = static_cast<std::int32_t>(word);
    payload_ = static_cast<std::uint32_t>(negative ? -whole : whole);
    parseRuns_ = parseRuns_ < 15 ? parseRuns_ + 1 : 15;
    numberForm_ = static_cast<std::uint8_t>(NumberForm::INT32);
    SetKind(Type::NUMBER);
    SetMode(Mode::NUMBER);
    parsed_ = true;
    return true;
}

void JSONObject::ParseSelf(bool immediate, std::vector<JSONObject*>* pending) {
    if (mode() == Mode::TREE && hasSource_ && inArena_ && ParseLeaf()) return;
    if (parseRuns_ < 15) ++parseRuns_;
    if (!hasSource_) {
        SetKind(Type::NULL_);
        parsed_ = true;
        return;
    }
    // A compact node is parsed once; the full form takes every result itself.
    JSONExtra* extra = mode() == Mode::EXTRA ? extra_ : nullptr;
    if (mode() == Mode::KIDS) {
        // Taken apart by the scan of an enclosing value, which set its kind.
        if (immediate) {
            JSONTree& tree = ArenaTree();
            JSONBlock* block = Block();
            for (std::uint32_t k = 0; k < block->count; ++k) pending->push_back(tree.Node(block, k));
        }
        parsed_ = true;
        return;
    }
    std::string_view text = baseString();
    if (text.empty()) {
        parsed_ = true;
        return;
    }
    // The kinds start differently, so the first character picks the one test that can match,
    // in the order of the full list: bool, null, string, number, array or object.
    const char first = text.front();
    const bool maybeWord = first == 't' || first == 'f' || first == 'T' || first == 'F' || first == 'n';
    if (maybeWord && (EqualsIgnoreCase(text, "true") || EqualsIgnoreCase(text, "false"))) {
        SetKind(Type::BOOL);
        if (extra) extra->b = text.size() == 4;
        parsed_ = true;
        return;
    }
    if (maybeWord && text == "null") {
        SetKind(Type::NULL_);
        parsed_ = true;
        return;
    }
    if (first == '"') {
        SetKind(Type::STRING);
        std::string_view inner = text.size() >= 2 ? text.substr(1, text.size() - 2) : std::string_view();
        const bool escaped = inner.find('\\') != std::string_view::npos;
        if (extra) {
            extra->strOwned = escaped;
            if (escaped) extra->str = jsontext::Unescape(inner);
        } else if (escaped) {
            payload_ = ArenaTree().NewEscaped(jsontext::Unescape(inner));
            SetMode(Mode::ESCAPED);
        }
        parsed_ = true;
        return;
    }
    // Most numbers of a reply are small integers: kept as they are, without the way through a
    // double (negative zero keeps its sign through the full syntax).
    if (!extra && text.size() <= 10) {
        const bool negative = first == '-';
        std::size_t i = negative ? 1 : 0;
        std::int64_t whole = 0;
        const std::size_t digits = text.size() - i;
        if (digits > 0 && digits <= 9) {
            for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) whole = whole * 10 + (text[i] - '0');
            if (i == text.size() && !(negative && whole == 0)) {
                SetKind(Type::NUMBER);
                SetMode(Mode::NUMBER);
                numberForm_ = static_cast<std::uint8_t>(NumberForm::INT32);
                payload_ = static_cast<std::uint32_t>(static_cast<std::int32_t>(negative ? -whole : whole));
                parsed_ = true;
                return;
            }
        }
    }
    double number = 0;
    if (first != '[' && first != '{' && jsontext::ParseNumber(text, number)) {
        SetKind(Type::NUMBER);
        if (extra)
            extra->n = number;
        else
            StoreNumber(ArenaTree(), number);
        parsed_ = true;
        return;
    }
    if (first == '[') {
        SetKind(Type::ARRAY);
    } else if (first == '{') {
        SetKind(Type::OBJECT);
    } else {
        SetKind(Type::NULL_);
        engine::Log::Warning("improper JSON formatting:" +
                             std::string(extra && extra->strOwned ? extra->str : ""));
        return;
    }
    JSONTree* tree = extra ? extra->tree : &ArenaTree();
    if (!tree) {
        // Only text read into a tree has children.
        parsed_ = true;
        return;
    }
    JSONBlock* block = TakeChildren(*tree, extra);
    if (immediate) {
        for (std::uint32_t k = 0; k < block->count; ++k) pending->push_back(tree->Node(block, k));
    }
    if (extra) StoreChildrenInto(*extra, *tree, block, kind() == Type::OBJECT);
    parsed_ = true;
}

// The children a scan of an enclosing value already took apart, or those of a scan of this text.
JSONBlock* JSONObject::TakeChildren(JSONTree& tree, JSONExtra* extra) {
    const bool isObject = kind() == Type::OBJECT;
    if (extra) {
        if (JSONBlock* block = std::exchange(extra->prebuilt, nullptr)) return block;
        const auto base = static_cast<std::uint32_t>(extra->source.data() - tree.text->data());
        return tree.BlockAt(JSONScanner::Scan(tree, extra->source, base, isObject, this == tree.root));
    }
    if (mode() != Mode::KIDS) {
        // A reply's fields are mostly read one by one: its own scan leaves the values whole.
        payload_ = JSONScanner::Scan(tree, baseString(), span_.off, isObject, this == tree.root);
        SetMode(Mode::KIDS);
    }
    return Block();
}

}  // namespace VyxCore::Data
