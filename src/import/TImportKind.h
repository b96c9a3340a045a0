#pragma once

#include <QString>
#include <array>

// The kinds of page the import knows; the numbers are those of the import window, the main
// window's Import actions and the imported-kind flags.
enum TImportKind : int {
    ikNone = 0, // not recognised
    ikPavilion = 1,
    ikSquad = 2,
    ikNets = 3,
    ikMatch = 4,
    ikFixtures = 5, // recognised so that it can be refused, never imported
    ikMatchSummary = 6,
    ikGround = 7,
    ikClubInfo = 8,
    ikPlayer = 9,
};

namespace ImportKinds {

constexpr int Count = 10; // ikNone to ikPlayer

// The order in which the importers are asked whether they recognise a page.
constexpr std::array<TImportKind, 9> RecognitionOrder = {ikPavilion,     ikSquad,    ikNets,
                                                         ikMatchSummary, ikMatch,    ikFixtures,
                                                         ikGround,       ikClubInfo, ikPlayer};

// The command line's word for a kind: none pavilion squad nets match fixtures summary ground
// club player.
QString Name(TImportKind kind);
// The kind of a command-line word; ok is false for an unknown word.
TImportKind FromName(const QString& name, bool* ok = nullptr);
// The import window's caption for a chosen kind ("Import Squad"); empty for 0 and 5.
QString WindowCaption(TImportKind kind);
// The page title text marked in the shown page when a page of this kind arrives under another
// chosen kind; empty when nothing is marked.
QString TitleMark(TImportKind kind);
// True for the kinds that have an Import action in the main window (all but 0 and 5).
bool HasAction(TImportKind kind);
// A number from 0 to 9 as a kind; anything else is ikNone.
TImportKind FromNumber(int number);

} // namespace ImportKinds
