#pragma once

#include "import/TBrowserData.h"
#include "import/TImportKind.h"

#include <QDate>
#include <QStringList>
#include <functional>

class BrowserPages;
class Clock;
class ImportPipeline;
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

    // The game's pages open in the browser, cleaned and recognised as "Copy From Browser" lists
    // them. None (reported, with the reason the browser gave) when there are none.
    static QList<TBrowserData> BrowserRows(BrowserPages& browser, Prompts& prompts);

    // Imports the open page of the game whose address contains addressPart (ignoring case), or,
    // without addressPart, the one page that is recognised; prints "imported KIND: ADDRESS".
    // 0 when imported, else 1 with the reason reported.
    int ImportBrowserPage(BrowserPages& browser, const QString& addressPart, const Options& options,
                          const PrintLine& print);

private:
    bool ChosenKindEnabled(TImportKind chosen);
    // The steps of OK for the page just loaded into the pipeline, named by name.
    int ImportLoaded(ImportPipeline& pipeline, const QString& name, const Options& options,
                     const PrintLine& print);
    bool PickBrowserRow(const QList<TBrowserData>& rows, const QString& addressPart,
                        TBrowserData& picked);
    int NotImported(const QString& file);

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
};
