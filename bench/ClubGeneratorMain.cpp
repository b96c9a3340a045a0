// longroom-gen-club: writes a database of a synthetic club over many seasons, importing its
// pavilion, squad, nets, club, ground and player pages and the scorecard and summary of every
// match it plays through the real import pipeline, for benchmarks and soak runs.
//
//   longroom-gen-club --db PATH [--seasons N] [--seed S] [--pages DIR]
//
// The club's first season is the game's season 15 (from Saturday 9 January 2010). Every
// player's stored values are checked against the page after each week, and every match's
// stored innings and lines against what was played; --pages also writes the pages, to import
// them again with longroom-cli (a scorecard's file name ends in its match type, the number to
// give to --match-type).

#include "ClubGenerator.h"
#include "storage/TrainingWeekDate.h"

#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <ctime>

namespace {

const char* const Usage =
    "usage: longroom-gen-club --db PATH [--seasons N] [--seed S] [--pages DIR]\n";

void print(FILE* stream, const QString& text) {
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

struct Arguments {
    QString db;
    QString pages;
    ClubGenerator::Options options;
};

bool parse(const QStringList& args, Arguments& parsed) {
    for (int i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size())
            return false;
        const QString& flag = args.at(i);
        const QString value = args.at(++i);
        bool ok = true;
        if (flag == QLatin1String("--db"))
            parsed.db = value;
        else if (flag == QLatin1String("--pages"))
            parsed.pages = value;
        else if (flag == QLatin1String("--seasons"))
            parsed.options.seasons = value.toInt(&ok);
        else if (flag == QLatin1String("--seed"))
            parsed.options.seed = value.toUInt(&ok);
        else
            return false;
        if (!ok)
            return false;
    }
    return !parsed.db.isEmpty() && parsed.options.seasons > 0;
}

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Each page as a file, named so that a listing shows them in import order.
bool writePages(const QString& folder, const std::vector<ClubGenerator::Week>& weeks) {
    if (!QDir().mkpath(folder))
        return false;
    for (const ClubGenerator::Week& week : weeks) {
        const QString stem = QStringLiteral("s%1-w%2-")
                                 .arg(week.season, 2, 10, QLatin1Char('0'))
                                 .arg(week.week, 2, 10, QLatin1Char('0'));
        // The nets page's name carries the training week to give to --nets-week.
        const QString nets = QStringLiteral("2a-nets-week-") +
                             TrainingWeekDate(week.moment).toString(Qt::ISODate);
        for (const auto& [kind, text] :
             {std::pair{QStringLiteral("1-pavilion"), &week.pavilion},
              std::pair{QStringLiteral("2-squad"), &week.squad}, std::pair{nets, &week.nets},
              std::pair{QStringLiteral("2b-club"), &week.clubPage},
              std::pair{QStringLiteral("2c-ground"), &week.groundPage},
              std::pair{QStringLiteral("2d-player"), &week.ownPlayerPage},
              std::pair{QStringLiteral("2e-listed-player"), &week.listedPages[0]}}) {
            if (text->isEmpty())
                continue;
            if (!writeFile(QDir(folder).filePath(stem + kind + QStringLiteral(".html")),
                           *text))
                return false;
        }
        for (const ClubGenerator::Fixture& fixture : week.matches) {
            // Matches before the week's squad page come before it.
            const QString name = stem + QStringLiteral("%1-match-%2-%3-type%4.html")
                                            .arg(fixture.moment < week.moment ? 0 : 3)
                                            .arg(fixture.moment.toString(QStringLiteral("yyyyMMdd")))
                                            .arg(fixture.match.id)
                                            .arg(fixture.match.type);
            if (!writeFile(QDir(folder).filePath(name), fixture.page) ||
                !writeFile(QDir(folder).filePath(QString(name).replace(QStringLiteral("-match-"),
                                                              QStringLiteral("-summary-"))),
                           fixture.summary))
                return false;
        }
    }
    return true;
}

qint64 matchCount(DbConnection& connection) {
    DbStatement query(connection, QStringLiteral("select count(*) from LRMatches"));
    return query.step() ? query.integer(0) : -1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    Arguments arguments;
    if (!parse(app.arguments(), arguments)) {
        std::fputs(Usage, stderr);
        return 2;
    }
    // A database is never overwritten: soak runs start from a new file.
    if (QFileInfo::exists(arguments.db)) {
        print(stderr, QStringLiteral("error: %1 exists already").arg(arguments.db));
        return 1;
    }
    QDir().mkpath(QFileInfo(arguments.db).absolutePath());

    const std::vector<ClubGenerator::Week> weeks = ClubGenerator(arguments.options).Pages();
    if (!arguments.pages.isEmpty() && !writePages(arguments.pages, weeks)) {
        print(stderr, QStringLiteral("error: cannot write the pages to %1").arg(arguments.pages));
        return 1;
    }
    DbConnection connection(arguments.db);
    QString error;
    if (!connection.open()) {
        print(
            stderr,
            QStringLiteral("error: cannot open %1: %2").arg(arguments.db, connection.lastError()));
        return 1;
    }
    if (!ClubGenerator::CreateDatabase(connection, error)) {
        print(stderr, QStringLiteral("error: ") + error);
        return 1;
    }
    QElapsedTimer timer;
    timer.start();
    const std::clock_t cpuStart = std::clock();
    if (!ClubGenerator::Import(connection, weeks, error, true)) {
        print(stderr, QStringLiteral("error: ") + error);
        return 1;
    }
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const double elapsed = timer.elapsed() / 1000.0;
    const int seasons = arguments.options.seasons;
    const qint64 matches = matchCount(connection);
    connection.close();
    print(stdout, QStringLiteral("%1 weeks of %2 %3 with %4 matches imported and checked in %5 s "
                                 "(%6 s CPU) into %7 (%8 MB)")
                      .arg(weeks.size())
                      .arg(seasons)
                      .arg(seasons == 1 ? QStringLiteral("season") : QStringLiteral("seasons"))
                      .arg(matches)
                      .arg(elapsed, 0, 'f', 2)
                      .arg(cpu, 0, 'f', 2)
                      .arg(arguments.db)
                      .arg(QFileInfo(arguments.db).size() / 1048576.0, 0, 'f', 1));
    return 0;
}
