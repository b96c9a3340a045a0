/*
 * Runs a game page from raw source to the database. The cleaned text is handed to every importer,
 * and each importer's Validate is tried in the recognition order to detect the kind. Run then
 * checks the kind and its options, calls the detected importer's Import, and calls its Write
 * inside one transaction. The nine importers share one THyperParse. The pipeline keeps the loaded
 * source, the detected and chosen kinds and the window's options between calls, so LoadSource or
 * LoadCleanedSource has to come before Run. BrowserRows recognises other pages through the same
 * importers and then hands them back the loaded page.
 */
#include "import/ImportPipeline.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "import/BrowserPages.h"
#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/PageCleaner.h"
#include "import/TClubInfoImport1.h"
#include "import/TFixturesImport1.h"
#include "import/TGroundImport1.h"
#include "import/TMatchImport1.h"
#include "import/TMatchSummaryImport1.h"
#include "import/TNetsImport1.h"
#include "import/TPavilionImport1.h"
#include "import/TPlayerImport1.h"
#include "import/TSquadImport1.h"
#include "model/Vocabulary.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbTransaction.h"
#include "storage/PageArchive.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"
#include "storage/TrainingWeekDate.h"

#include <QLocale>
#include <exception>

ImportPipeline::ImportPipeline(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                               const Clock& clock)
    : m_db(db), m_settings(settings), m_prompts(prompts), m_clock(clock),
      m_pavilion(std::make_unique<TPavilionImport1>()), m_squad(std::make_unique<TSquadImport1>()),
      m_nets(std::make_unique<TNetsImport1>()), m_match(std::make_unique<TMatchImport1>()),
      m_fixtures(std::make_unique<TFixturesImport1>()),
      m_summary(std::make_unique<TMatchSummaryImport1>()),
      m_ground(std::make_unique<TGroundImport1>()), m_club(std::make_unique<TClubInfoImport1>()),
      m_player(std::make_unique<TPlayerImport1>()), m_parser(std::make_shared<THyperParse>()) {
    // The table is indexed by kind and its first slot stays null, which is why every loop over it
    // checks for null. Importer and the typed accessors read this table, not the owned pointers,
    // so an importer set through SetImporter is the one they return.
    m_importers = {nullptr,       m_pavilion.get(), m_squad.get(),   m_nets.get(),
                   m_match.get(), m_fixtures.get(), m_summary.get(), m_ground.get(),
                   m_club.get(),  m_player.get()};
    // One page, one token list: the nine importers read the same tokens.
    for (PageImporter* importer : m_importers) {
        if (importer)
            importer->SetParser(m_parser);
    }
    // Only the player importer is given the clock; SetImporter repeats this for a replacement
    // player importer.
    m_player->SetClock(m_clock);
}

ImportPipeline::~ImportPipeline() = default;

PageImporter* ImportPipeline::Importer(TImportKind kind) {
    return m_importers[ImportKinds::FromNumber(kind)];
}

TMatchImport1& ImportPipeline::MatchImporter() {
    // This cast relies on SetImporter refusing a match-kind importer that does not derive from
    // TMatchImport1; the same holds for the three accessors below.
    return static_cast<TMatchImport1&>(*m_importers[ikMatch]);
}

TMatchSummaryImport1& ImportPipeline::SummaryImporter() {
    return static_cast<TMatchSummaryImport1&>(*m_importers[ikMatchSummary]);
}

TNetsImport1& ImportPipeline::NetsImporter() {
    return static_cast<TNetsImport1&>(*m_importers[ikNets]);
}

TPlayerImport1& ImportPipeline::PlayerImporter() {
    return static_cast<TPlayerImport1&>(*m_importers[ikPlayer]);
}

bool ImportPipeline::SetImporter(PageImporter& importer) {
    const TImportKind kind = importer.Kind();
    // Kinds whose options the pipeline sets through the typed accessors must derive from their
    // class, so the static casts there hold. ikNone has no slot to fill, and any other kind takes
    // any PageImporter.
    const bool fits = [&] {
        switch (kind) {
        case ikNone:
            return false;
        case ikNets:
            return dynamic_cast<TNetsImport1*>(&importer) != nullptr;
        case ikMatch:
            return dynamic_cast<TMatchImport1*>(&importer) != nullptr;
        case ikMatchSummary:
            return dynamic_cast<TMatchSummaryImport1*>(&importer) != nullptr;
        case ikPlayer:
            return dynamic_cast<TPlayerImport1*>(&importer) != nullptr;
        default:
            return true;
        }
    }();
    if (!fits)
        return false;
    // The newcomer joins the shared token list and takes over the page text loaded so far, so
    // swapping importers between LoadSource and Run still imports the same page.
    importer.SetParser(m_parser);
    if (kind == ikPlayer)
        static_cast<TPlayerImport1&>(importer).SetClock(m_clock);
    importer.PageText = m_importers[kind]->PageText;
    m_importers[kind] = &importer;
    return true;
}

void ImportPipeline::SetProgress(THyperParse::Progress progress) {
    // Progress is set on the shared parser, so it reports tokenizing whichever importer reads the
    // page.
    m_parser->setProgress(std::move(progress));
}

TImportKind ImportPipeline::LoadSource(const QString& text) {
    m_source = PageCleaner::Clean(text);
    m_detected = Recognise(m_source);
    return m_detected;
}

TImportKind ImportPipeline::LoadCleanedSource(const QString& cleanedText) {
    // The text is taken as it is, with no PageCleaner pass, since ArchivePage stores the
    // importer's text, which was cleaned when it was loaded.
    m_source = cleanedText;
    m_detected = Recognise(m_source);
    return m_detected;
}

TImportKind ImportPipeline::Recognise(const QString& cleanedText) {
    for (PageImporter* importer : m_importers) {
        if (importer)
            importer->PageText = cleanedText;
    }
    // Reset so the match importer validates with no type chosen; whatever Validate leaves in
    // MatchType is what ProposedMatchType offers for a new match.
    MatchImporter().MatchType = TMatchImport1::Unknown;
    // The first kind whose Validate returns Ok wins, so the order decides between kinds whose
    // pages would both pass; ikNone comes back when none does.
    for (TImportKind kind : ImportKinds::RecognitionOrder) {
        try {
            if (Importer(kind)->Validate() == ResultCode::Ok)
                return kind;
        } catch (const std::exception&) {
            // A page that makes an importer fail is simply not of its kind.
        }
    }
    return ikNone;
}

QString ImportPipeline::PageReadError() {
    // The importers share one token list, so any of them can tell.
    return Importer(ikPavilion)->PageReadError();
}

void ImportPipeline::ClearPage() {
    for (PageImporter* importer : m_importers) {
        if (importer)
            importer->PageText.clear();
    }
    m_source.clear();
    // Forgetting the detected kind makes a later Run stop with the not-recognised message.
    m_detected = ikNone;
}

int ImportPipeline::ProposedMatchType() {
    if (m_detected != ikMatch)
        return TMatchImport1::Unknown;
    const int stored = StoredMatchType();
    // For example, a match stored as type 3 proposes 3 whatever the page suggests, while a match
    // not yet stored proposes the MatchType that Recognise left in the match importer.
    return stored > TMatchImport1::Unknown ? stored : MatchImporter().MatchType;
}

int ImportPipeline::StoredMatchType() {
    // A MatchID of 0 means the page gave no match to look up, so no database call is made.
    if (m_detected != ikMatch || MatchImporter().MatchID == 0)
        return TMatchImport1::Unknown;
    int type = TMatchImport1::Unknown;
    try {
        if (m_db.GetMatchType(MatchImporter().MatchID, type) != ResultCode::Ok)
            return TMatchImport1::Unknown;
    } catch (const DbError&) {
        // A match that cannot be looked up is treated as new; the writer reports what fails.
        return TMatchImport1::Unknown;
    }
    return type;
}

namespace {
// A week counts as having nets when any one of the five totals is above zero.
bool anyNets(const NetsTotals& totals) {
    return totals.stamina > 0 || totals.batting > 0 || totals.bowling > 0 || totals.fielding > 0 ||
           totals.wicket > 0;
}
} // namespace

QList<NetsWeek> ImportPipeline::NetsWeeks() {
    const QDateTime now = m_clock.now();
    QList<NetsWeek> weeks;
    // Ten weeks, this week first: k steps back 7 days at a time from now, keeping the time of day,
    // and TrainingWeekDate turns each day into its week's date.
    for (int k = 0; k < 10; ++k) {
        NetsWeek week;
        week.date = TrainingWeekDate(QDateTime(now.date().addDays(-7 * k), now.time()));
        week.seconds = DatePair::toSeconds(week.date);
        NetsTotals totals;
        try {
            // The totals are looked up at midnight of the week date, the same key PrepareOptions
            // uses for the chosen week.
            m_db.GetNetsTotals(QDateTime(week.date, QTime(0, 0)), totals);
        } catch (const DbError&) {
            // A week whose nets cannot be read is offered without the mark.
            totals = {};
        }
        week.hasNets = anyNets(totals);
        week.text = QLocale().toString(week.date, QLocale::ShortFormat);
        if (week.hasNets)
            week.text += QStringLiteral(" (has nets)");
        weeks << week;
    }
    return weeks;
}

ImportOutcome ImportPipeline::Run(const QString& shownSource) {
    ImportOutcome outcome;
    // Reset at the start so an overwrite answer from an earlier run never reaches this run's
    // archive entry.
    m_overwrite = false;
    // Each check stops with its own message, in this order: an empty shown source, no chosen or
    // detected kind, a fixtures page, then a refused kind change.
    if (shownSource.isEmpty()) {
        m_prompts.error(ImportMessages::InputSomeData());
        return outcome;
    }
    if (m_chosen == ikNone || m_detected == ikNone) {
        m_prompts.error(ImportMessages::NotRecognised());
        return outcome;
    }
    if (m_detected == ikFixtures) {
        m_prompts.error(ImportMessages::FixturesRefused());
        return outcome;
    }
    // When the detected kind differs from the chosen one, ConfirmKind may switch the chosen kind;
    // a refusal ends the run with nothing imported.
    if (m_detected != m_chosen && !ConfirmKind())
        return outcome;
    try {
        // The options come first because Import reads them from the importer, then Import, then
        // the writer. A DbError from any of these, including the nets lookup in PrepareOptions,
        // becomes one message.
        if (!PrepareOptions(outcome) || !RunImport() || !RunWriter())
            return outcome;
    } catch (const DbError& e) {
        m_prompts.error(ImportMessages::ImportProblem() + e.message());
        return outcome;
    }
    // Only a run that got through the writer's commit marks its kind in ImportedKinds.
    m_imported[m_detected] = true;
    outcome.imported = true;
    return outcome;
}

bool ImportPipeline::ConfirmKind() {
    const QString title = ImportKinds::TitleMark(m_detected);
    // The title is marked before the question, so the user can see on the page why it was taken
    // for another kind.
    if (m_markTitle && !title.isEmpty())
        m_markTitle(title);
    // With the setting off, the mismatch is accepted without asking. A ticked "do not ask again"
    // turns the setting off even when the answer is No.
    if (m_settings.boolean(SettingsKeys::ImportDataChanged)) {
        const PromptAnswer answer =
            m_prompts.ask({PromptKind::Confirmation, ImportMessages::KindMismatch(m_detected),
                           PromptButtons::YesNo, ImportMessages::DoNotAskAgain()});
        if (answer.ticked)
            m_settings.setBoolean(SettingsKeys::ImportDataChanged, false);
        if (!answer.accepted)
            return false;
    }
    // The chosen kind follows the page, so a second OK on it does not ask again.
    m_chosen = m_detected;
    return true;
}

// A scorecard of a stored match keeps its competition unless the user agrees to change it.
bool ImportPipeline::ConfirmMatchType() {
    const int stored = StoredMatchType();
    // There is nothing to confirm when the match is not stored or keeps its type. Otherwise the
    // answer, default No, is both the result and the overwrite mark for the archive.
    if (stored <= TMatchImport1::Unknown || stored == m_matchType)
        return true;
    m_overwrite = m_prompts.confirmDefaultNo(ImportMessages::ChangeStoredMatchType(
        Vocabulary::word(Vocabulary::MatchTypeNames, stored),
        Vocabulary::word(Vocabulary::MatchTypeNames, m_matchType)));
    return m_overwrite;
}

bool ImportPipeline::PrepareOptions(ImportOutcome& outcome) {
    switch (m_detected) {
    case ikMatch:
        // Only types above Unknown and up to FirstClassFriendly are accepted. The default of -1,
        // meaning no choice, fails here and points focus at the match-type control.
        if (m_matchType <= TMatchImport1::Unknown ||
            m_matchType > TMatchImport1::FirstClassFriendly) {
            m_prompts.error(ImportMessages::SelectMatchType());
            outcome.focus = ImportOption::MatchType;
            return false;
        }
        if (!ConfirmMatchType()) {
            outcome.focus = ImportOption::MatchType;
            return false;
        }
        MatchImporter().MatchType = m_matchType;
        return true;
    case ikNets: {
        // An invalid date is the "no week chosen" value set through SetNetsWeek.
        if (!m_netsWeek.isValid()) {
            m_prompts.error(ImportMessages::SelectNetsWeek());
            outcome.focus = ImportOption::NetsWeek;
            return false;
        }
        NetsTotals totals;
        m_db.GetNetsTotals(QDateTime(m_netsWeek, QTime(0, 0)), totals);
        // Replacing a week's stored nets needs OK. Cancel keeps focus on the week control, and
        // acceptance marks the run as an overwrite.
        if (anyNets(totals)) {
            if (!m_prompts.confirm(ImportMessages::NetsAlreadyStored(), PromptButtons::OkCancel)) {
                outcome.focus = ImportOption::NetsWeek;
                return false;
            }
            m_overwrite = true;
        }
        NetsImporter().WeekDate = m_netsWeek;
        return true;
    }
    case ikMatchSummary: {
        int type = 0;
        // A summary is filed only against a match already in the database, and the importer gets
        // that match's stored type rather than a window option.
        if (m_db.GetMatchType(SummaryImporter().MatchID, type) != ResultCode::Ok) {
            m_prompts.error(ImportMessages::SummaryMatchMissing());
            return false;
        }
        SummaryImporter().MatchType = type;
        return true;
    }
    case ikPlayer:
        // The team number is read from the settings on every run, so a changed setting takes
        // effect without reloading the page.
        PlayerImporter().OwnTeamID = m_settings.integer(SettingsKeys::TeamNumber);
        return true;
    default:
        return true;
    }
}

bool ImportPipeline::RunImport() {
    PageImporter& importer = *Importer(m_detected);
    int rc = ResultCode::Ok;
    // Cleared first, so text from an earlier run is never reported for this one.
    importer.ErrorText.clear();
    try {
        rc = importer.Import();
    } catch (const std::exception& e) {
        // An error raised while reading counts as an unexpected failure.
        rc = ResultCode::CannotOpen;
        // Text the importer set before throwing is kept in preference to the exception's own
        // message.
        if (importer.ErrorText.isEmpty())
            importer.ErrorText = QString::fromUtf8(e.what());
    }
    if (rc != ResultCode::Ok) {
        m_prompts.error(ImportMessages::ImportProblem() + importer.ErrorText);
        return false;
    }
    if (m_detected == ikMatch) {
        const int team = m_settings.integer(SettingsKeys::TeamNumber);
        // A match without the user's team is still imported; the user is only told.
        if (team != MatchImporter().HomeID && team != MatchImporter().AwayID)
            m_prompts.information(ImportMessages::OwnTeamNotInMatch());
    }
    return true;
}

// The writer runs in one transaction, so a failed import leaves nothing behind. The team and
// season it files under are read inside that transaction, which holds the write lock from its
// start: another program cannot change them in between, and a read that fails stops the
// import instead of filing the page under team 0 or season 0.
bool ImportPipeline::RunWriter() {
    PageImporter& importer = *Importer(m_detected);
    DbTransaction transaction(m_db.connection());
    ImportContext context{m_db,
                          m_settings,
                          m_prompts,
                          m_clock,
                          m_settings.integer(SettingsKeys::TeamNumber),
                          m_settings.integer(SettingsKeys::SeasonNumber),
                          m_botOpponent,
                          m_netsWeek};
    // Checked before Write, so a missing season or team stops with its own message and the
    // transaction ends without a commit.
    if (const QString missing = MissingFiling(context.teamId, context.seasonNumber);
        !missing.isEmpty()) {
        m_prompts.error(missing);
        return false;
    }
    // The connection's last error is cleared, so WriteFailure can only report what this write left
    // there.
    m_db.connection().setLastError({});
    const int rc = importer.Write(context);
    if (rc != ResultCode::Ok) {
        m_prompts.error(ImportMessages::ImportProblem() + WriteFailure(importer, rc));
        return false;
    }
    // The archive entry is written before the commit, so the page and its data are stored together
    // or not at all.
    ArchivePage(importer, context);
    transaction.commit();
    return true;
}

// Only the options that the page's kind reads are kept, so that the same page imported again
// with an option it ignores is still the same import.
void ImportPipeline::ArchivePage(const PageImporter& importer, const ImportContext& context) {
    ArchivedPage page;
    page.kind = m_detected;
    if (m_detected == ikMatch) {
        page.matchType = m_matchType;
        page.botOpponent = m_botOpponent;
    }
    if (m_detected == ikNets)
        page.netsWeek = m_netsWeek;
    // The overwrite mark is kept for every kind; only a confirmed nets replacement or match-type
    // change sets it.
    page.overwrite = m_overwrite;
    page.moment = m_clock.now();
    page.teamId = context.teamId;
    page.seasonNumber = context.seasonNumber;
    PageArchive(m_db.connection()).store(page, importer.PageText);
}

QString ImportPipeline::MissingFiling(int teamId, int seasonNumber) const {
    // The season is checked first, so with both numbers at 0 the message asks for the season.
    if (seasonNumber == 0)
        return ImportMessages::NoSeasonNumber();
    // The first pavilion import is the one page that names the team.
    if (teamId == 0 && m_detected != ikPavilion)
        return ImportMessages::ImportPavilionFirst(m_detected);
    return {};
}

// Why a writer failed: its own text, else what the database said, else the result code.
QString ImportPipeline::WriteFailure(const PageImporter& importer, int rc) const {
    if (!importer.ErrorText.isEmpty())
        return importer.ErrorText;
    const QString cause = m_db.connection().lastError();
    if (!cause.isEmpty())
        return QStringLiteral("(the page was not stored: %1)").arg(cause);
    // For example, no importer text, no database error and rc 5 give "(the page was not stored,
    // result 5)".
    return QStringLiteral("(the page was not stored, result %1)").arg(rc);
}

QList<TBrowserData> ImportPipeline::BrowserRows(BrowserPages& pages) {
    QList<TBrowserData> rows;
    // The returned pages are checked again by address, ignoring case, and pages with no address
    // are skipped.
    for (const BrowserPages::Page& page : pages.OpenPages(GameSiteDomain())) {
        if (page.address.isEmpty() || !page.address.contains(GameSiteDomain(), Qt::CaseInsensitive))
            continue;
        // An oversized page is listed with no text and kind ikNone, marked TooLarge, and never
        // tokenized.
        if (page.tooLarge || page.bodyHtml.size() > THyperParse::MaxSourceLength) {
            TBrowserData row = BrowserRow(page.address, QString(), ikNone);
            row.TooLarge = true;
            rows << row;
            continue;
        }
        try {
            // The body is wrapped in a bare html document and its menu bar is cut off before the
            // cleaning meant for browser pages; the cleaned text is both recognised and kept in
            // the row.
            QString text =
                QStringLiteral("<html><head></head>") + page.bodyHtml + QStringLiteral("</html>");
            text = PageCleaner::CleanBrowserPage(PageCleaner::CutMenuBar(text));
            // Recognise runs before BrowserRow's body, which reads the titles that Validate has
            // just filled in.
            rows << BrowserRow(page.address, text, Recognise(text));
        } catch (const std::exception&) {
            // A window that cannot be read is left out of the list.
        }
    }
    // Recognising the listed pages handed each of them to the importers in turn, with what
    // their Validate read (a summary's match, a match's title); they go back to the page on
    // show, which OK imports.
    if (m_source.isEmpty()) {
        // With no page loaded, the importers are emptied, as they were before the list was built.
        for (PageImporter* importer : m_importers) {
            if (importer)
                importer->PageText.clear();
        }
    } else {
        Recognise(m_source);
    }
    return rows;
}

TBrowserData ImportPipeline::BrowserRow(const QString& address, const QString& text,
                                        TImportKind kind) {
    // The descriptions of match, summary and player pages come from fields the last Recognise left
    // in those importers, so a row has to be built straight after recognising its text; other
    // kinds get a fixed caption and description.
    TBrowserData row{address, text, kind, {}, {}};
    switch (kind) {
    case ikPavilion:
        row.KindCaption = QStringLiteral("Pavilion");
        row.Description = QStringLiteral("This is your Team's details");
        break;
    case ikSquad:
        row.KindCaption = QStringLiteral("Squad");
        row.Description = QStringLiteral("This is your Squad of players");
        break;
    case ikNets:
        row.KindCaption = QStringLiteral("Nets");
        row.Description = QStringLiteral("This is the Nets for your Team");
        break;
    case ikMatch:
        row.KindCaption = QStringLiteral("Match");
        row.Description = MatchImporter().MatchTitle;
        break;
    case ikFixtures:
        row.KindCaption = QStringLiteral("Fixtures");
        row.Description = QStringLiteral("This is the fixtures page");
        break;
    case ikMatchSummary:
        row.KindCaption = QStringLiteral("Match Summary");
        row.Description = SummaryImporter().SummaryTitle;
        break;
    case ikGround:
        row.KindCaption = QStringLiteral("Ground");
        row.Description = QStringLiteral("This is your ground page");
        break;
    case ikClubInfo:
        row.KindCaption = QStringLiteral("Club");
        row.Description = QStringLiteral("This is your club information page");
        break;
    case ikPlayer:
        row.KindCaption = QStringLiteral("Player");
        row.Description = PlayerImporter().PageTitle;
        break;
    default:
        row.KindCaption = QStringLiteral("Unknown");
        row.Description = QStringLiteral("Unknown");
        break;
    }
    return row;
}
