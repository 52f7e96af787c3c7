/*
 * Expands a 32-bit seed into 128 bits of state, from which every integer, float and point is
 * drawn. The static facade forwards to the current engine's source, so its callers share one
 * sequence: an extra draw shifts all later results.
 */
#include "engine/Random.h"

#include "engine/Engine.h"

namespace engine {
namespace {

// Advances x in place, so successive calls give different words; the mixing is one-to-one, so
// InitState can't leave both state words zero, where Next() would stay stuck at 0.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomSource::InitState(std::uint32_t seed) {
    std::uint64_t x = seed;
    state_[0] = SplitMix(x);
    state_[1] = SplitMix(x);
}

// xorshift128+: small, fast and the same on every platform.
std::uint64_t RandomSource::Next() {
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened to 64 bits because max - min can overflow an int. Range(3, 7) has span 4, giving 3
    // to 6.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::value() {
    // The top 24 bits fit a float exactly; 0xFFFFFF gives exactly 1.
    return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector3 RandomSource::insideUnitSphere() {
    // Points outside the ball are redrawn, so the number of draws varies.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

Vector2 RandomSource::insideUnitCircle() {
    for (;;) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

void Random::InitState(std::uint32_t seed) {
    Engine::Current().random().InitState(seed);
}
int Random::Range(int min, int max) {
    return Engine::Current().random().Range(min, max);
}
float Random::Range(float min, float max) {
    return Engine::Current().random().Range(min, max);
}
float Random::value() {
    return Engine::Current().random().value();
}
Vector3 Random::insideUnitSphere() {
    return Engine::Current().random().insideUnitSphere();
}
Vector2 Random::insideUnitCircle() {
    return Engine::Current().random().insideUnitCircle();
}

}  // namespace engine
