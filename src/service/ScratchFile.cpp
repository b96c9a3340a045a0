#include "service/ScratchFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <limits>
#endif

namespace {

// SQLite writes these beside a database while it changes it.
const char* const JournalSuffixes[] = {"-journal", "-wal", "-shm"};

const QRegularExpression& scratchName() {
    static const QRegularExpression pattern(
        QStringLiteral("^\\.longroom-[a-z]+-(\\d{1,10})-[0-9a-f]+\\.tmp(-journal|-wal|-shm)?$"));
    return pattern;
}

// A process that cannot be signalled for want of permission is there all the same.
bool processRunning(qint64 pid) {
#ifdef Q_OS_UNIX
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
        return false;
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
#else
    Q_UNUSED(pid);
    return true; // no way to tell here: the files are left rather than taken from a live run
#endif
}

bool occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

ScratchFile::ScratchFile(const QString& folder, const QString& purpose) {
    const QDir dir(folder);
    do {
        m_path = dir.filePath(QStringLiteral(".longroom-%1-%2-%3.tmp")
                                  .arg(purpose)
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QRandomGenerator::global()->generate(), 8, 16,
                                       QLatin1Char('0')));
    } while (occupied(m_path));
}

ScratchFile::~ScratchFile() {
    removeWithJournals(m_path);
}

void ScratchFile::removeWithJournals(const QString& path) {
    QFile::remove(path);
    for (const char* suffix : JournalSuffixes)
        QFile::remove(path + QLatin1String(suffix));
}

int ScratchFile::removeStale(const QString& folder) {
    const QDir dir(folder);
    int removed = 0;
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = scratchName().match(name);
        if (!match.hasMatch() || processRunning(match.captured(1).toLongLong()))
            continue;
        // A link of that name is removed itself; what it points to is not touched.
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
