#pragma once
// A seedable random source. RandomSource lives in the engine (seeded from EngineOptions);
// Random is its static facade.
#include <cstdint>

#include "engine/Vector.h"

namespace engine {

class RandomSource {
  public:
    explicit RandomSource(std::uint32_t seed) { InitState(seed); }
    void InitState(std::uint32_t seed);
    // [min, max) for integers (min when max <= min); [min, max] for floats.
    int Range(int min, int max);
    float Range(float min, float max);
    // [0, 1].
    float value();
    Vector3 insideUnitSphere();
    Vector2 insideUnitCircle();

  private:
    std::uint64_t Next();
    std::uint64_t state_[2] = {0, 0};
};

class Random {
  public:
    static void InitState(std::uint32_t seed);
    static int Range(int min, int max);
    static float Range(float min, float max);
    static float value();
    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
};

}  // namespace engine
