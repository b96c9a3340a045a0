/*
 * Runs the command line's detect and import over saved files or over browser pages. Each page's
 * text is loaded into an ImportPipeline, which cleans and recognises it. The chosen kind is
 * checked against ImportActionRules, using the stored team and season numbers and the squad size.
 * The options are then set on the pipeline before Run. The static Detect and BrowserRows open
 * their own DbConnection, while instances use the TLRDB and settings they were given. Every
 * failure is reported through Prompts, and the methods return 0 or 1.
 */
#include "import/ImportCommand.h"

#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "core/SystemClock.h"
#include "import/BrowserPages.h"
#include "import/ImportActionRules.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/ImportQueries.h"
#include "import/PageFile.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/TLRDB.h"

#include <new>

namespace {

bool readPage(const QString& file, QString& text, Prompts& prompts) {
    QString error;
    if (PageFile::Read(file, text, error))
        return true;
    // The reason comes from PageFile and is prefixed with the file name, so a run over many files
    // shows which one failed.
    prompts.error(QStringLiteral("cannot read %1: %2").arg(file, error));
    return false;
}

// Cleans and recognises a page; false (reported) when it could not be read into tokens at all.
bool loadPage(ImportPipeline& pipeline, const QString& file, const QString& text,
              Prompts& prompts) {
    QString error;
    // A very large page can exhaust memory while being tokenised; bad_alloc is turned into an
    // ordinary read error so the caller reports it instead of the exception propagating.
    try {
        pipeline.LoadSource(text);
        error = pipeline.PageReadError();
    } catch (const std::bad_alloc&) {
        error = ImportMessages::PageOutOfMemory();
    }
    if (error.isEmpty())
        return true;
    prompts.error(QStringLiteral("cannot read %1: %2").arg(file, error));
    return false;
}

} // namespace

int ImportCommand::Detect(const QStringList& files, Prompts& prompts, const PrintLine& print) {
    // Recognising a page reads nothing from the database.
    DbConnection connection;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    SystemClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    // One failing file does not stop detection: for files a, b (unreadable) and c, lines are
    // printed for a and c, and the result is 1.
    int result = 0;
    for (const QString& file : files) {
        QString text;
        if (!readPage(file, text, prompts) || !loadPage(pipeline, file, text, prompts)) {
            result = 1;
            continue;
        }
        print(file + QStringLiteral(": ") + ImportKinds::Name(pipeline.DetectedKind()));
    }
    return result;
}

ImportCommand::ImportCommand(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                             const Clock& clock)
    : m_db(db), m_settings(settings), m_prompts(prompts), m_clock(clock) {}

int ImportCommand::Import(const QStringList& files, const Options& options,
                          const PrintLine& print) {
    // One pipeline serves every file; each loadPage replaces the source it holds before the file
    // is imported.
    ImportPipeline pipeline(m_db, m_settings, m_prompts, m_clock);
    for (const QString& file : files) {
        QString text;
        if (!readPage(file, text, m_prompts) || !loadPage(pipeline, file, text, m_prompts))
            return NotImported(file);
        // ImportLoaded has already reported the file through NotImported, so this returns without
        // a second message.
        if (ImportLoaded(pipeline, file, options, print) != 0)
            return 1;
    }
    return 0;
}

int ImportCommand::ImportLoaded(ImportPipeline& pipeline, const QString& file,
                                const Options& options, const PrintLine& print) {
    const TImportKind detected = pipeline.DetectedKind();
    // --as replaces the detected kind, and that chosen kind is the one whose enabling rules are
    // checked.
    const TImportKind chosen = options.hasKind ? options.kind : detected;
    if (!ChosenKindEnabled(chosen))
        return NotImported(file);
    pipeline.SetChosenKind(chosen);
    // The window preselects the type the page suggests; --match-type replaces it.
    pipeline.SetMatchType(options.matchType >= 0 ? options.matchType
                                                 : pipeline.ProposedMatchType());
    pipeline.SetBotOpponent(options.botOpponent);
    // The week stays invalid unless --nets-week equals one of the offered dates; an invalid week
    // is what the pipeline gets when no week was given.
    QDate week;
    QStringList offeredWeeks;
    for (const NetsWeek& offered : pipeline.NetsWeeks()) {
        offeredWeeks << offered.date.toString(Qt::ISODate);
        if (offered.date == options.netsWeek)
            week = offered.date;
    }
    // A week the window does not offer cannot be chosen there either.
    if (detected == ikNets && options.netsWeek.isValid() && !week.isValid()) {
        m_prompts.error(QStringLiteral("--nets-week %1 is not a week a nets page can be filed "
                                       "under now; the weeks are %2")
                            .arg(options.netsWeek.toString(Qt::ISODate),
                                 offeredWeeks.join(QStringLiteral(", "))));
        return NotImported(file);
    }
    pipeline.SetNetsWeek(week);
    // Run gets the text loaded by loadPage, read back from the pipeline.
    const ImportOutcome outcome = pipeline.Run(pipeline.Source());
    if (!outcome.imported)
        return NotImported(file);
    // The printed name is the detected kind, even when --as chose another one.
    print(QStringLiteral("imported ") + ImportKinds::Name(pipeline.DetectedKind()) +
          QStringLiteral(": ") + file);
    return 0;
}

QList<TBrowserData> ImportCommand::BrowserRows(BrowserPages& browser, Prompts& prompts) {
    // Recognising a page reads nothing from the database.
    DbConnection connection;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    SystemClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    const QList<TBrowserData> rows = pipeline.BrowserRows(browser);
    // When nothing is listed, the browser's own reason, if any, follows NoBrowsers on a line of
    // its own, for example the "not running" message with its port.
    if (rows.isEmpty()) {
        const QString failure = browser.Failure();
        prompts.error(failure.isEmpty() ? ImportMessages::NoBrowsers()
                                        : ImportMessages::NoBrowsers() + QLatin1Char('\n') + failure);
    }
    return rows;
}

int ImportCommand::ImportBrowserPage(BrowserPages& browser, const QString& addressPart,
                                     const Options& options, const PrintLine& print) {
    const QList<TBrowserData> rows = BrowserRows(browser, m_prompts);
    TBrowserData row;
    // An empty list was already reported by BrowserRows, and PickBrowserRow reports its own
    // failures, so only the code is returned here.
    if (rows.isEmpty() || !PickBrowserRow(rows, addressPart, row))
        return 1;
    // A page marked too large is refused before any parsing, with the size limit in the message.
    if (row.TooLarge) {
        m_prompts.error(ImportMessages::PageTooLarge());
        return NotImported(row.Address);
    }
    // Unlike BrowserRows, which only recognises pages, this pipeline works on the instance's
    // database, because the page is stored.
    ImportPipeline pipeline(m_db, m_settings, m_prompts, m_clock);
    if (!loadPage(pipeline, row.Address, row.Text, m_prompts))
        return NotImported(row.Address);
    return ImportLoaded(pipeline, row.Address, options, print);
}

// The page to import: the one whose address contains the text, else the one recognised page.
// More than one, or none, is reported with the addresses to choose from.
bool ImportCommand::PickBrowserRow(const QList<TBrowserData>& rows, const QString& addressPart,
                                   TBrowserData& picked) {
    QList<TBrowserData> candidates;
    for (const TBrowserData& row : rows) {
        // With a text, rows match on the address alone, whatever their kind. Without one, only
        // recognised rows count: rows of kinds Squad and ikNone give one candidate, the Squad row,
        // which is picked.
        if (addressPart.isEmpty() ? row.Kind != ikNone
                                  : row.Address.contains(addressPart, Qt::CaseInsensitive))
            candidates << row;
    }
    if (candidates.size() == 1) {
        picked = candidates.first();
        return true;
    }
    QStringList addresses;
    // When no row matched, every listed address is shown so that the user can choose a --url text.
    for (const TBrowserData& row : candidates.isEmpty() ? rows : candidates)
        addresses << row.Address;
    const QString list = addresses.join(QStringLiteral(", "));
    if (!addressPart.isEmpty() && candidates.isEmpty())
        m_prompts.error(QStringLiteral("no open page of the game has an address containing "
                                       "\"%1\"; the pages are %2")
                            .arg(addressPart, list));
    else if (!addressPart.isEmpty())
        m_prompts.error(QStringLiteral("%1 open pages have an address containing \"%2\": %3; "
                                       "give more of the address with --url")
                            .arg(candidates.size())
                            .arg(addressPart, list));
    else if (candidates.isEmpty())
        m_prompts.error(ImportMessages::NotRecognised() +
                        QStringLiteral(": none of the open pages of the game (%1)").arg(list));
    else
        m_prompts.error(QStringLiteral("%1 open pages are recognised: %2; choose one with --url "
                                       "TEXT")
                            .arg(candidates.size())
                            .arg(list));
    return false;
}

// The last word of a run that stopped: which of the files it stopped at.
int ImportCommand::NotImported(const QString& file) {
    m_prompts.error(QStringLiteral("%1 was not imported").arg(file));
    return 1;
}

// The kinds without an Import action (none, fixtures) go on to the pipeline, which refuses them
// with the window's own message.
bool ImportCommand::ChosenKindEnabled(TImportKind chosen) {
    // Kinds without an action pass this check, so the pipeline gives its own refusal.
    if (!ImportKinds::HasAction(chosen))
        return true;
    int team = 0;
    int season = 0;
    try {
        team = m_settings.integer(SettingsKeys::TeamNumber);
        season = m_settings.integer(SettingsKeys::SeasonNumber);
    } catch (const DbError& e) {
        // Without the team and season the rules cannot be applied, and guessing 0 would give a
        // false "import the pavilion first".
        m_prompts.error(ImportMessages::ImportProblem() + e.message());
        return false;
    }
    int players = 0;
    // A failed squad count counts as no players. This turns off nets, match and summary imports
    // but leaves the other kinds available.
    try {
        players = ImportQueries(m_db.connection()).SquadPlayerCount(team);
    } catch (const DbError&) {
        players = 0;
    }
    // For example, season 3 with team 0 enables only the pavilion, so choosing a squad page
    // reaches the "import the pavilion first" message below.
    if (ImportActionRules::For(team, season, players).Enabled(chosen))
        return true;
    if (season == 0)
        m_prompts.error(ImportMessages::NoSeasonNumber());
    else if (team == 0)
        m_prompts.error(ImportMessages::ImportPavilionFirst(chosen));
    else
        m_prompts.error(ImportKinds::WindowCaption(chosen) +
                        QStringLiteral(" is not available: import the squad first"));
    return false;
}
