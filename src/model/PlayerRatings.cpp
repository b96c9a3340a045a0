/*
 * Computes the four player ratings under three algorithms from a player's values. rating picks the
 * algorithm by skillType. simple and tarks turn the percent weights into fractions through
 * weights, and tarks also picks each rating's primary, secondary and form values through
 * tarksTerms. reportersSummary uses only levels, sub-levels, form and fitness, with no weights. No
 * state is kept between calls.
 */
#include "model/PlayerRatings.h"

#include "model/PlayerModelSettings.h"

namespace {
// These are weight fractions as weights() fills them: primary, secondary, stamina, experience,
// form and fitness, in that order.
struct Weights {
    double p, s, t, e, f, l;
};

// Turns each percent into a fraction, so a weight of 75 becomes 0.75.
Weights weights(const PlayerModelSettings& settings) {
    return {settings.primaryPercent / 100.0, settings.secondaryPercent / 100.0,
            settings.staminaPercent / 100.0, settings.experiencePercent / 100.0,
            settings.formPercent / 100.0,    settings.fitnessPercent / 100.0};
}

// A weighted mean; with every weight at 0 there is nothing to weigh and the part counts 0
// (instead of dividing by zero).
double weightedMean(double sum, double weightSum) {
    return weightSum == 0 ? 0.0 : sum / weightSum;
}

// The primary, secondary and form values each rating of "Tarks Algo" uses.
struct TarksTerms {
    double primary, secondary, form;
};

// Batting and fielding pair with concentration and batting form; bowling and wicket keeping pair
// with consistency and bowling form.
TarksTerms tarksTerms(PlayerRatings::Kind kind, const PlayerRatings::Inputs& in) {
    switch (kind) {
    case PlayerRatings::Kind::Batting:
        return {in.batting, in.concentration, in.battingForm};
    case PlayerRatings::Kind::Bowling:
        return {in.bowling, in.consistency, in.bowlingForm};
    case PlayerRatings::Kind::Fielding:
        return {in.fielding, in.concentration, in.battingForm};
    case PlayerRatings::Kind::Wicket:
        return {in.wicket, in.consistency, in.bowlingForm};
    }
    // This is reached only for a Kind value outside the enum, and it gives all zeros.
    return {};
}
} // namespace

std::optional<double> PlayerRatings::rating(Kind kind, const Inputs& in,
                                            const PlayerModelSettings& settings) {
    switch (settings.skillType) {
    case 1:
        return simple(kind, in, settings);
    case 2:
        return tarks(kind, in, settings);
    case 4:
        return reportersSummary(kind, in);
    default:
        return std::nullopt;
    }
}

double PlayerRatings::simple(Kind kind, const Inputs& in, const PlayerModelSettings& settings) {
    const Weights w = weights(settings);
    // Form and fitness are divided by eight times their weight, and a weight of 0 divides by 1.
    // With the form weight at 100%, the divisor is 8, so a form of 6 adds 0.75.
    const double fd = 8 * w.f == 0 ? 1.0 : 8 * w.f;
    const double ld = 8 * w.l == 0 ? 1.0 : 8 * w.l;
    const double fitness = in.fitness / ld;
    const double meanForm = (in.battingForm + in.bowlingForm) / 2;
    switch (kind) {
    case Kind::Batting:
        return weightedMean(in.batting * w.p + in.concentration * w.s + in.stamina * w.t +
                                in.experience * w.e,
                            w.p + w.s + w.t + w.e) +
               in.battingForm / fd + fitness;
    case Kind::Bowling:
        return weightedMean(in.bowling * w.p + in.consistency * w.s + in.stamina * w.t +
                                in.experience * w.e,
                            w.p + w.s + w.t + w.e) +
               in.bowlingForm / fd + fitness;
    case Kind::Fielding:
        // Fielding weighs concentration and consistency both with the secondary weight, and it has
        // no stamina or experience term.
        return weightedMean(in.fielding * w.p + in.concentration * w.s + in.consistency * w.s,
                            w.p + w.s + w.s) +
               meanForm / fd + fitness;
    // Wicket keeping, like fielding, adds the mean of batting and bowling form.
    case Kind::Wicket:
        return weightedMean(in.wicket * w.p + in.consistency * w.s + in.stamina * w.t +
                                in.experience * w.e,
                            w.p + w.s + w.t + w.e) +
               meanForm / fd + fitness;
    }
    return 0;
}

double PlayerRatings::tarks(Kind kind, const Inputs& in, const PlayerModelSettings& settings) {
    const Weights w = weights(settings);
    const TarksTerms t = tarksTerms(kind, in);
    // Worked example with stamina 10, primary 8, secondary 6, form 5, experience and fitness 0,
    // and every weight 100%: 10·0.5·6·8 = 240, plus 5, plus (10+6+8)/2.5 = 9.6, giving 254.6. The
    // primary value inside the bracket carries no weight.
    return in.stamina * 0.5 * t.secondary * t.primary * w.p + in.experience * w.e +
           in.fitness * w.l + t.form +
           (in.stamina * w.t + t.secondary * w.s + t.primary + in.experience * w.e) / 2.5;
}

double PlayerRatings::reportersSummary(Kind kind, const Inputs& in, int shift) {
    const double h = shift;
    double x = 0;
    double form = in.bowlingForm;
    switch (kind) {
    case Kind::Batting:
        // Three quarters come from the main skill and one quarter from the supporting skill, each
        // raised by the shift and its sub-level.
        x = (in.batting + h + in.subBatting) * 3 / 4 +
            (in.concentration + h + in.subConcentration) * 1 / 4;
        form = in.battingForm;
        break;
    case Kind::Bowling:
        x = (in.bowling + h + in.subBowling) * 3 / 4 +
            (in.consistency + h + in.subConsistency) * 1 / 4;
        break;
    case Kind::Fielding:
        // Fielding has no form term.
        x = in.fielding + h + in.subFielding;
        // Worked example: fielding 8, sub-level 0.5, shift 0 and fitness 8 give x = 8.5; the cut
        // is 8.5·2·5/100 = 0.85, so the rating is 7.65.
        return x - x * (10 - in.fitness) * 5 / 100;
    case Kind::Wicket:
        // The shift is not added here, so every shift gives the same wicket keeping value.
        x = (in.wicket + in.subWicket) * 3 / 4 + (in.consistency + in.subConsistency) * 1 / 4;
        break;
    }
    // Both cuts are taken of the same x.
    return x - x * (10 - form) * 5 / 100 - x * (10 - in.fitness) * 5 / 100;
}
