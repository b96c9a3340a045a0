/*
 * Lists the pages held in a database's page archive, or writes one of them to a file, from the
 * command line. run() parses the options, opens an existing database and hands a PageArchive to
 * list(), or to extract() when --extract is given. A listing prints each page either as one
 * aligned text line or as a JSON object with the same fields. Argument errors exit with 2; missing
 * or damaged pages, write failures and database errors exit with 1.
 */
#include "cli/PagesCommand.h"

#include "cli/CliPrint.h"
#include "import/TImportKind.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/PageArchive.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <cstdio>

namespace PagesCommand {

namespace {

using CliPrint::print;

// Every argument error ends here with the reason, then both usage forms, and exit code 2, unlike
// the 1 of a runtime failure.
int usage(const QString& error) {
    print(stderr, QStringLiteral("error: ") + error);
    print(stderr, QStringLiteral("usage: longroom-cli pages --db PATH [--kind KIND] [--json]\n"
                                 "       longroom-cli pages --db PATH --extract ID --to FILE"));
    return 2;
}

struct Options {
    QString db;
    QString kind;
    bool json = false;
    QString extract;
    QString to;
};

// An empty text when the arguments are sound, else why not.
QString parse(const QStringList& arguments, Options& options) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--json")) {
            options.json = true;
            continue;
        }
        // Maps each option that takes a value to the field it fills; null means an unknown
        // argument, including any bare word. A repeated option keeps its last value, and the next
        // word is its value even if it begins with --.
        QString* value = argument == QLatin1String("--db")        ? &options.db
                         : argument == QLatin1String("--kind")    ? &options.kind
                         : argument == QLatin1String("--extract") ? &options.extract
                         : argument == QLatin1String("--to")      ? &options.to
                                                                  : nullptr;
        if (!value)
            return QStringLiteral("unknown argument %1").arg(argument);
        if (i + 1 >= arguments.size())
            return QStringLiteral("%1 needs a value").arg(argument);
        *value = arguments[++i];
    }
    if (options.db.isEmpty())
        return QStringLiteral("--db PATH is required");
    // --extract and --to must be given together or not at all, and an extraction cannot be
    // combined with the listing options.
    if (options.extract.isEmpty() != options.to.isEmpty())
        return QStringLiteral("--extract ID and --to FILE go together");
    if (!options.extract.isEmpty() && (options.json || !options.kind.isEmpty()))
        return QStringLiteral("--extract takes no --kind or --json");
    return {};
}

QString kindName(int kind) {
    return ImportKinds::Name(ImportKinds::FromNumber(kind));
}

// netsWeek becomes a JSON null, not an empty text, when the page has no valid week.
QJsonObject jsonOf(const ArchivedPage& page) {
    return QJsonObject{
        {QStringLiteral("id"), page.id},
        {QStringLiteral("kind"), kindName(page.kind)},
        {QStringLiteral("moment"), page.moment.toString(Qt::ISODateWithMs)},
        {QStringLiteral("teamNumber"), page.teamId},
        {QStringLiteral("seasonNumber"), page.seasonNumber},
        {QStringLiteral("matchType"), page.matchType},
        {QStringLiteral("botOpponent"), page.botOpponent},
        {QStringLiteral("netsWeek"),
         page.netsWeek.isValid() ? QJsonValue(page.netsWeek.toString(Qt::ISODate)) : QJsonValue()},
        {QStringLiteral("overwrite"), page.overwrite},
        {QStringLiteral("size"), page.size},
        {QStringLiteral("storedSize"), page.storedSize},
    };
}

QString textOf(const ArchivedPage& page) {
    QStringList options;
    if (page.matchType > 0)
        options << QStringLiteral("match type %1").arg(page.matchType);
    if (page.botOpponent)
        options << QStringLiteral("bot");
    if (page.netsWeek.isValid())
        options << QStringLiteral("nets week %1").arg(page.netsWeek.toString(Qt::ISODate));
    if (page.overwrite)
        options << QStringLiteral("overwrite");
    // The id is right-aligned in 5 places, the kind is left-aligned in 8 by the negative width,
    // and the size is right-aligned in 8, so the lines line up. Optional parts follow after two
    // spaces, as in "match type 2, bot, overwrite".
    return QStringLiteral("%1  %2  %3  %4 bytes  team %5  season %6%7")
        .arg(page.id, 5)
        .arg(page.moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .arg(kindName(page.kind), -8)
        .arg(page.size, 8)
        .arg(page.teamId)
        .arg(page.seasonNumber)
        .arg(options.isEmpty() ? QString() : QStringLiteral("  ") + options.join(QStringLiteral(", ")));
}

int list(PageArchive& archive, const Options& options) {
    // Kind 0 goes to the archive when no --kind is given.
    int kind = 0;
    if (!options.kind.isEmpty()) {
        bool known = false;
        kind = ImportKinds::FromName(options.kind, &known);
        // A name that FromName knows is still refused when it is none or fixtures.
        if (!known || kind == ikNone || kind == ikFixtures)
            return usage(QStringLiteral("unknown page kind %1").arg(options.kind));
    }
    const QList<ArchivedPage> pages = archive.list(kind);
    if (options.json) {
        QJsonArray array;
        for (const ArchivedPage& page : pages)
            array.append(jsonOf(page));
        print(stdout, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Indented)).trimmed());
        return 0;
    }
    for (const ArchivedPage& page : pages)
        print(stdout, textOf(page));
    return 0;
}

int extract(PageArchive& archive, const Options& options) {
    bool number = false;
    const qint64 id = options.extract.toLongLong(&number);
    if (!number)
        return usage(QStringLiteral("--extract takes the number of a page"));
    ArchivedPage page;
    if (!archive.find(id, page)) {
        print(stderr, QStringLiteral("error: there is no page %1 in the archive").arg(id));
        return 1;
    }
    const QString text = archive.text(id);
    // A null text, not an empty one, marks a page that was found but whose content cannot be read
    // back; an empty page is still written.
    if (text.isNull()) {
        print(stderr, QStringLiteral("error: page %1 is damaged in the archive").arg(id));
        return 1;
    }
    QSaveFile file(options.to);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). With the
    // direct-write fallback off, a folder where no temporary file can be made fails the write
    // instead of writing the target in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        print(stderr, QStringLiteral("error: %1 could not be written: %2")
                          .arg(options.to, file.errorString()));
        return 1;
    }
    print(stdout, QStringLiteral("page %1 (%2) written to %3").arg(id).arg(kindName(page.kind), options.to));
    return 0;
}

} // namespace

int run(const QStringList& arguments) {
    Options options;
    if (const QString error = parse(arguments, options); !error.isEmpty())
        return usage(error);
    // isFile also refuses a directory given as the database path.
    if (!QFileInfo(options.db).isFile()) {
        print(stderr, QStringLiteral("error: there is no database at %1").arg(options.db));
        return 1;
    }
    DbConnection connection(options.db);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(options.db, connection.lastError()));
        return 1;
    }
    // The archive is built inside the try, so a DbError from it or from either action is reported
    // with exit code 1.
    try {
        PageArchive archive(connection);
        return options.extract.isEmpty() ? list(archive, options) : extract(archive, options);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
}

} // namespace PagesCommand
