/*
 * Maps each import kind to its command-line word, its import-window caption and the page-title
 * text marked for it, and turns numbers and words back into kinds. Name and WindowCaption pass the
 * kind through FromNumber before indexing, so a value outside 0 to 9 reads entry 0 instead of
 * running past the tables.
 */
#include "import/TImportKind.h"

namespace {
// Indexed by kind number, so each word must stay at its kind's position; FromName depends on this
// order too.
const char* const Names[ImportKinds::Count] = {"none",     "pavilion", "squad",  "nets", "match",
                                               "fixtures", "summary",  "ground", "club", "player"};
// Kinds 0 and 5 have empty captions because they have no import action.
const char* const Captions[ImportKinds::Count] = {"",
                                                  "Import Pavilion",
                                                  "Import Squad",
                                                  "Import Nets",
                                                  "Import Matches",
                                                  "",
                                                  "Import Match Summary",
                                                  "Import Ground",
                                                  "Import Club Information",
                                                  "Import Player Information"};
} // namespace

namespace ImportKinds {

QString Name(TImportKind kind) {
    return QLatin1String(Names[FromNumber(kind)]);
}

// Compares exactly and case-sensitively with each word in turn; "none" is a known word, so it
// returns ikNone with ok set to true, while an unknown word returns ikNone with ok false.
TImportKind FromName(const QString& name, bool* ok) {
    for (int i = 0; i < Count; ++i) {
        if (name == QLatin1String(Names[i])) {
            if (ok)
                *ok = true;
            return TImportKind(i);
        }
    }
    if (ok)
        *ok = false;
    return ikNone;
}

QString WindowCaption(TImportKind kind) {
    return QLatin1String(Captions[FromNumber(kind)]);
}

// Kinds with no case here (none, fixtures, player) and out-of-range values give an empty string.
QString TitleMark(TImportKind kind) {
    switch (kind) {
    case ikPavilion:
        return QStringLiteral(" \u00bb Pavilion");
    case ikSquad:
        return QStringLiteral("Ravelin \u00bb Squad Details");
    case ikNets:
        return QStringLiteral("Ravelin \u00bb Nets");
    case ikMatch:
    case ikMatchSummary:
    case ikClubInfo:
        return QStringLiteral("Ravelin \u00bb ");
    case ikGround:
        return QStringLiteral("\u00bb Ground");
    default:
        return {};
    }
}

bool HasAction(TImportKind kind) {
    // The FromNumber check rejects out-of-range values, which become ikNone and so no longer equal
    // kind.
    return kind != ikNone && kind != ikFixtures && FromNumber(kind) == kind;
}

// For example, 9 gives ikPlayer, while 10 or -1 give ikNone.
TImportKind FromNumber(int number) {
    return number >= 0 && number < Count ? TImportKind(number) : ikNone;
}

} // namespace ImportKinds
