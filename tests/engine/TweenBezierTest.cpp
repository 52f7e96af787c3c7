// A tween along a quadratic Bézier curve: its points, and the facing that follows the travel.
#include <gtest/gtest.h>

#include "engine/TweenBezier.h"

namespace {

using engine::QuadraticBezier;
using engine::Vector3;

TEST(QuadraticBezier, At_PassesThroughItsEndsAndBendsTowardTheControl) {
    const QuadraticBezier curve{{0, 0, 0}, {2, 1.031f, 0}, {4, -1, 0}};
    struct Case {
        double progress;
        Vector3 expected;
    };
    const Case cases[] = {
        {0.0, {0, 0, 0}},
        {1.0, {4, -1, 0}},
        // Half-way: a quarter of each end and half of the control.
        {0.5, {2, 0.25f * 0 + 0.5f * 1.031f + 0.25f * -1, 0}},
        // Outside 0..1 the ends hold.
        {-0.5, {0, 0, 0}},
        {1.5, {4, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        const Vector3 at = curve.At(c.progress);
        EXPECT_NEAR(at.x, c.expected.x, 1e-5);
        EXPECT_NEAR(at.y, c.expected.y, 1e-5);
        EXPECT_NEAR(at.z, c.expected.z, 1e-5);
    }
}

TEST(QuadraticBezier, Tangent_LeavesTowardTheControlAndArrivesFromIt) {
    const QuadraticBezier curve{{0, 0, 0}, {2, 2, 0}, {4, 0, 0}};
    const Vector3 start = curve.Tangent(0);
    const Vector3 end = curve.Tangent(1);
    EXPECT_FLOAT_EQ(start.x, 4);
    EXPECT_FLOAT_EQ(start.y, 4);
    EXPECT_FLOAT_EQ(end.x, 4);
    EXPECT_FLOAT_EQ(end.y, -4);
    EXPECT_FLOAT_EQ(curve.Tangent(0.5).y, 0) << "level at the top of the bend";
}

}  // namespace
