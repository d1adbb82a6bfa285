/*
 * Pins which results of the checked arithmetic raise an error and which come back as plain values.
 * ErrorOf turns a raised error into one text, so class and wording are compared together, while
 * the last test catches by the base class to read the class name on its own.
 */
#include "runtime/FloatMath.h"
#include "runtime/Exceptions.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FloatMath, ReportsTheFlaggedErrorWithItsText) {
    const long double big = std::numeric_limits<long double>::max();
    EXPECT_EQ(ErrorOf<EZeroDivide>([] { CheckedDivide(1, 0); }),
              "EZeroDivide: Floating point division by zero");
    EXPECT_EQ(ErrorOf<EZeroDivide>([] { CheckedDivide(-1, 0); }),
              "EZeroDivide: Floating point division by zero");
    // Zero by zero has no defined quotient, so it counts as an invalid operation, unlike a nonzero
    // number divided by zero.
    EXPECT_EQ(ErrorOf<EInvalidOp>([] { CheckedDivide(0, 0); }),
              "EInvalidOp: Invalid floating point operation");
    // Each of the three operations gives twice the largest long double in magnitude, so no wider
    // intermediate type can hide the overflow from the caller.
    EXPECT_EQ(ErrorOf<EOverflow>([&] { CheckedMultiply(big, 2); }),
              "EOverflow: Floating point overflow");
    EXPECT_EQ(ErrorOf<EOverflow>([&] { CheckedSubtract(-big, big); }),
              "EOverflow: Floating point overflow");
    EXPECT_EQ(ErrorOf<EOverflow>([&] { CheckedDivide(big, 0.5L); }),
              "EOverflow: Floating point overflow");
}

TEST(FloatMath, UnderflowAndInexactResultsAreNotErrors) {
    const long double tiny = std::numeric_limits<long double>::min();
    // The square of the smallest normal number lies far below the range, yet the call must return
    // quietly.
    EXPECT_NO_THROW(CheckedMultiply(tiny, tiny));
    EXPECT_NO_THROW(CheckedDivide(tiny, 1e100L));
    EXPECT_EQ(CheckedDivide(1, 3), 1.0L / 3.0L);
    EXPECT_EQ(CheckedSubtract(10, 12.5L), -2.5L);
    EXPECT_EQ(CheckedMultiply(40, 1.5L), 60.0L);
}

TEST(FloatMath, ErrorsCarryTheirClassNames) {
    try {
        CheckedDivide(1, 0);
        FAIL();
    } catch (const Exception& e) {
        EXPECT_STREQ(e.ClassName(), "EZeroDivide");
    }
}

} // namespace
