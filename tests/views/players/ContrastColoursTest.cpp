#include "views/players/ContrastColours.h"

#include <gtest/gtest.h>

namespace {

using CC = ContrastColours;

TEST(ContrastColoursTest, RatiosAreThoseOfTheWcagFormula) {
    const struct {
        CC::Rgb a;
        CC::Rgb b;
        double ratio;
    } cases[] = {
        {CC::Black, CC::White, 21.0},
        {CC::White, CC::White, 1.0},
        {0x777777, CC::White, 4.48}, // the well-known "just below AA" grey
        {0x0000ff, CC::White, 8.59},
        {0xffff00, CC::White, 1.07}, // a yellow marker on a white list
        {0x00ff00, CC::White, 1.37}, // lime
        {0x0000ff, 0x2e7d32, 1.68},  // a blue marker on a dark green selection
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CC::contrastRatio(c.a, c.b), c.ratio, 0.01) << std::hex << c.a << " " << c.b;
        EXPECT_DOUBLE_EQ(CC::contrastRatio(c.a, c.b), CC::contrastRatio(c.b, c.a));
    }
    EXPECT_DOUBLE_EQ(CC::relativeLuminance(CC::Black), 0.0);
    EXPECT_DOUBLE_EQ(CC::relativeLuminance(CC::White), 1.0);
}

TEST(ContrastColoursTest, LegibleColourKeepsAGoodColourAndMendsAPoorOne) {
    // Already legible: unchanged.
    EXPECT_EQ(CC::legibleAgainst(0x1e1e1e, CC::White), 0x1e1e1eu);
    EXPECT_EQ(CC::legibleAgainst(CC::White, 0x0000ff), CC::White);
    // Every pair reaches the minimum, whatever the colours.
    const CC::Rgb colours[] = {CC::Black, CC::White, 0x00ff00, 0xffff00, 0x0000ff, 0xff0000,
                               0x00ffff, 0xff00ff, 0x800080, 0x777777, 0x2e7d32, 0x3d8ee6,
                               0xe0a526, 0x2bb3a3, 0x808080};
    for (CC::Rgb preferred : colours) {
        for (CC::Rgb other : colours) {
            const CC::Rgb chosen = CC::legibleAgainst(preferred, other);
            EXPECT_GE(CC::contrastRatio(chosen, other), CC::MinimumTextContrast)
                << std::hex << preferred << " on " << other;
        }
    }
    // White text on lime turns dark rather than staying white.
    EXPECT_LT(CC::relativeLuminance(CC::legibleAgainst(CC::White, 0x00ff00)), 0.2);
    // A light theme's white background under a yellow marker text darkens instead.
    EXPECT_LT(CC::relativeLuminance(CC::legibleAgainst(CC::White, 0xffff00)), 0.2);
}

TEST(ContrastColoursTest, StrongestIsBlackOnLightAndWhiteOnDark) {
    EXPECT_EQ(CC::strongestAgainst(0xffff00), CC::Black);
    EXPECT_EQ(CC::strongestAgainst(0x00ff00), CC::Black);
    EXPECT_EQ(CC::strongestAgainst(0x0000ff), CC::White);
    EXPECT_EQ(CC::strongestAgainst(0x1c2333), CC::White);
}

} // namespace
