/*
 * Checks that cutting doubles to ints and adding ints give defined results for NaN, infinities and
 * overflow.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, CuttingIsDefinedForEveryReal) {
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(std::nan("")), 0);
    EXPECT_EQ(toInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-INFINITY), std::numeric_limits<int>::min());
    EXPECT_EQ(saturatingAdd(std::numeric_limits<int>::max(), 10), std::numeric_limits<int>::max());
}
