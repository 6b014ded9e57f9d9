/*
 * Tests MOONCAP_ASSERT as the build has it, switched on or off, with a counter in the condition to
 * show whether it ran.
 */
#include "engine/core/Assert.h"

#include <gtest/gtest.h>

namespace {
int g_Evaluations = 0;
bool Wired(bool wired) {
    ++g_Evaluations;
    return wired;
}
} // namespace

#if defined(MOONCAP_ASSERTS) && MOONCAP_ASSERTS

TEST(AssertDeathTest, AFailedCheckNamesItsPlaceAndWhatWasForgottenAndStops) {
    // This style runs the test binary afresh for the death test, which is sturdier when threads
    // exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MOONCAP_ASSERT(Wired(false) && "the scene builder gives the tutorial its hand"),
                 "assert_test\\.cpp:[0-9]+: assertion failed: Wired\\(false\\) && \"the scene builder gives the "
                 "tutorial its hand\"");
}

TEST(AssertTest, AHoldingCheckGoesOnAfterEvaluatingOnce) {
    // Reset first, since the counter is shared.
    g_Evaluations = 0;
    MOONCAP_ASSERT(Wired(true) && "present");
    EXPECT_EQ(g_Evaluations, 1);
}

#else

TEST(AssertTest, OffInReleaseTheConditionIsNotEvenEvaluated) {
    g_Evaluations = 0;
    MOONCAP_ASSERT(Wired(false) && "absent");
    EXPECT_EQ(g_Evaluations, 0);
}

#endif
