#include "core/FixedClock.h"
#include "import/DevToolsPages.h"
#include "import/ImportPipeline.h"
#include "support/FakePrompts.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

int freePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// A headless Chromium showing one local page, with remote debugging on a loopback port; it is
// ended when the test ends.
class HeadlessChromium {
public:
    HeadlessChromium(const QString& program, const QString& profile, const QUrl& page)
        : port(freePort()) {
        process.setProgram(program);
        // File pages in frames are of one origin only with file access allowed; the sandbox
        // cannot start for the root user test machines often run as.
        process.setArguments({QStringLiteral("--headless"), QStringLiteral("--no-sandbox"),
                              QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                              QStringLiteral("--allow-file-access-from-files"),
                              QStringLiteral("--user-data-dir=") + profile,
                              QStringLiteral("--remote-debugging-port=%1").arg(port),
                              page.toString()});
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start();
    }
    ~HeadlessChromium() {
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

    int port;
    QProcess process;
};

} // namespace

// The real thing: Debian's Chromium, started headless with remote debugging on a page of
// tests/data, is read over the protocol and its page recognised; for a frameset, the frame
// named "central" is the page.
TEST(ChromiumPages, AHeadlessChromiumIsReadAndItsPageRecognised) {
    QString program;
    for (const char* name : {"chromium", "chromium-browser"}) {
        if (program.isEmpty())
            program = QStandardPaths::findExecutable(QLatin1String(name));
    }
    if (program.isEmpty())
        GTEST_SKIP() << "SKIPPED: Chromium is not installed (Debian package chromium), so the "
                        "run against a real browser cannot be made";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The game's pages are picked by the name of the site in their address.
    const QDir site(folder.filePath(QStringLiteral("ravelin")));
    ASSERT_TRUE(QDir().mkpath(site.path()));
    ASSERT_TRUE(QFile::copy(TestEnvironment::dataFile(QStringLiteral("squad/squad-details.html")),
                            site.filePath(QStringLiteral("squad.html"))));
    ASSERT_TRUE(QFile::copy(TestEnvironment::dataFile(QStringLiteral("pavilion/own-pavilion.html")),
                            site.filePath(QStringLiteral("pavilion.html"))));
    QFile frames(site.filePath(QStringLiteral("frames.html")));
    ASSERT_TRUE(frames.open(QIODevice::WriteOnly));
    frames.write("<html><head><title>Ravelin</title></head><frameset cols=\"20%,80%\">"
                 "<frame name=\"menu\" src=\"squad.html\"><frame name=\"central\" "
                 "src=\"pavilion.html\"></frameset></html>");
    frames.close();

    const struct {
        const char* page;
        TImportKind kind;
    } cases[] = {{"squad.html", ikSquad}, {"frames.html", ikPavilion}};
    for (const auto& c : cases) {
        const QString page = QString::fromLatin1(c.page);
        HeadlessChromium chromium(program, folder.filePath(QStringLiteral("profile-") + page),
                                  QUrl::fromLocalFile(site.filePath(page)));
        ASSERT_TRUE(chromium.process.waitForStarted(30000)) << c.page;

        ImportTestDatabase data;
        FakePrompts prompts;
        FixedClock clock{QDateTime(QDate(2010, 3, 17), QTime(10, 0))};
        ImportPipeline pipeline(data.db(), data.settings(), prompts, clock);
        DevToolsPages pages(chromium.port);
        // The browser takes a while to start and to load the page (and its frames).
        QList<TBrowserData> rows;
        const QDeadlineTimer startUp(90000);
        while (!startUp.hasExpired()) {
            rows = pipeline.BrowserRows(pages);
            if (rows.size() == 1 && rows.first().Kind == c.kind)
                break;
            QTest::qWait(250);
        }
        ASSERT_EQ(rows.size(), 1) << c.page << ": " << pages.Failure().toStdString();
        EXPECT_TRUE(rows.first().Address.endsWith(QStringLiteral("/ravelin/") + page)) << c.page;
        EXPECT_EQ(rows.first().Kind, c.kind) << c.page << ": " << rows.first().Text.left(300).toStdString();
        EXPECT_TRUE(rows.first().Text.startsWith(QLatin1String("<html><head></head>"))) << c.page;
    }
}
