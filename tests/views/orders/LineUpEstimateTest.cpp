#include "views/orders/LineUpEstimate.h"

#include <gtest/gtest.h>

namespace {

// The word is that of the whole part, held inside the scale; the number is the value itself.
TEST(LineUpEstimate, TextIsTheWordOfTheWholePartAndTheValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "useless (0.00)"},         {9.5, "strong (9.50)"},
        {6.818181, "competent (6.82)"}, {12.999, "remarkable (13.00)"},
        {20, "elite (20.00)"},         {21, "elite (21.00)"},
        {23.75, "elite (23.75)"},      {-0.25, "useless (-0.25)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineUpEstimate::text(c.value), QLatin1String(c.text)) << c.value;
}

} // namespace
