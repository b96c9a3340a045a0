/*
 * Runs the command-line program's browser commands against a fake DevTools endpoint that lives in
 * the test process. The fixture makes a database, sets a season and imports a pavilion page and a
 * squad page from the test data. It then gives the fake browser three open pages: a help page, a
 * ground page whose standing is rewritten to 7,000, and a page on another site. Tests reach the
 * fake through --port or through the BrowserDebugPort setting. They check printed output and,
 * through stands, how many ground rows hold a given standing. Failures and usage errors are
 * checked by exit code, by a message fragment on standard error and by an empty standard output.
 */
#include "import/ImportMessages.h"
#include "import/PageFile.h"
#include "storage/DbConnection.h"
#include "storage/DbStatement.h"
#include "support/FakeDevTools.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QHostAddress>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program while this process goes on handling events, so that the stand-in browser
// living here can answer it.
CliResult cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    EXPECT_TRUE(process.waitForStarted(30000));
    // The process state is polled rather than blocked on, so the event loop keeps turning. The
    // limits are 30 seconds to start and 120 seconds to finish. EXPECT is used because the
    // function returns a value.
    EXPECT_TRUE(QTest::qWaitFor([&process] { return process.state() == QProcess::NotRunning; },
                                120000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Cuts the saved ground page down to its body element, from "<body" through the closing tag (the 7
// is the length of "</body>"). It then swaps the standing 5,000 for the given text, so each fake
// page imports a distinct standing that can be counted.
QString groundBody(const QString& standing) {
    QString text;
    QString error;
    EXPECT_TRUE(PageFile::Read(TestEnvironment::dataFile(QStringLiteral("ground/ground.html")),
                               text, error));
    const qsizetype start = text.indexOf(QLatin1String("<body"));
    return text.mid(start, text.lastIndexOf(QLatin1String("</body>")) + 7 - start)
        .replace(QLatin1String("5,000"), standing);
}

// Asks the system for a free local port by listening on port 0, then closes the listener so
// nothing answers there when the program tries to connect.
int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

class CliBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh temporary folder, so it starts from its own database.
        db = QDir(folder.path()).filePath(QStringLiteral("Longroom.db3"));
        ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
        ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db,
                       QStringLiteral("SeasonNumber"), QStringLiteral("3")})
                      .exitCode,
                  0);
        // The team and its ground come with the pavilion, the players with the squad.
        const CliResult team =
            cli({QStringLiteral("import"), QStringLiteral("--db"), db,
                 TestEnvironment::dataFile(QStringLiteral("pavilion/own-pavilion.html")),
                 TestEnvironment::dataFile(QStringLiteral("squad/week-1.html"))});
        ASSERT_EQ(team.exitCode, 0) << team.err.toStdString();
        // Each page is a name, an address, a body and an empty last field. Only the two pages on
        // the game's site are expected in the output.
        browser.pages = {
            {QStringLiteral("help"), QStringLiteral("http://ravelin.test/help.asp"),
             QStringLiteral("<body><p>help</p></body>"), {}},
            {QStringLiteral("ground"), QStringLiteral("http://ravelin.test/ground.asp?id=1"),
             groundBody(QStringLiteral("7,000")), {}},
            {QStringLiteral("mail"), QStringLiteral("https://mail.example/"),
             QStringLiteral("<body>mail</body>"), {}},
        };
    }
    QString port() const { return QString::number(browser.port()); }
    // Opens with ExistingOnly, so a missing database fails instead of being created. Returns -1
    // when the query yields no row.
    qint64 stands(int standing) {
        DbConnection connection;
        connection.setPath(db);
        EXPECT_TRUE(connection.open(DbConnection::OpenMode::ExistingOnly));
        DbStatement query(connection,
                          QStringLiteral("select count(*) from LRGrounds where GD_Stand = ?"));
        query.bind(1, standing);
        return query.step() ? query.integer(0) : -1;
    }

    QTemporaryDir folder;
    QString db;
    FakeDevTools browser;
};

} // namespace

TEST_F(CliBrowser, DetectListsTheOpenPagesOfTheGameWithTheirKinds) {
    const CliResult text = cli({QStringLiteral("detect"), QStringLiteral("--browser"),
                                QStringLiteral("--port"), port()});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    EXPECT_EQ(text.out, QStringLiteral("http://ravelin.test/help.asp: none\n"
                                       "http://ravelin.test/ground.asp?id=1: ground\n"));
    // The page on the other site is judged by its address alone and must never be opened.
    EXPECT_FALSE(browser.pagesOpened.contains(QStringLiteral("mail")));

    // The JSON form is checked by substring, so key order is not pinned, but the exact "key":
    // "value" spacing is.
    const CliResult json = cli({QStringLiteral("detect"), QStringLiteral("--browser"),
                                QStringLiteral("--port"), port(), QStringLiteral("--json")});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.contains(QLatin1String("\"address\": \"http://ravelin.test/ground.asp?id=1\"")))
        << json.out.toStdString();
    EXPECT_TRUE(json.out.contains(QLatin1String("\"kind\": \"ground\"")));
    EXPECT_TRUE(json.out.contains(QLatin1String("\"description\": \"This is your ground page\"")));
}

// The one page recognised is imported; with several, --url picks one by its address.
TEST_F(CliBrowser, ImportTakesTheRecognisedPageOrTheOneTheAddressNames) {
    const CliResult one = cli({QStringLiteral("import"), QStringLiteral("--db"), db,
                               QStringLiteral("--browser"), QStringLiteral("--port"), port()});
    EXPECT_EQ(one.exitCode, 0) << one.err.toStdString();
    EXPECT_EQ(one.out, QStringLiteral("imported ground: http://ravelin.test/ground.asp?id=1\n"));
    // The imported page's standing of 7,000 becomes one ground row holding 7000.
    EXPECT_EQ(stands(7000), 1);

    // A second ground page makes two recognised pages, so import without --url can no longer
    // choose.
    browser.pages << FakeDevTools::Page{QStringLiteral("ground2"),
                                        QStringLiteral("http://ravelin.test/ground.asp?id=2"),
                                        groundBody(QStringLiteral("8,000")), {}};
    const CliResult several = cli({QStringLiteral("import"), QStringLiteral("--db"), db,
                                   QStringLiteral("--browser"), QStringLiteral("--port"), port()});
    EXPECT_EQ(several.exitCode, 1);
    EXPECT_TRUE(several.err.contains(QLatin1String("2 open pages are recognised"))) << several.err.toStdString();
    // The refused import stores nothing.
    EXPECT_EQ(stands(8000), 0);

    // --url matches any part of the address, so "id=2" singles out the second ground page.
    const CliResult named =
        cli({QStringLiteral("import"), QStringLiteral("--db"), db, QStringLiteral("--browser"),
             QStringLiteral("--port"), port(), QStringLiteral("--url"), QStringLiteral("id=2")});
    EXPECT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, QStringLiteral("imported ground: http://ravelin.test/ground.asp?id=2\n"));
    EXPECT_EQ(stands(8000), 1);

    const CliResult none =
        cli({QStringLiteral("import"), QStringLiteral("--db"), db, QStringLiteral("--browser"),
             QStringLiteral("--port"), port(), QStringLiteral("--url"), QStringLiteral("nowhere")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QLatin1String("no open page of the game has an address "
                                                "containing \"nowhere\"")))
        << none.err.toStdString();
}

// The port comes from --port, else from the database's setting.
TEST_F(CliBrowser, ThePortSettingOfTheDatabaseIsUsed) {
    // The command below has no --port, so the port must come from this setting.
    ASSERT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db,
                   QStringLiteral("BrowserDebugPort"), port()})
                  .exitCode,
              0);
    const CliResult run = cli({QStringLiteral("import"), QStringLiteral("--db"), db,
                               QStringLiteral("--browser")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(stands(7000), 1);
}

TEST_F(CliBrowser, NoBrowserAndWrongArgumentsAreReported) {
    // A port with no listener, for the cases where no browser can be reached.
    const QString closed = QString::number(closedPort());
    // The expected texts for a missing browser come from ImportMessages, so the test follows the
    // program's own wording. For detect, the line naming the unreachable port follows the
    // no-browsers line.
    const struct {
        const char* what;
        QStringList arguments;
        int exitCode;
        QString message;
    } cases[] = {
        {"no browser on the port",
         {QStringLiteral("detect"), QStringLiteral("--browser"), QStringLiteral("--port"), closed},
         1, ImportMessages::NoBrowsers() + QLatin1Char('\n') +
                ImportMessages::BrowserNotRunning(closed.toInt())},
        {"no browser to import from",
         {QStringLiteral("import"), QStringLiteral("--db"), db, QStringLiteral("--browser"),
          QStringLiteral("--port"), closed},
         1, ImportMessages::NoBrowsers()},
        {"a file as well", {QStringLiteral("detect"), QStringLiteral("--browser"), QStringLiteral("page.html")},
         2, QStringLiteral("no file is taken")},
        {"a port that is no port",
         {QStringLiteral("detect"), QStringLiteral("--browser"), QStringLiteral("--port"),
          QStringLiteral("http")},
         2, QStringLiteral("--port takes a number")},
        {"import without a database", {QStringLiteral("import"), QStringLiteral("--browser")}, 2,
         QStringLiteral("--db PATH is required")},
        {"an option of import to detect",
         {QStringLiteral("detect"), QStringLiteral("--browser"), QStringLiteral("--url"),
          QStringLiteral("x")},
         2, QStringLiteral("detect --browser takes only")},
    };
    for (const auto& c : cases) {
        const CliResult run = cli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what;
        EXPECT_TRUE(run.err.contains(c.message)) << c.what << ": " << run.err.toStdString();
        // Errors go to standard error only; nothing partial reaches standard output.
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
    }
}
