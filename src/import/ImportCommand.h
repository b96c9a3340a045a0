#pragma once

#include "import/TImportKind.h"

#include <QDate>
#include <QStringList>
#include <functional>

class Clock;
class Prompts;
class SettingsStore;
class TLRDB;

// The command line's "detect" and "import": saved pages run through the same pipeline as the
// import window's Paste and OK, one file after the other.
class ImportCommand {
public:
    using PrintLine = std::function<void(const QString& line)>;

    struct Options {
        bool hasKind = false; // --as KIND; without it the chosen kind is the detected one
        TImportKind kind = ikNone;
        int matchType = -1; // --match-type N; without it the type the page suggests
        bool botOpponent = false;
        QDate netsWeek; // --nets-week; must be one of the weeks the window offers
    };

    // Prints "FILE: KIND" for each file. 0, or 1 when a file could not be read (reported through
    // prompts).
    static int Detect(const QStringList& files, Prompts& prompts, const PrintLine& print);

    ImportCommand(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock);

    // Imports the files in order, printing "imported KIND: FILE" for each; stops at the first
    // failure (its message goes through prompts, followed by one naming the file). 0 when every
    // file was imported, else 1.
    // The Import actions' enabling rules apply to the chosen kind.
    int Import(const QStringList& files, const Options& options, const PrintLine& print);

private:
    bool ChosenKindEnabled(TImportKind chosen);
    int NotImported(const QString& file);

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
};
