/*
 * Checks VersionNumber::isNewerThan. It compares dotted versions part by part from the major
 * number, as integers, with missing or non-numeric parts counted as 0.
 */
#include "service/VersionNumber.h"

#include <gtest/gtest.h>

TEST(VersionNumber, ANewerVersionIsGreaterNumberByNumberFromTheMajor) {
    struct Case {
        const char* current;
        const char* program;
        bool newer;
    };
    const Case cases[] = {
        {"1.5.0.0", "2.0.0.0", false},
        {"0.59.68.0", "0.59.67.156", true},
        {"1.0.0.0", "1.0.0.0", false},
        {"1.0.0.1", "1.0.0.0", true},
        {"1.10.0.0", "1.9.0.0", true}, // numbers, not texts
        {"1.0", "1.0.0.0", false},      // missing parts count as 0
        {"1.0.0.x", "1.0.0.0", false},  // a part that is not a number counts as 0
        {"", "0.0.0.0", false},
        {"2", "1.9.9.9", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VersionNumber(QLatin1String(c.current)).isNewerThan(VersionNumber(QLatin1String(c.program))),
                  c.newer)
            << c.current << " vs " << c.program;
}
