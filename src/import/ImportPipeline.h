#pragma once

#include "import/TBrowserData.h"
#include "import/THyperParse.h"
#include "import/TImportKind.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>

class BrowserPages;
class Clock;
struct ImportContext;
class PageImporter;
class Prompts;
class SettingsStore;
class TClubInfoImport1;
class TFixturesImport1;
class TGroundImport1;
class TLRDB;
class TMatchImport1;
class TMatchSummaryImport1;
class TNetsImport1;
class TPavilionImport1;
class TPlayerImport1;
class TSquadImport1;

// The option control the user has to see to after an import stopped for want of a choice.
enum class ImportOption { None, MatchType, NetsWeek };

// How one run of the import ended.
struct ImportOutcome {
    bool imported = false;
    ImportOption focus = ImportOption::None;
};

// One training week the nets page can be filed under.
struct NetsWeek {
    QDate date;
    qint64 seconds = 0; // the date's integer form, as weekly rows are keyed
    bool hasNets = false;
    QString text; // short date, with " (has nets)" when nets are stored for it
};

// What the import window does with a page, without the window: cleaning the source,
// recognising its kind by asking the nine importers in turn, and on OK the kind question, the
// options of the kind, Import and the writer. Every message goes through Prompts; the command
// line runs the very same steps.
class ImportPipeline {
public:
    ImportPipeline(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock);
    ~ImportPipeline();
    ImportPipeline(const ImportPipeline&) = delete;
    ImportPipeline& operator=(const ImportPipeline&) = delete;

    // The domain name that picks the browser windows showing the game's site.
    static QString GameSiteDomain() { return QStringLiteral("ravelin"); }

    TImportKind ChosenKind() const { return m_chosen; }
    void SetChosenKind(TImportKind kind) { m_chosen = kind; }
    TImportKind DetectedKind() const { return m_detected; }

    // Cleans a pasted or read source, hands it to every importer and recognises it. Returns
    // the detected kind (ikNone when no importer accepts the page).
    TImportKind LoadSource(const QString& text);
    // Takes a text that was cleaned before (a page of the archive) as the source, as it is,
    // and recognises it.
    TImportKind LoadCleanedSource(const QString& cleanedText);
    // The cleaned source of the last LoadSource.
    const QString& Source() const { return m_source; }
    // Why the last page loaded could not be read into tokens at all (too large, out of memory);
    // empty when it could. Such a page is also "not recognised", which would not say why.
    QString PageReadError();
    // Hands an already cleaned text to every importer and recognises it: the first kind, in
    // the recognition order, whose importer's Validate accepts it (the match importer asked
    // with no match type).
    TImportKind Recognise(const QString& cleanedText);
    // Forgets the page: every importer's text, the source and the detected kind.
    void ClearPage();

    // The match type to preselect once the page is recognised as a match: the type the match is
    // stored with when it is stored already, otherwise the one the page itself suggests (0 when
    // none fits). OK with another type than the stored one asks first (default No).
    int ProposedMatchType();
    // The type the page's match is stored with; 0 when it is not stored (or no match page).
    int StoredMatchType();
    // The options of the window: the match-type index (-1 for none), "Bot Opponent" and the
    // nets week (an invalid date for none).
    void SetMatchType(int index) { m_matchType = index; }
    void SetBotOpponent(bool bot) { m_botOpponent = bot; }
    void SetNetsWeek(const QDate& week) { m_netsWeek = week; }
    // The ten weeks a nets page can be filed under, this week first.
    QList<NetsWeek> NetsWeeks();

    // OK: every step from the check of the shown source to the writer. shownSource is the text
    // the user sees (it may have been cleared by hand since the page was loaded). A page that
    // is stored is kept in the page archive by the same transaction, with the options and the
    // settings it was stored under, whatever brought it in.
    ImportOutcome Run(const QString& shownSource);

    const std::array<bool, ImportKinds::Count>& ImportedKinds() const { return m_imported; }
    void ClearImportedKinds() { m_imported.fill(false); }

    // The pages of the running browsers that show the game's site, each cleaned and
    // recognised; a page above the size limit is listed unread. The importers are left holding
    // the page loaded before, as they were.
    QList<TBrowserData> BrowserRows(BrowserPages& pages);

    // Progress of tokenizing (see THyperParse::Progress).
    void SetProgress(THyperParse::Progress progress);
    // Called with the title text of the detected kind when the page is not of the chosen kind,
    // before the user is asked; the window marks it in the shown page.
    void SetMarkTitle(std::function<void(const QString&)> mark) { m_markTitle = std::move(mark); }

    // The importer of a kind (nullptr for ikNone).
    PageImporter* Importer(TImportKind kind);
    TMatchImport1& MatchImporter();
    TMatchSummaryImport1& SummaryImporter();
    TNetsImport1& NetsImporter();
    TPlayerImport1& PlayerImporter();
    // Uses another importer for its kind, owned by the caller: importers and writers are added
    // kind by kind, and tests stand in for a writer. An importer of a kind with options (nets,
    // match, summary, player) must derive from that kind's class; false when it does not.
    bool SetImporter(PageImporter& importer);

private:
    bool ConfirmKind();
    bool ConfirmMatchType();
    bool PrepareOptions(ImportOutcome& outcome);
    bool RunImport();
    bool RunWriter();
    void ArchivePage(const PageImporter& importer, const ImportContext& context);
    QString MissingFiling(int teamId, int seasonNumber) const;
    QString WriteFailure(const PageImporter& importer, int rc) const;
    TBrowserData BrowserRow(const QString& address, const QString& text, TImportKind kind);

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;

    std::unique_ptr<TPavilionImport1> m_pavilion;
    std::unique_ptr<TSquadImport1> m_squad;
    std::unique_ptr<TNetsImport1> m_nets;
    std::unique_ptr<TMatchImport1> m_match;
    std::unique_ptr<TFixturesImport1> m_fixtures;
    std::unique_ptr<TMatchSummaryImport1> m_summary;
    std::unique_ptr<TGroundImport1> m_ground;
    std::unique_ptr<TClubInfoImport1> m_club;
    std::unique_ptr<TPlayerImport1> m_player;
    std::array<PageImporter*, ImportKinds::Count> m_importers{};
    std::shared_ptr<THyperParse> m_parser;

    QString m_source;
    TImportKind m_chosen = ikNone;
    TImportKind m_detected = ikNone;
    int m_matchType = -1;
    bool m_botOpponent = false;
    QDate m_netsWeek;
    bool m_overwrite = false; // this run replaces stored nets or a stored match type
    std::array<bool, ImportKinds::Count> m_imported{};
    std::function<void(const QString&)> m_markTitle;
};
