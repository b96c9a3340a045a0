#pragma once

#include <cstdint>

// Legible colour pairs, computed on 0xRRGGBB values (no alpha) so that any layer can use them.
// Contrast is the WCAG 2.x ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05), from 1 (the
// same colour) to 21 (black on white); 4.5 is the least that ordinary text should have.
class ContrastColours {
public:
    using Rgb = std::uint32_t;

    static constexpr double MinimumTextContrast = 4.5;
    static constexpr Rgb Black = 0x000000;
    static constexpr Rgb White = 0xffffff;

    // The WCAG relative luminance of an sRGB colour, 0 (black) to 1 (white).
    static double relativeLuminance(Rgb colour);
    static double contrastRatio(Rgb a, Rgb b);

    // The preferred colour when it reaches the minimum contrast against the other one, else the
    // preferred colour moved the least way towards white or black that reaches it; so a theme's
    // colour keeps its look wherever it can. Black or white always reaches 4.5 against any
    // colour, so the result always does.
    static Rgb legibleAgainst(Rgb preferred, Rgb other,
                              double minimum = MinimumTextContrast);
    // Black or white, whichever stands out more against the colour.
    static Rgb strongestAgainst(Rgb colour);

private:
    static Rgb mix(Rgb from, Rgb to, double share);
};
