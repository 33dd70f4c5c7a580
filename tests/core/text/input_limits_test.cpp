#include "core/text/input_limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace solvara {
namespace {

TEST(InputLimits, EachLimitSaysInWordsWhatItTakes) {
    struct Case {
        InputLimit limit;
        const char* range;
        const char* message;
    };
    const Case cases[] = {
        {input_limits::temperature, "from 0 to 100", "Enter a number between 0 and 100."},
        {input_limits::concentration, "of 0 or more", "Enter a number that is not negative."},
        {input_limits::finalVolume, "above 0", "Enter a number above 0."},
        {input_limits::defaultVolume, "above 0 and up to 10",
         "Enter a number above 0 and up to 10."},
        {input_limits::daviesC, "from -1 to 0", "Enter a number between -1 and 0."},
        {input_limits::anyNumber, "of any value", "Enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        EXPECT_EQ(c.limit.rangeText(), c.range);
        EXPECT_EQ(c.limit.entryMessage(), c.message);
    }
}

TEST(InputLimits, BoundsAreKeptExactlyAndNoNumberIsNeverInside) {
    EXPECT_TRUE(input_limits::pH.contains(0));
    EXPECT_TRUE(input_limits::pH.contains(14));
    EXPECT_FALSE(input_limits::pH.contains(std::nextafter(14.0, 15.0)));
    EXPECT_FALSE(input_limits::pH.contains(-1e-300));
    EXPECT_FALSE(input_limits::finalVolume.contains(0));
    EXPECT_TRUE(input_limits::finalVolume.contains(1e-300));
    EXPECT_FALSE(input_limits::anyNumber.contains(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(input_limits::concentration.contains(std::numeric_limits<double>::quiet_NaN()));
}

TEST(InputLimits, AScaledLimitHoldsTheSameQuantityInTheSmallerUnit) {
    const InputLimit millimolar = input_limits::defaultConcentration.scaled(1000);
    EXPECT_TRUE(millimolar.contains(1000));
    EXPECT_FALSE(millimolar.contains(1000.5));
    EXPECT_EQ(millimolar.entryMessage(), "Enter a number between 0 and 1000.");
}

}  // namespace
}  // namespace solvara
