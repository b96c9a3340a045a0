/*
 * Computes WCAG luminance and contrast on 0xRRGGBB values. When a preferred colour lacks contrast,
 * it moves the colour towards white or black by channel mixing until the ratio is met.
 */
#include "views/players/ContrastColours.h"

#include <cmath>
#include <initializer_list>

namespace {
double channel(ContrastColours::Rgb colour, int shift) {
    const double c = double((colour >> shift) & 0xff) / 255.0;
    // Linearises one 8-bit sRGB channel, taken at shift 16, 8 or 0.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int mixChannel(ContrastColours::Rgb from, ContrastColours::Rgb to, int shift, double share) {
    const double a = double((from >> shift) & 0xff);
    const double b = double((to >> shift) & 0xff);
    // Mixes raw byte values, not linear light: share 0 gives from, and 0.5 between 0x00 and 0xff
    // gives 128.
    return int(std::lround(a + (b - a) * share));
}
} // namespace

double ContrastColours::relativeLuminance(Rgb colour) {
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

double ContrastColours::contrastRatio(Rgb a, Rgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

ContrastColours::Rgb ContrastColours::mix(Rgb from, Rgb to, double share) {
    return Rgb(mixChannel(from, to, 16, share)) << 16 | Rgb(mixChannel(from, to, 8, share)) << 8 |
           Rgb(mixChannel(from, to, 0, share));
}

ContrastColours::Rgb ContrastColours::strongestAgainst(Rgb colour) {
    // Ties go to black.
    return contrastRatio(Black, colour) >= contrastRatio(White, colour) ? Black : White;
}

ContrastColours::Rgb ContrastColours::legibleAgainst(Rgb preferred, Rgb other, double minimum) {
    // Drops any bits above the 24 colour bits, such as alpha.
    preferred &= 0xffffff;
    other &= 0xffffff;
    if (contrastRatio(preferred, other) >= minimum)
        return preferred;
    // Towards white and towards black, in small steps; the direction that gets there first wins.
    constexpr int Steps = 40;
    for (int step = 1; step <= Steps; ++step) {
        const double share = double(step) / Steps;
        // Each step of 1/40 tries white before black, so at equal distance white wins. Step 40
        // tries pure white and black, so only a minimum that neither reaches falls through.
        for (Rgb end : {White, Black}) {
            const Rgb candidate = mix(preferred, end, share);
            if (contrastRatio(candidate, other) >= minimum)
                return candidate;
        }
    }
    return strongestAgainst(other);
}
