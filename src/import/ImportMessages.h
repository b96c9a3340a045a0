#pragma once

#include "import/TImportKind.h"
#include "import/THyperParse.h"

#include <QString>

// The texts the import shows, in one place so that the window, the command line and the tests
// use the very same words.
namespace ImportMessages {

inline QString NoImportData() {
    return QStringLiteral("No Import Data Available");
}
inline QString InvalidImportData() {
    return QStringLiteral("Invalid Import Data");
}
inline QString NoPageHeader() {
    return QStringLiteral("Unable to Find Page Header");
}

inline QString InputSomeData() {
    return QStringLiteral("Please Input Some Data to Import");
}
inline QString NotRecognised() {
    return QStringLiteral("The Import Data is not recognised by the System");
}
inline QString FixturesRefused() {
    return QStringLiteral("The System does not currently support the importing of the fixtures "
                          "page.\r\nTo Import matches go to the matchinfo page");
}
inline QString KindMismatch() {
    return QStringLiteral("The Import Data Does not match the import Type Do you wish to continue "
                          "with the import?");
}
// The kind of a page in words, as the import window and the browser list name it.
inline QString KindFound(TImportKind kind) {
    switch (kind) {
    case ikPavilion: return QStringLiteral("Pavilion");
    case ikSquad: return QStringLiteral("Squad");
    case ikNets: return QStringLiteral("Nets");
    case ikMatch: return QStringLiteral("Match");
    case ikFixtures: return QStringLiteral("Fixtures");
    case ikMatchSummary: return QStringLiteral("Match Summary");
    case ikGround: return QStringLiteral("Ground");
    case ikClubInfo: return QStringLiteral("Club");
    case ikPlayer: return QStringLiteral("Player");
    default: return QStringLiteral("Unknown");
    }
}
// The question, with the kind that was found on a line of its own.
inline QString KindMismatch(TImportKind found) {
    return KindMismatch() + QStringLiteral("\r\nThis page is: ") + KindFound(found);
}
inline QString DoNotAskAgain() {
    return QStringLiteral("Do not show this question again");
}
// OK on the scorecard of a stored match with another type than the stored one.
inline QString ChangeStoredMatchType(const QString& stored, const QString& chosen) {
    return QStringLiteral("This match is stored as a %1 match.\r\nDo you want to change its "
                          "competition to %2?")
        .arg(stored, chosen);
}
inline QString SelectMatchType() {
    return QStringLiteral("Please Select a Match Type from the List!");
}
inline QString SelectNetsWeek() {
    return QStringLiteral("Please Select a Date from the List!");
}
inline QString NetsAlreadyStored() {
    return QStringLiteral(
        "There are already nets assigned for this week.\r\nDo you wish to over write them?");
}
inline QString SummaryMatchMissing() {
    return QStringLiteral(
        "Unable to locate the Match for this Match Summary. Please Import the match first!");
}
// The reason follows on a line of its own.
inline QString ImportProblem() {
    return QStringLiteral("There was a problem Importing the Data\n");
}
inline QString OwnTeamNotInMatch() {
    return QStringLiteral("Unable to find your team in the match ");
}
inline QString NoSeasonNumber() {
    return QStringLiteral("No Season Number Found.\r\nGo To Settings and change the Season Number "
                          "to the correct value");
}
// A page of the team cannot be filed before the pavilion import has fixed the team.
inline QString ImportPavilionFirst(TImportKind kind) {
    return ImportKinds::WindowCaption(kind) +
           QStringLiteral(" is not available: import the pavilion first");
}
inline QString ImportAgain() {
    return QStringLiteral("The Data was Imported \r\nImport Again?");
}
inline QString ConfirmCancel() {
    return QStringLiteral("Are you sure you wish to cancel this import ?");
}
inline QString NoBrowsers() {
    return QStringLiteral("No IE Browsers found with ravelin data.");
}
// Why no browser page could be listed; shown on the line after NoBrowsers().
inline QString BrowserNotRunning(int port) {
    return QStringLiteral("No browser answers on 127.0.0.1 port %1. Start it with "
                          "--remote-debugging-port=%1.")
        .arg(port);
}
inline QString BrowserTimedOut(int port, int milliseconds) {
    return QStringLiteral("The browser on 127.0.0.1 port %1 did not answer within %2 s.")
        .arg(port)
        .arg(milliseconds / 1000.0);
}
inline QString BrowserListInvalid(int port) {
    return QStringLiteral("The program on 127.0.0.1 port %1 did not answer with a list of "
                          "browser pages.")
        .arg(port);
}
inline QString BrowserListFailed(int port, const QString& reason) {
    return QStringLiteral("The browser on 127.0.0.1 port %1 could not list its pages: %2")
        .arg(port)
        .arg(reason);
}
inline QString SelectBrowserPage() {
    return QStringLiteral("You must select a browser page");
}
inline QString SelectBrowserFirst() {
    return QStringLiteral("Select browser first.");
}

// A page larger than the tokenizer reads (THyperParse::MaxSourceLength), refused before it is
// read whole.
inline QString PageTooLarge() {
    return QStringLiteral("The page is too large to import: pages of more than %1 MB are refused")
        .arg(THyperParse::MaxSourceLength / (1024 * 1024));
}
inline QString PageOutOfMemory() {
    return QStringLiteral("There is not enough memory to read this page");
}

// The first line of the document view when it shows a page as its source text.
inline QString ShownAsSource() {
    return QStringLiteral("(This page is shown as its source text: it is too large or too deeply "
                          "nested to be shown as a page.)");
}

// Reading and storing the pages of a kind is added kind by kind; until then its import says so
// instead of pretending to succeed.
inline QString NotBuiltYet() {
    return QStringLiteral("(importing this kind of page is not available yet)");
}

} // namespace ImportMessages
