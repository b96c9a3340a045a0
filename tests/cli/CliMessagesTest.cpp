/*
 * Runs the longroom-cli messages command as a child process against an in-process fake SOAP
 * service, and checks which calls it makes, what it prints and stores, and its exit codes. Each
 * test builds a Fixture, which creates a fresh database with init and queues canned answers for
 * HelloSystem, GetMessages and Current_Version. The command then talks to that service while cli()
 * waits. Stored values are read back through the command's own get subcommand. Exit 0 marks a
 * completed exchange, 1 an exchange that ended early, and 2 a usage error.
 */
#include "support/FakeSoapService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Result of one command run: its exit code and all of its standard output and standard error,
// decoded as UTF-8.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the command while this thread's event loop serves the fake service.
CliRun cli(const QStringList& arguments) {
    // QTest::qWaitFor keeps processing this thread's events while it waits, so the FakeSoapService
    // on the same thread can accept and answer the child's requests during the run.
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    // On timeout EXPECT_TRUE only records a failure, and the function still returns whatever
    // output has been read so far.
    EXPECT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 60000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Members are initialised in declaration order, so dir exists before db takes a path inside it.
// The folder and the database in it are removed when the fixture goes out of scope.
struct Fixture {
    QTemporaryDir dir;
    QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    FakeSoapService service;

    Fixture() {
        // init has to succeed first, because every later command in a test opens this database
        // through --db.
        EXPECT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
        service.answer(QStringLiteral("HelloSystem"), "1");
        // The header holds escaped markup. The tests expect it back as Rain's <b>due</b>, so the
        // entities are decoded exactly once on the way through.
        service.answer(QStringLiteral("GetMessages"),
                       "<MessageData><Msg_ID>8</Msg_ID><Msg_Hdr>Rain's &lt;b&gt;due&lt;/b&gt;</Msg_Hdr>"
                       "<Msg_Date>2026/12/12</Msg_Date><Msg_Type>1</Msg_Type>"
                       "<Msg_Desc>Covers on</Msg_Desc></MessageData>");
        service.answer(QStringLiteral("Current_Version"),
                       "<Major>9</Major><Minor>1</Minor><Release>0</Release><Build>3</Build>"
                       "<URL>https://example.org/get</URL>");
    }

    // Reads one stored setting through the get subcommand. The output is trimmed of its newline,
    // so an unset key compares equal to an empty QString.
    QString get(const char* key) {
        return cli({QStringLiteral("get"), QStringLiteral("--db"), db, QLatin1String(key)}).out.trimmed();
    }
};

// Fixed clock passed with --now. The test converts it with QDateTime::fromString, which reads it
// as local time, and expects exactly those epoch seconds in Last_Date.
const QString Now = QStringLiteral("2026-12-13 08:15:00");

} // namespace

// A single run with --address, --now and --json must call the three operations and return one JSON
// object whose messages array holds the one canned message.
TEST(CliMessages, OneExchangeStoresAndPrintsTheMessagesAndTheVersion) {
    Fixture f;
    const CliRun run = cli({QStringLiteral("messages"), QStringLiteral("--db"), f.db,
                            QStringLiteral("--address"), f.service.address(), QStringLiteral("--now"),
                            Now, QStringLiteral("--json")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // operations() lists each SOAP operation the service received, so this also fixes their order:
    // handshake, then messages, then version.
    EXPECT_EQ(f.service.operations(),
              QStringList({QStringLiteral("HelloSystem"), QStringLiteral("GetMessages"),
                           QStringLiteral("Current_Version")}));
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonArray messages = root.value(QStringLiteral("messages")).toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("id")).toInt(), 8);
    EXPECT_EQ(messages[0].toObject().value(QStringLiteral("header")).toString(),
              QStringLiteral("Rain's <b>due</b>"));
    EXPECT_EQ(root.value(QStringLiteral("currentVersion")).toString(), QStringLiteral("9.1.0.3"));
    EXPECT_TRUE(root.value(QStringLiteral("newerVersion")).toBool());
    EXPECT_EQ(f.get("Last_Date"),
              QString::number(QDateTime::fromString(Now, QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                  .toSecsSinceEpoch()));
    // The address given is used for this run only.
    EXPECT_EQ(f.get("ServiceAddress"), QString());
}

// With no --address, the ServiceAddress setting supplies the endpoint. Setting Updates to 4 must
// not stop this explicitly requested run.
TEST(CliMessages, TheStoredAddressIsUsedAndTheFrequencyIsNot) {
    Fixture f;
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), f.db, QStringLiteral("ServiceAddress"),
                   f.service.address()}).exitCode, 0);
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), f.db, QStringLiteral("Updates"),
                   QStringLiteral("4")}).exitCode, 0);
    const CliRun run = cli({QStringLiteral("messages"), QStringLiteral("--db"), f.db});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Plain text form: one line per message with its id, type and date, and a version line that
    // ends with the download URL.
    EXPECT_TRUE(run.out.contains(QStringLiteral("message 8 (type 1, 2026/12/12): Rain's <b>due</b>")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("current version: 9.1.0.3 (newer) https://example.org/get")))
        << run.out.toStdString();
}

// Each case ends the exchange early, either with no address at all or with the service failing
// every operation. Every case must exit 1, give a reason on standard error, still print a zero
// message count, and leave Last_Date unset.
TEST(CliMessages, AnExchangeThatEndsEarlySaysWhyAndExitsOne) {
    struct Case {
        const char* what;
        FakeSoapService::Behaviour behaviour;
        bool withAddress;
        const char* reasonPart;
    };
    const Case cases[] = {
        {"no address", FakeSoapService::Behaviour::Answer, false, "no message service address"},
        {"server error", FakeSoapService::Behaviour::ServerError, true, "HelloSystem failed"},
        {"malformed", FakeSoapService::Behaviour::Malformed, true, "HelloSystem failed"},
    };
    for (const Case& c : cases) {
        // A new Fixture per case, so each case starts with its own empty database and its own
        // service.
        Fixture f;
        // behaveForAll replaces the fixture's queued answers for every operation.
        f.service.behaveForAll(c.behaviour);
        QStringList arguments{QStringLiteral("messages"), QStringLiteral("--db"), f.db};
        if (c.withAddress)
            arguments << QStringLiteral("--address") << f.service.address();
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.reasonPart))) << c.what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("messages: 0"))) << c.what;
        EXPECT_EQ(f.get("Last_Date"), QString()) << c.what;
    }
}

// A missing --db, a --db without a value, a file address, an unparsable --now, an unknown option
// and a stray argument must each exit 2 with an error: prefix.
TEST(CliMessages, UsageErrorsExitTwo) {
    Fixture f;
    const QStringList cases[] = {
        {QStringLiteral("messages")},
        {QStringLiteral("messages"), QStringLiteral("--db")},
        {QStringLiteral("messages"), QStringLiteral("--db"), f.db, QStringLiteral("--address"),
         QStringLiteral("file:///etc/passwd")},
        {QStringLiteral("messages"), QStringLiteral("--db"), f.db, QStringLiteral("--now"),
         QStringLiteral("yesterday")},
        {QStringLiteral("messages"), QStringLiteral("--db"), f.db, QStringLiteral("--frequency"),
         QStringLiteral("1")},
        {QStringLiteral("messages"), QStringLiteral("--db"), f.db, QStringLiteral("extra")},
    };
    for (const QStringList& arguments : cases) {
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("error: "))) << run.err.toStdString();
    }
    // The service received no request, which shows these arguments are rejected before any
    // exchange starts.
    EXPECT_TRUE(f.service.requests.isEmpty());
}
