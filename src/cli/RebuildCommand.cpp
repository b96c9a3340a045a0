/*
 * Reads --db and --to, rebuilds a database at the second path from the archive of the first with
 * ArchiveRebuild, and prints progress along the way. Afterwards it reports how many pages were
 * replayed, the time taken, and each refused page. The exit code is 2 for usage problems and 1
 * when the rebuild reports it did not finish. It is 0 otherwise, even when some pages were
 * refused.
 */
#include "cli/RebuildCommand.h"

#include "import/ArchiveRebuild.h"

#include <QElapsedTimer>
#include <cstdio>

namespace RebuildCommand {

namespace {

void print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
    // Flushing each line makes progress show up as it happens, even when the output is piped.
    std::fflush(stream);
}

int usage(const QString& error) {
    print(stderr, QStringLiteral("error: ") + error);
    print(stderr, QStringLiteral("usage: longroom-cli rebuild --db PATH --to NEWPATH"));
    return 2;
}

} // namespace

int run(const QStringList& arguments) {
    QString db;
    QString to;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Only --db and --to are accepted, and each needs a following value. A repeated flag
        // overwrites the earlier one, so the last wins.
        QString* value = argument == QLatin1String("--db")   ? &db
                         : argument == QLatin1String("--to") ? &to
                                                             : nullptr;
        if (!value)
            return usage(QStringLiteral("unknown argument %1").arg(argument));
        if (i + 1 >= arguments.size())
            return usage(QStringLiteral("%1 needs a value").arg(argument));
        *value = arguments[++i];
    }
    // An empty value counts as missing, so "--db ''" is refused too.
    if (db.isEmpty() || to.isEmpty())
        return usage(QStringLiteral("--db PATH and --to NEWPATH are required"));

    QElapsedTimer timer;
    timer.start();
    int lastShown = -1;
    ArchiveRebuild rebuild(db, to);
    const ArchiveRebuild::Report report = rebuild.run([&](int done, int total) {
        // About every tenth of the way, and at the end.
        const int step = total >= 10 ? total / 10 : 1;
        if (done == total || done / step != lastShown) {
            lastShown = done / step;
            print(stdout, QStringLiteral("page %1 of %2").arg(done).arg(total));
        }
    });
    if (!report.done) {
        print(stderr, QStringLiteral("error: ") + report.error);
        return 1;
    }
    print(stdout, QStringLiteral("replayed %1 of %2 pages into %3 in %4 s")
                      .arg(report.replayed)
                      .arg(report.pages)
                      .arg(to)
                      .arg(double(timer.elapsed()) / 1000.0, 0, 'f', 1));
    if (!report.refused.isEmpty()) {
        print(stdout, QStringLiteral("refused by the importers of this version: %1")
                          .arg(report.refused.size()));
        for (const ArchiveRebuild::Refusal& refusal : report.refused)
            print(stdout, QStringLiteral("  ") + ArchiveRebuild::describe(refusal));
    }
    return 0;
}

} // namespace RebuildCommand
