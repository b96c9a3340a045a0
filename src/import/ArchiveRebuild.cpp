/*
 * Rebuilds a database by replaying every archived page of a source database into a temporary file
 * beside the target. run() checks the paths, creates the schema, copies the reference data, then
 * replays each page through a Replay bundle. Each page is replayed with that page's team, season,
 * moment and options, and every page that is refused is recorded with its reason. After the pages
 * it copies the data that comes after them, syncs the file and hard-links it to the target name,
 * so the target exists only when the work finished.
 */
#include "import/ArchiveRebuild.h"

#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "import/PageImporter.h"
#include "import/ReplayPrompts.h"
#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbTransaction.h"
#include "storage/RebuildCarryOver.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Makes the temporary file's data durable before it takes the target's name, so that a target
// that exists is complete even after a power cut.
bool syncFile(const QString& path) {
    // The file is opened read-only because fsync needs only a descriptor; a failure to open counts
    // as a failure to sync.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// Gives the finished file the target's name only when nothing stands there: a hard link fails
// on an existing name, where a rename would replace it.
bool claimName(const QString& from, const QString& to, QString& error) {
    // A hard link only works within one file system, which is why run() creates the temporary file
    // in the target's folder.
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    error = QStringLiteral("the new database could not be named %1: %2")
                .arg(QDir::toNativeSeparators(to), QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

QString reasonOf(const ReplayPrompts& prompts) {
    // The importer's error messages are joined and their whitespace collapsed into one line; a
    // refusal that printed nothing reads "not stored".
    return prompts.errors.isEmpty() ? QStringLiteral("not stored")
                                    : prompts.errors.join(QLatin1Char(' ')).simplified();
}

// Everything one rebuild works with on the new file.
struct Replay {
    // The members are constructed in the order they are declared, so prompts and clock already
    // exist when db takes them and db and settings exist before pipeline. Reordering the fields
    // would break this.
    explicit Replay(DbConnection& connection) : db(connection, prompts), settings(connection) {
        db.setClock(clock);
    }
    ReplayPrompts prompts;
    FixedClock clock;
    TLRDB db;
    SettingsStore settings;
    ImportPipeline pipeline{db, settings, prompts, clock};
};

// One page, as it was first stored: the settings it read, its moment, the kind it was stored
// as and its options.
void replayPage(Replay& replay, PageArchive& archive, const ArchivedPage& page,
                ArchiveRebuild::Report& report) {
    const auto refuse = [&](const QString& reason) { report.refused << ArchiveRebuild::Refusal{page, reason}; };
    const QString text = archive.text(page.id);
    // A null text means the archive could not return this page, which is different from an empty
    // page.
    if (text.isNull()) {
        refuse(QStringLiteral("the stored page is damaged"));
        return;
    }
    // Old errors are cleared, so the reason for a refusal comes only from this page's import.
    replay.prompts.errors.clear();
    // The settings and the clock are set before the page is loaded, so the pipeline reads the
    // team, season and moment the page was first stored with.
    replay.settings.setInteger(SettingsKeys::TeamNumber, page.teamId);
    replay.settings.setInteger(SettingsKeys::SeasonNumber, page.seasonNumber);
    replay.clock.set(page.moment);
    const TImportKind kind = replay.pipeline.LoadCleanedSource(text);
    // The page must be recognised as the same kind it was first stored as; otherwise it is refused
    // rather than stored under another kind.
    if (kind != page.kind) {
        refuse(kind == ikNone
                   ? QStringLiteral("no importer recognises the page now")
                   : QStringLiteral("the page is now recognised as %1").arg(ImportKinds::Name(kind)));
        return;
    }
    replay.pipeline.SetChosenKind(kind);
    // A stored match type of 0 or less is passed on as -1.
    replay.pipeline.SetMatchType(page.matchType > 0 ? page.matchType : -1);
    replay.pipeline.SetBotOpponent(page.botOpponent);
    replay.pipeline.SetNetsWeek(page.netsWeek);
    if (replay.pipeline.Run(text).imported)
        ++report.replayed;
    else
        refuse(reasonOf(replay.prompts));
}

} // namespace

ArchiveRebuild::ArchiveRebuild(const QString& source, const QString& target)
    : m_source(source), m_target(target) {}

QString ArchiveRebuild::describe(const Refusal& refusal) {
    // The stored kind number is turned back into a kind to get its name, and the moment is
    // formatted to the minute.
    return QStringLiteral("page %1 (%2, %3): %4")
        .arg(refusal.page.id)
        .arg(ImportKinds::Name(ImportKinds::FromNumber(refusal.page.kind)),
             refusal.page.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")), refusal.reason);
}

bool ArchiveRebuild::checkPaths(QString& error) const {
    const QFileInfo source(m_source);
    const QFileInfo target(m_target);
    if (!source.isFile())
        error = QStringLiteral("%1 is not a database file").arg(QDir::toNativeSeparators(m_source));
    else if (target.exists() || target.isSymLink())
        error = QStringLiteral("%1 exists already: the new database is never written over a file")
                    .arg(QDir::toNativeSeparators(m_target));
    else if (!target.absoluteDir().exists())
        error = QStringLiteral("the folder of %1 does not exist")
                    .arg(QDir::toNativeSeparators(m_target));
    return error.isEmpty();
}

ArchiveRebuild::Report ArchiveRebuild::run(const Progress& progress) {
    Report report;
    if (!checkPaths(report.error))
        return report;
    // The random suffix keeps the temporary name from clashing with the target, and the file is
    // created in the target's own folder.
    QTemporaryFile file(QFileInfo(m_target).absoluteFilePath() +
                        QStringLiteral(".rebuilding-XXXXXX"));
    if (!file.open()) {
        report.error = QStringLiteral("no new file can be made beside %1: %2")
                           .arg(QDir::toNativeSeparators(m_target), file.errorString());
        return report;
    }
    // The file keeps its name after it is closed; QTemporaryFile removes it when it goes out of
    // scope, on success or failure. On success the target keeps the data through the hard link.
    const QString work = file.fileName();
    try {
        DbConnection connection(work);
        if (!connection.open()) {
            report.error = connection.lastError();
            return report;
        }
        // The file is thrown away unless it is finished, so it needs no journal on disk and no
        // waits for the disk between pages; it is synced once before it takes the target's name.
        connection.exec(QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF"));
        Replay replay(connection);
        if (DatabaseSchema(replay.db, replay.settings, replay.prompts).CreateDatabase() !=
            ResultCode::Ok) {
            report.error = QStringLiteral("the new database could not be made: ") +
                           reasonOf(replay.prompts);
            return report;
        }
        // The source is attached to the new connection so its tables can be copied; reference data
        // is copied in one transaction before any page is replayed.
        RebuildCarryOver carry(connection);
        if (!carry.attach(QFileInfo(m_source).absoluteFilePath())) {
            report.error = QStringLiteral("%1 cannot be read: %2")
                               .arg(QDir::toNativeSeparators(m_source), connection.lastError());
            return report;
        }
        {
            DbTransaction transaction(connection);
            carry.copyReference();
            transaction.commit();
        }
        // Importers given for tests replace the program's own ones before any page is read.
        for (PageImporter* importer : m_importers)
            replay.pipeline.SetImporter(*importer);

        PageArchive archive(connection, RebuildCarryOver::schema());
        const QList<ArchivedPage> pages = archive.inImportOrder();
        report.pages = int(pages.size());
        for (const ArchivedPage& page : pages) {
            // The done count is the replayed pages plus the refused pages, so it counts every page
            // handled before this one.
            if (progress)
                progress(report.replayed + int(report.refused.size()), report.pages);
            replayPage(replay, archive, page, report);
        }
        {
            DbTransaction transaction(connection);
            // The first page's moment in seconds is passed on, or 0 when the archive is empty.
            carry.copyAfterPages(pages.isEmpty() ? 0 : DatePair::toSeconds(pages.first().moment));
            transaction.commit();
        }
        // The source is detached and the connection closed before syncing, so every write has
        // reached the file.
        carry.detach();
        connection.close();
    } catch (const DbError& e) {
        report.error = e.message();
        return report;
    }
    // claimName sets its own error; only a failed sync needs the general message.
    if (!syncFile(work) || !claimName(work, m_target, report.error)) {
        if (report.error.isEmpty())
            report.error = QStringLiteral("the new database could not be written to disk");
        return report;
    }
    // The final progress call reports every page as done, and it is only made on success.
    if (progress)
        progress(report.pages, report.pages);
    report.done = true;
    return report;
}
