/*
 * Runs one exchange with the message service from the command line, then prints what the database
 * holds. run() parses the arguments. exchange() then opens an existing database, picks the system
 * clock or a fixed one from --now, and builds the team identity from the stored settings. It
 * drives a MessageExchange through a local event loop until the exchange finishes. Stored messages
 * and the current-version settings are printed whether or not the exchange completed, but only a
 * completed exchange exits with 0.
 */
#include "cli/MessagesCommand.h"

#include "cli/CliPrint.h"
#include "Version.h"
#include "core/FixedClock.h"
#include "core/SystemClock.h"
#include "model/TTeamClass.h"
#include "service/MessageExchange.h"
#include "service/MessageStore.h"
#include "service/ServiceAddress.h"
#include "service/VersionNumber.h"
#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace MessagesCommand {

namespace {

const char* const Usage =
    "usage: longroom-cli messages --db PATH [--address URL] [--now \"YYYY-MM-DD HH:MM:SS\"] [--json]\n";

struct Options {
    QString db;
    QString address;
    bool addressGiven = false;
    QString now;
    bool json = false;
};

using CliPrint::print;

int usageError(const QString& message) {
    return CliPrint::usageError(Usage, message);
}

// Returns an error text, empty when the arguments are understood.
QString parse(const QStringList& arguments, Options& options) {
    // Options may come in any order, and a repeated option keeps its last value. The word after
    // --db, --address or --now is taken as its value even if it starts with --.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (argument == QLatin1String("--json")) {
            options.json = true;
        } else if (argument == QLatin1String("--db") || argument == QLatin1String("--address") ||
                   argument == QLatin1String("--now")) {
            if (!hasValue)
                return argument + QStringLiteral(" needs a value");
            const QString value = arguments.at(++i);
            if (argument == QLatin1String("--db")) {
                options.db = value;
            } else if (argument == QLatin1String("--now")) {
                options.now = value;
            } else {
                options.address = value;
                options.addressGiven = true;
            }
        } else if (argument.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option ") + argument;
        } else {
            return QStringLiteral("messages takes no file: ") + argument;
        }
    }
    if (options.db.isEmpty())
        return QStringLiteral("--db PATH is required");
    // The address is checked only when it is given, and setAddress is likewise called only then,
    // so leaving it out keeps the exchange's own address.
    if (options.addressGiven && !ServiceAddress::isWebAddress(options.address))
        return QStringLiteral("--address takes an http:// or https:// address");
    if (!options.now.isEmpty()) {
        // The format is strict. "2030-03-01 09:05:00" parses, while a missing seconds field or an
        // impossible day such as 2030-02-30 leaves the QDateTime invalid and is refused, as is any
        // year outside 2000 to 2099.
        const QDateTime now = QDateTime::fromString(options.now, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!now.isValid() || now.date().year() < 2000 || now.date().year() > 2099)
            return QStringLiteral("--now takes a real date and time from 2000-01-01 to 2099-12-31, "
                                  "as \"YYYY-MM-DD HH:MM:SS\"");
    }
    return {};
}

// The team as the main window hands it to the service: the team of "TeamNumber" in the season
// of "SeasonNumber", as far as it is stored.
ServiceIdentity identity(DbConnection& connection) {
    SettingsStore settings(connection);
    TTeamClass team(connection);
    team.id = settings.integer(SettingsKeys::TeamNumber);
    team.Load(settings.integer(SettingsKeys::SeasonNumber));
    return {team.id, team.name, team.generalManager, QStringLiteral(LONGROOM_VERSION_TEXT)};
}

void printStored(DbConnection& connection, bool json) {
    MessageStore store(connection);
    SettingsStore settings(connection);
    const QList<MessageData> messages = store.storedMessages();
    const QString current = settings.text(SettingsKeys::CVersion);
    const QString url = settings.text(SettingsKeys::CVUrl);
    // newer is false when no current version is stored. Otherwise it compares the stored version
    // with the version this program was built as, and both output forms use the result.
    const bool newer = !current.isEmpty() &&
                       VersionNumber(current).isNewerThan(VersionNumber(QStringLiteral(LONGROOM_VERSION_TEXT)));
    if (json) {
        QJsonArray list;
        for (const MessageData& m : messages)
            list.append(QJsonObject{{QStringLiteral("id"), m.Msg_ID},
                                    {QStringLiteral("header"), m.Msg_Hdr},
                                    {QStringLiteral("date"), m.Msg_Date},
                                    {QStringLiteral("type"), m.Msg_Type},
                                    {QStringLiteral("description"), m.Msg_Desc}});
        const QJsonObject root{{QStringLiteral("messages"), list},
                               {QStringLiteral("currentVersion"), current},
                               {QStringLiteral("currentVersionUrl"), url},
                               {QStringLiteral("programVersion"), QStringLiteral(LONGROOM_VERSION_TEXT)},
                               {QStringLiteral("newerVersion"), newer}};
        std::fputs(QJsonDocument(root).toJson(QJsonDocument::Indented).constData(), stdout);
        return;
    }
    // The text form prints the count, then two lines per message: a header line such as "message 7
    // (type 2, date): header", followed by the description on its own line.
    print(stdout, QStringLiteral("messages: %1").arg(messages.size()));
    for (const MessageData& m : messages) {
        print(stdout, QStringLiteral("message %1 (type %2, %3): %4").arg(m.Msg_ID).arg(m.Msg_Type).arg(m.Msg_Date, m.Msg_Hdr));
        print(stdout, m.Msg_Desc);
    }
    if (current.isEmpty())
        print(stdout, QStringLiteral("current version: unknown"));
    else
        print(stdout, QStringLiteral("current version: %1%2 %3")
                          .arg(current, newer ? QStringLiteral(" (newer)") : QString(), url));
}

int exchange(const Options& options) {
    // A missing file is reported by its path before any open is tried.
    if (!QFileInfo::exists(options.db)) {
        print(stderr, QStringLiteral("error: there is no database at %1").arg(options.db));
        return 1;
    }
    DbConnection connection(options.db);
    if (!connection.open(DbConnection::OpenMode::ExistingOnly)) {
        print(stderr, QStringLiteral("error: cannot open the database %1: %2")
                          .arg(options.db, connection.lastError()));
        return 1;
    }
    // The fixed clock is built even without --now, from an invalid time, but it is only chosen
    // when --now was given. The cast gives both branches of the conditional the common type Clock.
    FixedClock fixed(QDateTime::fromString(options.now, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    const SystemClock system;
    const Clock& clock = options.now.isEmpty() ? static_cast<const Clock&>(system) : fixed;

    MessageExchange run(connection, clock, identity(connection));
    if (options.addressGiven)
        run.setAddress(options.address);
    QEventLoop loop;
    // finished is connected before start() so that an early finish is not missed. exec() runs only
    // while the outcome is still Running, because if start() already ended the exchange, quit
    // would come before exec and the loop would never return.
    QObject::connect(&run, &MessageExchange::finished, &loop, &QEventLoop::quit);
    run.start();
    if (run.outcome() == MessageExchange::Outcome::Running)
        loop.exec();
    // Stored messages are printed even after a failed exchange, and before its error, so earlier
    // messages still show.
    printStored(connection, options.json);
    if (run.outcome() != MessageExchange::Outcome::Completed) {
        print(stderr, QStringLiteral("error: the exchange ended early: ") + run.reason());
        return 1;
    }
    return 0;
}

} // namespace

int run(const QStringList& arguments) {
    Options options;
    const QString error = parse(arguments, options);
    if (!error.isEmpty())
        return usageError(error);
    // A DbError from opening, the exchange or printing ends the command with its message and exit
    // code 1.
    try {
        return exchange(options);
    } catch (const DbError& e) {
        print(stderr, QStringLiteral("error: ") + e.message());
        return 1;
    }
}

} // namespace MessagesCommand
